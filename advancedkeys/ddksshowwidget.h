#pragma once

#include "model/seniorkeyinfo.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>

// The action grid of a dynamic-keystroke key: four key rows by four travel points. A click on
// a point toggles a tap, dragging the right edge of a tap stretches it into a held bar, and a
// click on a bar removes it. From the keyboard, Shift+Right and Shift+Left on a tap or on the
// start of a bar stretch and shorten it one cell at a time, storing what a drag to that length
// stores. The grid edits its own copy of the record and reports every finished edit; the owner
// stores the record.
class DDksShowWidget : public QWidget
{
    Q_OBJECT

public:
    using Row = std::array<int, 4>;

    explicit DDksShowWidget(QWidget *parent = nullptr);

    void initGrid(int width, int height);
    void setStuInfo(SeniorKeyInfo info);
    SeniorKeyInfo getStuInfo() const { return m_info; }

    // Geometry of point p of row k, for the owner's tests and tools.
    int pointX(int point) const { return 20 + point * m_cellW; }
    int rowY(int row) const { return 15 + row * m_cellH; }
    int cellWidth() const { return m_cellW; }
    bool isHovering() const { return m_hover; }
    bool isOnDragHandle() const { return m_edge; }

    // The row a click on the bar starting at or running through column c leaves, or false
    // when the row matches no edit (states the grid never makes itself).
    static bool barEdit(const Row &row, int column, Row *edited);
    // The row a steady drag of the tap at column c to `cells` cells leaves (0: the tap as it
    // is), or false when c holds no tap or no drag of it reaches that far.
    static bool stretchEdit(const Row &row, int column, int cells, Row *edited);
    // The other way: the row before the drag that left `row` with a bar starting at column c,
    // and the bar's length in cells (a tap: the row itself and 0); false when no drag of a
    // tap leaves this row.
    static bool stretchOrigin(const Row &row, int column, Row *before, int *cells);

    // What a click on point p of key row k does (the accessible press of that cell).
    void clickPoint(int key, int point);
    // The spoken name of a cell's action state.
    static QString actionText(int state);

Q_SIGNALS:
    void sigDksPageMouseMovePointXY(int posX, int posY);
    void sigTheSeniorKeyInfoStuNeedUpdate_DKS();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The arrow keys move among the points, Space or Return does what a click on the
    // focused point does, Shift+Right and Shift+Left stretch and shorten its bar.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

public:
    // The point the keyboard is on.
    int focusRow() const { return m_focusRow; }
    int focusPoint() const { return m_focusPoint; }

private:
    int state(int point, int row) const { return m_grid[point][row]; }
    void rebuildGrid();
    void retranslate();
    void stretchFocused(int step);
    void scanHover(int x, int y);
    void startDrag();
    void followDrag(QPainter &painter);
    void drawBar(QPainter &painter, int x, int y, int width, int alpha);

    SeniorKeyInfo m_info;
    bool m_loaded = false;
    int m_grid[4][4] = {};  // [point][key]
    Row m_OneHorizontalKeysTypeTemp {};
    bool m_pending = false;
    int m_editRow = -1;

    int m_width = 0;
    int m_height = 0;
    int m_cellW = 0;
    int m_cellH = 0;

    int m_focusRow = 0;
    int m_focusPoint = 0;
    bool m_hover = false;
    int m_hoverPoint = -1;
    int m_hoverRow = -1;
    bool m_edge = false;

    bool m_pressed = false;
    int m_mousePressPosX = 0;
    int m_mousePressPosY = 0;
    int m_dragX = 0;
    int m_dragY = 0;
    bool m_dragStarted = false;
    int m_pointsRight = 0;
    int m_maxCells = 0;
    int m_lastWidth = 0;
    bool m_ghost = false;

    QColor m_accent;
    QPixmap m_addDef;
    QPixmap m_addSel;
};
