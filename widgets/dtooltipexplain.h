/*
 * Declares the tip widget, whose only state is its label, owned as a child.
 */
#pragma once

#include <QWidget>

class QLabel;

// One-line tip shown inside an ArrowWidget.
class DToolTipExplain : public QWidget
{
    Q_OBJECT

public:
    explicit DToolTipExplain(QWidget *parent = nullptr);
    void setText(QString text);
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_label = nullptr;
};
