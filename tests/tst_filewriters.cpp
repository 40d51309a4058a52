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
        write = [&dir](QString *) { return PartialLayoutMark::set(dir, true); };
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
    if (writer != Writer::CopiesPending && writer != Writer::DownloadMark) {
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
// files: those of the program's own files go, nothing else does.
void TestFileWriters::leftoversOfEarlierRunsRemoved()
{
    QTemporaryDir root;
    const QString config = root.filePath("UserConfig");
    const QString keyboard = config + "/QR108/0123456789abcdef0123456789abcdef";
    const QString autostart = root.filePath("config/autostart");
    QVERIFY(QDir().mkpath(keyboard));
    QVERIFY(QDir().mkpath(autostart));
    const QStringList leftovers {config + "/TavrixConfig.ini.dDaFxt",
                                 config + "/FirmwareUpdate.dat.QwErTy",
                                 config + "/appMacro.xml.copies-pending.xYzAbC",
                                 config + "/.FirmwareUpdate.dat.quorin-save-a1B2c3",
                                 keyboard + "/DownloadIncomplete.txt.AbCdEf",
                                 keyboard + "/.DownloadIncomplete.txt.quorin-save-Zz9Yy8",
                                 autostart + "/quorin-driver.desktop.kLmNoP",
                                 autostart + "/.quorin-driver.desktop.quorin-save-q1w2e3"};
    const QStringList kept {config + "/FirmwareUpdate.dat",
                            config + "/FirmwareUpdate.dat.backup",
                            config + "/notes.txt.AbCdEf",
                            keyboard + "/DownloadIncomplete.txt",
                            keyboard + "/DownloadIncomplete.txt.Before",
                            keyboard + "/appProfile_Default.xml",
                            autostart + "/other-program.desktop.kLmNoP",
                            autostart + "/quorin-driver.desktop"};
    for (const QString &file : leftovers + kept)
        writeFile(file, "x");
    QVERIFY(QDir().mkpath(keyboard + "/DownloadIncomplete.txt.FoLder"));

    QCOMPARE(StartupCleanup::removeLeftovers(config, autostart + "/quorin-driver.desktop"), leftovers.size());
    for (const QString &file : leftovers)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    for (const QString &file : kept + QStringList {keyboard + "/DownloadIncomplete.txt.FoLder"})
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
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

// Qt's settings file is shared by every Qt program of the user: its temporary files go
// only with a lock an earlier run of this program left on this host.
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

    QCOMPARE(StartupCleanup::removeQtSettingsLeftovers(file, kApp), removed ? 2 : 0);
    QCOMPARE(QFileInfo::exists(file + ".gHiJkL"), !removed);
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
