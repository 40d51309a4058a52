/*
 * Finds the keys in layer files whose item is a binding to an advanced key, and counts, collects
 * or deletes them. boundKeysOf reads every profile's key items of one file and keeps only those
 * whose operate type is the advanced-key type, taking the binding index from the item's value.
 * Each public function rereads its files through boundKeysOf, so no state is kept between calls.
 * layerFiles supplies the usual list of files, each file listed once.
 */
#include "advancedkeys/seniorkeybindings.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "keys/macrocopies.h"
#include "model/keyoperateinfo.h"
#include "model/keyoperatetype.h"
#include "sdk/tavrixxml.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace SeniorKeyBindings {

namespace {

struct BoundKey
{
    QByteArray profile;
    QByteArray keyCode;
    int bindingIndex = 0;
};

// The advanced-key items of every profile of one layer file.
QList<BoundKey> boundKeysOf(const QByteArray &file)
{
    QList<BoundKey> bound;
    QList<ProfileNode> profiles;
    // An unreadable file yields an empty list, which is why such files count no keys and are
    // skipped when clearing.
    if (!CTavrixXML_SelectProFileAllNodes(file, profiles))
        return bound;
    for (const ProfileNode &profile : qAsConst(profiles)) {
        QList<QByteArray> codes;
        CTavrixXML_ProFileKeyInfoSelectAll(file, profile.index, codes);
        for (const QByteArray &code : qAsConst(codes)) {
            KeyOperateInfo item = KeyOperateInfo::empty();
            if (!CTavrixXML_SelectProFileKeyOperateInfo(file, profile.index, code, &item)
                || keyOperateNumber(item.operateType) != KeyOperateType_SeniorKey)
                continue;
            // The item's value holds the number of the advanced key the key is bound to.
            bound.append({profile.index, code, keyOperateNumber(item.value)});
        }
    }
    return bound;
}

}  // namespace

QList<QByteArray> layerFiles()
{
    const DDataManager *dm = DDataManager::getInstance();
    QList<QByteArray> files = MacroCopies::layerFilesUnder(dm->getUserConfigDir());
    // The current files are usually among those found, perhaps spelt another way:
    // counted twice, their keys would be asked about twice.
    QSet<QString> known;
    for (const QByteArray &file : qAsConst(files))
        known.insert(QFileInfo(QFile::decodeName(file)).canonicalFilePath());
    for (const QByteArray &file : {dm->getCurProfilePath(), dm->getMagneticProfilePath()}) {
        if (file.isEmpty())
            continue;
        const QString canonical = QFileInfo(QFile::decodeName(file)).canonicalFilePath();
        // A current file is added only when neither its exact spelling nor its canonical path is
        // already known; a file that does not exist has an empty canonical path, so it can only be
        // matched by spelling.
        if (!files.contains(file) && (canonical.isEmpty() || !known.contains(canonical)))
            files.append(file);
        // Recording the canonical path keeps the magnetic file from being added again when it is
        // the same file as the current one.
        known.insert(canonical);
    }
    return files;
}

int boundKeyCount(const QList<QByteArray> &files, int bindingIndex)
{
    int count = 0;
    for (const QByteArray &file : files) {
        for (const BoundKey &key : boundKeysOf(file))
            count += key.bindingIndex == bindingIndex ? 1 : 0;
    }
    return count;
}

QSet<int> referencedIndexes(const QList<QByteArray> &files)
{
    QSet<int> indexes;
    for (const QByteArray &file : files) {
        for (const BoundKey &key : boundKeysOf(file))
            indexes.insert(key.bindingIndex);
    }
    return indexes;
}

bool clearBoundKeys(const QList<QByteArray> &files, int bindingIndex)
{
    for (const QByteArray &file : files) {
        QList<BoundKey> bound = boundKeysOf(file);
        // Drops every key bound to another index, leaving only the keys to clear in this file.
        bound.erase(std::remove_if(bound.begin(), bound.end(),
                                   [bindingIndex](const BoundKey &key) { return key.bindingIndex != bindingIndex; }),
                    bound.end());
        // A file with no such keys is never opened for writing.
        if (bound.isEmpty())
            continue;
        // The batch gathers the deletions so the file is written once, on commit.
        CTavrixXMLBatch batch(file);
        for (const BoundKey &key : qAsConst(bound)) {
            // The store removes a key's item whatever name it was stored with.
            if (!CTavrixXML_DeleteProFileMacroWithKeyInfoItem(file, key.profile, key.keyCode, QByteArray()))
                return false;
        }
        if (!batch.commit()) {
            qCDebug(lcKeys) << "Keys bound to advanced key" << bindingIndex << "not cleared in" << file;
            return false;
        }
    }
    return true;
}

}  // namespace SeniorKeyBindings
