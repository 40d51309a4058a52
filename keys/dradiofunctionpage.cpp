/*
 * Shared base for function pages made of radio buttons, each described by a RadioFunctionEntry
 * that gives an operate type, a param2 and a comma-separated value. setFunctions must run first:
 * it finds each entry's button by object name, connects its click to storing that entry, and fits
 * the buttons' grid to the frame. On load the key's stored item is read from the profile and
 * matched back to an entry, and only that button is checked, or none when no entry matches.
 */
#include "keys/dradiofunctionpage.h"

#include "appcore/ddatamanager.h"
#include "model/keyoperateinfo.h"
#include "sdk/tavrixxml.h"
#include "widgets/gridcolumnfit.h"
#include "widgets/radiostyle.h"

#include <QGridLayout>
#include <QRadioButton>

namespace {

// The numbers of a stored value: "2,1" gives 2 and 1; parts beyond the text, or
// that hold no number, count 0.
int valuePart(const QList<QByteArray> &parts, int i)
{
    // Reads part i with keyOperateNumber, and a part past the end gives 0. For example, "2" and
    // "2,0" compare equal part by part.
    return i < parts.size() ? keyOperateNumber(parts.at(i)) : 0;
}

}  // namespace

DRadioFunctionPage::DRadioFunctionPage(QWidget *parent) : DKeyFunctionPage(parent)
{ }

void DRadioFunctionPage::setFunctions(const RadioFunctionEntry *entries, int count)
{
    m_entries = entries;
    m_buttons.clear();
    for (int i = 0; i < count; ++i) {
        auto *button = findChild<QRadioButton *>(QString::fromLatin1(entries[i].object));
        Q_ASSERT(button);
        m_buttons << button;
        // The click hands over the position i, which indexes m_entries, so the table passed in
        // must stay alive as long as the page.
        connect(button, &QRadioButton::clicked, this, [this, i] { onFunctionClicked(i); });
    }
    // In a narrow function frame the buttons take fewer columns rather than be cut.
    for (QGridLayout *grid : findChildren<QGridLayout *>()) {
        // Only the grid that holds the first button gets a GridColumnFit. With count 0 the test
        // stops before first() is reached on the empty list.
        if (count > 0 && grid->indexOf(m_buttons.first()) >= 0)
            new GridColumnFit(grid);
    }
}

void DRadioFunctionPage::retranslateButtons()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setText(QObject::tr(m_entries[i].text));
}

QString DRadioFunctionPage::radioSheet()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    return QStringLiteral("QRadioButton{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                          "QRadioButton:checked{ color: rgb(%2); }")
               .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)
        + RadioStyle::indicatorRules(theme);
}

int DRadioFunctionPage::entryForItem(const KeyOperateInfo &item) const
{
    // An item whose keyDec reads -1 matches no entry, so every button ends up unchecked.
    if (keyOperateNumber(item.keyDec) == -1)
        return -1;
    const int type = keyOperateNumber(item.operateType);
    const int param2 = keyOperateNumber(item.param2);
    const QList<QByteArray> stored = keyOperateField(item.value).split(',');
    for (int i = 0; i < m_buttons.size(); ++i) {
        const RadioFunctionEntry &entry = m_entries[i];
        // param2 is compared only for entries that set matchParam2. In the side-light table, a
        // stored type-34 item with param2 1 skips Close side light (param2 0). It then matches
        // Stop side light whatever its value, because that entry compares zero value parts.
        if (entry.operateType != type || (entry.matchParam2 && entry.param2 != param2))
            continue;
        const QList<QByteArray> own = QByteArray(entry.value).split(',');
        bool same = true;
        // Only the entry's first valueParts parts are compared, and any further stored parts are
        // ignored. The first entry that passes wins, so table order decides ties.
        for (int part = 0; part < entry.valueParts && same; ++part)
            same = valuePart(stored, part) == valuePart(own, part);
        if (same)
            return i;
    }
    return -1;
}

void DRadioFunctionPage::loadKeyInfo()
{
    DKeyFunctionPage::loadKeyInfo();
    KeyOperateInfo item = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(m_profilePath, QByteArray::number(m_profileIndex),
                                           QByteArray::number(m_keyCode), &item);
    selectOnly(entryForItem(item));
}

void DRadioFunctionPage::selectOnly(int entry)
{
    // Exclusive radio buttons cannot all be off unless exclusion is lifted.
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRadioButton *button = m_buttons.at(i);
        button->setAutoExclusive(false);
        button->setChecked(i == entry);
        button->setAutoExclusive(true);
    }
}

void DRadioFunctionPage::onFunctionClicked(int entry)
{
    m_chosen = entry;
    const RadioFunctionEntry &function = m_entries[entry];
    // The second argument is always "1", while param2 and value come from the entry. A later load
    // therefore maps this item back to the same button.
    saveKeyItem(function.operateType, "1", QByteArray::number(function.param2), QByteArray(function.value));
}
