#pragma once

#include "keys/dkeyfunctionpage.h"

#include <QMap>

class ArrowWidget;
class DVirtualKeyboardTool;
class QButtonGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
struct KeyOperateInfo;

// What the remap and key-combination pages share: a key field that opens a
// pop-up virtual keyboard, on which (or on a physical keyboard) the user picks
// keys; the hidden press-mode selector; and the page's copy of the key captions.
// A click on the field opens the pop-up and captures the keys typed anywhere
// (through the host's key capture). Tab only passes the field: Space or Return
// on it opens the pop-up with the focus on its keys, where the arrow keys move,
// Space or Return picks, a key typed is taken as it, Tab and Shift+Tab move on
// from the field and Escape goes back to it.
class DKeyPickerPage : public DKeyFunctionPage
{
    Q_OBJECT

public:
    void applyTheme() override;
    // Every page works on the layer file shown: the selector stays hidden.
    void setPressModeSelectable(bool) override;

    ArrowWidget *popup() const { return m_popup; }
    DVirtualKeyboardTool *virtualKeyboard() const { return m_virtualKeyboard; }
    QLineEdit *pickEdit() const { return m_edit; }

public Q_SLOTS:
    // 0: the layer file shown with the current profile; otherwise the heavy-press
    // functions of the magnetic layer file. Then shows the key's stored item.
    void onCurIndexChanged_ModeSel(int selIndex);
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec) = 0;
    void onArrowWidgetHide();
    // Escape while the pop-up is open: nothing is stored, a half-picked entry is
    // dropped, the stored item shows again and the pop-up closes.
    void cancelPick();
    // The keyboard whose layer file the page edits is no longer the current one: an
    // open pop-up closes without storing anything, and the capture ends.
    void closeForKeyboardChange();

protected:
    DKeyPickerPage(QWidget *parent);

    struct PickerForm
    {
        int keyboardMode;  // of the virtual keyboard
        QLabel *title;
        QLineEdit *edit;
        QFrame *pressModeFrame;
        QRadioButton *lightPress;
        QRadioButton *heavyPress;
    };
    void setupPicker(const PickerForm &form);
    // title: also the name of the field and of the pop-up's window for assistive tools.
    void retranslatePicker(const char *title, const char *placeholder);
    // Takes the key from the data manager and shows its stored item.
    void loadPicker();

    // The line edit was emptied for a fresh read: forget what was picked.
    virtual void resetPick() = 0;
    // The key's item in the chosen file and profile; key field -1 when none.
    virtual void showStoredItem(const KeyOperateInfo &item) = 0;
    virtual void popupOpened() { }
    virtual void popupClosed() { }

    bool eventFilter(QObject *watched, QEvent *event) override;

    QMap<int, QString> m_captions;  // key code to caption, refreshed at each load

private:
    enum class OpenedBy
    {
        Pointer,  // keys typed anywhere are captured through the host's hook
        Keys,     // the pop-up has the focus and takes the keys itself
    };
    void openPopup(OpenedBy by);
    // Sizes the pop-up to lie whole on the screen at the global point.
    void fitPopupToScreenAt(const QPoint &anchor);
    // Closes the pop-up opened from the keyboard and gives the focus back to the
    // field; with a step, on to the control after (or before) the field.
    void leavePopup(int step);
    // A key typed in the pop-up opened from the keyboard that no key of it took.
    bool takeTypedKey(const QKeyEvent *event);

    PickerForm m_form {};
    QLineEdit *m_edit = nullptr;
    ArrowWidget *m_popup = nullptr;
    DVirtualKeyboardTool *m_virtualKeyboard = nullptr;
    QButtonGroup *m_pressModeGroup = nullptr;
    OpenedBy m_openedBy = OpenedBy::Pointer;
};
