/*
 * Carries out profile edits on the current layer file through the CTavrixXML store, keeping the
 * file path, profile index and layer that the page sets and reads back. Editing operations first
 * call layerFilesReady, read the list with nodes, group multi-step writes in a CTavrixXMLBatch
 * that reaches the file only on commit, and report outcomes through notice as sigNotice. Sleep
 * times take their own path: submitSleepTime keeps a pending record and starts a single-shot
 * timer, and whichever comes first, onSleepTimeAcknowledged or the timeout, runs finishSleepTime,
 * which stores the times only when acknowledged.
 */
#include "devicepage/profilecontroller.h"

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "devicelink/keyboardwideprofile.h"
#include "devicepage/profiledefaults.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/macrocopies.h"
#include "model/keyoperatetype.h"
#include "sdk/tavrixxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// Key-grid size; a cell at row r, column c is entry r * 22 + c of the data manager's key-button
// list.
constexpr int kGridColumns = 22;
constexpr int kGridRows = 6;

// Swaps the file name of layerFile for the layer's file in the same folder, e.g.
// "/a/b/appProfile_Default.xml" with layer 1 gives "/a/b/appProfile_FN.xml"; any layer other than
// 0 gives the FN file.
QString profileFileName(const QString &layerFile, int layer)
{
    const int slash = layerFile.lastIndexOf(QLatin1Char('/'));
    // With no slash the folder is empty and the result starts at "/", e.g. "/appProfile_FN.xml".
    const QString folder = slash >= 0 ? layerFile.left(slash) : QString();
    return folder + QLatin1Char('/')
        + QLatin1String(layer == 0 ? ProfileController::kDefaultLayerFile : ProfileController::kFnLayerFile);
}

// The file and reason of the store call that just failed, or fallback when the
// store gave none.
QString failureText(const QString &fallback)
{
    const QString reason = CTavrixXML_FailureText(CTavrixXML_LastFailure());
    return reason.isEmpty() ? fallback : reason;
}

}  // namespace

ProfileController::ProfileController(QObject *parent) : QObject(parent)
{ }

ProfileController::~ProfileController() = default;

void ProfileController::setPresetDevice(int keyCount, const QString &modelName)
{
    m_keyCount = keyCount;
    m_modelName = modelName;
}

void ProfileController::setDialogParent(QWidget *parent)
{
    // Replaces any dialogs made earlier, including ones made lazily without a parent.
    m_widgetDialogs = std::make_unique<WidgetProfileDialogs>(parent);
}

// An injected dialog object wins; otherwise the widget dialogs are made on first use, without a
// parent when setDialogParent was never called.
ProfileDialogs *ProfileController::dialogs()
{
    if (m_dialogs)
        return m_dialogs;
    if (!m_widgetDialogs)
        m_widgetDialogs = std::make_unique<WidgetProfileDialogs>(nullptr);
    return m_widgetDialogs.get();
}

QList<ProfileNode> ProfileController::nodes(const QByteArray &path) const
{
    QList<ProfileNode> list;
    CTavrixXML_SelectProFileAllNodes(path, list);
    return list;
}

void ProfileController::notice(const QString &text, NoticePlace place)
{
    Q_EMIT sigNotice(text, place);
}

// The index and sigCurrentProfileChanged change even when storing the index fails; only the return
// value reports that.
bool ProfileController::makeCurrent(int index)
{
    const bool stored = CTavrixXML_ModifyXMLFileProfileIndex(m_profilePath, index);
    m_profileIndex = index;
    Q_EMIT sigCurrentProfileChanged();
    return stored;
}

int ProfileController::resolveCurrentIndex(const QByteArray &path)
{
    const int stored = CTavrixXML_GetCreateXMLFileProfileIndex(path);
    // A stored index of 0 or below, or one naming no profile, falls through to the first listed
    // profile.
    if (stored > 0 && CTavrixXML_IsExistenceSelectProfileNode(path, QByteArray::number(stored)))
        return stored;
    QList<ProfileNode> list;
    CTavrixXML_SelectProFileAllNodes(path, list);
    if (list.isEmpty())
        return -1;
    // The store write is not checked; the first index is returned either way.
    const int first = list.first().index.toInt();
    CTavrixXML_ModifyXMLFileProfileIndex(path, first);
    return first;
}

// Each unwanted character becomes "_", e.g. "a/b:c" gives "a_b_c"; the length never changes.
QString ProfileController::exportFileName(const QString &profileName)
{
    QString name = profileName;
    for (QChar &c : name) {
        // Separators, control characters and the characters that file dialogs and
        // other systems' file names do not take as typed.
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\<>:\"|?*&").contains(c))
            c = QLatin1Char('_');
    }
    // "." and ".." would name directories, so they are refused like an empty name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

void ProfileController::setKeysSelectable(const QList<QPair<int, int>> &cells, bool selectable)
{
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonList();
    for (const QPair<int, int> &cell : cells) {
        // Cells outside the 6 × 22 grid are skipped, as are positions past the end of the list and
        // null buttons.
        if (cell.first < 0 || cell.first >= kGridRows || cell.second < 0 || cell.second >= kGridColumns)
            continue;
        // Row 2, column 3 gives position 2 * 22 + 3 = 47.
        const int position = cell.first * kGridColumns + cell.second;
        if (position < keys.size() && keys.at(position)) {
            keys.at(position)->setSelectable(selectable);
            keys.at(position)->update();
        }
    }
}

bool ProfileController::layerFilesReady()
{
    // No maker set counts as ready; a failing maker shows the store's reason, or the fallback
    // text.
    if (!m_layerFileMaker || m_layerFileMaker())
        return true;
    notice(failureText(tr("Create profile failed")), Failure);
    return false;
}

bool ProfileController::createProfile()
{
    if (!layerFilesReady())
        return false;
    const QList<ProfileNode> list = nodes(m_profilePath);
    if (list.size() >= kMaxProfiles) {
        notice(tr("The number of profile has reached the maximum"));
        return false;
    }
    // Empty list gives index 2; otherwise one past the last listed index, e.g. last 4 gives 5.
    const int index = list.isEmpty() ? 2 : list.last().index.toInt() + 1;
    const QByteArray indexText = QByteArray::number(index);
    if (CTavrixXML_IsExistenceSelectProfileNode(m_profilePath, indexText)) {
        notice(tr("Create failed, the index node is already existence, please checked"));
        return false;
    }
    // The profile and its defaults reach the file in one write, or not at all.
    CTavrixXMLBatch batch(m_profilePath);
    // An early return drops the batch without commit, so neither the node nor its defaults reach
    // the file.
    if (!CTavrixXML_CreateProFileXmlParentNode(m_profilePath, indexText,
                                               QStringLiteral("Profile%1").arg(index).toLatin1(), 0)
        || !ProfileDefaults(m_keyCount, m_modelName).addAll(m_profilePath, index) || !batch.commit()) {
        // Read at once: the next store call starts a new record.
        notice(failureText(tr("Create profile failed")), Failure);
        return false;
    }
    Q_EMIT sigProfileListChanged();
    notice(tr("Create profile successful"));
    return true;
}

bool ProfileController::deleteProfile()
{
    if (!layerFilesReady())
        return false;
    // A file with one profile, or none, refuses the delete.
    if (nodes(m_profilePath).size() <= 1) {
        notice(tr("Need keep at least one profile"));
        return false;
    }
    if (!CTavrixXML_DeleteProFileSelectedNode(m_profilePath, QByteArray::number(m_profileIndex))) {
        notice(failureText(tr("Delete profile failed")), Failure);
        return false;
    }
    // The first remaining profile becomes current; through makeCurrent this emits
    // sigCurrentProfileChanged instead of sigProfileListChanged.
    const QList<ProfileNode> list = nodes(m_profilePath);
    if (!list.isEmpty())
        makeCurrent(list.first().index.toInt());
    notice(tr("Delete profile successful"));
    return true;
}

bool ProfileController::exportProfile()
{
    if (!layerFilesReady())
        return false;
    // An empty folder means the dialog was cancelled.
    const QString folder = dialogs()->chooseExportFolder(m_desktopPath);
    if (folder.isEmpty()) {
        notice(tr("Please select save directory first"));
        return false;
    }
    QString name;
    if (!currentProfileName(&name)) {
        notice(tr("This index node non-existent"));
        return false;
    }
    const QString fileName = exportFileName(name);
    if (fileName.isEmpty()) {
        notice(tr("The profile name cannot be used as a file name"));
        return false;
    }
    // The sanitised name plus ".xml" inside the chosen folder.
    const QString target = QDir(folder).filePath(fileName + QLatin1String(".xml"));
    // Declining the overwrite returns false with no notice.
    if (QFileInfo::exists(target) && !dialogs()->confirmOverwrite(target))
        return false;
    // A missing target is made by the export itself, so a refused export leaves
    // no empty file behind.
    const bool exported
        = CTavrixXML_ProFileExport(m_profilePath, QFile::encodeName(target), QByteArray::number(m_profileIndex), 0);
    if (exported) {
        notice(tr("Export profile successful"));
        return true;
    }
    // A target that is no earlier export is refused as it is, not as a damaged store.
    const CTavrixXMLFailureKind kind = CTavrixXML_LastFailure().kind;
    const bool writeFailed = kind == CTavrixXMLFailureKind::CannotWrite || kind == CTavrixXMLFailureKind::DiskFull;
    notice(writeFailed ? failureText(tr("Export profile failed")) : tr("Export profile failed"), Failure);
    return false;
}

bool ProfileController::importProfile()
{
    // The file is asked for before the layer files are checked, so a cancelled dialog stops before
    // any store work.
    const QString file = dialogs()->chooseImportFile(m_desktopPath);
    if (file.isEmpty()) {
        notice(tr("Please select import file first"), AtCentre);
        return false;
    }
    if (!layerFilesReady())
        return false;
    if (nodes(m_profilePath).size() >= kMaxProfiles) {
        notice(tr("The number of profile has reached the maximum"));
        return false;
    }
    const QByteArray importPath = QFile::encodeName(file);
    const QList<ProfileNode> imported = nodes(importPath);
    // The import takes the last profile listed in the chosen file, or "1" when it lists none.
    const QByteArray importIndex = imported.isEmpty() ? QByteArrayLiteral("1") : imported.last().index;
    // Snapshot before importing: any index missing from it afterwards belongs to the imported
    // profile.
    const QList<ProfileNode> before = nodes(m_profilePath);
    // The import and its new name reach the file in one write: a kill in between
    // must not leave two profiles of one name.
    CTavrixXMLBatch batch(m_profilePath);
    if (!CTavrixXML_ProFileImport(m_profilePath, importPath, importIndex)) {
        notice(failureText(tr("Import profile failed")), Failure);
        return false;
    }
    // Two profiles of one name cannot be told apart in the list: the imported one
    // gets the first free "Name (n)".
    QString renamedFrom;
    QString newName;
    QStringList names;
    // Names taken before the import; the imported profile's own name is not among them.
    for (const ProfileNode &node : before)
        names << QString::fromUtf8(node.name);
    // Only the first new node is looked at: a free name ends the loop with no rename, a taken one
    // is renamed once.
    for (const ProfileNode &node : nodes(m_profilePath)) {
        if (std::any_of(before.cbegin(), before.cend(),
                        [&](const ProfileNode &old) { return old.index == node.index; }))
            continue;
        const QString name = QString::fromUtf8(node.name);
        if (!names.contains(name))
            break;
        // With "Keys" and "Keys (2)" taken this gives "Keys (3)".
        newName = distinctName(name, names);
        if (!CTavrixXML_ModifyProfileNodeInfo(m_profilePath, node.index, newName.toUtf8())) {
            notice(failureText(tr("Import profile failed")), Failure);
            return false;
        }
        renamedFrom = name;
        break;
    }
    // A profile made for another model may give keys functions this keyboard cannot
    // perform (side lights, connections, advanced keys it lacks, keys it keeps to itself
    // or does not have): those keys keep their own function.
    QList<int> leftOut;
    // Each new node is filtered and the codes of all of them collect in leftOut; a store failure
    // leaves the batch uncommitted.
    for (const ProfileNode &node : nodes(m_profilePath)) {
        const bool isNew = std::none_of(before.cbegin(), before.cend(),
                                        [&](const ProfileNode &old) { return old.index == node.index; });
        if (isNew && !dropWhatKeyboardCannotHold(node.index, &leftOut)) {
            notice(failureText(tr("Import profile failed")), Failure);
            return false;
        }
    }
    if (!batch.commit()) {
        notice(failureText(tr("Import profile failed")), Failure);
        return false;
    }
    Q_EMIT sigProfileListChanged();
    // %1 is the new name and %2 the taken one.
    QString text = renamedFrom.isEmpty()
        ? tr("Import profile successful")
        : tr("Import profile successful, as \"%1\": the name \"%2\" is taken").arg(newName, renamedFrom);
    if (!leftOut.isEmpty()) {
        QStringList keys;
        // As the picture names the key; a key the keyboard lacks by the soft keyboard's name.
        const DDataManager *dm = DDataManager::getInstance();
        const QMap<int, keyboardButCustom *> buttons = dm->getKeyButtonMap();
        const QMap<int, QString> captions = dm->getKeyCharMap();
        for (int code : qAsConst(leftOut)) {
            const keyboardButCustom *button = buttons.value(code);
            // The picture's own caption comes first, then the key-character map, then the code as
            // a number.
            const QString caption = button ? button->keyCharacter() : captions.value(code, QString::number(code));
            keys << KeyNameText::readableKey(code, caption);
        }
        text += QLatin1Char('\n')
            + tr("Left at their own function, as this keyboard cannot hold what the profile "
                 "gives them: %1")
                  .arg(keys.join(QStringLiteral(", ")));
    }
    notice(text);
    return true;
}

bool ProfileController::dropWhatKeyboardCannotHold(const QByteArray &profileIndex, QList<int> *leftOut) const
{
    // With no abilities set every key keeps what the profile gives it.
    if (!m_abilities)
        return true;
    const KeyboardAbilities abilities = m_abilities();
    QList<QByteArray> codes;
    if (!CTavrixXML_ProFileKeyInfoSelectAll(m_profilePath, profileIndex, codes))
        return false;
    for (const QByteArray &code : qAsConst(codes)) {
        KeyOperateInfo item = KeyOperateInfo::empty();
        CTavrixXML_SelectProFileKeyOperateInfo(m_profilePath, profileIndex, code, &item);
        // The FN flag comes from the current layer, so the same item can pass on one layer and
        // fail on the other.
        if (abilities.canPerform(item, code.toInt(), m_currentLayer == 1))
            continue;
        // The key's macro copy is dropped before its key item is deleted; either failing stops the
        // filtering with false.
        if (!MacroCopies::dropCopyLeftBy(m_profilePath, profileIndex, code, KeyOperateType_Unknown, QByteArray())
            || !CTavrixXML_DeleteProFileMacroWithKeyInfoItem(m_profilePath, profileIndex, code, QByteArray()))
            return false;
        leftOut->append(code.toInt());
    }
    return true;
}

QString ProfileController::distinctName(const QString &name, const QStringList &taken)
{
    // Counting starts at 2 and stops at the first free candidate; taken holds finitely many
    // strings, so one is always found.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name, QString::number(n));
        if (!taken.contains(candidate))
            return candidate;
    }
}

bool ProfileController::currentProfileName(QString *name) const
{
    ProfileNodeInfo info;
    if (!CTavrixXML_SelectProfileNodeInfo(m_profilePath, QByteArray::number(m_profileIndex), &info))
        return false;
    if (name)
        *name = QString::fromUtf8(info.name);
    return true;
}

bool ProfileController::renameProfile(const QString &name)
{
    if (name.isEmpty()) {
        notice(tr("Profile name can't empty"));
        return false;
    }
    if (!layerFilesReady())
        return false;
    QString current;
    // The unchanged check runs only when the current name can be read; otherwise the rename goes
    // ahead.
    if (currentProfileName(&current) && current == name) {
        notice(tr("The profile name is unchanged"));
        return false;
    }
    if (!CTavrixXML_ModifyProfileNodeInfo(m_profilePath, QByteArray::number(m_profileIndex), name.toUtf8())) {
        notice(failureText(tr("Modify profile info failed")), Failure);
        return false;
    }
    Q_EMIT sigProfileListChanged();
    notice(tr("Modify profile info successful"));
    return true;
}

bool ProfileController::resetProfile()
{
    if (!layerFilesReady())
        return false;
    // Declining the confirmation returns false with no notice.
    if (!dialogs()->confirmReset())
        return false;
    QString name;
    const QByteArray index = QByteArray::number(m_profileIndex);
    // The profile is removed and made again in memory and written once: should any
    // step fail the file keeps its old bytes, so the profile is never lost.
    CTavrixXMLBatch batch(m_profilePath);
    // The name is read first so the recreated node keeps it; the chain stops at the first failing
    // step and the batch is never committed.
    if (!currentProfileName(&name) || !CTavrixXML_DeleteProFileSelectedNode(m_profilePath, index)
        || !CTavrixXML_CreateProFileXmlParentNode(m_profilePath, index, name.toUtf8(), 0)
        || !ProfileDefaults(m_keyCount, m_modelName).addAll(m_profilePath, m_profileIndex) || !batch.commit()) {
        notice(failureText(tr("Reset the current profile failed")), Failure);
        return false;
    }
    // The order is reload, keyboard reset, notice, then a request for the sleep times.
    Q_EMIT sigCurrentProfileChanged();
    Q_EMIT sigResetKeyboard();
    notice(tr("Reset the current profile successful"));
    Q_EMIT sigAskSleepTime();
    return true;
}

bool ProfileController::selectProfile(int index)
{
    // An index naming no profile returns false without emitting anything.
    if (!CTavrixXML_IsExistenceSelectProfileNode(m_profilePath, QByteArray::number(index)))
        return false;
    return makeCurrent(index);
}

bool ProfileController::switchProfileFromKeyboard(int index)
{
    // The keyboard's stored switch function may name a profile deleted since.
    if (m_profilePath.isEmpty() || !CTavrixXML_IsExistenceSelectProfileNode(m_profilePath, QByteArray::number(index)))
        return false;
    return makeCurrent(index);
}

bool ProfileController::switchLayer(int pageIndex)
{
    if (pageIndex == m_currentLayer)
        return false;
    // A file that cannot be made is told; the switch shows what there is.
    layerFilesReady();
    // The layer changes even when the path is empty and false is returned below.
    m_currentLayer = pageIndex;
    // Without a device's files there is no folder to find the other layer in.
    if (m_profilePath.isEmpty())
        return false;
    m_profilePath = QFile::encodeName(profileFileName(QFile::decodeName(m_profilePath), pageIndex));
    // The new file's current profile is found or set by resolveCurrentIndex, and may be -1 when it
    // lists none.
    m_profileIndex = resolveCurrentIndex(m_profilePath);
    Q_EMIT sigCurrentProfileChanged();
    return true;
}

bool ProfileController::refreshMacroCopy(const QString &macroIndex)
{
    const QByteArray macro = macroIndex.toLatin1();
    const QByteArray index = QByteArray::number(m_profileIndex);
    // A count of 0 or below means no key of the current profile plays this macro.
    if (CTavrixXML_GetProFileValueNum(m_profilePath, index, "1", macro) <= 0)
        return false;
    // Macro "7" has its copy under node "Macro7".
    const QByteArray node = "Macro" + macro;
    // The old copy goes first and its result is not checked; a macro missing from the macro file
    // leaves an empty event list.
    CTavrixXML_DeleteProFileBindMacroNode(m_profilePath, index, macro, node);
    QList<MacroEventItem> events;
    CTavrixXML_SelectAllKeyOrMouseEvent(DDataManager::getInstance()->getMacroXmlPath(), macro, events);
    return CTavrixXML_AddProFileBindMacroItem(m_profilePath, index, events, macro, node);
}

bool ProfileController::saveCustomLightColors(int slot)
{
    // Without a slot in use there is no stored light these colours belong to.
    if (slot < 0)
        return false;
    const QByteArray slotText = QByteArray::number(slot);
    const QByteArray index = QByteArray::number(m_profileIndex);
    // One key per change, a hundred or more of them: written to the file once.
    CTavrixXMLBatch batch(m_profilePath);
    // Clearing first means keys turned black since the last save leave the slot.
    if (!CTavrixXML_ClearProFileCustomLightNode(m_profilePath, index, slotText))
        return false;
    bool saved = true;
    for (keyboardButCustom *key : DDataManager::getInstance()->getKeyButtonList()) {
        const QColor color = key ? key->customLightColor() : QColor();
        // Null keys and pure black keys are not written, so black means no entry in the slot.
        if (!key || (color.red() == 0 && color.green() == 0 && color.blue() == 0))
            continue;
        CustomLightDataInfo item;
        // qstrncpy cuts each text to its buffer and always ends it with a terminator.
        qstrncpy(item.keyCode, QByteArray::number(key->keyDec()).constData(), sizeof(item.keyCode));
        qstrncpy(item.codeName, key->keyCharacter().toLatin1().constData(), sizeof(item.codeName));
        // Row goes to indexX and column to indexY, matching the grid position
        // loadCustomLightColors rebuilds.
        item.indexX = key->keyRow();
        item.indexY = key->keyColumn();
        item.colorR = color.red();
        item.colorG = color.green();
        item.colorB = color.blue();
        item.transparentNum = 128;
        // A failed add is remembered, yet the remaining keys are still written.
        saved = CTavrixXML_AddProFileCustomLightDataInfo(m_profilePath, index, slotText, item) && saved;
    }
    // The batch is committed even after a failed add; true needs both the commit and every add.
    return batch.commit() && saved;
}

void ProfileController::loadCustomLightColors(const QByteArray &slot)
{
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonList();
    // Every key is blackened first, so a key the slot does not list ends black.
    const QColor black(0, 0, 0);
    for (keyboardButCustom *key : keys) {
        if (key) {
            key->setKeyColor(black);
            key->setCustomLightColor(black);
        }
    }
    QList<CustomLightDataInfo> items;
    CTavrixXML_ProFileCustomLightInfoSelectAll(m_profilePath, QByteArray::number(m_profileIndex), slot, items);
    for (const CustomLightDataInfo &item : qAsConst(items)) {
        // Stored places outside the 6 × 22 grid, or past the key list, are skipped.
        if (item.indexX < 0 || item.indexX >= kGridRows || item.indexY < 0 || item.indexY >= kGridColumns)
            continue;
        const int position = item.indexX * kGridColumns + item.indexY;
        if (position >= keys.size() || !keys.at(position))
            continue;
        // Stored channels are clamped into 0–255, e.g. 300 becomes 255 and -5 becomes 0.
        const QColor color(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255), qBound(0, item.colorB, 255));
        keys.at(position)->setKeyColor(color);
        keys.at(position)->setCustomLightColor(color);
    }
}

bool ProfileController::submitSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus,
                                        std::function<void(bool)> done)
{
    // Each refusal comes before any wait starts: a light time above the keyboard time, then a
    // keyboard time below 300 seconds, e.g. 240.
    if (lightSleepTime > keyboardSleepTime) {
        notice(tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return false;
    }
    if (keyboardSleepTime < kKeyboardSleepMinSeconds) {
        notice(tr("Keyboard enters sleep time is too short"));
        return false;
    }
    // A second submission while one waits is refused without a notice.
    if (m_sleepWaiting)
        return false;
    // The target profile is fixed now, so switching profiles during the wait does not move where
    // the times are stored.
    const KeyboardWideProfile::Ref profile = KeyboardWideProfile::defaultLayer(m_profilePath, m_profileIndex);
    m_pendingSleep
        = {lightSleepTime, keyboardSleepTime, prohibitSleepStatus, profile.isValid() ? profile.path : QByteArray(),
           profile.index,  std::move(done)};
    m_sleepWaiting = true;
    // The timer is made once and reused; its timeout ends the wait as not acknowledged.
    if (!m_sleepTimer) {
        m_sleepTimer = new QTimer(this);
        m_sleepTimer->setSingleShot(true);
        connect(m_sleepTimer, &QTimer::timeout, this, [this] { finishSleepTime(false); });
    }
    // The timer runs before the send signal, so an acknowledgement delivered during the emit finds
    // a wait to end.
    m_sleepTimer->start(m_sleepAckWaitMs);
    // An acknowledgement that comes while the report is being sent ends the wait at once.
    Q_EMIT sigSendSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
    return true;
}

void ProfileController::onSleepTimeAcknowledged()
{
    if (m_sleepWaiting)
        finishSleepTime(true);
}

void ProfileController::finishSleepTime(bool acknowledged)
{
    // Whichever of acknowledgement and timeout comes second finds no wait and does nothing.
    if (!m_sleepWaiting)
        return;
    m_sleepWaiting = false;
    m_sleepTimer->stop();
    // The record is taken out and cleared before the callback and signal run, so they can start a
    // new submission.
    PendingSleepTime pending = std::move(m_pendingSleep);
    m_pendingSleep = {};
    bool stored = false;
    if (!acknowledged) {
        notice(tr("Sleep time set failed"), Failure);
    } else {
        DDataManager::getInstance()->setProhibitSleep(pending.prohibitSleep);
        // The keyboard time is stored in whole minutes, e.g. 600 s becomes 10 and 330 s becomes 5.
        if (pending.profilePath.isEmpty()
            || !CTavrixXML_SetProFileIntoSleepTimeInfo(pending.profilePath, pending.profileIndex, pending.lightSeconds,
                                                       pending.keyboardSeconds / 60)) {
            notice(failureText(tr("Saving the sleep time failed")), Failure);
        } else {
            notice(tr("Sleep time has been set"));
            stored = true;
        }
    }
    // The callback runs before sigSleepTimeSubmitted, both with the same stored flag.
    if (pending.done)
        pending.done(stored);
    Q_EMIT sigSleepTimeSubmitted(stored);
}
