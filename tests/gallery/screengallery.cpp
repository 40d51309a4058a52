// The screen gallery (tools/screens.sh): starts the program as a user does, with
// its own start-up and the language of its settings file, takes it through every
// screen and saves what the X server shows of each as a PNG.
//
//   screengallery OUT_DIR
//
// Exits 2 when a screen could not be shown (listed on stderr).
#include "app/dapplication.h"
#include "app/dmainwidget.h"
#include "devicepage/ddevicepage.h"
#include "support/screenwalk.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVector>
#include <QWindow>

#include <cstdio>

namespace {

// Where every shown window and widget lies, to tell when nothing moves any more.
QVector<QRect> placesShown()
{
    QVector<QRect> places;
    for (QWidget *window : ScreenWalk::shownWindows()) {
        places << window->geometry();
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisible())
                places << QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    }
    return places;
}

bool everyShownWindowExposed()
{
    for (QWidget *window : ScreenWalk::shownWindows())
        if (!window->windowHandle() || !window->windowHandle()->isExposed())
            return false;
    return true;
}

// Before a shot: every shown window (a pop-up too) mapped by the window manager and
// exposed, and no shown window or widget moving for a few rounds of events. A busy
// machine takes more rounds, never a guessed time. False when that never came.
bool waitUntilSettled()
{
    QVector<QRect> before = placesShown();
    int stillRounds = 0;
    return QTest::qWaitFor(
        [&] {
            const QVector<QRect> now = placesShown();
            stillRounds = now == before ? stillRounds + 1 : 0;
            before = now;
            return stillRounds >= 3 && everyShownWindowExposed();
        },
        15000);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The program's name, so its settings and data folders are the program's own.
    QCoreApplication::setApplicationName(QStringLiteral("quorin-driver"));
    DApplication app(argc, argv);
    if (app.isRunning() || argc < 2) {
        std::fprintf(stderr, "screengallery: usage: screengallery OUT_DIR (and no other instance running)\n");
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[argc - 1]);
    QDir().mkpath(out);
    int result = 0;
    QTimer::singleShot(0, [&] {
        const bool ready = QTest::qWaitFor(
            [&] {
                DMainWidget *w = app.mainWindow();
                return w && w->isVisible() && w->devicePage()->getHidDeviceList().size() == 2
                    && w->devicePage()->currentDeviceLink() && !w->devicePage()->isBusy();
            },
            30000);
        if (!ready) {
            std::fprintf(stderr, "screengallery: the window with two keyboards did not come\n");
            result = 1;
            QCoreApplication::exit(1);
            return;
        }
        int count = 0;
        ScreenWalk walk(app.mainWindow(), [&](const QString &name) {
            if (!waitUntilSettled())
                std::fprintf(stderr, "screengallery: %s did not settle, shot as it is\n", qPrintable(name));
            const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
            const QString file
                = QStringLiteral("%1/%2-%3.png").arg(out).arg(++count, 3, 10, QLatin1Char('0')).arg(name);
            if (!shot.save(file))
                std::fprintf(stderr, "screengallery: cannot write %s\n", qPrintable(file));
        });
        walk.run();
        for (const QString &line : walk.missed())
            std::fprintf(stderr, "screengallery: not shown: %s\n", qPrintable(line));
        std::printf("screengallery: %d screens in %s\n", count, qPrintable(out));
        result = walk.missed().isEmpty() ? 0 : 2;
        app.mainWindow()->onQuitApp();
        QCoreApplication::exit(result);
    });
    app.exec();
    return result;
}
