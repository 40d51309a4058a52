/*
 * Keeps each profile's copies of macros in step with the macro file. A key bound to a macro has a
 * macro-type item whose value is the macro index, and the profile also holds a node named "Macro"
 * plus that index with the macro's events. These functions renew copies after an edit, drop a copy
 * when its last key leaves, and release the keys of a deleted macro. Renewals that fail are
 * recorded, one index per line, in a mark file beside the macro file, and finishPending retries
 * them later. Changes to each layer file go through one batch.
 */
#include "keys/macrocopies.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "devicelink/onboardpackets.h"
#include "model/keyoperatetype.h"
#include "sdk/tavrixxml.h"
#include "sdk/xmlstore/storefiles.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QByteArray kMacroType = QByteArray::number(KeyOperateType_Macro);

QString pendingFileName(const QByteArray &macroFile)
{
    // The mark file is the macro file's path with ".copies-pending" appended.
    return QFile::decodeName(macroFile) + QStringLiteral(".copies-pending");
}

bool writePending(const QByteArray &macroFile, const QList<QByteArray> &indexes)
{
    const QString name = pendingFileName(macroFile);
    // An empty list removes the mark file, and a file that is already gone counts as success.
    if (indexes.isEmpty())
        return !QFile::exists(name) || QFile::remove(name);
    QByteArray bytes;
    // Each index goes on its own line, the form that pendingMacros reads back.
    for (const QByteArray &index : indexes)
        bytes += index + '\n';
    // Whole or not at all: a mark cut short by a full disk would be read as no mark.
    const xmlstore::SaveResult saved = xmlstore::saveWhole(QFile::encodeName(name), bytes);
    if (!saved.ok)
        qCWarning(lcKeys).noquote() << CTavrixXML_FailureText(xmlstore::failureOfSave(QFile::encodeName(name), saved));
    return saved.ok;
}

void clearPending(const QByteArray &macroFile, const QByteArray &macroIndex)
{
    QList<QByteArray> indexes = MacroCopies::pendingMacros(macroFile);
    // The mark file is rewritten only when the index was listed.
    if (indexes.removeAll(macroIndex) > 0)
        writePending(macroFile, indexes);
}

// Calls visit(code, item) for each key of the profile whose item plays a macro; false when
// the file does not read.
template <typename Visit> bool forEachMacroKey(const QByteArray &layerFile, const QByteArray &profileIndex, Visit visit)
{
    QList<QByteArray> codes;
    // A layer file whose keys cannot be listed returns false before any visit.
    if (!CTavrixXML_ProFileKeyInfoSelectAll(layerFile, profileIndex, codes))
        return false;
    for (const QByteArray &code : qAsConst(codes)) {
        KeyOperateInfo item = KeyOperateInfo::empty();
        CTavrixXML_SelectProFileKeyOperateInfo(layerFile, profileIndex, code, &item);
        // The operate-type field is compared as raw text with the macro type's decimal form.
        if (keyOperateField(item.operateType) == kMacroType)
            visit(code, item);
    }
    return true;
}

// Calls visit(layerFile, profile) for each profile of the layer files that read.
template <typename Visit> void forEachProfile(const QList<QByteArray> &layerFiles, Visit visit)
{
    for (const QByteArray &layerFile : layerFiles) {
        QList<ProfileNode> profiles;
        // The read's result is ignored, so a layer file that fails yields no profiles and is
        // passed over.
        CTavrixXML_SelectProFileAllNodes(layerFile, profiles);
        for (const ProfileNode &profile : qAsConst(profiles))
            visit(layerFile, profile);
    }
}

// The key codes of the profile whose item plays the macro; false when the file does not read.
bool keysOfMacro(const QByteArray &layerFile, const QByteArray &profileIndex, const QByteArray &macroIndex,
                 QList<QByteArray> *keys)
{
    return forEachMacroKey(layerFile, profileIndex, [&](const QByteArray &code, const KeyOperateInfo &item) {
        // The key's value field is compared to macroIndex as text.
        if (keyOperateField(item.value) == macroIndex)
            keys->append(code);
    });
}

}  // namespace

namespace MacroCopies {

QByteArray nodeName(const QByteArray &macroIndex)
{
    // For example, nodeName("3") gives "Macro3", the name every copy node here uses.
    return QByteArrayLiteral("Macro") + macroIndex;
}

bool copyIntoProfile(const QByteArray &layerFile, const QByteArray &profileIndex, const QByteArray &macroFile,
                     const QByteArray &macroIndex)
{
    // The add replaces an existing copy in the same write: no moment without one.
    // A macro without events (or one deleted meanwhile) leaves an empty copy.
    QList<MacroEventItem> events;
    CTavrixXML_SelectAllKeyOrMouseEvent(macroFile, macroIndex, events);
    return CTavrixXML_AddProFileBindMacroItem(layerFile, profileIndex, events, macroIndex, nodeName(macroIndex));
}

int renewEverywhere(const QList<QByteArray> &layerFiles, const QByteArray &macroFile, const QByteArray &macroIndex)
{
    // renewed counts the profiles renewed across all files; failed turns the result into -1.
    int renewed = 0;
    bool failed = false;
    for (const QByteArray &layerFile : layerFiles) {
        QList<ProfileNode> profiles;
        if (!CTavrixXML_SelectProFileAllNodes(layerFile, profiles)) {
            failed = true;
            continue;
        }
        CTavrixXMLBatch batch(layerFile);
        int inFile = 0;
        bool fileFailed = false;
        for (const ProfileNode &profile : profiles) {
            // Only profiles where at least one macro-type key plays this index get a copy.
            if (CTavrixXML_GetProFileValueNum(layerFile, profile.index, kMacroType, macroIndex) < 1)
                continue;
            if (copyIntoProfile(layerFile, profile.index, macroFile, macroIndex))
                ++inFile;
            else
                fileFailed = true;
        }
        // A file with any failed copy is not committed and adds nothing to the count. A file that
        // needed no copy skips the commit.
        if (fileFailed || (inFile > 0 && !batch.commit())) {
            qCDebug(lcKeys) << "Macro copies not renewed:" << layerFile << macroIndex;
            failed = true;
            continue;
        }
        renewed += inFile;
    }
    // Files committed before a failure keep their renewed copies. For example, two profiles
    // renewed in the first file and a failure in the second returns -1, not 2.
    return failed ? -1 : renewed;
}

int renewEditedMacro(const QByteArray &macroIndex)
{
    const DDataManager *dm = DDataManager::getInstance();
    // Every appProfile layer file under the user configuration directory is renewed from the
    // application's macro file.
    const int renewed = renewEverywhere(layerFilesUnder(dm->getUserConfigDir()), dm->getMacroXmlPath(), macroIndex);
    if (renewed >= 0)
        clearPending(dm->getMacroXmlPath(), macroIndex);
    return renewed;
}

bool markPending(const QByteArray &macroFile, const QByteArray &macroIndex)
{
    QList<QByteArray> indexes = pendingMacros(macroFile);
    // An index that is already marked writes nothing and succeeds.
    if (indexes.contains(macroIndex))
        return true;
    indexes.append(macroIndex);
    return writePending(macroFile, indexes);
}

QList<QByteArray> pendingMacros(const QByteArray &macroFile)
{
    QFile file(pendingFileName(macroFile));
    QList<QByteArray> indexes;
    // A missing mark file, or one that will not open, means nothing is pending.
    if (!file.open(QIODevice::ReadOnly))
        return indexes;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray index = line.trimmed();
        bool ok = false;
        // Only positive decimal indexes are kept, each once. For example, the lines "3", " 3 ",
        // "0" and "x" give just "3".
        if (index.toInt(&ok) > 0 && ok && !indexes.contains(index))
            indexes.append(index);
    }
    return indexes;
}

void finishPending(const QList<QByteArray> &layerFiles, const QByteArray &macroFile)
{
    const QList<QByteArray> pending = pendingMacros(macroFile);
    if (pending.isEmpty())
        return;
    QList<MacroNode> macros;
    if (!CTavrixXML_SelectMacroAllNodes(macroFile, macros))
        return;  // without the macros nothing can be told apart; the marks wait
    QList<QByteArray> left;
    for (const QByteArray &index : pending) {
        const bool exists = std::any_of(macros.cbegin(), macros.cend(),
                                        [&index](const MacroNode &node) { return node.index == index; });
        // A marked macro still in the macro file is renewed. One gone from it has its keys and
        // copies released instead.
        const bool done = exists ? renewEverywhere(layerFiles, macroFile, index) >= 0 : releaseMacro(layerFiles, index);
        if (!done)
            left.append(index);
    }
    // Indexes that failed again are written back; if none failed, the mark file is removed.
    writePending(macroFile, left);
}

QSet<int> playedMacros(const QList<QByteArray> &layerFiles)
{
    QSet<int> played;
    forEachProfile(layerFiles, [&played](const QByteArray &layerFile, const ProfileNode &profile) {
        forEachMacroKey(layerFile, profile.index, [&played](const QByteArray &, const KeyOperateInfo &item) {
            // Values are turned into numbers, so the set holds the macro numbers played by any key
            // of any profile that reads.
            played.insert(keyOperateNumber(item.value));
        });
    });
    return played;
}

int keysPlaying(const QList<QByteArray> &layerFiles, const QByteArray &macroIndex)
{
    int count = 0;
    forEachProfile(layerFiles, [&](const QByteArray &layerFile, const ProfileNode &profile) {
        // A negative count from the store is taken as 0.
        count += qMax(0, CTavrixXML_GetProFileValueNum(layerFile, profile.index, kMacroType, macroIndex));
    });
    return count;
}

bool releaseMacro(const QList<QByteArray> &layerFiles, const QByteArray &macroIndex)
{
    bool failed = false;
    for (const QByteArray &layerFile : layerFiles) {
        QList<ProfileNode> profiles;
        if (!CTavrixXML_SelectProFileAllNodes(layerFile, profiles)) {
            failed = true;
            continue;
        }
        CTavrixXMLBatch batch(layerFile);
        bool changed = false;
        bool fileFailed = false;
        for (const ProfileNode &profile : qAsConst(profiles)) {
            QList<QByteArray> keys;
            // A profile whose keys cannot be listed marks the file failed, but the other profiles
            // are still processed.
            if (!keysOfMacro(layerFile, profile.index, macroIndex, &keys)) {
                fileFailed = true;
                continue;
            }
            for (const QByteArray &code : qAsConst(keys))
                fileFailed
                    |= !CTavrixXML_DeleteProFileMacroWithKeyInfoItem(layerFile, profile.index, code, QByteArray());
            QList<MacroEventItem> copy;
            const bool hasCopy
                = CTavrixXML_ProFileMacroWithKeyInfoSelectAll(layerFile, profile.index, macroIndex, QByteArray(), copy);
            // The copy node is deleted only when the select reports one.
            if (hasCopy)
                fileFailed |= !CTavrixXML_DeleteProFileBindMacroNode(layerFile, profile.index, macroIndex,
                                                                     nodeName(macroIndex));
            // changed decides whether the file has anything to commit.
            changed |= !keys.isEmpty() || hasCopy;
        }
        // On any failure the file is left uncommitted; later files are still processed and the
        // result is false.
        if (fileFailed || (changed && !batch.commit())) {
            qCDebug(lcKeys) << "Keys of a deleted macro not released:" << layerFile << macroIndex;
            failed = true;
        }
    }
    return !failed;
}

bool dropCopyLeftBy(const QByteArray &layerFile, const QByteArray &profileIndex, const QByteArray &keyCode, int newType,
                    const QByteArray &newValue)
{
    KeyOperateInfo item = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(layerFile, profileIndex, keyCode, &item);
    // There is nothing to drop when the key has no item or its item is not a macro.
    if (keyOperateNumber(item.keyDec) == -1 || keyOperateField(item.operateType) != kMacroType)
        return true;
    const QByteArray macroIndex = keyOperateField(item.value);
    // The copy stays when the key is rebound to the same macro, or when the count of macro keys
    // playing it is not exactly 1. For example, moving a key off macro 3 while another key still
    // plays 3 keeps Macro3.
    if ((newType == KeyOperateType_Macro && keyOperateNumber(newValue) == keyOperateNumber(macroIndex))
        || CTavrixXML_GetProFileValueNum(layerFile, profileIndex, kMacroType, macroIndex) != 1)
        return true;
    QList<MacroEventItem> copy;
    // When no copy is found, there is nothing to drop and the call succeeds.
    if (!CTavrixXML_ProFileMacroWithKeyInfoSelectAll(layerFile, profileIndex, macroIndex, QByteArray(), copy))
        return true;
    // Only the copy node is deleted; the key's own item is not touched here.
    return CTavrixXML_DeleteProFileBindMacroNode(layerFile, profileIndex, macroIndex, nodeName(macroIndex));
}

bool playable(const QList<MacroEventItem> &events)
{
    // Only the Fits result counts as playable; any other fit result does not.
    return OnboardPackets::macroFit(events) == OnboardPackets::MacroFit::Fits;
}

bool playable(const QByteArray &macroFile, const QByteArray &macroIndex)
{
    QList<MacroEventItem> events;
    // The list starts empty, so a macro that does not read is judged as having no events.
    CTavrixXML_SelectAllKeyOrMouseEvent(macroFile, macroIndex, events);
    return playable(events);
}

QString listedName(const QString &name, bool playable)
{
    // For example, "Fire" that is not playable is listed as "Fire (cannot be downloaded)", with
    // the suffix translated.
    return playable ? name : QObject::tr("%1 (cannot be downloaded)").arg(name);
}

QList<QByteArray> layerFilesUnder(const QString &userConfigDir)
{
    QList<QByteArray> files;
    const QDir root(userConfigDir);
    const QDir::Filters dirs = QDir::Dirs | QDir::NoDotAndDotDot;
    // Walks exactly two directory levels, model then serial, in name order. Only files named
    // appProfile_*.xml at the second level are taken, and a missing root gives an empty list.
    for (const QString &model : root.entryList(dirs, QDir::Name)) {
        const QDir modelDir(root.filePath(model));
        for (const QString &serial : modelDir.entryList(dirs, QDir::Name)) {
            const QDir deviceDir(modelDir.filePath(serial));
            for (const QString &name :
                 deviceDir.entryList({QStringLiteral("appProfile_*.xml")}, QDir::Files, QDir::Name))
                files << QFile::encodeName(deviceDir.filePath(name));
        }
    }
    return files;
}

}  // namespace MacroCopies
