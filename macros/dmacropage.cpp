#include "macros/dmacropage.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "devicelink/onboardpackets.h"
#include "keys/macrocopies.h"
#include "macros/dmacroeventview.h"
#include "macros/dmacrolistview.h"
#include "macros/macroeventmodel.h"
#include "macros/macroeventtext.h"
#include "macros/macrosheet.h"
#include "sdk/tavrixxml.h"
#include "ui_dmacropage.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/dialogstartfolder.h"
#include "widgets/fieldkeys.h"
#include "widgets/focusring.h"
#include "widgets/radiostyle.h"
#include "widgets/readablecolour.h"
#include "widgets/storefilequestion.h"
#include "widgets/textfit.h"
#include "widgets/windowshape.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

namespace {

// A control's outline in the theme's border colour where that stands out from the
// panel behind it, else moved just far enough to.
QString markOn(const QString &background, const QString &wanted)
{
    return ReadableColour::sheetText(ReadableColour::on(ArrowWidget::colorFromThemeText(background),
                                                        ArrowWidget::colorFromThemeText(wanted),
                                                        ReadableColour::kMarkContrast));
}

// The name of what the keyboard plays for a stored event: its code decides, whatever
// name a file gives it, and a code nothing is known for is named nothing. Without a
// key table (no keyboard picture yet) a key keeps the name it was stored with.
QString playedCaption(const QString &type, int keyCode, const QMap<int, QString> &keyCaptions,
                      const QString &storedCaption)
{
    if (type == QLatin1String("mouse")) {
        switch (keyCode) {
        case 513:
        case 514: return QStringLiteral("Left Click");
        case 516:
        case 517: return QStringLiteral("Right Click");
        case 519:
        case 520: return QStringLiteral("Center Click");
        default: return QString();
        }
    }
    if (type != QLatin1String("key") || keyCaptions.isEmpty())
        return storedCaption;
    return keyCaptions.value(keyCode);
}

constexpr int kDialogWidth = 1050;
constexpr int kDialogHeight = 690;
// The least widths of the lists on a screen too narrow for the designed ones: a macro
// name, cut where longer, and an event row's delay, pictures and key.
constexpr int kNarrowMacroListWidth = 200;
constexpr int kNarrowEventListWidth = 240;
// A field's frame and the room it keeps either side of its text.
constexpr int kFieldPadding = 16;

quint32 systemTick()
{
    // Milliseconds of a monotonic clock; never 0, since 0 means "no event yet".
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return static_cast<quint32>(clock.elapsed()) + 1;
}

QString fontRule(const QString &family, int pt, int weight = 75)
{
    return QString("font: %1 %2pt \"%3\";").arg(weight).arg(pt).arg(family);
}

}  // namespace

DMacroPage::DMacroPage(QWidget *parent) : QDialog(parent), ui(new Ui::DMacroPage), m_tick(systemTick)
{
    ui->setupUi(this);
    showTotalDelay();  // the form's "0 MS" is a placeholder, in no language

    ui->pushButton_Import->setToolTip(QObject::tr("Import"));
    ui->pushButton_Add->setToolTip(QObject::tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(QObject::tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(QObject::tr("Up"));
    ui->pushButton_MoveDown->setToolTip(QObject::tr("Down"));
    for (QPushButton *button : {ui->pushButton_Close, ui->pushButton_Import, ui->pushButton_Add,
                                ui->pushButton_ClearMacroLst, ui->pushButton_MoveUp, ui->pushButton_MoveDown})
        button->setAccessibleName(button->toolTip().isEmpty() ? QObject::tr("Close") : button->toolTip());

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShape::followRoundedRect(this, 12);  // no black corners without a compositor
    setFixedSize(kDialogWidth, kDialogHeight);
    ui->radioButton_Delay->hide();

    dialogStartDir = dialogStartFolder();

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);

    macroListLayout = ui->verticalLayout_17;
    // The event list too is one painted view in place of its list's spacer.
    QLayout *eventListLayout = ui->verticalLayout_20;
    delete eventListLayout->takeAt(eventListLayout->count() - 1);
    m_events = new MacroEventModel(this);
    m_eventList = new DMacroEventView(m_events, ui->scrollAreaWidgetContents_3);
    eventListLayout->addWidget(m_eventList);
    connect(m_eventList, &DMacroEventView::sigEventClicked, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(m_eventList, &DMacroEventView::sigDeleteEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    // The macro list is one painted view in place of the list's spacer; it scrolls itself.
    delete macroListLayout->takeAt(macroListLayout->count() - 1);
    m_macroList = new DMacroListView(ui->scrollAreaWidgetContents_2);
    macroListLayout->addWidget(m_macroList);
    connect(m_macroList, &DMacroListView::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
    connect(m_macroList, &DMacroListView::sigModifyMacroItemNameIsEmpty, this,
            &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(m_macroList, &DMacroListView::sigModifyMacroItemNameSuccess, this,
            &DMacroPage::onModifyMacroItemNameSuccess);
    connect(m_macroList, &DMacroListView::sigModifyMacroItemNameFailed, this, &DMacroPage::showNotice);
    connect(m_macroList, &DMacroListView::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(m_macroList, &DMacroListView::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    m_delayModeGroup = new QButtonGroup(this);
    m_delayModeGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayModeGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayModeGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    // A note under the event list for a macro a key cannot play whole.
    m_downloadLimitNote = new QLabel(ui->frame_5);
    m_downloadLimitNote->setObjectName(QStringLiteral("label_DownloadLimit"));
    m_downloadLimitNote->setWordWrap(true);
    m_downloadLimitNote->hide();
    ui->verticalLayout_6->insertWidget(ui->verticalLayout_6->indexOf(ui->frame_12), m_downloadLimitNote);

    auto *validator = new QIntValidator(0, kMaxDelayMs, this);
    ui->lineEdit_EnterDelayNum->setValidator(validator);
    ui->lineEdit_DelayNum->setValidator(validator);
    ui->lineEdit_DefaultDelayNum->setValidator(validator);

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    AccessibleControls::makePressable(ui->frame_Record, QObject::tr("Start record"));
    ui->frame_Record->setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(ui->frame_Record, 0);
    // The recorder takes the whole keyboard, so the record button never hears a key while
    // it records: the stop key is said above it for that time.
    m_recordStopHint = new QLabel(ui->frame_25);
    m_recordStopHint->setObjectName(QStringLiteral("label_RecordStopHint"));
    m_recordStopHint->setWordWrap(true);
    m_recordStopHint->setAlignment(Qt::AlignCenter);
    m_recordStopHint->hide();
    ui->verticalLayout_22->insertWidget(ui->verticalLayout_22->indexOf(ui->frame_Record), m_recordStopHint);
    // Fields take the names of the texts beside them (already translated by the form).
    ui->lineEdit_DefaultDelayNum->setAccessibleName(ui->radioButton_DefaultDelay->text());
    ui->lineEdit_EnterKey->setAccessibleName(ui->lineEdit_EnterKey->placeholderText());
    ui->lineEdit_EnterDelayNum->setAccessibleName(ui->lineEdit_EnterDelayNum->placeholderText());
    ui->lineEdit_DelayNum->setAccessibleName(ui->label_2->text());
    ui->lineEdit_PressKey->setAccessibleName(ui->label_3->text());
    // The lists are named by their headings; their scroll areas are no stops of their own.
    m_macroList->setAccessibleName(ui->label_MacroGroup->text());
    m_eventList->setAccessibleName(ui->label_12->text());
    ui->scrollArea_2->setFocusPolicy(Qt::NoFocus);
    ui->scrollArea_3->setFocusPolicy(Qt::NoFocus);
    // The clock beside the event list is a picture that does nothing when pressed.
    ui->pushButton_2->setFocusPolicy(Qt::NoFocus);
    AccessibleControls::hideFromTree(ui->pushButton_2);
    setWindowTitle(ui->label_Title->text());
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);
    // Return and Escape in a field (a delay, a key, a macro's new name) end that field's
    // edit, not the editor.
    FieldKeys::keepInFields(this);

    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigReceiveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardReceiveStream);
    connect(data, &DDataManager::sigReceiveStreamEX_MacroMouse, this, &DMacroPage::onMouseReceiveStream);
    keyCaptionMap = data->getKeyCharMap();
    vkToKeyCodeMap = data->getVkToHidMap();

    applyTheme();
    setRecordLook(false);
    fitToScreen();

    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // Deleted with its owner and never closed: a recording or a key capture must not
    // leave the keyboard taken.
    if (!m_closeAnnounced && (m_isRecording || m_captureField))
        DDataManager::getInstance()->setHookRunningMacroRecord(false);
    delete ui;
}

void DMacroPage::fitToScreen()
{
    // The right column scrolls upright where the screen is too low for it; the lists
    // beside it scroll themselves.
    m_rightScroll = new QScrollArea(ui->frame_2);
    m_rightScroll->setObjectName(QStringLiteral("scrollArea_Right"));
    m_rightScroll->setFrameShape(QFrame::NoFrame);
    m_rightScroll->setWidgetResizable(true);
    m_rightScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rightScroll->setFocusPolicy(Qt::NoFocus);
    m_rightScroll->viewport()->setAutoFillBackground(false);
    m_rightScroll->verticalScrollBar()->setStyleSheet(macroSheet(scrollBarSheet));
    // The layout hands back the item that held the column; it is ours to delete.
    delete ui->horizontalLayout_21->replaceWidget(ui->frame_Right, m_rightScroll);
    m_rightScroll->setWidget(ui->frame_Right);
    // Tab (or a click) into the column shows the whole control it reached (the scroll
    // area's own helper shows no more than a field's text cursor).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || !ui->frame_Right->isAncestorOf(now))
            return;
        const QRect place(now->mapTo(ui->frame_Right, QPoint(0, 0)), now->size());
        m_rightScroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                                     place.height() / 2 + 1);
    });

    // The designed size, wider where the texts of a language need it (fonts come with
    // the style sheets, hence the polish), and never larger than the screen's free
    // area. Where the screen is narrower than the panels side by side, options that
    // stand in a row stand one under another.
    ensurePolished();
    // The right column is as wide as its content and a scroll bar.
    const auto holdRightColumn = [this] {
        m_rightScroll->setMinimumWidth(ui->frame_Right->minimumSizeHint().width()
                                       + m_rightScroll->verticalScrollBar()->sizeHint().width());
    };
    holdRightColumn();
    const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const QSize room = shownOn ? shownOn->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_narrow = minimumSizeHint().width() > room.width();
    if (m_narrow) {
        for (QBoxLayout *row : {ui->horizontalLayout_17, ui->horizontalLayout_10, ui->horizontalLayout_13,
                                ui->horizontalLayout_18, ui->horizontalLayout_19}) {
            row->setDirection(QBoxLayout::TopToBottom);
            for (int i = 0; i < row->count(); ++i) {
                if (QSpacerItem *gap = row->itemAt(i)->spacerItem())
                    gap->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            }
        }
        ui->widget_4->setMinimumWidth(kNarrowMacroListWidth);
        ui->widget_5->setMinimumWidth(kNarrowEventListWidth);
        // The panels holding them grow for them: no fixed heights made for one row.
        ui->frame_34->setMaximumHeight(QWIDGETSIZE_MAX);
        ui->frame_24->setMaximumHeight(QWIDGETSIZE_MAX);
        ui->stackedWidget->setMinimumHeight(0);
        ui->frame_32->setMinimumHeight(0);
        // A key field's request stays whole in the narrower column.
        for (QLineEdit *field : {ui->lineEdit_EnterKey, ui->lineEdit_PressKey})
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(field->placeholderText()) + kFieldPadding);
        // Every panel learns of the new sizes now, before the size is chosen; a hidden
        // page of a stack tells its stack nothing by itself.
        for (QWidget *w : findChildren<QWidget *>())
            w->updateGeometry();
        for (QLayout *l : findChildren<QLayout *>())
            l->invalidate();
        holdRightColumn();
    }
    setFixedSize(qMin(qMax(kDialogWidth, minimumSizeHint().width()), room.width()), qMin(kDialogHeight, room.height()));
}

void DMacroPage::applyTheme()
{
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    const QString f = t.TextFont;
    const QString radio = QString("QRadioButton{color: rgb(%1); %3}"
                                  "QRadioButton:checked{color: rgb(%2);}")
                              .arg(t.TextDefaultColor, t.TextCheckedColor, fontRule(f, 10))
        + RadioStyle::indicatorRules(t);
    auto lineEdit = [&](const QString &selector, const QString &bg, int pt) {
        return QString("%1{color: rgb(%2); %3 background-color: rgb(%4); border: 1px solid rgb(%5);"
                       " border-radius: 4px;}%1:hover{border: 1px solid rgb(%6);}%1:focus{border: 1px solid rgb(%6);}")
            .arg(selector, t.TextDefaultColor, fontRule(f, pt), bg, ReadableColour::outlineText(bg, t.MacroBorderColor),
                 t.TextCheckedColor);
    };
    const QString boxed = "QFrame#%1{background-color: rgb(%2); border: 2px solid rgb(%3); border-radius: 12px;}";

    ui->frame_Bg->setStyleSheet(macroSheet(QString("QFrame{border: none;}QFrame#frame_Bg{border: 1px solid rgb(%1); "
                                                   "background-color: rgb(%2); border-radius: 12px;}")
                                               .arg(t.TextCheckedColor, t.SettingsTitleColorStart)));
    ui->frame_Title->setStyleSheet(
        macroSheet(QString("QFrame#frame_Title{background-color: rgb(%1); border: none;"
                           " border-bottom: 3px solid rgb(%2); border-top-left-radius: 12px;"
                           " border-top-right-radius: 12px;}"
                           "QLabel#label_Title{color: rgb(%3);}")
                       .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor)));
    ui->frame_29->setStyleSheet(
        macroSheet(QString("QFrame#frame_29{background-color: rgb(%1);}").arg(t.MacroLeftBgColor)));
    ui->frame_Center->setStyleSheet(
        macroSheet(QString("QFrame#frame_Center{background-color: rgb(%1);}").arg(t.MacroCenterBgColor)));
    ui->frame_Right->setStyleSheet(macroSheet(
        QString("QFrame{border: none;}QFrame#frame_Right{background-color: rgb(%1);}").arg(t.MacroCenterBgColor)));
    // Boxes and buttons are outlined in the theme's border colour where it stands out
    // from the panel, else in one moved just far enough to.
    const QString outline = ReadableColour::outlineText(t.MacroLeftBgColor, t.MacroBorderColor);
    ui->frame_3->setStyleSheet(
        macroSheet(QString("QFrame#frame_3{border: 2px solid rgb(%1); border-radius: 12px;}").arg(outline)));
    for (QFrame *frame : {ui->frame_34, ui->frame_5, ui->frame_8, ui->frame_13})
        frame->setStyleSheet(macroSheet(boxed.arg(frame->objectName(), t.MacroLeftBgColor, outline)));
    ui->frame_24->setStyleSheet(
        macroSheet(QString("QFrame#frame_24{background-color: rgb(%1);}"
                           "QLabel#label_10{color: rgb(%2);}"
                           "QLabel#label_11{color: rgb(%3); %4}")
                       .arg(t.MacroLeftBgColor, t.TextCheckedColor, t.TextDefaultColor, fontRule(f, 11))
                   + radio + lineEdit("QLineEdit", t.MacroLeftBgColor, 8)));
    const QString panel = QString("QLabel{color: rgb(%1);}").arg(t.TextDefaultColor) + radio
        + lineEdit("QLineEdit", t.MacroRightBgColor, 10);
    ui->frame_6->setStyleSheet(
        macroSheet(QString("QFrame#frame_6{background-color: rgb(%1);}").arg(t.MacroRightBgColor) + panel));
    ui->frame_9->setStyleSheet(
        macroSheet(QString("QFrame#frame_9{background-color: rgb(%1);}").arg(t.MacroRightBgColor) + panel));
    ui->frame_23->setStyleSheet(
        QString("QFrame#frame_23{border: none;}QLabel{color: rgb(%1);}").arg(t.TextDefaultColor));
    ui->lineEdit_EnterKey->setStyleSheet(macroSheet(lineEdit("QLineEdit", t.MacroRightBgColor, 10)));
    ui->lineEdit_PressKey->setStyleSheet(macroSheet(lineEdit("QLineEdit", t.MacroRightBgColor, 10)));
    const QString button
        = QString("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2);"
                  " color: rgb(%3);}QPushButton:hover{border: 2px solid rgb(%4);}"
                  "QPushButton:pressed{color: rgb(%4); border: 2px solid rgb(%4);}")
              .arg(ReadableColour::outlineText(t.MacroRightBgColor, t.MacroBorderColor), t.MacroRightBgColor,
                   t.TextDefaultColor, t.TextCheckedColor);
    ui->pushButton_InsertMacro->setStyleSheet(macroSheet(button));
    ui->pushButton_ModifyMacro->setStyleSheet(macroSheet(button));
    for (QLabel *label : {ui->label_MacroGroup, ui->label_12, ui->label_14, ui->label_InsertMacro, ui->label_Property})
        label->setStyleSheet(macroSheet(QString("QLabel{color: rgb(%1);}").arg(t.TextCheckedColor)));
    ui->label_TotalTime->setStyleSheet(
        macroSheet(QString("QLabel{color: rgb(%1); %2}").arg(t.TextDefaultColor, fontRule(f, 11))));
    m_downloadLimitNote->setStyleSheet(
        macroSheet(QString("QLabel{color: rgb(%1); %2 padding: 0px 11px;}").arg(t.TextCheckedColor, fontRule(f, 9))));
    for (QWidget *w : std::initializer_list<QWidget *> {ui->scrollArea_2, ui->scrollAreaWidgetContents_2,
                                                        ui->scrollArea_3, ui->scrollAreaWidgetContents_3})
        w->setStyleSheet(QString("#%1{background-color: transparent;}").arg(w->objectName()));

    // The lists show the panel behind them.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollArea_3->viewport()->setAutoFillBackground(false);
    scrollBarSheet = QString("QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
                             "QScrollBar::handle:vertical{background: rgb(%1); min-height: 20px; border-radius: 2px;}"
                             "QScrollBar::handle:vertical:hover{background: rgb(%2);}"
                             "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%3);"
                             " border-radius: 3px;}"
                             "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}")
                         .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);
    ui->widget_5->setStyleSheet(macroSheet(scrollBarSheet));
    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);

    DDataManager *data = DDataManager::getInstance();
    auto setFont = [&](QWidget *w, int style, int pt) {
        QFont font = data->getFont(style);
        font.setPointSize(pt);
        w->setFont(font);
    };
    for (QWidget *w : std::initializer_list<QWidget *> {ui->label_Title, ui->label_MacroGroup, ui->label_10,
                                                        ui->label_12, ui->label_InsertMacro, ui->label_Property})
        setFont(w, 0, 12);
    setFont(ui->pushButton_InsertMacro, 0, 11);
    setFont(ui->pushButton_ModifyMacro, 0, 11);
    setFont(ui->label_14, 0, 18);
    for (QWidget *w : std::initializer_list<QWidget *> {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4,
                                                        ui->label_3, ui->label_13})
        setFont(w, 1, 10);

    QColor noticeBg = ArrowWidget::colorFromThemeText(t.AllBgColor);
    noticeBg.setAlpha(200);
    m_notice->setBackgroundColor(noticeBg);
    m_notice->setTextColor(ArrowWidget::colorFromThemeText(t.TextCheckedColor));
    QFont noticeFont(f);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);
}

void DMacroPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(macroSheet(scrollBarSheet));
}

void DMacroPage::setRecordLook(bool recording)
{
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPointSize(13);
    ui->label->setFont(font);
    ui->label->setStyleSheet(
        macroSheet(QString("QLabel{color: rgb(%1);}").arg(recording ? t.TextCheckedColor : t.TextDefaultColor)));
    ui->frame_Record->setStyleSheet(
        macroSheet(QString("QFrame#frame_Record{border: 2px solid rgb(%1); border-radius: 8px;}"
                           "QFrame#frame_Record:hover{border: 2px solid rgb(%2);}")
                       .arg(recording ? t.TextCheckedColor : markOn(t.MacroCenterBgColor, t.MacroBorderColor),
                            t.TextCheckedColor)));
    ui->frame_RecordIco->setStyleSheet(macroSheet(recording ? "border-image:url(:/images/macro/recordSel.png);"
                                                            : "border-image:url(:/images/macro/recordDef.png);"));
    // Room for either text, so switching between them never cuts the longer one.
    const QString start = QObject::tr("Start record"), stop = QObject::tr("Stop record");
    const QFontMetrics metrics(font);
    ui->label->setMinimumWidth(qMax(metrics.horizontalAdvance(start), metrics.horizontalAdvance(stop)) + 2);
    ui->label->setText(recording ? stop : start);
    ui->frame_Record->setAccessibleName(ui->label->text());
    m_recordStopHint->setText(QObject::tr("Press Esc to stop recording"));
    m_recordStopHint->setStyleSheet(macroSheet(QString("QLabel{color: rgb(%1);}").arg(t.TextCheckedColor)));
    m_recordStopHint->setVisible(recording);
    ui->frame_Record->setAccessibleDescription(recording ? m_recordStopHint->text() : QString());
}

void DMacroPage::showNotice(const QString &text)
{
    m_notice->showMessageAt(text, noticeCentre());
}

void DMacroPage::showFailure(const QString &text)
{
    m_notice->showFailureAt(text, noticeCentre());
}

QPoint DMacroPage::noticeCentre() const
{
    // In the middle of the page, but never over the empty record's own line.
    constexpr int kGap = 8;
    QPoint centre = rect().center();
    if (ui->stackedWidget_2->currentWidget() != ui->page_isEmpty)
        return centre;
    const QRect empty(ui->label_14->mapTo(this, QPoint()), ui->label_14->size());
    const int half = m_notice->boxHeight() / 2;
    if (centre.y() + half + kGap > empty.top() && centre.y() - half - kGap <= empty.bottom())
        centre.setY(empty.bottom() + kGap + half);
    return centre;
}

void DMacroPage::showTotalDelay()
{
    ui->label_TotalTime->setText(QString::number(totalDelay) + QLatin1Char(' ') + tr("MS"));
}

void DMacroPage::onLoadMacroList()
{
    if (!m_listLoaded)
        loadMacroList();
}

void DMacroPage::loadMacroList(const QString &selectIndex)
{
    m_listLoaded = true;
    clearMacroList();

    QList<MacroNode> nodes;
    if (!CTavrixXML_SelectMacroAllNodes(m_macroXmlPath, nodes)
        && CTavrixXML_LastFailure().kind != CTavrixXMLFailureKind::Missing) {
        // A damaged file is named to the user, who may move it aside for a new one.
        QString text;
        if (StoreFileQuestion::handle(this, CTavrixXML_LastFailure(), &text)) {
            CTavrixXML_CreateXMLFile(m_macroXmlPath);
            CTavrixXML_SelectMacroAllNodes(m_macroXmlPath, nodes);
        } else if (!text.isEmpty()) {
            showFailure(text);
        }
    }
    if (nodes.isEmpty())
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);

    m_macroList->setMacroXmlPath(m_macroXmlPath);
    m_macroList->setMacros(nodes);
    if (m_macroList->macroCount() > 0) {
        const int row = qMax(0, m_macroList->rowOfMacro(selectIndex));
        m_macroList->setSelectedRow(row);
        m_macroList->scrollTo(m_macroList->model()->index(row, 0));
        onMacroItemMouseClicked(m_macroList->macroIndexAt(row), m_macroList->macroNameAt(row));
    } else {
        m_downloadLimitNote->hide();
    }
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecording)
        return;

    int clicked = -1;
    if (selectFirstOnReload && m_macroList->macroCount() > 0) {
        clicked = 0;
        selectFirstOnReload = false;
    } else if (sender() == m_macroList) {
        clicked = m_macroList->rowOfMacro(strMacroIndex);
    }
    if (clicked >= 0 && clicked != m_macroList->selectedRow()) {
        lastDelay = 0;
        totalDelay = 0;
        m_macroList->setSelectedRow(clicked);
        recordedEvents.clear();
    }

    m_eventList->clearSelectionLook();
    curMacroIndex = strMacroIndex;
    curMacroName = strMacroName;
    pressCount = 0;
    lastEventTick = 0;
    lastDelay = 0;
    totalDelay = 0;
    clearEventRows();
    showTotalDelay();

    QList<MacroEventItem> events;
    const bool ok = CTavrixXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, strMacroIndex.toLatin1(), events);
    showDownloadLimit();
    if (!ok || events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    QVector<MacroEventModel::Event> rows;
    rows.reserve(events.size());
    for (const MacroEventItem &event : qAsConst(events)) {
        const MacroEventText::Fields f = MacroEventText::read(event);
        if (f.operateExplain == "down")
            ++pressCount;
        const int delay = MacroEventText::toInt(f.delay);
        const int code = MacroEventText::toInt(f.keyCode);
        rows.append(eventRow(f.mark, delay, f.type, code, playedCaption(f.type, code, keyCaptionMap, f.codeName),
                             f.operateExplain));
        lastDelay = delay;
        totalDelay += delay;
    }
    m_events->setEvents(std::move(rows));
    showTotalDelay();
    m_eventList->scrollToTop();
}

MacroEventModel::Event DMacroPage::eventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                            const QString &codeName, const QString &operateExplain)
{
    // Numbers as the store will get them back: a delay or code that was no number is 0.
    return {mark, QString::number(delay), type, QString::number(keyCode), codeName, operateExplain};
}

void DMacroPage::showDownloadLimit()
{
    QList<MacroEventItem> events;
    if (!curMacroIndex.isEmpty())
        CTavrixXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, curMacroIndex.toLatin1(), events);
    QString text;
    switch (OnboardPackets::macroFit(events)) {
    case OnboardPackets::MacroFit::TooManyEvents:
        text = QObject::tr("This macro has %n events: it can be stored, but not downloaded, since a key can play at "
                           "most %1 events",
                           nullptr, events.size())
                   .arg(OnboardPackets::MacroEventSlots);
        break;
    case OnboardPackets::MacroFit::DelayTooLong:
        text = QObject::tr("This macro has a delay of %1 ms: it can be stored, but not downloaded, since the keyboard "
                           "holds at most %2 ms")
                   .arg(OnboardPackets::longestDelayMs(events))
                   .arg(OnboardPackets::MaxEventDelayMs);
        break;
    case OnboardPackets::MacroFit::Fits: break;
    }
    m_downloadLimitNote->setText(text);
    m_downloadLimitNote->setVisible(!text.isEmpty());
    if (!curMacroIndex.isEmpty())
        m_macroList->setMacroPlayable(curMacroIndex, text.isEmpty());
}

QList<QByteArray> DMacroPage::layerFiles() const
{
    const QString dir = m_userConfigDir.isEmpty() ? DDataManager::getInstance()->getUserConfigDir() : m_userConfigDir;
    return dir.isEmpty() ? QList<QByteArray>() : MacroCopies::layerFilesUnder(dir);
}

void DMacroPage::insertEventRow(QString mark, int delay, QString type, int keyCode, QString codeName,
                                QString operateExplain, int position)
{
    m_events->insertAt(qBound(0, position, m_events->count()),
                       eventRow(mark, delay, type, keyCode, codeName, operateExplain));
}

void DMacroPage::clearMacroList()
{
    m_macroList->clearMacros();
}

void DMacroPage::clearEventRows()
{
    m_events->clear();
}

int DMacroPage::eventCount() const
{
    return m_events->count();
}

int DMacroPage::nextMarkBase()
{
    QList<MacroEventItem> events;
    CTavrixXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, curMacroIndex.toLatin1(), events);
    return MacroEventText::nextMark(events);
}

void DMacroPage::notifyMacroListChanged()
{
    Q_EMIT sigMacroListHaveChanged(curMacroIndex, curMacroName);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    // The columns share the width 3:4:3, each at least as wide as its texts need. On a
    // screen too narrow for that the side columns keep to what they need and the event
    // list, whose rows are widest, takes the rest.
    const int w = contentsRect().width();
    const int side = m_narrow ? 0 : (w / 10) * 3;
    const int centre = m_narrow ? QWIDGETSIZE_MAX : (w / 10) * 4;
    ui->frame_Left->setMaximumWidth(qMax(side, ui->frame_Left->minimumSizeHint().width()));
    m_rightScroll->setMaximumWidth(qMax(side, m_rightScroll->minimumWidth()));
    ui->frame_Center->setMaximumWidth(qMax(centre, ui->frame_Center->minimumSizeHint().width()));
    QDialog::resizeEvent(event);
}

void DMacroPage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placed over its owner, it moves as far as it takes to lie whole on the screen:
    // an owner larger than the screen or partly off it would leave an edge outside.
    const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen();
    if (!shownOn)
        return;
    const QRect room = shownOn->availableGeometry();
    QRect place = frameGeometry();
    place.moveRight(qMin(place.right(), room.right()));
    place.moveBottom(qMin(place.bottom(), room.bottom()));
    place.moveLeft(qMax(place.left(), room.left()));
    place.moveTop(qMax(place.top(), room.top()));
    if (place.topLeft() != frameGeometry().topLeft())
        move(place.topLeft());
}

void DMacroPage::on_pushButton_Close_clicked()
{
    DDataManager::getInstance()->setHookRunningMacroRecord(false);
    m_closeAnnounced = true;
    Q_EMIT sigMacroPageClose();
    close();
}

void DMacroPage::reject()
{
    on_pushButton_Close_clicked();
}

void DMacroPage::closeEvent(QCloseEvent *event)
{
    qCDebug(lcMacro) << "The macro editor closes";
    // Closed by other means than the close button (the owner, the window system):
    // the hook and the dimming layer must still be released.
    if (!m_closeAnnounced) {
        m_closeAnnounced = true;
        DDataManager::getInstance()->setHookRunningMacroRecord(false);
        Q_EMIT sigMacroPageClose();
    }
    event->accept();
}
