#pragma once

class QAbstractScrollArea;

// A sideways wheel turn (a tilted wheel, a touchpad's sideways swipe, a turn the
// window system makes sideways) moves the view of `area` the way the wheel went, also
// where the area lays out right to left. Qt's scroll bar counts from the right there
// and takes the turn as in a left-to-right area: a turn to the left went right.
// Up-and-down turns keep Qt's own way.
void followSidewaysWheel(QAbstractScrollArea *area);
