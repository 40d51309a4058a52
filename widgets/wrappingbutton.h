#pragma once

#include "widgets/textfit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

// A button whose text breaks into further lines where its width is less than the text
// needs on one line: in a narrow panel a long option or action is read whole rather
// than cut, in Chinese and Japanese too, whose lines break between characters. It asks
// for one line where there is room; its least width is that of its widest unbreakable
// piece (TextFit::brokenIntoLines). The text itself (and what
// screen readers hear) stays one line. `Drawn` is the control the style draws it as.
template <class Button, QStyle::ControlElement Drawn> class WrappingButton : public Button
{
public:
    explicit WrappingButton(QWidget *parent = nullptr) : Button(parent)
    {
        // Narrower than its one line where the room is less, taller by its lines there.
        QSizePolicy policy = this->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        policy.setVerticalPolicy(QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        this->setSizePolicy(policy);
    }

    QSize minimumSizeHint() const override
    {
        const QSize one = Button::sizeHint();
        const int least = besideText() + TextFit::widestUnbrokenPiece(this->font(), this->text());
        return QSize(qMin(one.width(), least), Button::minimumSizeHint().height());
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        const QString shown = shownText(width);
        const int one = Button::sizeHint().height();
        if (!shown.contains(QLatin1Char('\n')))
            return one;
        // Lines of a script drawn in a fallback font may be taller than the font's own.
        const int lines = shown.count(QLatin1Char('\n'));
        const int drawn
            = TextFit::drawnLinesHeight(this->font(), shown) - TextFit::drawnLinesHeight(this->font(), this->text());
        return one + qMax(lines * this->fontMetrics().lineSpacing(), drawn);
    }

    // The text as it is drawn at the given width of the whole button.
    QString shownText(int width) const
    {
        return TextFit::brokenIntoLines(this->font(), this->text(), width - besideText());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text = shownText(this->width());
        painter.drawControl(Drawn, option);
    }

    bool hitButton(const QPoint &pos) const override
    {
        // The drawn lines may reach below the one line the style measures.
        return this->rect().contains(pos);
    }

private:
    // The width the indicator or icon, the frame and the spacing take beside the text.
    int besideText() const
    {
        const QSize oneLine = this->fontMetrics().size(Qt::TextShowMnemonic, this->text());
        return qMax(0, Button::sizeHint().width() - oneLine.width());
    }
};

using WrappingCheckBox = WrappingButton<QCheckBox, QStyle::CE_CheckBox>;
using WrappingPushButton = WrappingButton<QPushButton, QStyle::CE_PushButton>;
