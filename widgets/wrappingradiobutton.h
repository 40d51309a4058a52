#pragma once

#include <QRadioButton>

// A radio button whose text breaks into further lines, where the language lets a line
// break (TextFit::brokenIntoLines), where its width is less than the text needs on one
// line: in a narrow panel a long choice is read whole rather than cut. It asks for one
// line where there is room; its least width is that of its widest unbreakable piece. The text itself (and what screen
// readers hear) stays one line.
class WrappingRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The text as it is drawn at the given width of the whole button.
    QString shownText(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // The width the indicator and its spacing take beside the text.
    int besideText() const;
};
