/*
 * Holds the current macro's events as a flat list model. The static helpers turn an event's stored
 * texts into what a row shows, and data() maps each role to one of them. Every change to m_events
 * goes through setEvents, insertAt, removeMark, moveBy or setAt, each wrapped in the matching
 * begin/end calls or dataChanged, so attached views stay in step with the vector. Rows are
 * addressed only by position.
 */
#include "macros/macroeventmodel.h"

#include "appcore/keynametext.h"

#include <QCoreApplication>
#include <QObject>

// A type without "mouse" in it is named as a key. A mouse event is named by whichever of Left,
// Center or Right its caption holds, tested in that order. Any other caption shows as empty.
QString MacroEventModel::caption(const QString &type, int keyCode, const QString &codeName)
{
    if (!type.contains(QLatin1String("mouse")))
        return KeyNameText::readableKey(keyCode, codeName);
    if (codeName.contains(QLatin1String("Left")))
        return QObject::tr("Left Click");
    if (codeName.contains(QLatin1String("Center")))
        return QObject::tr("Center Click");
    if (codeName.contains(QLatin1String("Right")))
        return QObject::tr("Right Click");
    return QString();
}

QString MacroEventModel::delayText(const QString &delay)
{
    // The delay is shown as stored, so "250" becomes "250 MS". The unit is translated under the
    // DMacroPage context.
    return delay + QLatin1Char(' ') + QCoreApplication::translate("DMacroPage", "MS");
}

QString MacroEventModel::kindPicture(const QString &type)
{
    // The type is matched exactly. Any type other than "key" or "mouse", the empty one included,
    // gets the time picture.
    const char *kind = type == QLatin1String("key") ? "keyboardSel"
        : type == QLatin1String("mouse")            ? "mouseSel"
                                                    : "timeSel";
    return QStringLiteral(":/images/macro/%1.png").arg(QLatin1String(kind));
}

QString MacroEventModel::statePicture(const QString &type, const QString &operateExplain)
{
    // Only a key or mouse press shows the press picture; anything else the release one.
    const bool knownType = type == QLatin1String("key") || type == QLatin1String("mouse");
    return knownType && operateExplain == QLatin1String("down") ? QStringLiteral(":/images/macro/keyDownSel.png")
                                                                : QStringLiteral(":/images/macro/keyUpDef.png");
}

QString MacroEventModel::description(const Event &event)
{
    QStringList parts;
    // Any other operateExplain adds no state word, which leaves only the delay, e.g. "10 MS".
    if (event.operateExplain == QLatin1String("down"))
        parts << QObject::tr("Press");
    else if (event.operateExplain == QLatin1String("up"))
        parts << QObject::tr("Release");
    parts << delayText(event.delay);
    return parts.join(QStringLiteral(", "));
}

void MacroEventModel::setEvents(QVector<Event> events)
{
    // A reset tells views that every row may have changed, so they drop selections and indexes
    // into the old list.
    beginResetModel();
    m_events = std::move(events);
    endResetModel();
}

void MacroEventModel::clear()
{
    setEvents({});
}

void MacroEventModel::append(const Event &event)
{
    insertAt(m_events.size(), event);
}

void MacroEventModel::insertAt(int row, const Event &event)
{
    // An out-of-range row is clamped, not refused: -3 inserts first, and a row past the end
    // appends.
    row = qBound(0, row, m_events.size());
    beginInsertRows(QModelIndex(), row, row);
    m_events.insert(row, event);
    endInsertRows();
}

QVector<MacroEventModel::Event> MacroEventModel::removeMark(const QString &mark)
{
    QVector<Event> kept;
    QVector<Event> removed;
    int first = -1;
    int last = -1;
    // Noting the first and last match lets one test show whether the matches form a single run.
    // Matches at rows 4 and 5 give 5-4+1 = 2, the match count. Matches at rows 2 and 6 give 5, not
    // 2, so those go through a reset.
    for (int row = 0; row < m_events.size(); ++row) {
        if (m_events.at(row).mark != mark)
            continue;
        removed.append(m_events.at(row));
        if (first < 0)
            first = row;
        last = row;
    }
    // An unknown mark changes nothing and returns an empty vector.
    if (removed.isEmpty())
        return removed;
    // One run of rows (a pair side by side) goes as a removal, which keeps the other rows'
    // places; rows spread over the list go at once, not one removal each.
    if (last - first + 1 == removed.size()) {
        beginRemoveRows(QModelIndex(), first, last);
        m_events.remove(first, removed.size());
        endRemoveRows();
        return removed;
    }
    kept.reserve(m_events.size() - removed.size());
    for (const Event &e : qAsConst(m_events))
        if (e.mark != mark)
            kept.append(e);
    setEvents(std::move(kept));
    return removed;
}

bool MacroEventModel::moveBy(int row, int step)
{
    const int target = row + step;
    // A step of 0, or any move that would leave the list, returns false with nothing changed.
    if (row < 0 || row >= m_events.size() || target < 0 || target >= m_events.size() || step == 0)
        return false;
    // The model's move takes the row before which it lands.
    if (!beginMoveRows(QModelIndex(), row, row, QModelIndex(), step > 0 ? target + 1 : target))
        return false;
    // Row 2 down by one: target 3, and the view is told before-row 4. Row 2 up by one: target 1,
    // and the view is told before-row 1.
    m_events.move(row, target);
    endMoveRows();
    return true;
}

void MacroEventModel::setAt(int row, const Event &event)
{
    // A row out of range is ignored without notice.
    if (row < 0 || row >= m_events.size())
        return;
    m_events[row] = event;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed);
}

int MacroEventModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_events.size();
}

QVariant MacroEventModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_events.size())
        return QVariant();
    const Event &e = m_events.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // Both roles give the caption. keyCode is kept as text and becomes 0 when it is not a number.
    case Qt::AccessibleTextRole: return caption(e.type, e.keyCode.toInt(), e.codeName);
    case Qt::AccessibleDescriptionRole: return description(e);
    case DelayTextRole: return delayText(e.delay);
    case KindPictureRole: return kindPicture(e.type);
    case StatePictureRole: return statePicture(e.type, e.operateExplain);
    case MarkRole: return e.mark;
    case OperateExplainRole: return e.operateExplain;
    default: return QVariant();
    }
}
