/*
 * Computes pointer points inside a window's 5 px resize band, the way and resulting geometry of an
 * outward edge drag, and the data rows that run those tests in both layout directions.
 * showSelectionBand() takes the rig's full-size keyboard to the Lighting tab's custom light mode.
 * It returns null as soon as any step fails.
 */
#include "support/edgeband.h"

#include "keyboardview/dragshowarea.h"
#include "support/mainwindowrig.h"
#include "support/walksample.h"

#include <QAbstractButton>
#include <QRect>
#include <QTest>

QList<QPoint> edgeBandPoints(const QSize &size, Qt::Edges sides, int along)
{
    const int band = 5;
    // Depth counts from the near side, or back from the last pixel at length - 1: for a width of
    // 100 and depth 2 this gives 2, or 97 on the far side.
    const auto across = [](int length, bool far, int depth) { return far ? length - 1 - depth : depth; };
    QList<QPoint> points;
    const bool leftOrRight = sides & (Qt::LeftEdge | Qt::RightEdge);
    const bool topOrBottom = sides & (Qt::TopEdge | Qt::BottomEdge);
    // A corner gives all 25 points of its square, whatever `along` is.
    if (leftOrRight && topOrBottom) {
        for (int dx = 0; dx < band; ++dx)
            for (int dy = 0; dy < band; ++dy)
                points << QPoint(across(size.width(), sides & Qt::RightEdge, dx),
                                 across(size.height(), sides & Qt::BottomEdge, dy));
        return points;
    }
    const int length = leftOrRight ? size.height() : size.width();
    for (int i = 0; i < along; ++i) {
        // Points are spread evenly from band to length - 1 - band. For a height of 105 and along
        // 3: 5 + 0, 5 + 94/2 and 5 + 188/2, that is 5, 52 and 99. qMax keeps along 1 from dividing
        // by zero.
        const int at = band + i * (length - 1 - 2 * band) / qMax(1, along - 1);
        const int depth
            = across(leftOrRight ? size.width() : size.height(), sides & (Qt::RightEdge | Qt::BottomEdge), i % band);
        points << (leftOrRight ? QPoint(depth, at) : QPoint(at, depth));
    }
    return points;
}

QPoint outwardWay(Qt::Edges sides, int by)
{
    const auto on = [sides, by](Qt::Edge side) { return (sides & side) ? by : 0; };
    // Left and top move negative, right and bottom positive: a top-left corner with by 10 gives
    // (-10, -10).
    return QPoint(on(Qt::RightEdge) - on(Qt::LeftEdge), on(Qt::BottomEdge) - on(Qt::TopEdge));
}

QRect afterEdgeDrag(const QRect &start, Qt::Edges sides, const QPoint &way)
{
    const auto with = [sides](Qt::Edge side, int by) { return (sides & side) ? by : 0; };
    // Only the dragged edges move: a right-edge drag of (10, 0) widens the rect by 10 and leaves
    // the other three sides in place.
    return start.adjusted(with(Qt::LeftEdge, way.x()), with(Qt::TopEdge, way.y()), with(Qt::RightEdge, way.x()),
                          with(Qt::BottomEdge, way.y()));
}

dragShowArea *showSelectionBand(MainWindowRig &rig)
{
    if (!rig.selectModel(QStringLiteral("QR108")))
        return nullptr;
    DMainWidget *w = rig.window.get();
    auto *lighting = w->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"));
    auto *custom = w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"));
    if (!lighting || !custom)
        return nullptr;
    lighting->click();
    // Each wait gives up after 10 seconds, and the caller then gets the same null as for a missing
    // button.
    if (!QTest::qWaitFor([custom] { return custom->isVisible(); }, 10000))
        return nullptr;
    custom->click();
    dragShowArea *band = w->findChild<dragShowArea *>();
    if (!QTest::qWaitFor([band] { return band && band->isVisible() && band->isDragEnabled(); }, 10000))
        return nullptr;
    return band;
}

void addEdgeBandRows(bool everyCorner)
{
    QTest::addColumn<int>("sides");  // Qt::Edges
    QTest::addColumn<int>("direction");
    const struct
    {
        const char *name;
        Qt::Edges sides;
    } edges[] = {
        {"right edge", Qt::RightEdge},
        {"left edge", Qt::LeftEdge},
        {"top edge", Qt::TopEdge},
        {"bottom edge", Qt::BottomEdge},
        {"top-left corner", Qt::TopEdge | Qt::LeftEdge},
        {"top-right corner", Qt::TopEdge | Qt::RightEdge},
        {"bottom-left corner", Qt::BottomEdge | Qt::LeftEdge},
        {"bottom-right corner", Qt::BottomEdge | Qt::RightEdge},
    };
    struct Row
    {
        const char *name;
        Qt::Edges sides;
        Qt::LayoutDirection direction;
    };
    QList<Row> rows;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (const auto &edge : edges) {
            const bool corner
                = (edge.sides & (Qt::LeftEdge | Qt::RightEdge)) && (edge.sides & (Qt::TopEdge | Qt::BottomEdge));
            // The corner nearest the far end of a line: bottom right, or bottom left right to left.
            const Qt::Edges farCorner = Qt::BottomEdge | (direction == Qt::LeftToRight ? Qt::RightEdge : Qt::LeftEdge);
            // Plain edges are always kept; without everyCorner, a corner is kept only when it is
            // this direction's far corner.
            if (corner && !everyCorner && edge.sides != farCorner)
                continue;
            rows.append({edge.name, edge.sides, direction});
        }
    // Under the sanitizers a sample of them, sides and corners each way among it.
    for (const Row &row : walkSample(rows, 3))
        QTest::addRow("%s, %s", row.name, row.direction == Qt::LeftToRight ? "left to right" : "right to left")
            << int(row.sides) << int(row.direction);
}
