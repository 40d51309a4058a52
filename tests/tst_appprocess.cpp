// Starts the real executable, as a user or the desktop would, on private X servers:
// single instance, start after a hard kill, the log-on start, first-run files,
// crash dumps, minimum window sizes and a screenshot of the main window.
#include "support/testmain.h"
#include "support/waituntil.h"
#include "support/xvfbserver.h"
#include "x11probe.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTitle = QStringLiteral("Quorin");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One user's world: HOME, XDG folders, the runtime folder (which holds the
// instance lock and the local socket) and the temporary folder, all private to one test.
class UserHome
{
public:
    UserHome()
    {
        QDir().mkpath(m_dir.path() + "/run");
        QFile::setPermissions(m_dir.path() + "/run",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString path() const { return m_dir.path(); }
    QString dataDir() const { return path() + "/.local/share/quorin-driver"; }
    QString settingsFile() const { return dataDir() + "/UserConfig/TavrixConfig.ini"; }
    QString autostartFile() const { return path() + "/.config/autostart/quorin-driver.desktop"; }

    QProcessEnvironment environment(const QString &display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path());
        env.insert("XDG_CONFIG_HOME", path() + "/.config");
        env.insert("XDG_DATA_HOME", path() + "/.local/share");
        env.insert("XDG_CACHE_HOME", path() + "/.cache");
        env.insert("XDG_RUNTIME_DIR", path() + "/run");
        env.insert("TMPDIR", path());
        // The home the user database names, which the instance lock falls back to.
        env.insert("TAVRIX_TEST_USER_HOME", path());
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("TAVRIX_EMU_DIR");
        env.remove("TAVRIX_TEST_CRASH");
        return env;
    }

    QString runDir() const { return path() + "/run"; }
    bool instanceLockHeld() const { return QFile::exists(runDir() + "/quorin-driver.lock"); }

private:
    QTemporaryDir m_dir;
};

// The tiny tray of the real-desktop tests, so the program sees a system tray.
class FakeTray
{
public:
    explicit FakeTray(const QString &display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        m_process.setProcessEnvironment(env);
        m_process.start(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/faketray", QStringList());
        m_ready = m_process.waitForStarted(kChildProcessWaitMs) && m_process.waitForReadyRead(kChildProcessWaitMs)
            && m_process.readLine().startsWith("ready");
    }
    ~FakeTray()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }
    bool isReady() const { return m_ready; }
    // A program's icon came into the tray (the tray says "docked"): that program has
    // started up as far as its event loop.
    bool waitForDocked(int ms)
    {
        return waitUntil(
            [this] {
                while (m_process.canReadLine())
                    m_docked = m_process.readLine().startsWith("docked") || m_docked;
                return m_docked;
            },
            ms);
    }

private:
    QProcess m_process;
    bool m_ready = false;
    bool m_docked = false;
};

class App
{
public:
    // keepLog: the program's log lines are kept (log()) rather than passed on.
    App(const UserHome &home, const QString &display, const QStringList &args = {},
        const QMap<QString, QString> &extraEnv = {}, bool keepLog = false)
        : m_display(display)
    {
        QProcessEnvironment env = home.environment(display);
        for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
            env.insert(it.key(), it.value());
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(home.path());
        m_process.setProcessChannelMode(keepLog ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/quorin-driver", args);
        m_process.waitForStarted(5000);
    }
    ~App()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    qint64 pid() const { return m_process.processId(); }
    QString log()
    {
        m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_log;
    }
    QProcess &process() { return m_process; }
    QList<X11Window> windows() const { return X11Probe::windows(m_display, pid(), kTitle); }
    bool hasWindow() const { return !windows().isEmpty(); }
    bool windowShown() const
    {
        const QList<X11Window> list = windows();
        return !list.isEmpty() && list.first().viewable;
    }
    // Whether the window is never seen mapped, not even for a moment, until it is there,
    // started() holds and settleMs more have passed (a minute at most).
    bool staysHidden(const std::function<bool()> &started, int settleMs = 1000) const
    {
        QElapsedTimer clock, settle;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (windowShown())
                return false;
            if (!settle.isValid() && hasWindow() && started())
                settle.start();
            if (settle.isValid() && settle.elapsed() > settleMs)
                return true;
            QCoreApplication::processEvents();
        }
        return false;
    }
    // A minute, as the other waits for a start allow: the sanitized program on a busy
    // machine took longer than half of one.
    bool waitForWindow(int ms = 60000) const
    {
        return waitUntil([this] { return hasWindow(); }, ms);
    }
    void killHard()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(3000);
    }

private:
    QString m_display;
    QProcess m_process;
    QString m_log;
};

// A home folder the program cannot write into: mode 0555, and for root (whom no mode
// stops) an empty read-only file system mounted there for as long as this lives.
class ReadOnlyHome
{
public:
    explicit ReadOnlyHome(const QString &path) : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        if (geteuid() == 0)
            m_mounted
                = ::mount("tmpfs", m_path.constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0;
        ::chmod(m_path.constData(), 0555);
    }
    ~ReadOnlyHome()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
        ::chmod(m_path.constData(), 0700);
    }
    // Whether nothing can be made in it (false where root has no read-only mount).
    bool isReadOnly() const { return geteuid() != 0 || m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// A file system of its own at path with only bytesFree left, mounted for as long as
// this lives (root only; a plain folder otherwise).
class NearlyFullDisk
{
public:
    NearlyFullDisk(const QString &path, qint64 bytesFree) : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0755") == 0;
        if (!m_mounted)
            return;
        const QByteArray filler = m_path + "/.filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) { }
        if (fd >= 0 && bytesFree > 0)
            m_mounted = ::ftruncate(fd, ::lseek(fd, 0, SEEK_END) - bytesFree) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    ~NearlyFullDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

}  // namespace

class TestAppProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void secondStartEndsAndRaisesFirst();
    void instanceLockInUsersOwnFolder_data();
    void instanceLockInUsersOwnFolder();
    void instanceLockNeverInAnotherUsersFolder_data();
    void instanceLockNeverInAnotherUsersFolder();
    void waylandStartWithRuntimeFolderOthersMayEnter();
    void logOnStartStaysHiddenOnlyWithAutoStart_data();
    void logOnStartStaysHiddenOnlyWithAutoStart();
    void startAfterHardKillComesUp();
    void firstStartWritesSettingsSecondRewritesNothing();
    void fullDiskAtFirstStartIsTold_data();
    void fullDiskAtFirstStartIsTold();
    void startRemovesWhatEarlierRunsLeft();
    void terminationEndsNormallyAndFreesKey_data();
    void terminationEndsNormallyAndFreesKey();
    void languageIndexAtStart_data();
    void languageIndexAtStart();
    void crashLeavesDumpAndEndsBySignal_data();
    void crashLeavesDumpAndEndsBySignal();
    void minimumSizeFollowsScreen_data();
    void minimumSizeFollowsScreen();
    void screenshotOfMainWindow();

private:
    XvfbServer m_x;
};

void TestAppProcess::initTestCase()
{
    // Crashing on purpose must not leave core files around.
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!m_x.start(QSize(1920, 1080)))
        QSKIP("Xvfb is not available");
}

void TestAppProcess::secondStartEndsAndRaisesFirst()
{
    UserHome home;
    FakeTray tray(m_x.display());
    QVERIFY(tray.isReady());
    // Started at log-on: the first instance sits hidden in the tray. Silent peers are
    // dropped only after ten minutes here, far longer than any wait below.
    App first(home, m_x.display(), {"--AutoUp"}, {{"TAVRIX_TEST_PEER_TIMEOUT_MS", "600000"}});
    QVERIFY(first.staysHidden([&] { return tray.waitForDocked(0); }));

    // Peers that connect and say nothing must not hold up the running instance.
    QList<QLocalSocket *> silent;
    auto closeSilent = qScopeGuard([&] { qDeleteAll(silent); });
    for (int i = 0; i < 3; ++i) {
        silent << new QLocalSocket;
        silent.last()->connectToServer(home.runDir() + "/quorin-driver");
        QVERIFY(silent.last()->waitForConnected(10000));
    }

    App second(home, m_x.display(), {"--some", "last-argument"});
    QVERIFY(second.process().waitForFinished(30000));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 1);
    QVERIFY(!second.hasWindow());

    // Waiting out the silent peers first, as a blocking read would, takes half an hour.
    QVERIFY(waitUntil([&] { return first.windowShown(); }, 30000));
    QCOMPARE(first.process().state(), QProcess::Running);
    QTest::qWait(50);  // a moment for a wrongful drop of the silent peers to show
    for (QLocalSocket *peer : silent)
        QCOMPARE(peer->state(), QLocalSocket::ConnectedState);
}

void TestAppProcess::instanceLockInUsersOwnFolder_data()
{
    // The mode of the folder XDG_RUNTIME_DIR names; 0: the variable is unset.
    QTest::addColumn<int>("runtimeDirMode");
    // XDG_RUNTIME_DIR names a link to that folder.
    QTest::addColumn<bool>("runtimeLink");
    QTest::addColumn<bool>("foreignRuntimeFolder");
    QTest::addColumn<bool>("secondStartElsewhere");
    // The home the user database names: "writable", "read-only" or "cache is a file".
    QTest::addColumn<QString>("homeKind");
    // Inside the test's folder; "%uid" stands for the user's number.
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("XDG_RUNTIME_DIR set") << 0700 << false << false << false << "writable"
                                         << "run";
    // A link to the user's own folder is that folder; Qt, which turns links down, is
    // shown the folder itself while it starts.
    QTest::newRow("XDG_RUNTIME_DIR a link to the user's own folder") << 0700 << true << false << false << "writable"
                                                                     << "run";
    QTest::newRow("XDG_RUNTIME_DIR unset") << 0 << false << false << false << "writable"
                                           << "dbhome/.cache/quorin-driver-run";
    // Someone else made the runtime folder in the shared temporary folder first.
    QTest::newRow("unset, temp runtime folder of another user") << 0 << false << true << false << "writable"
                                                                << "dbhome/.cache/quorin-driver-run";
    // The demo gives its program cache folders of its own; a terminal may have another
    // temporary folder. The user's copies still find each other.
    QTest::newRow("unset, second start with other XDG_CACHE_HOME, HOME and TMPDIR")
        << 0 << false << false << true << "writable"
        << "dbhome/.cache/quorin-driver-run";
    // A runtime folder others may enter is not the user's own: the lock goes to the
    // home folder, the same for every start, whatever TMPDIR says.
    QTest::newRow("runtime folder of mode 0755, second start with other TMPDIR")
        << 0755 << false << false << true << "writable"
        << "dbhome/.cache/quorin-driver-run";
    // A home that cannot hold the folder: the user's folder in the shared temporary
    // folder, whatever TMPDIR says.
    QTest::newRow("unset, read-only home, second start with other TMPDIR") << 0 << false << false << true << "read-only"
                                                                           << "tmp/quorin-driver-%uid";
    QTest::newRow("unset, .cache a file") << 0 << false << false << false << "cache is a file"
                                          << "tmp/quorin-driver-%uid";
    QTest::newRow("runtime folder of mode 0755, read-only home") << 0755 << false << false << false << "read-only"
                                                                 << "tmp/quorin-driver-%uid";
}

// Another user's files of the program's names in the shared temporary folder
// never stop a start, the lock and socket sit in a folder only this user can
// enter, and a second start of the same user is still turned away.
void TestAppProcess::instanceLockInUsersOwnFolder()
{
    QFETCH(int, runtimeDirMode);
    QFETCH(bool, runtimeLink);
    QFETCH(bool, foreignRuntimeFolder);
    QFETCH(bool, secondStartElsewhere);
    QFETCH(QString, homeKind);
    QFETCH(QString, expectedFolder);
    if (foreignRuntimeFolder && geteuid() != 0)
        QSKIP("making another user's folder needs root");
    const uid_t nobody = 65534;
    UserHome home;
    const QString tmp = home.path() + "/tmp";
    QVERIFY(QDir().mkpath(tmp));
    // Open to all and sticky, as /tmp is.
    QCOMPARE(::chmod(qPrintable(tmp), 01777), 0);
    for (const QString &name : {QString("quorin-driver"), QString("quorin-driver.lock")}) {
        QFile foreign(tmp + "/" + name);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("99999\nquorin-driver\n\n");
        foreign.close();
        QFile::setPermissions(foreign.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (geteuid() == 0)
            QCOMPARE(::chown(qPrintable(foreign.fileName()), nobody, nobody), 0);
    }
    const QString user = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    if (foreignRuntimeFolder) {
        QVERIFY(QDir().mkpath(tmp + "/runtime-" + user));
        QCOMPARE(::chown(qPrintable(tmp + "/runtime-" + user), nobody, nobody), 0);
    }
    const QString dbHome = home.path() + "/dbhome";
    QVERIFY(QDir().mkpath(dbHome));
    std::unique_ptr<ReadOnlyHome> readOnly;
    if (homeKind == "read-only") {
        readOnly = std::make_unique<ReadOnlyHome>(dbHome);
        if (!readOnly->isReadOnly())
            QSKIP("a read-only home needs a mount for root");
    } else if (homeKind == "cache is a file") {
        QFile cache(dbHome + "/.cache");
        QVERIFY(cache.open(QIODevice::WriteOnly));
    }
    // The window system Qt picks by itself, as at a desktop start.
    QMap<QString, QString> env {{"TMPDIR", tmp},
                                {"QT_QPA_PLATFORM", QString()},
                                {"TAVRIX_TEST_USER_HOME", dbHome},
                                {"TAVRIX_TEST_SHARED_TMP", tmp}};
    if (runtimeDirMode == 0)
        env.insert("XDG_RUNTIME_DIR", QString());
    else
        QCOMPARE(::chmod(qPrintable(home.runDir()), mode_t(runtimeDirMode)), 0);
    if (runtimeLink) {
        QVERIFY(QFile::link(home.runDir(), home.path() + "/runlink"));
        env.insert("XDG_RUNTIME_DIR", home.path() + "/runlink");
    }
    const QString folder = home.path() + "/" + QString(expectedFolder).replace("%uid", QString::number(geteuid()));

    App first(home, m_x.display(), {}, env, true);
    QVERIFY(first.waitForWindow());
    QVERIFY2(QFile::exists(folder + "/quorin-driver.lock"), qPrintable(folder));
    QVERIFY(QFile::exists(folder + "/quorin-driver"));
    struct stat info
    {
    };
    QCOMPARE(::lstat(qPrintable(folder), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, geteuid());
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    QCOMPARE(::stat(qPrintable(folder + "/quorin-driver"), &info), 0);
    QCOMPARE(info.st_mode & 077, mode_t(0));

    if (secondStartElsewhere) {
        for (const char *name : {"other-cache", "other-home", "other-tmp"})
            QVERIFY(QDir().mkpath(home.path() + "/" + name));
        env.insert("XDG_CACHE_HOME", home.path() + "/other-cache");
        env.insert("HOME", home.path() + "/other-home");
        env.insert("TMPDIR", home.path() + "/other-tmp");
    }
    App second(home, m_x.display(), {}, env, true);
    QVERIFY(second.process().waitForFinished(30000));
    QCOMPARE(second.process().exitCode(), 1);
    QVERIFY(!second.hasWindow());
    QCOMPARE(first.process().state(), QProcess::Running);

    // Neither start points at a runtime folder it does not use, nor leaves one behind.
    for (App *app : {&first, &second}) {
        const QString log = app->log();
        QVERIFY2(!log.contains("XDG_RUNTIME_DIR") && !log.contains("runtime directory")
                     && !log.contains("No private folder"),
                 qPrintable(log));
    }
    if (!foreignRuntimeFolder) {
        for (const char *tmpName : {"tmp", "other-tmp"})
            QVERIFY(!QFileInfo::exists(home.path() + "/" + tmpName + "/runtime-" + user));
    }
}

void TestAppProcess::instanceLockNeverInAnotherUsersFolder_data()
{
    // What stands at the name of the user's folder in the shared temporary folder.
    QTest::addColumn<QString>("squatter");
    QTest::newRow("another user's folder") << "folder";
    QTest::newRow("a link to a folder of the user's") << "link";
    QTest::newRow("a file") << "file";
}

// The user's folder in the shared temporary folder is a name anybody can take first.
// Taken, it is never used, nor is what a link there leads to: the program starts, says
// that it has no private folder, and writes nothing there.
void TestAppProcess::instanceLockNeverInAnotherUsersFolder()
{
    QFETCH(QString, squatter);
    if (squatter == "folder" && geteuid() != 0)
        QSKIP("making another user's folder needs root");
    UserHome home;
    const QString tmp = home.path() + "/tmp";
    QVERIFY(QDir().mkpath(tmp));
    QCOMPARE(::chmod(qPrintable(tmp), 01777), 0);
    const QString dbHome = home.path() + "/dbhome";
    QVERIFY(QDir().mkpath(dbHome));
    QFile cache(dbHome + "/.cache");  // the home cannot hold the folder
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.close();
    const QString name = tmp + "/quorin-driver-" + QString::number(geteuid());
    const QString target = home.path() + "/target";
    QVERIFY(QDir().mkpath(target));
    QCOMPARE(::chmod(qPrintable(target), 0700), 0);
    if (squatter == "folder") {
        QVERIFY(QDir().mkpath(name));
        QCOMPARE(::chmod(qPrintable(name), 0777), 0);
        QCOMPARE(::chown(qPrintable(name), 65534, 65534), 0);
    } else if (squatter == "link") {
        QVERIFY(QFile::link(target, name));
    } else {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QMap<QString, QString> env {{"TMPDIR", tmp},
                                      {"XDG_RUNTIME_DIR", QString()},
                                      {"TAVRIX_TEST_USER_HOME", dbHome},
                                      {"TAVRIX_TEST_SHARED_TMP", tmp}};
    App app(home, m_x.display(), {}, env, true);
    QVERIFY(app.waitForWindow());
    QVERIFY(waitUntil([&] { return app.log().contains("No private folder for the instance lock"); }, 30000));
    QCOMPARE(app.process().state(), QProcess::Running);
    for (const QString &folder : {name, target})
        QVERIFY2(!QFileInfo::exists(folder + "/quorin-driver.lock") && !QFileInfo::exists(folder + "/quorin-driver"),
                 qPrintable(folder));
    if (squatter != "file") {
        struct stat info
        {
        };
        QCOMPARE(::stat(qPrintable(name), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(squatter == "folder" ? 0777 : 0700));
    }
}

// Some systems give the runtime folder, which holds the Wayland display's socket, mode
// 0755. The instance folder Qt is shown in its place while it starts must not hide that
// socket: the program starts on the Wayland platform, with no runtime folder of Qt's
// made in TMPDIR. Nor does it ask the Wayland platform to activate its window.
void TestAppProcess::waylandStartWithRuntimeFolderOthersMayEnter()
{
    const QString weston = QStandardPaths::findExecutable("weston");
    if (weston.isEmpty())
        QSKIP("weston is not installed");
    UserHome home;
    const QString runtime = home.path() + "/wayland-run";
    QVERIFY(QDir().mkpath(runtime));
    QCOMPARE(::chmod(qPrintable(runtime), 0755), 0);
    QProcess compositor;
    QProcessEnvironment westonEnv = QProcessEnvironment::systemEnvironment();
    westonEnv.insert("XDG_RUNTIME_DIR", runtime);
    westonEnv.remove("DISPLAY");
    westonEnv.remove("WAYLAND_DISPLAY");
    compositor.setProcessEnvironment(westonEnv);
    compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.start(weston, {"--backend=headless-backend.so", "--socket=wayland-test", "--idle-time=0"});
    auto stopCompositor = qScopeGuard([&] {
        compositor.terminate();
        if (!compositor.waitForFinished(10000))
            compositor.kill();
    });
    QVERIFY(compositor.waitForStarted(10000));
    QVERIFY(waitUntil([&] { return QFileInfo(runtime + "/wayland-test").exists(); }, 30000));

    const QString tmp = home.path() + "/tmp";
    QVERIFY(QDir().mkpath(tmp));
    const QMap<QString, QString> env {{"QT_QPA_PLATFORM", "wayland"},
                                      {"WAYLAND_DISPLAY", "wayland-test"},
                                      {"XDG_RUNTIME_DIR", runtime},
                                      {"DISPLAY", QString()},
                                      {"TMPDIR", tmp},
                                      {"TAVRIX_TEST_PEER_TIMEOUT_MS", "200"}};
    App app(home, m_x.display(), {}, env, true);
    // The instance socket is made once the window system has started.
    const QString socket = home.path() + "/.cache/quorin-driver-run/quorin-driver";
    QVERIFY2(waitUntil([&] { return QFileInfo::exists(socket) || app.process().state() != QProcess::Running; }, 60000),
             qPrintable(app.log()));
    QVERIFY2(app.process().state() == QProcess::Running, qPrintable(app.log()));
    // A later start asks for the window once the program is past its start (its first
    // start writes the auto-start entry): on Wayland no activation is asked of the
    // platform, which refuses it with a warning. The program drops the later start's
    // socket once it has done what it asked.
    QVERIFY(waitUntil([&] { return QFile::exists(home.autostartFile()); }, 60000));
    QLocalSocket peer;
    peer.connectToServer(socket);
    QVERIFY(peer.waitForConnected(10000));
    QVERIFY(peer.state() == QLocalSocket::UnconnectedState || peer.waitForDisconnected(30000));
    // What it printed while it did is in the pipe by now.
    app.process().waitForReadyRead(100);
    const QString log = app.log();
    QVERIFY2(!log.contains("wl_display") && !log.contains("runtime directory"), qPrintable(log));
    QVERIFY2(!log.contains("requestActivate"), qPrintable(log));
    const QString user = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    QVERIFY(!QFileInfo::exists(tmp + "/runtime-" + user));
}

void TestAppProcess::logOnStartStaysHiddenOnlyWithAutoStart_data()
{
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("shown");
    QTest::newRow("auto start on, --AutoUp") << true << QStringList {"--AutoUp"} << true << false;
    // No tray to hide in: minimised, which a server without a window manager shows.
    QTest::newRow("auto start on, --AutoUp, no tray") << true << QStringList {"--AutoUp"} << false << true;
    QTest::newRow("auto start off, --AutoUp") << false << QStringList {"--AutoUp"} << true << true;
    QTest::newRow("auto start on, plain start") << true << QStringList {} << true << true;
}

void TestAppProcess::logOnStartStaysHiddenOnlyWithAutoStart()
{
    QFETCH(bool, autoStart);
    QFETCH(QStringList, args);
    QFETCH(bool, tray);
    QFETCH(bool, shown);
    UserHome home;
    std::unique_ptr<FakeTray> trayProcess;
    if (tray) {
        trayProcess.reset(new FakeTray(m_x.display()));
        QVERIFY(trayProcess->isReady());
    }
    {
        QDir().mkpath(QFileInfo(home.settingsFile()).absolutePath());
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        settings.setValue("AutoStart/isAutoStart", autoStart);
    }
    // Auto start on is the desktop's entry, which the log-in starts the program by.
    if (autoStart) {
        QDir().mkpath(QFileInfo(home.autostartFile()).absolutePath());
        QFile entry(home.autostartFile());
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nExec=" + qgetenv("TAVRIX_BIN_DIR")
                    + "/quorin-driver --AutoUp\n");
    }
    App app(home, m_x.display(), args);
    if (shown) {
        QVERIFY(waitUntil([&] { return app.windowShown(); }, 60000));
    } else {
        // Hidden from its first moment: shown and hidden after, the window flashes up
        // at log-in.
        QVERIFY(app.staysHidden([&] { return trayProcess->waitForDocked(0); }));
    }
    QCOMPARE(app.process().state(), QProcess::Running);
}

void TestAppProcess::startAfterHardKillComesUp()
{
    UserHome home;
    qint64 deadPid = 0;
    {
        App first(home, m_x.display());
        QVERIFY(first.waitForWindow());
        deadPid = first.pid();
        first.killHard();
    }
    // The dead instance's lock and socket are still there; nobody answers on them.
    QVERIFY(QFile::exists(home.runDir() + "/quorin-driver"));
    QVERIFY(home.instanceLockHeld());
    // So is what it kept in the temporary folder (the themed icons), named with its number.
    const auto runFolders
        = [&home] { return QDir(home.path()).entryList({"quorin-driver-*"}, QDir::Dirs | QDir::NoDotAndDotDot); };
    QVERIFY(!runFolders().isEmpty());
    for (const QString &name : runFolders())
        QVERIFY2(name.startsWith(QString("quorin-driver-%1-").arg(deadPid)), qPrintable(name));
    // What a kill leaves: a settings save cut short at its rename, a temporary folder of
    // the dead run. Next to them what is not the dead run's: a copy the user made, the
    // folder of a live process, another program's.
    const QString config = QFileInfo(home.settingsFile()).path();
    const QStringList leftovers {config + "/.TavrixConfig.ini.quorin-save-dDaFx1",
                                 home.path() + QString("/quorin-driver-%1-AbC1x9").arg(deadPid)};
    const QStringList kept {config + "/TavrixConfig.ini.backup", config + "/TavrixConfig.ini.dDaFxt",
                            home.path() + "/other-AbC1x9",
                            home.path() + QString("/quorin-driver-%1-AbC1x9").arg(QCoreApplication::applicationPid())};
    for (const QString &path : leftovers + kept) {
        if (path.startsWith(config))
            QVERIFY(QFile::copy(home.settingsFile(), path));
        else
            QVERIFY(QDir().mkpath(path + "/inside"));
    }

    App next(home, m_x.display());
    QVERIFY(next.waitForWindow());
    QVERIFY(waitUntil([&] { return next.windowShown(); }, 30000));
    QCOMPARE(next.process().state(), QProcess::Running);
    for (const QString &path : leftovers)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // None of the dead run's own folders is left: only the new run's and the one kept.
    for (const QString &name : runFolders())
        QVERIFY2(name.startsWith(QString("quorin-driver-%1-").arg(next.pid()))
                     || name == QString("quorin-driver-%1-AbC1x9").arg(QCoreApplication::applicationPid()),
                 qPrintable(name));

    // And it holds the key again: a further start is turned away.
    App third(home, m_x.display());
    QVERIFY(third.process().waitForFinished(30000));
    QCOMPARE(third.process().exitCode(), 1);
}

void TestAppProcess::firstStartWritesSettingsSecondRewritesNothing()
{
    UserHome home;
    {
        App first(home, m_x.display());
        QVERIFY(first.waitForWindow());
        QVERIFY(waitUntil([&] { return QFile::exists(home.autostartFile()); }, 30000));
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        for (const char *key :
             {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"})
            QVERIFY2(settings.value(key).toBool(), key);
        const QByteArray entry = readFile(home.autostartFile());
        QVERIFY(entry.contains("Exec=" + qgetenv("TAVRIX_BIN_DIR") + "/quorin-driver --AutoUp\n"));
        first.killHard();
    }
    // The user took the entry away; a later start must not put it back, and the
    // setting follows it (the window shows auto start off); nothing else changes.
    QVERIFY(QFile::remove(home.autostartFile()));
    QMap<QString, QVariant> before;
    {
        const QSettings settings(home.settingsFile(), QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            before.insert(key, settings.value(key));
    }
    before.insert("AutoStart/isAutoStart", "false");

    App second(home, m_x.display());
    QVERIFY(second.waitForWindow());
    // Its start has read the entry's absence into the setting.
    QVERIFY(waitUntil(
        [&] {
            return QSettings(home.settingsFile(), QSettings::IniFormat).value("AutoStart/isAutoStart").toString()
                == "false";
        },
        30000));
    QVERIFY(!QFile::exists(home.autostartFile()));
    const QSettings settings(home.settingsFile(), QSettings::IniFormat);
    QMap<QString, QVariant> after;
    for (const QString &key : settings.allKeys())
        after.insert(key, settings.value(key));
    QCOMPARE(after, before);
}

void TestAppProcess::fullDiskAtFirstStartIsTold_data()
{
    QTest::addColumn<int>("bytesFree");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("settingsSaved");
    QTest::newRow("no byte free") << 0
                                  << QStringList {"TavrixConfig.ini cannot be saved: the disk is full",
                                                  "appMacro.xml cannot be saved: the disk is full",
                                                  "appProfile_Default.xml cannot be saved: the disk is full"}
                                  << false;
    // Room for the small files, none for a keyboard's profile.
    QTest::newRow("16 KB free") << 16 * 1024 << QStringList {"appProfile_Default.xml cannot be saved: the disk is full"}
                                << true;
}

// The first start with a keyboard on a (nearly) full disk: the window comes and stays,
// and every file that could not be saved is named with the reason (the window's notices
// say the same words; the main window's test reads them there).
void TestAppProcess::fullDiskAtFirstStartIsTold()
{
    QFETCH(int, bytesFree);
    QFETCH(QStringList, told);
    QFETCH(bool, settingsSaved);
    UserHome home;
    const NearlyFullDisk disk(home.path() + "/.local", bytesFree);
    if (!disk.isMounted())
        QSKIP("no file system can be mounted here to fill");
    QTemporaryDir emuDir;
    QProcess keyboard;
    keyboard.setProcessChannelMode(QProcess::ForwardedChannels);
    keyboard.start(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/kbemu",
                   {"--dir", emuDir.path(), "--model", "QR108", "--tag", "one", "--log", emuDir.filePath("log")});
    auto stopKeyboard = qScopeGuard([&] {
        keyboard.terminate();
        keyboard.waitForFinished(3000);
    });
    QVERIFY(waitUntil([&] { return !QDir(emuDir.path()).entryList({"*.sock"}, QDir::System).isEmpty(); }, 30000));

    App app(home, m_x.display(), {}, {{"TAVRIX_EMU_DIR", emuDir.path()}}, true);
    QVERIFY(app.waitForWindow());
    QVERIFY(waitUntil([&] { return app.windowShown(); }, 30000));
    for (const QString &words : told)
        QVERIFY2(waitUntil([&] { return app.log().contains(words); }, 30000), qPrintable(app.log()));
    QVERIFY(waitUntil([&] { return app.log().contains("The keyboard's profile files could not be made"); }, 30000));
    QCOMPARE(app.process().state(), QProcess::Running);
    QVERIFY(app.windowShown());
    const QDir profiles(home.dataDir() + "/UserConfig/QR108");
    for (const QString &folder : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QCOMPARE(QDir(profiles.filePath(folder)).entryList(QDir::Files), QStringList());
    QCOMPARE(QSettings(home.settingsFile(), QSettings::IniFormat).contains("CloseToTray/isCloseToTray"), settingsSaved);
}

// Saves an earlier run lost to a kill left temporary files beside the small files; the
// next start removes those (the save's own mark) and this program's lock on Qt's settings
// file, nothing a person could have named, and makes what it writes private.
void TestAppProcess::startRemovesWhatEarlierRunsLeft()
{
    UserHome home;
    const QString config = QFileInfo(home.settingsFile()).path();
    const QString keyboard = config + "/QR108/0123456789abcdef0123456789abcdef";
    const QString qtSettings = home.path() + "/.config/QtProject.conf";
    QVERIFY(QDir().mkpath(keyboard));
    QVERIFY(QDir().mkpath(QFileInfo(qtSettings).path()));
    const QStringList leftovers {config + "/.TavrixConfig.ini.quorin-save-dDaFx1",
                                 config + "/.FirmwareUpdate.dat.quorin-save-QwErTy",
                                 config + "/.appMacro.xml.copies-pending.quorin-save-xYzAbC",
                                 keyboard + "/.DownloadIncomplete.txt.quorin-save-AbCdEf", qtSettings + ".lock"};
    const QStringList kept {config + "/TavrixConfig.ini.myCopy",
                            config + "/TavrixConfig.ini.dDaFxt",
                            config + "/FirmwareUpdate.dat.QwErTy",
                            config + "/appMacro.xml.copies-pending.keepMe",
                            keyboard + "/DownloadIncomplete.txt.myNote",
                            keyboard + "/DownloadIncomplete.txt.Before",
                            qtSettings + ".gHiJkL",
                            qtSettings};
    for (const QString &file : leftovers + kept) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file.endsWith(".lock") ? "4242\nquorin-driver\n" + QHostInfo::localHostName().toUtf8() + "\n" : "x");
    }

    App app(home, m_x.display());
    QVERIFY(app.waitForWindow());
    QVERIFY(waitUntil([&] { return QFile::exists(home.autostartFile()); }, 30000));
    for (const QString &file : leftovers)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    for (const QString &file : kept)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(QFileInfo(home.autostartFile()).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    QCOMPARE(QFileInfo(QFileInfo(home.autostartFile()).path()).permissions() & 0x0777,
             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QCOMPARE(QFileInfo(home.settingsFile()).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
}

void TestAppProcess::terminationEndsNormallyAndFreesKey_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("log-out") << int(SIGTERM);
    QTest::newRow("Ctrl+C") << int(SIGINT);
}

void TestAppProcess::terminationEndsNormallyAndFreesKey()
{
    QFETCH(int, signal);
    UserHome home;
    App app(home, m_x.display());
    QVERIFY(app.waitForWindow());
    ::kill(static_cast<pid_t>(app.pid()), signal);
    QVERIFY(app.process().waitForFinished(30000));
    QCOMPARE(app.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.process().exitCode(), 0);
    QVERIFY(!home.instanceLockHeld());
}

void TestAppProcess::languageIndexAtStart_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("written");
    QTest::newRow("first run, French system") << "fr_FR.UTF-8" << QVariant() << 13;
    QTest::newRow("stored -1 means the system language") << "ja_JP.UTF-8" << QVariant(-1) << 4;
    QTest::newRow("stored choice wins over the system") << "fr_FR.UTF-8" << QVariant(6) << 6;
    QTest::newRow("unknown index is kept") << "de_DE.UTF-8" << QVariant(99) << 99;
    QTest::newRow("unlisted system language") << "nl_NL.UTF-8" << QVariant() << 3;
}

void TestAppProcess::languageIndexAtStart()
{
    QFETCH(QString, locale);
    QFETCH(QVariant, stored);
    QFETCH(int, written);
    UserHome home;
    if (stored.isValid()) {
        QDir().mkpath(QFileInfo(home.settingsFile()).absolutePath());
        QSettings(home.settingsFile(), QSettings::IniFormat).setValue("Language/selectLanguageIndex", stored);
    }
    App app(home, m_x.display(), {}, {{"LC_ALL", locale}, {"LANG", locale}, {"LANGUAGE", ""}});
    QVERIFY(app.waitForWindow());
    QSettings settings(home.settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(), written);
}

void TestAppProcess::crashLeavesDumpAndEndsBySignal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    QTest::newRow("bad memory access") << "segv" << int(SIGSEGV);
    QTest::newRow("abort") << "abort" << int(SIGABRT);
}

void TestAppProcess::crashLeavesDumpAndEndsBySignal()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    UserHome home;
    const QDateTime started = QDateTime::currentDateTime();
    App app(home, m_x.display(), {}, {{"TAVRIX_TEST_CRASH", kind}});
    QVERIFY(app.process().waitForFinished(30000));
    QCOMPARE(app.process().exitStatus(), QProcess::CrashExit);
    QCOMPARE(app.process().exitCode(), signal);

    const QDir dumps(home.dataDir() + "/dump");
    const QStringList files = dumps.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$").match(files.first()).hasMatch(),
             qPrintable(files.first()));
    // Named after the local time of the crash.
    const QDateTime named = QDateTime::fromString(files.first().chopped(4), "yyyy_MM_dd_hh_mm_ss");
    QVERIFY(named.isValid());
    QVERIFY(qAbs(named.secsTo(started)) < 30);

    const QByteArray dump = readFile(dumps.filePath(files.first()));
    QVERIFY(dump.startsWith("signal " + QByteArray::number(signal)));
    QVERIFY(dump.contains("backtrace:"));
    QVERIFY(dump.contains("memory map:"));
    QVERIFY(dump.contains("quorin-driver"));
}

void TestAppProcess::minimumSizeFollowsScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QSize(1450, 810);
}

void TestAppProcess::minimumSizeFollowsScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, minimum);
    XvfbServer x;
    QVERIFY(x.start(screen));
    UserHome home;
    App app(home, x.display());
    QVERIFY(app.waitForWindow());
    QVERIFY(waitUntil([&] { return app.windowShown(); }, 30000));
    QCOMPARE(app.windows().first().minimumSize, minimum);
}

void TestAppProcess::screenshotOfMainWindow()
{
    UserHome home;
    App app(home, m_x.display());
    QVERIFY(app.waitForWindow());
    QVERIFY(waitUntil([&] { return app.windowShown(); }, 30000));
    const X11Window window = app.windows().first();
    // The title bar of the Black theme: its background colour at the left of the bar, once
    // the window has been painted.
    QImage shot;
    const bool themed = waitUntil(
        [&] {
            shot = X11Probe::grabScreen(m_x.display()).copy(window.geometry);
            return !shot.isNull() && shot.pixelColor(300, 22) == QColor(34, 34, 58);
        },
        30000);
    const QString folder = QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/../screenshots";
    QDir().mkpath(folder);
    QVERIFY(shot.save(folder + "/mainwindow_black.png"));
    QVERIFY2(themed, qPrintable(shot.pixelColor(300, 22).name()));
}

TAVRIX_TEST_MAIN(TestAppProcess)
#include "tst_appprocess.moc"
