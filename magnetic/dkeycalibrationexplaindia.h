#pragma once

#include <QWidget>

namespace Ui {
class DKeyCalibrationExplainDia;
}

// Content of the trigger tab's explanation pop-ups: one fixed explanation chosen by type
// (0 the calibration steps, 2 what the travel scale sets). Its panels draw no box of
// their own, the pop-up's body is the one box, and a centred explanation keeps a margin
// from the body's edges.
class DKeyCalibrationExplainDia : public QWidget
{
    Q_OBJECT

public:
    enum Type
    {
        CalibrationSteps = 0,
        TravelScale = 2
    };

    explicit DKeyCalibrationExplainDia(int type, QWidget *parent = nullptr);
    ~DKeyCalibrationExplainDia() override;

private:
    Ui::DKeyCalibrationExplainDia *ui;
};
