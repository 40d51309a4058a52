/*
 * Reads a model's keyboard layout, a JSON object bundled as a Qt resource, into a KeyLayout of key
 * and side-light entries. parse takes the first JSON value and reads the optional "Keyboard"
 * header. It reads row 0's side lights only when the header flags them, and then every key row
 * from 1 to kRows, each of which must hold exactly kColumns entries. Any missing member or
 * out-of-range geometry rejects the whole file with a debug message and leaves the output as an
 * empty layout. keyRecords and segmentRecords flatten a parsed layout into KeyLayoutRecord lists
 * for other code.
 */
#include "keyboardview/keylayoutfile.h"
#include "model/logcategories.h"

#include <QFile>

#include "keyboardview/layoutjson.h"

namespace {

using LayoutJson::intMember;

// Both bounds are inclusive: with low -1, a position of -1 passes but -2 fails.
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Position may be -1 (placeholders); sizes are never negative.
bool geometryValid(int x, int y, int w, int h)
{
    const int maxC = KeyLayoutFile::kMaxCoordinate;
    return inRange(x, -1, maxC) && inRange(y, -1, maxC) && inRange(w, 0, maxC) && inRange(h, 0, maxC);
}

// Codes whose caption is always the apostrophe key's two symbols.
bool isApostropheCode(int code)
{
    return code == 52 || code == 504;
}

// A file without a header is accepted and leaves hasHeader false, so side lights stay off and row
// 0 is never read. A header that is present must be an object holding all three integer members.
bool readHeader(const cJSON *root, const QString &source, KeyLayout *layout)
{
    const cJSON *header = cJSON_GetObjectItemCaseSensitive(root, "Keyboard");
    if (!header)
        return true;
    int sideLightHave = 0;
    int specialEnter = 0;
    int deviceType = 0;
    if (!cJSON_IsObject(header) || !intMember(header, "sideLightHave", &sideLightHave)
        || !intMember(header, "specialEnterKey", &specialEnter) || !intMember(header, "hidDeviceType", &deviceType)) {
        qCDebug(lcKeys) << "Keyboard layout" << source << "rejected: header lacks a required member";
        return false;
    }
    int shape = 0;
    // specialEnterKeyShape is required only when specialEnterKey is 1; its value is read into a
    // local and not kept in the layout.
    if (specialEnter == 1 && !intMember(header, "specialEnterKeyShape", &shape)) {
        qCDebug(lcKeys) << "Keyboard layout" << source << "rejected: special Enter without its shape";
        return false;
    }
    layout->hasHeader = true;
    // Only the value 1 counts as true, so 2 or -1 in the file read as false.
    layout->sideLightHave = sideLightHave == 1;
    layout->specialEnterKey = specialEnter == 1;
    layout->hidDeviceType = deviceType;
    return true;
}

// Row 0 may be absent even when side lights are flagged, which gives no segments. A present row
// must be an array in which every entry is complete, so one bad entry rejects the whole file.
bool readSegments(const cJSON *root, const QString &source, KeyLayout *layout)
{
    const cJSON *row = cJSON_GetObjectItemCaseSensitive(root, LayoutJson::rowName(0).constData());
    if (!row)
        return true;
    if (!cJSON_IsArray(row)) {
        qCDebug(lcKeys) << "Keyboard layout" << source << "rejected: side-light row is not an array";
        return false;
    }
    const cJSON *entry = nullptr;
    int place = 0;
    cJSON_ArrayForEach(entry, row)
    {
        KeyLayoutSegment s;
        if (!cJSON_IsObject(entry) || !intMember(entry, "PosX", &s.posX) || !intMember(entry, "PosY", &s.posY)
            || !intMember(entry, "Width", &s.width) || !intMember(entry, "Height", &s.height)
            || !intMember(entry, "Index", &s.index) || !intMember(entry, "validStatus", &s.validStatus)
            || !intMember(entry, "SidePosition", &s.sidePosition)
            || !geometryValid(s.posX, s.posY, s.width, s.height)) {
            qCDebug(lcKeys) << "Keyboard layout" << source << "rejected: side-light entry" << place << "is incomplete";
            return false;
        }
        layout->segments.append(s);
        ++place;
    }
    return true;
}

// Unlike row 0, key rows are mandatory and fixed in width: a row holding kColumns - 1 entries
// rejects the file.
bool readKeyRow(const cJSON *root, int fileRow, const QString &source, KeyLayout *layout)
{
    const QByteArray rowName = LayoutJson::rowName(fileRow);
    const cJSON *row = cJSON_GetObjectItemCaseSensitive(root, rowName.constData());
    if (!cJSON_IsArray(row) || cJSON_GetArraySize(row) != KeyLayoutFile::kColumns) {
        qCDebug(lcKeys) << "Keyboard layout" << source << "rejected:" << rowName << "is missing or does not hold"
                        << KeyLayoutFile::kColumns << "entries";
        return false;
    }
    const cJSON *entry = nullptr;
    int column = 0;
    cJSON_ArrayForEach(entry, row)
    {
        KeyLayoutKey k;
        // File rows count from 1 and grid rows from 0, so file row 1 becomes row 0 and rows run
        // from 0 to kRows - 1, matching keySelectFrame's grid.
        k.row = fileRow - 1;
        k.column = column;
        if (!cJSON_IsObject(entry) || !intMember(entry, "PosX", &k.posX) || !intMember(entry, "PosY", &k.posY)
            || !intMember(entry, "Width", &k.width) || !intMember(entry, "Height", &k.height)
            || !intMember(entry, "Dec", &k.code) || !geometryValid(k.posX, k.posY, k.width, k.height)) {
            qCDebug(lcKeys) << "Keyboard layout" << source << "rejected:" << rowName << "entry" << column
                            << "is incomplete";
            return false;
        }
        // For codes 52 and 504 the file's Character member is ignored.
        k.caption = isApostropheCode(k.code)
            ? QStringLiteral("' \"")
            : LayoutJson::caption(cJSON_GetObjectItemCaseSensitive(entry, "Character"));
        layout->keys.append(k);
        ++column;
    }
    return true;
}

}  // namespace

// Records follow the keys' file order, row by row and left to right, each of kind kKindKey with 0
// in the last field.
QVector<KeyLayoutRecord> KeyLayout::keyRecords() const
{
    QVector<KeyLayoutRecord> records;
    records.reserve(keys.size());
    for (const KeyLayoutKey &k : keys)
        records.append({k.code, k.posX, k.posY, k.width, k.height, KeyLayoutRecord::kKindKey, 0});
    return records;
}

QVector<KeyLayoutRecord> KeyLayout::segmentRecords() const
{
    QVector<KeyLayoutRecord> records;
    records.reserve(segments.size());
    for (const KeyLayoutSegment &s : segments)
        records.append({s.index, s.posX, s.posY, s.width, s.height, KeyLayoutRecord::kKindSideLight, s.sidePosition});
    return records;
}

QString KeyLayoutFile::fileName(const QString &model)
{
    return QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

QString KeyLayoutFile::resourcePath(const QString &model)
{
    return QStringLiteral(":/images/configDir/") + fileName(model);
}

// The output is reset first, so a failed load never leaves an earlier layout behind; an empty
// model name or a missing resource fails before any parsing.
bool KeyLayoutFile::load(const QString &model, KeyLayout *out)
{
    *out = KeyLayout();
    QFile file(resourcePath(model));
    if (model.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcKeys) << "The keyboard layout file cannot be read:";
        return false;
    }
    return parse(file.readAll(), fileName(model), out);
}

bool KeyLayoutFile::parse(const QByteArray &text, const QString &sourceName, KeyLayout *out)
{
    *out = KeyLayout();
    // Only the first complete JSON value counts; whatever follows it is ignored.
    const LayoutJson::Ptr root = LayoutJson::parseFirstValue(text);
    if (!root || !cJSON_IsObject(root.get())) {
        qCDebug(lcKeys) << "Keyboard layout" << sourceName << "rejected: not a JSON object";
        return false;
    }
    // The layout is filled locally and copied out only after every row has passed, so a rejection
    // midway leaves the output empty.
    KeyLayout layout;
    if (!readHeader(root.get(), sourceName, &layout))
        return false;
    // Row 0 holds the side lights and counts only when the header says so.
    if (layout.sideLightHave && !readSegments(root.get(), sourceName, &layout))
        return false;
    for (int fileRow = 1; fileRow <= kRows; ++fileRow) {
        if (!readKeyRow(root.get(), fileRow, sourceName, &layout))
            return false;
    }
    *out = layout;
    return true;
}
