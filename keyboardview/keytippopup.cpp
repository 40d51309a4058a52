#include "keyboardview/keytippopup.h"

#include "appcore/ddatamanager.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/arrowwidget.h"

#include <QWidget>

KeyTipPopup::KeyTipPopup(QObject *parent)
    : QObject(parent), m_popup(new ArrowWidget(ArrowWidget::ArrowBottom)), m_tip(new DCustomEventTipExplain)
{
    m_popup->setFixedSize(kWidth, kHeight);
    m_popup->setArrowPosX(kArrowX);
    m_popup->setCenterWidget(m_tip);
    // A tool tip to assistive tools, not a dialog: readers leave a tip that comes with
    // every hover unread unless the user asked for tips, and name it by its key.
    AccessibleControls::giveRole(m_popup, QAccessible::ToolTip);
    connect(m_popup, &ArrowWidget::sigArrowWidgetMouseEnter, this, &KeyTipPopup::sigMouseEnter);
    // The pop-up hides itself when the user clicks elsewhere.
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, [this] { m_shown = false; });
}

KeyTipPopup::~KeyTipPopup()
{
    delete m_popup;
}

QPoint KeyTipPopup::positionAbove(const QWidget *key)
{
    const QPoint bottomCentre = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    return bottomCentre - QPoint(kWidth / 2, key->height() + kHeight);
}

void KeyTipPopup::showAbove(QWidget *key, const CustomEventTipInfo &content)
{
    m_content = content;
    m_anchor = key;
    m_shown = true;
    // Made once, the pop-up would keep the theme it was made in: it takes the current
    // one's colour each time it shows, so a switched theme reaches it too.
    const QColor fill = ArrowWidget::colorFromThemeText(DDataManager::getInstance()->getThemeColorInfo().AllBgColor);
    m_popup->setBackgroundColor(fill.red(), fill.green(), fill.blue());
    m_tip->setInfo(content);
    m_popup->setAccessibleName(content.keyName.isEmpty() ? tr("Key tip") : content.keyName);
    m_popup->moveOnScreen(positionAbove(key));
    m_popup->setPopupShown(true);
    m_popup->show();
}

void KeyTipPopup::hide()
{
    m_shown = false;
    m_anchor = nullptr;
    m_popup->setPopupShown(false);
    m_popup->hide();
}
