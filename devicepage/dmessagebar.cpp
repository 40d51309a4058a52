#include "devicepage/dmessagebar.h"

#include "appcore/ddatamanager.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/readablecolour.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QColor themeColour(const QString &rgb, const QColor &fallback)
{
    const QStringList parts = rgb.split(QLatin1Char(','));
    if (parts.size() < 3)
        return fallback;
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

}  // namespace

DMessageBar::DMessageBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frame_MessageBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(12);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_MessageBarText"));
    m_text->setWordWrap(true);
    // A message names keyboards as they are, never as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(m_text, 1);
    // The button's place in the row; the button lies on it, or over it when the bar
    // lies over its room. At the top, so that it stays in the room however many lines
    // the text takes.
    m_closePlace = new QWidget(this);
    m_closePlace->setObjectName(QStringLiteral("widget_MessageBarClosePlace"));
    AccessibleControls::hideFromTree(m_closePlace);
    m_closePlace->installEventFilter(this);
    layout->addWidget(m_closePlace, 0, Qt::AlignTop);
    m_close = new QPushButton(m_closePlace);
    m_close->setObjectName(QStringLiteral("pushButton_MessageBarClose"));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    retranslateTexts();
    applyTheme();
    hide();
}

void DMessageBar::setRoom(QWidget *room)
{
    if (m_room)
        m_room->removeEventFilter(this);
    m_room = room;
    if (!room || !parentWidget())
        return;
    room->installEventFilter(this);
    // Only the button takes the pointer: it becomes the parent's child, so that the bar
    // (and whatever lies under the bar) can let the pointer through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_close->setParent(parentWidget());
    m_close->setVisible(!isHidden());
    placeInRoom();
}

void DMessageBar::placeInRoom()
{
    const QWidget *owner = parentWidget();
    if (!m_room || !owner || !owner->isAncestorOf(m_room))
        return;
    const int width = m_room->width();
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setGeometry(QRect(m_room->mapTo(owner, QPoint(0, 0)), QSize(width, qMax(height, minimumSizeHint().height()))));
    if (!isHidden())
        raise();
    placeCloseButton();
}

void DMessageBar::placeCloseButton()
{
    if (m_close->parentWidget() == m_closePlace) {
        m_close->setGeometry(m_closePlace->rect());
        return;
    }
    m_close->setGeometry(QRect(m_closePlace->mapTo(parentWidget(), QPoint(0, 0)), m_closePlace->size()));
    m_close->setVisible(!isHidden());
    if (!isHidden())
        m_close->raise();
}

bool DMessageBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize: placeCloseButton(); break;
    default: break;
    }
    return QFrame::event(event);
}

bool DMessageBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The layout moved or resized the room (the window was resized): the bar goes with it.
    if (watched == m_room && (type == QEvent::Move || type == QEvent::Resize))
        placeInRoom();
    else if (watched == m_closePlace && (type == QEvent::Move || type == QEvent::Resize))
        placeCloseButton();
    return QFrame::eventFilter(watched, event);
}

void DMessageBar::showMessage(const QString &text)
{
    m_text->setText(text);
    m_text->setAccessibleName(text);
    show();
    // New lines take new height.
    placeInRoom();
    raise();
    if (m_close->parentWidget() != m_closePlace)
        m_close->raise();
    AccessibleControls::announce(this, text);
}

QString DMessageBar::text() const
{
    return m_text->text();
}

void DMessageBar::retranslateTexts()
{
    m_close->setText(tr("OK"));
    fitClosePlace();
}

void DMessageBar::fitClosePlace()
{
    m_close->ensurePolished();
    m_closePlace->setFixedSize(m_close->sizeHint());
    placeInRoom();
}

void DMessageBar::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QColor background = themeColour(theme.DeviceListAreaDefaultBgColor, QColor(40, 40, 60));
    const QColor border = ReadableColour::on(background, themeColour(theme.TextCheckedColor, QColor(255, 143, 31)),
                                             ReadableColour::kMarkContrast);
    const QColor text = ReadableColour::on(background, themeColour(theme.TextDefaultColor, Qt::white),
                                           ReadableColour::kDrawnTextContrast);
    setStyleSheet(
        QStringLiteral("QFrame#frame_MessageBar{ background-color: rgb(%1); border: 1px solid rgb(%2); "
                       "border-radius: 6px; } "
                       "QLabel#label_MessageBarText{ color: rgb(%3); background: transparent; border: none; } ")
            .arg(ReadableColour::sheetText(background), ReadableColour::sheetText(border),
                 ReadableColour::sheetText(text)));
    // Its own sheet: the button may lie on the bar's parent rather than in the bar.
    m_close->setStyleSheet(QStringLiteral("QPushButton#pushButton_MessageBarClose{ color: rgb(%1); background: "
                                          "transparent; border: 1px solid rgb(%2); border-radius: 4px; "
                                          "padding: 4px 14px; }")
                               .arg(ReadableColour::sheetText(text), ReadableColour::sheetText(border)));
    // The button's padding is the sheet's: its place follows.
    fitClosePlace();
}
