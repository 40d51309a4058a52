/*
 * Tests QtLinguist against the compiled translation files and the widgets that show the translated
 * texts. Each test builds its own QtLinguist on a folder, calls loadLanguage, and then reads the
 * texts back through real objects such as the main window's close tooltip, form labels, plural
 * questions, macro captions and soft-keyboard keys. The tests cover how locales map to languages,
 * loading each language file, what a rejected load or a missing file leaves on screen, English
 * corrections of source texts, and plural forms. The .ts sources are also parsed, to check every
 * counted text in every language.
 */
#include "advancedkeys/dseniorkeyspage.h"
#include "app/dmainwidget.h"
#include "appcore/qtlinguist.h"
#include "firmware/dfirmwareinfoshow.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keyboardview/softkeyboardbutcustom.h"
#include "lighting/dcustomlightlistitem.h"
#include "macros/macroeventmodel.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

QString builtTranslations()
{
    // The compiled .qm files live under the folder named by TAVRIX_BIN_DIR. If that variable is
    // unset, the path becomes just "/translation".
    return QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation";
}

QString closeTip(DMainWidget &w)
{
    // The window is refreshed first so that its tooltip shows whichever language was loaded last.
    // The close button's tooltip is the text that several tests use to check which language is
    // showing.
    w.onUpdateAllUI();
    return w.findChild<QPushButton *>("pushButton_Close")->toolTip();
}

}  // namespace

class TestQtLinguist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemLanguageMapping_data();
    void systemLanguageMapping();
    void everyLanguageLoadsAndTranslatesTitleBar_data();
    void everyLanguageLoadsAndTranslatesTitleBar();
    void unknownLanguageChangesNothing();
    void missingFileFallsBackToSourceTexts();
    void englishShowsSourceMisspellingsMended_data();
    void englishShowsSourceMisspellingsMended();
    void formTextsFollowTheirClassName();
    void storedKeyAndLightNamesShowTranslated_data();
    void storedKeyAndLightNamesShowTranslated();
    void softKeyboardShowsKeyNamesInTheLanguage();
    void countsTakeTheLanguagesPluralForm_data();
    void countsTakeTheLanguagesPluralForm();
    void everyCountedTextShowsItsCount();
};

// Region variants map to their base language, so en_GB, de_AT and fr_CA give English, German and
// French. Both zh_TW and zh_HK give Zh_TR. A locale with no language of its own, such as nl_NL,
// falls back to English.
void TestQtLinguist::systemLanguageMapping_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese, China") << "zh_CN" << int(QtLinguist::Zh_SM);
    QTest::newRow("Chinese, Taiwan") << "zh_TW" << int(QtLinguist::Zh_TR);
    QTest::newRow("Chinese, Hong Kong") << "zh_HK" << int(QtLinguist::Zh_TR);
    QTest::newRow("English, UK") << "en_GB" << int(QtLinguist::English);
    QTest::newRow("Japanese") << "ja_JP" << int(QtLinguist::Japanese);
    QTest::newRow("Korean") << "ko_KR" << int(QtLinguist::Korean);
    QTest::newRow("Russian") << "ru_RU" << int(QtLinguist::Russian);
    QTest::newRow("Arabic") << "ar_EG" << int(QtLinguist::Arabic);
    QTest::newRow("Spanish") << "es_MX" << int(QtLinguist::Spanish);
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << int(QtLinguist::Portugal);
    QTest::newRow("German") << "de_AT" << int(QtLinguist::German);
    QTest::newRow("Italian") << "it_IT" << int(QtLinguist::Italian);
    QTest::newRow("Polish") << "pl_PL" << int(QtLinguist::Polish);
    QTest::newRow("French, Canada") << "fr_CA" << int(QtLinguist::French);
    QTest::newRow("Ukrainian") << "uk_UA" << int(QtLinguist::Ukrainian);
    QTest::newRow("Czech") << "cs_CZ" << int(QtLinguist::Czech);
    QTest::newRow("Dutch falls back to English") << "nl_NL" << int(QtLinguist::English);
}

void TestQtLinguist::systemLanguageMapping()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
}

void TestQtLinguist::everyLanguageLoadsAndTranslatesTitleBar_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("close");
    const char *rows[][3] = {
        {"Zh_SM.qm", "关闭"},      {"Zh_TR.qm", "關閉"},        {"English.qm", "Close"},  {"Japanese.qm", "閉じる"},
        {"Korean.qm", "닫기"},     {"Russian.qm", "Закрыть"},   {"Arabic.qm", "إغلاق"},   {"Spanish.qm", "Cerrar"},
        {"Portugal.qm", "Fechar"}, {"German.qm", "Schließen"},  {"Italian.qm", "Chiudi"}, {"Polish.qm", "Zamknij"},
        {"French.qm", "Fermer"},   {"Ukrainian.qm", "Закрити"}, {"Czech.qm", "Zavřít"},
    };
    // Language numbers are i + 1, so Zh_SM.qm is 1 and Czech.qm is 15. The loop bound must equal
    // the number of rows. The values 0 and 16, which lie on either side of this range, are the
    // ones unknownLanguageChangesNothing expects to be rejected.
    for (int i = 0; i < 15; ++i)
        QTest::newRow(rows[i][0]) << i + 1 << QString(rows[i][0]) << QString::fromUtf8(rows[i][1]);
}

void TestQtLinguist::everyLanguageLoadsAndTranslatesTitleBar()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, close);
    QtLinguist linguist(builtTranslations());
    // fileName must give the exact file name for the number, and loadLanguage must then find that
    // file in the built folder.
    QCOMPARE(linguist.fileName(language), file);
    QVERIFY(linguist.loadLanguage(language));
    DMainWidget w;
    QCOMPARE(closeTip(w), close);
    // The "Quit(&Q)" text must also come out non-empty once the language is loaded.
    QCOMPARE(QObject::tr("Quit(&Q)").isEmpty(), false);
    // The window's own buttons and the picture's zoom are told apart by their names.
    QStringList names;
    for (const char *button :
         {"pushButton_Min", "pushButton_Max", "pushButton_Close", "pushButton_MoreSmall", "pushButton_MoreBig"}) {
        auto *b = w.findChild<QWidget *>(button);
        QVERIFY2(b, button);
        names << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    }
    // The set is as large as the list only if all five accessible names differ. For example, two
    // buttons both named "Close" would leave a set of 4 against a list of 5.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

void TestQtLinguist::unknownLanguageChangesNothing()
{
    QtLinguist linguist(builtTranslations());
    QVERIFY(linguist.loadLanguage(QtLinguist::French));
    DMainWidget w;
    // French is loaded first. After each rejected number, the tooltip must still read "Fermer", so
    // a failed load of an unknown language leaves the previous language in place.
    for (int outside : {0, 16, -1}) {
        QVERIFY(!linguist.loadLanguage(outside));
        QCOMPARE(closeTip(w), QString("Fermer"));
    }
}

void TestQtLinguist::missingFileFallsBackToSourceTexts()
{
    // Only French is there.
    QTemporaryDir dir;
    // The temporary folder holds a copy of French.qm and nothing else.
    QVERIFY(QFile::copy(builtTranslations() + "/French.qm", dir.filePath("French.qm")));
    QtLinguist linguist(dir.path());
    DMainWidget w;
    QVERIFY(linguist.loadLanguage(QtLinguist::French));
    QCOMPARE(closeTip(w), QString("Fermer"));
    QVERIFY(!linguist.loadLanguage(QtLinguist::German));
    // The German load fails because its file is missing, and the tooltip goes back to the source
    // text "Close". Unlike an unknown number, a missing file removes the previous language.
    QCOMPARE(closeTip(w), QString("Close"));

    // A folder that does not exist makes even English fail to load.
    QtLinguist nowhere(dir.filePath("absent"));
    QVERIFY(!nowhere.loadLanguage(QtLinguist::English));
}

void TestQtLinguist::englishShowsSourceMisspellingsMended_data()
{
    // Stored files and the other languages key on the source texts, which stay as
    // they are; English shows them spelt right, and saying what is true.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    // "Unknow" is fixed in two contexts, QObject and DDevicePage, so the correction must be
    // present in each context's entry.
    QTest::newRow("key name") << "QObject"
                              << "Unknow"
                              << "Unknown";
    QTest::newRow("notice") << "DDevicePage"
                            << "Unknow"
                            << "Unknown";
    QTest::newRow("multimedia") << "QObject"
                                << "Continous playback on/off"
                                << "Continuous playback on/off";
    QTest::newRow("calibration") << "DDevicePage"
                                 << "The key calibration runing"
                                 << "The key calibration is running";
    // Said on a click on the card of the keyboard in use: nothing was turned on.
    QTest::newRow("card in use") << "DDevicePage"
                                 << "The device has been turned on"
                                 << "The device is already open";
}

void TestQtLinguist::englishShowsSourceMisspellingsMended()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QtLinguist linguist(builtTranslations());
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    // The lookup uses the context and the source text directly, which is also how the loaded
    // translator matches entries.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), shown);
}

void TestQtLinguist::formTextsFollowTheirClassName()
{
    // A form's texts are translated in the context of its class name: the context in
    // the translation files must be renamed with the class.
    QTemporaryDir emu;
    // TAVRIX_EMU_DIR points at an empty temporary folder while the dialog is built, and is unset
    // after the check.
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    QtLinguist linguist(builtTranslations());
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    DFirmwareInfoShow dialog;
    // The German text can only appear if the context in the translation file matches the form's
    // class name.
    QCOMPARE(dialog.findChild<QLabel *>("label_10")->text(), QString("Firmware-Informationen"));
    qunsetenv("TAVRIX_EMU_DIR");
}

void TestQtLinguist::countsTakeTheLanguagesPluralForm_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("begins");
    const struct
    {
        QtLinguist::Language language;
        int count;
        const char *begins;
    } rows[] = {
        {QtLinguist::English, 1, "1 key is bound to this advanced key. Delete it? The key goes back to its default"},
        {QtLinguist::English, 2, "2 keys are bound to this advanced key. Delete it? The keys go back to their"},
        {QtLinguist::German, 1, "1 Taste ist"},
        {QtLinguist::German, 3, "3 Tasten sind"},
        {QtLinguist::French, 1, "1 touche est"},
        {QtLinguist::French, 2, "2 touches sont"},
        // One, few and many, by the last digits.
        {QtLinguist::Russian, 1, "1 клавиша назначена"},
        {QtLinguist::Russian, 3, "3 клавиши назначены"},
        {QtLinguist::Russian, 5, "5 клавиш назначено"},
        {QtLinguist::Russian, 11, "11 клавиш назначено"},
        {QtLinguist::Russian, 21, "21 клавиша назначена"},
        {QtLinguist::Ukrainian, 22, "22 клавіші призначено"},
        {QtLinguist::Polish, 1, "1 klawisz jest"},
        {QtLinguist::Polish, 12, "12 klawiszy jest"},
        {QtLinguist::Polish, 22, "22 klawisze są"},
        {QtLinguist::Czech, 4, "Na tuto rozšířenou klávesu jsou přiřazeny 4 klávesy"},
        {QtLinguist::Czech, 5, "Na tuto rozšířenou klávesu je přiřazeno 5 kláves"},
        // Arabic counts one and two by the noun's own forms.
        {QtLinguist::Arabic, 1, "مفتاح واحد مرتبط"},
        {QtLinguist::Arabic, 2, "مفتاحان مرتبطان"},
        {QtLinguist::Arabic, 7, "عدد المفاتيح المرتبطة بهذا المفتاح المتقدم: 7."},
        {QtLinguist::Japanese, 1, "1 個のキー"},
    };
    // Row names come from the enum's key text, such as "Russian, 21", so Language must be known to
    // QMetaEnum.
    for (const auto &row : rows)
        QTest::addRow("%s, %d", QMetaEnum::fromType<QtLinguist::Language>().valueToKey(row.language), row.count)
            << int(row.language) << row.count << QString::fromUtf8(row.begins);
}

// "1 keys are bound ...": a count reads in the form its language gives that number.
void TestQtLinguist::countsTakeTheLanguagesPluralForm()
{
    QFETCH(int, language);
    QFETCH(int, count);
    QFETCH(QString, begins);
    QtLinguist linguist(builtTranslations());
    QVERIFY(linguist.loadLanguage(language));
    // Only the beginning of the question is compared, so the rest of the sentence may change
    // without breaking the test. Under the Russian rule, 21 ends in 1 but not in 11, so it takes
    // the same form as 1. The number 11 takes the same form as 5.
    const QString question = DSeniorKeysPage::boundKeysQuestion(count);
    QVERIFY2(question.startsWith(begins), qPrintable(question));
}

// Every text with a count, in every language, shows the number it is given (no form
// left without it, none showing "%n"), and each language has a text of its own for it.
void TestQtLinguist::everyCountedTextShowsItsCount()
{
    // One .ts source file is read per enum key, so each key name must match a file name such as
    // "German.ts".
    const QString folder = QString::fromLocal8Bit(qgetenv("TAVRIX_SOURCE_DIR")) + "/translation";
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    int counted = 0;
    for (int i = 0; i < languages.keyCount(); ++i) {
        const QString name = QString::fromLatin1(languages.key(i));
        QFile file(folder + '/' + name + ".ts");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QList<QPair<QString, QString>> texts;  // context, source
        QXmlStreamReader xml(&file);
        QString context;
        bool numerus = false;
        // A <name> element sets the current context. Each <message> element resets the numerus
        // flag from its own attribute, so only the <source> of a counted message is collected,
        // paired with its context.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            else if (xml.name() == QLatin1String("source") && numerus)
                texts.append({context, xml.readElementText()});
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Each language file must hold at least seven counted texts, so an almost empty file fails
        // here.
        QVERIFY2(texts.size() >= 7, qPrintable(name));
        QtLinguist linguist(builtTranslations());
        QVERIFY(linguist.loadLanguage(languages.value(i)));
        for (const auto &text : qAsConst(texts)) {
            const QByteArray context = text.first.toUtf8();
            const QByteArray source = text.second.toUtf8();
            // The counts cover the small-number, teen, and 21/22/25 endings, as well as
            // three-digit numbers, so that every plural form of these languages gets checked.
            for (int n : {1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 111}) {
                const QString shown = QCoreApplication::translate(context, source, nullptr, n);
                const QString where = QStringLiteral("%1, %2: %3").arg(name).arg(n).arg(shown);
                QVERIFY2(!shown.contains("%n"), qPrintable(where));
                // Outside English, the shown text must differ from the source with its number
                // filled in, which shows that the language has its own text. English may show its
                // source unchanged.
                if (name != QLatin1String("English"))
                    QVERIFY2(shown != QString(text.second).replace("%n", QString::number(n)), qPrintable(where));
                // One and two may be told by the noun alone (as Arabic does).
                if (n > 2)
                    QVERIFY2(shown.contains(QString::number(n)), qPrintable(where));
                // The count proves the loops ran at least once. Without it, an empty enum would
                // pass without checking anything.
                ++counted;
            }
        }
    }
    QVERIFY(counted > 0);
}

TAVRIX_TEST_MAIN(TestQtLinguist)
void TestQtLinguist::storedKeyAndLightNamesShowTranslated_data()
{
    // Key names of the layouts and macro events, and the custom light sets a new
    // profile starts with, are stored in English and shown in the interface's
    // language; a name the user gave, or one without a translation, stays.
    QTest::addColumn<int>("language");
    // This flag selects which path the test takes: the macro caption of a key, or a custom light
    // list row.
    QTest::addColumn<bool>("customLight");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German key") << int(QtLinguist::German) << false << "Space"
                                << "Leertaste";
    QTest::newRow("German modifier") << int(QtLinguist::German) << false << "Left Shift"
                                     << "Umschalt links";
    QTest::newRow("Chinese key") << int(QtLinguist::Zh_SM) << false << "Menu"
                                 << "菜单";
    QTest::newRow("Arabic key") << int(QtLinguist::Arabic) << false << "Up"
                                << "أعلى";
    QTest::newRow("abbreviation stays") << int(QtLinguist::German) << false << "PgUp"
                                        << "PgUp";
    QTest::newRow("German set") << int(QtLinguist::German) << true << "Alphabets"
                                << "Buchstaben";
    QTest::newRow("Chinese set") << int(QtLinguist::Zh_SM) << true << "WASD+Arrows"
                                 << "WASD+方向键";
    QTest::newRow("numbered set") << int(QtLinguist::Arabic) << true << "Custom 3"
                                  << "مخصص 3";
    QTest::newRow("user's name stays") << int(QtLinguist::German) << true << "Custom lights for games"
                                       << "Custom lights for games";
}

void TestQtLinguist::storedKeyAndLightNamesShowTranslated()
{
    QFETCH(int, language);
    QFETCH(bool, customLight);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QtLinguist linguist(builtTranslations());
    QVERIFY(linguist.loadLanguage(language));
    // The rows with customLight false check key names only, through the macro caption, and end the
    // test there.
    if (!customLight) {
        // As the macro editor's event list shows a recorded key.
        QCOMPARE(MacroEventModel::caption(QStringLiteral("key"), 0, stored), shown);
        return;
    }
    // As the lighting tab's list shows the set, which keeps its stored name.
    DCustomLightListItem row;
    row.setCustomLightInfo(QStringLiteral("2"), stored, QStringLiteral("UnUsing"), -1);
    // The row keeps the stored English name as its data, while its label shows the translation.
    QCOMPARE(row.lightName(), stored);
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->text(), shown);
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    // After English is loaded, retranslateName refreshes the label, so the stored name shows
    // again.
    row.retranslateName();
    // A language change shows it anew.
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->text(), stored);
}

void TestQtLinguist::softKeyboardShowsKeyNamesInTheLanguage()
{
    // The key picker switched to German while open: the space bar reads in German,
    // while the caption it hands on (to macros, to key names) stays the layout's.
    QtLinguist linguist(builtTranslations());
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    DVirtualKeyboardTool panel(0);
    // value() gives a null pointer when no button is stored under that index, which is why the
    // pointer is checked before use.
    SoftKeyboardButCustom *space = panel.softKeyboard()->keyButtons().value(44);
    QVERIFY(space);
    QCOMPARE(space->accessibleName(), QStringLiteral("Space"));
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    // The accessible name changes only after retranslateTexts is called. The character the key
    // hands on stays "Space" in every language.
    panel.retranslateTexts();
    QCOMPARE(space->accessibleName(), QStringLiteral("Leertaste"));
    QCOMPARE(space->keyCharacter(), QStringLiteral("Space"));
}

#include "tst_qtlinguist.moc"
