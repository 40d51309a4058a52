#pragma once

#include "model/seniorkeyinfo.h"

#include <QMap>
#include <QWidget>

namespace Ui {
class DSeniorKeyEventListItem;
}

// One row of the advanced-key list: the key's name and up to four key captions, a click on
// the row and on its delete button reported by signal. From the keyboard the row is chosen
// with Space or Return, and Up and Down ask for the row before or after it.
class DSeniorKeyEventListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DSeniorKeyEventListItem(QWidget *parent = nullptr);
    ~DSeniorKeyEventListItem() override;

    void setAllKeysMap(QMap<int, QString> keysMap) { m_keysMap = keysMap; }
    void setInfo(SeniorKeyInfo info);
    SeniorKeyInfo info() const { return m_info; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

Q_SIGNALS:
    void sigSeniorKeyEventItemClick(int bindingIndex);
    void sigDeleteSeniorKeyEventItem(int keyType, int bindingIndex);
    // -1 the row above, 1 the row below.
    void sigStepRequested(int step);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void on_pushButton_DeleteEvent_clicked();

private:
    Ui::DSeniorKeyEventListItem *ui;
    SeniorKeyInfo m_info;
    QMap<int, QString> m_keysMap;
    bool m_selected = false;
};
