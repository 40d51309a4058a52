#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

struct MainWindowRig;
class dragShowArea;

// Points of one edge's band (the 5 px inside a window's side), or of one corner's
// square, in window coordinates: along a side `along` points spread from one corner
// square to the other, at each depth of the band in turn; every point of a corner.
QList<QPoint> edgeBandPoints(const QSize &size, Qt::Edges sides, int along = 33);

// A test's rows: every edge and corner, left to right and right to left (columns
// "sides", a Qt::Edges, and "direction", a Qt::LayoutDirection, both as int). Without
// `everyCorner` only the bottom corner at the end of a line in that direction. Where
// walks are sampled (support/walksample.h), every third of those rows and the last.
void addEdgeBandRows(bool everyCorner = true);

// The way a drag of those sides goes outwards by `by` px, and a window's geometry
// after that drag.
QPoint outwardWay(Qt::Edges sides, int by);
QRect afterEdgeDrag(const QRect &start, Qt::Edges sides, const QPoint &way);

// The rig's full-size keyboard on the Lighting tab with the Custom light type: the key
// picture's selection band lies over the picture's whole area. Null if it did not come.
dragShowArea *showSelectionBand(MainWindowRig &rig);
