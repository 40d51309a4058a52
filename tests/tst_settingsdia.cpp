/*
 * Drives the settings dialog through Qt Test, each slot acting on its widgets as a user would.
 * Every test opens a DSettingsDia with no settings file and no autostart entry. It then checks
 * what reached the settings file, the autostart entry, the dialog's notice and its signals. init
 * installs a language loader that logs each requested index and, when m_loaderResult allows,
 * installs the marking translator; cleanup removes that translator again. The ui helper finds the
 * form's private widgets by object name, and tests that change global hooks such as the tray probe
 * or the loaded language put them back with scope guards.
 */
#include "app/dsettingsdia.h"
#include "app/trayavailability.h"
#include "appcore/appversion.h"
#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "firmware/dfirmwareinfoshow.h"
#include "firmware/firmwareupdate.h"
#include "platform/xdgautostart.h"
#include "support/markingtranslator.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "ui_dsettingsdia.h"
#include "widgets/cbnotice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

// Receives what the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to open, in arrival order; the test compares the whole list, so a second
    // open would show up as an extra entry.
    QList<QUrl> opened;
    // Invokable so that QDesktopServices::setUrlHandler can reach it by the name "open" through
    // the meta-object system.
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty one compare equal; tests use it to show a file kept its bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after each one, and feeds
// the rows of each _data slot to the slot of the same name.
class TestSettingsDia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void openingShowsTheFileAndWritesNothing_data();
    void openingShowsTheFileAndWritesNothing();
    void languageChoiceIsStoredAndRetranslates_data();
    void languageChoiceIsStoredAndRetranslates();
    void autoStartWritesAndRemovesTheEntry();
    void autoStartFailureIsReportedAndStaysOff();
    void saveThatFailsIsToldNeverSuccess_data();
    void saveThatFailsIsToldNeverSuccess();
    void failureNoticeKeepsItsReasonWhole_data();
    void failureNoticeKeepsItsReasonWhole();
    void languageListOpensWhole();
    void closeToTrayNeedsATray();
    void closeToTrayIsStored();
    void escAndCloseButtonLiftTheDimming_data();
    void escAndCloseButtonLiftTheDimming();
    void escapeClosesAnOpenListFirst_data();
    void escapeClosesAnOpenListFirst();
    void firmwareCheckAndNoUpgradeableDevices_data();
    void firmwareCheckAndNoUpgradeableDevices();
    void aboutPageAndLink();
    void logoDoubleClickOpensFirmwareInfo();
    void screenshots();

private:
    // Shows a new dialog without a parent; the caller owns it and must delete it, by unique_ptr or
    // an explicit delete.
    DSettingsDia *openDialog();
    // Reads one key straight from the settings file with a fresh QSettings on each call, so it
    // sees what the dialog wrote to disk; an absent key gives an invalid QVariant.
    QVariant stored(const QString &key) const;
    // Returns the same static form on every call, refilled for the dialog given, so a pointer kept
    // from an earlier call sees the newest dialog's widgets.
    static Ui::DSettingsDia *ui(DSettingsDia *dialog);

    // Full path of the settings file the dialog reads and writes, set in init.
    QString m_settingsPath;
    // Each language index the dialog asked the loader for, in order; empty means no language was
    // loaded.
    QList<QVariant> m_loaderCalls;
    // What the loader reports back; false plays a translation that is not found, and then no
    // translator is installed.
    bool m_loaderResult = true;
    // Per the tests' expectations, every text it translates comes out as "[t]" followed by the
    // source, so retranslated labels can be told from untranslated ones.
    MarkingTranslator m_translator {QStringLiteral("[t]%1"), QByteArray()};
};

// Runs before every test, so each starts with no settings file, no autostart entry, an empty
// loader log and a loader that succeeds.
void TestSettingsDia::init()
{
    DDataManager *data = DDataManager::getInstance();
    // The config folder may not exist yet; creating it lets tests write the settings file
    // directly.
    QDir().mkpath(data->getUserConfigDir());
    m_settingsPath = data->getUserConfigDir() + QStringLiteral("/TavrixConfig.ini");
    QFile::remove(m_settingsPath);
    QFile::remove(XdgAutoStart::entryPath(QCoreApplication::applicationName()));
    m_loaderCalls.clear();
    m_loaderResult = true;
    // Replaces the dialog's language loading for every test; the lambda captures this, so it is
    // valid only while the test object lives.
    DSettingsDia::setLanguageLoader([this](int language) {
        m_loaderCalls.append(language);
        // Installing the translator only on success means a failed load leaves all text
        // untranslated, as the "translation missing" row expects.
        if (m_loaderResult)
            QCoreApplication::installTranslator(&m_translator);
        return m_loaderResult;
    });
}

// Undoes what a test may leave behind: the marking translator, and the plain file that the
// autostart failure test puts where the autostart folder belongs.
void TestSettingsDia::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
    const QString autostartDir = QFileInfo(XdgAutoStart::entryPath(QCoreApplication::applicationName())).path();
    // Only a plain file is removed here; a real autostart folder stays, and the entry inside it is
    // removed by the next init.
    if (QFileInfo(autostartDir).isFile())
        QFile::remove(autostartDir);
}

DSettingsDia *TestSettingsDia::openDialog()
{
    auto *dialog = new DSettingsDia();
    dialog->show();
    return dialog;
}

QVariant TestSettingsDia::stored(const QString &key) const
{
    return QSettings(m_settingsPath, QSettings::IniFormat).value(key);
}

Ui::DSettingsDia *TestSettingsDia::ui(DSettingsDia *dialog)
{
    // The form's widgets are found by their object names, as the form gives them.
    static Ui::DSettingsDia form;
    // A name missing from the form leaves its member null, so each name must match the form's
    // object name.
    form.comboBox_Language = dialog->findChild<QComboBox *>("comboBox_Language");
    form.comboBox_Theme = dialog->findChild<QComboBox *>("comboBox_Theme");
    form.checkBox_AutoStart = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    form.checkBox_Close = dialog->findChild<QCheckBox *>("checkBox_Close");
    form.label_Title = dialog->findChild<QLabel *>("label_Title");
    form.label_3 = dialog->findChild<QLabel *>("label_3");
    form.label_Link = dialog->findChild<QLabel *>("label_Link");
    form.label_AppName = dialog->findChild<QLabel *>("label_AppName");
    form.label_AppVersion = dialog->findChild<QLabel *>("label_AppVersion");
    form.label_Copyright = dialog->findChild<QLabel *>("label_Copyright");
    form.pushButton_Close = dialog->findChild<QPushButton *>("pushButton_Close");
    form.pushButton_About = dialog->findChild<QPushButton *>("pushButton_About");
    form.pushButton_UpgradeCheck = dialog->findChild<QPushButton *>("pushButton_UpgradeCheck");
    form.frame_LogoSet = dialog->findChild<QFrame *>("frame_LogoSet");
    form.frame_6 = dialog->findChild<QFrame *>("frame_6");
    form.stackedWidget = dialog->findChild<QStackedWidget *>("stackedWidget");
    // The static form outlives the call; its members point into whichever dialog was passed last.
    return &form;
}

// Each row is the settings file's text followed by what the dialog should show for it; an empty
// text means no file is written at all.
void TestSettingsDia::openingShowsTheFileAndWritesNothing_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<bool>("closeToTray");

    // Simplified Chinese is what the dialog shows whenever no valid language is stored.
    const QString chinese = QStringLiteral("简体中文");
    QTest::newRow("empty file") << QString() << chinese << "Dark" << false << false;
    QTest::newRow("Japanese, Blue")
        << "[Language]\nselectLanguageIndex=4\n[Theme]\nselectThemeIndex=2\n[AutoStart]\nisAutoStart=true\n"
        << QStringLiteral("日本語") << "Blue" << true << false;
    QTest::newRow("Arabic, close to tray") << "[Language]\nselectLanguageIndex=7\n[CloseToTray]\nisCloseToTray=true\n"
                                           << QStringLiteral("العربية") << "Dark" << false << true;
    // Index 14 is shown by the language's own name.
    QTest::newRow("Ukrainian, named as the language") << "[Language]\nselectLanguageIndex=14\n"
                                                      << QStringLiteral("Українська") << "Dark" << false << false;
    // Czech is stored as 15 in the language test, so 16 lies past every language and falls back to
    // the default.
    QTest::newRow("language out of range") << "[Language]\nselectLanguageIndex=16\n"
                                           << chinese << "Dark" << false << false;
    // Index 0 is not a stored language either and falls back the same way.
    QTest::newRow("language 0") << "[Language]\nselectLanguageIndex=0\n" << chinese << "Dark" << false << false;
    // Theme index 4 is past the four offered themes, so Dark is shown.
    QTest::newRow("Other theme not offered") << "[Theme]\nselectThemeIndex=4\n" << chinese << "Dark" << false << false;
}

// Opening must only read: the file's bytes, whether it exists, the autostart entry and the loader
// log are all unchanged after the dialog is shown and deleted.
void TestSettingsDia::openingShowsTheFileAndWritesNothing()
{
    QFETCH(QString, ini);
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(bool, autoStart);
    QFETCH(bool, closeToTray);

    // Without a row's text no file is created, so the test also shows that opening does not create
    // one.
    if (!ini.isEmpty()) {
        QFile file(m_settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini.toUtf8());
    }
    // Taken before the dialog exists, so a write during construction or showing would change it.
    const QByteArray before = readFile(m_settingsPath);

    QPointer<DSettingsDia> dialog = openDialog();
    Ui::DSettingsDia *form = ui(dialog);
    // Fifteen languages and four themes are offered whatever the file holds.
    QCOMPARE(form->comboBox_Language->count(), 15);
    QCOMPARE(form->comboBox_Language->currentText(), language);
    QCOMPARE(form->comboBox_Theme->count(), 4);
    QCOMPARE(form->comboBox_Theme->currentText(), theme);
    QCOMPARE(form->checkBox_AutoStart->isChecked(), autoStart);
    QCOMPARE(form->checkBox_Close->isChecked(), closeToTray);
    QVERIFY(form->frame_6->isHidden());
    // Deleting the dialog first lets a write made on destruction also show in the comparison
    // below.
    delete dialog;

    QCOMPARE(readFile(m_settingsPath), before);
    // An empty row must leave the file missing, not created empty.
    QCOMPARE(QFileInfo::exists(m_settingsPath), !ini.isEmpty());
    QVERIFY(!XdgAutoStart::exists(QCoreApplication::applicationName()));
    // Showing a stored language must not call the loader; only a change in the box does.
    QVERIFY(m_loaderCalls.isEmpty());
}

// item is the row in the language box, index the value stored for it, and they differ: Japanese is
// row 5 but stored as 4, Czech row 14 is stored as 15. loads is what the loader returns.
void TestSettingsDia::languageChoiceIsStoredAndRetranslates_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("loads");

    QTest::newRow("Japanese") << 5 << 4 << true;
    QTest::newRow("Arabic") << 12 << 7 << true;
    QTest::newRow("Czech") << 14 << 15 << true;
    QTest::newRow("English, translation missing") << 1 << 3 << false;
}

// Choosing a language stores its index and asks the loader once for it; on success the dialog is
// retranslated and sigUpdateAllUI is emitted once, on failure the choice is still stored but no
// text changes.
void TestSettingsDia::languageChoiceIsStoredAndRetranslates()
{
    QFETCH(int, item);
    QFETCH(int, index);
    QFETCH(bool, loads);

    QFile file(m_settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Theme 3 is stored first so the test can show that retranslating the theme box keeps that
    // theme, shown as Pink, without saving it again or emitting sigChangeAppTheme.
    file.write("[Theme]\nselectThemeIndex=3\n");
    file.close();

    m_loaderResult = loads;
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    Ui::DSettingsDia *form = ui(dialog.get());
    QSignalSpy updated(dialog.get(), &DSettingsDia::sigUpdateAllUI);
    QSignalSpy themed(dialog.get(), &DSettingsDia::sigChangeAppTheme);
    // Read before the change, so the language names can be compared after retranslation.
    const QString languageText = form->comboBox_Language->itemText(item);

    form->comboBox_Language->setCurrentIndex(item);
    QCOMPARE(stored("Language/selectLanguageIndex").toInt(), index);
    // One load with the stored index, not the box row: for Arabic the log is {7}, not {12}.
    QCOMPARE(m_loaderCalls, (QList<QVariant> {index}));
    QCOMPARE(updated.count(), loads ? 1 : 0);
    // With the marking translator installed every retranslated text gains "[t]"; without it the
    // source text stays.
    const QString prefix = loads ? QStringLiteral("[t]") : QString();
    QCOMPARE(form->label_Title->text(), prefix + "Settings");
    QCOMPARE(form->label_3->text(), prefix + "Auto start");
    // The theme box holds the new names, keeps its theme and its handler stays quiet.
    QCOMPARE(form->comboBox_Theme->currentText(), prefix + "Pink");
    QCOMPARE(form->comboBox_Theme->itemText(0), prefix + "Dark");
    QCOMPARE(themed.count(), 0);
    QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 3);
    // The language names are never translated.
    QCOMPARE(form->comboBox_Language->currentText(), languageText);
    // Maps the shown name back to its stored index, e.g. the Japanese name back to 4.
    QCOMPARE(DSettingsDia::languageIndexForText(languageText), index);
}

// Checking the box writes a desktop entry whose Exec starts with this program's path and ends with
// " --AutoUp" and stores true; unchecking deletes the entry and stores false. Both report success
// in the notice.
void TestSettingsDia::autoStartWritesAndRemovesTheEntry()
{
    const QString appName = QCoreApplication::applicationName();
    const QString entry = XdgAutoStart::entryPath(appName);
    // A stale entry is rewritten.
    QDir().mkpath(QFileInfo(entry).path());
    // The stale Exec points elsewhere, so the startsWith check below passes only if the dialog
    // replaced the line.
    QFile stale(entry);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("[Desktop Entry]\nExec=/old/path\n");
    stale.close();

    std::unique_ptr<DSettingsDia> dialog(openDialog());
    Ui::DSettingsDia *form = ui(dialog.get());
    // The dialog's notice widget; its text holds the last message shown.
    CbNotice *notice = dialog->notice();
    QVERIFY(notice);

    form->checkBox_AutoStart->click();
    QVERIFY(form->checkBox_AutoStart->isChecked());
    QCOMPARE(stored("AutoStart/isAutoStart").toBool(), true);
    // The desktop entry is read as an INI file, so its group and key are addressed together as
    // "Desktop Entry/Exec".
    QSettings desktop(entry, QSettings::IniFormat);
    const QString exec = desktop.value("Desktop Entry/Exec").toString();
    QVERIFY2(exec.startsWith(QCoreApplication::applicationFilePath()), qPrintable(exec));
    QVERIFY2(exec.endsWith(" --AutoUp"), qPrintable(exec));
    QCOMPARE(notice->text(), QStringLiteral("Set config success"));

    form->checkBox_AutoStart->click();
    QVERIFY(!QFileInfo::exists(entry));
    QCOMPARE(stored("AutoStart/isAutoStart").toBool(), false);
    QCOMPARE(notice->text(), QStringLiteral("Set config success"));
}

// When the entry cannot be written, the box goes back to unchecked, false is stored as an explicit
// key, a warning is logged, and the notice names the entry with the reason.
void TestSettingsDia::autoStartFailureIsReportedAndStaysOff()
{
    // A file where the autostart folder belongs: the entry cannot be written,
    // whoever runs the test.
    const QString entry = XdgAutoStart::entryPath(QCoreApplication::applicationName());
    // Any real autostart folder goes first so the blocker file can take its path; cleanup removes
    // the file after the test.
    QDir(QFileInfo(entry).path()).removeRecursively();
    QFile blocker(QFileInfo(entry).path());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    std::unique_ptr<DSettingsDia> dialog(openDialog());
    Ui::DSettingsDia *form = ui(dialog.get());
    // Silences the expected warning and fails the test if that warning is never emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Auto-start entry could not be changed"));
    form->checkBox_AutoStart->click();
    QVERIFY(!form->checkBox_AutoStart->isChecked());
    QCOMPARE(stored("AutoStart/isAutoStart").toBool(), false);
    // isValid shows that the dialog wrote false rather than leaving the key out.
    QVERIFY(stored("AutoStart/isAutoStart").isValid());
    // The notice names the entry and why it could not be written.
    const QString told = dialog->notice()->text();
    QVERIFY2(told.contains(entry) && told.contains("cannot be written"), qPrintable(told));
}

// Each row names a control by object name and the settings key it saves, so one test covers both
// check boxes and both combo boxes.
void TestSettingsDia::saveThatFailsIsToldNeverSuccess_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::newRow("auto start") << "checkBox_AutoStart"
                                << "AutoStart/isAutoStart";
    QTest::newRow("close to tray") << "checkBox_Close"
                                   << "CloseToTray/isCloseToTray";
    QTest::newRow("language") << "comboBox_Language"
                              << "Language/selectLanguageIndex";
    QTest::newRow("theme") << "comboBox_Theme"
                           << "Theme/selectThemeIndex";
}

// No room to save (a file-size limit stands in for a full disk): the settings file
// keeps its bytes, the choice goes back to what is saved and is not applied (the
// window keeps its language and theme, as the next start will show them), and the
// notice says why; no success is shown.
void TestSettingsDia::saveThatFailsIsToldNeverSuccess()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    // A tray is reported as present so the close-to-tray box is enabled and its click reaches the
    // save.
    TrayAvailability::setProbe([] { return true; });
    // Puts the real probe back however the test ends, also when a failed check returns early.
    const auto restoreProbe = qScopeGuard([] { TrayAvailability::setProbe(nullptr); });
    {
        QFile file(m_settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Every key is written beforehand so storedBefore is valid for each row and the comparison
        // sees an unchanged value rather than a missing one.
        file.write("[AutoStart]\nisAutoStart=false\n\n[CloseToTray]\nisCloseToTray=false\n\n[Language]\n"
                   "selectLanguageIndex=3\n\n[Theme]\nselectThemeIndex=1\n");
    }
    // Theme 1 is applied to match the file and its background colour recorded, so a theme change
    // that got through would alter it.
    DDataManager::getInstance()->setTheme(1);
    const QString themeColours = DDataManager::getInstance()->getThemeColorInfo().AllBgColor;
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    QSignalSpy retranslated(dialog.get(), &DSettingsDia::sigUpdateAllUI);
    QSignalSpy themed(dialog.get(), &DSettingsDia::sigChangeAppTheme);
    // Only one of these finds the control, depending on the row's control type.
    auto *check = dialog->findChild<QCheckBox *>(control);
    auto *box = dialog->findChild<QComboBox *>(control);
    QVERIFY(check || box);
    const QVariant before = check ? QVariant(check->isChecked()) : QVariant(box->currentText());
    const QVariant storedBefore = stored(key);
    QVERIFY(storedBefore.isValid());
    const QByteArray bytes = readFile(m_settingsPath);
    // Auto start fails at its entry, the first file it writes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(control == "checkBox_AutoStart" ? "Auto-start entry could not be changed"
                                                                            : "TavrixConfig.ini cannot be saved"));
    // A file-size limit of 0 makes any file write fail for as long as the lambda runs.
    StoreFixture::withFileSizeLimit(0, [&] {
        if (check)
            check->click();
        else
            box->setCurrentIndex(box->currentIndex() == 2 ? 3 : 2);  // Traditional Chinese, Blue
    });
    // The control is set back to what it showed before the change.
    QCOMPARE(check ? QVariant(check->isChecked()) : QVariant(box->currentText()), before);
    QCOMPARE(stored(key), storedBefore);
    QCOMPARE(readFile(m_settingsPath), bytes);
    const QString told = dialog->notice()->text();
    // The autostart row must give the same reason, as its entry write fails under the same limit.
    QVERIFY2(told.contains("cannot be saved: the file-size limit of the program is reached"), qPrintable(told));
    QVERIFY(told != QStringLiteral("Set config success"));
    // Nothing of the choice reached the window.
    QVERIFY(m_loaderCalls.isEmpty());
    QCOMPARE(retranslated.count(), 0);
    QCOMPARE(themed.count(), 0);
    QCOMPARE(ui(dialog.get())->label_Title->text(), QString("Settings"));
    QCOMPARE(DDataManager::getInstance()->getThemeColorInfo().AllBgColor, themeColours);
    // Sets the data manager's theme to 0, so later tests do not start from theme 1.
    DDataManager::getInstance()->setTheme(0);
}

// One row per loaded translation; the Arabic row adds right-to-left text to the wrapping check.
void TestSettingsDia::failureNoticeKeepsItsReasonWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// "The file ... cannot be saved: the disk is full" was one line: with a long data
// folder the dialog showed "e ...TavrixConfig.ini cannot be saved: the dis", and for
// a second only. In every language it now takes lines inside the dialog, its path
// and reason whole, and stays until the user closes it.
void TestSettingsDia::failureNoticeKeepsItsReasonWhole()
{
    QFETCH(int, language);
    // Real translations are loaded from the translation folder under the directory named by the
    // environment, not through the marking loader.
    QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    QVERIFY(linguist.loadLanguage(language));
    // English is loaded back when the test ends, so later tests see English texts.
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    TrayAvailability::setProbe([] { return true; });
    const auto restoreProbe = qScopeGuard([] { TrayAvailability::setProbe(nullptr); });
    // The path must be long enough to need wrapping; a short one would pass without showing
    // anything.
    QVERIFY2(QFileInfo(m_settingsPath).path().size() >= 40, qPrintable(m_settingsPath));
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    // Waiting for exposure gives the notice real geometry to measure.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *check = dialog->findChild<QCheckBox *>("checkBox_Close");
    QVERIFY(check);
    // The warning only has to mention the settings file's name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TavrixConfig.ini"));
    StoreFixture::withFileSizeLimit(0, [&] { check->click(); });
    CbNotice *notice = dialog->notice();
    const QString told = notice->text();
    QVERIFY2(told.contains(m_settingsPath), qPrintable(told));
    // A failure notice is the lasting kind; the wait below shows it outlives the hold and fade
    // times.
    QVERIFY(notice->isVisible() && notice->isLasting());
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    // The picture is saved for a person to look at, one file per language tag.
    dialog->grab().save(QStringLiteral("%1/settings_save_failure_%2.png").arg(shots, QTest::currentDataTag()));
    const QRect box(notice->mapTo(dialog.get(), QPoint(0, 0)), notice->size());
    // The whole notice lies inside the dialog.
    QVERIFY(dialog->rect().contains(box));
    // Every line of it inside the box, with the box's side padding.
    const QRect lines = QFontMetrics(notice->font())
                            .boundingRect(QRect(0, 0, box.width() - 36, 10000),
                                          Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, told);
    // The text is laid out at the box width less 36 px, wrapping anywhere so a path without spaces
    // still breaks, in a 10000 px tall area that leaves room for all lines; their height must fit
    // the box.
    QVERIFY2(lines.height() <= box.height(),
             qPrintable(QStringLiteral("%1 px of lines in a box %2 px high").arg(lines.height()).arg(box.height())));
    // Past a toast's life it is still there; the user closes it.
    QTest::qWait(notice->holdTime() + notice->fadeTime() + 200);
    // 200 ms past the hold and fade times a timed notice would already be gone.
    QVERIFY(notice->isVisible());
    // A click on the notice closes it.
    QTest::mouseClick(notice, Qt::LeftButton, {}, notice->rect().center());
    QVERIFY(!notice->isVisible());
}

namespace {
// Tray probes for the tray tests: this one reports a tray, noTray reports none.
bool trayShown()
{
    return true;
}
bool noTray()
{
    return false;
}
}  // namespace

// Without a tray the option cannot be used and says why; its stored value stays.
void TestSettingsDia::languageListOpensWhole()
{
    // Every language in view, or, where the screen is too low for that, a scroll
    // bar that says there are more.
    QPointer<DSettingsDia> dialog = openDialog();
    QComboBox *languages = ui(dialog)->comboBox_Language;
    // QTRY_VERIFY below polls until the popup list shows, up to its default timeout.
    languages->showPopup();
    QAbstractItemView *list = languages->view();
    QTRY_VERIFY(list->isVisible());
    // The last language's row: if it lies within the viewport, every row is in view.
    const QModelIndex lastRow = languages->model()->index(languages->count() - 1, 0);
    auto whole = [&] { return list->viewport()->rect().contains(list->visualRect(lastRow)); };
    // A scroll bar counts only when shown and wider than 2 px.
    auto shownMore = [&] { return list->verticalScrollBar()->isVisible() && list->verticalScrollBar()->width() > 2; };
    // The failure message gives the last row's bottom, the viewport height, the bar's visibility,
    // policy and maximum, and the popup height, to show why neither held.
    QTRY_VERIFY2(whole() || shownMore(),
                 qPrintable(QStringLiteral("last row at %1 of %2, bar %3 %4 %5 %6")
                                .arg(list->visualRect(lastRow).bottom())
                                .arg(list->viewport()->height())
                                .arg(list->verticalScrollBar()->isVisible())
                                .arg(list->verticalScrollBarPolicy())
                                .arg(list->verticalScrollBar()->maximum())
                                .arg(list->window()->height())));
    const int screenHeight = list->window()->screen()->availableGeometry().height();
    // No fewer rows than the screen has room for.
    QVERIFY(whole() || list->window()->height() > screenHeight / 2);
    // The popup is closed before the dialog is deleted.
    languages->hidePopup();
    delete dialog;
}

// Without a tray the box is disabled and says why in its text, still shows the stored true, and a
// click on it leaves the file unchanged.
void TestSettingsDia::closeToTrayNeedsATray()
{
    // The probe is read while the dialog is built, so it can be reset right after opening.
    TrayAvailability::setProbe(&noTray);
    // Written through QSettings before opening so the dialog reads true.
    QSettings(m_settingsPath, QSettings::IniFormat).setValue("CloseToTray/isCloseToTray", true);
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    Ui::DSettingsDia *form = ui(dialog.get());
    TrayAvailability::setProbe(nullptr);
    QVERIFY(!form->checkBox_Close->isEnabled());
    QCOMPARE(form->checkBox_Close->text(), QStringLiteral("Close startup to tray (no system tray found)"));
    QVERIFY(form->checkBox_Close->isChecked());
    // A click on a disabled box is ignored, so the stored value stays true.
    form->checkBox_Close->click();
    QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), true);
}

void TestSettingsDia::closeToTrayIsStored()
{
    // With a tray the box is enabled, each click saves the new state at once, and saving this key
    // does not write the auto-start key.
    TrayAvailability::setProbe(&trayShown);
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    TrayAvailability::setProbe(nullptr);
    QVERIFY(ui(dialog.get())->checkBox_Close->isEnabled());
    QCOMPARE(ui(dialog.get())->checkBox_Close->text(), QStringLiteral("Close startup to tray"));
    Ui::DSettingsDia *form = ui(dialog.get());
    form->checkBox_Close->click();
    QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), true);
    form->checkBox_Close->click();
    QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), false);
    QCOMPARE(dialog->notice()->text(), QStringLiteral("Set config success"));
    QVERIFY(!stored("AutoStart/isAutoStart").isValid());
}

void TestSettingsDia::escAndCloseButtonLiftTheDimming_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    // The window manager may leave the keyboard on the main window the dialog blocks.
    QTest::newRow("Esc on the main window") << "Esc on the main window";
    QTest::newRow("close button") << "close button";
}

// Connects the close signal to hiding a child of the main window; each way of closing must emit
// the signal once, hide that child, and delete the dialog.
void TestSettingsDia::escAndCloseButtonLiftTheDimming()
{
    QFETCH(QString, how);
    QWidget window;
    window.resize(900, 700);
    window.show();
    QWidget dimming(&window);
    dimming.show();

    QPointer<DSettingsDia> dialog = new DSettingsDia(&window);
    connect(dialog.data(), &DSettingsDia::sigSettingsWindowClose, &dimming, &QWidget::hide);
    QSignalSpy closed(dialog.data(), &DSettingsDia::sigSettingsWindowClose);
    // Window modal, so the main window is blocked while the dialog shows.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));

    if (how == "Esc") {
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
    } else if (how == "Esc on the main window") {
        QVERIFY(window.windowHandle());
        // The key goes to the main window's handle, where the window manager may deliver it; the
        // dialog must still close.
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(ui(dialog)->pushButton_Close, Qt::LeftButton);
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(dimming.isHidden());
    // QTRY waits for the deferred deletion; the QPointer turns null once the dialog is gone.
    QTRY_VERIFY(dialog.isNull());  // deleted on close
}

void TestSettingsDia::escapeClosesAnOpenListFirst_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("opened by a click") << false;
    QTest::newRow("opened by keys") << true;
}

// Escape in the open language list closes the list alone and leaves the choice as it
// was; the next Escape closes the dialog. The keys come to the dialog's window, where
// the window system delivers them while the list is open.
void TestSettingsDia::escapeClosesAnOpenListFirst()
{
    QFETCH(bool, byKeys);
    QPointer<DSettingsDia> dialog = openDialog();
    // Deletes the dialog if the test stops early; deleting a null QPointer does nothing once the
    // dialog has closed itself.
    auto cleanup = qScopeGuard([&dialog] { delete dialog; });
    // Keys sent to the window need it to be active.
    QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
    auto *combo = dialog->findChild<QComboBox *>("comboBox_Language");
    QVERIFY(combo && combo->count() > 1);
    QSignalSpy closed(dialog.data(), &DSettingsDia::sigSettingsWindowClose);
    const int chosen = combo->currentIndex();
    QWindow *window = dialog->windowHandle();
    if (byKeys) {
        combo->setFocus(Qt::TabFocusReason);
        // Alt+Down opens the combo's list from the keyboard.
        QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
    } else {
        QTest::mouseClick(combo, Qt::LeftButton);
    }
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::keyClick(window, Qt::Key_Down);  // another entry is current, not chosen

    // Press and release are sent apart so the dialog can be checked alive between them; the
    // release must not close it either.
    QTest::keyPress(window, Qt::Key_Escape);
    QVERIFY(dialog);
    QTest::keyRelease(window, Qt::Key_Escape);
    QTRY_VERIFY(!combo->view()->isVisible());
    QVERIFY(dialog->isVisible());
    QCOMPARE(closed.count(), 0);
    // The Down move in the list is dropped: the chosen index is unchanged.
    QCOMPARE(combo->currentIndex(), chosen);

    QTest::keyPress(window, Qt::Key_Escape);
    // The second Escape is only pressed, yet the signal has fired, so closing happens on the
    // press.
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

// The "nothing to update" row uses the dialog's own no-devices notice; the others show the
// several-keyboards failure text in three languages.
void TestSettingsDia::firmwareCheckAndNoUpgradeableDevices_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("waiting");
    QTest::newRow("nothing to update") << int(QtLinguist::English) << false;
    QTest::newRow("several waiting, English") << int(QtLinguist::English) << true;
    QTest::newRow("several waiting, German") << int(QtLinguist::German) << true;
    QTest::newRow("several waiting, Arabic") << int(QtLinguist::Arabic) << true;
}

// The check's "More than one keyboard waits ..." lay over the Firmware upgrade check
// button: the next click only took the notice away, and no dialog came. A notice
// lies under the page's controls, over none, and a click on the button reaches it
// while the notice shows. It was wider than its page, across the navigation column and
// its divider: it stays within the page it speaks from.
void TestSettingsDia::firmwareCheckAndNoUpgradeableDevices()
{
    QFETCH(int, language);
    QFETCH(bool, waiting);
    QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    QVERIFY(linguist.loadLanguage(language));
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy checks(dialog.get(), &DSettingsDia::sigFirmwareUpgradeCheck);
    // What the main window does when no device can be updated, or when several wait
    // in their update mode.
    DSettingsDia *shown = dialog.get();
    // The handler runs on every emitted check, so the second click below shows the notice again.
    connect(shown, &DSettingsDia::sigFirmwareUpgradeCheck, shown, [shown, waiting] {
        if (waiting)
            shown->notice()->showFailureAt(FirmwareUpdate::severalChipKeyboardsText(), shown->rect().center());
        else
            shown->showNoUpgradeableDevices();
    });
    QPushButton *button = ui(shown)->pushButton_UpgradeCheck;
    QTest::mouseClick(button, Qt::LeftButton);
    CbNotice *notice = dialog->notice();
    QCOMPARE(notice->text(),
             waiting ? FirmwareUpdate::severalChipKeyboardsText() : QStringLiteral("No upgradeable devices found"));
    QVERIFY(notice->isVisible());
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    shown->grab().save(
        QStringLiteral("%1/settings_check_notice_%2.png")
            .arg(shots, QString::fromLatin1(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_')));
    const QRect box(notice->mapTo(shown, QPoint(0, 0)), notice->size());
    QVERIFY(shown->rect().contains(box));
    // The notice must lie within the settings page's own rectangle.
    auto *page = shown->findChild<QWidget *>(QStringLiteral("page_Settings"));
    QVERIFY(page);
    const QRect pagePlace(page->mapTo(shown, QPoint(0, 0)), page->size());
    QVERIFY2(pagePlace.contains(box),
             qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5,%6 %7x%8")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(pagePlace.x())
                            .arg(pagePlace.y())
                            .arg(pagePlace.width())
                            .arg(pagePlace.height())));
    // Every visible control that can take focus and is not a separate window must not be
    // overlapped by the notice.
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus || control->isWindow())
            continue;
        const QRect place(control->mapTo(shown, QPoint(0, 0)), control->size());
        QVERIFY2(!box.intersects(place), qPrintable(control->objectName()));
    }
    // Where the user clicks the button, the button is what takes the click.
    const QPoint centre = button->mapTo(shown, button->rect().center());
    // childAt returns the topmost widget at the point, so a notice lying over the button would be
    // returned instead of it.
    QWidget *under = shown->childAt(centre);
    QCOMPARE(under, static_cast<QWidget *>(button));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(shown, centre));
    // Two emissions: the first click and the one made while the notice shows.
    QCOMPARE(checks.count(), 2);
}

void TestSettingsDia::aboutPageAndLink()
{
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    Ui::DSettingsDia *form = ui(dialog.get());
    QTest::mouseClick(form->pushButton_About, Qt::LeftButton);
    QCOMPARE(form->stackedWidget->currentWidget()->objectName(), QStringLiteral("page_TipInfo"));

    QSettings defaults(DDataManager::kDefaultSettingsResource, QSettings::IniFormat);
    // Makes the values decode as UTF-8 before they are compared with the labels.
    defaults.setIniCodec("UTF-8");
    const QString name = defaults.value("CompanyName/ComName").toString();
    QCOMPARE(form->label_AppName->text(), name);
    // About shows the version the settings record, which is the build's own.
    QCOMPARE(form->label_AppVersion->text(), DDataManager::getInstance()->getAppVersion());
    QCOMPARE(form->label_AppVersion->text(), AppVersion::displayTextFor(QStringLiteral(TAVRIX_APP_VERSION)));
    QCOMPARE(form->label_Copyright->text(), QStringLiteral("Copyright © %1. All rights reserved.").arg(name));
    QCOMPARE(form->label_Link->isVisible(), defaults.value("CompanyLinkFrame/showStatus").toBool());
    // The link text carries the name between "Company|" and "|".
    QVERIFY(form->label_Link->text().contains(QStringLiteral("Company|%1|").arg(name)));

    // The link opens the stored address, never the anchor.
    UrlCatcher catcher;
    // QDesktopServices hands https URLs it is asked to open to the catcher's open slot instead of
    // the desktop.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    // The signal is raised by name with a different anchor, "Company|x|", so the address can only
    // come from the stored link.
    QMetaObject::invokeMethod(form->label_Link, "linkActivated", Q_ARG(QString, QStringLiteral("Company|x|")));
    // Removed at once so no later test opens through the catcher.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.opened, (QList<QUrl> {QUrl(defaults.value("CompanyLink/ComLink").toString())}));
}

void TestSettingsDia::logoDoubleClickOpensFirmwareInfo()
{
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    QString title;
    // The double click returns only after the modal info dialog closes, so this zero-time timer
    // fires inside that dialog's event loop, reads its title and rejects it.
    QTimer::singleShot(0, this, [&title]() {
        if (auto *info = qobject_cast<DFirmwareInfoShow *>(QApplication::activeModalWidget())) {
            title = info->windowTitle();
            info->reject();
        }
    });
    QTest::mouseDClick(ui(dialog.get())->frame_LogoSet, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Firmware Info"));
    // The info dialog is a child of the settings dialog, and one copy of it remains after
    // rejection.
    QCOMPARE(dialog->findChildren<DFirmwareInfoShow *>().size(), 1);
}

// Pictures of both pages, saved under the build folder (tests/screenshots) for a
// person to look at; a few pixels tell that the frame is drawn as themed.
void TestSettingsDia::screenshots()
{
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    std::unique_ptr<DSettingsDia> dialog(openDialog());
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The general page is kept as an image for the pixel checks below.
    const QImage general = dialog->grab().toImage();
    QVERIFY(general.save(dir + "/settings-general.png"));
    QTest::mouseClick(ui(dialog.get())->pushButton_About, Qt::LeftButton);
    QVERIFY(dialog->grab().save(dir + "/settings-about.png"));

    // Rounded corners stay see-through; the title bar carries the theme's colour.
    QCOMPARE(general.size(), QSize(700, 500));
    // The 700 by 500 window's top-left pixel lies in a rounded corner, so it must be fully
    // transparent.
    QCOMPARE(qAlpha(general.pixel(0, 0)), 0);
    // The theme's title start colour is an "r,g,b" string, e.g. "30,30,30" becomes QColor(30, 30,
    // 30).
    const QStringList title = DDataManager::getInstance()->getThemeColorInfo().SettingsTitleColorStart.split(',');
    const QColor expected(title.value(0).toInt(), title.value(1).toInt(), title.value(2).toInt());
    // Pixel (350, 10) is near the top middle of the 700 px wide window, inside the title bar.
    QCOMPARE(QColor(general.pixel(350, 10)).rgb(), expected.rgb());
}

TAVRIX_TEST_MAIN(TestSettingsDia)
#include "tst_settingsdia.moc"
