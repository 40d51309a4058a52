/*
 * The settings dialog reads its state from the settings file when built, then writes each change
 * at once. Writes go by path through writeSetting, or through AutoStartSetting::change for auto
 * start, while m_settings is only read. When a write fails, the control goes back to the kept
 * value and a notice shows the reason. A language change reloads the translation through a
 * replaceable loader and re-sets every text. A theme change restyles the dialog through applyTheme
 * and tells the rest of the program by signal. Every way of closing passes through signalClose, so
 * sigSettingsWindowClose is emitted once.
 */
#include "app/dsettingsdia.h"
#include "appcore/appversion.h"
#include "model/logcategories.h"

#include "app/autostartsetting.h"
#include "app/dapplication.h"
#include "app/trayavailability.h"
#include "appcore/ddatamanager.h"
#include "appcore/settingsfile.h"
#include "firmware/dfirmwareinfoshow.h"
#include "platform/xdgautostart.h"
#include "ui_dsettingsdia.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/escapefromanywindow.h"
#include "widgets/readablecolour.h"
#include "widgets/textfit.h"
#include "widgets/themedcombobox.h"
#include "widgets/windowshape.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QListView>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

namespace {

// The language box, in its order: the name each language has in itself (never
// translated) and the language number that is stored.
struct LanguageRow
{
    const char *text;  // UTF-8
    int index;
};

// A row's place in the box and its stored number differ: English is the second row but stores 3.
// Lookups therefore go by the index field, never by row position.
const LanguageRow kLanguages[] = {
    {"简体中文", 1}, {"English", 3},   {"繁體中文", 2},  {"한국어", 5},      {"Русский", 6},
    {"日本語", 4},   {"Español", 8},   {"Português", 9}, {"Deutsch", 10},    {"Italiano", 11},
    {"Polski", 12},  {"Français", 13}, {"العربية", 7},   {"Українська", 14}, {"Čeština", 15},
};

// Theme numbers in the order of the theme box.
constexpr int kThemeCount = 5;
// Serves both as the number of the "Other" theme and as the count of themes offered without a user
// config. In that case fillThemeBox adds only themes 0 to 3.
constexpr int kOtherTheme = 4;
// Only marked for translation here; themeName runs tr at each call, so the theme box follows the
// current language.
const char *const kThemeNames[kThemeCount]
    = {QT_TRANSLATE_NOOP("DSettingsDia", "Dark"), QT_TRANSLATE_NOOP("DSettingsDia", "Light"),
       QT_TRANSLATE_NOOP("DSettingsDia", "Blue"), QT_TRANSLATE_NOOP("DSettingsDia", "Pink"),
       QT_TRANSLATE_NOOP("DSettingsDia", "Other")};

// Group/name paths in the settings file. The same keys are read through m_settings and written
// through SettingsFile::setValues.
const QString kAutoStartKey = QStringLiteral("AutoStart/isAutoStart");
const QString kCloseToTrayKey = QStringLiteral("CloseToTray/isCloseToTray");
const QString kLanguageKey = QStringLiteral("Language/selectLanguageIndex");
const QString kThemeKey = QStringLiteral("Theme/selectThemeIndex");
const QString kBgImageKey = QStringLiteral("ThemeBgImage/BgImageIsUsing");

// Used when the default settings name no web page of their own.
const QString kMakerWebPage = QStringLiteral("https://www.quorin.example");

// A function-local static, so every dialog shares one loader and setLanguageLoader replaces it for
// all later changes. The default returns false when no DApplication exists, and the caller then
// skips the retranslation.
DSettingsDia::LanguageLoader &languageLoader()
{
    static DSettingsDia::LanguageLoader loader = [](int language) {
        DApplication *app = DApplication::instance();
        return app && app->setLanguage(language);
    };
    return loader;
}

QString themeName(int index)
{
    // An index outside 0 to 4 falls back to theme 0: themeName(7) gives the translated "Dark".
    return DSettingsDia::tr(kThemeNames[(index >= 0 && index < kThemeCount) ? index : 0]);
}

// The red, green and blue fields of a theme colour text.
QString rgbFields(const QString &color)
{
    // Keeps the first three comma-separated fields: "10,20,30,255" becomes "10,20,30". applyTheme
    // appends its own alpha to the result.
    return color.section(QLatin1Char(','), 0, 2);
}

}  // namespace

DSettingsDia::DSettingsDia(QWidget *parent) : QDialog(parent), m_ui(new Ui::DSettingsDia)
{
    m_ui->setupUi(this);
    // A frameless tool window: the title frame and rounded borders come from the style sheets
    // applied in applyTheme.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShape::followRoundedRect(this, 12);  // no black corners without a compositor
    setFixedSize(700, 500);
    rejectOnEscapeFromAnyWindow(this);

    setTexts();
    // The theme section stays hidden: theme and background pictures keep what the
    // settings file holds.
    for (QWidget *hidden : {static_cast<QWidget *>(m_ui->frame_15), static_cast<QWidget *>(m_ui->frame_18),
                            static_cast<QWidget *>(m_ui->frame_19), static_cast<QWidget *>(m_ui->checkBox_UsingBgImage),
                            static_cast<QWidget *>(m_ui->frame_6)})
        hidden->hide();

    // Id 0 shows the Settings page; onCurIndexChanged treats any other id as the About page.
    auto *pages = new QButtonGroup(this);
    pages->addButton(m_ui->pushButton_General, 0);
    pages->addButton(m_ui->pushButton_About, 1);
    connect(pages, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    // Every notice speaks of a control of the Settings page: it lies on that page, its
    // lines no wider than the page, never across the navigation column beside it.
    m_notice = new CbNotice(m_ui->page_Settings);
    m_notice->setTextPixelSize(16);
    // The notice lies in the room under the last control of the page, where it covers
    // none: a click on a control always reaches it, not a notice lying over it.
    auto *noticeRoom = new QWidget(m_ui->page_Settings);
    noticeRoom->setObjectName(QStringLiteral("widget_NoticeRoom"));
    noticeRoom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // removeItem does not free the spacer, so it is deleted by hand. The expanding notice room
    // then takes its place and the leftover height under the controls.
    m_ui->verticalLayout_Settings->removeItem(m_ui->verticalSpacer_Settings);
    delete m_ui->verticalSpacer_Settings;
    m_ui->verticalLayout_Settings->addWidget(noticeRoom);
    m_notice->setRoom(noticeRoom);

    m_settingsPath = DDataManager::getInstance()->getSettingsFilePath();
    // The dialog owns this object and deletes it in the destructor. It is used only to read kept
    // values, including the rollback after a failed write.
    m_settings = SettingsFile::open(m_settingsPath);

    // A missing key reads as false, so a new settings file shows both boxes unchecked.
    m_ui->checkBox_AutoStart->setChecked(m_settings->value(kAutoStartKey, false).toBool());
    m_ui->checkBox_Close->setChecked(m_settings->value(kCloseToTrayKey, false).toBool());

    m_ui->stackedWidget->setCurrentWidget(m_ui->page_Settings);
    // Checked by hand so the navigation button matches the page chosen just above.
    m_ui->pushButton_General->setChecked(true);

    // List views, so that the style sheet's item height applies.
    m_ui->comboBox_Language->setView(new QListView(m_ui->comboBox_Language));
    m_ui->comboBox_Theme->setView(new QListView(m_ui->comboBox_Theme));
    // A list taken before the theme's sheet asks for a plain drop-down was set up
    // for a screen-tall pop-up, without a scroll bar: a list cut short by the screen
    // would give no sign of the rows below.
    for (QComboBox *box : {m_ui->comboBox_Language, m_ui->comboBox_Theme})
        box->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Filling and selecting must not count as the user's choice.
    m_ui->comboBox_Language->blockSignals(true);
    // Unblocked again only after both boxes are filled and selected, so no currentIndexChanged
    // handler writes a setting during construction.
    m_ui->comboBox_Theme->blockSignals(true);
    for (const LanguageRow &row : kLanguages)
        m_ui->comboBox_Language->addItem(QString::fromUtf8(row.text));
    // The list opens with as many languages in view as the screen has room for.
    m_ui->comboBox_Language->setMaxVisibleItems(m_ui->comboBox_Language->count());
    // Must run before selectTheme: selectTheme finds its item by the texts added here.
    fillThemeBox();
    showKeptLanguage();
    m_themeIndex = m_settings->value(kThemeKey, 0).toInt();
    // If the kept theme is not offered, for example 4 without a user config, the box stays on its
    // first item while m_themeIndex keeps 4.
    selectTheme(m_themeIndex);
    m_ui->comboBox_Language->blockSignals(false);
    m_ui->comboBox_Theme->blockSignals(false);

    m_ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->isBgImageUsing());

    // Runs before applyTheme, because the link text built there needs m_companyName.
    fillAboutPage();
    connect(m_ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLinkActivated);
    // Only the logo frame is watched; eventFilter opens the firmware information on a left
    // double-click.
    m_ui->frame_LogoSet->installEventFilter(this);
    applyTheme();
}

DSettingsDia::~DSettingsDia()
{
    // The Ui object and m_settings are not QObjects with this parent, so they are freed here. The
    // widgets go with the dialog.
    delete m_settings;
    delete m_ui;
}

void DSettingsDia::setLanguageLoader(LanguageLoader loader)
{
    // Static: the new loader serves every dialog from now on, not just this one.
    languageLoader() = std::move(loader);
}

int DSettingsDia::languageIndexForText(const QString &text)
{
    // Checked in the order of the language numbers, the first contained name wins.
    for (int index = 1; index <= 15; ++index) {
        const QString name = languageText(index);
        if (!name.isEmpty() && text.contains(name))
            return index;
    }
    return 1;
}

QString DSettingsDia::languageText(int index)
{
    // A number not in the table, such as 0 or 16, falls through to the empty string.
    for (const LanguageRow &row : kLanguages) {
        if (row.index == index)
            return QString::fromUtf8(row.text);
    }
    return QString();
}

void DSettingsDia::showNoUpgradeableDevices()
{
    showNotice(QObject::tr("No upgradeable devices found"));
}

void DSettingsDia::setTexts()
{
    // Called from the constructor and again after each language change, after retranslateUi has
    // reset the designer texts.
    m_ui->label_Title->setText(QObject::tr("Settings"));
    m_ui->pushButton_General->setText(QObject::tr("General"));
    m_ui->pushButton_About->setText(QObject::tr("About"));
    m_ui->label->setText(QObject::tr("Language"));
    m_ui->label_2->setText(QObject::tr("Theme"));
    // Named after what they choose: a box's own text is its value, read out as such.
    m_ui->comboBox_Language->setAccessibleName(m_ui->label->text());
    m_ui->comboBox_Theme->setAccessibleName(m_ui->label_2->text());
    m_ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    m_ui->label_3->setText(QObject::tr("Auto start"));
    m_ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    // Closing to a tray that the desktop does not show would hide the program for
    // good: the option is kept but cannot be used, and says why.
    const bool tray = TrayAvailability::isAvailable();
    m_ui->checkBox_Close->setEnabled(tray);
    TextFit::setText(m_ui->checkBox_Close,
                     tray ? QObject::tr("Close startup to tray")
                          : QObject::tr("Close startup to tray (no system tray found)"));
    m_ui->label_4->setText(QObject::tr("Upgrade"));
    m_ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
}

void DSettingsDia::fillThemeBox()
{
    m_ui->comboBox_Theme->clear();
    // With a user config the box lists all five themes, "Other" included; without one, only the
    // first four.
    const int count = DDataManager::getInstance()->isUserConfig() ? kThemeCount : kOtherTheme;
    for (int i = 0; i < count; ++i)
        m_ui->comboBox_Theme->addItem(themeName(i));
}

void DSettingsDia::selectTheme(int index)
{
    // A theme the box does not offer leaves the selection as it is.
    const int item = m_ui->comboBox_Theme->findText(themeName(index));
    if (item >= 0)
        m_ui->comboBox_Theme->setCurrentIndex(item);
}

void DSettingsDia::showKeptLanguage()
{
    // Blocks only until the function returns. A stored number without a name, such as 0 or 20,
    // shows the language of number 1 instead.
    const QSignalBlocker blocker(m_ui->comboBox_Language);
    const QString language = languageText(m_settings->value(kLanguageKey, 1).toInt());
    m_ui->comboBox_Language->setCurrentText(language.isEmpty() ? languageText(1) : language);
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        m_ui->stackedWidget->setCurrentWidget(m_ui->page_Settings);
        return;
    }
    // The About page is refilled every time it is shown, so its texts follow the current language.
    fillAboutPage();
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_TipInfo);
}

bool DSettingsDia::writeSetting(const QString &key, const QVariant &value)
{
    // An empty string means the value was written; any other text is the reason shown to the user.
    const QString failure = SettingsFile::setValues(m_settingsPath, {{key, value}});
    if (!failure.isEmpty())
        showFailure(failure);
    return failure.isEmpty();
}

void DSettingsDia::showNotice(const QString &text)
{
    // Both notice kinds are placed at the centre of the dialog's own rectangle.
    m_notice->showMessageAt(text, rect().center());
}

void DSettingsDia::showFailure(const QString &text)
{
    m_notice->showFailureAt(text, rect().center());
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    bool nowOn = false;
    // nowOn gets the state actually in force, whether or not the change failed.
    const QString failure = AutoStartSetting::change(m_settingsPath, m_ui->checkBox_AutoStart->isChecked(),
                                                     QCoreApplication::applicationName(), m_companyName,
                                                     QCoreApplication::applicationFilePath(), &nowOn);
    // The box says what the desktop will really do at the next log-in.
    m_ui->checkBox_AutoStart->setChecked(nowOn);
    if (failure.isEmpty())
        showNotice(QObject::tr("Set config success"));
    else
        showFailure(failure);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    // On failure the box goes back to the kept value read through m_settings.
    if (writeSetting(kCloseToTrayKey, m_ui->checkBox_Close->isChecked()))
        showNotice(QObject::tr("Set config success"));
    else
        m_ui->checkBox_Close->setChecked(m_settings->value(kCloseToTrayKey, false).toBool());
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(const QString &text)
{
    // The number is stored as it is; the language is loaded only once the write has succeeded.
    const int index = languageIndexForText(text);
    // A choice the file does not keep is not applied either: the next start would
    // come back in the kept language, so the window stays in it now.
    if (!writeSetting(kLanguageKey, index)) {
        showKeptLanguage();
        return;
    }
    // Without a loader, or when loading fails, the choice stays written but the window keeps its
    // current texts.
    if (!languageLoader() || !languageLoader()(index))
        return;

    // Blocked because refilling the theme box changes its current item, which would otherwise
    // write a theme and restyle the dialog.
    m_ui->comboBox_Theme->blockSignals(true);
    // Must come before setTexts, which overwrites labels that retranslateUi would otherwise reset
    // again.
    m_ui->retranslateUi(this);
    fillThemeBox();
    selectTheme(m_themeIndex);
    setTexts();
    // Lets the rest of the program retranslate its own windows.
    Q_EMIT sigUpdateAllUI();
    m_ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(const QString &text)
{
    int index = 0;
    // Maps the text back to a number through the names in the current language. Text that matches
    // none gives 0.
    for (int i = 0; i < kThemeCount; ++i) {
        if (text.contains(themeName(i))) {
            index = i;
            break;
        }
    }
    if (!writeSetting(kThemeKey, index)) {
        // Goes back to the kept theme without firing this handler again.
        const QSignalBlocker blocker(m_ui->comboBox_Theme);
        selectTheme(m_themeIndex);
        return;
    }
    // The order matters: the data manager switches theme first, applyTheme then reads that theme's
    // colours, and only then is the program told.
    m_themeIndex = index;
    DDataManager::getInstance()->setTheme(index);
    applyTheme();
    Q_EMIT sigChangeAppTheme(m_themeIndex);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = m_ui->checkBox_UsingBgImage->isChecked();
    DDataManager *data = DDataManager::getInstance();
    // On failure the box is reset from the data manager, whose flag has not yet changed.
    if (!writeSetting(kBgImageKey, on)) {
        m_ui->checkBox_UsingBgImage->setChecked(data->isBgImageUsing());
        return;
    }
    data->setBgImageUsing(on);
    // The theme is set again with the same number once the flag has changed, then the dialog is
    // restyled.
    data->setTheme(m_themeIndex);
    applyTheme();
    Q_EMIT sigChangeAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    Q_EMIT sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    Q_EMIT sigUpdateApp();
}

void DSettingsDia::fillAboutPage()
{
    // Read from the default settings resource on every call, not from the user's settings file.
    QSettings defaults(QString::fromLatin1(DDataManager::kDefaultSettingsResource), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    // m_companyName also serves as the vendor name given to AutoStartSetting::change.
    m_companyName = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    m_companyLink = defaults.value(QStringLiteral("CompanyLink/ComLink"), kMakerWebPage).toString();
    m_ui->label_AppName->setText(m_companyName);
    // The line is language text, so it comes from the translations, not from the
    // settings resource (which holds one text for every language).
    m_ui->label_Copyright->setText(QObject::tr("Copyright © %1. All rights reserved.").arg(m_companyName));
    m_ui->label_AppVersion->setText(AppVersion::displayText());
    // The link stays hidden unless the resource sets showStatus to true.
    m_ui->label_Link->setVisible(defaults.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());
    m_ui->label_Link->setAlignment(Qt::AlignCenter);
    updateLinkText();
}

void DSettingsDia::updateLinkText()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // Arguments: 1 is the escaped company name, 2 the checked text colour placed inside rgb(), and
    // 3 the theme font. The href holds only the name; onLinkActivated ignores it.
    const QString link = tr("<span style=\" font-family:'%3'; font-size:12pt; color:#ff6666;\"></span>"
                            "<a href=\"Company|%1|\"><span style=\" font-size:12pt; text-decoration: underline; "
                            "color:rgb(%2);\">%1</span></a>")
                             .arg(m_companyName.toHtmlEscaped(), theme.TextCheckedColor, theme.TextFont);
    m_ui->label_Link->setText(link);
}

void DSettingsDia::onLinkActivated(QString str)
{
    // The anchor only names the company; the address comes from the default settings.
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink));
}

// Rebuilds every style sheet and font from the theme the data manager holds right now.
void DSettingsDia::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColorInfo t = data->getThemeColorInfo();

    QColor background = ArrowWidget::colorFromThemeText(t.AllBgColor);
    // Alpha 200 of 255 lets the dialog show faintly through the notice.
    background.setAlpha(200);
    m_notice->setBackgroundColor(background);
    m_notice->setTextColor(ArrowWidget::colorFromThemeText(t.TextCheckedColor));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    m_ui->frame_16->setStyleSheet(
        QStringLiteral("QFrame#frame_16{border:1px solid rgb(%1); background-color:rgb(%2); border-radius:12px;}")
            .arg(t.TextCheckedColor, t.SettingsBgColor));
    m_ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       " QLabel#label_Title{color:rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.SettingsBorderColor, t.TextCheckedColor));
    m_ui->frame_LogoSet->setStyleSheet(
        QStringLiteral("QFrame#frame_LogoSet{border-image:url(:/images/tavrixLogo.png);}"));
    m_ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1); border-bottom-left-radius:12px;"
                       " border-bottom-right-radius:12px;}")
            .arg(t.SettingsBgColor));
    m_ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border:none; border-right:3px solid rgb(%1);}").arg(t.SettingsBorderColor));
    m_ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{border:none; background-color:rgb(%1); color:rgb(%2); font-weight:bold;"
                       " font-size:11pt; font-family:'%3';}"
                       " QPushButton:hover{background-color:rgb(%4);}"
                       " QPushButton:pressed, QPushButton:checked{color:rgb(%5); background-color:rgb(%6);}")
            .arg(t.SettingsControlDefaultColor, t.TextDefaultColor, t.TextFont, t.SettingsControlHoverBgColor,
                 t.TextCheckedColor, t.SettingsControlSelectedBgColor));
    // The combo box text colour is worked out from the control background and the default text
    // colour, not taken straight from the theme.
    const QColor boxText = ReadableColour::on(ArrowWidget::colorFromThemeText(t.SettingsControlDefaultColor),
                                              ArrowWidget::colorFromThemeText(t.TextDefaultColor));
    m_ui->page_Settings->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font-weight:bold; font-size:10pt; font-family:'%2';}"
                       " QComboBox{background-color:rgb(%3); border:1px solid rgb(%4); color:rgb(%5);"
                       " font-weight:bold; font-size:10pt; font-family:'%2'; border-radius:4px; padding-left:5px;}"
                       " QComboBox:hover{border:1px solid rgb(%1);}"
                       " QComboBox::drop-down{width:20px; border:none;}"
                       " QComboBox::down-arrow{image:url(:/images/publicIco/comboBoxDef.png);}"
                       " QComboBox::down-arrow:on{image:url(:/images/publicIco/comboBoxSel.png);}")
            .arg(t.TextCheckedColor, t.TextFont, t.SettingsControlDefaultColor,
                 ReadableColour::outlineText(t.SettingsBgColor, t.SettingsBorderColor),
                 ReadableColour::sheetText(boxText))
        + ThemedComboBox::listSheet(t, t.SettingsControlDefaultColor));
    // One sheet is shared by the check boxes inside frame_7 and by the background image box, which
    // lies outside it.
    const QString checkBoxes
        = QStringLiteral("QCheckBox{color:rgb(%1); font-weight:bold; font-size:10pt; font-family:'%3';}"
                         " QCheckBox:checked{color:rgb(%2);}"
                         " QCheckBox::indicator{width:13px; height:13px;}"
                         " QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                         " QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
              .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    m_ui->frame_7->setStyleSheet(checkBoxes);
    m_ui->checkBox_UsingBgImage->setStyleSheet(checkBoxes);

    const QString aboutLabel
        = QStringLiteral("QLabel{color:rgb(%1); font-weight:bold; font-size:%2pt; font-family:'%3';}");
    m_ui->label_AppName->setStyleSheet(aboutLabel.arg(t.TextCheckedColor, QStringLiteral("16"), t.TextFont));
    m_ui->label_APP->setStyleSheet(aboutLabel.arg(t.TextCheckedColor, QStringLiteral("12"), t.TextFont));
    m_ui->label_Copyright->setStyleSheet(aboutLabel.arg(t.TextCheckedColor, QStringLiteral("10"), t.TextFont));
    m_ui->label_AppVersion->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);}").arg(t.TextCheckedColor));
    QFont versionFont = data->getFont(0);
    versionFont.setPointSize(12);
    m_ui->label_AppVersion->setFont(versionFont);

    // Hover and press show a fully transparent background: the three fields from rgbFields plus an
    // alpha of 0.
    const QString buttons
        = QStringLiteral("QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2);"
                         " color:rgb(%3); font-weight:bold; font-size:10pt; font-family:'%4';}"
                         " QPushButton:hover, QPushButton:pressed{background-color:rgba(%5, 0);"
                         " border:2px solid rgb(%6);}"
                         " QPushButton:pressed{color:rgb(%6);}")
              .arg(ReadableColour::outlineText(t.SettingsBgColor, t.SettingsControlBorderColor),
                   t.SettingsControlDefaultColor, t.TextDefaultColor, t.TextFont,
                   rgbFields(t.SettingsControlHoverBgColor), t.TextCheckedColor);
    for (QPushButton *button :
         {m_ui->pushButton_CheckAppUpdate, m_ui->pushButton_UpgradeCheck, m_ui->pushButton_Feedback,
          m_ui->pushButton_FeedbackLog, m_ui->pushButton_Support, m_ui->pushButton_Manual})
        button->setStyleSheet(buttons);

    // The link's colour lives in its HTML, not in a sheet, so the text is rebuilt for the new
    // theme.
    updateLinkText();
    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(12);
    m_ui->label_Title->setFont(titleFont);
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left double-click on the logo frame is handled and consumed; everything else goes to
    // QDialog.
    if (watched == m_ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Stays a child of this dialog; its result is of no interest.
        auto *info = new DFirmwareInfoShow(this);
        // Modal: blocks until the information window closes.
        info->exec();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::signalClose()
{
    // Whichever way the dialog goes, its close is told once.
    if (m_closeSignalled)
        return;
    m_closeSignalled = true;
    Q_EMIT sigSettingsWindowClose();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // close() also reaches closeEvent, which calls signalClose again; the flag keeps the signal to
    // one emission.
    signalClose();
    close();
}

void DSettingsDia::reject()
{
    signalClose();
    close();
}

void DSettingsDia::closeEvent(QCloseEvent *event)
{
    qCDebug(lcApp) << "The settings dialog closes";
    signalClose();
    // The close is always accepted; nothing is left to save, as each change was written when made.
    event->accept();
}
