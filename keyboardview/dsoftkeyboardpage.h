#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QWidget>

class FocusGroup;
class SoftKeyboardButCustom;
namespace Ui {
class DSoftKeyboardPage;
}

// The on-screen keyboard: one key button per key of a soft-keyboard layout file,
// placed where the file says. A click reports the key's code and caption; in
// mode 1, once the host switches highlighting on, clicked keys stay highlighted
// (at most two modifiers at a time) so the user sees a combination being built.
// Loading a layout also hands the data manager the tables from Windows
// virtual-key codes to key codes and from key codes to captions. On a small
// screen the whole keyboard is drawn smaller (setScale), keys and gaps alike, so
// it keeps the shape of the keyboard the user knows.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kUsLayoutCode = 31;
    static constexpr int kPageWidth = 1000;
    static constexpr int kPageHeight = 245;

    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // The smallest scale: a key of the layout (36 px high at its own size) stays at
    // least 24 px high, as a pointer target must be.
    static constexpr qreal kSmallestScale = 24.0 / 36.0;

    void setMode(int mode) { m_mode = mode; }
    // Draws the keyboard at this share of its own size (kSmallestScale up to 1),
    // every key at its place and size in the layout times the scale.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    // The page's size at a scale.
    static QSize scaledSize(qreal scale);
    int mode() const { return m_mode; }
    void loadKeyboardInfo(const QString &productName);
    // Loads the layout of a layout code; false when it has none or it is not JSON.
    bool loadLayout(int layoutCode);
    bool parseKeyboardInfo(const QByteArray &text);
    int layoutCode() const { return m_layoutCode; }

    void setKeyHighlightEnabled(bool enabled) { m_highlightEnabled = enabled; }
    void highlightKey(int keyDec);
    void clearKeyHighlights();
    void applyTheme();
    // Shows the keys the page names itself (language keys, K14 ...) in the
    // language now installed.
    void retranslateCaptions();

    QMap<int, SoftKeyboardButCustom *> keyButtons() const { return m_keys; }
    QMap<int, QString> keyCaptions() const { return m_captions; }
    QMap<int, int> virtualKeyMap() const { return m_vkToKey; }
    QList<SoftKeyboardButCustom *> highlightedKeys() const { return m_highlighted; }
    // The key the keyboard's focus enters at: the one last focused, else the first.
    QWidget *entryKey() const;

    static QString layoutFileName(int layoutCode);

Q_SIGNALS:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public Q_SLOTS:
    void onKeyButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString captionFor(int keyDec, const QString &fileCaption) const;
    static bool isModifier(int keyDec);
    // Puts a key where its place in the layout falls at the current scale.
    void placeKey(SoftKeyboardButCustom *key, const QRect &layoutPlace) const;

    Ui::DSoftKeyboardPage *ui;
    int m_mode = -1;
    bool m_highlightEnabled = false;
    QMap<int, QString> m_captions;
    QMap<int, int> m_vkToKey;
    QList<SoftKeyboardButCustom *> m_highlighted;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_keys;
    QMap<int, QRect> m_layoutPlaces;  // each key's rectangle as the layout file gives it
    qreal m_scale = 1.0;
    // The keys as one stop of the Tab order, in reading order.
    FocusGroup *m_keyFocus = nullptr;
    void updateKeyFocus();
    QString m_highlightColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_keyColor = QStringLiteral("75,75,75");
    int m_layoutCode = kUsLayoutCode;
};
