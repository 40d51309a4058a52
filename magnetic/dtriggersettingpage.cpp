#include "magnetic/dtriggersettingpage.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "magnetic/dkeycalibrationexplaindia.h"
#include "magnetic/dsensitivityshowwidget.h"
#include "ui_dtriggersettingpage.h"
#include "widgets/arrowwidget.h"
#include "widgets/readablecolour.h"
#include "widgets/slidercustomwidget.h"
#include "widgets/textfit.h"
#include "widgets/themeicons.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Report-rate selector positions 0..3 and the rates in kHz they stand for.
constexpr std::array<int, 4> kRates {1, 2, 4, 8};

// Quick-trigger sensitivity: 1..20 tenths of a millimetre.
constexpr int kQuickMin = 1;
constexpr int kQuickMax = 20;
constexpr int kQuickDefault = 10;

// The scale's default points need at least four levels (precision 3 or more).
constexpr int kMinUsableLevels = 4;

// The air left of the travel picture and between it and the options, as designed and
// at the least.
constexpr int kDesignedPictureLeft = 39;
constexpr int kDesignedPictureGap = 30;
constexpr int kLeastPictureLeft = 6;
constexpr int kLeastPictureGap = 8;
constexpr int kMostFromAir = kDesignedPictureLeft - kLeastPictureLeft + kDesignedPictureGap - kLeastPictureGap;

// The gap between the option panel and the buttons, as designed and at the least.
constexpr int kDesignedPanelGap = 15;
constexpr int kLeastPanelGap = 6;

// The report-rate selector's width, as designed and at the least: four steps a thumb
// apart still.
constexpr int kDesignedRateWidth = 200;
constexpr int kLeastRateWidth = 110;

// What a check box, button or label draws beside its text: the indicator, the icon,
// the padding and frame its sheet gives it.
int chromeOf(QWidget *widget)
{
    // Measured on a wide text, past any least width the style gives a button; and a
    // pixel more, which the style's rectangle for a text may take.
    constexpr int kWide = 1000;
    constexpr int kTextRectSlack = 1;
    const int height = widget->fontMetrics().height();
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(kWide, height), box).width() - kWide
            + kTextRectSlack;
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->style()
                   ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide + icon, height), button)
                   .width()
            - kWide + kTextRectSlack;
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        return 2 * label->margin() + qMax(0, label->indent()) + 2 * label->frameWidth();
    return 0;
}

// What lies beside a widget in the rows and frames between it and `top`: their
// margins, and in a row the other items and the spacing between them.
int besideWithin(QWidget *widget, QWidget *top)
{
    int beside = 0;
    for (QWidget *child = widget; child && child != top; child = child->parentWidget()) {
        QWidget *holder = child->parentWidget();
        QLayout *layout = holder ? holder->layout() : nullptr;
        if (!layout)
            continue;
        const QMargins margins = layout->contentsMargins();
        beside += margins.left() + margins.right();
        if (auto *frame = qobject_cast<QFrame *>(holder))
            beside += 2 * frame->frameWidth();
        auto *row = qobject_cast<QBoxLayout *>(layout);
        if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft)
            || row->indexOf(child) < 0)
            continue;
        int items = 0;
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            QWidget *other = item->widget();
            if (other && other->isHidden())
                continue;
            ++items;
            if (other != child)
                beside += other ? other->minimumSizeHint().expandedTo(other->minimumSize()).width()
                                : item->minimumSize().width();
        }
        beside += qMax(0, row->spacing()) * qMax(0, items - 1);
    }
    return beside;
}

// Shows the text, in more lines as tall as they are drawn, at least `least` high; where that
// changed, the rows and frames up to `top` measure again. A page the quick-trigger stack
// does not show would keep the sizes its rows had, and they count for the stack's width.
void showText(QWidget *widget, const QString &text, int least, QWidget *top)
{
    auto *label = qobject_cast<QLabel *>(widget);
    auto *button = qobject_cast<QAbstractButton *>(widget);
    bool changed = (label ? label->text() : button->text()) != text;
    if (changed && label)
        label->setText(text);
    else if (changed)
        button->setText(text);
    const int measured = widget->fontMetrics().size(0, text).height();
    const int drawn = TextFit::drawnLinesHeight(widget->font(), text);
    const bool lines = text.contains(QLatin1Char('\n'));
    const int height = lines ? qMax(least, widget->sizeHint().height() + qMax(0, drawn - measured)) : least;
    changed |= widget->minimumHeight() != height;
    widget->setMinimumHeight(height);
    if (!changed)
        return;
    for (QWidget *holder = widget; holder && holder != top; holder = holder->parentWidget()) {
        holder->updateGeometry();
        if (holder->layout())
            holder->layout()->invalidate();
    }
}

// A box layout asks its widget to lay out again on every spacing it is given, the one it
// has included; the tab fits its panels on that request, so a fit that set a spacing
// regardless would ask for the next fit, and the tab would never rest.
void setSpacing(QBoxLayout *layout, int spacing)
{
    if (layout->spacing() != spacing)
        layout->setSpacing(spacing);
}

QString millimetres(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral("mm");
}

QString rgb(const QString &themeColour)
{
    const int fields = themeColour.split(QLatin1Char(',')).size();
    return (fields >= 4 ? QStringLiteral("rgba(%1)") : QStringLiteral("rgb(%1)")).arg(themeColour);
}

int selMode(bool separate, bool quickTrigger)
{
    if (quickTrigger)
        return separate ? TriggerSelMode_QuickTriggerSeparate : TriggerSelMode_QuickTrigger;
    return separate ? TriggerSelMode_Separate : TriggerSelMode_Single;
}

}  // namespace

DTriggerSettingPage::DTriggerSettingPage(QWidget *parent) : QWidget(parent), ui(new Ui::DTriggerSettingPage)
{
    ui->setupUi(this);
    setOwnTexts();
    // The options' controls take the focus (and are scrolled into view), not the area around them.
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    // A narrow column scrolls its options up and down, never to the side.
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->frame_Top->hide();
    ui->toolButton_QuickTriggerExplain->hide();

    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigBackDynamicDisplaySensitivityNum, this,
            &DTriggerSettingPage::onBackDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo, this,
            &DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo);

    m_scale = new DSensitivityShowWidget(ui->widget_SensitivityShow);
    ui->widget_SensitivityShow->layout()->addWidget(m_scale);
    connect(m_scale, &DSensitivityShowWidget::sigCurrentStrengthNumBack, this,
            &DTriggerSettingPage::onCurrentStrengthNumBack);

    m_rateSelector = new sliderCustomWidget(ui->frame_SliderRateNum);
    ui->frame_SliderRateNum->layout()->addWidget(m_rateSelector);
    connect(m_rateSelector, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn);
    m_rateSelector->setFixedSize(kDesignedRateWidth, 35);
    m_rateSelector->setSideMargin(6);
    m_rateSelector->setStepCount(int(kRates.size()) - 1);
    m_rateSelector->setPosition(0);

    const struct
    {
        QSlider *slider;
        void (DTriggerSettingPage::*valueSlot)(int);
        void (DTriggerSettingPage::*releasedSlot)();
        QLabel *label;
    } sliders[] = {
        {ui->horizontalSlider_PressReleaseJourney, &DTriggerSettingPage::onSliderPressReleaseJourneyValue,
         &DTriggerSettingPage::onSliderPressReleaseJourneyReleased, ui->label_Journey3},
        {ui->horizontalSlider_PressJourney, &DTriggerSettingPage::onSliderPressJourneyValue,
         &DTriggerSettingPage::onSliderPressJourneyReleased, ui->label_PressJourneySecond4},
        {ui->horizontalSlider_ReleaseJourney, &DTriggerSettingPage::onSliderReleaseJourneyValue,
         &DTriggerSettingPage::onSliderReleaseJourneyReleased, ui->label_ReleaseJourneySecond5},
    };
    for (const auto &s : sliders) {
        // Range and value first, so the slots do not run for them.
        s.slider->setRange(kQuickMin, kQuickMax);
        s.slider->setValue(kQuickMin);
        connect(s.slider, &QSlider::valueChanged, this, s.valueSlot);
        connect(s.slider, &QSlider::sliderReleased, this, s.releasedSlot);
        s.label->setText(millimetres(kQuickMin));
    }

    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    ui->stackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_designedStackHeight = ui->stackedWidget->maximumHeight();
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &DTriggerSettingPage::fitStackToItsPage);
    fitStackToItsPage();
    ui->toolButton_Explain->installEventFilter(this);
    ui->toolButton_MagneticKeyExplain->installEventFilter(this);
    nameControls();
    ui->toolButton_LeftIco->hide();
    ui->toolButton_RightIco->hide();
    ui->checkBox_IntensityTracking->hide();
    // Their frame too: empty, its margins would still widen the tab past the narrowest window.
    ui->frame_16->hide();
    // The selector's frame draws nothing under the theme's sheets; its line would only
    // make the row taller than the selector.
    ui->frame_SliderRateNum->setFrameShape(QFrame::NoFrame);
}

DTriggerSettingPage::~DTriggerSettingPage()
{
    // The pop-up is a top-level window without a parent.
    delete m_ExplainPopup.data();
    delete ui;
}

int DTriggerSettingPage::ratePosition(int rateKHz)
{
    for (int i = 0; i < int(kRates.size()); ++i) {
        if (kRates[i] == rateKHz)
            return i;
    }
    return 0;
}

int DTriggerSettingPage::rateOfPosition(int position)
{
    return position >= 0 && position < int(kRates.size()) ? kRates[position] : 0;
}

int DTriggerSettingPage::levelCount() const
{
    return DDataManager::getInstance()->getMagneticPrecision() + 1;
}

int DTriggerSettingPage::liveTravel() const
{
    return m_scale->liveLevel();
}

void DTriggerSettingPage::setOwnTexts()
{
    ui->pushButton_TriggerApply->setText(QObject::tr("Apply"));
    ui->checkBox_QuickTrigger->setText(QObject::tr("Quick trigger"));
    ui->checkBox_SecondarySensitivity->setText(QObject::tr("Sensitivity of pressing and releasing"));
    ui->pushButton_ResetSensitivity->setText(QObject::tr("Reset sensitivity"));
    ui->label_2->setText(QObject::tr("Rate return"));
    ui->checkBox_CalibrationMode->setText(QObject::tr("Key calibration mode"));
    ui->pushButton_KeyCalibration->setText(QObject::tr("Start calibration"));
    const QString press = QObject::tr("Press") + "(" + QObject::tr("Trigger") + ")";
    const QString release = QObject::tr("Release") + "(" + QObject::tr("Reset") + ")";
    ui->label_4->setText(press);
    ui->label_5->setText(release);
    ui->label_3->setText(press + "/" + release);
    // Shown in lines where the panels are narrow; read out whole.
    for (QWidget *shown : wrappedTexts()) {
        const QString full = qobject_cast<QLabel *>(shown) ? static_cast<QLabel *>(shown)->text()
                                                           : static_cast<QAbstractButton *>(shown)->text();
        m_fullTexts.insert(shown, full);
        if (!m_designedHeights.contains(shown))
            m_designedHeights.insert(shown, shown->minimumHeight());
        shown->setAccessibleName(full);
    }
    TextFit::keepWrappedLinesVisible(ui->label_QuickExplain);
    TextFit::keepWrappedLinesVisible(ui->label_SecondExplain);
    ui->label_QuickExplain->setText(QObject::tr("Customize and adjust your trigger stroke and reset stroke based on "
                                                "your intention to press or release the button."));
    ui->label_SecondExplain->setText(QObject::tr(
        "You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting)."));
    fitOptionColumn();
}

void DTriggerSettingPage::fitOptionColumn()
{
    constexpr int kDesignedPanelWidth = 537;
    // What the designed panel leaves for an option's text line, its scroll bar aside.
    constexpr int kDesignedOptionRoom = 265;
    // And for an explanation's lines, indented under its option: a few pixels under what
    // the form gives, so that a widened explanation has all its room whatever frames the
    // style draws around it.
    constexpr int kDesignedExplainRoom = 255;
    // An explanation grows wider until it takes two lines: three lines each would push
    // the quick-trigger sliders out of the panel's height.
    constexpr int kExplainLines = 2;
    // The panel grows by this much at most, so that in the narrowest window the buttons
    // beside it stay inside the tab.
    constexpr int kMostPanelGrowth = 165;
    // Past that, the air left and right of the travel picture gives its room to the
    // options.
    for (QLabel *explain : {ui->label_QuickExplain, ui->label_SecondExplain}) {
        explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QSizePolicy policy = explain->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Maximum);
        explain->setSizePolicy(policy);
    }
    // The explanation's bottom margin is all the air the option below it needs.
    ui->horizontalLayout_23->setContentsMargins(10, 0, 0, 2);
    int grow = 0;
    for (QCheckBox *option : {ui->checkBox_QuickTrigger, ui->checkBox_SecondarySensitivity}) {
        option->ensurePolished();
        grow = qMax(grow, oneLineWidth(option) - kDesignedOptionRoom);
    }
    for (QLabel *explain : {ui->label_QuickExplain, ui->label_SecondExplain}) {
        explain->ensurePolished();
        const int room = TextFit::roomForLines(explain->font(), explain->text(), kExplainLines, kDesignedExplainRoom,
                                               kDesignedExplainRoom + kMostPanelGrowth + kMostFromAir);
        grow = qMax(grow, room - kDesignedExplainRoom);
    }
    m_panelWidth = kDesignedPanelWidth + qBound(0, grow, kMostPanelGrowth);
    m_panelFromAir = qBound(0, grow - kMostPanelGrowth, kMostFromAir);
    fitPanelsToWidth();
}

QList<QWidget *> DTriggerSettingPage::wrappedTexts() const
{
    return {ui->checkBox_QuickTrigger,
            ui->checkBox_SecondarySensitivity,
            ui->label_3,
            ui->label_4,
            ui->label_5,
            ui->pushButton_TriggerApply,
            ui->pushButton_ResetSensitivity,
            ui->label_2,
            ui->checkBox_CalibrationMode,
            ui->pushButton_KeyCalibration};
}

QString DTriggerSettingPage::fullText(QWidget *shown) const
{
    return m_fullTexts.value(shown);
}

int DTriggerSettingPage::oneLineWidth(QWidget *shown) const
{
    return chromeOf(shown) + shown->fontMetrics().size(0, fullText(shown)).width();
}

int DTriggerSettingPage::leastLinesWidth(QWidget *shown) const
{
    return chromeOf(shown) + TextFit::widestUnbrokenPiece(shown->font(), fullText(shown));
}

DTriggerSettingPage::Needs DTriggerSettingPage::textNeeds(QWidget *top, std::initializer_list<QWidget *> texts) const
{
    Needs needs;
    for (QWidget *shown : texts) {
        const int beside = besideWithin(shown, top);
        needs.oneLine = qMax(needs.oneLine, beside + oneLineWidth(shown));
        needs.least = qMax(needs.least, beside + leastLinesWidth(shown));
    }
    return needs;
}

DTriggerSettingPage::Needs DTriggerSettingPage::columnNeeds() const
{
    // The option column's texts in one line each, and in as many lines as they break
    // into; the sliders' rows do not break.
    QWidget *top = ui->scrollAreaWidgetContents;
    Needs needs = textNeeds(
        top, {ui->checkBox_QuickTrigger, ui->checkBox_SecondarySensitivity, ui->label_3, ui->label_4, ui->label_5});
    for (QWidget *row : {ui->frame_10, ui->frame_12, ui->frame_14}) {
        const int width = besideWithin(row, top) + row->minimumSizeHint().width();
        needs.oneLine = qMax(needs.oneLine, width);
        needs.least = qMax(needs.least, width);
    }
    // The explanations wrap by themselves, but never inside their widest word.
    for (QLabel *explain : {ui->label_QuickExplain, ui->label_SecondExplain})
        needs.least = qMax(needs.least, besideWithin(explain, top) + explain->minimumSizeHint().width());
    return needs;
}

DTriggerSettingPage::Needs DTriggerSettingPage::buttonNeeds() const
{
    // Polished as a whole first: asked before, the frame would keep its style's
    // border under the theme's sheet.
    ui->frame_BBB->ensurePolished();
    QWidget *top = ui->frame_BBB;
    Needs needs = textNeeds(top,
                            {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity, ui->label_2,
                             ui->checkBox_CalibrationMode, ui->pushButton_KeyCalibration});
    const int besideRate = besideWithin(m_rateSelector, top);
    needs.oneLine = qMax(needs.oneLine, besideRate + kDesignedRateWidth);
    needs.least = qMax(needs.least, besideRate + kLeastRateWidth);
    return needs;
}

void DTriggerSettingPage::fitPanelsToWidth()
{
    // Fitted as the tab shows: its widgets are then polished under the window's sheets
    // (a frame polished before them keeps its style's border under them), and measured
    // in the fonts they show. The report-rate selector is made after the texts.
    if (!m_rateSelector || !isVisible())
        return;
    // The buttons' designed width.
    constexpr int kButtonsWidth = 285;
    // The option column's scroll bar, as its sheet draws it.
    constexpr int kScrollBarWidth = 4;
    const QMargins outer = ui->horizontalLayout_2->contentsMargins();
    const int room = width() - outer.left() - outer.right() - kDesignedPanelGap;
    int over = m_panelWidth + kButtonsWidth - room;
    int panel = m_panelWidth;
    // Where the tab is narrower than both panels want, the air around the travel picture
    // gives way first,
    const int fromAir = m_panelFromAir + qBound(0, over, kMostFromAir - m_panelFromAir);
    panel -= fromAir - m_panelFromAir;
    over -= fromAir - m_panelFromAir;
    const int fromLeft = qMin(fromAir, kDesignedPictureLeft - kLeastPictureLeft);
    QMargins margins = ui->horizontalLayout_3->contentsMargins();
    margins.setLeft(kDesignedPictureLeft - fromLeft);
    ui->horizontalLayout_3->setContentsMargins(margins);
    setSpacing(ui->horizontalLayout_3, kDesignedPictureGap - (fromAir - fromLeft));
    // then the option column, down to what its texts need in one line each beside a
    // scroll bar (its explanations take more lines and the column scrolls),
    const int besideColumn = 2 * ui->frame_AAA->frameWidth() + margins.left() + margins.right()
        + ui->widget_TriggerKeyBg->minimumWidth() + ui->horizontalLayout_3->spacing();
    const QMargins columnMargins = ui->verticalLayout->contentsMargins();
    const int aroundColumn = kScrollBarWidth + columnMargins.left() + columnMargins.right();
    const Needs column = columnNeeds();
    const Needs buttonsNeed = buttonNeeds();
    const auto giveFromPanel = [&](int least) {
        const int given = qBound(0, over, panel - besideColumn - least);
        panel -= given;
        over -= given;
    };
    int buttons = kButtonsWidth;
    const auto giveFromButtons = [&](int least) {
        const int given = qBound(0, over, buttons - least);
        buttons -= given;
        over -= given;
    };
    giveFromPanel(column.oneLine + aroundColumn);
    // then the buttons, down to what their texts need in one line,
    giveFromButtons(buttonsNeed.oneLine);
    // then both again, their texts taking more lines: the column first, then the
    // buttons and the report-rate selector. Narrower still, the option column is cut
    // rather than lie under the buttons.
    giveFromPanel(column.least + aroundColumn);
    giveFromButtons(buttonsNeed.least);
    // and last the gap between the panels.
    const int fromGap = qBound(0, over, kDesignedPanelGap - kLeastPanelGap);
    setSpacing(ui->horizontalLayout_2, kDesignedPanelGap - fromGap);
    over -= fromGap;
    panel -= qBound(0, over, panel - besideColumn);
    ui->frame_AAA->setFixedWidth(panel);
    ui->frame_BBB->setFixedWidth(buttons);

    const int columnRoom = panel - besideColumn - aroundColumn;
    const int buttonsRoom = buttons;
    for (QWidget *shown : wrappedTexts()) {
        const bool inColumn = ui->scrollAreaWidgetContents->isAncestorOf(shown);
        const int lineRoom = (inColumn ? columnRoom : buttonsRoom)
            - besideWithin(shown, inColumn ? ui->scrollAreaWidgetContents : ui->frame_BBB) - chromeOf(shown);
        showText(shown, TextFit::brokenIntoLines(shown->font(), fullText(shown), lineRoom),
                 m_designedHeights.value(shown), inColumn ? ui->scrollAreaWidgetContents : ui->frame_BBB);
    }
    fitStackHeight();
    // Texts in more lines make the buttons' column taller: its rows move closer then.
    const bool buttonsInLines = buttons < buttonsNeed.oneLine;
    setSpacing(ui->verticalLayout_2, buttonsInLines ? 2 : 5);
    setSpacing(ui->verticalLayout_8, buttonsInLines ? 1 : 4);
    const int rateRoom = buttonsRoom - besideWithin(m_rateSelector, ui->frame_BBB);
    const int rateWidth = qBound(kLeastRateWidth, rateRoom, kDesignedRateWidth);
    if (m_rateSelector->width() != rateWidth || m_rateSelector->minimumWidth() != rateWidth)
        m_rateSelector->setFixedWidth(rateWidth);
}

void DTriggerSettingPage::fitStackToItsPage()
{
    // A stacked widget is as tall as its tallest page; the quick-trigger sliders take
    // the height of the page shown, or one slider would leave the room of two under it.
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        QWidget *page = ui->stackedWidget->widget(i);
        const bool shown = page == ui->stackedWidget->currentWidget();
        page->setSizePolicy(QSizePolicy::Preferred, shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    fitStackHeight();
    ui->stackedWidget->updateGeometry();
}

void DTriggerSettingPage::fitStackHeight()
{
    // Captions in more lines make a page taller than designed: the column scrolls then.
    const int height = qMax(m_designedStackHeight, ui->stackedWidget->currentWidget()->minimumSizeHint().height());
    if (ui->stackedWidget->maximumHeight() != height)
        ui->stackedWidget->setMaximumHeight(height);
}

void DTriggerSettingPage::nameControls()
{
    // Read as the label beside it says.
    m_rateSelector->setAccessibleName(fullText(ui->label_2));
    ui->toolButton_Explain->setAccessibleName(tr("Key calibration steps"));
    ui->toolButton_MagneticKeyExplain->setAccessibleName(tr("About the travel scale"));
    // The quick-trigger sliders read as the texts beside them.
    ui->horizontalSlider_PressReleaseJourney->setAccessibleName(fullText(ui->label_3));
    ui->horizontalSlider_PressJourney->setAccessibleName(fullText(ui->label_4));
    ui->horizontalSlider_ReleaseJourney->setAccessibleName(fullText(ui->label_5));
}

void DTriggerSettingPage::retranslateTexts()
{
    ui->retranslateUi(this);
    // The form puts back its placeholder travels; the sliders' own show again.
    ui->label_Journey3->setText(millimetres(ui->horizontalSlider_PressReleaseJourney->value()));
    ui->label_PressJourneySecond4->setText(millimetres(ui->horizontalSlider_PressJourney->value()));
    ui->label_ReleaseJourneySecond5->setText(millimetres(ui->horizontalSlider_ReleaseJourney->value()));
    setOwnTexts();
    nameControls();
    ui->label_Rate->setText(QString::number(DDataManager::getInstance()->getKeyRateOfReturnNum()) + "K");
}

void DTriggerSettingPage::reloadSettings()
{
    const int levels = levelCount();
    const int middle = levels / 2;
    m_scale->setScaleSize(ui->widget_SensitivityShow->width(), ui->widget_SensitivityShow->height());
    m_scale->setLevelCount(levels);
    m_scale->setBarWidth(38);
    m_scale->setQuickTriggerMode(false);

    const int rate = DDataManager::getInstance()->getKeyRateOfReturnNum();
    m_rateSelector->setPosition(ratePosition(rate));
    ui->label_Rate->setText(QString::number(rate) + "K");

    ui->checkBox_SecondarySensitivity->setChecked(false);
    m_scale->setDualHandles(0);
    m_scale->setCenterLevel(middle);
    m_scale->setPressLevel(middle - 1);
    m_scale->setReleaseLevel(middle);
    m_scale->setLiveTravelShown(false);
    m_StrengthNum_C = middle;
    m_StrengthNum_L = middle - 1;
    m_StrengthNum_R = middle;
    // Before the keyboard reported a usable travel precision there is no trigger point to
    // send: the levels would go out as 0 or as a negative number wrapped into a byte.
    ui->pushButton_TriggerApply->setEnabled(levels >= kMinUsableLevels);

    showQuickTriggerGroup(false);
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    applyScaleAndSelectorColours();
    ui->checkBox_QuickTrigger->setChecked(false);
}

void DTriggerSettingPage::leaveCalibrationMode()
{
    DDataManager::getInstance()->setCalibrationMode(false);
    ui->checkBox_CalibrationMode->setChecked(false);
}

void DTriggerSettingPage::clearLiveTravel()
{
    m_scale->setLiveLevel(0);
}

MagnetKeyTriggerConfig DTriggerSettingPage::currentConfig() const
{
    const bool separate = ui->checkBox_SecondarySensitivity->isChecked();
    MagnetKeyTriggerConfig config;
    config.selMode = selMode(separate, ui->checkBox_QuickTrigger->isChecked());
    config.strengthNum_L = separate ? m_StrengthNum_L : m_StrengthNum_C;
    config.strengthNum_R = separate ? m_StrengthNum_R : m_StrengthNum_C;
    config.strengthNum_QuickTrigger_L = separate ? m_QuickTrigger_StrengthNum_L : m_QuickTrigger_StrengthNum_C;
    config.strengthNum_QuickTrigger_R = separate ? m_QuickTrigger_StrengthNum_R : m_QuickTrigger_StrengthNum_C;
    if (ui->checkBox_QuickTrigger->isChecked()) {
        // The keyboard knows quick-trigger travels of 1 to 20 levels only.
        config.strengthNum_QuickTrigger_L = qBound(kQuickMin, config.strengthNum_QuickTrigger_L, kQuickMax);
        config.strengthNum_QuickTrigger_R = qBound(kQuickMin, config.strengthNum_QuickTrigger_R, kQuickMax);
    }
    return config;
}

void DTriggerSettingPage::showQuickTriggerGroup(bool shown)
{
    ui->checkBox_SecondarySensitivity->setVisible(shown);
    ui->frame_SecondExplain->setVisible(shown);
    ui->stackedWidget->setVisible(shown);
}

void DTriggerSettingPage::setAllQuickSliders(int value)
{
    ui->horizontalSlider_PressReleaseJourney->setValue(value);
    ui->horizontalSlider_PressJourney->setValue(value);
    ui->horizontalSlider_ReleaseJourney->setValue(value);
    ui->label_Journey3->setText(millimetres(value));
    ui->label_PressJourneySecond4->setText(millimetres(value));
    ui->label_ReleaseJourneySecond5->setText(millimetres(value));
}

void DTriggerSettingPage::onCurrentStrengthNumBack(int whereData, int StrengthNum)
{
    switch (whereData) {
    case DSensitivityShowWidget::LEFT: m_StrengthNum_L = StrengthNum; break;
    case DSensitivityShowWidget::CENTER: m_StrengthNum_C = StrengthNum; break;
    case DSensitivityShowWidget::RIGHT: m_StrengthNum_R = StrengthNum; break;
    default: qCDebug(lcKeys) << "Unknown travel level asked for"; break;
    }
}

void DTriggerSettingPage::onBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_UNUSED(indexX)
    Q_UNUSED(indexY)
    m_scale->setLiveLevel(sensitivityNum);
}

void DTriggerSettingPage::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum,
                                                                       int QuickTriggerPressNum,
                                                                       int QuickTriggerReleaseNum)
{
    const bool separate = type == TriggerSelMode_Separate || type == TriggerSelMode_QuickTriggerSeparate;
    ui->checkBox_SecondarySensitivity->setChecked(separate);
    m_scale->setDualHandles(separate ? 1 : 0);
    ui->stackedWidget->setCurrentWidget(separate ? ui->page_SecondOpen : ui->page_SecondClose);

    // The labels follow the sliders, which keep the keyboard's value inside their range.
    auto show = [](QSlider *slider, QLabel *label, int value) {
        slider->setValue(value);
        label->setText(millimetres(slider->value()));
    };
    if (type == TriggerSelMode_QuickTrigger || type == TriggerSelMode_QuickTriggerSeparate) {
        showQuickTriggerGroup(true);
        ui->checkBox_QuickTrigger->setChecked(true);
        m_scale->setQuickTriggerMode(true);
        // What the sliders show is what Apply sends, as after the user moved them.
        if (type == TriggerSelMode_QuickTrigger) {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
            show(ui->horizontalSlider_PressReleaseJourney, ui->label_Journey3, QuickTriggerPressNum);
            m_QuickTrigger_StrengthNum_C = ui->horizontalSlider_PressReleaseJourney->value();
        } else {
            ui->stackedWidget->setCurrentWidget(ui->page_SecondOpen);
            show(ui->horizontalSlider_PressJourney, ui->label_PressJourneySecond4, QuickTriggerPressNum);
            show(ui->horizontalSlider_ReleaseJourney, ui->label_ReleaseJourneySecond5, QuickTriggerReleaseNum);
            m_QuickTrigger_StrengthNum_L = ui->horizontalSlider_PressJourney->value();
            m_QuickTrigger_StrengthNum_R = ui->horizontalSlider_ReleaseJourney->value();
        }
    } else {
        showQuickTriggerGroup(false);
        ui->checkBox_QuickTrigger->setChecked(false);
        m_scale->setQuickTriggerMode(false);
    }

    m_scale->setCenterLevel(pressNum);
    m_scale->setPressLevel(pressNum);
    m_scale->setReleaseLevel(releaseNum);
    m_StrengthNum_C = m_StrengthNum_L = pressNum;
    m_StrengthNum_R = releaseNum;
    m_scale->update();
}

void DTriggerSettingPage::onBackCurrentPositionNum_RateOfReturn(int rateOfReturnNum)
{
    const int rate = rateOfPosition(rateOfReturnNum);
    ui->label_Rate->setText(QString::number(rate) + "K");
    Q_EMIT sigKeyRateOfReturnCurrentNum(rate);
}

// A slider moves by drag, click, wheel and keys (Home, arrows, Page Up/Down) and by the
// page itself; every move stores the value it shows, so Apply sends what is shown.
void DTriggerSettingPage::onSliderPressReleaseJourneyValue(int Value)
{
    ui->label_Journey3->setText(millimetres(Value));
    m_QuickTrigger_StrengthNum_C = Value;
}

void DTriggerSettingPage::onSliderPressJourneyValue(int Value)
{
    ui->label_PressJourneySecond4->setText(millimetres(Value));
    m_QuickTrigger_StrengthNum_L = Value;
}

void DTriggerSettingPage::onSliderReleaseJourneyValue(int Value)
{
    ui->label_ReleaseJourneySecond5->setText(millimetres(Value));
    m_QuickTrigger_StrengthNum_R = Value;
}

void DTriggerSettingPage::onSliderPressReleaseJourneyReleased()
{
    m_QuickTrigger_StrengthNum_C = ui->horizontalSlider_PressReleaseJourney->value();
    qCDebug(lcKeys) << "Quick trigger travel (centre):" << m_QuickTrigger_StrengthNum_C;
}

void DTriggerSettingPage::onSliderPressJourneyReleased()
{
    m_QuickTrigger_StrengthNum_L = ui->horizontalSlider_PressJourney->value();
    qCDebug(lcKeys) << "Quick trigger travel (press):" << m_QuickTrigger_StrengthNum_L;
}

void DTriggerSettingPage::onSliderReleaseJourneyReleased()
{
    m_QuickTrigger_StrengthNum_R = ui->horizontalSlider_ReleaseJourney->value();
    qCDebug(lcKeys) << "Quick trigger travel (release):" << m_QuickTrigger_StrengthNum_R;
}

void DTriggerSettingPage::on_checkBox_QuickTrigger_clicked()
{
    const int middle = levelCount() / 2;
    setAllQuickSliders(kQuickDefault);
    m_QuickTrigger_StrengthNum_C = m_QuickTrigger_StrengthNum_L = m_QuickTrigger_StrengthNum_R = kQuickDefault;
    const bool on = ui->checkBox_QuickTrigger->isChecked();
    if (on) {
        ui->checkBox_SecondarySensitivity->setChecked(false);
        showQuickTriggerGroup(true);
    } else {
        showQuickTriggerGroup(false);
        ui->checkBox_SecondarySensitivity->setChecked(false);
    }
    ui->stackedWidget->setCurrentWidget(ui->page_SecondClose);
    // With quick trigger the press point lies one level deeper than the release point,
    // without it one level higher.
    const int press = on ? middle : middle - 1;
    const int release = on ? middle - 1 : middle;
    m_scale->setQuickTriggerMode(on);
    m_scale->setDualHandles(0);
    m_scale->setCenterLevel(middle);
    m_scale->setPressLevel(press);
    m_scale->setReleaseLevel(release);
    m_StrengthNum_C = middle;
    m_StrengthNum_L = press;
    m_StrengthNum_R = release;
    m_scale->update();
}

void DTriggerSettingPage::on_checkBox_SecondarySensitivity_clicked()
{
    // The sliders start again from the shortest travel, and that is what Apply sends.
    setAllQuickSliders(kQuickMin);
    m_QuickTrigger_StrengthNum_C = m_QuickTrigger_StrengthNum_L = m_QuickTrigger_StrengthNum_R = kQuickMin;
    const bool separate = ui->checkBox_SecondarySensitivity->isChecked();
    m_scale->setDualHandles(separate ? 1 : 0);
    ui->stackedWidget->setCurrentWidget(separate ? ui->page_SecondOpen : ui->page_SecondClose);
}

void DTriggerSettingPage::on_pushButton_TriggerApply_clicked()
{
    const MagnetKeyTriggerConfig c = currentConfig();
    Q_EMIT sigMagnetsKeysApplyConfig(c.selMode, c.strengthNum_L, c.strengthNum_R, c.strengthNum_QuickTrigger_L,
                                     c.strengthNum_QuickTrigger_R);
}

void DTriggerSettingPage::on_pushButton_ResetSensitivity_clicked()
{
    Q_EMIT sigMagnetsKeyboardDefaultSensitivity();
}

void DTriggerSettingPage::on_checkBox_CalibrationMode_clicked()
{
    Q_EMIT sigCalibrationMode(ui->checkBox_CalibrationMode->isChecked() ? 1 : 0);
}

void DTriggerSettingPage::on_pushButton_KeyCalibration_clicked()
{
    Q_EMIT sigKeyCalibrationStartRunning();
}

void DTriggerSettingPage::on_checkBox_IntensityTracking_clicked()
{ }

bool DTriggerSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->toolButton_Explain || watched == ui->toolButton_MagneticKeyExplain) {
        if (event->type() == QEvent::Enter) {
            if (watched == ui->toolButton_Explain)
                onExplainShow();
            else
                theExplainMagneticKeyShow();
        } else if (event->type() == QEvent::Leave) {
            hideExplainPopup();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DTriggerSettingPage::onExplainShow()
{
    showExplainPopup(DKeyCalibrationExplainDia::CalibrationSteps, ui->toolButton_Explain, QSize(310, 173), 175);
}

void DTriggerSettingPage::theExplainMagneticKeyShow()
{
    showExplainPopup(DKeyCalibrationExplainDia::TravelScale, ui->toolButton_MagneticKeyExplain, QSize(310, 130), 132);
}

void DTriggerSettingPage::showExplainPopup(int type, QWidget *anchor, const QSize &size, int k)
{
    // At most one pop-up: the one shown before goes away with its content.
    if (m_ExplainPopup) {
        m_ExplainPopup->hide();
        m_ExplainPopup->deleteLater();
    }
    auto *content = new DKeyCalibrationExplainDia(type, this);
    content->setWindowOpacity(1.0);
    auto *popup = new ArrowWidget(ArrowWidget::ArrowBottom);
    popup->setFixedSize(size.width(), size.height());
    popup->setArrowPosX(30);
    popup->setCenterWidget(content);
    const QPoint bottomCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    popup->move(bottomCentre - QPoint(38, anchor->height() + k));
    popup->show();
    m_ExplainPopup = popup;
}

void DTriggerSettingPage::hideExplainPopup()
{
    if (m_ExplainPopup)
        m_ExplainPopup->hide();
}

void DTriggerSettingPage::applyScaleAndSelectorColours()
{
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    const auto colour = &ArrowWidget::colorFromThemeText;
    // The travel picture follows the page: a light key on a light page, a dark one
    // otherwise; the scale's marks and travel text stand out from the picture's body.
    const bool light = ReadableColour::luminance(colour(t.DeviceRightBgColor)) > 0.5;
    const QColor body = light ? QColor(255, 255, 255) : QColor(0x1e, 0x1f, 0x36);
    ui->widget_TriggerKeyBg->setStyleSheet(
        QStringLiteral("QWidget#widget_TriggerKeyBg{border-image: url(:/images/%1.png);}")
            .arg(light ? QStringLiteral("triggerBgLight") : QStringLiteral("triggerBg")));
    // Its help icon lies over the picture: on the light one it takes the theme's icon
    // colour, on the dark one it keeps its own.
    ui->toolButton_MagneticKeyExplain->setProperty(ThemeIcons::kKeepProperty, !light);
    ThemeIcons::tint(ui->toolButton_MagneticKeyExplain);
    // The level blocks are the scale's ticks: they stand out from the bar they lie on.
    const QColor bar = colour(t.DeviceRightBgColor);
    m_scale->setColors(ReadableColour::on(bar, colour(t.AllScrollBgColor), ReadableColour::kMarkContrast + 0.2),
                       ReadableColour::on(body, colour(t.AllThemeColor), ReadableColour::kMarkContrast),
                       ReadableColour::on(body, colour(t.AllThemeColor), ReadableColour::kDrawnTextContrast), bar);
    m_scale->setReleaseLabelColor(ReadableColour::on(body, QColor(255, 49, 53), ReadableColour::kDrawnTextContrast));
    // A slider's track is what shows where the slider lies: it stands out from the panel.
    const QColor track
        = ReadableColour::on(bar, colour(t.DeviceSliderHorizontalVerticalColor), ReadableColour::kMarkContrast + 0.2);
    // The handle stands out from the track; its rim, in the track's colour, from the panel.
    m_rateSelector->setHandleColor(
        ReadableColour::on(track, colour(t.DeviceSliderEllipseColor), ReadableColour::kMarkContrast + 0.2));
    m_rateSelector->setHandleRimColor(track);
    m_rateSelector->setLineColor(track);
    m_rateSelector->setTickColor(track);
}

void DTriggerSettingPage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColorInfo t = data->getThemeColorInfo();
    QFont font = data->getFont(1);
    applyScaleAndSelectorColours();

    // The inner frames only lay out; the scale panel is the one bordered box. Outlines
    // take the theme's border colour where it stands out from the panel, else one moved
    // just far enough to.
    const QString outline = ReadableColour::outlineText(t.DeviceRightBgColor, t.DeviceBorderColor);
    ui->frame_004->setStyleSheet(QStringLiteral("QFrame{border:none;background:transparent;}"
                                                "QFrame#frame_AAA{border:3px solid %1;border-radius:8px;}")
                                     .arg(rgb(outline)));

    font.setPointSize(10);
    const QString labelSheet = QStringLiteral("QLabel{color:%1;}").arg(rgb(t.TextDefaultColor));
    for (QLabel *label :
         {ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_QuickExplain, ui->label_SecondExplain,
          ui->label_Rate, ui->label_Journey3, ui->label_PressJourneySecond4, ui->label_ReleaseJourneySecond5}) {
        label->setStyleSheet(labelSheet);
        label->setFont(font);
    }

    const QString checkSheet
        = QStringLiteral("QCheckBox{color:%1;font:75 10pt \"%3\";}"
                         "QCheckBox:checked{color:%2;}"
                         "QCheckBox::indicator{width:13px;height:13px;}"
                         "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                         "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
              .arg(rgb(t.TextDefaultColor), rgb(t.TextCheckedColor), t.TextFont);
    ui->frame_Bottom->setStyleSheet(checkSheet);
    ui->frame_4->setStyleSheet(checkSheet);
    fitOptionColumn();

    QFont buttonFont = data->getFont(1);
    buttonFont.setPointSize(11);
    const QString buttonSheet
        = QStringLiteral("QPushButton{border-radius:8px;border:2px solid %1;background-color:%2;color:%3;}"
                         "QPushButton:hover{border:2px solid %4;}"
                         "QPushButton:pressed{color:%4;border:2px solid %4;background-color:%2;}")
              .arg(rgb(outline), rgb(t.DeviceRightBgColor), rgb(t.TextDefaultColor), rgb(t.TextCheckedColor));
    for (QPushButton *button :
         {ui->pushButton_TriggerApply, ui->pushButton_ResetSensitivity, ui->pushButton_KeyCalibration}) {
        button->setStyleSheet(buttonSheet);
        button->setFont(buttonFont);
    }

    // Both parts of a track, the empty and the filled, stand out from the panel.
    const QString groove = ReadableColour::outlineText(t.DeviceRightBgColor, t.DeviceBorderColor);
    const QString filled = ReadableColour::outlineText(t.DeviceRightBgColor, QStringLiteral("165,165,175"));
    const QString sliderSheet
        = QStringLiteral("QSlider::groove:horizontal{height:6px;border:none;border-radius:3px;background:%1;}"
                         "QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-bottom:-5px;"
                         "border-image:url(:/images/DKS/slider.png);}"
                         "QSlider::sub-page:horizontal{background:%2;border-radius:3px;}")
              .arg(rgb(groove), rgb(filled));
    for (QSlider *slider : {ui->horizontalSlider_PressReleaseJourney, ui->horizontalSlider_PressJourney,
                            ui->horizontalSlider_ReleaseJourney})
        slider->setStyleSheet(sliderSheet);

    // The panel shows through the scroll area (a bare alpha of 1 would read as opaque black).
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:transparent;}"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:transparent;}"));

    m_ScrollSheet = QStringLiteral("QScrollBar:vertical{width:4px;background:transparent;margin:3px 0px 3px 0px;}"
                                   "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
                                   "QScrollBar::handle:vertical:hover{background:%2;}"
                                   "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                                   "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical"
                                   "{background:%3;border-radius:3px;}")
                        .arg(rgb(t.AllScrollBarColorDef), rgb(t.AllScrollBarColorHover), rgb(t.AllScrollBgColor));
    QTimer::singleShot(200, this, &DTriggerSettingPage::onScrollSheetSet);
}

void DTriggerSettingPage::onScrollSheetSet()
{
    ui->frame_3->setStyleSheet(m_ScrollSheet);
}

void DTriggerSettingPage::paintEvent(QPaintEvent *)
{ }

void DTriggerSettingPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitPanelsToWidth();
}

void DTriggerSettingPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitPanelsToWidth();
}

bool DTriggerSettingPage::event(QEvent *event)
{
    // New texts (another language) reach the buttons' and the options' least widths only
    // once their layouts have run again, and this request comes after them.
    if (event->type() == QEvent::LayoutRequest)
        fitPanelsToWidth();
    return QWidget::event(event);
}
