#include "widgets/cbnotice.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/readablecolour.h"
#include "widgets/windowactivation.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace {

constexpr int kHorizontalPadding = 36;   // text width plus this is the box width
constexpr int kConsumingPressWidth = 5;  // presses at x <= this do not reach the owner
constexpr int kOwnerMargin = 12;         // room kept between a box and its owner's edges

// Lines break between words, and inside a word (a long path) only where a word alone
// is wider than the line: the text is always shown whole.
QTextOption wrapping()
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height the text takes in lines of this width, laid out as it is painted.
int wrappedHeight(const QFont &font, const QString &text, int width)
{
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

}  // namespace

CbNotice::CbNotice(QWidget *parent) : QWidget(parent)
{
    if (parent) {
        m_anchor = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize size = screen->geometry().size();
            m_anchor = screen->virtualGeometry().topLeft() + QPoint(size.width() / 2, size.height() * 2 / 3);
        }
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(font);
    setTextPixelSize(20);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);

    m_opacityAnimation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_opacityAnimation->setEasingCurve(QEasingCurve::Linear);

    connect(m_opacityAnimation, SIGNAL(finished()), this, SLOT(onHideAnimationFinish()));
    hide();
}

CbNotice::~CbNotice()
{
    // The animation drives the effect, so it goes first.
    delete m_opacityAnimation;
    setGraphicsEffect(nullptr);  // deletes the effect
}

void CbNotice::showAgain()
{
    hide();
    showAt(m_anchor, SizeRule::ResizeOnly);
}

void CbNotice::showMessage(const QString &text)
{
    showText(text, m_anchor, false, 0);
}

void CbNotice::showMessageAt(const QString &text, const QPoint &centre)
{
    showText(text, centre.isNull() ? m_anchor : centre, false, 0);
}

void CbNotice::showLastingMessageAt(const QString &text, const QPoint &centre, int maxWidth)
{
    showText(text, centre.isNull() ? m_anchor : centre, true, maxWidth);
}

void CbNotice::showFailureAt(const QString &text, const QPoint &centre)
{
    showText(text, centre.isNull() ? m_anchor : centre, true, widestBox());
}

int CbNotice::widestBox() const
{
    if (const QWidget *owner = parentWidget())
        return qMax(kHorizontalPadding * 2, owner->width() - 2 * kOwnerMargin);
    const QScreen *shownOn = QGuiApplication::primaryScreen();
    return shownOn ? qMax(kHorizontalPadding * 2, shownOn->availableGeometry().width() * 2 / 3) : QWIDGETSIZE_MAX;
}

void CbNotice::showText(const QString &text, const QPoint &centre, bool lasting, int wrapWidth)
{
    hide();
    m_text = text;
    // A box is never wider than its owner: a longer text takes lines instead of
    // losing its ends past the owner's edges, and lines are read at the reader's pace.
    const int widest = widestBox();
    const bool tooWide = QFontMetrics(font()).horizontalAdvance(text) + kHorizontalPadding > widest;
    m_lasting = lasting || tooWide;
    m_wrapWidth = m_lasting ? qMax(kHorizontalPadding * 2, wrapWidth > 0 ? qMin(wrapWidth, widest) : widest) : 0;
    showAt(centre, SizeRule::Fix);
}

void CbNotice::showAt(const QPoint &centre, SizeRule rule)
{
    setAccessibleName(m_text);
    const QFontMetrics metrics(font());
    QSize box(metrics.horizontalAdvance(m_text) + kHorizontalPadding, m_boxHeight);
    // A text of several lines is laid out as lines, however short each is.
    if (m_wrapWidth > 0 && (box.width() > m_wrapWidth || m_text.contains(QLatin1Char('\n')))) {
        // Wrapped, the lines keep the box's padding on every side.
        const int lines = wrappedHeight(font(), m_text, m_wrapWidth - kHorizontalPadding);
        box = QSize(m_wrapWidth, qMax(m_boxHeight, lines + m_boxHeight - metrics.height()));
    }
    if (rule == SizeRule::Fix)
        setFixedSize(box);
    else
        resize(box);
    if (m_room) {
        placeInRoom();
    } else if (!m_placedByLayout) {
        QPoint topLeft(centre.x() - width() / 2, centre.y() - height() / 2);
        // Wrapped lines make a tall box: it stays inside its owner, whole.
        if (const QWidget *owner = parentWidget()) {
            topLeft.setX(qBound(0, topLeft.x(), qMax(0, owner->width() - width())));
            topLeft.setY(qBound(0, topLeft.y(), qMax(0, owner->height() - height())));
        }
        move(topLeft);
    }
    startShowAnimation();
}

int CbNotice::failureBoxHeight(const QString &text, int ownerWidth) const
{
    // As showText and showAt lay out a lasting text: wrapped to the owner's widest box.
    const int widest = qMax(kHorizontalPadding * 2, ownerWidth - 2 * kOwnerMargin);
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text) + kHorizontalPadding <= widest && !text.contains(QLatin1Char('\n')))
        return m_boxHeight;
    const int lines = wrappedHeight(font(), text, widest - kHorizontalPadding);
    return qMax(m_boxHeight, lines + m_boxHeight - metrics.height());
}

void CbNotice::setRoom(QWidget *room)
{
    if (m_room)
        m_room->removeEventFilter(this);
    m_room = room;
    if (room)
        room->installEventFilter(this);
}

void CbNotice::setClearOf(QWidget *other)
{
    if (m_clearOf)
        m_clearOf->removeEventFilter(this);
    m_clearOf = other;
    if (other)
        other->installEventFilter(this);
}

void CbNotice::placeInRoom()
{
    const QWidget *owner = parentWidget();
    if (!m_room || !owner || !owner->isAncestorOf(m_room))
        return;
    QRect room(m_room->mapTo(owner, QPoint(0, 0)), m_room->size());
    const bool underOther = m_clearOf && !m_clearOf->isHidden() && m_clearOf->parentWidget() == owner
        && m_clearOf->geometry().bottom() >= room.top();
    if (underOther)
        room.moveTop(m_clearOf->geometry().bottom() + 1);
    // Out of its room a toast may lie over controls (keys of a picture zoomed in): the
    // pointer's clicks go through it to them while it fades. One that stays until
    // clicked still takes the click that closes it.
    setAttribute(Qt::WA_TransparentForMouseEvents, underOther && !m_lasting);
    // A box wider than its room is centred across its owner instead, not pushed
    // against one of the owner's edges.
    const int left
        = width() > room.width() ? (owner->width() - width()) / 2 : room.left() + (room.width() - width()) / 2;
    QPoint topLeft(left, room.top() + qMax(0, (room.height() - height()) / 2));
    topLeft.setX(qBound(0, topLeft.x(), qMax(0, owner->width() - width())));
    topLeft.setY(qBound(0, topLeft.y(), qMax(0, owner->height() - height())));
    move(topLeft);
}

bool CbNotice::eventFilter(QObject *watched, QEvent *event)
{
    // The owner's layout moved or resized the room (the window was resized), or what
    // it keeps clear of came, went or took new lines: the notice on show goes with it.
    const QEvent::Type type = event->type();
    if (((watched == m_room && (type == QEvent::Move || type == QEvent::Resize))
         || (watched == m_clearOf
             && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)))
        && isVisible())
        placeInRoom();
    return QWidget::eventFilter(watched, event);
}

void CbNotice::startShowAnimation()
{
    m_opacityAnimation->stop();
    show();
    raise();
    WindowActivation::activate(this);
    AccessibleControls::announce(this, m_text);  // screen readers read the message when it shows
    m_opacityEffect->setOpacity(1.0);
    if (m_lasting) {
        update();
        return;
    }

    // The effect clamps opacity to 0..1, so running from (hold + fade) seconds
    // down to 0 keeps the box opaque for the hold time and then fades it.
    const int fade = qMax(0, m_fadeTime);
    const int hold = qMax(0, m_holdTime);
    m_opacityAnimation->setStartValue(fade / 1000.0 + hold / 1000.0);
    m_opacityAnimation->setDuration(hold + fade);
    m_opacityAnimation->setEndValue(m_fadeTime <= 0 ? 1.0 : 0.0);
    m_opacityAnimation->start();
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_opacityAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::onHideAnimationFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::setTextPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

int CbNotice::cornerRadius(int boxHeight)
{
    if (boxHeight >= 38)
        return 22;
    if (boxHeight >= 25)
        return 12;
    return 3;
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, width(), height());
    const int radius = cornerRadius(m_boxHeight);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    // The box is opaque, whatever alpha its owner's theme gives it: the text must read
    // on the box alone, not on whatever content happens to lie under it.
    QColor fill = m_backgroundColor;
    fill.setAlpha(255);
    painter.fillPath(path, fill);
    QColor text = m_textColor;
    if (text.alpha() == 255)
        text = ReadableColour::on(fill, text, ReadableColour::kDrawnTextContrast);
    painter.setPen(text);
    const qreal sidePadding = m_wrapWidth > 0 ? kHorizontalPadding / 2.0 : 0.0;
    // Painted, the text is never markup: a name in it shows as it is.
    // Only a box at its widest holds lines; a narrower one holds its text on one line
    // (laid out again, a line exactly as wide as its text could break).
    if (m_wrapWidth > 0 && width() >= m_wrapWidth)
        painter.drawText(box.adjusted(sidePadding, 0, -sidePadding, 0), m_text, wrapping());
    else
        painter.drawText(box, Qt::AlignCenter, m_text);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    if (event->pos().x() > kConsumingPressWidth)
        QWidget::mousePressEvent(event);  // leaves the press unaccepted, so the owner gets it too
    else
        event->accept();
    hide();
}
