#include "widgets/truewindowplace.h"

#include "platform/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace TrueWindowPlace {
namespace {

// The window system's pixels in Qt's, where the two differ only by the scale factor:
// one screen at the origin. Elsewhere nothing is corrected.
bool toLogical(const QWindow *window, const QPoint &native, QPoint *logical)
{
    const qreal factor = window->devicePixelRatio();
    if (qFuzzyCompare(factor, 1.0)) {
        *logical = native;
        return true;
    }
    const QScreen *screen = window->screen();
    if (!screen || QGuiApplication::screens().size() != 1 || screen->geometry().topLeft() != QPoint(0, 0))
        return false;
    *logical = (QPointF(native) / factor).toPoint();
    return true;
}

void correct(QWindow *window)
{
    if (!window->isTopLevel() || !window->isExposed() || !(window->flags() & Qt::FramelessWindowHint))
        return;
    QPoint native;
    QPoint shown;
    if (!WindowPlace::originOnScreen(window->winId(), &native) || !toLogical(window, native, &shown))
        return;
    // Asking for the place the window already has moves nothing; the window manager
    // answers with where the window is, and Qt takes that in.
    if (shown != window->position())
        window->setPosition(shown);
}

class Watch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType())
            correct(static_cast<QWindow *>(watched));
        return false;
    }
};

}  // namespace

void install()
{
    static QPointer<Watch> watch;
    if (watch || !QGuiApplication::instance())
        return;
    watch = new Watch(QGuiApplication::instance());
    QGuiApplication::instance()->installEventFilter(watch);
}

}  // namespace TrueWindowPlace
