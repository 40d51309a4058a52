// The small files the program writes beside the store (settings, marks, records, the
// desktop's auto-start entry, exports) follow the store's rules: a full disk leaves
// the old file whole and is told with the file and the reason, a kill leaves a state
// the next start brings into agreement, what saves cut short left goes at the next
// start, and what the program makes is its owner's only.

#include "app/autostartsetting.h"
#include "app/startupcleanup.h"
#include "appcore/settingsfile.h"
#include "appcore/settingsinitext.h"
#include "devicelink/partiallayoutmark.h"
#include "firmware/firmwareupdate.h"
#include "keys/macrocopies.h"
#include "platform/xdgautostart.h"
#include "sdk/tavrixxml.h"
#include "sdk/xmlstore/savefile.h"
#include "sdk/xmlstore/storefiles.h"
#include "support/fullvolume.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kApp = QStringLiteral("quorin-driver");
const QString kProgram = QStringLiteral("/usr/bin/quorin-driver");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(0);
}

// What a symbolic link holds; empty when path is none.
QByteArray linkText(const QString &path)
{
    char text[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length > 0 ? QByteArray(text, int(length)) : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

FirmwareUpdateRecord recordOf(const char *path)
{
    FirmwareUpdateRecord record;
    tavrixCopyText(record.device.hidPath, path);
    tavrixCopyText(record.device.hidName, "QR108");
    record.image = QByteArray(1024, '\x5a');
    return record;
}

// Points the desktop's configuration folder (the auto-start entry's) at folder.
struct ConfigHome
{
    explicit ConfigHome(const QString &folder) : m_old(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", m_old); }
    QByteArray m_old;
};

enum class Writer
{
    Settings,
    CopiesPending,
    DownloadMark,
    FirmwareRecords,
    AutoStartEntry,
    ProfileExport,
    StoreLayer,
};

}  // namespace

Q_DECLARE_METATYPE(Writer)

class TestFileWriters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsFile::reset(); }
    void settingsTextReadsBackAsWritten_data();
    void settingsTextReadsBackAsWritten();
    void fullDiskLeavesTheOldFileWhole_data();
    void fullDiskLeavesTheOldFileWhole();
    void autoStartAgreesAfterAKillAtEachStep_data();
    void autoStartAgreesAfterAKillAtEachStep();
    void leftoversOfEarlierRunsRemoved();
    void qtSettingsLeftoversOnlyOfThisProgram_data();
    void qtSettingsLeftoversOnlyOfThisProgram();
    void madeFilesArePrivate();
    void linkChainsKeptTheFileAtTheirEndSaved_data();
    void linkChainsKeptTheFileAtTheirEndSaved();
    void linkLoopToldNotFollowed();
    void readOnlyFileToldAlikeToRootAndUser();
};

void TestFileWriters::settingsTextReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bool") << "AutoStart/isAutoStart" << QVariant(true);
    QTest::newRow("int") << "Theme/selectThemeIndex" << QVariant(-3);
    QTest::newRow("double") << "Scale/factor" << QVariant(1.25);
    QTest::newRow("plain text") << "oldVersion/VersionInfo" << QVariant("V_2.03.01");
    QTest::newRow("empty text") << "a/b" << QVariant(QString());
    QTest::newRow("outer spaces") << "a/b" << QVariant("  two  ");
    QTest::newRow("separators") << "a/b" << QVariant("x=1; y,2");
    QTest::newRow("quotes and backslashes") << "a/b" << QVariant("say \"C:\\dir\\\" 'x'");
    QTest::newRow("control characters") << "a/b" << QVariant("tab\tline\nbell\a\x01");
    QTest::newRow("hex digit after an escape") << "a/b"
                                               << QVariant(QString::fromUtf8("é1bé\x01"
                                                                             "f"));
    QTest::newRow("not ASCII") << "a/b" << QVariant(QString::fromUtf8("中文 Ünïcode ✓"));
    QTest::newRow("NUL") << "a/b" << QVariant(QString::fromUtf8("a\0b", 3));
    QTest::newRow("at sign") << "a/b" << QVariant("@ByteArray(not one)");
    QTest::newRow("bytes") << "a/b" << QVariant(QByteArray("\x00\xff,\"=\n", 6));
    QTest::newRow("list") << "a/b" << QVariant(QStringList {"one", "two, three", "@four", ""});
    QTest::newRow("empty list") << "a/b" << QVariant(QStringList());
    QTest::newRow("rect") << "a/b" << QVariant(QRect(1, -2, 300, 400));
    QTest::newRow("size") << "a/b" << QVariant(QSize(3, 4));
    QTest::newRow("point") << "a/b" << QVariant(QPoint(-5, 6));
    QTest::newRow("date") << "a/b" << QVariant(QDate(2026, 12, 12));
    QTest::newRow("key without a group") << "loose" << QVariant(7);
    QTest::newRow("group named General") << "General/x" << QVariant(8);
    QTest::newRow("group named general") << "general/x" << QVariant(9);
    QTest::newRow("odd key") << QString::fromUtf8("grüne Gruppe%/sub key=1/leaf;x") << QVariant("v");
}

// The settings file is written by the program's own writer and read by QSettings:
// every value must come back as it was set.
void TestFileWriters::settingsTextReadsBackAsWritten()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QMap<QString, QVariant> keys {{key, value}, {QStringLiteral("Other/neighbour"), QStringLiteral("stays")}};
    QTemporaryDir dir;
    const QString path = dir.filePath("TavrixConfig.ini");
    writeFile(path, SettingsIniText::write(keys));
    const QSettings read(path, QSettings::IniFormat);
    QCOMPARE(read.status(), QSettings::NoError);
    QCOMPARE(read.allKeys().size(), 2);
    // A group named General in any case is written [%General], as Qt writes it, and
    // read back as General.
    const QString readKey
        = key.startsWith("general/", Qt::CaseInsensitive) ? QStringLiteral("General") + key.mid(7) : key;
    const QVariant back = read.value(readKey);
    // Numbers and truth values come back as their text, as from any settings file.
    if (value.userType() == QMetaType::Bool || value.userType() == QMetaType::Int
        || value.userType() == QMetaType::Double)
        QCOMPARE(back.toString(), value.toString());
    else if (value.userType() == QMetaType::QStringList)
        QCOMPARE(back.toStringList(), value.toStringList());
    else
        QCOMPARE(back, value);
    QCOMPARE(read.value("Other/neighbour").toString(), QStringLiteral("stays"));
}

void TestFileWriters::fullDiskLeavesTheOldFileWhole_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("settings file") << Writer::Settings << true;
    QTest::newRow("new settings file") << Writer::Settings << false;
    QTest::newRow("macro copies' mark") << Writer::CopiesPending << true;
    QTest::newRow("new macro copies' mark") << Writer::CopiesPending << false;
    QTest::newRow("new mark of a cut Download") << Writer::DownloadMark << false;
    QTest::newRow("firmware update record") << Writer::FirmwareRecords << true;
    QTest::newRow("new firmware update record") << Writer::FirmwareRecords << false;
    QTest::newRow("auto-start entry") << Writer::AutoStartEntry << true;
    QTest::newRow("new auto-start entry") << Writer::AutoStartEntry << false;
    QTest::newRow("profile export over an older one") << Writer::ProfileExport << true;
}

// With no byte left, every write fails as a whole: the old file keeps its bytes, a
// file that was not there is not made (not even empty), no temporary file stays, and
// the failure names the file and says the disk is full.
void TestFileWriters::fullDiskLeavesTheOldFileWhole()
{
    QFETCH(Writer, writer);
    QFETCH(bool, oldFile);
    FullVolume volume;
    if (!volume.isMounted())
        qInfo().noquote() << volume.whyNotMounted();
    const QString dir = volume.path();
    const ConfigHome configHome(dir + "/config");
    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");

    QString target;
    std::function<bool(QString *)> write;  // the failure told, when the writer tells one
    bool logsItsFailure = false;
    switch (writer) {
    case Writer::Settings:
        target = dir + "/TavrixConfig.ini";
        if (oldFile)
            writeFile(target, "[Theme]\nselectThemeIndex=2\n");
        SettingsFile::prepare(target);
        write = [&target](QString *failure) {
            *failure = SettingsFile::setValues(target, {{"AutoStart/isAutoStart", true}});
            return failure->isEmpty();
        };
        logsItsFailure = true;
        break;
    case Writer::CopiesPending:
        target = dir + "/appMacro.xml.copies-pending";
        if (oldFile)
            QVERIFY(MacroCopies::markPending(QFile::encodeName(dir + "/appMacro.xml"), "3"));
        write = [&dir](QString *) { return MacroCopies::markPending(QFile::encodeName(dir + "/appMacro.xml"), "5"); };
        logsItsFailure = true;
        break;
    case Writer::DownloadMark:
        target = PartialLayoutMark::pathIn(dir);
        write = [&dir](QString *failure) { return PartialLayoutMark::set(dir, true, failure); };
        logsItsFailure = true;
        break;
    case Writer::FirmwareRecords:
        target = dir + "/FirmwareUpdate.dat";
        if (oldFile)
            QVERIFY(FirmwareUpdateRecords::save(target, {recordOf("/dev/one")}));
        write = [&target](QString *failure) {
            return FirmwareUpdateRecords::save(target, {recordOf("/dev/one"), recordOf("/dev/two")}, failure);
        };
        break;
    case Writer::AutoStartEntry:
        target = XdgAutoStart::entryPath(kApp);
        QVERIFY(target.startsWith(dir));
        if (oldFile)
            QVERIFY(XdgAutoStart::write(kApp, "Quorin", "/opt/old/quorin-driver"));
        write = [](QString *failure) { return XdgAutoStart::write(kApp, "Quorin", kProgram, failure); };
        break;
    case Writer::StoreLayer: QSKIP("the store's own files have full-disk tests of their own");
    case Writer::ProfileExport:
        target = dir + "/Profile1.xml";
        QVERIFY(CTavrixXML_ProFileExport(layer, QFile::encodeName(target), "1", 0));
        QVERIFY(CTavrixXML_ModifyProfileNodeInfo(layer, "1", "Renamed"));
        write = [&layer, &target](QString *failure) {
            const bool ok = CTavrixXML_ProFileExport(layer, QFile::encodeName(target), "1", 0);
            *failure = CTavrixXML_FailureText(CTavrixXML_LastFailure());
            return ok;
        };
        break;
    }
    const QByteArray before = readFile(target);
    QCOMPARE(QFileInfo::exists(target), oldFile);
    const QString folder = QFileInfo(target).absolutePath();
    QStringList entriesBefore = entriesOf(folder);
    entriesBefore.removeAll(".filler");

    QString failure;
    bool written = true;
    if (logsItsFailure)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(volume.reasonWords())));
    volume.whileFull([&] { written = write(&failure); });
    QVERIFY(!written);
    QCOMPARE(QFileInfo::exists(target), oldFile);
    QCOMPARE(readFile(target), before);
    QStringList entriesAfter = entriesOf(folder);
    entriesAfter.removeAll(".filler");
    QCOMPARE(entriesAfter, entriesBefore);
    if (writer != Writer::CopiesPending) {
        QVERIFY2(failure.contains(QDir::toNativeSeparators(target)), qPrintable(failure));
        QVERIFY2(failure.contains(volume.reasonWords()), qPrintable(failure));
    }
    if (writer == Writer::Settings) {
        // What is not on disk is not taken as set either.
        const std::unique_ptr<QSettings> settings(SettingsFile::open(target));
        QVERIFY(!settings->contains("AutoStart/isAutoStart"));
    }
    // With room again the same write succeeds.
    QVERIFY(write(&failure));
    QVERIFY(readFile(target) != before);
}

void TestFileWriters::autoStartAgreesAfterAKillAtEachStep_data()
{
    QTest::addColumn<bool>("turnOn");
    QTest::newRow("turned on") << true;
    QTest::newRow("turned off") << false;
}

// A change of auto start is killed at each sync and rename of the files it saves (the
// entry, then the settings). Whatever the kill left, the next start shows one state in
// the setting on disk, in the settings the window reads and on the desktop.
void TestFileWriters::autoStartAgreesAfterAKillAtEachStep()
{
    QFETCH(bool, turnOn);
    constexpr int kKilled = 41;
    constexpr int kFinished = 42;
    const QString key = AutoStartSetting::kKey;
    int killAt = 1;
    for (;; ++killAt) {
        QVERIFY2(killAt <= 10, "the change never finished");
        QTemporaryDir home;
        const ConfigHome configHome(home.filePath("config"));
        const QString settingsPath = home.filePath("TavrixConfig.ini");
        SettingsFile::reset();
        SettingsFile::prepare(settingsPath);
        if (!turnOn)
            QVERIFY(XdgAutoStart::write(kApp, "Quorin", kProgram));
        QCOMPARE(SettingsFile::setValues(settingsPath, {{key, !turnOn}}), QString());

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            int steps = 0;
            xmlstore::setSaveStepHook([&steps, killAt](const QByteArray &, xmlstore::SaveStep) {
                if (++steps == killAt)
                    ::_exit(kKilled);
            });
            bool nowOn = !turnOn;
            const QString failure = AutoStartSetting::change(settingsPath, turnOn, kApp, "Quorin", kProgram, &nowOn);
            ::_exit(failure.isEmpty() && nowOn == turnOn ? kFinished : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) == kKilled || WEXITSTATUS(status) == kFinished,
                 qPrintable(QString::number(WEXITSTATUS(status))));
        const bool finished = WEXITSTATUS(status) == kFinished;

        // The next start.
        SettingsFile::reset();
        SettingsFile::prepare(settingsPath);
        {
            const std::unique_ptr<QSettings> settings(SettingsFile::open(settingsPath));
            AutoStartSetting::reconcile(*settings, kApp, "Quorin", kProgram);
        }
        QCOMPARE(SettingsFile::save(settingsPath), QString());
        const bool entry = XdgAutoStart::exists(kApp);
        const std::unique_ptr<QSettings> window(SettingsFile::open(settingsPath));
        QCOMPARE(window->value(key).toBool(), entry);
        QCOMPARE(QSettings(settingsPath, QSettings::IniFormat).value(key).toBool(), entry);
        if (entry)
            QVERIFY(XdgAutoStart::startsProgram(kApp, kProgram));
        if (finished) {
            QCOMPARE(entry, turnOn);
            break;
        }
    }
    // On: the entry's sync and rename, then the settings'; off: the entry goes at
    // once, then the settings' sync and rename.
    QCOMPARE(killAt, turnOn ? 5 : 3);
}

// Saves cut short by a kill in an earlier run left temporary files beside the small
// files. Only the name the program's own save makes goes (".<name>.quorin-save-" and
// six letters or digits); every name a person could give a copy stays, whatever its
// letters, and so do folders and links that carry the program's name.
void TestFileWriters::leftoversOfEarlierRunsRemoved()
{
    QTemporaryDir root;
    const QString config = root.filePath("UserConfig");
    const QString keyboard = config + "/QR108/0123456789abcdef0123456789abcdef";
    const QString autostart = root.filePath("config/autostart");
    const QString elsewhere = root.filePath("elsewhere");
    for (const QString &folder : {keyboard, autostart, elsewhere})
        QVERIFY(QDir().mkpath(folder));
    const QList<QPair<QString, bool>> planted {
        // The files themselves.
        {config + "/TavrixConfig.ini", false},
        {config + "/FirmwareUpdate.dat", false},
        {config + "/appMacro.xml.copies-pending", false},
        {keyboard + "/DownloadIncomplete.txt", false},
        {autostart + "/quorin-driver.desktop", false},
        // Copies a person named.
        {config + "/TavrixConfig.ini.myCopy", false},
        {config + "/TavrixConfig.ini.oldOne", false},
        {config + "/TavrixConfig.ini.backup", false},
        {config + "/TavrixConfig.ini.BACKUP", false},
        {config + "/TavrixConfig.ini.dDaFxt", false},
        {config + "/FirmwareUpdate.dat.myCopy", false},
        {config + "/FirmwareUpdate.dat.QwErTy", false},
        {config + "/appMacro.xml.copies-pending.keepMe", false},
        {keyboard + "/DownloadIncomplete.txt.myNote", false},
        {autostart + "/quorin-driver.desktop.myCopy", false},
        {autostart + "/other-program.desktop.kLmNoP", false},
        {config + "/notes.txt.AbCdEf", false},
        // Almost the program's mark.
        {config + "/TavrixConfig.ini.quorin-save-a1B2c3", false},
        {config + "/.TavrixConfig.ini.quorin-save-a1B2", false},
        {config + "/.TavrixConfig.ini.quorin-save-a1B2c3d", false},
        {config + "/.TavrixConfig.ini.quorin-save-a1B2c!", false},
        {config + "/.Other.ini.quorin-save-a1B2c3", false},
        // The program's own temporaries.
        {config + "/.TavrixConfig.ini.quorin-save-a1B2c3", true},
        {config + "/.FirmwareUpdate.dat.quorin-save-QwErTy", true},
        {config + "/.appMacro.xml.copies-pending.quorin-save-xYz012", true},
        {keyboard + "/.DownloadIncomplete.txt.quorin-save-Zz9Yy8", true},
        {autostart + "/.quorin-driver.desktop.quorin-save-q1w2e3", true},
    };
    for (const auto &file : planted)
        writeFile(file.first, "x");
    // The settings reached through a link are saved at the link's end.
    QVERIFY(QFile::rename(config + "/TavrixConfig.ini", elsewhere + "/real.ini"));
    QCOMPARE(::symlink("../elsewhere/real.ini", QFile::encodeName(config + "/TavrixConfig.ini").constData()), 0);
    writeFile(elsewhere + "/.real.ini.quorin-save-LiNk01", "x");
    writeFile(elsewhere + "/real.ini.myCopy", "x");
    // A folder and a link of the mark's name are no temporary file.
    QVERIFY(QDir().mkpath(keyboard + "/.DownloadIncomplete.txt.quorin-save-FoLd3r"));
    QCOMPARE(::symlink(QFile::encodeName(elsewhere + "/real.ini.myCopy").constData(),
                       QFile::encodeName(config + "/.TavrixConfig.ini.quorin-save-L1nk3d").constData()),
             0);

    QCOMPARE(StartupCleanup::removeLeftovers(config, autostart + "/quorin-driver.desktop"), 6);
    for (const auto &file : planted) {
        const QString path = file.first == config + "/TavrixConfig.ini" ? elsewhere + "/real.ini" : file.first;
        QVERIFY2(QFileInfo::exists(path) != file.second,
                 qPrintable(QString("%1 %2").arg(path, file.second ? "stayed" : "was removed")));
    }
    QVERIFY(!QFileInfo::exists(elsewhere + "/.real.ini.quorin-save-LiNk01"));
    QVERIFY(QFileInfo(config + "/TavrixConfig.ini").isSymLink());
    QVERIFY(QFileInfo::exists(elsewhere + "/real.ini.myCopy"));
    QVERIFY(QFileInfo(keyboard + "/.DownloadIncomplete.txt.quorin-save-FoLd3r").isDir());
    QVERIFY(QFileInfo(config + "/.TavrixConfig.ini.quorin-save-L1nk3d").isSymLink());
}

void TestFileWriters::qtSettingsLeftoversOnlyOfThisProgram_data()
{
    QTest::addColumn<QByteArray>("lock");  // empty: none
    QTest::addColumn<bool>("removed");
    const QByteArray host = QHostInfo::localHostName().toUtf8();
    QTest::newRow("this program's") << QByteArray("4242\nquorin-driver\n" + host + "\n") << true;
    QTest::newRow("another program's") << QByteArray("4242\nsome-editor\n" + host + "\n") << false;
    QTest::newRow("this program's on another host") << QByteArray("4242\nquorin-driver\nelsewhere\n") << false;
    QTest::newRow("no lock") << QByteArray() << false;
}

// Qt's settings file is shared by every Qt program of the user: only a lock an earlier
// run of this program left on this host goes. Qt's temporaries bear no mark of this
// program: "QtProject.conf.gHiJkL" may as well be a person's copy, and stays.
void TestFileWriters::qtSettingsLeftoversOnlyOfThisProgram()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, removed);
    QTemporaryDir config;
    const QString file = config.filePath("QtProject.conf");
    writeFile(file, "[FileDialog]\nlastVisited=file:///home\n");
    writeFile(file + ".gHiJkL", "[FileDialog]\n");
    writeFile(file + ".backup", "[FileDialog]\n");
    if (!lock.isEmpty())
        writeFile(file + ".lock", lock);

    QCOMPARE(StartupCleanup::removeQtSettingsLeftovers(file, kApp), removed ? 1 : 0);
    QVERIFY(QFileInfo::exists(file + ".gHiJkL"));
    QCOMPARE(QFileInfo::exists(file + ".lock"), !lock.isEmpty() && !removed);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(QFileInfo::exists(file + ".backup"));
}

// What the program makes beside the store is its owner's only, whatever the umask:
// the settings file (also through a link that points nowhere yet), the marks, the
// record, the auto-start entry and the autostart folder it makes.
void TestFileWriters::madeFilesArePrivate()
{
    const mode_t oldMask = ::umask(022);
    const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
    QTemporaryDir dir;
    const ConfigHome configHome(dir.filePath("config"));

    const QString settings = dir.filePath("TavrixConfig.ini");
    SettingsFile::prepare(settings);
    QCOMPARE(SettingsFile::setValues(settings, {{"Theme/selectThemeIndex", 1}}), QString());
    const QString linked = dir.filePath("linked.ini");
    QCOMPARE(
        ::symlink(QFile::encodeName(dir.filePath("target.ini")).constData(), QFile::encodeName(linked).constData()), 0);
    SettingsFile::prepare(linked);
    QCOMPARE(SettingsFile::setValues(linked, {{"Theme/selectThemeIndex", 1}}), QString());
    QVERIFY(QFileInfo(linked).isSymLink());
    QVERIFY(MacroCopies::markPending(QFile::encodeName(dir.filePath("appMacro.xml")), "2"));
    QVERIFY(PartialLayoutMark::set(dir.path(), true));
    QVERIFY(FirmwareUpdateRecords::save(dir.filePath("FirmwareUpdate.dat"), {recordOf("/dev/one")}));
    QVERIFY(XdgAutoStart::write(kApp, "Quorin", kProgram));

    const QList<QPair<QString, mode_t>> expected {{settings, 0600},
                                                  {dir.filePath("target.ini"), 0600},
                                                  {dir.filePath("appMacro.xml.copies-pending"), 0600},
                                                  {PartialLayoutMark::pathIn(dir.path()), 0600},
                                                  {dir.filePath("FirmwareUpdate.dat"), 0600},
                                                  {XdgAutoStart::entryPath(kApp), 0600},
                                                  {QFileInfo(XdgAutoStart::entryPath(kApp)).path(), 0700}};
    for (const auto &file : expected)
        QVERIFY2(modeOf(file.first) == file.second,
                 qPrintable(QString("%1: %2").arg(file.first).arg(modeOf(file.first), 0, 8)));
}

void TestFileWriters::linkChainsKeptTheFileAtTheirEndSaved_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<int>("mode");  // the mode the file at the end had and keeps
    QTest::newRow("settings file") << Writer::Settings << 0600;
    QTest::newRow("macro copies' mark") << Writer::CopiesPending << 0600;
    QTest::newRow("mark of a cut Download") << Writer::DownloadMark << 0600;
    QTest::newRow("firmware update record") << Writer::FirmwareRecords << 0600;
    QTest::newRow("auto-start entry") << Writer::AutoStartEntry << 0600;
    QTest::newRow("store file") << Writer::StoreLayer << 0600;
    QTest::newRow("profile export") << Writer::ProfileExport << 0640;
}

// A file the user made a chain of links of (name -> a/hop -> ../b/real, each relative
// to its own link's folder): a save replaces the file at the chain's end, which keeps
// its mode, and leaves every link as it was.
void TestFileWriters::linkChainsKeptTheFileAtTheirEndSaved()
{
    QFETCH(Writer, writer);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const ConfigHome configHome(dir.filePath("config"));
    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    QString target;
    std::function<bool()> write;  // called twice: before the chain is made and through it
    int writes = 0;
    switch (writer) {
    case Writer::Settings:
        target = dir.filePath("TavrixConfig.ini");
        write = [&] {
            SettingsFile::reset();
            SettingsFile::prepare(target);
            return SettingsFile::setValues(target, {{"Theme/selectThemeIndex", ++writes}}).isEmpty();
        };
        break;
    case Writer::CopiesPending:
        target = dir.filePath("appMacro.xml.copies-pending");
        write = [&] {
            return MacroCopies::markPending(QFile::encodeName(dir.filePath("appMacro.xml")), ++writes == 1 ? "3" : "5");
        };
        break;
    case Writer::DownloadMark:
        target = PartialLayoutMark::pathIn(dir.path());
        write = [&] { return PartialLayoutMark::set(dir.path(), true); };
        break;
    case Writer::FirmwareRecords:
        target = dir.filePath("FirmwareUpdate.dat");
        write = [&] {
            return FirmwareUpdateRecords::save(
                target,
                ++writes == 1 ? QList<FirmwareUpdateRecord> {recordOf("/dev/one")}
                              : QList<FirmwareUpdateRecord> {recordOf("/dev/one"), recordOf("/dev/two")});
        };
        break;
    case Writer::AutoStartEntry:
        target = XdgAutoStart::entryPath(kApp);
        write
            = [&] { return XdgAutoStart::write(kApp, "Quorin", ++writes == 1 ? "/opt/old/quorin-driver" : kProgram); };
        break;
    case Writer::StoreLayer:
        target = QFile::decodeName(layer);
        write = [&] { return ++writes == 1 || CTavrixXML_ModifyProfileNodeInfo(layer, "1", "Renamed"); };
        break;
    case Writer::ProfileExport:
        target = dir.filePath("Profile1.xml");
        write = [&] {
            return CTavrixXML_ProFileExport(layer, QFile::encodeName(target), "1", 0)
                && CTavrixXML_ModifyProfileNodeInfo(layer, "1", "Renamed");
        };
        break;
    }
    QVERIFY(write());
    const QString folder = QFileInfo(target).absolutePath();
    const QString name = QFileInfo(target).fileName();
    const QString end = folder + "/b/" + name;
    QVERIFY(QDir(folder).mkpath("a") && QDir(folder).mkpath("b"));
    QVERIFY(QFile::rename(target, end));
    QCOMPARE(::chmod(QFile::encodeName(end).constData(), mode_t(mode)), 0);
    QCOMPARE(::symlink("a/hop", QFile::encodeName(target).constData()), 0);
    const QByteArray hopTarget = QFile::encodeName("../b/" + name);
    QCOMPARE(::symlink(hopTarget.constData(), QFile::encodeName(folder + "/a/hop").constData()), 0);
    const QByteArray before = readFile(end);
    struct stat old;
    QCOMPARE(::stat(QFile::encodeName(end).constData(), &old), 0);
    const QStringList entriesBefore = entriesOf(folder);

    QVERIFY(write());
    QCOMPARE(linkText(target), QByteArray("a/hop"));
    QCOMPARE(linkText(folder + "/a/hop"), hopTarget);
    QVERIFY(QFileInfo(end).isFile() && !QFileInfo(end).isSymLink());
    struct stat now;
    QCOMPARE(::stat(QFile::encodeName(end).constData(), &now), 0);
    QVERIFY2(now.st_ino != old.st_ino, "the file at the end was not replaced");
    QCOMPARE(modeOf(end), mode_t(mode));
    if (writer != Writer::DownloadMark)
        QVERIFY(readFile(end) != before);
    if (writer == Writer::Settings)
        QCOMPARE(QSettings(end, QSettings::IniFormat).value("Theme/selectThemeIndex").toInt(), 2);
    // No temporary file stays anywhere on the way.
    QCOMPARE(entriesOf(folder), entriesBefore);
    QCOMPARE(entriesOf(folder + "/a"), QStringList {"hop"});
    QCOMPARE(entriesOf(folder + "/b"), QStringList {name});
}

// A loop of links is refused at once and told; nothing is made anywhere on the way.
void TestFileWriters::linkLoopToldNotFollowed()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a"));
    const QString record = dir.filePath("FirmwareUpdate.dat");
    const QString settings = dir.filePath("TavrixConfig.ini");
    QCOMPARE(::symlink("a/hop", QFile::encodeName(record).constData()), 0);
    QCOMPARE(::symlink("../FirmwareUpdate.dat", QFile::encodeName(dir.filePath("a/hop")).constData()), 0);
    QCOMPARE(::symlink("TavrixConfig.ini", QFile::encodeName(settings).constData()), 0);
    const QString loopWords = QStringLiteral("its symbolic links lead round in a loop");

    QString failure;
    QVERIFY(!FirmwareUpdateRecords::save(record, {recordOf("/dev/one")}, &failure));
    QVERIFY2(failure.contains(QDir::toNativeSeparators(record)) && failure.contains(loopWords), qPrintable(failure));
    const xmlstore::SaveResult saved = xmlstore::saveWhole(QFile::encodeName(settings), "x");
    QVERIFY(!saved.ok);
    QCOMPARE(saved.error, ELOOP);
    const SettingsFile::Check check = SettingsFile::check(settings);
    QCOMPARE(check.problem, SettingsFile::Problem::Unreadable);
    QVERIFY2(SettingsFile::problemText(settings, check).contains(loopWords),
             qPrintable(SettingsFile::problemText(settings, check)));
    QCOMPARE(entriesOf(dir.path()), (QStringList {"FirmwareUpdate.dat", "TavrixConfig.ini", "a"}));
    QCOMPARE(entriesOf(dir.filePath("a")), QStringList {"hop"});
}

// A file whose mode allows no writing is refused with the same words whoever runs the
// program: root, whom the system would let write it, is told it is read-only too.
void TestFileWriters::readOnlyFileToldAlikeToRootAndUser()
{
    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    QVERIFY(::chmod(layer.constData(), 0444) == 0);
    const QByteArray before = StoreFixture::bytes(layer);
    QStringList told;
    for (const bool bound : {false, true}) {
        const auto rename = [&] {
            QVERIFY(!CTavrixXML_ModifyProfileNodeInfo(layer, "1", "Renamed"));
            told << CTavrixXML_FailureText(CTavrixXML_LastFailure());
        };
        if (bound)
            StoreFixture::withPermissionsBinding(rename);
        else
            rename();
    }
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0), told.at(1));
    QVERIFY2(told.at(0).endsWith("cannot be written: it is read-only"), qPrintable(told.at(0)));
    QCOMPARE(StoreFixture::bytes(layer), before);
}

TAVRIX_TEST_MAIN(TestFileWriters)
#include "tst_filewriters.moc"
