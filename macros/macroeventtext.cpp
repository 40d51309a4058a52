/*
 * Converts between the fixed-width char fields of a stored event record and QStrings, and picks
 * indexes, names and marks for writers of the macro store. read() stops at a field's first zero or
 * at its end. make() zero-fills each field and cuts the text so at least one zero remains.
 * codeName alone goes as UTF-8; the other fields go as Latin-1.
 */
#include "macros/macroeventtext.h"

#include <cstring>

namespace MacroEventText {

int toInt(const QString &text)
{
    bool ok = false;
    // Text such as "12abc" fails the parse and yields 0.
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

namespace {

QString fieldText(const char *field, std::size_t width, bool utf8)
{
    // A field with no terminating zero is read to its full width and never beyond it.
    const int length = static_cast<int>(strnlen(field, width));
    return utf8 ? QString::fromUtf8(field, length) : QString::fromLatin1(field, length);
}

template <std::size_t N> void copyField(char (&field)[N], const QString &text, bool utf8)
{
    QByteArray bytes = utf8 ? text.toUtf8() : text.toLatin1();
    // A 5-byte text in char[4] starts with cut = 3: three bytes are kept and a zero follows.
    if (bytes.size() > static_cast<int>(N) - 1) {
        int cut = static_cast<int>(N) - 1;
        // Never stop inside a multi-byte character: back up over continuation bytes.
        if (utf8)
            while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
                --cut;
        bytes.truncate(cut);
    }
    // Zeroing the whole field leaves every byte after the text zero, so read() finds its end.
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

Fields read(const MacroEventItem &item)
{
    Fields f;
    f.mark = fieldText(item.mark, sizeof(item.mark), false);
    f.delay = fieldText(item.delay, sizeof(item.delay), false);
    f.type = fieldText(item.type, sizeof(item.type), false);
    f.keyCode = fieldText(item.keyCode, sizeof(item.keyCode), false);
    f.codeName = fieldText(item.codeName, sizeof(item.codeName), true);
    f.operateExplain = fieldText(item.operateExplain, sizeof(item.operateExplain), false);
    return f;
}

MacroEventItem make(const Fields &fields)
{
    MacroEventItem item;
    copyField(item.mark, fields.mark, false);
    copyField(item.delay, fields.delay, false);
    copyField(item.type, fields.type, false);
    copyField(item.keyCode, fields.keyCode, false);
    copyField(item.codeName, fields.codeName, true);
    copyField(item.operateExplain, fields.operateExplain, false);
    return item;
}

int indexForAdd(const QList<MacroNode> &nodes, const QSet<int> &taken)
{
    QSet<int> used = taken;
    for (const MacroNode &node : nodes)
        used.insert(toInt(QString::fromLatin1(node.index)));
    // Gaps are reused: with 1, 2 and 4 listed, the result is 3.
    int index = 1;
    while (used.contains(index))
        ++index;
    return index;
}

int indexForImport(const QList<MacroNode> &nodes, const QSet<int> &taken)
{
    // Only the last node counts, not the highest index: with 5 then 2 listed, the result is 3.
    int index = nodes.isEmpty() ? 1 : toInt(QString::fromLatin1(nodes.last().index)) + 1;
    while (taken.contains(index))
        ++index;
    return index;
}

QString uniqueName(const QList<MacroNode> &nodes, const QString &wanted)
{
    // Names that differ only in spaces look alike: they count as one.
    QSet<QString> names;
    for (const MacroNode &node : nodes)
        names.insert(QString::fromUtf8(node.name).simplified());
    const QString base = wanted.trimmed();
    QString name = base;
    // With "Macro" and "Macro (2)" listed, wanted " Macro " gives "Macro (3)".
    for (int n = 2; names.contains(name.simplified()); ++n)
        name = QStringLiteral("%1 (%2)").arg(base, QString::number(n));
    return name;
}

int nextMark(const QList<MacroEventItem> &events)
{
    if (events.isEmpty())
        return 0;
    // Marks that are not numbers count as 0, so an event list whose marks are all text gives 1.
    int highest = 0;
    for (const MacroEventItem &event : events)
        highest = qMax(highest, toInt(fieldText(event.mark, sizeof(event.mark), false)));
    return highest + 1;
}

}  // namespace MacroEventText
