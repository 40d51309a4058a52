#include "support/questionanswerer.h"

#include "widgets/questiondialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

QuestionAnswerer::QuestionAnswerer(bool yes) : m_yes(yes), m_poll(new QTimer(this))
{
    // A question runs its own event loop: it is looked for from within that loop.
    m_poll->setInterval(5);
    connect(m_poll, &QTimer::timeout, this, &QuestionAnswerer::answerShown);
    m_poll->start();
}

void QuestionAnswerer::answerShown()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *question = qobject_cast<QuestionDialog *>(window);
        if (!question || !question->isVisible())
            continue;
        asked << question->textLabel()->text();
        (m_yes ? question->yesButton() : question->noButton())->click();
        return;
    }
}
