/*
 * The page where a key picked on the drawn keyboard gets a function. Each entry of the
 * function-page table gets a page, wrapped in a scroll area inside its stack container and chosen
 * through a button group whose ids are the entries' button ids. Clicking a key shows its name and
 * opens the page of the function stored for it in the profile file; the key is recoloured from
 * what the layer file and, on a magnetic keyboard, the heavy-press file hold. Layer switches and
 * downloads are passed outward by signals; while a download runs, layer switches are refused until
 * stopDownloadAnimation clears the flag.
 */
#include "keys/dcustomkeyspage.h"

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dchangekeypage.h"
#include "keys/dchangeprofilepage.h"
#include "keys/dhotkeypage.h"
#include "keys/dkeyboardlightcustomeventpage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeyconfigfunctionpage.h"
#include "keys/dkeydisablepage.h"
#include "keys/dkeywithapppage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/dmousekeypage.h"
#include "keys/dmultimediapage.h"
#include "keys/dresetdefaultpage.h"
#include "keys/dseniorkeysbindingpage.h"
#include "keys/dsidelightcustomeventpage.h"
#include "keys/keyfunctionpagetable.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"
#include "sdk/tavrixxml.h"
#include "ui_dcustomkeyspage.h"
#include "widgets/arrowwidget.h"
#include "widgets/checkedtabstop.h"
#include "widgets/dtooltipexplain.h"
#include "widgets/focusgroup.h"
#include "widgets/panelscrollarea.h"
#include "widgets/readablecolour.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMovie>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace KeyFunctionPages;

// The key column keeps its designed width unless the layer buttons, side by side, need
// more even with their texts in further lines (a long layer name takes two lines
// rather than push the column out of a small window).
void fitKeyColumn(QWidget *column, QWidget *layerRow)
{
    constexpr int kDesignedWidth = 200;
    // Example: buttons hinting 90 and 100 with a spacing of 6 and no margins need 196, so the
    // column keeps 200.
    int needed = 0;
    for (QPushButton *button : layerRow->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Polishing applies the style sheet first, so the hint reflects the font and text actually
        // shown.
        button->ensurePolished();
        needed += button->minimumSizeHint().width();
    }
    if (QLayout *row = layerRow->layout())
        needed += row->spacing() + row->contentsMargins().left() + row->contentsMargins().right();
    if (QLayout *own = column->layout())
        needed += own->contentsMargins().left() + own->contentsMargins().right();
    column->setFixedWidth(qMax(kDesignedWidth, needed));
}

// Builds the page for a button id; an id without a page gets nullptr.
DKeyFunctionPage *makeFunctionPage(int buttonId, QWidget *parent)
{
    switch (buttonId) {
    case Default: return new DResetDefaultPage(parent);
    case Macro: return new DMacroCmdPage(parent);
    case RemapKey: return new DChangeKeyPage(parent);
    case Mouse: return new DMouseKeyPage(parent);
    case Text: return new DKeyWithTextPage(parent);
    case Disable: return new DKeyDisablePage(parent);
    case Multimedia: return new DMultimediaPage(parent);
    case KeyCombination: return new DKeyCombinationPage(parent);
    case Shortcuts: return new DHotKeyPage(parent);
    case SwitchProfile: return new DChangeProfilePage(parent);
    case LaunchApplication: return new DKeyWithAppPage(parent);
    case KeyboardLight: return new DKeyboardLightCustomEventPage(parent);
    case SideLight: return new DSideLightCustomEventPage(parent);
    case KeyConfig: return new DKeyConfigFunctionPage(parent);
    case SeniorKeys: return new DSeniorKeysBindingPage(parent);
    default: return nullptr;
    }
}

// Parses the theme's "r,g,b" text; with fewer than three parts a fixed fallback colour is used,
// and a part that is not a number reads as 0.
QColor themeTextCheckedColor()
{
    const QStringList parts = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor.split(',');
    if (parts.size() < 3)
        return QColor(255, 143, 31, 255);
    return QColor(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(), parts.at(2).trimmed().toInt(), 255);
}

}  // namespace

DCustomKeysPage::DCustomKeysPage(QWidget *parent) : QWidget(parent), ui(new Ui::DCustomKeysPage)
{
    ui->setupUi(this);
    // Key names come from the layout file: shown as they are, never as markup.
    ui->label_KeyChar->setTextFormat(Qt::PlainText);
    retranslateTexts();

    // These are string-based connections, so a signature mismatch shows only at run time, as a
    // warning, not at compile time.
    DDataManager *dm = DDataManager::getInstance();
    connect(dm, SIGNAL(sigKeyButtonClickedReturnKeyCodeAndKeyChar(int, QString)), this,
            SLOT(onKeyButtonClickedReturnKeyCodeAndKeyChar(int, QString)));
    connect(dm, SIGNAL(sigHookRunningStatusCtrl_MacroRecord(bool)), this,
            SLOT(onHookRunningStatusCtrl_MacroRecord(bool)));
    connect(dm, SIGNAL(sigSeniorKeysListItemHaveChanged()), this, SLOT(onSeniorKeysListItemHaveChanged()));
    connect(dm, SIGNAL(sigMacroListItemHaveChanged()), this, SLOT(onMacroListItemHaveChanged()));
    createHook();

    // The pages must exist before the buttons are grouped and connected, since a click looks its
    // page up in m_pages.
    createFunctionPages();

    m_functionGroup = new QButtonGroup(this);
    // Each button is found by its object name and gets the entry's button id as its group id.
    for (int i = 0; i < kCount; ++i) {
        const KeyFunctionPageEntry &entry = entries()[i];
        m_functionGroup->addButton(findChild<QToolButton *>(entry.buttonObject), entry.buttonId);
    }
    ui->toolButton_Default->setChecked(true);
    connect(m_functionGroup, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Key);
    // A profile-switch function is kept and shown, but not offered for new keys.
    ui->toolButton_SwitchProfile->hide();

    m_layerGroup = new QButtonGroup(this);
    m_layerGroup->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerGroup->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerGroup, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Mode);
    // Tab enters each row at its chosen button.
    CheckedTabStop::follow(m_functionGroup);
    CheckedTabStop::follow(m_layerGroup);

    // Hover tips work only after this fires: the filters go onto the function buttons half a
    // second after construction.
    QTimer::singleShot(500, this, &DCustomKeysPage::onInstallEventFilterOpen);

    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    m_loadingMovie->setScaledSize(QSize(136, 10));
    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
}

DCustomKeysPage::~DCustomKeysPage()
{
    destroyHook();
    // The tip pop-up is made with no parent, so no widget deletes it.
    delete m_tipPopup;
    delete ui;
}

void DCustomKeysPage::createFunctionPages()
{
    for (int i = 0; i < kCount; ++i) {
        const KeyFunctionPageEntry &entry = entries()[i];
        // The container is found by object name inside the stack; the page is parented to it, then
        // wrapped in a scroll area.
        QWidget *container = ui->stackedWidget_Customize->findChild<QWidget *>(entry.containerObject);
        DKeyFunctionPage *page = makeFunctionPage(entry.buttonId, container);
        // On a small screen the function frame is lower than some pages: they scroll there.
        auto *scroll = new PanelScrollArea(page, container);
        container->layout()->addWidget(scroll);
        // m_scrolls and m_pages share the entries' order, which functionPage relies on to map a
        // button id to its page.
        m_scrolls[i] = scroll;
        // Built after the form, a function page and its controls would come last in the
        // Tab order, after the Download button drawn beside and below them: they take
        // their container's place instead, in their own order.
        FocusGroup::placeAfter(container, page);
        m_pages[i] = page;
        connectFunctionPage(page, entry.buttonId);
    }
    // Typed pointers for the pages whose own methods are called by resetPage, closeKeyboardEditors
    // and setPressModeSelectable.
    m_defaultPage = qobject_cast<DResetDefaultPage *>(functionPage(Default));
    m_remapPage = qobject_cast<DChangeKeyPage *>(functionPage(RemapKey));
    m_combinationPage = qobject_cast<DKeyCombinationPage *>(functionPage(KeyCombination));
    m_seniorKeysPage = qobject_cast<DSeniorKeysBindingPage *>(functionPage(SeniorKeys));
}

void DCustomKeysPage::connectFunctionPage(DKeyFunctionPage *page, int buttonId)
{
    // The Default page's update goes to onKeyboardAlreadyLoad, which recolours a key by what the
    // files still hold; every other page's update marks the key assigned.
    const bool reset = buttonId == Default;
    const bool capture = buttonId == RemapKey || buttonId == KeyCombination;
    connect(page, SIGNAL(sigShouldUpdateKeyboard(int)), this,
            reset ? SLOT(onKeyboardAlreadyLoad(int)) : SLOT(onShouldUpdateKeyboard(int)));
    // Remap and combination picks are stored silently: their keys are recoloured, no notice.
    if (!capture)
        connect(page, SIGNAL(sigCustomKeyInfoSaveSuccessful()), this, SLOT(onCustomKeyInfoSaveSuccessful()));
    // Every page may find the store refusing a write; that is always told.
    connect(page, SIGNAL(sigCustomKeyInfoSaveFailed(int, int)), this, SLOT(onCustomKeyInfoSaveFailed(int, int)));
    // Cancelling on the Text or Disable page returns to the Default page.
    if (buttonId == Text || buttonId == Disable)
        connect(page, SIGNAL(sigClickedCancel()), this, SLOT(onClickedCancel()));
    // Only the remap and combination pages may ask to start or stop the hook.
    if (capture)
        connect(page, SIGNAL(sigMessageStartOrStopHook(bool)), this, SLOT(onMessageStartOrStopHook(bool)));
}

QWidget *DCustomKeysPage::stackPageOf(QWidget *page) const
{
    // A function page lies in its scroll area, inside the stack's page made for it.
    while (page && page->parentWidget() != ui->stackedWidget_Customize)
        page = page->parentWidget();
    // nullptr when page is not inside the stack.
    return page;
}

DKeyFunctionPage *DCustomKeysPage::functionPage(int buttonId) const
{
    for (int i = 0; i < kCount; ++i)
        if (entries()[i].buttonId == buttonId)
            return m_pages[i];
    return nullptr;
}

QToolButton *DCustomKeysPage::functionButton(int buttonId) const
{
    return m_functionGroup ? qobject_cast<QToolButton *>(m_functionGroup->button(buttonId)) : nullptr;
}

QString DCustomKeysPage::shownKeyName() const
{
    // -1 means no key picked yet.
    return m_labelKeyCode == -1 ? KeyNameText::noKey() : KeyNameText::readableKey(m_labelKeyCode, m_labelKeyCaption);
}

void DCustomKeysPage::retranslateTexts()
{
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(shownKeyName());
    ui->pushButton_DefaultLayer->setText(QObject::tr("Default layer"));
    ui->pushButton_FnLayer->setText(QObject::tr("FN layer"));
    // Refitted after the layer buttons get their translated texts, since their widths follow the
    // text.
    fitKeyColumn(ui->frame_5, ui->frame_8);
    ui->pushButton_Download->setText(QObject::tr("Download"));
    ui->label->setText(QObject::tr("Type:"));
    ui->label_2->setText(QObject::tr("Function:"));
    ui->label_3->setText(QObject::tr("Key"));
    // The function buttons show only pictures; screen readers get the names.
    for (int i = 0; i < kCount; ++i)
        if (QToolButton *button = findChild<QToolButton *>(entries()[i].buttonObject))
            button->setAccessibleName(QObject::tr(entries()[i].tipName));
    // Setting the label's text took the movie off it.
    if (m_loadingMovie)
        ui->label_Loading->setMovie(m_loadingMovie);
    for (int i = 0; i < kCount; ++i)
        if (m_pages[i])
            m_pages[i]->retranslateTexts();
}

void DCustomKeysPage::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const ThemeColorInfo theme = dm->getThemeColorInfo();
    // Every font here is the data manager's font 1 at the given point size.
    auto font = [dm](int points) {
        QFont f = dm->getFont(1);
        f.setPointSize(points);
        return f;
    };
    ui->frame_Bg01->setStyleSheet(QStringLiteral("QFrame#frame_Bg01{ background-color: rgb(%1); border-radius:0px; }")
                                      .arg(theme.DeviceRightBgColor));
    // Boxes and buttons are outlined in the theme's border colour where it stands out
    // from the panel, else in one moved just far enough to.
    const QString outline = ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor);
    ui->frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{\tborder: 3px solid rgb(%1); border-radius:8px; }").arg(outline));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QFrame#frame_4{ border: 3px solid rgb(%1); border-radius:8px; }").arg(outline));
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3}) {
        label->setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
        label->setFont(font(12));
    }
    // %1 is the default text colour; hover, press and checked use the checked colour (%2).
    const QString layerSheet = QStringLiteral("QPushButton{ border-radius: 8px; color: rgb(%1); }"
                                              "QPushButton:!checked{ color: rgb(%1); }"
                                              "QPushButton:hover{ color: rgb(%2); }"
                                              "QPushButton:pressed{ color: rgb(%2); }"
                                              "QPushButton:checked{ color: rgb(%2); }")
                                   .arg(theme.TextDefaultColor, theme.TextCheckedColor);
    for (QPushButton *button : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer}) {
        button->setStyleSheet(layerSheet);
        button->setFont(font(10));
    }
    // The fonts just set change the layer buttons' hints, so the column is fitted again.
    fitKeyColumn(ui->frame_5, ui->frame_8);
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("QLabel#label_KeyChar{ color: rgb(%1); border: 3px solid rgb(%2); border-radius: 8px; }")
            .arg(theme.TextCheckedColor, outline));
    ui->label_KeyChar->setFont(font(12));
    // %1 the outline, %2, %4 and %5 the panel colour, %3 the text colour, %6 the checked colour
    // for the hover border and the pressed text and border.
    ui->pushButton_Download->setStyleSheet(
        QStringLiteral("QPushButton{ border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2); "
                       "color: rgb(%3); }"
                       "QPushButton:hover{ background-color: rgb(%4); border: 2px solid rgb(%6); }"
                       "QPushButton:pressed{ color: rgb(%6); background-color: rgb(%5); border: 2px solid rgb(%6); }")
            .arg(outline, theme.DeviceRightBgColor, theme.TextDefaultColor, theme.DeviceRightBgColor,
                 theme.DeviceRightBgColor, theme.TextCheckedColor));
    ui->pushButton_Download->setFont(font(12));
    for (int i = 0; i < kCount; ++i) {
        if (m_pages[i])
            m_pages[i]->applyTheme();
        if (m_scrolls[i])
            m_scrolls[i]->applyTheme(theme);
    }
}

void DCustomKeysPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DCustomKeysPage::setProfilePath(const char *path)
{
    // A null path is stored as an empty one.
    m_profilePath = QByteArray(path ? path : "");
}

void DCustomKeysPage::setProfilePath(const QByteArray &path)
{
    m_profilePath = path;
}

void DCustomKeysPage::switchForced(int buttonId)
{
    // The flag lets onCurIndexChanged_Key switch even with no key clicked; the call runs
    // synchronously, so it is cleared right after.
    m_forceSwitch = true;
    onCurIndexChanged_Key(buttonId);
    m_forceSwitch = false;
}

void DCustomKeysPage::checkLayerButton(int layer)
{
    // Only 0 and 1 are layers; any other value changes neither m_layer nor the buttons.
    if (layer == 0 || layer == 1)
        m_layer = layer;
    if (layer == 0) {
        ui->pushButton_DefaultLayer->setChecked(true);
        ui->pushButton_FnLayer->setChecked(false);
    } else if (layer == 1) {
        ui->pushButton_FnLayer->setChecked(true);
        ui->pushButton_DefaultLayer->setChecked(false);
    }
}

void DCustomKeysPage::resetPage(int layer)
{
    DDataManager *dm = DDataManager::getInstance();
    ui->toolButton_SideLightAbout->setVisible(dm->haveSideLight());
    for (keyboardButCustom *key : dm->getKeyButtonList())
        key->setShowKeyColor(false);
    // The downloading flag stays: a download still running keeps its claim, so a
    // second Download press during it does nothing.
    ui->toolButton_Default->setChecked(true);
    // Forced, since no key may be clicked when the page is reset.
    switchForced(Default);
    checkLayerButton(layer);
    m_labelKeyCode = -1;
    m_labelKeyCaption.clear();
    ui->label_KeyChar->setText(shownKeyName());
    dm->clearClickedKey();
    m_defaultPage->clearSelectedKey();
}

void DCustomKeysPage::refreshForDevice()
{
    const DDataManager *dm = DDataManager::getInstance();
    // Goes straight to the Default page without onCurIndexChanged_Key, so no key needs to be
    // clicked.
    m_pageCode = kDefaultPageCode;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    m_defaultPage->loadKeyInfo();
    const ThemeColorInfo theme = dm->getThemeColorInfo();
    const bool magnetic = dm->isMagneticKeyboard();
    // On a non-magnetic keyboard the line takes the panel colour and does not show.
    ui->frame_Line->setStyleSheet(QStringLiteral("QFrame#frame_Line{ border: none; border-left: 1px solid rgb(%1); }")
                                      .arg(magnetic ? theme.DeviceBorderColor : theme.DeviceRightBgColor));
    ui->toolButton_SeniorKeys->setVisible(magnetic);
}

void DCustomKeysPage::closeKeyboardEditors()
{
    m_remapPage->closeForKeyboardChange();
    m_combinationPage->closeForKeyboardChange();
}

void DCustomKeysPage::setPressModeSelectable(int layer)
{
    // Light and heavy presses can be chosen only on the default layer (0).
    const bool selectable = layer == 0;
    m_defaultPage->setPressModeSelectable(selectable);
    m_remapPage->setPressModeSelectable(selectable);
    m_combinationPage->setPressModeSelectable(selectable);
}

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    // With no key clicked the default page is shown again; m_pageCode stays as it was.
    if (DDataManager::getInstance()->getClickedKeyCode() == -1 && !m_forceSwitch) {
        emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }
    const KeyFunctionPageEntry *entry = entryForButton(selIndex);
    DKeyFunctionPage *page = functionPage(selIndex);
    if (!entry || !page)
        return;
    m_pageCode = entry->pageCode;
    // Checked here as well, because the switch may come from code rather than a click.
    functionButton(selIndex)->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(stackPageOf(page));
    // Reloaded on every switch, so the page shows what the current key holds.
    page->loadKeyInfo();
}

void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    if (m_downloading) {
        // The download reads both layer files; switching now would reset the
        // page under it. The layer shown stays.
        checkLayerButton(m_layer);
        return;
    }
    checkLayerButton(selIndex == 0 ? 0 : 1);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    // Emitted first, so the outer window brings this page forward before it changes.
    emit sigAutoIntoCustomKeysPage();
    m_labelKeyCode = keyCode;
    m_labelKeyCaption = strChar;
    ui->label_KeyChar->setText(shownKeyName());
    showStoredFunction(keyCode);
}

void DCustomKeysPage::showStoredFunction(int keyCode)
{
    const DDataManager *dm = DDataManager::getInstance();
    const QByteArray code = QByteArray::number(keyCode);
    KeyOperateInfo item = KeyOperateInfo::empty();
    // Reads the item stored for the key in the current layer file and profile.
    CTavrixXML_SelectProFileKeyOperateInfo(m_profilePath, QByteArray::number(m_profileIndex), code, &item);
    // A magnetic key without a function of its own may still carry a heavy-press one.
    if (keyOperateNumber(item.keyDec) == -1 && dm->isMagneticKeyboard())
        CTavrixXML_SelectProFileKeyOperateInfo(dm->getMagneticProfilePath(), "1", code, &item);
    if (keyOperateNumber(item.keyDec) == -1) {
        onCurIndexChanged_Key(Default);
        return;
    }
    const int buttonId = buttonIdForOperateType(keyOperateNumber(item.operateType));
    // An operate type with no button leaves the page that is already shown.
    if (buttonId >= 0)
        onCurIndexChanged_Key(buttonId);
}

bool DCustomKeysPage::hasItem(const QByteArray &path, int profileIndex, int keyDec) const
{
    KeyOperateInfo item = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(path, QByteArray::number(profileIndex), QByteArray::number(keyDec), &item);
    // An empty item has a keyDec of -1, so -1 means the file holds nothing for the key.
    return keyOperateNumber(item.keyDec) != -1;
}

bool DCustomKeysPage::hasHeavyPressItem(int keyDec) const
{
    const DDataManager *dm = DDataManager::getInstance();
    // Heavy-press items are in the magnetic profile file under profile 1 and count only on the
    // default layer.
    return dm->isMagneticKeyboard() && dm->isDefaultLayer() && hasItem(dm->getMagneticProfilePath(), 1, keyDec);
}

bool DCustomKeysPage::hasLightPressItem(int keyDec) const
{
    // Whatever the keyboard, a key is marked as long as the layer file shown
    // holds an item for it: after a reset that is only when the removal failed.
    return hasItem(m_profilePath, m_profileIndex, keyDec);
}

void DCustomKeysPage::markKey(int keyDec, bool assigned)
{
    // A key code with no drawn key is ignored.
    keyboardButCustom *key = DDataManager::getInstance()->getKeyButtonMap().value(keyDec, nullptr);
    if (!key)
        return;
    // A key with a heavy-press item is marked in the data manager's mark colour; any other key in
    // the theme's checked colour, for both fill and border.
    const QColor color = hasHeavyPressItem(keyDec) ? DDataManager::getKeyMarkColor() : themeTextCheckedColor();
    key->setAssignedFillColor(color);
    key->setAssignedBorderColor(color);
    key->setAssigned(assigned);
}

void DCustomKeysPage::onShouldUpdateKeyboard(int keyDec)
{
    markKey(keyDec, true);
}

void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    // After a reset the key stays marked only if either file still holds an item for it.
    markKey(keyDec, hasHeavyPressItem(keyDec) || hasLightPressItem(keyDec));
}

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    emit sigSomeMessageTip_CustomKeysPage(QObject::tr("Operate successful"));
}

void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    QString text = QObject::tr("Unknow");
    // Null when the sender is not a function page; the store failure then uses the generic text.
    const auto *page = qobject_cast<const DKeyFunctionPage *>(sender());
    // The first matching case wins: a TargetGone failure for a macro gives the deleted-macro text,
    // not the no-macro one.
    if (errorIndex == DKeyFunctionPage::SaveFailure_StoreWrite)
        text = page && !page->storeFailureText().isEmpty()
            ? page->storeFailureText()
            : QObject::tr("Operate failed, the profile could not be saved");
    else if (errorIndex == DKeyFunctionPage::SaveFailure_TargetGone && operateType == KeyOperateType_Macro)
        text = QObject::tr("The macro was deleted meanwhile, please choose another one");
    else if (errorIndex == DKeyFunctionPage::SaveFailure_TargetGone && operateType == KeyOperateType_SeniorKey)
        text = QObject::tr("The advanced key was deleted meanwhile, please choose another one");
    else if (operateType == KeyOperateType_Text && errorIndex == 0)
        text = QObject::tr("Setting failed because the text is empty");
    else if (operateType == KeyOperateType_Macro && errorIndex == 0)
        text = QObject::tr("There is no macro to assign, please record a macro first");
    else if (operateType == KeyOperateType_Unknown && errorIndex == 0)
        text = QObject::tr("Please select one Key first");
    emit sigSomeMessageTip_CustomKeysPage(text);
}

void DCustomKeysPage::onClickedCancel()
{
    ui->toolButton_Default->setChecked(true);
    switchForced(Default);
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    followDeletedTargets(SeniorKeys);
}

void DCustomKeysPage::onMacroListItemHaveChanged()
{
    followDeletedTargets(Macro);
}

void DCustomKeysPage::followDeletedTargets(int buttonId)
{
    // Deleting a macro or an advanced key sends the keys that used it back to their default.
    const QMap<int, keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonMap();
    // Every key is recoloured by what the files hold now.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        onKeyboardAlreadyLoad(it.key());
    DKeyFunctionPage *page = functionPage(buttonId);
    // Only the matching page, and only while it is shown, is reloaded.
    if (!page || ui->stackedWidget_Customize->currentWidget() != stackPageOf(page))
        return;
    // The open page shows what the clicked key does now (its default once its macro or
    // advanced key is gone), never the list it was opened with.
    page->loadKeyInfo();
    const int keyCode = DDataManager::getInstance()->getClickedKeyCode();
    if (keyCode != -1)
        showStoredFunction(keyCode);
}

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    // A second press while downloading does nothing until stopDownloadAnimation clears the flag.
    if (m_downloading)
        return;
    m_downloading = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::stopDownloadAnimation()
{
    m_downloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

void DCustomKeysPage::onInstallEventFilterOpen()
{
    for (QAbstractButton *button : m_functionGroup->buttons())
        button->installEventFilter(this);
}

bool DCustomKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    // Buttons outside the function group get id -1 and are passed on untouched.
    const int id = button ? m_functionGroup->id(button) : -1;
    if (id != -1) {
        if (event->type() == QEvent::Enter)
            showFunctionToolTip(id);
        else if (event->type() == QEvent::Leave && m_tipPopup)
            m_tipPopup->hide();
    }
    // The event is never consumed: the button still gets its hover.
    return QWidget::eventFilter(watched, event);
}

void DCustomKeysPage::showFunctionToolTip(int id)
{
    const KeyFunctionPageEntry *entry = entryForButton(id);
    QAbstractButton *button = m_functionGroup->button(id);
    if (!entry || !button)
        return;
    // One tip at a time: the previous one goes when the next is made.
    delete m_tipPopup;
    auto *popup = new ArrowWidget(ArrowWidget::ArrowBottom);
    popup->setFixedSize(230, 70);
    popup->setArrowPosX(30);
    auto *tip = new DToolTipExplain(popup);
    tip->setText(QObject::tr(entry->tipName));
    popup->setCenterWidget(tip);
    // With no parent the pop-up is a top-level window, so it is placed in global coordinates taken
    // from the button's bottom centre.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // Moved up past the button and the pop-up's height, so it sits above the button.
    popup->move(anchor - QPoint(38, button->height() + 74));
    m_tipPopup = popup;
    popup->show();
}

ArrowWidget *DCustomKeysPage::tipPopup() const
{
    // nullptr until a tip has been shown; afterwards the latest tip, hidden or not.
    return m_tipPopup;
}
