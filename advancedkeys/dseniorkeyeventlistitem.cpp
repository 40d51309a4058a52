#include "advancedkeys/dseniorkeyeventlistitem.h"

#include "advancedkeys/seniorkeys.h"
#include "appcore/ddatamanager.h"
#include "ui_dseniorkeyeventlistitem.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/focusring.h"
#include "widgets/textfit.h"

#include <QKeyEvent>
#include <QMouseEvent>

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DSeniorKeyEventListItem)
{
    ui->setupUi(this);
    // Key names come from the layout file: shown as they are, never as markup.
    TextFit::showPlainly(this);
    setFixedHeight(45);
    // The page gives the chosen row the Tab stop; the arrow keys move among the rows.
    setFocusPolicy(Qt::ClickFocus);
    FocusRing::attach(this, 0);
    // A row of a list to assistive tools: pressed like a click, selected while chosen.
    AccessibleControls::makeSelectable(this, [this] { return m_selected; });
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_Center->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";border:1px solid rgb(%1);border-radius:6px;}")
            .arg(t.TextDefaultColor, t.TextFont));
}

namespace {

constexpr qreal kSmallestKeyPoints = 6.0;

// A key combination stays within its box: a smaller font first, and only when even
// that is too wide a cut, with the whole combination as the tip.
// The box: its outline in the theme's text colour, so an empty slot shows as clearly
// as a filled one.
QString boxSheet()
{
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    return QStringLiteral("color:rgb(%1);font-family:\"%2\";border:1px solid rgb(%1);border-radius:6px;")
        .arg(t.TextDefaultColor, t.TextFont);
}

void showKeyText(QLabel *label, const QString &text)
{
    const QString box = boxSheet();
    label->setStyleSheet(QStringLiteral("QLabel{%1font-size:8pt;}").arg(box));
    label->ensurePolished();
    const int room = label->maximumWidth() - 2 * label->frameWidth() - 2 * label->margin()
        - label->contentsMargins().left() - label->contentsMargins().right();
    const QFont fitted = TextFit::shrunkToFit(label->font(), text, room, kSmallestKeyPoints);
    if (fitted != label->font())
        label->setStyleSheet(QStringLiteral("QLabel{%1font-size:%2pt;}").arg(box).arg(fitted.pointSizeF()));
    TextFit::setText(label, text);
}

}  // namespace

DSeniorKeyEventListItem::~DSeniorKeyEventListItem()
{
    delete ui;
}

void DSeniorKeyEventListItem::setInfo(SeniorKeyInfo info)
{
    m_info = info;
    QLabel *const keys[4]
        = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03, ui->label_SeniorKey04};
    for (QLabel *label : keys)
        label->show();
    auto caption = [&](int slot) { return SeniorKeys::keyCaption(SeniorKeys::keyString(info, slot), m_keysMap); };
    const QString name = QString::fromUtf8(info.name, int(strnlen(info.name, sizeof(info.name))));
    setAccessibleName(name);
    // Each row has its own delete button: it says which row it deletes.
    ui->pushButton_DeleteEvent->setAccessibleName(name.isEmpty() ? tr("Delete") : tr("Delete %1").arg(name));
    switch (info.keyType) {
    case SeniorKeyType_DKS:
        ui->label_Type->setText(name);
        for (int slot = 0; slot < 4; ++slot)
            showKeyText(keys[slot], caption(slot));
        break;
    case SeniorKeyType_MT:
        ui->label_Type->setText(name);
        showKeyText(keys[0], caption(0));
        showKeyText(keys[1], caption(1));
        keys[2]->hide();
        keys[3]->hide();
        break;
    case SeniorKeyType_TGL:
        ui->label_Type->setText(name);
        showKeyText(keys[0], info.tglKeySet == 1 ? caption(0) : QString());
        for (int slot = 1; slot < 4; ++slot)
            keys[slot]->hide();
        break;
    default: ui->label_Type->clear(); break;
    }
}

void DSeniorKeyEventListItem::setSelected(bool selected)
{
    m_selected = selected;
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    const QString separators = QStringLiteral("QFrame#frame_Left{border:none;border-right:1px solid rgb(%1);}"
                                              "QFrame#frame_Right{border:none;border-left:1px solid rgb(%1);}")
                                   .arg(t.MacroBorderColor);
    // Colours with an alpha of their own stay as they are; the unselected background is half transparent.
    const QString rgb = t.DeviceListAreaDefaultBgColor.section(QLatin1Char(','), 0, 2);
    if (selected) {
        ui->frame_BgABC01->setStyleSheet(
            QStringLiteral("QFrame#frame_BgABC01{background-color:rgb(30, 30, 55);border-radius:6px;}"
                           "QFrame#frame_BgABC01{background-color:rgb(%1);border-radius:6px;border-bottom:none;}")
                .arg(t.MacroListItemSelectedColor.section(QLatin1Char(','), 0, 2))
            + separators);
    } else {
        ui->frame_BgABC01->setStyleSheet(
            QStringLiteral("QFrame#frame_BgABC01{background-color:rgba(%1,128);border-radius:6px;}"
                           "QFrame#frame_BgABC01:hover{background-color:rgb(%2);}")
                .arg(rgb, t.MacroListItemHoverColor.section(QLatin1Char(','), 0, 2))
            + separators);
    }
}

void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT sigSeniorKeyEventItemClick(m_info.bindingIndex);
    QWidget::mousePressEvent(event);
}

void DSeniorKeyEventListItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: Q_EMIT sigStepRequested(-1); break;
    case Qt::Key_Down: Q_EMIT sigStepRequested(1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: Q_EMIT sigSeniorKeyEventItemClick(m_info.bindingIndex); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    Q_EMIT sigDeleteSeniorKeyEventItem(m_info.keyType, m_info.bindingIndex);
}
