/*
 * Fades a disabled widget whose parent is still enabled, using a named opacity effect, and removes
 * that effect once the widget is no longer the outermost disabled one. One application-wide
 * filter, made once by install, re-checks a widget on each enable change or show. On an enable
 * change it also re-checks the widget's direct children that are faded or off, since the parent's
 * state decides whether they are outermost.
 */
#include "widgets/disabledlook.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QWidget>

namespace {

const char kFadeName[] = "disabledLookFade";

// Only the effect this code made carries the name, so another effect on a widget is never taken
// for the fade.
bool faded(const QWidget *w)
{
    const QGraphicsEffect *effect = w->graphicsEffect();
    return effect && effect->objectName() == QLatin1String(kFadeName);
}

// Fades w when it is the outermost widget turned off; takes the fade away otherwise.
void follow(QWidget *w)
{
    if (w->isWindow() || w->property(DisabledLook::kOwnLookProperty).toBool())
        return;
    QWidget *parent = w->parentWidget();
    const bool outermostOff = !w->isEnabled() && parent && parent->isEnabled();
    // A widget that already has any effect, its own or the fade, is left as it is.
    if (outermostOff && !w->graphicsEffect()) {
        auto *fade = new QGraphicsOpacityEffect(w);
        fade->setObjectName(QLatin1String(kFadeName));
        fade->setOpacity(DisabledLook::kOpacity);
        w->setGraphicsEffect(fade);
    } else if (!outermostOff && faded(w)) {
        w->setGraphicsEffect(nullptr);  // deletes the fade
    }
}

class Fader : public QObject
{
public:
    explicit Fader(QObject *parent) : QObject(parent) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::EnabledChange || event->type() == QEvent::Show) && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            follow(w);
            // Turning a holder off or on changes which of its children is outermost.
            if (event->type() == QEvent::EnabledChange)
                for (QWidget *child : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    if (faded(child) || !child->isEnabled())
                        follow(child);
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<Fader> &faderRef()
{
    static QPointer<Fader> fader;
    return fader;
}

}  // namespace

namespace DisabledLook {

void install()
{
    if (faderRef() || !qApp)
        return;
    faderRef() = new Fader(qApp);
    qApp->installEventFilter(faderRef());
}

}  // namespace DisabledLook
