/*
 * Tests the guard around the settings file and the cleanup of leftover run folders. It checks that
 * values are written byte for byte as QSettings writes them. It checks that a damaged, special or
 * read-only file, found by DDataManager at start or by a later SettingsFile::setValues, is put
 * once to the asker installed with SettingsFile::setAsker, and is then either kept untouched with
 * changes held in memory or moved aside under a dated name. Each test builds its files in a
 * QTemporaryDir, installs an asker that records the question and returns the chosen answer, and
 * compares FileSnapshots taken before and after. The cleanup slot calls SettingsFile::reset after
 * each test so the asker and the asked-once state do not carry over.
 */
#include "appcore/ddatamanager.h"
#include "appcore/settingsfile.h"
#include "platform/runtempdir.h"
#include "support/testmain.h"
#include "widgets/storefilequestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Kinds of bad settings file that placeBad can create; the _data tables pair each with the reason
// text the question must start with.
enum class Bad
{
    Garbage,
    Binary,
    TooLarge,
    Folder,
    Fifo,
    ReadOnly,
    OpenQuote,
};

// What replaces the settings file while the program runs.
enum class Change
{
    Fifo,
    RandomBytes,
    Grown,
    OpenQuote,
};

// An unopenable file reads as an empty array, so a missing file and an empty one look alike here.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates any existing file and checks that every byte was written, so a short write fails the
// row instead of leaving a shorter file to test against.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Identity of a path for the "kept untouched" checks: mode catches a changed type or permission
// bits, inode catches a file replaced by rename or recreation, and bytes catch edited content.
struct FileSnapshot
{
    // Mode and inode stay 0 when stat fails, so a missing path snapshots as all zero and is never
    // read.
    mode_t mode = 0;
    ino_t inode = 0;
    QByteArray bytes;

    static FileSnapshot of(const QString &path)
    {
        FileSnapshot s;
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            s.mode = st.st_mode;
            s.inode = st.st_ino;
        }
        // Only regular files are read, because opening a FIFO for reading would block until a
        // writer appears.
        if (S_ISREG(s.mode))
            s.bytes = readFile(path);
        return s;
    }
    // All three fields must match, so a chmod or a move-and-recreate makes two snapshots differ
    // even when the bytes are the same.
    bool operator==(const FileSnapshot &o) const { return mode == o.mode && inode == o.inode && bytes == o.bytes; }
};

// The settings file of a data folder, with the bad thing put in its place.
QString placeBad(Bad bad, const QString &appData)
{
    // This path is the one DDataManager must report through getSettingsFilePath, as
    // badFileIsNamedAndKeptUntouched checks.
    const QString config = appData + "/UserConfig";
    const QString path = config + "/TavrixConfig.ini";
    // On failure the path is empty, and the caller's later checks then fail on it.
    if (!QDir().mkpath(config))
        return QString();
    switch (bad) {
    case Bad::Garbage: writeFile(path, "[Theme]\nselectThemeIndex=2\nthis is no settings line\n"); break;
    case Bad::Binary:
        // The length of ten is given explicitly because the literal holds NUL bytes that would
        // otherwise end it early.
        writeFile(path,
                  QByteArray("\x7f"
                             "ELF\x02\x01\x01\x00\x00\x00",
                             10));
        break;
    // The header plus kMaxBytes semicolons makes the file eight bytes over the limit, and lines
    // made only of semicolons are INI comments, so only the size can make this file bad.
    case Bad::TooLarge: writeFile(path, "[Theme]\n" + QByteArray(int(SettingsFile::kMaxBytes), ';')); break;
    // The settings path becomes a folder that is not empty.
    case Bad::Folder: QDir().mkpath(path + "/inside"); break;
    case Bad::Fifo: ::mkfifo(QFile::encodeName(path).constData(), 0600); break;
    case Bad::ReadOnly:
        writeFile(path, "[Theme]\nselectThemeIndex=2\n");
        ::chmod(QFile::encodeName(path).constData(), 0444);
        break;
    case Bad::OpenQuote:
        // Every line looks like settings, but QSettings reads the rest of the file
        // after the quote as the value of screen.
        writeFile(path,
                  "[Display]\nscreen=my 27\" monitor\n[Language]\nselectLanguageIndex=5\n[Theme]\n"
                  "selectThemeIndex=2\n[MinimizeToTray]\nisMinimizeToTray=false\n");
        break;
    }
    return path;
}

}  // namespace

// Registers both enums with the meta-type system so addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Bad)
Q_DECLARE_METATYPE(Change)

class TestSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsFile::reset(); }
    void writtenAsQtWritesIt_data();
    void writtenAsQtWritesIt();
    void badFileIsNamedAndKeptUntouched_data();
    void badFileIsNamedAndKeptUntouched();
    void badFileMovedAsideOnRequest_data();
    void badFileMovedAsideOnRequest();
    void askedWithTheProgramsBoxOrNotAtAll();
    void goodFilesAskNothing_data();
    void goodFilesAskNothing();
    void changedOnDiskCheckedAsAtStart_data();
    void changedOnDiskCheckedAsAtStart();
    void leftoverFoldersOfEndedRunsRemoved();
};

// Each row is written twice, once by QSettings and once by SettingsFile::setValues, and the two
// files must match.
void TestSettingsFile::writtenAsQtWritesIt_data()
{
    QTest::addColumn<QVariantMap>("keys");
    // A fixed day and a time with milliseconds keep the text independent of the clock and require
    // the sub-second part to survive.
    const QDate day(2026, 12, 12);
    const QTime halfPastNine(9, 30, 15, 250);
    auto one = [](const QVariant &value) { return QVariantMap {{"Group/key", value}}; };
    QTest::newRow("bool") << one(true);
    // Each value falls outside its smaller type: 4000000000 exceeds a signed 32-bit int,
    // -9000000000 needs 64 bits, and 18000000000000000000 exceeds a signed 64-bit integer.
    QTest::newRow("int, uint, 64-bit") << QVariantMap {{"a/int", -3},
                                                       {"a/uint", 4000000000u},
                                                       {"a/long", Q_INT64_C(-9000000000)},
                                                       {"a/ulong", Q_UINT64_C(18000000000000000000)}};
    QTest::newRow("double and float") << QVariantMap {{"a/double", 1.25}, {"a/tiny", 1e-300}, {"a/float", 0.1f}};
    QTest::newRow("plain text") << one("V_2.03.01");
    QTest::newRow("empty text") << one(QString(""));
    QTest::newRow("outer spaces") << one("  two  ");
    QTest::newRow("separators") << one("x=1; y,2");
    QTest::newRow("quotes and backslashes") << one("say \"C:\\dir\\\" 'x'");
    QTest::newRow("control characters") << one("tab\tline\nbell\a\x01\x1f\x7f");
    // The ten bytes are é(2) 1 b é(2) \x01 f \0 a; each hex-digit letter follows a character that
    // gets escaped, so the escape must not absorb it.
    QTest::newRow("hex digit after an escape") << one(QString::fromUtf8("é1bé\x01"
                                                                        "f\0"
                                                                        "a",
                                                                        10));
    QTest::newRow("not ASCII") << one(QString::fromUtf8("中文 Ünïcode ✓ 𝄞"));
    QTest::newRow("NUL") << one(QString::fromUtf8("a\0b", 3));
    // Plain strings that begin with @, which QSettings writes in a marked form so they are not
    // read back as encoded values.
    QTest::newRow("at signs") << QVariantMap {{"a/one", "@ByteArray(not one)"}, {"a/two", "@@x"}, {"a/lone", "@"}};
    // The explicit length of 15 keeps the leading NUL and every byte after it.
    QTest::newRow("bytes") << one(QByteArray("\x00\xff,\"=\n@Variant(", 15));
    QTest::newRow("string lists") << QVariantMap {{"a/list", QStringList {"one", "two, three", "@four", ""}},
                                                  {"a/empty", QStringList()},
                                                  {"a/single", QStringList {"only"}}};
    QTest::newRow("variant lists") << QVariantMap {{"a/mixed", QVariantList {1, "two", QRect(1, 2, 3, 4), 2.5}},
                                                   {"a/single", QVariantList {7}},
                                                   {"a/empty", QVariantList()}};
    QTest::newRow("rect, size, point") << QVariantMap {
        {"a/rect", QRect(1, -2, 300, 400)}, {"a/size", QSize(3, 4)},     {"a/point", QPoint(-5, 6)},
        {"a/rectf", QRectF(0.5, 1, 2, 3)},  {"a/sizef", QSizeF(1.5, 2)}, {"a/pointf", QPointF(-0.5, 6)}};
    QTest::newRow("date and time") << QVariantMap {{"a/date", day}, {"a/time", halfPastNine}};
    // The four date-time rows cover local time, UTC, a fixed offset of 9 hours (32400 s) and a
    // named zone.
    QTest::newRow("date-time local") << one(QDateTime(day, halfPastNine, Qt::LocalTime));
    QTest::newRow("date-time UTC") << one(QDateTime(day, halfPastNine, Qt::UTC));
    QTest::newRow("date-time offset") << one(QDateTime(day, halfPastNine, Qt::OffsetFromUTC, 9 * 3600));
    QTest::newRow("date-time zone") << one(QDateTime(day, halfPastNine, QTimeZone("America/New_York")));
    QTest::newRow("key sequences") << QVariantMap {{"a/shortcut", QKeySequence("Ctrl+Shift+K")},
                                                   {"a/chord", QKeySequence("Ctrl+K, Ctrl+C")},
                                                   {"a/empty", QKeySequence()}};
    QTest::newRow("other types") << QVariantMap {{"a/colour", QColor(10, 20, 30, 40)},
                                                 {"a/url", QUrl("https://example.com/a b")},
                                                 {"a/map", QVariantMap {{"k", 1}, {"l", "v"}}},
                                                 {"a/char", QChar(0x4e2d)},
                                                 {"a/invalid", QVariant()}};
    // Top-level keys go under [General] in INI, so real groups named General in various cases must
    // be told apart from it.
    QTest::newRow("groups named General")
        << QVariantMap {{"loose", 1}, {"General/x", 2}, {"general/y", 3}, {"GENERAL/z", 4}, {"Generals/w", 5}};
    // Group and key names with %, =, ;, non-ASCII characters, spaces and a tab, plus mixed upper
    // and lower case, which affect escaping and sort order.
    QTest::newRow("nested groups and odd keys")
        << QVariantMap {{QString::fromUtf8("grüne Gruppe%/sub key=1/leaf;x"), "v"},
                        {"b/c/d/e", 1},
                        {"Z/a", 1},
                        {"a/Z", 2},
                        {QString::fromUtf8("中/文"), 3},
                        {"with space/and\ttab", 4}};
}

// What the program writes is byte for byte what QSettings writes for the same values,
// so a file Qt wrote keeps its values when the program rewrites it (a date-time its
// offset or zone, a key sequence its text), and Qt reads back what the program wrote.
void TestSettingsFile::writtenAsQtWritesIt()
{
    QFETCH(QVariantMap, keys);
    QTemporaryDir dir;
    const QString byQt = dir.filePath("qt.ini");
    {
        QSettings qt(byQt, QSettings::IniFormat);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            qt.setValue(it.key(), it.value());
        qt.sync();
        QCOMPARE(qt.status(), QSettings::NoError);
    }
    const QString ours = dir.filePath("TavrixConfig.ini");
    // prepare must accept the missing file before setValues writes into it.
    QCOMPARE(SettingsFile::prepare(ours).problem, SettingsFile::Problem::None);
    QList<QPair<QString, QVariant>> values;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        values.append({it.key(), it.value()});
    QCOMPARE(SettingsFile::setValues(ours, values), QString());
    // Latin-1 maps each byte to one character, so this is a byte-for-byte comparison that prints
    // readable text on mismatch.
    QCOMPARE(QString::fromLatin1(readFile(ours)), QString::fromLatin1(readFile(byQt)));

    // Read back, a date-time keeps its kind of time and its offset or zone.
    const QSettings back(ours, QSettings::IniFormat);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // Only date-times get the extra checks, because QDateTime equality compares the instant
        // alone and would pass even if the spec, offset or zone were lost.
        if (it.value().userType() != QMetaType::QDateTime)
            continue;
        const QDateTime written = it.value().toDateTime();
        const QDateTime read = back.value(it.key()).toDateTime();
        QCOMPARE(read, written);
        QCOMPARE(read.timeSpec(), written.timeSpec());
        QCOMPARE(read.offsetFromUtc(), written.offsetFromUtc());
        QCOMPARE(read.timeZone().id(), written.timeZone().id());
    }
}

// themeSeen is 2 only for the read-only row, whose valid content stays readable; the other rows
// expect the default 0.
void TestSettingsFile::badFileIsNamedAndKeptUntouched_data()
{
    QTest::addColumn<Bad>("bad");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("themeSeen");  // what the program reads from the kept file
    QTest::newRow("garbage line") << Bad::Garbage << "is damaged (line 3)" << 0;
    QTest::newRow("binary") << Bad::Binary << "is damaged (line 1)" << 0;
    QTest::newRow("too large") << Bad::TooLarge << "is damaged: it is larger than 256 KiB" << 0;
    QTest::newRow("folder") << Bad::Folder << "cannot be read: it is a folder" << 0;
    QTest::newRow("FIFO") << Bad::Fifo << "cannot be read: it is no regular file" << 0;
    // The mode counts also for root, whom the system would let write.
    QTest::newRow("read-only") << Bad::ReadOnly << "cannot be written: it is read-only" << 2;
    QTest::newRow("unbalanced double quote") << Bad::OpenQuote << "is damaged (line 2)" << 0;
}

// Never waited on, never replaced: the user is told which file and why, and a kept file
// stays exactly as it was while the program runs on and its settings change.
void TestSettingsFile::badFileIsNamedAndKeptUntouched()
{
    QFETCH(Bad, bad);
    QFETCH(QString, reason);
    QFETCH(int, themeSeen);
    QTemporaryDir dir;
    const QString appData = dir.filePath("app");
    const QString path = placeBad(bad, appData);
    const FileSnapshot before = FileSnapshot::of(path);
    QStringList asked;
    // Answering false means keep the file.
    SettingsFile::setAsker([&asked](const QString &text) {
        asked.append(text);
        return false;
    });

    {
        // The scope ends the DDataManager before the snapshot comparison, so anything it writes on
        // shutdown would also be caught.
        DDataManager data(appData);
        QCOMPARE(data.getSettingsFilePath(), path);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith("The settings file " + path + " " + reason), qPrintable(asked.first()));
        QVERIFY(!SettingsFile::isWritable(path));

        // The window's and the settings dialog's changes live on in memory only.
        const std::unique_ptr<QSettings> settings(SettingsFile::open(path));
        QCOMPARE(settings->value("Theme/selectThemeIndex").toInt(), themeSeen);
        settings->setValue("Language/selectLanguageIndex", 3);
        settings->sync();
        const std::unique_ptr<QSettings> other(SettingsFile::open(path));
        QCOMPARE(other->value("Language/selectLanguageIndex").toInt(), 3);
        // A second DDataManager in the same run must not ask again.
        DDataManager again(appData);  // asked once per run
        QCOMPARE(asked.size(), 1);
    }
    QVERIFY(FileSnapshot::of(path) == before);
    // No temporary, backup or other sibling file may be left beside the kept file.
    QCOMPARE(
        QDir(appData + "/UserConfig").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {"TavrixConfig.ini"});
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

void TestSettingsFile::badFileMovedAsideOnRequest_data()
{
    QTest::addColumn<Bad>("bad");
    QTest::newRow("garbage line") << Bad::Garbage;
    QTest::newRow("folder") << Bad::Folder;
    QTest::newRow("FIFO") << Bad::Fifo;
    QTest::newRow("read-only") << Bad::ReadOnly;
    QTest::newRow("unbalanced double quote") << Bad::OpenQuote;
}

// Moved aside, the file keeps its content under a dated name and a new one starts.
void TestSettingsFile::badFileMovedAsideOnRequest()
{
    QFETCH(Bad, bad);
    QTemporaryDir dir;
    const QString appData = dir.filePath("app");
    const QString path = placeBad(bad, appData);
    const FileSnapshot before = FileSnapshot::of(path);
    int asked = 0;
    // Answering true means move the file aside.
    SettingsFile::setAsker([&asked](const QString &) {
        ++asked;
        return true;
    });

    DDataManager data(appData);
    QCOMPARE(asked, 1);
    QVERIFY(SettingsFile::isWritable(path));
    const QStringList aside
        = QDir(appData + "/UserConfig").entryList({"TavrixConfig.ini.damaged-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    // The dated name is the file name, ".damaged-", eight digits, a dash and six digits.
    QVERIFY(QRegularExpression("^TavrixConfig\\.ini\\.damaged-\\d{8}-\\d{6}$").match(aside.first()).hasMatch());
    FileSnapshot moved = FileSnapshot::of(appData + "/UserConfig/" + aside.first());
    // The moved entry keeps its inode, mode and bytes, so it was renamed rather than copied.
    QVERIFY(moved == before);
    QCOMPARE(SettingsFile::check(path).problem, SettingsFile::Problem::None);
    // The new file was written at start and holds the version key.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("oldVersion/VersionInfo").toString(), data.getAppVersion());
    ::chmod(QFile::encodeName(appData + "/UserConfig/" + aside.first()).constData(), 0600);
}

// The program hands over its question box: the store's box, unthemed (the theme is in
// the settings it asks about). A program without an asker (a tool, a fuzzer) shows
// nothing and keeps the file as it is.
void TestSettingsFile::askedWithTheProgramsBoxOrNotAtAll()
{
    QTemporaryDir dir;
    const QString appData = dir.filePath("app");
    const QString path = placeBad(Bad::Garbage, appData);
    const FileSnapshot before = FileSnapshot::of(path);
    // With no asker, nothing is shown and the file must stay exactly as found.
    SettingsFile::setAsker(nullptr);
    {
        DDataManager data(appData);
        QVERIFY(!SettingsFile::isWritable(path));
    }
    QVERIFY(FileSnapshot::of(path) == before);
    // reset clears the asked-once state so the next DDataManager asks again.
    SettingsFile::reset();

    SettingsFile::setAsker(StoreFileQuestion::askAboutSettingsFile);
    QString text;
    QString style = QStringLiteral("never shown");
    QStringList buttons;
    // The question box is modal and DDataManager waits inside it, so a 10 ms timer running in the
    // box's event loop reads it and clicks its button.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Ticks that come before the box is shown, or after it closes, do nothing.
        if (!box || !box->isVisible())
            return;
        text = box->text();
        style = box->styleSheet();
        QAbstractButton *moveAside = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            buttons << button->text();
            // The move-aside button is found by its destructive role rather than by its text.
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                moveAside = button;
        }
        if (moveAside)
            moveAside->click();
    });
    answer.start();
    DDataManager data(appData);
    answer.stop();
    QVERIFY2(text.startsWith("The settings file " + path + " is damaged (line 3)"), qPrintable(text));
    // An empty stylesheet shows the box was left unthemed.
    QCOMPARE(style, QString());
    // Sorting makes the check independent of the order in which the box lays out its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList {"Keep it", "Move aside and start anew"}));
    QVERIFY(SettingsFile::isWritable(path));
    QCOMPARE(SettingsFile::check(path).problem, SettingsFile::Problem::None);
    QCOMPARE(QDir(appData + "/UserConfig").entryList({"TavrixConfig.ini.damaged-*"}).size(), 1);
}

void TestSettingsFile::goodFilesAskNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("none yet") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    // A BOM, comment lines, a CRLF line ending and a backslash continuation line.
    QTest::newRow("settings with comments and a BOM")
        << QByteArray("\xEF\xBB\xBF; note\n# note\n\n[Theme]\nselectThemeIndex=1\r\n[Language]\n"
                      "selectLanguageIndex=2\nlong=a\\\n  continued\n");
    // What QSettings reads back as written, quotes and escapes included.
    QTest::newRow("quotes, escapes and odd names")
        << QByteArray("[General]\nloose=1\n[%General]\nx=2\n[a%20b]\nsub\\key=3\nsay=\"a; b\" ; note\n"
                      "inch=27\\\" monitor\ntwice=1\ntwice=2\n  spaced key  = 4\n# it\\'s \"fine\"\n");
}

void TestSettingsFile::goodFilesAskNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString appData = dir.filePath("app");
    const QString path = appData + "/UserConfig/TavrixConfig.ini";
    if (!content.isNull()) {
        QVERIFY(QDir().mkpath(appData + "/UserConfig"));
        writeFile(path, content);
    }
    QStringList asked;
    SettingsFile::setAsker([&asked](const QString &text) {
        asked.append(text);
        return false;
    });
    DDataManager data(appData);
    QCOMPARE(asked, QStringList());
    QVERIFY(SettingsFile::isWritable(path));
    // Finding the version key in the file shows the program wrote it, so the file was accepted as
    // writable.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("oldVersion/VersionInfo").toString(), data.getAppVersion());
}

void TestSettingsFile::changedOnDiskCheckedAsAtStart_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("moveAside");
    QTest::addColumn<QString>("reason");
    const QList<QPair<const char *, Change>> changes {{"random bytes", Change::RandomBytes},
                                                      {"grown past the limit", Change::Grown},
                                                      {"unbalanced double quote", Change::OpenQuote},
                                                      {"FIFO", Change::Fifo}};
    const QStringList reasons {"is damaged (line", "is damaged: it is larger than 256 KiB", "is damaged (line 4)",
                               "cannot be read: it is no regular file"};
    // Four changes times two answers give eight rows.
    for (int i = 0; i < changes.size(); ++i) {
        for (const bool moveAside : {false, true})
            QTest::addRow("%s, %s", changes.at(i).first, moveAside ? "moved aside" : "kept")
                << changes.at(i).second << moveAside << reasons.at(i);
    }
}

// The settings file changes on disk while the program runs. The next change of a
// setting reads it through the checks of a start: it never waits on a special file,
// never takes a bad file in nor writes over it unasked. Kept, the file stays as it is
// and the program goes on with the settings it holds; moved aside, those settings
// and the change go into a new file.
void TestSettingsFile::changedOnDiskCheckedAsAtStart()
{
    QFETCH(Change, change);
    QFETCH(bool, moveAside);
    QFETCH(QString, reason);
    // A read that waits on the FIFO would hold the test for ever: end it instead.
    ::alarm(60);
    // The guard cancels the alarm when the row ends, so a later row is not killed by it.
    const auto noAlarm = qScopeGuard([] { ::alarm(0); });
    QTemporaryDir dir;
    const QString path = dir.filePath("TavrixConfig.ini");
    writeFile(path, "[Language]\nselectLanguageIndex=5\n[Theme]\nselectThemeIndex=2\n");
    // prepare makes this the program's file, holding language 5 and theme 2.
    QCOMPARE(SettingsFile::prepare(path).problem, SettingsFile::Problem::None);
    QStringList asked;
    SettingsFile::setAsker([&asked, moveAside](const QString &text) {
        asked.append(text);
        return moveAside;
    });

    // The bad file is built under another name and renamed over the path, so the path gets a new
    // inode in one step.
    const QString changed = dir.filePath("changed");
    switch (change) {
    case Change::Fifo: QCOMPARE(::mkfifo(QFile::encodeName(changed).constData(), 0600), 0); break;
    case Change::RandomBytes: {
        QByteArray bytes(3000, '\0');
        // A fixed seed makes the bytes the same on every run.
        QRandomGenerator random(62);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        // The first byte is forced to a control byte, whatever the generator produced.
        bytes[0] = '\x01';
        writeFile(changed, bytes);
        break;
    }
    case Change::Grown: {
        QByteArray text("[Language]\nselectLanguageIndex=5\n[Many]\n");
        // Keys are added until the text reaches 484 KiB, beyond the 256 KiB limit named in the
        // reason.
        for (int i = 0; text.size() < 484 * 1024; ++i)
            text += "key" + QByteArray::number(i) + "=value\n";
        writeFile(changed, text);
        break;
    }
    case Change::OpenQuote:
        // The bad file also carries language 4 and theme 3, which the later checks show were not
        // taken in.
        writeFile(changed,
                  "[Language]\nselectLanguageIndex=4\n[Display]\nscreen=my 27\" monitor\n[Theme]\n"
                  "selectThemeIndex=3\n");
        break;
    }
    QCOMPARE(::rename(QFile::encodeName(changed).constData(), QFile::encodeName(path).constData()), 0);
    // The snapshot is taken after the rename, so it describes the bad file that must be kept or
    // moved intact.
    const FileSnapshot before = FileSnapshot::of(path);

    // The change returns no error even when the file is kept; the question comes from this write.
    QCOMPARE(SettingsFile::setValues(path, {{"Theme/selectThemeIndex", 1}}), QString());
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith("The settings file " + path + " " + reason), qPrintable(asked.first()));
    QVERIFY2(asked.first().contains("The program uses the settings it holds"), qPrintable(asked.first()));
    // Asked once: the next change does not ask again.
    QCOMPARE(SettingsFile::setValues(path, {{"Language/selectLanguageIndex", 6}}), QString());
    QCOMPARE(asked.size(), 1);
    const std::unique_ptr<QSettings> held(SettingsFile::open(path));
    // The held settings are the ones from before the change on disk plus both later changes, with
    // nothing from the bad file.
    QCOMPARE(held->value("Theme/selectThemeIndex").toInt(), 1);
    QCOMPARE(held->value("Language/selectLanguageIndex").toInt(), 6);
    QVERIFY(!held->contains("Display/screen"));

    const QStringList entries
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!moveAside) {
        QVERIFY(!SettingsFile::isWritable(path));
        QVERIFY(FileSnapshot::of(path) == before);
        QCOMPARE(entries, QStringList {"TavrixConfig.ini"});
        return;
    }
    QVERIFY(SettingsFile::isWritable(path));
    // Entries sort by name, so the new file comes first and the moved one, whose name extends it,
    // comes last.
    QCOMPARE(entries.size(), 2);
    QVERIFY2(entries.last().startsWith("TavrixConfig.ini.damaged-"), qPrintable(entries.join(' ')));
    QVERIFY(FileSnapshot::of(dir.filePath(entries.last())) == before);
    const QSettings saved(path, QSettings::IniFormat);
    QCOMPARE(saved.value("Theme/selectThemeIndex").toInt(), 1);
    QCOMPARE(saved.value("Language/selectLanguageIndex").toInt(), 6);
}

// The temporary folders of runs that were killed go at the next start; those of a
// live process (another instance) and every other name stay.
void TestSettingsFile::leftoverFoldersOfEndedRunsRemoved()
{
    QTemporaryDir temp;
    QProcess ended;
    // A sleep of zero gives the number of a process that has already ended.
    ended.start("/bin/sleep", {"0"});
    QVERIFY(ended.waitForStarted(kChildProcessWaitMs));
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished(kChildProcessWaitMs));
    QProcess live;
    live.start("/bin/sleep", {"600"});
    QVERIFY(live.waitForStarted(kChildProcessWaitMs));
    // The guard kills the long sleep even when a check fails early.
    const auto stopLive = qScopeGuard([&live] {
        live.kill();
        live.waitForFinished(kChildProcessWaitMs);
    });
    // probe is the target of the symlink created below, so a removal that followed the link would
    // empty it.
    QVERIFY(QDir(temp.path()).mkpath("probe"));
    // A number above the kernel's limit: no process has it.
    const QStringList leftovers {QString("quorin-driver-%1-AbC1x9").arg(deadPid), "quorin-driver-99999998-zzzzzz"};
    // The kept names cover a live process, this process, a name with no number, a name with an
    // extra suffix and a different prefix.
    const QStringList kept {QString("quorin-driver-%1-AbC1x9").arg(live.processId()),
                            QString("quorin-driver-%1-AbC1x9").arg(QCoreApplication::applicationPid()),
                            "quorin-driver-AbC1x9",
                            "quorin-driver-12-AbC1x9-more",
                            "other-99999999-AbC1x9",
                            "probe"};
    for (const QString &name : leftovers + kept)
        QVERIFY(QDir(temp.path()).mkpath(name + "/inside/deeper"));
    // A regular file and a symlink that both match the leftover pattern must stay, so only real
    // folders are removed.
    writeFile(temp.filePath("quorin-driver-99999997-FiLe00"), "x");
    QCOMPARE(::symlink(QFile::encodeName(temp.filePath("probe")).constData(),
                       QFile::encodeName(temp.filePath("quorin-driver-99999996-LiNk00")).constData()),
             0);

    // The returned count must equal the two leftovers, so neither the file nor the link may be
    // counted.
    QCOMPARE(RunTempDir::removeLeftovers(temp.path()), leftovers.size());
    for (const QString &name : leftovers)
        QVERIFY2(!QFileInfo::exists(temp.filePath(name)), qPrintable(name));
    for (const QString &name : kept + QStringList {"quorin-driver-99999997-FiLe00", "quorin-driver-99999996-LiNk00"})
        QVERIFY2(QFileInfo::exists(temp.filePath(name)), qPrintable(name));
    QVERIFY(QFileInfo::exists(temp.filePath("probe/inside/deeper")));  // not through the link

    // This run's own folders carry its number, so a later start tells them apart.
    QVERIFY(RunTempDir::templatePath().startsWith(
        QDir::tempPath() + QString("/quorin-driver-%1-").arg(QCoreApplication::applicationPid())));
}

TAVRIX_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
