/*
 * Shows and edits the four-by-four action grid of one dynamic-keystroke record. m_info holds the
 * record, and m_grid mirrors its dksActions transposed as [point][key]; every committed edit
 * writes dksActions, rebuilds m_grid and emits sigTheSeniorKeyInfoStuNeedUpdate_DKS. With the
 * mouse, moves run scanHover, a press either toggles a tap at once or prepares a bar edit, a drag
 * is previewed and applied to m_OneHorizontalKeysTypeTemp while painting, and the release commits
 * that row. Keys move a focus point, send a synthetic click, or stretch a bar through the static
 * row functions. initGrid must set the cell size and setStuInfo must load a record before edits do
 * anything.
 */
#include "advancedkeys/ddksshowwidget.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/focusring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

namespace {

// A point's icon is kIcon square and centred on the point, so its hit box reaches 8 px to each
// side.
constexpr int kIcon = 16;
constexpr int kBarHeight = 16;
constexpr int kRadius = 8;

// True for both kinds of hold; any point where this holds carries a bar.
bool held(int state)
{
    return state == DksAction_Hold || state == DksAction_NewHold;
}

// How many cells a drag can stretch the tap at column c over: the free points right of it,
// and never past the last point.
int stretchLimit(const DDksShowWidget::Row &row, int c)
{
    // Example: row {Tap, None, None, x} with c = 0 counts points 1 and 2 and gives qMin(3, 3) = 3;
    // a tap at c = 2 gives 1, because the loop stops before point 3.
    if (c < 0 || c > 2 || row[c] != DksAction_Tap)
        return 0;
    int cells = 1;
    for (int p = c + 1; p < 3 && row[p] == DksAction_None; ++p)
        ++cells;
    return qMin(cells, 3 - c);
}

// What a drag does to the row while the bar it stretches from column c is `band` cells
// long. A drag passes each length with many moves, so the rule is applied until the row no
// longer changes (one rule flips a new press back into a plain hold on its second pass).
void stretchBand(DDksShowWidget::Row &t, int c, int band)
{
    // Example: c = 1, band 1 on {None, Tap, Hold, x}: the first pass gives {None, NewHold,
    // NewHold, x}, the second finds t[2] no longer Tap or Hold and sets t[1] back to Hold, and the
    // third changes nothing, so the loop returns.
    for (int pass = 0; pass < 4; ++pass) {
        const DDksShowWidget::Row was = t;
        if (band == 1 && c == 0) {
            t[0] = DksAction_Hold;
            if (t[1] == DksAction_Hold)
                t[1] = DksAction_NewHold;
        } else if (band == 1 && c == 1) {
            if (t[0] == DksAction_Hold || t[2] == DksAction_Tap || t[2] == DksAction_Hold) {
                t[1] = DksAction_NewHold;
                if (t[2] == DksAction_Hold)
                    t[2] = DksAction_NewHold;
            } else {
                t[1] = DksAction_Hold;
            }
        } else if (band == 1 && c == 2) {
            t[2] = held(t[1]) ? DksAction_NewHold : DksAction_Hold;
        } else if (band == 2 && c == 0) {
            t[1] = DksAction_Hold;
            if (t[2] == DksAction_Hold)
                t[2] = DksAction_NewHold;
        } else if (band == 2 && c == 1) {
            t[2] = DksAction_Hold;
        } else if (band == 3 && c + 2 < 4 && t[c + 2] == DksAction_None) {
            t[c + 2] = DksAction_Hold;
        }
        if (t == was)
            return;
    }
}

// Prints the four states of a row on one line for the log messages below.
QDebug operator<<(QDebug debug, const DDksShowWidget::Row &row)
{
    return debug.nospace() << row[0] << ", " << row[1] << ", " << row[2] << ", " << row[3];
}

}  // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent) : QWidget(parent)
{
    // The theme colour is read as "r,g,b" text; a missing part gives an empty string and so a
    // component of 0.
    const QStringList rgb = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor.split(QLatin1Char(','));
    m_accent = QColor(rgb.value(0).trimmed().toInt(), rgb.value(1).trimmed().toInt(), rgb.value(2).trimmed().toInt());
    m_addDef.load(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_addSel.load(QStringLiteral(":/images/DKS/addEventSel.png"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setProperty(FocusRing::kOwnMarkProperty, true);  // draws its own, where the keys work
    retranslate();

    // Each point of each key row reads as a cell with its action; pressing it is a
    // click on the point.
    AccessibleControls::GridSource cells;
    // The published grid puts key rows first and points second, while state() takes the point
    // first; the lambdas swap the order.
    cells.rows = 4;
    cells.columns = 4;
    cells.name = [](int key, int point) { return QObject::tr("Key %1, point %2").arg(key + 1).arg(point + 1); };
    cells.value = [this](int key, int point) { return actionText(state(point, key)); };
    // The same 16 px box around a point that scanHover hit-tests.
    cells.rect = [this](int key, int point) { return QRect(pointX(point) - 8, rowY(key) - 8, kIcon, kIcon); };
    cells.press = [this](int key, int point) { clickPoint(key, point); };
    AccessibleControls::publishGrid(this, cells);
}

QString DDksShowWidget::actionText(int state)
{
    // Any state other than the three named ones, including 0 and out-of-range values, is read as
    // "No action".
    switch (state) {
    case DksAction_Tap: return QObject::tr("Click");
    case DksAction_Hold: return QObject::tr("Hold");
    case DksAction_NewHold: return QObject::tr("Hold, as a new press");
    default: return QObject::tr("No action");
    }
}

// Out-of-range cells are ignored.
void DDksShowWidget::clickPoint(int key, int point)
{
    if (key < 0 || key > 3 || point < 0 || point > 3)
        return;
    const QPoint at(pointX(point), rowY(key));
    const QPoint global = mapToGlobal(at);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The move goes first so scanHover marks this point as hovered before the press uses it. At
    // the point's centre, x is not more than 4 px right of the point, so the edge handle never
    // turns on and a synthetic click never starts a drag.
    QApplication::sendEvent(this, &move);
    QApplication::sendEvent(this, &press);
    QApplication::sendEvent(this, &release);
}

void DDksShowWidget::retranslate()
{
    setAccessibleName(tr("Dynamic keystroke actions"));
    // The keys say how to do without the mouse what the mouse does by dragging.
    const QString keys = tr("Arrow keys choose a point. Space sets or clears a tap there, or removes the bar "
                            "that starts there. Shift+Right stretches the tap into a held bar, Shift+Left "
                            "shortens the bar.");
    setAccessibleDescription(keys);
    setToolTip(keys);
}

void DDksShowWidget::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so the keypad arrow keys behave like the main ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier && (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left)) {
        stretchFocused(event->key() == Qt::Key_Right ? 1 : -1);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: m_focusPoint = qMax(0, m_focusPoint - 1); break;
    case Qt::Key_Right: m_focusPoint = qMin(3, m_focusPoint + 1); break;
    case Qt::Key_Up: m_focusRow = qMax(0, m_focusRow - 1); break;
    case Qt::Key_Down: m_focusRow = qMin(3, m_focusRow + 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is skipped so that holding Space toggles a tap only once.
        if (!event->isAutoRepeat())
            clickPoint(m_focusRow, m_focusPoint);
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
    update();
}

void DDksShowWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DDksShowWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void DDksShowWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// Integer quarters: for width 400 each cell is 100 px, and point p sits at x = 20 + 100p. Until
// this is called the cell size is 0 and every point falls at the same spot.
void DDksShowWidget::initGrid(int width, int height)
{
    m_width = width;
    m_height = height;
    m_cellW = width / 4;
    m_cellH = height / 4;
}

void DDksShowWidget::setStuInfo(SeniorKeyInfo info)
{
    m_info = info;
    m_loaded = true;
    rebuildGrid();
    update();
}

// dksActions is key-major (index key * 4 + point); m_grid stores the transpose.
void DDksShowWidget::rebuildGrid()
{
    for (int key = 0; key < 4; ++key) {
        for (int point = 0; point < 4; ++point)
            m_grid[point][key] = m_info.dksActions[key * 4 + point];
    }
}

// Only columns 0 to 2 are matched; column 3 is copied from the input. Example: {2, 3, 2, x}
// clicked at c = 0 gives {0, 2, 2, x}, and at c = 1 or 2 it gives {2, 0, 0, x}. A row such as {1,
// 0, 0, x} matches no rule and returns false.
bool DDksShowWidget::barEdit(const Row &a, int c, Row *edited)
{
    Row t = a;
    auto set = [&](int v0, int v1, int v2) {
        t = {v0, v1, v2, a[3]};
        *edited = t;
        return true;
    };
    if (a[0] == 2 && a[1] == 2 && a[2] == 2)
        return set(0, 0, 0);
    if (a[0] == 2 && a[1] == 2 && a[2] == 3)
        return c == 2 ? set(2, 2, 0) : set(0, 0, 2);
    if (a[0] == 2 && a[1] == 3 && a[2] == 2)
        return c == 0 ? set(0, 2, 2) : set(2, 0, 0);
    if (a[0] == 2 && a[1] == 3 && a[2] == 3) {
        if (c == 0)
            return set(0, 2, 3);
        return c == 1 ? set(2, 0, 2) : set(2, 3, 0);
    }
    if (a[0] == 2 && a[1] == 2)
        return set(0, 0, a[2]);
    if (a[0] != 2 && held(a[1]) && a[2] == 2)
        return set(a[0], 0, 0);
    // Fallback for any other row that has a bar: the clicked column is cleared.
    if (a[0] == 2 || held(a[1]) || held(a[2])) {
        // A 3 left without a bar ending at its point becomes a plain hold.
        switch (c) {
        case 0: return set(0, a[1] == 3 ? 2 : a[1], a[2]);
        case 1: return set(a[0], 0, a[2] == 3 ? 2 : a[2]);
        case 2: return set(a[0], a[1], 0);
        default: break;
        }
    }
    return false;
}

// The bands are replayed from 1 up to `cells`, as a drag passes each length in turn. Example:
// {Tap, None, None, x}, c = 0, cells 2: band 1 sets t[0] to Hold and band 2 sets t[1] to Hold,
// giving {Hold, Hold, None, x}. With cells 0 the row comes back unchanged.
bool DDksShowWidget::stretchEdit(const Row &row, int c, int cells, Row *edited)
{
    if (cells < 0 || cells > stretchLimit(row, c))
        return false;
    Row t = row;
    for (int band = 1; band <= cells; ++band)
        stretchBand(t, c, band);
    *edited = t;
    return true;
}

// Works backwards by guessing: a tap at c, the covered points freed, and one or two candidates for
// the point the bar ends on. Each guess is replayed through stretchEdit and kept only if it
// rebuilds `row` exactly. Example: {Hold, None, ...} at c = 0 has length 1; the guess {Tap, None,
// ...} stretched by one cell rebuilds the row, so cells is 1.
bool DDksShowWidget::stretchOrigin(const Row &row, int c, Row *before, int *cells)
{
    if (c < 0 || c > 2)
        return false;
    if (row[c] == DksAction_Tap) {
        *before = row;
        *cells = 0;
        return true;
    }
    if (!held(row[c]))
        return false;
    // A stretched bar runs over points that were free; where it ends, a hold that went
    // on from there became a new press.
    int length = 1;
    // The run stops before column 3, so `end` is at most 3 and always indexes the row.
    while (c + length < 3 && row[c + length] == DksAction_Hold)
        ++length;
    Row guess = row;
    guess[c] = DksAction_Tap;
    for (int p = c + 1; p < c + length; ++p)
        guess[p] = DksAction_None;
    const int end = c + length;
    QVector<int> ends {row[end]};
    // A new press at the end may have been a plain hold that the stretch converted, so a plain
    // hold there is tried first.
    if (row[end] == DksAction_NewHold)
        ends.prepend(DksAction_Hold);
    for (int endState : qAsConst(ends)) {
        guess[end] = endState;
        Row again;
        if (stretchEdit(guess, c, length, &again) && again == row) {
            *before = guess;
            *cells = length;
            return true;
        }
    }
    return false;
}

void DDksShowWidget::stretchFocused(int step)
{
    // Ignored before a record is loaded and while a mouse button is down, so it cannot interfere
    // with a drag in progress.
    if (!m_loaded || m_pressed)
        return;
    const int k = m_focusRow;
    const int c = m_focusPoint;
    const Row now {state(0, k), state(1, k), state(2, k), state(3, k)};
    Row before;
    int cells = 0;
    Row after;
    // step is +1 or -1 on the current length. Shift+Left on a plain tap asks for -1 cells and is
    // rejected, a length past stretchLimit is rejected, and so is an edit that changes nothing.
    if (!stretchOrigin(now, c, &before, &cells) || !stretchEdit(before, c, cells + step, &after) || after == now)
        return;
    qCDebug(lcKeys) << "[Keyboard stretch] Line" << k << ":" << now << "->" << after;
    for (int p = 0; p < 4; ++p)
        m_info.dksActions[k * 4 + p] = after[p];
    rebuildGrid();
    Q_EMIT sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    update();
}

void DDksShowWidget::scanHover(int x, int y)
{
    // The first point whose strict 16 px box contains the pointer wins. Its centre is stored in
    // m_mousePressPosX/Y, which is where the hover icon is drawn and where a drag starts.
    m_hover = false;
    m_edge = false;
    for (int p = 0; p < 4 && !m_hover; ++p) {
        for (int k = 0; k < 4; ++k) {
            const int px = pointX(p);
            const int ky = rowY(k);
            if (px - 8 < x && x < px + 8 && ky - 8 < y && y < ky + 8) {
                m_hover = true;
                m_hoverPoint = p;
                m_hoverRow = k;
                m_mousePressPosX = px;
                m_mousePressPosY = ky;
                break;
            }
        }
    }
    // The drag handle is the right part of a state-1 point in columns 0 to 2, more than 4 px right
    // of its centre; m_pointsRight is the number of cells up to the last point.
    if (m_hover && m_hoverPoint < 3 && pointX(m_hoverPoint) + 4 < x && state(m_hoverPoint, m_hoverRow) == 1) {
        m_edge = true;
        m_pointsRight = 3 - m_hoverPoint;
        m_dragX = x;
    }
    setCursor(m_edge ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    Q_EMIT sigDksPageMouseMovePointXY(x, y);
    // During a drag the hover is not rescanned, so the hovered point and row stay fixed as the
    // drag origin.
    if (m_pressed && m_edge) {
        m_dragX = x;
        m_dragY = y;
        // The translucent snapped preview is shown only once the pointer is right of the origin
        // and more than half a cell past point 0.
        m_ghost = x > m_mousePressPosX && x > pointX(0) + m_cellW / 2;
        if (!m_dragStarted)
            startDrag();
    } else {
        scanHover(x, y);
    }
    update();
}

void DDksShowWidget::startDrag()
{
    m_dragStarted = true;
    // Clears any bar edit that the press prepared, so the release commits only what the drag sets.
    m_pending = false;
    m_editRow = m_hoverRow;
    for (int p = 0; p < 4; ++p)
        m_OneHorizontalKeysTypeTemp[p] = state(p, m_editRow);
    m_maxCells = 1;
    // Free points are counted up to point 3 here, one further than stretchLimit allows.
    for (int p = m_hoverPoint + 1; p < 4 && state(p, m_editRow) == 0; ++p)
        ++m_maxCells;
    // Zero makes the first painted width count as growth.
    m_lastWidth = 0;
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    // Nothing to edit before a record was handed over.
    if (!m_loaded)
        return;
    m_pressed = true;
    m_dragStarted = false;
    const int x = event->pos().x();
    const int y = event->pos().y();
    // A plain click on a point that does not hold a bar toggles a tap and commits at once. A press
    // on the drag handle goes past this test; its point holds no bar, so it returns at the check
    // below and the drag is left to the moves.
    if (m_hover && !m_edge && !held(state(m_hoverPoint, m_hoverRow))) {
        int &cell = m_grid[m_hoverPoint][m_hoverRow];
        cell = cell == DksAction_Tap ? DksAction_None : DksAction_Tap;
        m_info.dksActions[m_hoverRow * 4 + m_hoverPoint] = cell;
        Q_EMIT sigTheSeniorKeyInfoStuNeedUpdate_DKS();
        update();
        return;
    }
    int row = -1;
    // The row band is ±9 px around a row line, and a column spans from 8 px left of its point to 8
    // px left of the next one, so a click anywhere along a bar finds the column it covers.
    for (int k = 0; k < 4 && row < 0; ++k) {
        if (rowY(k) - 9 < y && y < rowY(k) + 9)
            row = k;
    }
    int column = -1;
    for (int p = 0; p < 4 && column < 0; ++p) {
        if (pointX(p) - 8 < x && x < pointX(p) + m_cellW - 8)
            column = p;
    }
    if (row < 0 || column < 0 || !held(state(column, row)))
        return;
    const Row before {state(0, row), state(1, row), state(2, row), state(3, row)};
    Row after;
    if (!barEdit(before, column, &after))
        return;
    qCDebug(lcKeys) << "[Change Befor] Line [0]:" << before;
    qCDebug(lcKeys) << "[Change After] Line [0]:" << after;
    m_OneHorizontalKeysTypeTemp = after;
    m_editRow = row;
    // Only prepared here; the release writes the row into the record.
    m_pending = true;
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Every release clears the drag and hover state. Only a pending edit for a valid row is
    // committed.
    m_hover = m_edge = m_pressed = m_ghost = m_dragStarted = false;
    m_mousePressPosX = m_mousePressPosY = m_dragX = m_dragY = 0;
    setCursor(Qt::ArrowCursor);
    if (m_pending && m_editRow >= 0) {
        m_pending = false;
        for (int p = 0; p < 4; ++p)
            m_info.dksActions[m_editRow * 4 + p] = m_OneHorizontalKeysTypeTemp[p];
        rebuildGrid();
        m_OneHorizontalKeysTypeTemp = {};
        Q_EMIT sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::drawBar(QPainter &painter, int x, int y, int width, int alpha)
{
    QColor colour = m_accent;
    colour.setAlpha(alpha);
    QPainterPath path;
    // The bar starts 8 px left of and above the point's centre, matching the icon's box.
    path.addRoundedRect(QRectF(x - 8, y - 8, width, kBarHeight), kRadius, kRadius);
    painter.fillPath(path, colour);
}

void DDksShowWidget::followDrag(QPainter &painter)
{
    // A drag to the left of its origin draws nothing and changes nothing.
    if (m_mousePressPosX > m_dragX) {
        qCDebug(lcKeys) << "m_mousePressPosX:" << m_mousePressPosX;
        return;
    }
    if (m_pointsRight <= 0 || m_cellW <= 0)
        return;
    if (m_dragX - m_mousePressPosX > m_pointsRight * m_cellW - 6)
        m_dragX = 3 * m_cellW + 14;
    // The bar is 6 px longer than the distance dragged, capped at m_maxCells whole cells.
    const int d = m_dragX - m_mousePressPosX;
    const int longest = m_cellW * m_maxCells;
    if (m_ghost) {
        // The preview snaps to whole cells, rounding up past half a cell: with 100 px cells a drag
        // of 160 gives 1 + 1 = 2 cells, 200 px, unless d + 6 already exceeds the cap.
        int cells = d / m_cellW + (d % m_cellW > m_cellW / 2 ? 1 : 0);
        const int ghost = d + 6 > longest ? longest : cells * m_cellW;
        drawBar(painter, m_mousePressPosX, m_mousePressPosY, ghost, 160);
    }
    const int w = qMin(d + 6, longest);
    drawBar(painter, m_mousePressPosX, m_mousePressPosY, w, 255);

    Row &t = m_OneHorizontalKeysTypeTemp;
    const int c = m_hoverPoint;
    // With 100 px cells, half is 55. Growing widths of 56–99, 156–199 and over 255 apply the one-,
    // two- and three-cell rules; shrinking widths of 156–254, 56–154 and under 55 clear c + 2,
    // clear c + 1 or set c back to 1. Widths of 10 or less change nothing.
    const int half = m_cellW / 2 + 5;
    // The temp row is edited only when the width changes, so repaints at the same width add
    // nothing.
    if (w == m_lastWidth)
        return;
    if (w > m_lastWidth) {
        qCDebug(lcKeys) << "[Move] Left->Right";
        if (w > 10) {
            m_pending = true;
            if (half < w && w < m_cellW) {
                if (c == 0) {
                    t[0] = 2;
                    if (t[1] == 2)
                        t[1] = 3;
                } else if (c == 1) {
                    if (t[0] == 2 || t[2] == 1 || t[2] == 2) {
                        t[1] = 3;
                        if (t[2] == 2)
                            t[2] = 3;
                    } else {
                        t[1] = 2;
                    }
                } else if (c == 2) {
                    t[2] = held(t[1]) ? 3 : 2;
                }
            } else if (m_cellW + half < w && w < 2 * m_cellW) {
                if (c == 0) {
                    t[1] = 2;
                    if (t[2] == 2)
                        t[2] = 3;
                } else if (c == 1) {
                    t[2] = 2;
                }
            } else if (w > 2 * m_cellW + half && c + 2 < 4 && t[c + 2] == 0) {
                t[c + 2] = 2;
            }
        }
    } else {
        qCDebug(lcKeys) << "[Move] Right->Left";
        if (w > 10) {
            m_pending = true;
            if (m_cellW + half < w && w < 2 * m_cellW + half) {
                if (c + 2 < 4)
                    t[c + 2] = 0;
            } else if (half < w && w < m_cellW + half) {
                t[c + 1] = 0;
            } else if (w < half) {
                t[c] = 1;
            }
        }
    }
    qCDebug(lcKeys) << "m_OneHorizontalKeysTypeTemp [0]:" << t;
    m_lastWidth = w;
}

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int k = 0; k < 4; ++k)
        painter.drawLine(0, rowY(k), m_width - 50, rowY(k));
    for (int p = 0; p < 4; ++p)
        painter.drawLine(pointX(p), 0, pointX(p), m_height);
    for (int k = 0; k < 4; ++k) {
        for (int p = 0; p < 4; ++p)
            painter.drawPixmap(pointX(p) - 8, rowY(k) - 8, kIcon, kIcon, m_addDef);
    }
    // The drag preview is drawn before the state icons and bars, which paint over it.
    painter.setPen(Qt::NoPen);
    if (m_pressed && m_edge)
        followDrag(painter);

    if (m_loaded) {
        for (int k = 0; k < 4; ++k) {
            for (int p = 0; p < 4; ++p) {
                const int s = state(p, k);
                if (s == 0)
                    painter.drawPixmap(pointX(p) - 8, rowY(k) - 8, kIcon, kIcon, m_addDef);
                else if (s >= 1 && s <= 3)
                    painter.drawPixmap(pointX(p) - 8, rowY(k) - 8, kIcon, kIcon, m_addSel);
            }
            // Each held point in columns 0 to 2 gets a one-cell bar; the cases below add the
            // longer bars of runs.
            for (int p = 0; p < 3; ++p) {
                if (held(state(p, k)))
                    drawBar(painter, pointX(p), rowY(k), m_cellW, 255);
            }
            const int a0 = state(0, k), a1 = state(1, k), a2 = state(2, k);
            if (a0 == 2 && a1 == 2 && a2 == 2)
                drawBar(painter, pointX(0), rowY(k), 3 * m_cellW, 255);
            else if (a0 == 2 && a1 == 2)
                drawBar(painter, pointX(0), rowY(k), 2 * m_cellW, 255);
            else if (a1 == 2 && a2 == 2)
                drawBar(painter, pointX(1), rowY(k), 2 * m_cellW, 255);
            else if (a1 == 3 && a2 == 2)
                drawBar(painter, pointX(1), rowY(k), 2 * m_cellW, 255);
        }
    }
    if (m_hover)
        painter.drawPixmap(m_mousePressPosX - 8, m_mousePressPosY - 8, kIcon, kIcon, m_addSel);
    if (hasFocus()) {
        // The focus mark: a ring round the point the keyboard is on, white over black.
        const QRectF ring(pointX(m_focusPoint) - 11.5, rowY(m_focusRow) - 11.5, kIcon + 7, kIcon + 7);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        painter.drawEllipse(ring);
    }
}
