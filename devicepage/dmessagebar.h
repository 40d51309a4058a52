#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

// A message above the device page that stays until the user closes it: for what
// went wrong with a keyboard while the user may have looked elsewhere (a cut
// Download), which a toast of a second or two would take away unread. A new
// message replaces the one on show.
class DMessageBar : public QFrame
{
    Q_OBJECT

public:
    explicit DMessageBar(QWidget *parent = nullptr);

    void showMessage(const QString &text);
    QString text() const;
    void applyTheme();
    void retranslateTexts();
    QPushButton *closeButton() const { return m_close; }
    // The bar lies over `room` (a line its owner keeps at the top of the page, laid out
    // like any other child of the bar's parent) instead of taking a place in a layout:
    // its top on the room's top, as wide as the room and as tall as its lines need, so
    // nothing on the page moves when it comes or goes. Its close button stays in the
    // room; what the bar reaches below the room (the text of a long message in a small
    // window) lets the pointer through to the controls under it.
    void setRoom(QWidget *room);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeInRoom();
    void placeCloseButton();
    void fitClosePlace();

    QLabel *m_text = nullptr;
    QPushButton *m_close = nullptr;
    // Where the close button lies in the bar's row when the button is the parent's.
    QWidget *m_closePlace = nullptr;
    QPointer<QWidget> m_room;
};
