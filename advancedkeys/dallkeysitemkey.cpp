#include "advancedkeys/dallkeysitemkey.h"

#include "appcore/keynametext.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

DAllKeysItemKey::DAllKeysItemKey() : QPushButton(nullptr)
{ }

void DAllKeysItemKey::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    showName();
}

void DAllKeysItemKey::showName()
{
    const QString name = KeyNameText::readableKey(m_keyDec, m_keyCharacter);
    // Shown literally: a lone '&' (the key "7&") would otherwise mark a mnemonic.
    setText(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
    setAccessibleName(name);
}

void DAllKeysItemKey::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showName();
    QPushButton::changeEvent(event);
}

void DAllKeysItemKey::paintEvent(QPaintEvent *)
{
    // As QPushButton paints, but a key's caption reads as printed on the key ("1!",
    // "Num/"); a painter starts in the application's direction.
    QStylePainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}
