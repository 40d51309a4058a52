#include "widgets/wrappingradiobutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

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
    return qMax(0, QRadioButton::sizeHint().width() - oneLine.width());
}

QString WrappingRadioButton::shownText(int width) const
{
    const QString whole = text();
    const int room = width - besideText();
    if (whole.isEmpty() || fontMetrics().horizontalAdvance(whole) <= room)
        return whole;
    QTextLayout layout(whole, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, room));
        lines << whole.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

QSize WrappingRadioButton::minimumSizeHint() const
{
    int widest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, fontMetrics().horizontalAdvance(word));
    const QSize one = QRadioButton::sizeHint();
    return QSize(qMin(one.width(), besideText() + widest), one.height());
}

int WrappingRadioButton::heightForWidth(int width) const
{
    const QString shown = shownText(width);
    const int lines = shown.count(QLatin1Char('\n'));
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
