/*
 * Keeps one row per macro (its index, its name and whether it can be played) for a Qt list view.
 * setMacros rebuilds every row from the nodes and marks a row unplayable when its index is in the
 * given set. The per-row setters and removeAt tell views what changed through dataChanged or the
 * row-removal signals. The lookups answer out-of-range rows with an empty string, and unknown
 * indexes with -1.
 */
#include "macros/macrolistmodel.h"

#include "keys/macrocopies.h"

void MacroListModel::setMacros(const QList<MacroNode> &nodes, const QSet<QString> &unplayable)
{
    // The reset brackets the whole rebuild, so attached views drop their old rows before m_entries
    // changes under them.
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(nodes.size());
    for (const MacroNode &node : nodes) {
        const QString index = QString::fromLatin1(node.index);
        // Rows are playable unless listed: nodes with indexes "1" and "2" and an unplayable set
        // {"2"} give rows marked true, then false.
        m_entries.append({index, QString::fromUtf8(node.name), !unplayable.contains(index)});
    }
    endResetModel();
}

void MacroListModel::setPlayable(int row, bool playable)
{
    // An unchanged flag returns early, so no dataChanged is emitted for a row that looks the same.
    if (row < 0 || row >= m_entries.size() || m_entries.at(row).playable == playable)
        return;
    m_entries[row].playable = playable;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

void MacroListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void MacroListModel::setNameAt(int row, const QString &name)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries[row].name = name;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

void MacroListModel::removeAt(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.remove(row);
    endRemoveRows();
}

QString MacroListModel::indexAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).index : QString();
}

QString MacroListModel::nameAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).name : QString();
}

int MacroListModel::rowOfIndex(const QString &index) const
{
    // This is a linear scan, so when indexes repeat, the first matching row is returned.
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries.at(row).index == index)
            return row;
    return -1;
}

int MacroListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant MacroListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // Screen readers get the same text as the display: the listed name built from the name and the
    // playable flag.
    case Qt::AccessibleTextRole: return MacroCopies::listedName(entry.name, entry.playable);
    case MacroIndexRole: return entry.index;
    default: return QVariant();
    }
}
