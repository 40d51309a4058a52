#include "devicepage/dperformancepage.h"

#include "appcore/ddatamanager.h"
#include "devicelink/keyboardwideprofile.h"
#include "platform/keyboardsettingslauncher.h"
#include "sdk/tavrixxml.h"
#include "ui_dperformancepage.h"
#include "widgets/readablecolour.h"
#include "widgets/textfit.h"
#include "widgets/wrappingbutton.h"

#include <QIntValidator>
#include <QResizeEvent>

namespace {

// Device type of the layout files whose keyboards have no sleep times.
constexpr int kNoSleepDeviceType = 5;

QByteArray flagText(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// A stored choice counts as on when its decimal value is not 0.
bool isOn(const char *text)
{
    return QByteArray(text).toInt() != 0;
}

const char *const kFrameStyle = "QFrame#frame_Left,QFrame#frame_Center{border:3px solid rgb(%1);border-radius:8px;}";
const char *const kCheckBoxStyle = "QCheckBox{color:rgb(%1);font:bold 10pt \"%3\";}"
                                   "QCheckBox:checked{color:rgb(%2);}"
                                   "QCheckBox::indicator{width:13px;height:13px;}"
                                   "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                                   "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}";
const char *const kLabelStyle = "QLabel{color:rgb(%1);}";
const char *const kLineEditStyle = "QLineEdit{color:rgb(%2);font:bold 8pt \"%4\";background-color:rgb(%1);"
                                   "border:1px solid rgb(%5);border-radius:4px;}"
                                   "QLineEdit:hover{border:1px solid rgb(%3);}"
                                   "QLineEdit:focus{border:1px solid rgb(%3);}";
const char *const kButtonStyle = "QPushButton{border-radius:8px;border:2px solid rgb(%1);background-color:rgb(%2);"
                                 "color:rgb(%3);}"
                                 "QPushButton:hover{background-color:rgb(%4);border:2px solid rgb(%6);}"
                                 "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);"
                                 "border:2px solid rgb(%6);}";

// The Win-lock caption's designed height.
constexpr int kLeastCaptionHeight = 24;

QFont sized(QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

DPerformancePage::DPerformancePage(QWidget *parent) : QWidget(parent), ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setTexts();
    ui->lineEdit_LightSleep->setValidator(new QIntValidator(0, kLightSleepMax, this));
    ui->lineEdit_KeyboardSleep->setValidator(new QIntValidator(kKeyboardSleepMin, kKeyboardSleepMax, this));
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

void DPerformancePage::setTexts()
{
    ui->label->setText(QObject::tr("If Win Lock is on:"));
    ui->checkBox_disableWindowsKey->setText(QObject::tr("Disable Windows key"));
    ui->checkBox_disableSHIFT_TAB->setText(QObject::tr("Disable SHIFT+TAB"));
    ui->checkBox_disableALT_TAB->setText(QObject::tr("Disable ALT+TAB"));
    ui->checkBox_disableALT_F4->setText(QObject::tr("Disable ALT+F4"));
    ui->label_2->setText(QObject::tr("Light into sleep:"));
    ui->label_3->setText(QObject::tr("Second"));
    ui->label_5->setText(QObject::tr("Keyboard into sleep:"));
    ui->label_4->setText(QObject::tr("Minute"));
    ui->pushButton_SubmitSleepTime->setText(QObject::tr("Submit"));
    ui->lineEdit_LightSleep->setAccessibleName(QObject::tr("Light into sleep:").remove(QLatin1Char(':')).trimmed());
    ui->lineEdit_KeyboardSleep->setAccessibleName(
        QObject::tr("Keyboard into sleep:").remove(QLatin1Char(':')).trimmed());
    ui->pushButton_Restore->setText(QObject::tr("Reset current profile"));
    ui->pushButton_keyboardProperties->setText(QObject::tr("Keyboard properties"));
    ui->checkBox_ProhibitSleep->setText(QObject::tr("Prohibit Sleep"));
    // Where the panels are narrow (a small screen, the device list open) the captions
    // take more lines, as the options and the buttons do, rather than being cut; their
    // letters keep clear of their sides in each language's text.
    for (QLabel *caption : {ui->label, ui->label_2, ui->label_5})
        TextFit::keepWrappedLinesVisible(caption);
}

void DPerformancePage::retranslateTexts()
{
    ui->retranslateUi(this);
    setTexts();
    // retranslateUi put the design-time numbers back into the edits.
    reloadSettings();
}

void DPerformancePage::reloadSettings()
{
    // These settings are the keyboard's, not a layer's: the FN layer shows the same.
    const KeyboardWideProfile::Ref profile = KeyboardWideProfile::defaultLayer(m_profilePath, m_profileIndex);
    ProfileFunctionInfo winLock;
    for (char *field : {winLock.altTab, winLock.altF4, winLock.shiftTab, winLock.winKey})
        qstrcpy(field, "0");
    CTavrixXML_GetProFileFunctionInfo(profile.path, profile.index, &winLock);
    // setChecked emits no clicked(), so showing the choices stores nothing.
    ui->checkBox_disableALT_TAB->setChecked(isOn(winLock.altTab));
    ui->checkBox_disableALT_F4->setChecked(isOn(winLock.altF4));
    ui->checkBox_disableSHIFT_TAB->setChecked(isOn(winLock.shiftTab));
    ui->checkBox_disableWindowsKey->setChecked(isOn(winLock.winKey));

    ProfileSleepTimeInfo sleep;
    CTavrixXML_GetProFileIntoSleepTimeInfo(profile.path, profile.index, &sleep);
    ui->lineEdit_LightSleep->setText(QString::number(sleep.lightSleepTime));
    ui->lineEdit_KeyboardSleep->setText(QString::number(sleep.keyboardSleepTime));

    DDataManager *data = DDataManager::getInstance();
    const bool prohibit = data->getProhibitSleep() != 0;
    ui->lineEdit_KeyboardSleep->setReadOnly(prohibit);
    ui->checkBox_ProhibitSleep->setChecked(prohibit);

    const bool offersProhibit = data->getCurProductName() == QLatin1String(kProhibitSleepModel);
    ui->frame_ProhibitSleep->setVisible(offersProhibit);
    if (!offersProhibit)
        ui->lineEdit_KeyboardSleep->setReadOnly(false);

    ui->frame_Center->setVisible(!data->isMagneticKeyboard() && data->getHidDeviceType() != kNoSleepDeviceType);
}

void DPerformancePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPanels();
}

void DPerformancePage::fitPanels()
{
    // Each panel has the width its texts need in one line where the page holds them
    // all; where it does not, the buttons' texts take two lines first (their column
    // has height to spare), then the options' (standing closer) and the sleep captions'
    // up to two lines together, then the captions more than two, then the buttons' more
    // than two, and only then the options more than two (their panel's height holds no
    // more). The page's own width decides, never the panels' texts, so a fit is made
    // once per size.
    QList<QWidget *> panels;
    for (QWidget *panel : {ui->frame_Right, ui->frame_Left, ui->frame_Center}) {
        if (!panel->isHidden())
            panels << panel;
    }
    int room = width() - ui->horizontalLayout->contentsMargins().left()
        - ui->horizontalLayout->contentsMargins().right() - ui->horizontalLayout_2->contentsMargins().left()
        - ui->horizontalLayout_2->contentsMargins().right() - panels.size() * ui->horizontalLayout_2->spacing();
    QVector<int> widths;
    for (QWidget *panel : panels) {
        const int oneLine = qMin(panel->sizeHint().width(), panel->maximumWidth());
        widths << oneLine;
        room -= oneLine;
    }
    QVector<int> spare;
    for (int i = 0; i < panels.size(); ++i)
        spare << widths[i] - qMin(panels[i]->minimumSizeHint().width(), widths[i]);
    // The least width at which a wrapping control's text takes at most `lines` lines.
    const auto widthForLines = [](const auto *control, int lines) {
        int narrow = qMin(control->minimumSizeHint().width(), control->sizeHint().width());
        int wide = control->sizeHint().width();
        while (narrow < wide) {
            const int middle = (narrow + wide) / 2;
            if (control->shownText(middle).count(QLatin1Char('\n')) < lines)
                wide = middle;
            else
                narrow = middle + 1;
        }
        return wide;
    };
    // The buttons first, down to where each takes two lines,
    int oneLineButtons = 0;
    int twoLineButtons = 0;
    for (WrappingPushButton *button : {ui->pushButton_Restore, ui->pushButton_keyboardProperties}) {
        if (button->isHidden())
            continue;
        oneLineButtons = qMax(oneLineButtons, button->sizeHint().width());
        twoLineButtons = qMax(twoLineButtons, widthForLines(button, 2));
    }
    const int fromButtons = qBound(0, -room, qMin(spare.value(0), oneLineButtons - twoLineButtons));
    widths[0] -= fromButtons;
    spare[0] -= fromButtons;
    room += fromButtons;
    // then the others down to where their options and captions take two lines (the
    // panels are no taller than that holds), each by its share of what they can give,
    const int leftChrome = ui->frame_Left->sizeHint().width() - ui->frame_4->sizeHint().width();
    int twoLineOptions = 0;
    for (WrappingCheckBox *option : {ui->checkBox_disableWindowsKey, ui->checkBox_disableSHIFT_TAB,
                                     ui->checkBox_disableALT_TAB, ui->checkBox_disableALT_F4})
        twoLineOptions = qMax(twoLineOptions, widthForLines(option, 2));
    const QMargins centerMargins = ui->frame_Center->contentsMargins() + ui->verticalLayout_4->contentsMargins();
    int twoLineCaptions = 0;
    for (QLabel *caption : {ui->label_2, ui->label_5}) {
        const QMargins sides = caption->contentsMargins();
        twoLineCaptions
            = qMax(twoLineCaptions,
                   sides.left() + sides.right()
                       + TextFit::roomForLines(caption->font(), caption->text(), 2, 1,
                                               caption->fontMetrics().horizontalAdvance(caption->text()) + 1));
    }
    QVector<int> beforeLeast = spare;
    for (int i = 1; i < panels.size(); ++i) {
        int twoLines = panels[i]->minimumSizeHint().width();
        if (panels[i] == ui->frame_Left)
            twoLines = qMax(twoLines, leftChrome + twoLineOptions);
        else if (panels[i] == ui->frame_Center)
            twoLines = qMax(twoLines, centerMargins.left() + centerMargins.right() + twoLineCaptions);
        beforeLeast[i] = qBound(0, widths[i] - twoLines, spare[i]);
    }
    const auto fromOthers = [&](const QVector<int> &giving) {
        int together = 0;
        for (int i = 1; i < panels.size(); ++i)
            together += giving[i];
        const int given = qBound(0, -room, together);
        for (int i = 1, sum = 0; i < panels.size(); ++i) {
            const int share = i + 1 == panels.size() ? given - sum : given * giving[i] / qMax(1, together);
            widths[i] -= share;
            spare[i] -= share;
            sum += share;
        }
        room += given;
    };
    fromOthers(beforeLeast);
    // then the sleep captions in more lines (their panel has height to spare), then the
    // buttons down to their least, and last the options in more lines.
    QVector<int> onlyCenter(panels.size(), 0);
    const int center = panels.indexOf(ui->frame_Center);
    if (center > 0)
        onlyCenter[center] = spare[center];
    fromOthers(onlyCenter);
    const int buttonsToLeast = qBound(0, -room, spare.value(0));
    widths[0] -= buttonsToLeast;
    room += buttonsToLeast;
    fromOthers(spare);
    // Options in more lines stand closer together, so that all of them keep inside the
    // panel's height. They are measured as drawn: a script the font lacks is drawn in a
    // fallback font whose lines are taller than the font's own. Where even close together
    // they are taller than the panel, it takes width from what the others can still give,
    // until fewer of their lines hold them.
    const int leftIndex = panels.indexOf(ui->frame_Left);
    const QList<WrappingCheckBox *> options {ui->checkBox_disableWindowsKey, ui->checkBox_disableSHIFT_TAB,
                                             ui->checkBox_disableALT_TAB, ui->checkBox_disableALT_F4};
    constexpr int kOptionSpacing = 12;
    constexpr int kOptionSpacingInLines = 4;
    constexpr int kLeastOptionSpacing = 1;
    const auto optionsHeight = [&](int optionRoom, int spacing) {
        int height = spacing * (options.size() - 1);
        for (WrappingCheckBox *option : options)
            height += option->heightForWidth(optionRoom);
        return height;
    };
    const auto optionsFit = [&](int optionRoom) {
        const int heightRoom = optionsHeightRoom(optionRoom);
        return heightRoom <= 0 || optionsHeight(optionRoom, kLeastOptionSpacing) <= heightRoom;
    };
    if (leftIndex >= 0 && !optionsFit(widths[leftIndex] - leftChrome)) {
        int giving = 0;
        for (int i = 0; i < panels.size(); ++i)
            giving += i == leftIndex ? 0 : qMax(0, spare[i]);
        int narrow = 0;  // too little
        int wide = qMin(giving, ui->frame_Left->maximumWidth() - widths[leftIndex]);
        while (narrow < wide) {
            const int middle = (narrow + wide) / 2;
            if (optionsFit(widths[leftIndex] + middle - leftChrome))
                wide = middle;
            else
                narrow = middle + 1;
        }
        widths[leftIndex] += wide;
        for (int i = 0, left = wide; i < panels.size() && left > 0; ++i) {
            const int given = i == leftIndex ? 0 : qBound(0, left, spare[i]);
            widths[i] -= given;
            spare[i] -= given;
            left -= given;
        }
    }
    for (int i = 0; i < panels.size(); ++i)
        panels[i]->setMinimumWidth(widths[i]);
    const int optionRoom = widths.value(leftIndex) - leftChrome;
    bool optionsInLines = false;
    for (QWidget *option : options)
        optionsInLines |= option->sizeHint().width() > optionRoom;
    int spacing = optionsInLines ? kOptionSpacingInLines : kOptionSpacing;
    const int heightRoom = optionsHeightRoom(optionRoom);
    if (heightRoom > 0) {
        const int leftOver = heightRoom - optionsHeight(optionRoom, 0);
        spacing = qBound(kLeastOptionSpacing, leftOver / qMax(1, int(options.size()) - 1), spacing);
    }
    ui->verticalLayout_2->setSpacing(spacing);
}

int DPerformancePage::optionsHeightRoom(int width) const
{
    // The page's height less what lies above and below the options at that width: the
    // margins, the frames' borders and the caption above them, in as many lines as it
    // takes there (measured, not as it stands: it may still have the lines of another
    // width). 0 before the page has a height.
    if (height() <= 0)
        return 0;
    const QMargins outer = ui->horizontalLayout->contentsMargins();
    const QMargins inner = ui->horizontalLayout_2->contentsMargins();
    const int background = ui->frame_Bg03->height() - ui->frame_Bg03->contentsRect().height();
    const int panel = height() - outer.top() - outer.bottom() - background - inner.top() - inner.bottom();
    QLabel *caption = ui->label;
    const QMargins around = caption->contentsMargins();
    const int captionWidth = width - around.left() - around.right() - 2 * caption->margin();
    const int captionLines
        = caption->fontMetrics()
              .boundingRect(QRect(0, 0, qMax(1, captionWidth), 100000), Qt::TextWordWrap, caption->text())
              .height();
    const int captionHeight
        = qMax(kLeastCaptionHeight, captionLines + around.top() + around.bottom() + 2 * caption->margin());
    // Everything else in the panel at its least: the spacer below the options gives way.
    const int beside = ui->frame_Left->minimumSizeHint().height() - ui->frame_4->minimumSizeHint().height()
        - caption->minimumHeight() + captionHeight;
    return qMax(0, panel - beside);
}

void DPerformancePage::saveWinLockSettings()
{
    const bool winKey = ui->checkBox_disableWindowsKey->isChecked();
    const bool shiftTab = ui->checkBox_disableSHIFT_TAB->isChecked();
    const bool altTab = ui->checkBox_disableALT_TAB->isChecked();
    const bool altF4 = ui->checkBox_disableALT_F4->isChecked();
    const KeyboardWideProfile::Ref profile = KeyboardWideProfile::defaultLayer(m_profilePath, m_profileIndex);
    if (!profile.isValid()
        || !CTavrixXML_AddProFileFunctionInfo(profile.path, profile.index, flagText(altTab), flagText(altF4),
                                              flagText(shiftTab), flagText(winKey))) {
        // The keyboard's Win-lock filter reads the choices back from the profile,
        // so a choice that was not stored is not sent either.
        Q_EMIT sigSomeMessageTip_PerformancePage(QObject::tr("Saving the Win lock choices failed"));
        reloadSettings();
        return;
    }
    Q_EMIT sigLockWinKeyAbout(winKey, shiftTab, altTab, altF4);
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveWinLockSettings();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveWinLockSettings();
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    saveWinLockSettings();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveWinLockSettings();
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    Q_EMIT sigRestoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    if (!KeyboardSettingsLauncher::launch())
        Q_EMIT sigSomeMessageTip_PerformancePage(QObject::tr("The desktop's keyboard settings could not be opened"));
}

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    // The device page checks the values; a text that is no number counts as 0.
    const int light = ui->lineEdit_LightSleep->text().toInt();
    const int keyboard = ui->lineEdit_KeyboardSleep->text().toInt() * 60;
    const int prohibit = ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0;
    Q_EMIT sigLightAndKeyboardSleepTime(light, keyboard, prohibit);
}

void DPerformancePage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColorInfo theme = data->getThemeColorInfo();
    const QFont normal = data->getFont(1);

    // Panels, fields and buttons are outlined in the theme's border colour where it
    // stands out from the page, else in one moved just far enough to.
    const QString outline = ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor);
    ui->frame_Left->setStyleSheet(QString::fromLatin1(kFrameStyle).arg(outline));
    ui->frame_Center->setStyleSheet(QString::fromLatin1(kFrameStyle).arg(outline));
    ui->frame_4->setStyleSheet(
        QString::fromLatin1(kCheckBoxStyle).arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));

    const QString labelStyle = QString::fromLatin1(kLabelStyle).arg(theme.TextDefaultColor);
    for (QLabel *heading : {ui->label, ui->label_2, ui->label_5}) {
        heading->setStyleSheet(labelStyle);
        heading->setFont(sized(normal, 11));
    }
    for (QLabel *unit : {ui->label_3, ui->label_4}) {
        unit->setStyleSheet(labelStyle);
        unit->setFont(sized(normal, 10));
    }

    const QString editStyle
        = QString::fromLatin1(kLineEditStyle)
              .arg(theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont, outline);
    ui->lineEdit_LightSleep->setStyleSheet(editStyle);
    ui->lineEdit_KeyboardSleep->setStyleSheet(editStyle);

    const QString buttonStyle = QString::fromLatin1(kButtonStyle)
                                    .arg(outline, theme.DeviceRightBgColor, theme.TextDefaultColor,
                                         theme.DeviceRightBgColor, theme.DeviceRightBgColor, theme.TextCheckedColor);
    for (QPushButton *button : std::initializer_list<QPushButton *> {
             ui->pushButton_SubmitSleepTime, ui->pushButton_Restore, ui->pushButton_keyboardProperties}) {
        button->setStyleSheet(buttonStyle);
        button->setFont(sized(normal, 11));
    }
}
