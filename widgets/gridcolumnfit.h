#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>

class QGridLayout;
class QScrollArea;
class QWidget;

// Keeps the widgets of a grid whole in a narrow holder: they stand in the grid's
// designed columns where those fit the holder's width, else in as many columns as
// fit, in the designed reading order. In a scroll area (around the grid's holder or
// further out) the room is its view's width, so that the content never reaches out
// of sight to the side. A widget whose text wraps counts at the width where it takes
// two lines.
class GridColumnFit : public QObject
{
public:
    // The grid's widgets must be in place; the fitter belongs to the grid's holder.
    explicit GridColumnFit(QGridLayout *grid);

    int columns() const { return m_columns; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void findRoom();
    int room() const;
    QPoint cellOf(int item, int columns) const;
    int neededWidth(int columns) const;
    static int widthOf(const QWidget *widget);

    QGridLayout *m_grid;
    QPointer<QScrollArea> m_area;
    QPointer<QWidget> m_room;
    QVector<QWidget *> m_widgets;  // in reading order
    QVector<QPoint> m_designed;    // column, row of each
    int m_designedColumns = 0;
    int m_columns = 0;
};
