#pragma once

#include "sdk/tavrixrecords.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One card of the device list: the model's picture, its product name and its
// second name followed by the connection state. It keeps a copy of the device's
// record, marks itself when its device is current, dims (and, while the list
// hides offline devices, hides) itself while the device is offline, and reports
// every mouse press with its record. The page adds what the record does not hold:
// a keyboard asleep behind its receiver, a number among alike keyboards, a memory
// left partly written by a cut Download, and whether the card takes clicks now.
class DDeviceListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setDeviceInfo(hidStructInfoAll info);
    void setSelected(bool selected);
    void setOnlineStatus(int online);
    void applyTheme();
    // The keyboard behind this receiver sleeps (or is out of range): shown instead of offline.
    void setAsleep(bool asleep);
    // Tells alike keyboards apart; 0 shows no number.
    void setNumber(int number);
    // The keyboard's memory holds a partly written layout until a Download completes.
    void setPartialLayout(bool partial);
    // A card that takes no clicks (another keyboard's Download runs) looks so.
    void setClickable(bool clickable);
    bool isAsleep() const { return m_asleep; }
    int number() const { return m_number; }
    bool hasPartialLayout() const { return m_partial; }
    bool isClickable() const { return m_clickable; }

    hidStructInfoAll hidInfo() const { return deviceInfo; }
    int onlineStatus() const { return onlineState; }
    bool isSelected() const { return m_isSelected; }

    // What the card shows, for callers that look at it from outside.
    QString productText() const;
    QString deviceText() const;
    bool hasPicture() const;
    bool isDimmed() const;
    QString imageFrameStyleSheet() const;

    // Box the model's picture is scaled into on a card of the given size.
    static QSize pictureBox(const QString &modelName, const QSize &cardSize);
    // "(USB)", "(2.4G)" or "(OffLine)" for a record's connection and state.
    static QString connectionSuffix(const hidStructInfoAll &info);

    // A press as the mouse or an assistive tool gives it.
    void press();

Q_SIGNALS:
    void sigHidItemMouseClicked(hidStructInfoAll info);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showTexts();
    void showLook();
    void followAutoHide();

    Ui::DDeviceListItem *ui;
    QWidget *dimOverlay = nullptr;
    int onlineState = 0;
    hidStructInfoAll deviceInfo {};
    QString borderColor;
    bool m_isSelected = false;
    bool m_asleep = false;
    int m_number = 0;
    bool m_partial = false;
    bool m_clickable = true;
};
