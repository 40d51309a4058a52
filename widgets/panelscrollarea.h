#pragma once

#include <QScrollArea>

struct ThemeColorInfo;

// Holds a panel that fits its place on most screens. Where the place is too short
// (a small screen), the panel keeps the height it needs and scrolls up and down,
// never to the side; where it fits, no bar shows and it fills the place. The area
// takes no focus itself and keeps the control that has the focus in view, however
// the focus came there (Tab, an arrow key among choices, a click).
class PanelScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Takes `panel` as its content.
    explicit PanelScrollArea(QWidget *panel, QWidget *parent = nullptr);

    // As wide as the panel needs beside its bar, as low as a few lines.
    QSize minimumSizeHint() const override;

    // The slim scroll bar in the theme's colours.
    void applyTheme(const ThemeColorInfo &theme);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fitPanel();
    int neededHeight(int width) const;
    void keepInView(QWidget *control);
};
