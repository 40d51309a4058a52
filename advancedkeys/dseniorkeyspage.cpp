/*
 * Edits the advanced-key records kept in one XML store (m_path), shown as a list of rows beside an
 * editor with a page for each key type. The constructor builds the controls and themes them, then
 * defers onLoadDksPage by 200 ms. onLoadDksPage creates the travel grid and the key picker, then
 * calls loadSeniorKeyList, which reads every record into m_records (keyed and ordered by
 * bindingIndex) and builds one row per record in m_rows. Choosing a row copies its record into
 * m_current and fills that type's slot buttons; picker clicks and right-click clearing write into
 * the current slot (m_currentSlot, m_slotButton) and store through writeCurrentRecord. Creating
 * and deleting records reload the whole list, and closeRoutine tells DDataManager on close when
 * anything was stored.
 */
#include "advancedkeys/dseniorkeyspage.h"
#include "model/logcategories.h"

#include "advancedkeys/dallkeysshowpage.h"
#include "advancedkeys/ddksshowwidget.h"
#include "advancedkeys/dseniorkeyeventlistitem.h"
#include "advancedkeys/dseniorkeysrecordexplaindia.h"
#include "advancedkeys/dstrokeconfigview.h"
#include "advancedkeys/seniorkeybindings.h"
#include "advancedkeys/seniorkeys.h"
#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "sdk/tavrixxml.h"
#include "ui_dseniorkeyspage.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/cbnotice.h"
#include "widgets/fieldkeys.h"
#include "widgets/focusring.h"
#include "widgets/questiondialog.h"
#include "widgets/radiostyle.h"
#include "widgets/readablecolour.h"
#include "widgets/storefilequestion.h"
#include "widgets/windowshape.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Value of m_hoveredSlot while the pointer is over no slot button; the three slot numbers below
// are the ones eventFilter gives the Hold, Click and TGL buttons (position in its seven-button
// list plus one, after the four DKS slots at 1..4).
constexpr int kHoverNone = -1;
constexpr int kHoldKeySlot = 5;
constexpr int kClickKeySlot = 6;
constexpr int kTglKeySlot = 7;

// The value is in tenths of a millimetre and is always shown with one decimal: 15 gives "1.5mm",
// 10 gives "1.0mm".
QString millimetres(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral("mm");
}

// Goes through this class's translation context, so a translation may reword or reorder the unit.
QString milliseconds(int value)
{
    return DSeniorKeysPage::tr("%1ms").arg(value);
}

// ModifierMask bit of a modifier's HID usage (224..231), 0 for every other key.
int modifierBit(int keyCode)
{
    // For example 224 gives 1, 227 gives 1 << 3 = 8, and 4 lies outside the range and gives 0.
    return keyCode >= 224 && keyCode <= 231 ? 1 << (keyCode - 224) : 0;
}

}  // namespace

DSeniorKeysPage::DSeniorKeysPage(QWidget *parent) : QDialog(parent), ui(new Ui::DSeniorKeysPage)
{
    ui->setupUi(this);
    // The scroll areas only hold controls, which take the focus themselves (and are
    // scrolled into view): as Tab stops of their own they would say nothing.
    ui->scrollArea_2->setFocusPolicy(Qt::NoFocus);
    ui->scrollArea_3->setFocusPolicy(Qt::NoFocus);
    // The travel points above the grid and the key of each row keep the order of the
    // grid's painted columns and rows in every language.
    ui->widget_DksSetting->setLayoutDirection(Qt::LeftToRight);
    // A frameless tool window, so the title bar and close button come from the dialog's own
    // frames; WA_DeleteOnClose destroys the dialog once it has closed.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShape::followRoundedRect(this, 12);  // no black corners without a compositor
    setFixedSize(930, 590);

    // Success and failure messages of every store operation appear in this notice, centred on the
    // dialog.
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);
    // Return and Escape on the sliders end that slider's change, not the editor.
    FieldKeys::keepInFields(this);

    ui->label_Title->setText(QObject::tr("Senior Keys"));
    ui->pushButton_NewCreate->setText(QObject::tr("Create"));
    ui->radioButton_SingleKey->setText(QObject::tr("Single Key"));
    ui->radioButton_CombinationKeys->setText(QObject::tr("Key Combination"));
    ui->label_9->setText(QObject::tr("Hold"));
    ui->label_10->setText(QObject::tr("Click"));
    ui->label_13->setText(QObject::tr("Hold Duration"));
    ui->label_TipInfo->setText(QObject::tr("Senior keys is empty"));
    ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));
    // A picture alone (its icon follows the theme): its name says what it opens.
    ui->toolButton_ExplainInfo->setAccessibleName(DSeniorKeysPage::tr("Help"));
    // The window title follows the visible title, so the window reads out the same name.
    setWindowTitle(ui->label_Title->text());
    // The rows (list items) lie in a list, named as the editor's title says.
    AccessibleControls::makeList(ui->scrollAreaWidgetContents_2, ui->label_Title->text());
    // Called here so the slot buttons carry their role names before any record fills them.
    nameKeySlots();
    // The arrows between the stroke values only picture the press direction; the
    // stroke texts beside them carry the information.
    for (QWidget *arrow : {ui->toolButton_StrokeTip01, ui->toolButton_StrokeTip02, ui->toolButton_StrokeTip03,
                           ui->toolButton_StrokeTip04}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        AccessibleControls::hideFromTree(arrow);
    }

    // Every read and write of the advanced-key records below goes to this file.
    m_path = DDataManager::getInstance()->getSeniorKeyXmlPath();

    // The order matters: the first four are the DKS slots that get IDs 1..4 below, and eventFilter
    // numbers its hovered slots by the same order.
    QToolButton *const slotButtons[] = {
        ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02, ui->toolButton_SeniorKey03, ui->toolButton_SeniorKey04,
        ui->toolButton_HoldKey,     ui->toolButton_ClickKey,    ui->toolButton_TglKey};
    for (QToolButton *button : slotButtons) {
        button->setText(QString());
        // The filter tracks which slot the pointer is over, which the right-click clearing in
        // mousePressEvent relies on.
        button->installEventFilter(this);
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);

    // The slider counts tens of milliseconds: 1 is 10 ms and 100 is 1000 ms, which is why the
    // label below starts at "10ms".
    ui->horizontalSlider_HoldDuration->setMaximum(100);
    ui->horizontalSlider_HoldDuration->setMinimum(1);
    ui->horizontalSlider_HoldDuration->setValue(1);
    ui->horizontalSlider_HoldDuration->setHandleMargins(0, 15);
    // valueChanged and sliderReleased both lead to storing the hold time;
    // onSliderHoldDurationValue stores itself only when no drag is in progress, so a drag stores
    // once.
    connect(ui->horizontalSlider_HoldDuration, &QSlider::valueChanged, this,
            &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(ui->horizontalSlider_HoldDuration, &QSlider::sliderReleased, this,
            &DSeniorKeysPage::onSliderHoldDurationReleased);
    ui->label_HoldDuration->setText(milliseconds(10));
    ui->toolButton_ExplainInfo->installEventFilter(this);

    // The IDs are the SeniorKeyType values, so idClicked hands the chosen type straight to
    // onOperateTypeChanged.
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->addButton(ui->radioButton_DKS, SeniorKeyType_DKS);
    m_typeGroup->addButton(ui->radioButton_MT, SeniorKeyType_MT);
    m_typeGroup->addButton(ui->radioButton_TGL, SeniorKeyType_TGL);
    ui->radioButton_DKS->setChecked(true);
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onOperateTypeChanged);
    // Slot IDs run from 1 to 4, the one-based numbering that m_currentSlot and putIntoCurrentSlot
    // use.
    m_dksSlots = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i)
        m_dksSlots->addButton(slotButtons[i], i + 1);
    ui->toolButton_SeniorKey01->setChecked(true);
    connect(m_dksSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onSksSelKeyChanged);
    // For MT, ID 1 is the hold key and ID 2 the click key; onMtSelKeyChanged maps them back to
    // their buttons.
    m_mtSlots = new QButtonGroup(this);
    m_mtSlots->addButton(ui->toolButton_HoldKey, 1);
    m_mtSlots->addButton(ui->toolButton_ClickKey, 2);
    ui->toolButton_HoldKey->setChecked(true);
    connect(m_mtSlots, &QButtonGroup::idClicked, this, &DSeniorKeysPage::onMtSelKeyChanged);
    // The starting state matches the buttons checked above: new records are DKS, and key picks go
    // to the first DKS slot.
    m_newType = SeniorKeyType_DKS;
    m_currentSlot = 1;
    m_slotButton = ui->toolButton_SeniorKey01;

    // Must run before the link captions below, since linkCaption reads the accent colour and font
    // family that applyTheme stores.
    applyTheme();

    // Only the first and last stroke values are links that open the stroke editor; the middle two
    // are plain text.
    for (QLabel *link : {ui->label_Stroke01, ui->label_Stroke04}) {
        link->setText(linkCaption(QStringLiteral("1.0mm")));
        link->setAlignment(Qt::AlignCenter);
        // The trigger points open their editor from the keyboard too: Tab reaches the
        // label, Return or Space opens it (see eventFilter), a ring shows the focus.
        link->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(link, 0);
        link->installEventFilter(this);
    }
    connect(ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLinkActivated_Stroke01,
            Qt::DirectConnection);
    connect(ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLinkActivated_Stroke04,
            Qt::DirectConnection);

    // Until this timer fires, m_grid and m_picker are null, which is why the methods below check
    // m_grid before use.
    QTimer::singleShot(200, this, &DSeniorKeysPage::onLoadDksPage);
}

DSeniorKeysPage::~DSeniorKeysPage()
{
    // The explanation frame is a top-level window without a parent.
    delete m_explainPopup.data();
    delete ui;
}

// %1 is the shown text (also used as the link target, which the link slots ignore), %2 the accent
// colour placed inside rgb(), %3 the font family; the multi-argument arg fills all three in one
// pass, so a percent sign in the text is not taken as a placeholder.
QString DSeniorKeysPage::linkCaption(const QString &text) const
{
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:8pt; text-decoration:underline; "
                          "color:rgb(%2);\">%1</span>")
        .arg(text, m_accent, m_fontFamily);
}

// Reads the current theme once and turns it into the notice's colours, the accent and font kept
// for link captions, and the style sheets of every frame.
void DSeniorKeysPage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColorInfo t = data->getThemeColorInfo();
    QColor fill = ArrowWidget::colorFromThemeText(t.AllBgColor);
    // An alpha of 200 out of 255 leaves the dialog faintly visible behind the notice.
    fill.setAlpha(200);
    m_notice->setBackgroundColor(fill);
    m_notice->setTextColor(ArrowWidget::colorFromThemeText(t.TextCheckedColor));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);
    m_accent = t.TextCheckedColor;
    m_fontFamily = t.TextFont;

    ui->horizontalSlider_HoldDuration->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:6px;border-radius:3px;background:rgb(%1);}"
                       "QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-bottom:-5px;"
                       "border-image:url(:/images/DKS/slider.png);}"
                       "QSlider::sub-page:horizontal{border-radius:3px;background:rgb(%2);}")
            .arg(ReadableColour::outlineText(t.MacroRightBgColor, t.DeviceBorderColor),
                 ReadableColour::outlineText(t.MacroRightBgColor, t.TextCheckedColor)));
    // The editors' cells only lay out: no outline of their own, their captions in the
    // theme's text colour and bold (a bare "75" in a sheet's font reads as a hairline
    // weight, not as bold).
    const QString slotSheet = QStringLiteral("QFrame{border:0px solid transparent;}"
                                             "QLabel{color:rgb(%1);font-weight:bold;}"
                                             "QToolButton{color:rgb(%1);border:1px solid rgb(%1);font:75 8pt \"%3\";"
                                             "border-radius:6px;}"
                                             "QToolButton:hover, QToolButton:checked{border:1px solid rgb(%2);}")
                                  .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    // The three frames holding the DKS, MT and TGL slot buttons share one sheet.
    for (QFrame *frame : {ui->frame_8, ui->frame_13, ui->frame_20})
        frame->setStyleSheet(slotSheet);
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border:1px solid rgb(%1);background-color:rgb(%2);border-radius:12px;}")
            .arg(t.TextCheckedColor, t.SettingsTitleColorStart));
    ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{background-color:rgb(%1);border:none;"
                                                  "border-bottom:3px solid rgb(%2);border-top-left-radius:12px;"
                                                  "border-top-right-radius:12px;}"
                                                  "QLabel#label_Title{color:rgb(%3);}")
                                       .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor));
    // Outlines of the key and slot boxes and fields, drawn in the theme's border colour
    // where it stands out from the panel, else moved just far enough to.
    const QString outline = ReadableColour::sheetText(
        ReadableColour::on(ArrowWidget::colorFromThemeText(t.MacroRightBgColor),
                           ArrowWidget::colorFromThemeText(t.MacroBorderColor), ReadableColour::kMarkContrast));
    ui->widget_SeniorKeySetting->setStyleSheet(
        // The inner frames only lay out; the separators come from their own sheets.
        QStringLiteral("QFrame{border:0px solid transparent;}"
                       "QFrame#widget_SeniorKeySetting{background-color:rgb(%1);border:0px;}"
                       "QLabel, QRadioButton{color:rgb(%2);font:75 10pt \"%3\";}"
                       "QRadioButton:checked{color:rgb(%4);}"
                       "QPushButton{border-radius:8px;border:2px solid rgb(%5);background-color:rgb(%1);"
                       "color:rgb(%2);}"
                       "QPushButton:hover{border:2px solid rgb(%4);}"
                       // A key's caption keeps clear of its outline ("PrtSc", "Num.Ent").
                       "DAllKeysItemKey{padding:2px 5px;}"
                       "QLineEdit{font-size:8pt;border:1px solid rgb(%5);border-radius:4px;}")
            .arg(t.MacroRightBgColor, t.TextDefaultColor, t.TextFont, t.TextCheckedColor, outline)
        + RadioStyle::indicatorRules(t));
    // The boxes the stroke arrows stand in.
    ui->frame_UpDown->setStyleSheet(
        QStringLiteral("QToolButton{border:1px solid rgb(%1);border-radius:6px;}").arg(outline));
    ui->widget_DksSetting->setStyleSheet(
        QStringLiteral("QFrame{border:0px solid transparent;}QLabel{color:rgb(%1);font-weight:bold;}")
            .arg(t.TextDefaultColor));
    const QString transparent = QStringLiteral("background-color:transparent;");
    // Each sheet names its own widget by object name, so the transparent background does not
    // cascade into the rows and keys they hold.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->scrollArea_2), static_cast<QWidget *>(ui->scrollAreaWidgetContents_2),
          static_cast<QWidget *>(ui->scrollArea_3), static_cast<QWidget *>(ui->scrollAreaWidgetContents_3)})
        w->setStyleSheet(QStringLiteral("#%1{%2}").arg(w->objectName(), transparent));
    ui->frame_Left->setStyleSheet(
        QStringLiteral(
            "QFrame{border:0px solid transparent;}QFrame#frame_Left{border:none;border-right:2px solid rgb(%1);}")
            .arg(t.MacroBorderColor));
    ui->frame_TypeSel->setStyleSheet(
        QStringLiteral("QFrame#frame_TypeSel{border:none;border-bottom:2px solid rgb(%1);}").arg(t.MacroBorderColor));
    ui->frame_11->setStyleSheet(
        QStringLiteral("QFrame#frame_11{border:none;border-bottom:2px solid rgb(%1);}").arg(t.MacroBorderColor));
    ui->frame_SeniorKeyEventList->setStyleSheet(
        QStringLiteral("QFrame{border:0px solid transparent;}"
                       "QFrame#frame_SeniorKeyEventList{border:none;border-top:2px solid rgb(%1);}"
                       "QLabel#label_EventTotalNum{color:rgb(%2);}")
            .arg(t.MacroBorderColor, t.TextDefaultColor));
    ui->label_TipInfo->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:75 14pt \"%2\";}").arg(t.TextCheckedColor, t.TextFont));
    // The title and total count use the first theme font at 12 pt; the two plain stroke labels use
    // the second at 8 pt.
    QFont titleFont = data->getFont(0);
    titleFont.setPointSize(12);
    ui->label_Title->setFont(titleFont);
    ui->label_EventTotalNum->setFont(titleFont);
    QFont small = data->getFont(1);
    small.setPointSize(8);
    ui->label_Stroke02->setFont(small);
    ui->label_Stroke03->setFont(small);

    // The scroll-bar sheet is kept and applied to widget_5 and widget_6 200 ms later by
    // onScrollSheetSet.
    m_scrollSheet = QStringLiteral("QScrollBar:vertical{width:4px;background:transparent;margin:3px 0px 3px 0px;}"
                                   "QScrollBar::handle:vertical{background:rgb(%1);min-height:20px;border-radius:2px;}"
                                   "QScrollBar::handle:vertical:hover{background:rgb(%2);}"
                                   "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                                   "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical"
                                   "{background:rgb(%3);border-radius:3px;}")
                        .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);
    QTimer::singleShot(200, this, &DSeniorKeysPage::onScrollSheetSet);
}

void DSeniorKeysPage::onScrollSheetSet()
{
    ui->widget_5->setStyleSheet(m_scrollSheet);
    ui->widget_6->setStyleSheet(m_scrollSheet);
}

void DSeniorKeysPage::onLoadDksPage()
{
    // The grid draws and edits the DKS travel record; its update signal stores the whole record it
    // holds.
    m_grid = new DDksShowWidget(ui->widget_DksDrawPage);
    connect(m_grid, &DDksShowWidget::sigDksPageMouseMovePointXY, this, &DSeniorKeysPage::onDksPageMouseMovePointXY);
    connect(m_grid, &DDksShowWidget::sigTheSeniorKeyInfoStuNeedUpdate_DKS, this,
            &DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS);
    ui->widget_DksDrawPage->layout()->addWidget(m_grid);
    // The grid is sized from the draw page's size at the moment this deferred call runs.
    m_grid->initGrid(ui->widget_DksDrawPage->width(), ui->widget_DksDrawPage->height());

    // The key-name map is taken now and taken again when the picker reports that its keys are
    // loaded; rows and captions turn key codes into names through it.
    m_keyNames.clear();
    m_picker = new DAllKeysShowPage(ui->scrollAreaWidgetContents_3);
    connect(m_picker, &DAllKeysShowPage::sigKeyListClicked, this, &DSeniorKeysPage::onKeyListClicked);
    connect(m_picker, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA, this,
            &DSeniorKeysPage::onAllKeysInfoAlreadyLoaded);
    ui->scrollAreaWidgetContents_3->layout()->addWidget(m_picker);
    m_keyNames = m_picker->getAllKeysMap();

    // The list is loaded last so the rows receive the key-name map taken just above.
    loadSeniorKeyList();
}

void DSeniorKeysPage::clearEventList()
{
    QLayout *list = ui->verticalLayout_11;
    // One layout item is left at the end: rows are inserted before it by loadSeniorKeyList, so it
    // stays below them.
    while (list->count() > 1) {
        QLayoutItem *item = list->takeAt(0);
        // deleteLater, not delete: a reload can start from a row's own signal (its delete button),
        // and that row must outlive the call that emitted it.
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

void DSeniorKeysPage::loadSeniorKeyList()
{
    clearEventList();
    // The rows it points at are about to go away; the loop below picks a new one.
    m_selectedRow = nullptr;
    QList<SeniorKeyInfo> items;
    bool listed = CTavrixXML_SeniorKey_SelectAllInfoItem(m_path, items);
    // A missing file is no error to report: the list then stays empty; any other failure is shown
    // to the user.
    if (!listed && CTavrixXML_LastFailure().kind != CTavrixXMLFailureKind::Missing) {
        // A damaged file is named to the user, who may move it aside for a new one.
        QString text;
        // When the user agrees to a new file, a fresh store with its parent node is created and
        // read again; otherwise any text returned is shown as a failure.
        if (StoreFileQuestion::handle(this, CTavrixXML_LastFailure(), &text)) {
            CTavrixXML_SeniorKey_CreateXMLFile(m_path);
            CTavrixXML_SeniorKey_CreateProFileXmlParentNode(m_path);
            listed = CTavrixXML_SeniorKey_SelectAllInfoItem(m_path, items);
        } else if (!text.isEmpty()) {
            m_notice->showFailureAt(text, rect().center());
        }
    }
    // Without a readable store the count reads 0 of 40 and no row is shown.
    if (!listed) {
        qCDebug(lcKeys) << "SelectAllInfo faliled";
        m_rows.clear();
        ui->label_EventTotalNum->setText(QStringLiteral("0/40"));
        return;
    }
    m_records.clear();
    m_rows.clear();
    ui->stackedWidget_Left->setCurrentWidget(items.isEmpty() ? ui->page_EmptyTipAll : ui->page_SeniorKesOperate);
    // QMap keeps the records sorted by bindingIndex; a bindingIndex read twice keeps the later
    // record.
    for (const SeniorKeyInfo &info : qAsConst(items))
        m_records.insert(info.bindingIndex, info);
    for (const SeniorKeyInfo &info : qAsConst(m_records)) {
        auto *row = new DSeniorKeyEventListItem(ui->scrollAreaWidgetContents_2);
        row->setAllKeysMap(m_keyNames);
        row->setInfo(info);
        connect(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem, this,
                &DSeniorKeysPage::onDeleteSeniorKeyEventItem);
        connect(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick, this,
                &DSeniorKeysPage::onSeniorKeyEventItemClick);
        connect(row, &DSeniorKeyEventListItem::sigStepRequested, this, &DSeniorKeysPage::onRowStepRequested);
        // Each row goes just before the trailing layout item, after the rows already added, so the
        // list shows the records in ascending bindingIndex.
        ui->verticalLayout_11->insertWidget(ui->verticalLayout_11->count() - 1, row);
        m_rows.insert(info.bindingIndex, row);
        // The first row built is the one for m_records.firstKey(), so the call below selects the
        // same record the pointer holds.
        if (!m_selectedRow)
            m_selectedRow = row;
    }
    if (m_selectedRow)
        selectSeniorKey(m_records.firstKey());
    qCDebug(lcKeys) << "SelectAllInfo successful";
    // For example three records read "3/40".
    ui->label_EventTotalNum->setText(QString::number(m_records.size()) + QStringLiteral("/40"));
}

DSeniorKeyEventListItem *DSeniorKeysPage::selectedRow() const
{
    return m_selectedRow.data();
}

// The caller sets m_selectedRow to the row of id first: the loop marks rows by comparing against
// it.
void DSeniorKeysPage::selectSeniorKey(int id)
{
    for (DSeniorKeyEventListItem *row : qAsConst(m_rows)) {
        row->setSelected(row == m_selectedRow);
        // One Tab stop for the list, on the chosen row.
        row->setFocusPolicy(row == m_selectedRow ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // All seven slot captions are emptied, so slots of another type do not keep the previous
    // record's keys.
    for (QToolButton *button :
         {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02, ui->toolButton_SeniorKey03,
          ui->toolButton_SeniorKey04, ui->toolButton_HoldKey, ui->toolButton_ClickKey, ui->toolButton_TglKey})
        button->setText(QString());
    // value() yields a default record when id is not in the map.
    m_current = m_records.value(id);
    showSeniorKeyInfo(m_current);
    // Every selection starts on the first slot of the record's type; for TGL the slot number is
    // not used by putIntoCurrentSlot.
    m_currentSlot = 1;
    switch (m_current.keyType) {
    case SeniorKeyType_DKS:
        ui->toolButton_SeniorKey01->setChecked(true);
        m_slotButton = ui->toolButton_SeniorKey01;
        ui->stackedWidget_2->setCurrentWidget(ui->page_DKS);
        break;
    case SeniorKeyType_MT:
        ui->toolButton_HoldKey->setChecked(true);
        m_slotButton = ui->toolButton_HoldKey;
        ui->stackedWidget_2->setCurrentWidget(ui->page_MT);
        break;
    case SeniorKeyType_TGL:
        ui->toolButton_TglKey->setChecked(true);
        m_slotButton = ui->toolButton_TglKey;
        ui->stackedWidget_2->setCurrentWidget(ui->page_TGL);
        break;
    default: break;
    }
}

QString DSeniorKeysPage::keyCaption(const QString &keyString) const
{
    return SeniorKeys::keyCaption(keyString.toLatin1(), m_keyNames);
}

// Strokes are in tenths of a millimetre; the first and last become links that open the stroke
// editor.
void DSeniorKeysPage::showStrokeCaptions(const SeniorKeyInfo &info)
{
    ui->label_Stroke01->setText(linkCaption(millimetres(info.strokes[0])));
    ui->label_Stroke02->setText(millimetres(info.strokes[1]));
    ui->label_Stroke03->setText(millimetres(info.strokes[2]));
    ui->label_Stroke04->setText(linkCaption(millimetres(info.strokes[3])));
}

void DSeniorKeysPage::showSeniorKeyInfo(const SeniorKeyInfo &info)
{
    // Each slot's caption is the stored key string of that slot index, turned into a key name
    // through m_keyNames.
    auto caption = [&](int slot) { return keyCaption(QString::fromLatin1(SeniorKeys::keyString(info, slot))); };
    switch (info.keyType) {
    case SeniorKeyType_DKS: {
        QToolButton *const buttons[] = {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02,
                                        ui->toolButton_SeniorKey03, ui->toolButton_SeniorKey04};
        for (int slot = 0; slot < 4; ++slot)
            buttons[slot]->setText(caption(slot));
        showStrokeCaptions(info);
        if (m_grid)
            m_grid->setStuInfo(info);
        break;
    }
    case SeniorKeyType_MT:
        ui->toolButton_HoldKey->setText(caption(0));
        ui->toolButton_ClickKey->setText(caption(1));
        {
            // Showing the record is no change of it.
            const QSignalBlocker block(ui->horizontalSlider_HoldDuration);
            // The slider holds tens of milliseconds, so ValueTime is divided by ten with integer
            // division: 250 ms gives 25, and 255 ms also gives 25 while the label below still
            // reads "255ms".
            ui->horizontalSlider_HoldDuration->setValue(info.ValueTime / 10);
        }
        ui->label_HoldDuration->setText(milliseconds(info.ValueTime));
        break;
    // The TGL slot shows a caption only when the record marks its key as set (tglKeySet 1).
    case SeniorKeyType_TGL: ui->toolButton_TglKey->setText(info.tglKeySet == 1 ? caption(0) : QString()); break;
    default: break;
    }
    // Accessible names carry the captions, so they are rebuilt after every change of caption.
    nameKeySlots();
}

void DSeniorKeysPage::showStoreFailure()
{
    // Read at once: the next store call starts a new record.
    const QString reason = CTavrixXML_FailureText(CTavrixXML_LastFailure());
    // An empty failure text falls back to a general message.
    m_notice->showFailureAt(reason.isEmpty() ? QObject::tr("Saving the advanced key failed") : reason, rect().center());
}

void DSeniorKeysPage::on_pushButton_NewCreate_clicked()
{
    // The maximum count is checked before any index is chosen or the file is touched.
    if (m_records.size() >= SeniorKeys::kMaxRecords) {
        m_notice->showFailureAt(QObject::tr("The number of senior keys has reached the maximum"), rect().center());
        return;
    }
    // An index a key still refers to (a binding whose advanced key went missing) is
    // not handed out: that key would silently play the new advanced key.
    QList<int> taken = m_records.keys();
    const QSet<int> referenced = SeniorKeyBindings::referencedIndexes(SeniorKeyBindings::layerFiles());
    taken += QList<int>(referenced.cbegin(), referenced.cend());
    // nextBindingIndex receives every index in use, in records or in bindings, and chooses the new
    // one from outside them.
    const SeniorKeyInfo info = SeniorKeys::newRecord(SeniorKeys::nextBindingIndex(taken), m_newType);
    if (!CTavrixXML_SeniorKey_AddInfoItem(m_path, m_newType, info)) {
        qCDebug(lcKeys) << "Add faliled";
        showStoreFailure();
        return;
    }
    m_changed = true;
    m_notice->showMessageAt(QObject::tr("Create senior keys successful"), rect().center());
    qCDebug(lcKeys) << "Add successful";
    // The reload rebuilds every row; when the new record's row exists it becomes the selection,
    // otherwise the first row chosen by the reload stays selected.
    loadSeniorKeyList();
    // The new item is the one the user goes on to edit.
    if (DSeniorKeyEventListItem *row = m_rows.value(info.bindingIndex)) {
        m_selectedRow = row;
        selectSeniorKey(info.bindingIndex);
    }
}

QString DSeniorKeysPage::boundKeysQuestion(int count)
{
    // The third argument picks the plural form of %n, so a count of 1 can read as one key in
    // languages that have the forms.
    return QObject::tr("%n keys are bound to this advanced key. Delete it? The keys go back to their default "
                       "function.",
                       nullptr, count);
}

void DSeniorKeysPage::onDeleteSeniorKeyEventItem(int keyType, int bindingIndex)
{
    // Keys of any profile bound to the advanced key would point at an empty slot on
    // the keyboard: the user is asked, and those keys go back to their default before
    // the advanced key goes, so that a kill in between leaves at most an unused one.
    const QList<QByteArray> layerFiles = SeniorKeyBindings::layerFiles();
    // Counts keys bound to bindingIndex across all layer files; with none bound the record is
    // deleted without asking.
    const int bound = SeniorKeyBindings::boundKeyCount(layerFiles, bindingIndex);
    if (bound > 0) {
        // When the user declines, neither the bindings nor the record change.
        if (!QuestionDialog::askBeforeLoss(this, QObject::tr("Tip"), boundKeysQuestion(bound)))
            return;
        if (!SeniorKeyBindings::clearBoundKeys(layerFiles, bindingIndex)) {
            showStoreFailure();
            return;
        }
        // Set as soon as bindings changed, so listeners are told on close even if deleting the
        // record then fails.
        m_changed = true;
    }
    if (!CTavrixXML_SeniorKey_DeleteInfoItem(m_path, keyType, bindingIndex)) {
        qCDebug(lcKeys) << "Delete faliled";
        showStoreFailure();
        return;
    }
    m_changed = true;
    m_notice->showMessageAt(QObject::tr("Delete senior keys successful"), rect().center());
    qCDebug(lcKeys) << "Delete successful";
    // The reload selects the first remaining row, or shows the empty tip when none is left.
    loadSeniorKeyList();
}

void DSeniorKeysPage::onSeniorKeyEventItemClick(int bindingIndex)
{
    // The sender is the clicked row; it must be set before selectSeniorKey, which marks rows by
    // m_selectedRow.
    m_selectedRow = qobject_cast<DSeniorKeyEventListItem *>(sender());
    selectSeniorKey(bindingIndex);
}

void DSeniorKeysPage::onRowStepRequested(int step)
{
    const auto *from = qobject_cast<DSeniorKeyEventListItem *>(sender());
    if (!from)
        return;
    // m_rows is keyed by bindingIndex, so its keys come in the order the rows stand in the list.
    const QList<int> ids = m_rows.keys();  // the list's order
    // For example with rows 2, 5 and 9, a step of -1 from row 5 gives position 0 (row 2); a step
    // of 1 from row 9 gives position 3, past the end, and nothing changes.
    const int at = ids.indexOf(from->info().bindingIndex) + step;
    if (at < 0 || at >= ids.size())
        return;
    DSeniorKeyEventListItem *to = m_rows.value(ids.at(at));
    m_selectedRow = to;
    selectSeniorKey(ids.at(at));
    ui->scrollArea_2->ensureWidgetVisible(to);
    // Focus moves with the selection, so the next Up or Down arrives from the new row.
    to->setFocus(Qt::OtherFocusReason);
}

void DSeniorKeysPage::onDksPageMouseMovePointXY(int, int)
{ }

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    // The grid holds the whole edited record, so it replaces m_current and the map entry before
    // the file is written.
    m_current = m_grid->getStuInfo();
    m_records[m_current.bindingIndex] = m_current;
    if (CTavrixXML_SeniorKey_ModifyInfoItem(m_path, m_current.keyType, m_current)) {
        qCDebug(lcKeys) << "DKS Modify successful";
    } else {
        qCDebug(lcKeys) << "DKS Modify faliled";
        showStoreFailure();
    }
}

void DSeniorKeysPage::onOperateTypeChanged(int index)
{
    // Only sets the type for the next Create; the selected record keeps its type.
    m_newType = index;
}

void DSeniorKeysPage::onSksSelKeyChanged(int index)
{
    m_currentSlot = index;
    // The ID is the one-based DKS slot number; the button looked up becomes the one whose caption
    // later picks replace.
    if (auto *button = qobject_cast<QToolButton *>(m_dksSlots->button(index)))
        m_slotButton = button;
}

void DSeniorKeysPage::onMtSelKeyChanged(int index)
{
    m_currentSlot = index;
    // ID 2 is the click key; any other ID selects the hold key.
    m_slotButton = index == 2 ? ui->toolButton_ClickKey : ui->toolButton_HoldKey;
}

void DSeniorKeysPage::onAllKeysInfoAlreadyLoaded()
{
    if (m_picker)
        m_keyNames = m_picker->getAllKeysMap();
}

// Common write path for edits: the selected row redisplays m_current, the map takes it, then the
// file; on a failed write the change stays in memory and the notice reports it. The text only
// labels the debug line.
void DSeniorKeysPage::writeCurrentRecord(const char *what)
{
    if (m_selectedRow)
        m_selectedRow->setInfo(m_current);
    m_records[m_current.bindingIndex] = m_current;
    const bool stored = CTavrixXML_SeniorKey_ModifyInfoItem(m_path, m_current.keyType, m_current);
    qCDebug(lcKeys).noquote() << QString::fromLatin1(what) + (stored ? " Modify successful" : " Modify faliled");
    if (!stored)
        showStoreFailure();
}

void DSeniorKeysPage::putIntoCurrentSlot(const QByteArray &keyString)
{
    // Slot numbers are one-based and indexes zero-based: DKS slot 3 writes index 2. A DKS slot
    // outside 1..4 or an MT slot other than 1 or 2 stores nothing. Nothing is written to the file
    // here; the caller does that.
    switch (m_current.keyType) {
    case SeniorKeyType_DKS:
        if (m_currentSlot >= 1 && m_currentSlot <= 4)
            SeniorKeys::setKeyString(m_current, m_currentSlot - 1, keyString);
        if (m_grid)
            m_grid->setStuInfo(m_current);
        break;
    case SeniorKeyType_MT:
        if (m_currentSlot == 1 || m_currentSlot == 2)
            SeniorKeys::setKeyString(m_current, m_currentSlot - 1, keyString);
        break;
    case SeniorKeyType_TGL:
        // A TGL record has one key: it always goes to index 0 and marks the key as set.
        m_current.tglKeySet = 1;
        SeniorKeys::setKeyString(m_current, 0, keyString);
        break;
    default: break;
    }
}

void DSeniorKeysPage::onKeyListClicked(int keyDec, QString keyCharacter)
{
    // Picks are ignored until a record is selected.
    if (!m_selectedRow)
        return;
    if (ui->radioButton_SingleKey->isChecked()) {
        // Single key: the picker's caption goes on the current slot button at once, and the key
        // code is stored as decimal text, so code 4 becomes "4".
        m_slotButton->setText(keyCharacter);
        nameKeySlots();
        putIntoCurrentSlot(QByteArray::number(keyDec));
        writeCurrentRecord("DKS [SingleKey] K1K2K3K4");
    } else if (ui->radioButton_CombinationKeys->isChecked()) {
        // Combination: parts collect across clicks and the record is stored only when a plain key
        // ends the combination.
        addCombinationKey(keyDec);
    }
}

void DSeniorKeysPage::addCombinationKey(int keyCode)
{
    // A combination starts from empty state only when no combination is in progress.
    if (!m_comboActive) {
        m_comboParts.clear();
        m_comboPartCount = 0;
        m_comboMask = 0;
        m_comboKey = 0;
    }
    m_comboActive = true;
    // Trace: modifier 224 first gives bit 1, the mask becomes 1 and its name is shown; plain key 4
    // then ends the combination, adds the key's name, and saves mask 1 with key 4. A plain key
    // first is ignored and leaves the state as it was.
    const int bit = modifierBit(keyCode);
    if (m_comboPartCount == 0 && bit == 0)
        return;  // a plain key before any modifier
    if (bit == 0) {
        // A plain key always ends the combination; one absent from m_keyNames ends it without
        // saving, and the next click starts anew.
        m_comboActive = false;
        if (m_keyNames.contains(keyCode)) {
            m_comboKey = keyCode;
            appendCombinationPart(KeyNameText::readableKey(keyCode, m_keyNames));
            m_comboParts.clear();
            m_comboPartCount = 0;
            saveCombinationKey();
        }
        return;
    }
    // At most two modifiers are kept, each once; extra or repeated ones are ignored without ending
    // the combination.
    if (m_comboPartCount == 2 || (m_comboMask & bit))
        return;  // a third modifier, or one picked twice
    m_comboMask |= bit;
    appendCombinationPart(SeniorKeys::modifierName(keyCode - 224));
}

void DSeniorKeysPage::appendCombinationPart(const QString &part)
{
    // A part already shown is not added again, so the caption never repeats a name.
    if (m_comboParts.contains(part))
        return;
    m_comboParts.append(part);
    m_comboPartCount = m_comboParts.size();
    // The caption joins the parts with '+': parts "A" and "B" read "A+B".
    m_slotButton->setText(m_comboParts.join(QLatin1Char('+')));
    nameKeySlots();
}

void DSeniorKeysPage::saveCombinationKey()
{
    // Nothing is stored without both at least one modifier and a plain key.
    if (m_comboMask == 0 || m_comboKey == 0)
        return;
    const QByteArray keyString = SeniorKeys::comboKeyString(m_comboMask, m_comboKey);
    // Cleared before storing, so the next combination starts from zero even if the write fails.
    m_comboMask = 0;
    m_comboKey = 0;
    putIntoCurrentSlot(keyString);
    writeCurrentRecord("DKS [CombinationKeys] K1K2K3K4");
}

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    // The label shows milliseconds: slider value 25 reads "250ms".
    ui->label_HoldDuration->setText(milliseconds(HoldDurationValue * 10));
    // A drag stores once, on release; a step from the keyboard or the wheel is
    // stored the same way at once.
    if (!ui->horizontalSlider_HoldDuration->isSliderDown())
        onSliderHoldDurationReleased();
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    // The slider's current value is read here rather than passed in, because this slot also serves
    // sliderReleased.
    const int value = ui->horizontalSlider_HoldDuration->value();
    qCDebug(lcKeys) << "Hold time slider released at" << value;
    if (!m_selectedRow)
        return;
    // For example slider value 37 stores 370 ms.
    m_current.ValueTime = value * 10;
    writeCurrentRecord("DKS [SingleKey SliderHoldDurationReleased] stu.ValueTime");
}

void DSeniorKeysPage::mousePressEvent(QMouseEvent *event)
{
    // Acts only on a right press while eventFilter has a slot under the pointer and a record is
    // selected.
    if (event->button() != Qt::RightButton || m_hoveredSlot == kHoverNone || !m_selectedRow)
        return;
    QToolButton *const dksButtons[] = {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02,
                                       ui->toolButton_SeniorKey03, ui->toolButton_SeniorKey04};
    // Hover numbers 1..4 clear DKS index 0..3; the hold slot clears index 0, the click slot index
    // 1, and the TGL slot index 0 and its set mark.
    if (m_hoveredSlot >= 1 && m_hoveredSlot <= 4) {
        SeniorKeys::setKeyString(m_current, m_hoveredSlot - 1, QByteArray());
        dksButtons[m_hoveredSlot - 1]->setText(QString());
        if (m_grid)
            m_grid->setStuInfo(m_current);
    } else if (m_hoveredSlot == kHoldKeySlot) {
        SeniorKeys::setKeyString(m_current, 0, QByteArray());
        ui->toolButton_HoldKey->setText(QString());
    } else if (m_hoveredSlot == kClickKeySlot) {
        SeniorKeys::setKeyString(m_current, 1, QByteArray());
        ui->toolButton_ClickKey->setText(QString());
    } else if (m_hoveredSlot == kTglKeySlot) {
        SeniorKeys::setKeyString(m_current, 0, QByteArray());
        m_current.tglKeySet = 0;
        ui->toolButton_TglKey->setText(QString());
    } else {
        return;
    }
    nameKeySlots();
    writeCurrentRecord("DKS [SingleKey Qt::RightButton] K1K2K3K4");
}

bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    // The same seven buttons in the same order as in the constructor, so position plus one gives
    // the hover numbers used by mousePressEvent.
    const QObject *const slotButtons[] = {
        ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02, ui->toolButton_SeniorKey03, ui->toolButton_SeniorKey04,
        ui->toolButton_HoldKey,     ui->toolButton_ClickKey,    ui->toolButton_TglKey};
    for (int i = 0; i < 7; ++i) {
        if (watched != slotButtons[i])
            continue;
        if (event->type() == QEvent::Enter)
            m_hoveredSlot = i + 1;
        else if (event->type() == QEvent::Leave)
            m_hoveredSlot = kHoverNone;
    }
    if ((watched == ui->label_Stroke01 || watched == ui->label_Stroke04) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored, so Enter on the numeric keypad opens the editor too.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            // A held key is consumed but opens no second editor on repeat.
            if (!key->isAutoRepeat())
                openStrokeConfigView();
            return true;
        }
    }
    if (watched == ui->toolButton_ExplainInfo) {
        if (event->type() == QEvent::Enter)
            showExplainPopup();
        else if (event->type() == QEvent::Leave && m_explainPopup)
            m_explainPopup->hide();
    }
    // Everything else, including the hover events above, still goes on to the base filter.
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::showExplainPopup()
{
    // One frame at a time: the one shown before goes with its content.
    if (m_explainPopup)
        m_explainPopup->deleteLater();
    auto *content = new DSeniorKeysRecordExplainDia(1, this);
    content->setWindowOpacity(1.0);
    // The frame has no parent: it is a top-level window, deleted in the destructor or on the next
    // showing.
    auto *popup = new ArrowWidget(ArrowWidget::ArrowTop);
    popup->setCenterWidget(content);
    // As tall as the text needs at the pop-up's width, in the language shown: a fixed
    // height left a band of empty space round a short text.
    constexpr int kWidth = 390;
    // Polishing first lets the style sheets set the fonts, so heightForWidth measures the text as
    // it will be drawn.
    content->ensurePolished();
    for (QWidget *part : content->findChildren<QWidget *>())
        part->ensurePolished();
    QLayout *box = popup->layout();
    popup->setFixedSize(kWidth, box->hasHeightForWidth() ? box->heightForWidth(kWidth) : box->sizeHint().height());
    // The help opens towards the dialog's inside, its arrow under the button, and
    // stays within the dialog's width; right to left the button stands at the left.
    constexpr int kTipFromFarEdge = 35;
    constexpr int kArrowTip = 7;
    constexpr int kBelowButtonTop = 11;
    QToolButton *button = ui->toolButton_ExplainInfo;
    // Example: dialog at global x 100 and 930 wide, button centre at x 900, left to right, frame
    // 390 wide: tip 355, x = 545, kept within 100..640, arrow at 900 - 545 - 7 = 348, within
    // 0..375.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, kBelowButtonTop));
    const int tip = isRightToLeft() ? kTipFromFarEdge : popup->width() - kTipFromFarEdge;
    const QRect room(mapToGlobal(QPoint()), size());
    int x = anchor.x() - tip;
    if (room.width() >= popup->width())
        x = qBound(room.left(), x, room.left() + room.width() - popup->width());
    // The arrow position is clamped so the arrow stays on the frame's edge even when the frame was
    // pushed sideways.
    popup->setArrowPosX(qBound(0, anchor.x() - x - kArrowTip, popup->width() - 2 * kArrowTip - 1));
    popup->move(x, anchor.y());
    popup->show();
    m_explainPopup = popup;
}

void DSeniorKeysPage::onLinkActivated_Stroke01(QString)
{
    // The link text is not used: both links open the same editor for the selected record.
    openStrokeConfigView();
}

void DSeniorKeysPage::onLinkActivated_Stroke04(QString)
{
    openStrokeConfigView();
}

void DSeniorKeysPage::openStrokeConfigView()
{
    // The editor needs a selected record to copy.
    if (!m_selectedRow)
        return;
    // A translucent dark layer over the whole dialog dims it while the stroke editor is open;
    // onTheStrokeConfigViewClose hides the latest one.
    auto *layer = new QWidget(this);
    layer->setWindowFlags(Qt::FramelessWindowHint);
    layer->resize(size());
    layer->setObjectName(QStringLiteral("widget"));
    layer->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    layer->setAttribute(Qt::WA_StyledBackground);
    layer->show();
    m_dimmingLayer = layer;

    auto *view = new DStrokeConfigView(this);
    // The editor starts from the selected record and hands back its edited record through
    // getStuInfo.
    view->setStuInfo(m_current);
    connect(view, &DStrokeConfigView::sigTheStrokeConfigViewClose, this, &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(view, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this, &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    // Centred over the dialog by the two sizes.
    view->move(pos() + QPoint((width() - view->width()) / 2, (height() - view->height()) / 2));
    view->setWindowModality(Qt::WindowModal);
    view->show();
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    if (m_dimmingLayer)
        m_dimmingLayer->hide();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    // The record comes from the editor that sent the signal; a sender of another type is ignored.
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    m_current = view->getStuInfo();
    if (m_grid)
        m_grid->setStuInfo(m_current);
    // The grid, the in-memory record and the stroke captions follow the editor's values.
    m_records[m_current.bindingIndex] = m_current;
    showStrokeCaptions(m_current);
}

void DSeniorKeysPage::closeRoutine()
{
    // Guards against running twice, as close() and reject can lead back here.
    if (m_closing)
        return;
    m_closing = true;
    // DDataManager is told only when something was stored or bindings were cleared in this
    // session.
    if (m_changed)
        DDataManager::getInstance()->notifySeniorKeysListChanged();
    Q_EMIT sigSeniorKeysPageClose();
    // With WA_DeleteOnClose set in the constructor, closing also destroys the dialog.
    close();
}

void DSeniorKeysPage::on_pushButton_Close_clicked()
{
    closeRoutine();
}

void DSeniorKeysPage::reject()
{
    // Escape and other rejects take the same route as the close button, so listeners are told
    // before closing.
    closeRoutine();
}

void DSeniorKeysPage::closeEvent(QCloseEvent *event)
{
    qCDebug(lcKeys) << "The advanced-key editor closes";
    // Not the dialog's own close handling, which would run reject() again.
    event->accept();
}

void DSeniorKeysPage::nameKeySlots()
{
    // A slot reads out its role, then the key it holds.
    auto name = [](QToolButton *button, const QString &role) {
        const QString caption = button->text();
        // For example slot 2 holding "X" reads "Key 2: X"; an empty slot reads only "Key 2".
        button->setAccessibleName(caption.isEmpty() ? role : role + QStringLiteral(": ") + caption);
    };
    QToolButton *const buttons[] = {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02, ui->toolButton_SeniorKey03,
                                    ui->toolButton_SeniorKey04};
    for (int slot = 0; slot < 4; ++slot)
        name(buttons[slot], QObject::tr("Key %1").arg(slot + 1));
    name(ui->toolButton_HoldKey, QObject::tr("Hold"));
    name(ui->toolButton_ClickKey, QObject::tr("Click"));
    // The single TGL slot reads as key 1.
    name(ui->toolButton_TglKey, QObject::tr("Key %1").arg(1));
    ui->horizontalSlider_HoldDuration->setAccessibleName(QObject::tr("Hold Duration"));
}
