#pragma once

#include <QObject>
#include <QString>

class QTimer;

// Answers the yes-or-no questions (QuestionDialog) that appear while it lives, as a
// user would click, and keeps what each one asked.
class QuestionAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit QuestionAnswerer(bool yes);

    void setAnswer(bool yes) { m_yes = yes; }
    QStringList asked;

private:
    void answerShown();

    bool m_yes;
    QTimer *m_poll;
};
