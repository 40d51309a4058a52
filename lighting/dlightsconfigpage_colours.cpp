// The lighting page's colour editing, swatches, mode-name pop-up, texts and theme.
#include "appcore/ddatamanager.h"
#include "devicelink/lightmodes.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/dlightsconfigpage.h"
#include "lighting/svcolorarea.h"
#include "ui_dlightsconfigpage.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/arrowwidget.h"
#include "widgets/dtooltipexplain.h"
#include "widgets/readablecolour.h"
#include "widgets/slidercustomwidget.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <iterator>

using namespace LightModes;

namespace {

// Style for the top and bottom colour buttons. %1 to %3 are the button's own red, green and blue.
// %4 is the theme border colour, shown while unchecked. %5 is the checked colour, used for the
// hover, pressed and checked states. styleColourButton fills it.
const char *const kColourButtonSheet
    = "\t\t\tQPushButton\t\t\t{\t\t\t\tbackground-color: rgb(%1, %2, %3);\t\t\t\tborder: 2px solid "
      "rgb(%4);\t\t\t\t\tborder-radius:7px;\t\t\t}\t\t\tQPushButton:hover\t\t\t{\t\t\t\tborder: 2px solid "
      "rgb(%5);\t\t\t\tborder-radius:7px;\t\t\t}\t\t\tQPushButton:pressed\t\t\t{\t\t\t\tborder: 2px solid "
      "rgb(%5);\t\t\t\tborder-radius:7px;\t\t\t}\t\t\tQPushButton::unchecked\t\t\t{\t\t\t\tborder: 2px solid "
      "rgb(%4);\t\t\t\tborder-radius:7px;\t\t\t}\t\t\tQPushButton::checked\t\t\t{\t\t\t\tborder: 2px solid "
      "rgb(%5);\t\t\t\tborder-radius:7px;\t\t\t}\t\t";

// Preview label style: %1 to %3 are the red, green and blue that showEditColour writes into the
// fields.
const char *const kPreviewSheet
    = "\t\t\tQLabel\t\t\t{\t\t\t\tbackground-color: rgb(%1, %2, %3);\t\t\t\tborder-radius:4px;\t\t\t}\t\t";

// Swatch style: %1 to %3 are the swatch's own colour, and %4 is the checked theme colour, drawn as
// a border only on hover.
const char *const kSwatchSheet
    = "\t\t\tQLabel\t\t\t{\t\t\t\tbackground-color: rgb(%1, %2, %3);\t\t\t\tborder-radius:7px;\t\t\t}\t\t\t"
      "QLabel:hover\t\t\t{\t\t\t\tborder: 2px solid rgb(%4);\t\t\t\tborder-radius:7px;\t\t\t}\t\t";

// Vertical scroll bar style: %1 is the track colour, and %2 and %3 are the handle's normal and
// hover colours. Those two go inside rgba(), so withAlpha must give them four values. The arrow
// lines get zero height.
const char *const kScrollSheet
    = "\t\t\tQScrollBar:vertical{\t\t\t\tbackground:transparent;\t\t\t\twidth:4px;\t\t\t\tmargin: 3px 0px 3px "
      "0px;\t\t\t}\t\t\tQScrollBar::handle:vertical{\t\t\t\tbackground:rgba(%2);\t\t\t\tmin-height: "
      "20px;\t\t\t\tborder-radius: 2px;\t\t\t}\t\t\tQScrollBar::handle:vertical:hover{\t\t\t\tbackground:rgba(%3);"
      "\t\t\t}\t\t\tQScrollBar::add-line:vertical{\t\t\t\theight: 0px;\t\t\t\tsubcontrol-position: "
      "bottom;\t\t\t\tsubcontrol-origin: margin;\t\t\t}\t\t\tQScrollBar::sub-line:vertical{\t\t\t\theight: "
      "0px;\t\t\t\tsubcontrol-position: top;\t\t\t\tsubcontrol-origin: margin;\t\t\t}\t\t\tQScrollBar::add-page:"
      "vertical, QScrollBar::sub-page:vertical\t\t\t{\t\t\t\tbackground:rgb(%1);\t\t\t\tborder-radius:3px;\t\t\t}"
      "\t\t";

// Tip id for the keyboard/ambient switch button. Both eventFilter and showModeTip check for this
// button before they look in the mode groups or tables.
constexpr int kSwitchTipId = 900;

// rgba() needs four values; theme colours may give three.
QString withAlpha(const QString &text)
{
    // Only the number of comma-separated parts is checked. "52, 52, 86" becomes "52, 52, 86,255",
    // and a four-part text is returned unchanged.
    return text.split(',').size() == 3 ? text + QStringLiteral(",255") : text;
}

// Reads text such as "255,85,0" as a colour. A missing part, or a part that is not a number,
// becomes 0, and alpha is always 255.
QColor colourFromText(const QString &text)
{
    const QStringList parts = text.split(',');
    auto part = [&](int i) { return i < parts.size() ? parts[i].trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), 255);
}

}  // namespace

// Writes the colour's channels into the R, G and B fields and repaints the preview label. With
// blockFields the fields send no textChanged. Without it they do, but typedField drops the change
// unless that field has focus.
void DLightsConfigPage::showEditColour(const QColor &c, bool blockFields)
{
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B}) {
        // A QSignalBlocker on nullptr blocks nothing, so this one line covers both the blocking
        // and the non-blocking case.
        const QSignalBlocker blocker(blockFields ? e : nullptr);
        const int v = e == ui->lineEdit_R ? c.red() : (e == ui->lineEdit_G ? c.green() : c.blue());
        e->setText(QString::number(v));
    }
    ui->label_ColorShow->setStyleSheet(QString::fromLatin1(kPreviewSheet).arg(c.red()).arg(c.green()).arg(c.blue()));
}

void DLightsConfigPage::styleColourButton(QAbstractButton *button, const QColor &c)
{
    button->setStyleSheet(QString::fromLatin1(kColourButtonSheet)
                              .arg(c.red())
                              .arg(c.green())
                              .arg(c.blue())
                              .arg(m_borderColour, m_checkedColour));
}

void DLightsConfigPage::setPendingColour(const QColor &c)
{
    // The colour button being edited shows the colour at once, however it came:
    // the wheel, its knob, a swatch or the typed fields.
    const bool bottom = m_colourGroup->checkedButton() == ui->pushButton_BottomColor;
    // Only a checked bottom button edits the bottom colour. Any other state, including no checked
    // button, edits the top colour and restyles the top button.
    if (bottom)
        m_pendingBottom = c;
    else
        m_pendingTop = c;
    styleColourButton(bottom ? ui->pushButton_BottomColor : ui->pushButton_TopColor, c);
}

// Records whether the mouse is held on the colour area, which onColorItemSelectSignal reads, then
// applies the light settings with change source 0.
void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_pickerPressed = isMousePress;
    applyLightChange(0);
}

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    // A wheel pick becomes the base colour that the brightness knob darkens later. This slot only
    // shows the colour and sets it pending; it does not call applyLightChange.
    m_editColour = QColor(r, g, b);
    showEditColour(m_editColour, false);
    setPendingColour(m_editColour);
}

// Knob value 0 is ignored. Otherwise the brightness is V = (100 - value) * 2.55, clamped to
// 0..255; for example, 50 gives int(127.5) = 127. Hue and saturation always come from
// m_editColour, so repeated turns do not darken an already darkened colour.
void DLightsConfigPage::onMovingStatus(int valueRotate, int)
{
    if (valueRotate == 0)
        return;
    const int v = int((100 - valueRotate) * 2.55);
    const QColor dark = QColor::fromHsv(m_editColour.hsvHue(), m_editColour.hsvSaturation(), qBound(0, v, 255));
    showEditColour(dark, false);
    setPendingColour(dark);
}

void DLightsConfigPage::onColorItemSelectSignal(QColor color)
{
    // While the colour area is pressed, the base colour stays as it was. In either case the colour
    // is shown, becomes the edited button's pending colour, and is applied. Swatches and the typed
    // fields also end up here.
    if (!m_pickerPressed)
        m_editColour = color;
    showEditColour(color, false);
    setPendingColour(color);
    applyLightChange(0);
}

void DLightsConfigPage::typedField(int channel, const QString &text)
{
    // channel must be 0, 1 or 2, selecting R, G or B.
    QLineEdit *fields[] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    QLineEdit *field = fields[channel];
    // Texts set by the page itself (picker, swatch, loading) must not feed back.
    if (!field->hasFocus())
        return;
    bool ok = false;
    // Text that is not a number, such as an emptied field, counts as 0.
    int v = text.toInt(&ok);
    if (!ok)
        v = 0;
    // Above 255, the last accepted value is put back. Because the field still has focus, that
    // setText re-enters typedField and applies the restored value. m_lastFieldValue is one value
    // shared by all three fields. A negative value is accepted here and clamped to 0 later.
    if (v > 255) {
        field->setText(QString::number(m_lastFieldValue));
        return;
    }
    m_lastFieldValue = v;
    m_colorArea->clearPickMark();  // a typed colour was not picked on the wheel
    if (channel == 0)
        applyTypedRed(v);
    else if (channel == 1)
        applyTypedGreen(v);
    else
        applyTypedBlue(v);
}

// Combines the typed red with the current texts of the green and blue fields, each clamped to
// 0..255; a non-number reads as 0. The blue and green variants below work the same way.
void DLightsConfigPage::applyTypedRed(int v)
{
    onColorItemSelectSignal(QColor(qBound(0, v, 255), qBound(0, ui->lineEdit_G->text().toInt(), 255),
                                   qBound(0, ui->lineEdit_B->text().toInt(), 255), 255));
}

void DLightsConfigPage::applyTypedGreen(int v)
{
    onColorItemSelectSignal(QColor(qBound(0, ui->lineEdit_R->text().toInt(), 255), qBound(0, v, 255),
                                   qBound(0, ui->lineEdit_B->text().toInt(), 255), 255));
}

void DLightsConfigPage::applyTypedBlue(int v)
{
    onColorItemSelectSignal(QColor(qBound(0, ui->lineEdit_R->text().toInt(), 255),
                                   qBound(0, ui->lineEdit_G->text().toInt(), 255), qBound(0, v, 255), 255));
}

void DLightsConfigPage::on_lineEdit_R_textChanged(const QString &text)
{
    typedField(0, text);
}
void DLightsConfigPage::on_lineEdit_G_textChanged(const QString &text)
{
    typedField(1, text);
}
void DLightsConfigPage::on_lineEdit_B_textChanged(const QString &text)
{
    typedField(2, text);
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    // Index 0 loads the stored top colour from m_record, and any other index loads the bottom
    // colour; the pending colours are not used. The fields are written with signals blocked, and
    // the knob's rotation is cleared.
    m_editColour = selIndex == 0 ? QColor(m_record.topColorR, m_record.topColorG, m_record.topColorB)
                                 : QColor(m_record.bottomColorR, m_record.bottomColorG, m_record.bottomColorB);
    showEditColour(m_editColour, true);
    m_colorArea->clearValueRotate();
}

void DLightsConfigPage::initColorSwatches()
{
    // The list order must match the label numbering: entry i styles label_Color(i+1).
    m_swatchColours
        = QStringList {"255,0,0",   "255,85,0",  "255,170,0",  "255,255,0",   "170,255,170", "85,255,85",  "0,255,0",
                       "0,255,85",  "0,255,170", "0,255,255",  "0,170,255",   "0,85,255",    "0,0,255",    "85,0,255",
                       "170,0,255", "255,0,255", "255,85,255", "255,170,255", "0,0,0",       "255,255,255"};
    // applyTheme calls this again on each theme change, so the list is emptied first. It then
    // holds the same widgets, and their event filters stay in place.
    m_swatches.clear();
    for (int i = 0; i < m_swatchColours.size(); ++i) {
        // Two digits padded with '0', so i = 0 looks up "label_Color01".
        QWidget *swatch = findChild<QWidget *>(QStringLiteral("label_Color%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        m_swatches.append(swatch);
        const QColor c = colourFromText(m_swatchColours[i]);
        swatch->setStyleSheet(
            QString::fromLatin1(kSwatchSheet).arg(c.red()).arg(c.green()).arg(c.blue()).arg(m_checkedColour));
        AccessibleControls::makePressable(swatch, QObject::tr("Colour %1").arg(m_swatchColours[i]));
    }
}

void DLightsConfigPage::pickSwatchColor(const QString &text)
{
    m_colorArea->clearValueRotate();
    onColorItemSelectSignal(colourFromText(text));
}

// Both mode pages share the width of frame_3 less the row margins. Example: room 700 and 18
// visible buttons totalling 648 px give (700 - 648) / 17 = 3. Hidden buttons are not counted, and
// a row with one button or none keeps 28.
void DLightsConfigPage::fitModeSpacing()
{
    constexpr int kDesignedSpacing = 28;
    constexpr int kLeastSpacing = 2;  // all eighteen modes in a row on an 800 px wide screen
    const QMargins margins = ui->horizontalLayout_7->contentsMargins();
    const int room = ui->frame_3->contentsRect().width() - margins.left() - margins.right();
    for (QWidget *page : {ui->page_KeyboardLightMode, ui->page_SideLightMode}) {
        QLayout *row = page->layout();
        int buttons = 0;
        int widths = 0;
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            if (item->widget() && !item->widget()->isHidden()) {
                ++buttons;
                widths += item->sizeHint().width();
            }
        }
        const int spacing
            = buttons > 1 ? qBound(kLeastSpacing, (room - widths) / (buttons - 1), kDesignedSpacing) : kDesignedSpacing;
        // eventFilter calls this on every layout request of the pages, and setSpacing causes
        // another one. Setting the spacing only when it changes lets that loop settle.
        if (row->spacing() != spacing)
            row->setSpacing(spacing);
    }
}

void DLightsConfigPage::onInstallEventFilterOpen()
{
    // The page filters the mode buttons, the swatches and the switch button. This is how
    // eventFilter sees their hovers, clicks and keys.
    for (QAbstractButton *b : m_keyboardGroup->buttons())
        b->installEventFilter(this);
    for (QAbstractButton *b : m_sideGroup->buttons())
        b->installEventFilter(this);
    for (QWidget *s : m_swatches)
        s->installEventFilter(this);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    // This refit happens before the event is examined further, and the event is still passed on.
    if ((watched == ui->frame_3 && event->type() == QEvent::Resize)
        || ((watched == ui->page_KeyboardLightMode || watched == ui->page_SideLightMode)
            && event->type() == QEvent::LayoutRequest))
        fitModeSpacing();
    QAbstractButton *button = qobject_cast<QAbstractButton *>(watched);
    int id = -1;
    if (button == ui->toolButton_LightSelectTypeChanged)
        id = kSwitchTipId;
    else if (button && m_keyboardGroup->id(button) >= 0)
        id = m_keyboardGroup->id(button);
    else if (button && m_sideGroup->id(button) >= 0)
        id = m_sideGroup->id(button);
    // Mode and switch buttons only show their tip on Enter and hide it on Leave. Every other
    // watched widget falls through to the swatch checks.
    if (id >= 0) {
        if (event->type() == QEvent::Enter)
            showModeTip(id);
        else if (event->type() == QEvent::Leave)
            hideModeTip();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A mouse press picks the swatch's colour but is not consumed.
        const int i = m_swatches.indexOf(qobject_cast<QWidget *>(watched));
        if (i >= 0)
            pickSwatchColor(m_swatchColours[i]);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int i = m_swatches.indexOf(qobject_cast<QWidget *>(watched));
        const bool choose = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Space, Return or Enter, with no modifier except the keypad flag, picks the swatch and
        // consumes the key. An auto-repeat is consumed without picking, so holding the key does
        // not pick again.
        if (i >= 0 && choose && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                pickSwatchColor(m_swatchColours[i]);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A tip is built per hover and destroyed, not kept. Clearing the pointer lets showModeTip call
// this every time, and lets hover code test m_tip.
void DLightsConfigPage::hideModeTip()
{
    if (m_tip) {
        m_tip->hide();
        m_tip->deleteLater();
        m_tip = nullptr;
    }
}

void DLightsConfigPage::showModeTip(int buttonId)
{
    // Lookup order: the switch id, the keyboard table, the side table, then the DPI button, which
    // belongs to the keyboard group. An id found in none of these shows nothing.
    hideModeTip();
    QAbstractButton *button = nullptr;
    QString text;
    if (buttonId == kSwitchTipId) {
        button = ui->toolButton_LightSelectTypeChanged;
        text = QObject::tr("Keyboard/Ambient");
    } else if (const ModeInfo *m = keyboardModeByButton(buttonId)) {
        button = m_keyboardGroup->button(buttonId);
        text = QObject::tr(m->name);
    } else if (const ModeInfo *s = sideModeByButton(buttonId)) {
        button = m_sideGroup->button(buttonId);
        text = QObject::tr(s->name);
    } else if (buttonId == kDpiButtonId) {
        button = m_keyboardGroup->button(buttonId);
        text = QObject::tr("DPI");
    }
    if (!button)
        return;
    auto *content = new DToolTipExplain;
    content->setText(text);
    // A top-level tip with no parent, placed in global coordinates. Its top left is 38 px left of
    // the button's centre and 74 px above the button, which is 4 px more than the tip's 70 px
    // height.
    m_tip = new ArrowWidget(ArrowWidget::ArrowBottom, nullptr);
    m_tip->setFixedSize(230, 70);
    m_tip->setArrowPosX(30);
    m_tip->setCenterWidget(content);
    m_tip->move(button->mapToGlobal(QPoint(button->width() / 2 - 38, -74)));
    m_tip->show();
}

void DLightsConfigPage::retranslateTexts()
{
    // The form's retranslation puts the designer's sample values back into the colour
    // fields; they keep showing the colour being edited, without a change of it.
    QList<QPair<QLineEdit *, QString>> fields;
    // Every line edit's text is saved before retranslateUi overwrites it.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        fields.append({field, field->text()});
    ui->retranslateUi(this);
    for (const auto &field : qAsConst(fields)) {
        // Only changed fields are restored, with signals blocked so that nothing is applied.
        if (field.first->text() == field.second)
            continue;
        const QSignalBlocker block(field.first);
        field.first->setText(field.second);
    }
    ui->label->setText(QObject::tr("Type:"));
    fitLabelColumns();
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));
    // Shows the name of the current mode of whichever light is on screen, or "Wave" when no name
    // comes back.
    const QString name = m_keyboardShown ? keyboardModeName(m_keyboardMode) : sideModeName(m_sideMode);
    ui->label_LightMode->setText(name.isEmpty() ? QObject::tr("Wave") : name);
    // Each mode's button is found by the object name in its table entry.
    for (const ModeInfo &m : keyboardModes())
        findChild<QWidget *>(m.button)->setAccessibleName(QObject::tr(m.name));
    for (const ModeInfo &m : sideModes())
        findChild<QWidget *>(m.button)->setAccessibleName(QObject::tr(m.name));
    ui->toolButton_MouseDPI->setAccessibleName(keyboardModeName(KbDpi));
    ui->toolButton_LightSelectTypeChanged->setAccessibleName(QObject::tr("Keyboard/Ambient"));
    m_brightnessSlider->setAccessibleName(QObject::tr("Brightness"));
    m_speedSlider->setAccessibleName(QObject::tr("Speed"));
    // Stops at the shorter of the two lists.
    for (int i = 0; i < m_swatches.size() && i < m_swatchColours.size(); ++i)
        m_swatches[i]->setAccessibleName(QObject::tr("Colour %1").arg(m_swatchColours[i]));
    nameColourControls();
    for (DCustomLightListItem *row : m_customRows)
        row->retranslateName();
}

void DLightsConfigPage::nameColourControls()
{
    // Same order as the direction buttons of the mode table.
    static const char *const directionNames[]
        = {QT_TRANSLATE_NOOP("QObject", "Right"),     QT_TRANSLATE_NOOP("QObject", "Left"),
           QT_TRANSLATE_NOOP("QObject", "Up"),        QT_TRANSLATE_NOOP("QObject", "Down"),
           QT_TRANSLATE_NOOP("QObject", "Disperse"),  QT_TRANSLATE_NOOP("QObject", "Gather"),
           QT_TRANSLATE_NOOP("QObject", "Clockwise"), QT_TRANSLATE_NOOP("QObject", "Anticlockwise")};
    // Pairs names and buttons by position up to the shorter list; a button name with no widget is
    // skipped. QT_TRANSLATE_NOOP only marks the texts for extraction, and tr translates them here.
    for (int i = 0; i < directionButtons().size() && i < int(std::size(directionNames)); ++i)
        if (QWidget *button = findChild<QWidget *>(QLatin1String(directionButtons()[i])))
            button->setAccessibleName(QObject::tr(directionNames[i]));
    ui->checkBox_FullColorMode->setAccessibleName(QObject::tr("Full color"));
    ui->pushButton_TopColor->setAccessibleName(QObject::tr("Top color"));
    ui->pushButton_BottomColor->setAccessibleName(QObject::tr("Bottom color"));
    ui->lineEdit_R->setAccessibleName(QObject::tr("Red"));
    ui->lineEdit_G->setAccessibleName(QObject::tr("Green"));
    ui->lineEdit_B->setAccessibleName(QObject::tr("Blue"));
    // The rainbow beside the full-colour check box is only its picture.
    ui->pushButton->setFocusPolicy(Qt::NoFocus);
    AccessibleControls::hideFromTree(ui->pushButton);
}

void DLightsConfigPage::applyTheme()
{
    // The border and checked colours are stored first, because initColorSwatches and later calls
    // to styleColourButton read them.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    QFont font = DDataManager::getInstance()->getFont(1);
    m_borderColour = theme.DeviceBorderColor;
    m_checkedColour = theme.TextCheckedColor;
    ui->frame_3->setStyleSheet(
        QStringLiteral("\t\t\t\tQFrame#frame_3\t\t\t\t{ \t\t\t\t\tborder: 3px solid "
                       "rgb(%1);\t\t\t\t\tborder-radius:8px;\t\t\t\t}\t\t\t")
            .arg(ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor)));
    const QString labelSheet = QStringLiteral(" QLabel{ color: rgb(%1); }\t").arg(theme.TextDefaultColor);
    font.setPointSize(12);
    for (QLabel *l : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        l->setStyleSheet(labelSheet);
        l->setFont(font);
    }
    // Called after the new font is set, since the label widths depend on it.
    fitLabelColumns();
    font.setPointSize(8);
    // Bold, as the page's other texts: a bare "75" in an ancestor's sheet would draw
    // these small captions in a hairline weight that never reaches their colour.
    const QString captionSheet
        = QStringLiteral(" QLabel{ color: rgb(%1); font-weight: bold; }\t").arg(theme.TextDefaultColor);
    for (QLabel *l : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        l->setStyleSheet(captionSheet);
        l->setFont(font);
    }
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("\t\t\t\tQLabel#label_LightMode\t\t\t\t{\t\t\t\t\tcolor: rgb(%1);\t\t\t\t\tborder: 3px "
                       "solid rgb(%2);\t\t\t\t\tborder-radius:8px;\t\t\t\t}\t\t\t")
            .arg(theme.TextCheckedColor, theme.DeviceBorderColor));
    font.setPointSize(12);
    ui->label_LightMode->setFont(font);
    initColorSwatches();
    // %1 is the background, %2 the text, %3 the hover and pressed border, %4 the font family, and
    // %5 the outline readable against the background.
    const QString editSheet
        = QStringLiteral("\t\t\t\tQLineEdit {\tcolor: rgb(%2);\tfont: 75 8pt \"%4\"; background-color: rgb(%1); "
                         "border: 1px solid rgb(%5); border-radius: 4px;\t}\t\t\t\tQLineEdit:hover{ border: 1px "
                         "solid rgb(%3); }\t\t\t\tQLineEdit:pressed {\tborder: 1px solid rgb(%3);\t }\t\t\t")
              .arg(theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont,
                   ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->setStyleSheet(editSheet);
    for (DCustomLightListItem *row : m_customRows)
        row->applyTheme();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{\tbackground-color: rgb(%1); }")
            .arg(theme.DeviceRightBgColor));
    // Kept in m_scrollSheet so that the delayed onScrollSheetSet applies the sheet of the latest
    // theme.
    m_scrollSheet = QString::fromLatin1(kScrollSheet)
                        .arg(theme.AllScrollBgColor, withAlpha(theme.AllScrollBarColorDef),
                             withAlpha(theme.AllScrollBarColorHover));
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);
    setSliderColours();
}

void DLightsConfigPage::onScrollSheetSet()
{
    // The same scroll bar sheet goes to widget_4 and to the vertical bar of the bottom scroll
    // area.
    ui->widget_4->setStyleSheet(m_scrollSheet);
    ui->scrollArea_Bottom->verticalScrollBar()->setStyleSheet(m_scrollSheet);
}
