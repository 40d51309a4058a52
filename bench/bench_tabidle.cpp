// Idle CPU of every tab of the main window: the main window opens a magnetic keyboard
// served by the kbemu command (another process, not counted), then each tab in turn is
// chosen (the Macro and Advanced Keys windows opened, and closed after their spell), left
// to settle, and for a few seconds with nothing happening the bench takes the CPU time of
// the main thread and of the whole process as a share of one core, and counts the layout
// requests and paints the window's widgets received. A tab that lays itself out or paints
// without end shows as a main thread near 100 % and thousands of requests a second. Each
// window size and device-list state runs in a fresh process.
//
//   bench_tabidle [seconds]                          1450x810 and 800x600, list open and closed,
//                                                    in English and German
//   bench_tabidle --one WIDTH HEIGHT list|nolist [LANGUAGE [seconds]]
//                                                    one of them; LANGUAGE as the program's
//                                                    settings number it (3 English, 10 German)
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (e.g. xcb under xvfb-run, for a
// window system's sizes and frames).
//
// Target: every tab at rest under 3 % of a core (main thread), with no layout requests.

#include "advancedkeys/dseniorkeyspage.h"
#include "app/dmainwidget.h"
#include "appcore/qtlinguist.h"
#include "benchsupport.h"
#include "devicepage/ddevicepage.h"
#include "macros/dmacropage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QProcess>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace BenchSupport;

// Counts the layout requests and paints of widgets, in every window of the process.
class WidgetWork : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->isWidgetType()) {
            if (event->type() == QEvent::LayoutRequest) {
                ++layoutRequests;
                ++byClass[watched->metaObject()->className()];
            } else if (event->type() == QEvent::Paint) {
                ++paints;
                ++byClass[watched->metaObject()->className()];
            }
        }
        return false;
    }
    void clear()
    {
        layoutRequests = paints = 0;
        byClass.clear();
    }
    // The classes that received most of them, with their share a second.
    QString busiest(double seconds) const
    {
        QList<QPair<qint64, QString>> counts;
        for (auto it = byClass.begin(); it != byClass.end(); ++it)
            counts.append({it.value(), it.key()});
        std::sort(counts.begin(), counts.end(), std::greater<>());
        QString text;
        for (int i = 0; i < qMin(3, counts.size()); ++i)
            text += QStringLiteral("  %1 %2/s").arg(counts.at(i).second).arg(counts.at(i).first / seconds, 0, 'f', 0);
        return text;
    }
    qint64 layoutRequests = 0;
    qint64 paints = 0;
    QMap<QString, qint64> byClass;
};

struct Tab
{
    const char *button;
    const char *name;
};

const Tab kTabs[] = {
    {"toolButton_CustomKey", "Key Custom"},       {"toolButton_LightConfig", "Light Setting"},
    {"toolButton_Performance", "Performance"},    {"toolButton_TriggerSetting", "Trigger Setting"},
    {"toolButton_MacroDialog", "Macro (window)"}, {"toolButton_SeniorKey", "Advanced Keys (window)"},
};

// The window a tab button opens, if any: it is closed after its spell.
QWidget *openedWindow(DMainWidget &window)
{
    if (auto *macros = window.findChild<DMacroPage *>())
        return macros;
    return window.findChild<DSeniorKeysPage *>();
}

int runOne(const QSize &size, bool listOpen, int language, int seconds)
{
    BenchEnvironment env(true);
    QProcess emulator;
    if (!startEmulator(emulator, env, {"--model", "QM68", "--tag", "k0"}, 1))
        return 1;
    QtLinguist linguist(QCoreApplication::applicationDirPath() + "/translation");
    if (!linguist.loadLanguage(language)) {
        std::fprintf(stderr, "no language %d\n", language);
        return 1;
    }

    auto *window = new DMainWidget;
    window->setFirmwareOfferDelay(24 * 3600 * 1000);
    window->resize(size);
    window->show();
    if (!waitForOpenKeyboard(window->devicePage()))
        return 1;
    if (window->isDeviceListVisible() != listOpen)
        window->onClickCtrlHidListStatusBut();
    runEventLoop(2000);
    std::printf("window %dx%d (asked %dx%d), device list %s, language %d, %d s a tab\n", window->width(),
                window->height(), size.width(), size.height(), listOpen ? "open" : "closed", language, seconds);

    WidgetWork work;
    qApp->installEventFilter(&work);
    for (const Tab &tab : kTabs) {
        auto *button = window->findChild<QToolButton *>(tab.button);
        if (!button || !button->isVisible()) {
            std::printf("  %-24s not shown\n", tab.name);
            continue;
        }
        button->click();
        runEventLoop(2000);  // settle: the tab's requests to the keyboard, its fit, its theme

        work.clear();
        const QMap<QString, double> threadsBefore = threadCpuSeconds();
        const double threadStart = threadCpuMs();
        const double processStart = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoop(seconds * 1000);
        const double elapsed = wall.nsecsElapsed() / 1e9;
        const double thread = (threadCpuMs() - threadStart) / 1e3;
        const double process = processCpuSeconds() - processStart;
        std::printf("  %-24s main thread %6.2f %%  process %6.2f %% of a core   %8.1f layout requests/s  %8.1f "
                    "paints/s\n",
                    tab.name, 100.0 * thread / elapsed, 100.0 * process / elapsed, work.layoutRequests / elapsed,
                    work.paints / elapsed);
        // Where the time goes, when the tab does not rest.
        const QMap<QString, double> threadsAfter = threadCpuSeconds();
        QString threads;
        for (auto it = threadsAfter.begin(); it != threadsAfter.end(); ++it) {
            const double share = 100.0 * (it.value() - threadsBefore.value(it.key())) / elapsed;
            if (share >= 1.0)
                threads += QStringLiteral("  %1 %2 %").arg(it.key()).arg(share, 0, 'f', 1);
        }
        if (!threads.isEmpty())
            std::printf("      threads:%s\n", qPrintable(threads));
        if (work.layoutRequests + work.paints >= 20 * elapsed)
            std::printf("      most:%s\n", qPrintable(work.busiest(elapsed)));
        std::fflush(stdout);

        if (QPointer<QWidget> opened = openedWindow(*window)) {
            opened->close();
            waitFor([&] { return opened.isNull(); }, 5000);
        }
    }
    qApp->removeEventFilter(&work);
    window->shutDown();
    delete window;
    emulator.terminate();
    emulator.waitForFinished(5000);
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 4 && args.at(1) == "--one") {
        const int language = args.size() > 5 ? args.at(5).toInt() : int(QtLinguist::English);
        const int seconds = args.size() > 6 ? qMax(1, args.at(6).toInt()) : 5;
        return runOne(QSize(args.at(2).toInt(), args.at(3).toInt()), args.at(4) == "list", language, seconds);
    }
    const QString seconds = args.size() > 1 ? args.at(1) : QStringLiteral("5");
    // Both sizes, the list open and closed, each in English and German once.
    const struct
    {
        QSize size;
        const char *list;
        int language;
    } runs[] = {
        {QSize(1450, 810), "list", QtLinguist::English},
        {QSize(1450, 810), "nolist", QtLinguist::German},
        {QSize(800, 600), "list", QtLinguist::German},
        {QSize(800, 600), "nolist", QtLinguist::English},
    };
    for (const auto &run : runs) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QCoreApplication::applicationFilePath(),
                  {"--one", QString::number(run.size.width()), QString::number(run.size.height()), run.list,
                   QString::number(run.language), seconds});
        if (!one.waitForFinished(600000) || one.exitCode() != 0)
            return 1;
    }
    return 0;
}
