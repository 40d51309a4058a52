#pragma once

#include <QFrame>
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

private:
    QLabel *m_text = nullptr;
    QPushButton *m_close = nullptr;
};
