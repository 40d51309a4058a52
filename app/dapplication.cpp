#include "app/dapplication.h"
#include "model/logcategories.h"

#include "app/dloginwidget.h"
#include "app/dmainwidget.h"
#include "app/startupcleanup.h"
#include "appcore/appversion.h"
#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "appcore/settingsfile.h"
#include "platform/crashdump.h"
#include "platform/quitsignals.h"
#include "platform/runtempdir.h"
#include "platform/xdgautostart.h"
#include "sdk/xmlstore/savefile.h"
#include "widgets/mirrorsafestyle.h"
#include "widgets/storefilequestion.h"
#include "widgets/windowactivation.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 30000;
constexpr int kReadTimeoutMs = 1000;

// How long a later start's connection may stay silent before it is dropped. Tests that
// keep silent peers connected on purpose set a longer time in TAVRIX_TEST_PEER_TIMEOUT_MS,
// so that their check does not depend on how fast the machine starts the program; a
// program built without its test switches (the package) reads no such variable.
int peerReadTimeoutMs()
{
#ifdef TAVRIX_TEST_SWITCHES
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TAVRIX_TEST_PEER_TIMEOUT_MS", &ok);
    return ok && ms > 0 ? ms : kReadTimeoutMs;
#else
    return kReadTimeoutMs;
#endif
}

// The home folder of the user the program runs as, as the user database has it,
// whatever HOME says. Test builds read it from TAVRIX_TEST_USER_HOME when set, so
// that a test's program stays inside the test's own folders.
QString userDatabaseHome()
{
#ifdef TAVRIX_TEST_SWITCHES
    const QString testHome = qEnvironmentVariable("TAVRIX_TEST_USER_HOME");
    if (!testHome.isEmpty())
        return testHome;
#endif
    const struct passwd *entry = ::getpwuid(::geteuid());
    return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? QFile::decodeName(entry->pw_dir) : QString();
}

// XDG_RUNTIME_DIR when it is the user's own folder that nobody else may enter:
// absolute, a folder, owned by this user, of mode 0700 exactly (tools/run.sh looks for
// the lock by the same test); empty otherwise. Checked here rather than through Qt's
// runtime location, which turns down such a folder with a warning and otherwise falls
// back to a folder in TMPDIR that each start's environment moves (and makes it even
// when unused).
QString usersOwnRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    if (runtime.startsWith('/') && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700
        && ::access(runtime.constData(), W_OK | X_OK) == 0)
        return QFile::decodeName(runtime);
    return QString();
}

// The shared temporary folder the last place of the instance lock is made in: always
// the system's, whatever TMPDIR says, since each start's environment may name another.
// Test builds read it from TAVRIX_TEST_SHARED_TMP when set, so that a test's program
// stays inside the test's own folders.
QString sharedTempRoot()
{
#ifdef TAVRIX_TEST_SWITCHES
    const QString testTmp = qEnvironmentVariable("TAVRIX_TEST_SHARED_TMP");
    if (!testTmp.isEmpty())
        return testTmp;
#endif
    return QStringLiteral("/tmp");
}

// Makes folder (mode 0700) unless it is there, and says whether it is a real folder of
// this user's that nobody else may enter, closing it to others where an earlier start
// left it open. A link, a file or another user's folder of that name is never used.
bool makeOwnPrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

// A folder in which a folder of this user's cannot be moved away or replaced by
// anybody else: owned by this user or the administrator, and either closed to others'
// writes or sticky (as /tmp is), where only an entry's owner may rename or remove it.
bool holdsFoldersSafely(const QString &folder)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (info.st_uid != 0 && info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & S_ISVTX) != 0 || (info.st_mode & 022) == 0;
}

// XDG_RUNTIME_DIR as it was while Qt starts its window system with the instance
// folder in its place, and WAYLAND_DISPLAY as it was where the display's socket is
// named by its place meanwhile.
struct SavedVariable
{
    bool wasSet = false;
    QByteArray value;
};
bool g_runtimeFolderLent = false;
SavedVariable g_runtimeVariable;
SavedVariable g_waylandVariable;
bool g_waylandVariableChanged = false;

SavedVariable saveVariable(const char *name)
{
    return {qEnvironmentVariableIsSet(name), qgetenv(name)};
}

void restoreVariable(const char *name, const SavedVariable &saved)
{
    if (saved.wasSet)
        qputenv(name, saved.value);
    else
        qunsetenv(name);
}

// A Wayland display named relative to the runtime folder (the usual "wayland-0") would
// be looked for in the lent folder, where it is not: for that moment it is named by
// its full path in the runtime folder it is in, which the Wayland client library
// takes as well.
void nameWaylandSocketByPath(const QByteArray &runtimeFolder)
{
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        // Without the variable the library takes "wayland-0", where Qt is told to use Wayland.
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("wayland"))
            return;
        display = QByteArrayLiteral("wayland-0");
    }
    if (display.startsWith('/') || runtimeFolder.isEmpty())
        return;
    const QByteArray socketPath = runtimeFolder + '/' + display;
    struct stat info
    {
    };
    if (::stat(socketPath.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return;
    g_waylandVariable = saveVariable("WAYLAND_DISPLAY");
    g_waylandVariableChanged = true;
    qputenv("WAYLAND_DISPLAY", socketPath);
}

// Qt's choice of a window system looks for a display socket in the runtime folder.
// Without a runtime folder of the user's own it makes one up in TMPDIR, says so on
// standard error and leaves that folder behind, though nothing of this program goes
// there; it turns down a link to the user's own folder the same way. For that moment
// the variable names the folder of the instance lock (the user's own, with no display
// socket in it), or the folder the link leads to; it is put back before anything
// else runs, so no program started from here inherits it. Returns argc, to be called
// where the base is built.
int &lendInstanceFolderToWindowSystemStart(int &argc)
{
    QString folder = usersOwnRuntimeFolder();
    if (!folder.isEmpty()) {
        // The same folder by the path Qt accepts; a folder that is no link stays as it is.
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        if (resolved.isEmpty() || resolved == folder)
            return argc;
        folder = resolved;
    } else {
        folder = DApplication::instanceFolder();
        if (folder.isEmpty())
            return argc;
    }
    g_runtimeVariable = saveVariable("XDG_RUNTIME_DIR");
    nameWaylandSocketByPath(g_runtimeVariable.value);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    g_runtimeFolderLent = true;
    return argc;
}

void putBackRuntimeVariable()
{
    if (!g_runtimeFolderLent)
        return;
    g_runtimeFolderLent = false;
    restoreVariable("XDG_RUNTIME_DIR", g_runtimeVariable);
    if (g_waylandVariableChanged) {
        g_waylandVariableChanged = false;
        restoreVariable("WAYLAND_DISPLAY", g_waylandVariable);
    }
}

}  // namespace

DApplication::DApplication(int &argc, char **argv) : QApplication(lendInstanceFolderToWindowSystemStart(argc), argv)
{
    putBackRuntimeVariable();
    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    const QByteArray dumpFolder
        = (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/dump")).toLocal8Bit();
    CrashDump::setDumpFolder(dumpFolder);
    // Dumps hold memory of the program, texts the user typed among it. The folder
    // is made private when a dump is written; one an earlier version made is closed now.
    xmlstore::restrictToOwner(dumpFolder);

    setInterfaceFont();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));

    const QString folder = instanceFolder();
    const QString baseName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!folder.isEmpty())
        m_serverName = folder + QLatin1Char('/') + baseName;

    // The lock is held for the whole run. A lock whose holder has died is stale and
    // taken over whatever its age; one held by a live instance means: hand that
    // instance our argument (it brings its window to the front) and build nothing.
    if (folder.isEmpty()) {
        qCWarning(lcApp) << "No private folder for the instance lock: a second copy is not kept out";
    } else {
        m_instanceLock.reset(new QLockFile(folder + QLatin1Char('/') + baseName + QStringLiteral(".lock")));
        m_instanceLock->setStaleLockTime(0);
    }
    if (m_instanceLock && !m_instanceLock->tryLock(0)) {
        const bool held = m_instanceLock->error() == QLockFile::LockFailedError;
        if (sendToRunningInstance() || held) {
            if (held)
                qCDebug(lcApp) << "Another instance of this user is running";
            m_running = true;
            return;
        }
        // The lock cannot be made here at all; the channel, which nobody
        // answered, is then the only guard.
        qCWarning(lcApp) << "Instance lock unusable in" << folder;
    }

    setStyle(new MirrorSafeStyle);  // owned by the application
    settingsAndLanguageStep();
    listenForLaterStarts();

    // A log-out or Ctrl+C ends the program like a close requested by the system.
    // Caught before the window exists, so a signal that comes as soon as the window
    // shows is handled once the event loop runs rather than killing the process.
    auto *quitSignals = new QuitSignals(this);
    connect(quitSignals, &QuitSignals::sigQuitRequested, this, &DApplication::onQuitRequested);

    loginStep();
}

void DApplication::setInterfaceFont()
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    // Stems fitted to whole pixels: at the interface's small sizes a stem spread over
    // two columns of half ink reads faint (a key's "I", a caption's "l").
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
}

DApplication::~DApplication()
{
    // Reached when the event loop returns (a system-requested close). The main
    // window stays to the end of the process; the hidden login form goes here.
    delete m_loginWidget;
}

DApplication *DApplication::instance()
{
    return qobject_cast<DApplication *>(QCoreApplication::instance());
}

QtLinguist *DApplication::linguist()
{
    if (!m_linguist) {
        m_linguist = new QtLinguist();
        m_linguist->setParent(this);  // goes with the application
    }
    return m_linguist;
}

bool DApplication::setLanguage(int index)
{
    return linguist()->loadLanguage(index);
}

bool DApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const auto *move = static_cast<QMouseEvent *>(event);
        m_mainWidget->checkResizeEdge(move->globalPos(), move->buttons());
    }
    return QApplication::notify(receiver, event);
}

void DApplication::settingsAndLanguageStep()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(AppVersion::number());
    // The program ends only on its quit paths (Close without a tray, the tray's Quit,
    // a log-out), never because the last visible window, such as a dialog shown
    // while the main window is in the tray, was closed.
    setQuitOnLastWindowClosed(false);

    // The data manager looks at the settings file first thing: a bad one is asked about
    // with the program's question box.
    SettingsFile::setAsker(StoreFileQuestion::askAboutSettingsFile);
    DDataManager *data = DDataManager::getInstance();
    DDataManager::logAppRunning();

    int index = linguist()->systemLanguage();
    const QString settingsPath = data->getSettingsFilePath();
    // A save that a kill cut short left its temporary file; this instance holds the
    // lock, so no other is saving there now.
    StartupCleanup::removeLeftovers(data->getUserConfigDir(),
                                    XdgAutoStart::entryPath(QCoreApplication::applicationName()));
    RunTempDir::removeLeftovers();
    // Qt's file dialogs keep the folders the user browsed in a settings file of their
    // own, written with the umask and through a save that a full disk turns into an
    // empty file: in this program they live in memory only. What earlier runs left
    // of that file's saves goes.
    StartupCleanup::removeQtSettingsLeftovers(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                                  + QStringLiteral("/QtProject.conf"),
                                              QCoreApplication::applicationName());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/quorin-dialog-settings"));
    // Kept open, so that the dialogs still share what they keep while the program runs.
    new QSettings(QSettings::UserScope, QStringLiteral("QtProject"), QString(), this);
    QSettings *settings = SettingsFile::open(settingsPath, this);  // kept for the process's life
    if (QFileInfo(data->getUserConfigDir()).isDir()) {
        const int stored = settings->value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt();
        if (stored != -1)
            index = stored;
    }
    linguist()->loadLanguage(index);
    settings->setValue(QStringLiteral("Language/selectLanguageIndex"), index);
    SettingsFile::save(settingsPath);

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

bool DApplication::sendToRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    const QStringList args = QCoreApplication::arguments();
    QTextStream stream(&socket);
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    if (socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

QString DApplication::instanceFolder()
{
    const QString runtime = usersOwnRuntimeFolder();
    if (!runtime.isEmpty())
        return runtime;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qCDebug(lcApp) << "XDG_RUNTIME_DIR" << qEnvironmentVariable("XDG_RUNTIME_DIR")
                       << "is not a private folder of this user; the instance lock goes in a folder of its own";
    // Otherwise a folder in the home the user database names, which no XDG_CACHE_HOME,
    // HOME or TMPDIR of one start moves: the demo, which has cache folders of its own,
    // and the user's own copy find each other there.
    const QString home = userDatabaseHome();
    if (!home.isEmpty()) {
        // Made one level at a time: a home that is not there is not made.
        ::mkdir(QFile::encodeName(home + QStringLiteral("/.cache")).constData(), 0700);
        const QString folder = home + QStringLiteral("/.cache/quorin-driver-run");
        if (makeOwnPrivateFolder(folder))
            return folder;
    }
    // A home the program cannot write (read-only, or its .cache a file): a folder named
    // after the user's number in the system's temporary folder, the same for every
    // start. Another user can make that name first, as a folder, a file or a link; it is
    // then not this user's, and is never used.
    const QString root = sharedTempRoot();
    const QString folder = root + QStringLiteral("/quorin-driver-") + QString::number(::geteuid());
    if (holdsFoldersSafely(root) && makeOwnPrivateFolder(folder))
        return folder;
    return QString();
}

void DApplication::listenForLaterStarts()
{
    if (m_serverName.isEmpty())
        return;
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, SIGNAL(newConnection()), this, SLOT(newLocalConnection()));
    // A socket file left by a dead instance is in the way; it is ours (the folder
    // is private and we hold the lock), so it goes.
    if (!m_localServer->listen(m_serverName) && m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_serverName);
        m_localServer->listen(m_serverName);
    }
}

void DApplication::loginStep()
{
    m_loginWidget = new DLoginWidget();
    m_activationWindow = m_loginWidget;
    connect(m_loginWidget, SIGNAL(sigLoginFinished(bool)), this, SLOT(onLoginFinished(bool)), Qt::DirectConnection);
    m_loginWidget->on_pushButton_Login_clicked();
}

void DApplication::onLoginFinished(bool ok)
{
    if (!ok)
        return;
    auto *effect = new QGraphicsOpacityEffect(m_loginWidget);
    m_loginWidget->setGraphicsEffect(effect);
    // Owned by the effect as well: a quit before the fade ends frees it.
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(100);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutBack);
    connect(fade, &QPropertyAnimation::finished, m_loginWidget, &QWidget::hide);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    m_mainWidget = new DMainWidget();
    m_activationWindow = m_mainWidget;

    const std::unique_ptr<QSettings> settings(SettingsFile::open(DDataManager::getInstance()->getSettingsFilePath()));
    const bool autoStart = settings->value(QStringLiteral("AutoStart/isAutoStart"), false).toBool();
    // A log-in start is hidden from its first moment: shown and hidden after, the window
    // flashed up on the screen, for long enough to see on a machine busy with its log-in.
    if (autoStart && QCoreApplication::arguments().join(' ').contains(QLatin1String("AutoUp"))) {
        m_mainWidget->startHidden();
    } else {
        WindowActivation::activate(m_mainWidget);
        m_mainWidget->show();
    }
    m_mainWidget->noticeNewCrashDump(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                     + QStringLiteral("/dump"));
}

void DApplication::onQuitRequested()
{
    if (m_mainWidget)
        m_mainWidget->onQuitApp();
    else
        QCoreApplication::exit(0);
}

void DApplication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    // What the later start sends is not used; it only asks for the window. The
    // socket is dropped without waiting, so a slow or silent peer never holds up
    // the GUI thread.
    connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(peerReadTimeoutMs(), socket, &QObject::deleteLater);
    // A quit that waits for a device operation keeps its window hidden.
    if (!m_activationWindow || (m_mainWidget && m_mainWidget->isQuitting()))
        return;
    m_activationWindow->raise();
    WindowActivation::activate(m_activationWindow);
    const Qt::WindowStates active = WindowActivation::isRequestable() ? Qt::WindowActive : Qt::WindowNoState;
    m_activationWindow->setWindowState((m_activationWindow->windowState() & ~Qt::WindowMinimized) | active);
    m_activationWindow->show();
}
