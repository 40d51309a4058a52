/*
 * Holds one centred label whose text colour is set at construction and worked out again on each
 * show against the bubble behind it. setText and text read and write that label directly.
 */
#include "widgets/dtooltipexplain.h"

#include "widgets/arrowwidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char kSheet[] = "border: 0px solid rgb(46, 47, 80); color: rgb(%1); font: 75 12pt \"Microsoft YaHei\";";

}  // namespace

DToolTipExplain::DToolTipExplain(QWidget *parent) : QWidget(parent), m_label(new QLabel(this))
{
    m_label->setText(QStringLiteral("ABC66666666666"));
    m_label->setMinimumHeight(40);
    // Until it is first shown, the label uses the plain near-white colour. showEvent swaps in the
    // colour suited to the bubble.
    m_label->setStyleSheet(QString::fromLatin1(kSheet).arg(QStringLiteral("245, 245, 245")));
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void DToolTipExplain::setText(QString text)
{
    m_label->setText(text);
}

void DToolTipExplain::showEvent(QShowEvent *event)
{
    // The near-white text reads on a dark bubble; a light theme's bubble needs it darker.
    m_label->setStyleSheet(
        QString::fromLatin1(kSheet).arg(ArrowWidget::tipTextOnBubble(this, QStringLiteral("245, 245, 245"))));
    QWidget::showEvent(event);
}

QString DToolTipExplain::text() const
{
    return m_label->text();
}
