#pragma once

#include "keyboardview/keylayoutfile.h"
#include "keyboardview/keylayoutrecord.h"
#include "keyboardview/keytippopup.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class keyboardButCustom;
class sideLightButtonCustom;
class FocusGroup;
class QTimer;
struct HidDeviceInfoStu;
struct KeyOperateInfo;
namespace Ui {
class keySelectFrame;
}

// The top layer of the keyboard picture: a transparent widget holding one key
// button per key entry of the model's layout file and one segment button per
// side-light entry. It builds them once from the layout, keeps them in a 6 x 22
// grid, a list and maps, registers the key map, key list and itself with the data
// manager (through which the other pages reach the keys), and owns the
// single-key choice by click and the hover tips.
class keySelectFrame : public QWidget
{
    Q_OBJECT

public:
    // Reads a key's item from a profile of a layer file (path, profile index
    // text, key code text); fills the item and returns true when the key has one.
    using KeyItemLookup = std::function<bool(const QByteArray &profilePath, const QByteArray &profileIndex,
                                             const QByteArray &keyCode, KeyOperateInfo *item)>;

    static constexpr int kTravelRestMs = 350;
    static constexpr int kTravelTipCloseMs = 100;

    explicit keySelectFrame(QWidget *parent = nullptr);
    ~keySelectFrame() override;

    // Builds the layer for the model named in the device record.
    void loadKeyboard(const HidDeviceInfoStu &device);
    void loadKeyboard(const QString &modelName);
    // Reads the model's layout file and builds the layer; false when it has none
    // or it is rejected (the layer then registers itself empty).
    bool loadKeyboardInfo(const QString &modelName);
    bool parseKeyboardInfo(const QByteArray &text);
    QString modelName() const { return m_modelName; }

    void setKeysDisplay(bool lightPreview, bool showSelected);
    void setKeysShowSelected(bool show);
    void setKeysLightPreview(bool on);
    void setKeysTriggerView(bool on);
    void setSideLightsVisible(bool visible);

    // Asks the keyboard for the key's travel once the pointer has rested on it for the
    // rest time; returns at once (the wait is a timer, so hot-plug notices and device
    // answers never run inside a hover handler). A newer hover or hideTravelTip drops it.
    void showTravelTip(int row, int column, keyboardButCustom *key);
    void hideTravelTip();
    bool isTravelTipPending() const;
    void setTravelRestMs(int ms);
    // What a key that the keyboard focus reaches shows, the tip that hovering it shows on
    // the current page: its function (the default), the keyboard's travel for it (the
    // trigger settings), or nothing (where hovering only marks keys). The tip goes when
    // the focus leaves the key or Escape leaves the picture.
    enum class FocusTip
    {
        Function,
        Travel,
        None,
    };
    void setFocusTip(FocusTip tip) { m_focusTip = tip; }
    FocusTip focusTip() const { return m_focusTip; }
    // The keys as one stop of the Tab order (arrow keys move among them).
    FocusGroup *keyFocusGroup() const { return m_keyFocus; }
    // Asked first when a key is clicked (Space or Return on the focused key is a click):
    // answering true takes the click, and the key is not chosen. Where the overlay marks
    // keys, a key the keyboard reaches is marked through it instead of being chosen.
    using KeyClickDivert = std::function<bool(keyboardButCustom *key)>;
    void setKeyClickDivert(KeyClickDivert divert) { m_clickDivert = std::move(divert); }

    bool hasSideLights() const { return m_sideLights; }
    bool hasSpecialEnter() const { return m_specialEnter; }
    QMap<int, keyboardButCustom *> keyButtonMap() const { return m_keysByCode; }
    QList<keyboardButCustom *> keyButtons() const { return m_keys; }
    keyboardButCustom *keyAt(int row, int column) const;
    QVector<KeyLayoutRecord> keyLayoutRecords() const { return m_keyRecords; }
    QMap<int, sideLightButtonCustom *> sideLightButtonMap() const { return m_segmentsByIndex; }
    QVector<KeyLayoutRecord> sideLightLayoutRecords() const { return m_segmentRecords; }
    QList<sideLightButtonCustom *> sideLightButtons() const { return m_segments; }
    keyboardButCustom *currentKey() const;
    const KeyTipPopup *tipPopup() const { return m_popup; }

    // Where the hover tip reads the function stored for a key: the profile store
    // unless another lookup is set (an empty one restores the store).
    static void setKeyItemLookup(KeyItemLookup lookup);

    // Offset of the special Enter key's lower part for a model.
    static QPoint specialEnterOffset(const QString &modelName);

Q_SIGNALS:
    void sigKeyboardAlreadyLoad();
    // The model's layout could not be read; the layer is empty and registered so.
    void sigKeyboardLoadFailed(const QString &modelName);

public Q_SLOTS:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum);
    void onArrowWidgetMouseEnter();
    void ontheArrowWillHide();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFunctionTip(keyboardButCustom *key);
    void showFocusTip(keyboardButCustom *key);
    void hideFocusTip(const keyboardButCustom *key);
    void clearHoverExcept(const keyboardButCustom *keep);
    void onTravelRested();
    void updateKeyFocusGroup();
    void clearLayer();
    void registerWithDataManager();
    void buildSegment(const KeyLayoutSegment &segment);
    void buildKey(const KeyLayoutKey &entry);
    QColor themeColor() const;
    static QString reportedCaption(const keyboardButCustom *key);
    static bool isFnCaption(const QString &caption);

    Ui::keySelectFrame *ui;
    KeyTipPopup *m_popup = nullptr;
    bool m_sideLights = false;
    bool m_specialEnter = false;
    QString m_modelName;
    QList<sideLightButtonCustom *> m_segments;
    QVector<KeyLayoutRecord> m_segmentRecords;
    QMap<int, sideLightButtonCustom *> m_segmentsByIndex;
    QMap<int, keyboardButCustom *> m_keysByCode;
    QList<keyboardButCustom *> m_keys;
    keyboardButCustom *m_grid[KeyLayoutFile::kRows][KeyLayoutFile::kColumns] = {};
    QVector<KeyLayoutRecord> m_keyRecords;
    QPointer<keyboardButCustom> m_currentKey;
    QElapsedTimer m_hoverClock;
    QTimer *m_travelTimer = nullptr;
    QPointer<keyboardButCustom> m_travelKey;
    int m_travelRow = 0;
    int m_travelColumn = 0;
    FocusGroup *m_keyFocus = nullptr;
    FocusTip m_focusTip = FocusTip::Function;
    KeyClickDivert m_clickDivert;
};
