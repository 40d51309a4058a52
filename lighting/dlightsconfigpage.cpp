/*
 * Edits one light record at a time, for either the keyboard or the side light, through mode
 * buttons, a colour area, sliders, direction arrows and, in custom mode, a custom light list.
 * Choosing a mode runs loadLightParameters, which loads or creates the profile's record into
 * m_record, fills the controls from it and writes the chosen mode back. Control handlers change
 * m_record and call applyLightChange, which stores, emits and queues it to the device through
 * m_link. Every profile read and write is skipped while the path is empty, so setProfilePath and
 * setLightCapability come before reloadKeyboardLight.
 */
#include "lighting/dlightsconfigpage.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "devicelink/lightmodes.h"
#include "keyboardview/keyboardbutcustom.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/svcolorarea.h"
#include "sdk/tavrixxml.h"
#include "ui_dlightsconfigpage.h"
#include "widgets/arrowwidget.h"
#include "widgets/checkedtabstop.h"
#include "widgets/dtooltipexplain.h"
#include "widgets/flowlayout.h"
#include "widgets/focusgroup.h"
#include "widgets/focusring.h"
#include "widgets/readablecolour.h"
#include "widgets/slidercustomwidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QEvent>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

using namespace LightModes;

namespace {

// An exclusive group refuses to uncheck its checked button; the page needs "none checked".
void uncheckAll(QButtonGroup *group)
{
    // Exclusivity is switched off for the loop because an exclusive group would re-check its
    // checked button.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

QColor colourFromText(const QString &text)
{
    // Parses "r,g,b" text. Missing parts and parts that are not numbers give 0, so "255,128"
    // becomes an opaque (255,128,0).
    const QStringList parts = text.split(',');
    auto part = [&](int i) { return i < parts.size() ? parts[i].trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), 255);
}

}  // namespace

DLightsConfigPage::DLightsConfigPage(QWidget *parent) : QWidget(parent), ui(new Ui::DLightsConfigPage)
{
    ui->setupUi(this);
    // The columns stand side by side where the page is wide enough and wrap into
    // further rows where it is not; the rows then scroll up and down.
    auto *columns = new FlowLayout(ui->frame_Bottom, 0, 6, 6);
    for (QWidget *column : {ui->frame_A, ui->frame_B, ui->frame_C, ui->frame_D})
        columns->addWidget(column);
    initColorSwatches();
    // These rows send their events through this page's event filter.
    for (QWidget *typeRow : {static_cast<QWidget *>(ui->frame_3), ui->page_KeyboardLightMode, ui->page_SideLightMode})
        typeRow->installEventFilter(this);

    ui->label_LightMode->setText(QObject::tr("Static"));
    ui->label->setText(QObject::tr("Type:"));
    fitLabelColumns();
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));

    for (QWidget *b : {ui->pushButton_Left, ui->pushButton_Right, ui->pushButton_Up, ui->pushButton_Down,
                       ui->pushButton_Gather, ui->pushButton_Dispersion})
        b->show();
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);
    // The arrows point the ways the light runs over the keyboard, which keeps its
    // layout in every language: "‹ ›" stays so, not turned into "› ‹".
    ui->frame_8888->setLayoutDirection(Qt::LeftToRight);

    m_colorArea = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_colorArea);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMovingStatus, this, &DLightsConfigPage::onMovingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);

    m_brightnessSlider = new sliderCustomWidget(ui->frame_SliderBrightness);
    m_speedSlider = new sliderCustomWidget(ui->frame_SliderSpeed);
    ui->frame_SliderBrightness->layout()->addWidget(m_brightnessSlider);
    ui->frame_SliderSpeed->layout()->addWidget(m_speedSlider);
    m_brightnessSlider->setAccessibleName(QObject::tr("Brightness"));
    m_speedSlider->setAccessibleName(QObject::tr("Speed"));
    connect(m_brightnessSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    connect(m_speedSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);
    // Both sliders share their size and margins. The step count of 5 holds only until
    // setSliderSteps applies the device's maxima.
    for (sliderCustomWidget *s : {m_brightnessSlider, m_speedSlider}) {
        s->setFixedSize(140, 40);
        s->setSideMargin(6);
        s->setStepCount(5);
    }
    // Slider positions are zero-based while record values are one-based, so positions 2 and 3
    // stand for a brightness of 3 and a speed of 4.
    m_brightnessSlider->setPosition(2);
    m_speedSlider->setPosition(3);
    setSliderColours();

    m_keyboardGroup = new QButtonGroup(this);
    // Each mode button is found by the object name in the mode table and takes that table's button
    // id. The DPI button is added under kDpiButtonId.
    for (const ModeInfo &m : keyboardModes())
        m_keyboardGroup->addButton(findChild<QAbstractButton *>(m.button), m.buttonId);
    m_keyboardGroup->addButton(ui->toolButton_MouseDPI, kDpiButtonId);
    m_sideGroup = new QButtonGroup(this);
    for (const ModeInfo &m : sideModes())
        m_sideGroup->addButton(findChild<QAbstractButton *>(m.button), m.buttonId);
    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->addButton(ui->pushButton_TopColor, 0);
    m_colourGroup->addButton(ui->pushButton_BottomColor, 1);
    m_directionGroup = new QButtonGroup(this);
    // Each direction button's id is its index in directionButtons(), which is the value
    // m_record.direction holds.
    for (int i = 0; i < directionButtons().size(); ++i)
        m_directionGroup->addButton(findChild<QAbstractButton *>(directionButtons()[i]), i);
    // setChecked does not emit idClicked, so these starting choices load nothing and send nothing
    // to the device.
    ui->toolButton_Static->setChecked(true);
    ui->toolButton_SideStatic->setChecked(true);
    ui->pushButton_TopColor->setChecked(true);
    ui->pushButton_Left->setChecked(true);
    connect(m_keyboardGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_KB_LightMode);
    connect(m_sideGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    connect(m_colourGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_LedDirection);

    // Runs after all four groups and the swatches exist, because it walks them.
    makeKeyboardReachable();

    // Accessible names for the picture-only buttons.
    for (const ModeInfo &m : keyboardModes())
        findChild<QWidget *>(m.button)->setAccessibleName(QObject::tr(m.name));
    for (const ModeInfo &m : sideModes())
        findChild<QWidget *>(m.button)->setAccessibleName(QObject::tr(m.name));
    ui->toolButton_MouseDPI->setAccessibleName(keyboardModeName(KbDpi));
    ui->toolButton_LightSelectTypeChanged->setAccessibleName(QObject::tr("Keyboard/Ambient"));
    nameColourControls();

    // The sliders and the wheel are built after the form: Tab takes them where they
    // are on the page, not after everything else.
    FocusGroup::followLayouts(this);
    // The columns lie in a scroll area, which the walk above does not enter.
    FocusGroup::followLayouts(ui->frame_Bottom);
    // Tab (or a click) into the columns from outside them shows the whole control it
    // reached: the scroll area follows the focus only where it moves within it. A
    // control of the custom light list, which scrolls itself, shows that list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus moving anywhere outside the columns' scroll content is ignored.
        if (!now || !ui->frame_Bottom->isAncestorOf(now))
            return;
        QWidget *shown = now;
        // The walk up to frame_Bottom keeps the outermost scroll area it passes. A control inside
        // the custom list therefore brings the whole list into view.
        for (QWidget *p = now->parentWidget(); p != ui->frame_Bottom; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(p))
                shown = p;
        const QRect place(shown->mapTo(ui->frame_Bottom, QPoint(0, 0)), shown->size());
        // Margins of half the size plus one around the centre ask for the whole rectangle to be
        // shown. A 100×40 control centred at (300,200) asks for x from 249 to 351 and y from 179
        // to 221.
        ui->scrollArea_Bottom->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                                             place.height() / 2 + 1);
    });

    m_customLayout = ui->verticalLayout_39;
    // Runs once on the event loop 500 ms after construction. It is dropped if the page is
    // destroyed first, since the page is the timer's context.
    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

void DLightsConfigPage::makeKeyboardReachable()
{
    // Each row of buttons is one Tab stop, entered at its chosen button; the arrow keys
    // choose within the row, as in every exclusive group.
    for (QButtonGroup *group : {m_keyboardGroup, m_sideGroup, m_colourGroup, m_directionGroup})
        CheckedTabStop::follow(group);
    for (QAbstractButton *b : m_directionGroup->buttons()) {
        b->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(b, 0);
    }
    // The swatches are one stop too: the arrow keys move among them, Space or Return
    // takes the colour (see eventFilter).
    for (QWidget *swatch : qAsConst(m_swatches)) {
        swatch->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(swatch, 0);
    }
    // The group is parented to the page and goes with it.
    auto *swatches = new FocusGroup(this);
    swatches->setMembers(m_swatches);
}

DLightsConfigPage::~DLightsConfigPage()
{
    // The pop-up is a top-level window without a parent.
    delete m_tip;
    delete ui;
}

void DLightsConfigPage::setProfilePath(const QByteArray &path)
{
    // Kept whole: a cut path would name another file.
    m_profilePath = path;
}

void DLightsConfigPage::setSliderSteps(const LightTypeListInfo &caps)
{
    // The device's maxima become the slider step counts, replacing the starting count of 5.
    m_speedSlider->setStepCount(caps.speedMax);
    m_brightnessSlider->setStepCount(caps.brightnessMax);
}

void DLightsConfigPage::setSliderColours()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The track shows where the slider lies: it stands out from the panel.
    const QColor track = ReadableColour::on(colourFromText(theme.DeviceRightBgColor),
                                            colourFromText(theme.DeviceSliderHorizontalVerticalColor),
                                            ReadableColour::kMarkContrast + 0.2);
    // The handle stands out from the track it sits on; its rim, in the track's colour,
    // from the panel round it.
    const QColor handle = ReadableColour::on(track, colourFromText(theme.DeviceSliderEllipseColor),
                                             ReadableColour::kMarkContrast + 0.2);
    for (sliderCustomWidget *s : {m_brightnessSlider, m_speedSlider}) {
        s->setHandleColor(handle);
        s->setHandleRimColor(track);
        s->setLineColor(track);
        s->setTickColor(track);
    }
}

void DLightsConfigPage::reloadKeyboardLight()
{
    // Every key widget is told to show its colour. Null entries in the key list are skipped.
    for (keyboardButCustom *key : DDataManager::getInstance()->getKeyButtonList()) {
        if (key)
            key->setShowKeyColor(true);
    }
    m_keyboardShown = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    setSliderSteps(m_keyboardTypes);
    ui->frame_D->hide();
    // All buttons are unchecked first, so no button stays checked when the path is empty or the
    // stored mode code has no table entry.
    uncheckAll(m_keyboardGroup);
    if (m_profilePath.isEmpty())
        return;
    // The stored keyboard mode code becomes the current mode even when no table entry matches it.
    m_keyboardMode = CTavrixXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, indexText(), KeyboardTarget);
    const ModeInfo *m = keyboardMode(m_keyboardMode);
    if (!m)
        return;
    // The handler is called as a click would call it: it loads the record, emits it and sends it
    // to the device.
    onCurIndexChanged_KB_LightMode(m->buttonId);
    if (QAbstractButton *b = m_keyboardGroup->button(m->buttonId))
        b->setChecked(true);
}

void DLightsConfigPage::setLightCapability(const LightTypeListInfo &keyboard, const LightTypeListInfo &side)
{
    m_keyboardTypes = keyboard;
    m_sideTypes = side;
    // Every keyboard mode id from 0 to 15 is hidden. The musical rhythm and custom buttons are
    // always shown again, and the rest only when the device lists their code.
    for (int id = 0; id <= 15; ++id) {
        if (QAbstractButton *b = m_keyboardGroup->button(id))
            b->hide();
    }
    ui->toolButton_MusicalRhythm->show();
    ui->toolButton_CustomLed->show();
    // Codes with no table entry are skipped.
    for (int code : keyboard.lightTypeList) {
        const ModeInfo *m = keyboardMode(code);
        if (m)
            m_keyboardGroup->button(m->buttonId)->show();
    }
    for (QAbstractButton *b : m_sideGroup->buttons())
        b->hide();
    // A device with no side modes loses the whole side column.
    if (side.lightTypeList.isEmpty()) {
        ui->frame_B->hide();
        return;
    }
    for (int code : side.lightTypeList) {
        if (const ModeInfo *m = sideMode(code))
            m_sideGroup->button(m->buttonId)->show();
    }
    ui->frame_B->show();
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    ui->frame_D->hide();
    // Ids above 17 use the wave mode's entry. When no entry is found, the code is KbDpi for the
    // DPI button and KbWave otherwise.
    const ModeInfo *m = indexSel > 17 ? keyboardMode(KbWave) : keyboardModeByButton(indexSel);
    const int code = m ? m->code : (indexSel == kDpiButtonId ? KbDpi : KbWave);
    // Custom mode shows its column and reloads the list. When m_resetSlot is set, the list starts
    // again from slot 0.
    if (indexSel == kCustomButtonId) {
        ui->frame_D->show();
        if (m_resetSlot)
            m_customSlot = 0;
        loadCustomLightList();
    }
    // Set before loadLightParameters, which reads m_keyboardMode to pick the record.
    m_keyboardMode = code;
    ui->label_LightMode->setText(keyboardModeName(code));
    loadLightParameters(KeyboardTarget);
    updateKeyboardModeControls(m_keyboardMode);
    // The chosen custom row is reported only in custom mode and only when one has been chosen.
    if (m_keyboardMode == KbCustom && m_chosenRow)
        Q_EMIT sigCustomLightItemHaveChanged(m_chosenRow->usingState(), m_chosenRow->lightIndex(),
                                             m_chosenRow->lightName());
    Q_EMIT sigSelectCurrentLightTypeIndex_KB(m_keyboardMode, m_record);
    // The report goes out only when the loaded record's target is the keyboard.
    if (m_record.lightTarget == KeyboardTarget)
        sendKeyboardModeReport(m_record);
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    const ModeInfo *m = sideModeByButton(indexSel);
    // A button with no table entry falls back to the side wave mode.
    m_sideMode = m ? m->code : SideWave;
    ui->label_LightMode->setText(sideModeName(m_sideMode));
    loadLightParameters(SideTarget);
    updateSideModeControls(m_sideMode);
    Q_EMIT sigSelectCurrentLightTypeIndex_Side(m_sideMode, m_record);
    if (m_record.lightTarget == SideTarget)
        sendSideModeReport(m_record);
}

void DLightsConfigPage::loadLightParameters(int target)
{
    // The mode is picked by target. m_keyboardMode is passed as well, even for the side target.
    const int mode = target == KeyboardTarget ? m_keyboardMode : m_sideMode;
    const LightTypeListInfo &caps = target == KeyboardTarget ? m_keyboardTypes : m_sideTypes;
    bool recordStored = true;
    m_record = loadOrCreateRecord(m_profilePath, indexText(), target, mode, m_keyboardMode,
                                  {caps.brightnessMax, caps.speedMax}, &recordStored);
    // A record that could not be written is still used; the failure only goes to stored for a
    // notice.
    if (!recordStored)
        stored(false);
    // Both colours are staged from the record. Editing always starts on the top colour, with its
    // button checked.
    m_pendingTop = QColor(m_record.topColorR, m_record.topColorG, m_record.topColorB);
    m_pendingBottom = QColor(m_record.bottomColorR, m_record.bottomColorG, m_record.bottomColorB);
    ui->checkBox_FullColorMode->setChecked(m_record.fullColor == 1);
    m_colorArea->clearValueRotate();
    m_editColour = m_pendingTop;
    showEditColour(m_editColour, true);
    styleColourButton(ui->pushButton_TopColor, m_pendingTop);
    styleColourButton(ui->pushButton_BottomColor, m_pendingBottom);
    ui->pushButton_TopColor->setChecked(true);
    // The stored direction is checked again. A direction with no button leaves none checked.
    uncheckAll(m_directionGroup);
    if (QAbstractButton *b = m_directionGroup->button(m_record.direction))
        b->setChecked(true);
    // Record values are one-based and slider positions zero-based, so a brightness of 3 puts the
    // handle at position 2.
    m_speedSlider->setPosition(m_record.speed - 1);
    m_brightnessSlider->setPosition(m_record.brightness - 1);
    if (!m_profilePath.isEmpty())
        stored(CTavrixXML_ModifyProFileMouseLightUsingIndex(m_profilePath, indexText(), target, mode));
    markSelectedMode(target);
}

void DLightsConfigPage::showModeControls(bool brightness, bool speed, const QList<int> *directions, bool colours)
{
    // Everything is shown first, so an unknown mode, which passes no direction list, keeps every
    // control visible.
    ui->frame_Brightness->show();
    ui->frame_Speed->show();
    ui->frame_DirectionMain->show();
    for (QAbstractButton *b : m_directionGroup->buttons())
        b->show();
    if (directions) {
        ui->frame_Brightness->setVisible(brightness);
        ui->frame_Speed->setVisible(speed);
        // An empty list hides the direction frame but leaves its buttons shown. Otherwise only the
        // listed indexes show: {0,1} shows just the first two arrows.
        ui->frame_DirectionMain->setVisible(!directions->isEmpty());
        for (int i = 0; i < directionButtons().size(); ++i)
            m_directionGroup->button(i)->setVisible(directions->isEmpty() || directions->contains(i));
    }
    // The colour frames follow the colours flag in every case, including an unknown mode.
    ui->frame_23->setVisible(colours);
    ui->frame_25->setVisible(colours);
}

void DLightsConfigPage::updateKeyboardModeControls(int mode)
{
    const ModeInfo *m = keyboardMode(mode);
    if (!m) {
        showModeControls(true, true, nullptr, true);
        return;
    }
    showModeControls(m->brightness, m->speed, &m->directions, m->colours);
}

void DLightsConfigPage::updateSideModeControls(int mode)
{
    const ModeInfo *m = sideMode(mode);
    if (!m) {
        showModeControls(true, true, nullptr, true);
        return;
    }
    showModeControls(m->brightness, m->speed, &m->directions, m->colours);
}

void DLightsConfigPage::markSelectedMode(int target)
{
    if (target == KeyboardTarget) {
        uncheckAll(m_keyboardGroup);
        if (const ModeInfo *m = keyboardMode(m_keyboardMode))
            m_keyboardGroup->button(m->buttonId)->setChecked(true);
        ui->label_LightMode->setText(keyboardModeName(m_keyboardMode));
    } else {
        uncheckAll(m_sideGroup);
        if (const ModeInfo *m = sideMode(m_sideMode))
            m_sideGroup->button(m->buttonId)->setChecked(true);
        ui->label_LightMode->setText(sideModeName(m_sideMode));
    }
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    // When the keyboard is shown, this switches to the side light, which is refused with a notice
    // if the device has none. Otherwise it switches back to the keyboard.
    if (m_keyboardShown) {
        if (m_sideTypes.lightTypeList.isEmpty()) {
            Q_EMIT sigSomeMessageTip_LightsConfigPage(QObject::tr("The device has no atmosphere lamp"));
            return;
        }
        ui->frame_D->hide();
        setSliderSteps(m_sideTypes);
        m_keyboardShown = false;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLightMode);
        if (!m_profilePath.isEmpty())
            m_sideMode = CTavrixXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, indexText(), SideTarget);
        loadLightParameters(SideTarget);
        updateSideModeControls(m_sideMode);
    } else {
        setSliderSteps(m_keyboardTypes);
        m_keyboardShown = true;
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
        if (!m_profilePath.isEmpty())
            m_keyboardMode
                = CTavrixXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, indexText(), KeyboardTarget);
        loadLightParameters(KeyboardTarget);
        updateKeyboardModeControls(m_keyboardMode);
        // The custom column is shown only when the loaded keyboard mode is custom.
        ui->frame_D->setVisible(m_keyboardMode == KbCustom);
    }
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    // The source numbers passed to applyLightChange are 0 for colours, 1 for full colour, 2 for
    // brightness, 3 for speed and 4 for direction.
    m_record.brightness = currPositionIndex + 1;
    applyLightChange(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    m_record.speed = currPositionIndex + 1;
    applyLightChange(3);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    // Unchecking first lets the chosen arrow end up the only one checked, even if it has no
    // button.
    uncheckAll(m_directionGroup);
    if (QAbstractButton *b = m_directionGroup->button(selIndex))
        b->setChecked(true);
    m_record.direction = selIndex;
    applyLightChange(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_record.fullColor = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightChange(1);
}

bool DLightsConfigPage::stored(bool ok)
{
    if (ok)
        return true;
    // Read at once: the next store call starts a new record.
    const QString reason = CTavrixXML_FailureText(CTavrixXML_LastFailure());
    const QString text = reason.isEmpty() ? QObject::tr("Saving the light settings failed") : reason;
    // A write that unchanged settings need succeeds without touching the disk, so
    // success cannot end a burst; quiet time does.
    const bool repeat
        = text == m_storeNotice && m_storeNoticeClock.isValid() && m_storeNoticeClock.elapsed() < kStoreNoticeQuietMs;
    m_storeNoticeClock.restart();
    if (!repeat) {
        m_storeNotice = text;
        Q_EMIT sigStoreFailure_LightsConfigPage(text);
    }
    return false;
}

void DLightsConfigPage::applyLightChange(int lightConfigChangedFrom)
{
    // While m_pickerPressed is set, a change is neither stored, emitted nor sent.
    if (m_pickerPressed)
        return;
    // Only a colour change (source 0) copies the staged top and bottom colours into the record.
    if (lightConfigChangedFrom == 0) {
        m_record.topColorR = m_pendingTop.red();
        m_record.topColorG = m_pendingTop.green();
        m_record.topColorB = m_pendingTop.blue();
        m_record.bottomColorR = m_pendingBottom.red();
        m_record.bottomColorG = m_pendingBottom.green();
        m_record.bottomColorB = m_pendingBottom.blue();
    }
    // The record is written only when the profile already holds one for this target and mode;
    // otherwise it is only emitted and sent.
    if (!m_profilePath.isEmpty()
        && CTavrixXML_IsProFileAlreadyHaveLightInfo(m_profilePath, indexText(), m_record.lightTarget,
                                                    m_record.lightMode))
        stored(CTavrixXML_ModifyProFileLightInfoItem(m_profilePath, indexText(), m_record.lightTarget,
                                                     m_record.lightMode, m_record));
    Q_EMIT sigLightConfigHaveChanged(lightConfigChangedFrom, m_record);
    if (m_record.lightTarget == KeyboardTarget)
        sendKeyboardModeReport(m_record);
    else
        sendSideModeReport(m_record);
    // A colour change in custom mode also goes out as a custom change.
    if (m_record.lightMode == KbCustom && lightConfigChangedFrom == 0)
        Q_EMIT sigLightConfigHaveChanged_Custom(0, m_record);
}

void DLightsConfigPage::followDeviceLightChange(int target, int)
{
    // The flag is set to the opposite of the target, so the toggle that follows switches to that
    // target. A keyboard target sets the flag to false, and the toggle then shows the keyboard.
    // The second argument is unused.
    m_keyboardShown = target == KeyboardTarget ? false : true;
    ui->frame_D->hide();
    on_toolButton_LightSelectTypeChanged_clicked();
    // Emitted with source -1 after the toggle has loaded the record.
    Q_EMIT sigLightConfigHaveChanged(-1, m_record);
}

void DLightsConfigPage::sendKeyboardModeReport(colorInfoData data)
{
    // With no link nothing is sent. A refused send is only logged.
    if (m_link && !m_link->sendLightMode(data, KeyboardTarget))
        qCDebug(lcLight) << "The keyboard light mode could not be queued: the keyboard is not open";
}

void DLightsConfigPage::sendSideModeReport(colorInfoData data)
{
    if (m_link && !m_link->sendLightMode(data, SideTarget))
        qCDebug(lcLight) << "The side light mode could not be queued: the keyboard is not open";
}

void DLightsConfigPage::fitLabelColumns()
{
    constexpr int kDesignedLabelWidth = 110;
    constexpr int kDesignedColumnWidth = 270;
    const QList<QPair<QLabel *, QString>> rows = {{ui->label_24, QObject::tr("Brightness:")},
                                                  {ui->label_25, QObject::tr("Speed:")},
                                                  {ui->label_26, QObject::tr("Direction:")}};
    // Width is at least 110 and otherwise the widest text plus 4. A widest label of 130 gives 134,
    // and the column grows by the same 24 to 294.
    int width = kDesignedLabelWidth;
    for (const auto &row : rows) {
        row.first->setText(row.second);
        width = qMax(width, row.first->fontMetrics().horizontalAdvance(row.second) + 4);
    }
    for (const auto &row : rows)
        row.first->setFixedWidth(width);
    ui->frame_A->setFixedWidth(kDesignedColumnWidth + width - kDesignedLabelWidth);

    constexpr int kDesignedCustomWidth = 210;
    constexpr int kCustomIndent = 40;
    const QString custom = QObject::tr("Custom light");
    ui->label_23->setText(custom);
    // The custom column is 210 wide or, when wider, the title text plus a 40 indent and 4 spare.
    ui->frame_D->setFixedWidth(
        qMax(kDesignedCustomWidth, kCustomIndent + ui->label_23->fontMetrics().horizontalAdvance(custom) + 4));
}
