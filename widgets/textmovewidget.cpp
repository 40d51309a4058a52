/*
 * A one-line marquee. A child label holds the text, and a timer calls updatePos every interval to
 * shift that label sideways by the step, as the move style says. setText resets the starting x for
 * the style. setTextFont and resizeEvent centre the label vertically again. Each of these ends in
 * followFit, which parks a fitting text in the middle when it should move only while cut, and
 * otherwise keeps the timer running. Hover sets m_hovered, which freezes the movement and
 * underlines the text when hover stop is on.
 */
#include "widgets/textmovewidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kTurnMargin = 10;  // a text wider than the widget turns this far inside the edges

}  // namespace

TextMoveWidget::TextMoveWidget(QWidget *parent) : QWidget(parent), m_label(new QLabel(this)), m_timer(new QTimer(this))
{
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    // The timer starts as soon as the widget is built, with the default interval, so the default
    // text already moves before any setter is called.
    m_timer->start(m_interval);
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_hovered)
        return;
    // The width is measured in the widget's own font, the one setTextFont sets, and measured again
    // on every tick.
    const int w = QFontMetrics(font()).horizontalAdvance(m_text);
    const int width = this->width();
    switch (m_moveStyle) {
    case MoveStyle_LeftToRight:
        // Once the left edge passes the right edge, the text restarts wholly hidden on the left:
        // with width 200 and w 80, x goes from 202 to -80 and then to -78.
        if (m_x > width)
            m_x = -w;
        m_x += m_step;
        break;
    case MoveStyle_RightToLeft:
        if (m_x < -w)
            m_x = width;
        m_x -= m_step;
        break;
    case MoveStyle_LeftAndRight:
        // A text wider than the widget bounces between kTurnMargin and width - w - kTurnMargin:
        // with width 100 and w 150, it turns left at x >= 10 and right at x <= -60.
        if (w > width) {
            // At or past the left turn point, so a step that does not divide it still turns.
            if (m_x >= kTurnMargin)
                m_movingRight = false;
            else if (m_x <= width - w - kTurnMargin)
                m_movingRight = true;
        } else {
            // A text that fits bounces between the edges. It turns back when its right end passes
            // the right edge, and forward again at x <= 0.
            if (m_x + w > width)
                m_movingRight = false;
            else if (m_x <= 0)
                m_movingRight = true;
        }
        m_x += m_movingRight ? m_step : -m_step;
        break;
    default: return;
    }
    m_label->move(m_x, m_y);
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_label->setText(text);
    // adjustSize makes the label as wide as its text. The start positions and followFit compare
    // that width with the widget's.
    m_label->adjustSize();
    switch (m_moveStyle) {
    case MoveStyle_LeftAndRight: m_x = 0; break;
    case MoveStyle_LeftToRight: m_x = -m_label->width(); break;
    case MoveStyle_RightToLeft: m_x = width(); break;
    default: break;
    }
    m_label->move(m_x, m_y);
    followFit();
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize));
    applyLabelSheet();
    m_label->adjustSize();
    // Centres the text vertically: a height of 40 and a font height of 16 give y = 12.
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    m_label->move(m_x, m_y);
    followFit();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    // Also kept in m_interval, so that followFit restarts a stopped timer at this pace.
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(palette);
    applyLabelSheet();
}

void TextMoveWidget::applyLabelSheet()
{
    // The text's colour goes in the sheet as well: inside a window with a style
    // sheet, the sheet's colours replace the palette's.
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"; color: rgba(%3, %4, %5, %6);")
                               .arg(font().family())
                               .arg(font().pointSize())
                               .arg(m_foreground.red())
                               .arg(m_foreground.green())
                               .arg(m_foreground.blue())
                               .arg(m_foreground.alpha()));
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::setMovesOnlyWhenCut(bool onlyWhenCut)
{
    m_onlyWhenCut = onlyWhenCut;
    followFit();
}

void TextMoveWidget::followFit()
{
    // A text moved to and fro that could be read whole in place kept its window
    // painting at the timer's pace for as long as it was open.
    if (m_onlyWhenCut && m_label->width() <= width()) {
        m_timer->stop();
        // The text is centred: with a widget of 200 and a label of 120, x = 40.
        m_x = (width() - m_label->width()) / 2;
        m_label->move(m_x, m_y);
    } else if (!m_timer->isActive()) {
        // The timer is restarted only when it is stopped, so calls that change nothing keep the
        // current tick phase.
        m_timer->start(m_interval);
    }
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    m_label->move(m_x, m_y);
    followFit();
}

void TextMoveWidget::setUnderline(bool on)
{
    QFont font = m_label->font();
    font.setUnderline(on);
    m_label->setFont(font);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_hovered = true;
    // The underline and the pointing cursor appear only when hovering also stops the text.
    if (m_mouseHoverStop)
        setUnderline(true);
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_mouseHoverStop)
        setUnderline(false);
    QWidget::leaveEvent(event);
}
