/*
 * Sizes and draws from the base radio button's one-line hint: besideText is that hint minus the
 * text's one-line width, shownText breaks the text into the remaining width, and heightForWidth
 * and paintEvent both use that broken text, so the height asked for matches what is drawn.
 */
#include "widgets/wrappingradiobutton.h"

#include "widgets/textfit.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingRadioButton::WrappingRadioButton(QWidget *parent) : QRadioButton(parent)
{
    // Narrower than its one line where the room is less, taller by its lines there.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingRadioButton::besideText() const
{
    const QSize oneLine = fontMetrics().size(Qt::TextShowMnemonic, text());
    // qMax holds this at zero when the hint comes out narrower than the text alone.
    return qMax(0, QRadioButton::sizeHint().width() - oneLine.width());
}

QString WrappingRadioButton::shownText(int width) const
{
    return TextFit::brokenIntoLines(font(), text(), width - besideText());
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    const QSize one = QRadioButton::sizeHint();
    return QSize(qMin(one.width(), besideText() + TextFit::widestUnbrokenPiece(font(), text())), one.height());
}

int WrappingRadioButton::heightForWidth(int width) const
{
    const QString shown = shownText(width);
    const int lines = shown.count(QLatin1Char('\n'));
    // Each line break adds one line spacing to the one-line height; with no break the height is
    // the base hint's.
    return QRadioButton::sizeHint().height() + lines * fontMetrics().lineSpacing();
}

void WrappingRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownText(width());
    painter.drawControl(QStyle::CE_RadioButton, option);
}

bool WrappingRadioButton::hitButton(const QPoint &pos) const
{
    // The drawn lines may reach below the one line the style measures.
    return rect().contains(pos);
}
