// Editing in the macro editor: adding and deleting macros, selecting, inserting,
// changing, moving, deleting and clearing the events of the current macro.

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "devicepage/profiledialogs.h"
#include "keys/macrocopies.h"
#include "macros/dmacroeventview.h"
#include "macros/dmacrolistview.h"
#include "macros/dmacropage.h"
#include "macros/macroeventtext.h"
#include "model/logcategories.h"
#include "sdk/tavrixxml.h"
#include "ui_dmacropage.h"

#include <QScrollBar>

namespace {

// Insert is refused once the current macro already shows this many event rows.
constexpr int kMaxRows = 40;

// The code stored for a press and for a release of one mouse button, and the caption stored with
// both; onKeyOrMouseEventClick matches the same six codes to check the button in the property
// panel.
struct MouseButtonCodes
{
    int press;
    int release;
    const char *caption;
};
constexpr MouseButtonCodes kLeft {513, 514, "Left Click"};
constexpr MouseButtonCodes kCenter {519, 520, "Center Click"};
constexpr MouseButtonCodes kRight {516, 517, "Right Click"};

}  // namespace

void DMacroPage::on_pushButton_Add_clicked()
{
    // Pressed before the list was first read: it is read now, so that what follows
    // acts on the macros as they are stored.
    if (!m_listLoaded)
        loadMacroList();
    // The list is read fresh from the store rather than from the view, so the limit and the free
    // index count every stored macro.
    QList<MacroNode> nodes;
    if (!stored(CTavrixXML_SelectMacroAllNodes(m_macroXmlPath, nodes)))
        return;
    // The failure stays until read, unlike a notice, and nothing is written.
    if (nodes.size() >= kMaxMacros) {
        showFailure(QObject::tr("Add macro failed: the store already holds %1 macros").arg(kMaxMacros));
        return;
    }
    // An index keys still play would make them play the new macro.
    const int index = MacroEventText::indexForAdd(nodes, MacroCopies::playedMacros(layerFiles()));
    // The name starts from the index, e.g. index 3 gives "Macro3", and uniqueName keeps it apart
    // from the names the store already holds.
    const QString name = MacroEventText::uniqueName(nodes, QString("Macro%1").arg(index));
    if (!stored(CTavrixXML_CreateMacroXmlParentNode(m_macroXmlPath, QByteArray::number(index), name.toUtf8())))
        return;
    // Reloading with the new index selects the new macro and scrolls it into view.
    loadMacroList(QString::number(index));
    showNotice(QObject::tr("Add macro successful"));
    DDataManager::getInstance()->notifyMacroListChanged();
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    // Nothing is deleted while a recording runs.
    if (m_isRecording)
        return;
    const QByteArray index = strMacroIndex.toLatin1();
    const QList<QByteArray> files = layerFiles();
    // The number of keys in the layer files that play this index; with none, the macro goes
    // without a question.
    const int keys = MacroCopies::keysPlaying(files, index);
    if (keys > 0) {
        const QString question = QObject::tr("Keys that play the macro \"%1\": %2. Delete the macro? Those keys get "
                                             "their default function back.")
                                     .arg(strMacroName, QString::number(keys));
        // A question set with setDeleteQuestion answers in place of the yes/no box.
        const bool confirmed = m_deleteQuestion ? m_deleteQuestion(strMacroName, keys)
                                                : WidgetProfileDialogs::askYesNo(this, windowTitle(), question);
        if (!confirmed)
            return;
        // The keys first: a kill after them leaves the macro with fewer keys, never a
        // key that plays a macro which is gone.
        if (!MacroCopies::releaseMacro(files, index)) {
            qCDebug(lcMacro) << "Macro" << index << "kept: not every key playing it could be changed";
            showFailure(QObject::tr("Delete macro failed: the keys that play it could not be changed"));
            return;
        }
    }
    // A failed store call shows its reason and returns, and the list keeps the macro.
    if (!stored(CTavrixXML_DeleteMacroNode(m_macroXmlPath, index)))
        return;
    // Only a request that came from the list view removes its row here.
    if (sender() == m_macroList)
        m_macroList->removeMacro(strMacroIndex);
    showNotice(QObject::tr("Delete macro successful"));
    // A key's open Macro page must not offer the macro any more.
    DDataManager::getInstance()->notifyMacroListChanged();

    // Deleting another macro than the current one leaves the event list as it is.
    if (strMacroIndex != curMacroIndex)
        return;
    m_macroList->setSelectedRow(-1);
    QList<MacroNode> nodes;
    // The result is not checked: an empty node list falls through to the empty editor below.
    CTavrixXML_SelectMacroAllNodes(m_macroXmlPath, nodes);
    if (!nodes.isEmpty() && m_macroList->macroCount() > 0) {
        // The flag is set before the click that makes the first remaining macro current.
        selectFirstOnReload = true;
        onMacroItemMouseClicked(m_macroList->macroIndexAt(0), m_macroList->macroNameAt(0));
        return;
    }
    // No macro is left: nothing is current and the empty page shows.
    curMacroIndex.clear();
    curMacroName.clear();
    emptyEventList();
}

int DMacroPage::delayOfField(const QString &text)
{
    // Text that is negative or does not parse comes out of toInt below zero and is taken as 0;
    // "70000" gives a failure and -1.
    const int delay = qMax(0, MacroEventText::toInt(text));
    // A field takes five digits, so 99999 can be typed; the keyboard holds no more than 65535.
    if (delay > kMaxDelayMs) {
        showFailure(QObject::tr("The delay can be at most %1 ms").arg(kMaxDelayMs));
        return -1;
    }
    return delay;
}

bool DMacroPage::stored(bool ok)
{
    // Returns ok unchanged so that store calls can be wrapped inline.
    if (!ok) {
        // Read at once: the next store call starts a new record.
        const QString reason = CTavrixXML_FailureText(CTavrixXML_LastFailure());
        // An empty reason falls back to a general text.
        showFailure(reason.isEmpty() ? QObject::tr("Saving the macro failed") : reason);
    }
    return ok;
}

void DMacroPage::reloadCurrentMacro()
{
    // Selecting the current macro again reads its events from the store; without a current macro
    // nothing happens.
    if (!curMacroIndex.isEmpty())
        onMacroItemMouseClicked(curMacroIndex, curMacroName);
}

void DMacroPage::emptyEventList()
{
    // pressCount is left as it is; only the rows, the selection look and the total delay are
    // reset.
    clearEventRows();
    m_eventList->clearSelectionLook();
    totalDelay = 0;
    showTotalDelay();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showFailure(QObject::tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    showNotice(QObject::tr("Modify macro name successful"));
    const int current = m_macroList->selectedRow();
    // The name is taken only when the selected row is the current macro, so curMacroName stays in
    // step with what was renamed.
    if (current >= 0 && m_macroList->macroIndexAt(current) == curMacroIndex)
        curMacroName = m_macroList->macroNameAt(current);
}

void DMacroPage::onKeyOrMouseEventClick(int row)
{
    // Rows out of the model's range are ignored.
    if (row < 0 || row >= m_events->count())
        return;
    const MacroEventModel::Event event = m_events->at(row);
    ui->lineEdit_PressKey->clear();
    // Any state containing "down" is taken as a press, every other as a release; selectedIsUp
    // holds the same as 0 or 1 for the store calls in Modify.
    const bool isDown = event.operateExplain.contains("down");
    selectedOperateExplain = isDown ? "down" : "up";
    selectedIsUp = isDown ? 0 : 1;
    selectedMark = event.mark;
    ui->lineEdit_DelayNum->setText(event.delay);

    if (event.type == "key") {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (event.type == "mouse") {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }

    // A code outside the three buttons leaves all three unchecked.
    if (event.type.contains("mouse")) {
        const QString &keyCode = event.keyCode;
        QRadioButton *button = nullptr;
        if (keyCode == "513" || keyCode == "514")
            button = ui->radioButton_1left;
        else if (keyCode == "519" || keyCode == "520")
            button = ui->radioButton_2center;
        else if (keyCode == "516" || keyCode == "517")
            button = ui->radioButton_3right;
        // The three buttons are exclusive; none checked needs the group switched off a moment.
        ui->radioButton_1left->setAutoExclusive(false);
        ui->radioButton_2center->setAutoExclusive(false);
        ui->radioButton_3right->setAutoExclusive(false);
        for (QRadioButton *b : {ui->radioButton_1left, ui->radioButton_2center, ui->radioButton_3right})
            b->setChecked(b == button);
        ui->radioButton_1left->setAutoExclusive(true);
        ui->radioButton_2center->setAutoExclusive(true);
        ui->radioButton_3right->setAutoExclusive(true);
    } else {
        const QString name = KeyNameText::readableKey(event.keyCode.toInt(), event.codeName);
        // The length limit is set to the name's length, at least 1, so the whole readable name
        // fits.
        ui->lineEdit_PressKey->setMaxLength(qMax(1, name.length()));
        ui->lineEdit_PressKey->setText(name);
    }
    // The rows of the mark in the clicked state show selected, its partner highlighted.
    m_eventList->setCurrentEventRow(row);
    m_eventList->setSelectionLook(selectedMark, event.operateExplain);
}

void DMacroPage::onDeleteKeyAndMouseEvent(int row)
{
    if (row < 0 || row >= m_events->count())
        return;
    const QString mark = m_events->at(row).mark;
    // As before each event change in this file, the macro is marked before the store is written.
    MacroCopies::markPending(m_macroXmlPath, curMacroIndex.toLatin1());
    if (!stored(CTavrixXML_DeleteEventItem(m_macroXmlPath, curMacroIndex.toLatin1(), mark.toLatin1())))
        return;
    // The store drops every event of the mark; a file edited by hand may hold more than one
    // pair under it, and the list must show what the store keeps, where it showed it.
    const int scrolled = m_eventList->verticalScrollBar()->value();
    const QVector<MacroEventModel::Event> removed = m_events->removeMark(mark);
    m_eventList->verticalScrollBar()->setValue(scrolled);
    // Each removed press takes one from pressCount and every removed event its delay from the
    // total; a pair with delays 100 and 50 lowers the total by 150.
    for (const MacroEventModel::Event &gone : removed) {
        if (gone.operateExplain == QLatin1String("down"))
            --pressCount;
        totalDelay -= MacroEventText::toInt(gone.delay);
    }
    showTotalDelay();
    showDownloadLimit();
    notifyMacroListChanged();
    m_eventList->setCurrentEventRow(-1);
    if (m_events->count() == 0)
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

bool DMacroPage::rewriteCurrentMacro()
{
    const QByteArray index = curMacroIndex.toLatin1();
    // recordedEvents is reused as the buffer for the whole event list as the model now holds it.
    recordedEvents.clear();
    recordedEvents.reserve(m_events->count());
    for (const MacroEventModel::Event &e : m_events->events())
        recordedEvents.append(MacroEventText::make({e.mark, e.delay, e.type, e.keyCode, e.codeName, e.operateExplain}));
    // One write: a kill leaves the macro as it was or as it is now, never gone or empty.
    MacroCopies::markPending(m_macroXmlPath, index);
    CTavrixXMLBatch batch(m_macroXmlPath);
    // The && chain stops at the first failed call, and then the batch is not committed.
    return stored(CTavrixXML_DeleteMacroNode(m_macroXmlPath, index)
                  && CTavrixXML_CreateMacroXmlParentNode(m_macroXmlPath, index, curMacroName.toUtf8())
                  && CTavrixXML_AddKeyOrMouseEventItem(m_macroXmlPath, recordedEvents, index) && batch.commit());
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (curMacroIndex.isEmpty()) {
        showNotice(QObject::tr("Please create or select a macro first"));
        return;
    }
    // An empty list has one place for the first event: no row to choose.
    const bool empty = m_events->count() == 0;
    // With rows present, the event list's current row is the place; -1 means none was chosen.
    const int selected = empty ? 0 : m_eventList->currentEventRow();
    if (selected < 0) {
        showNotice(QObject::tr("Please select a specific location first"));
        return;
    }
    // The Key page needs a key taken by the key field; the mouse page always has a button.
    if (ui->radioButton_Key->isChecked() && enteredKeyCaption.isEmpty()) {
        showNotice(QObject::tr("Please enter a key"));
        return;
    }
    if (m_events->count() >= kMaxRows) {
        showFailure(QObject::tr("The record of events has reached the limit"));
        return;
    }

    QString type = "key";
    int pressCode = enteredKeyCode;
    int releaseCode = enteredKeyCode;
    QString caption = enteredKeyCaption;
    if (ui->radioButton_Mouse->isChecked()) {
        // Neither Center nor Right checked means Left.
        const MouseButtonCodes &b = ui->radioButton_MouseCenter->isChecked() ? kCenter
            : ui->radioButton_MouseRight->isChecked()                        ? kRight
                                                                             : kLeft;
        type = "mouse";
        pressCode = b.press;
        releaseCode = b.release;
        caption = QString::fromLatin1(b.caption);
    }
    // The press and the release share one new mark, which later pairs them up.
    const QString mark = QString::number(nextMarkBase());
    // The pair goes against the selected row; the selection stays on that row, which
    // moves down by two when the pair goes before it.
    const bool after = ui->radioButton_InsertAfter->isChecked() && !empty;
    // With row 3 selected, After puts the pair at rows 4 and 5; Before puts it at rows 3 and 4,
    // and the selected row becomes 5.
    const int position = after ? selected + 1 : selected;
    insertEventRow(mark, 0, type, pressCode, caption, "down", position);
    insertEventRow(mark, 0, type, releaseCode, caption, "up", position + 1);

    // The model is changed first and written whole; when the write fails, the reload shows what
    // the store kept.
    if (!rewriteCurrentMacro()) {
        reloadCurrentMacro();
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    showDownloadLimit();
    showNotice(QObject::tr("Insert successful"));
    notifyMacroListChanged();
    // One press is counted per pair, only after the write succeeded.
    ++pressCount;
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    const int row = m_eventList->currentEventRow();
    if (row < 0) {
        showNotice(QObject::tr("Please select a specific location first"));
        return;
    }
    MacroEventModel::Event selected = m_events->at(row);
    QString keyText = ui->lineEdit_PressKey->text();
    // A mouse event may have an empty key field; a keyboard event may not.
    if (keyText.isEmpty() && ui->radioButton_KeyboardEvent->isChecked()) {
        showNotice(QObject::tr("Please enter a key"));
        return;
    }

    QString keyCode = selected.keyCode;
    QString caption = selected.codeName;
    // The field shows a key's readable name; the event keeps the key's caption.
    if (keyText != KeyNameText::readableKey(keyCode.toInt(), caption)) {
        keyCode = QString::number(enteredKeyCode);
        caption = enteredKeyCaption;
    }
    const QString type = ui->radioButton_KeyboardEvent->isChecked() ? "key" : "mouse";
    const MouseButtonCodes *button = nullptr;
    if (type == "mouse") {
        if (ui->radioButton_1left->isChecked())
            button = &kLeft;
        else if (ui->radioButton_2center->isChecked())
            button = &kCenter;
        else if (ui->radioButton_3right->isChecked())
            button = &kRight;
        if (button) {
            // The row's own state picks the code: Right on a release row gives 517, and its
            // partner below gets 516.
            keyCode = QString::number(selectedIsUp == 1 ? button->release : button->press);
            caption = QString::fromLatin1(button->caption);
            keyText = caption;
        }
    }

    // A delay over the limit stops here, before the model or the total is touched.
    const int delayMs = delayOfField(ui->lineEdit_DelayNum->text());
    if (delayMs < 0)
        return;
    const QString delay = QString::number(delayMs);
    // The total moves by the difference: from 100 to 250 ms adds 150.
    totalDelay += delayMs - MacroEventText::toInt(selected.delay);
    showTotalDelay();
    selected.delay = QString::number(delayMs);
    m_events->setAt(row, selected);

    const QByteArray index = curMacroIndex.toLatin1();
    const QByteArray mark = selectedMark.toLatin1();
    const QString ownState = selected.operateExplain;
    // The event and its partner change in one write.
    MacroCopies::markPending(m_macroXmlPath, index);
    CTavrixXMLBatch batch(m_macroXmlPath);
    if (!stored(CTavrixXML_UpdateEventItem(
            m_macroXmlPath, index, mark, selectedIsUp,
            MacroEventText::make({selectedMark, delay, type, keyCode, caption, ownState})))) {
        reloadCurrentMacro();
        return;
    }
    // The row takes the new type, code and caption only once the store has accepted them.
    m_events->setAt(row, eventRow(selected.mark, delayMs, type, MacroEventText::toInt(keyCode), caption, ownState));

    // The partner is the first other row with the same mark and the opposite state.
    int partner = -1;
    for (int r = 0; r < m_events->count() && partner < 0; ++r)
        if (r != row && m_events->at(r).mark == selectedMark && m_events->at(r).operateExplain != ownState)
            partner = r;
    // An event without a partner (a press whose release was never recorded) changes alone.
    if (partner >= 0) {
        const MacroEventModel::Event other = m_events->at(partner);
        // The partner gets the opposite state's code but keeps its own delay.
        const int partnerState = selectedIsUp == 0 ? 1 : 0;
        QString partnerCode = keyCode;
        if (type == "mouse" && button)
            partnerCode = QString::number(partnerState == 1 ? button->release : button->press);
        if (!stored(CTavrixXML_UpdateEventItem(
                m_macroXmlPath, index, mark, partnerState,
                MacroEventText::make({selectedMark, other.delay, type, partnerCode, caption, other.operateExplain})))) {
            reloadCurrentMacro();
            return;
        }
        m_events->setAt(partner,
                        eventRow(other.mark, MacroEventText::toInt(other.delay), type,
                                 MacroEventText::toInt(partnerCode), caption, other.operateExplain));
    }
    // Both updates land only with the commit; a failed commit reloads the store's version.
    if (!stored(batch.commit())) {
        reloadCurrentMacro();
        return;
    }
    showDownloadLimit();
    showNotice(QObject::tr("Modify successful"));
    // When an earlier row shares the mark and state, the store may have changed that one instead,
    // so the list is read again.
    if (storeActsOnAnother(row))
        reloadCurrentMacro();
    notifyMacroListChanged();
}

// Moves the selected event by one row, never past its own partner.
bool DMacroPage::moveSelectedEvent(int step)
{
    const int row = m_eventList->currentEventRow();
    if (row < 0) {
        showNotice(QObject::tr("Please select a specific location first"));
        return false;
    }
    const int neighbour = row + step;
    // Moving past the first or last row does nothing and shows no notice.
    if (neighbour < 0 || neighbour >= m_events->count())
        return false;
    const MacroEventModel::Event &selected = m_events->at(row);
    const MacroEventModel::Event &next = m_events->at(neighbour);
    // A press never moves past its own release, nor a release before its press.
    if (next.mark == selected.mark && next.operateExplain != selected.operateExplain)
        return false;
    MacroCopies::markPending(m_macroXmlPath, curMacroIndex.toLatin1());
    // The store takes 1 for up and 0 for down, and 0 for a press and 1 for a release.
    if (!stored(CTavrixXML_MacroEventItemUpOrDownOperate(m_macroXmlPath, curMacroIndex.toLatin1(),
                                                         selected.mark.toLatin1(), step < 0 ? 1 : 0,
                                                         selected.operateExplain == "down" ? 0 : 1)))
        return false;
    // With a duplicated mark the store may have moved another event, so the list is read again
    // instead of moved in place.
    if (storeActsOnAnother(row)) {
        reloadCurrentMacro();
    } else {
        m_events->moveBy(row, step);
        m_eventList->scrollTo(m_events->index(neighbour));
    }
    notifyMacroListChanged();
    return true;
}

// The store finds an event by its mark and state and takes the first it holds: in a file
// edited by hand with a mark used twice, that may be another event than the row's, and
// the list then shows again what the store holds.
bool DMacroPage::storeActsOnAnother(int row) const
{
    const MacroEventModel::Event &e = m_events->at(row);
    // Only earlier rows count: e.g. rows 0 and 4 both hold a press of mark "7", so row 4 gives
    // true and row 0 false.
    for (int r = 0; r < row; ++r)
        if (m_events->at(r).mark == e.mark && m_events->at(r).operateExplain == e.operateExplain)
            return true;
    return false;
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(-1);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(1);
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    // The check is on the name; the index of the same macro is used for the writes.
    if (curMacroName.isEmpty()) {
        showNotice(QObject::tr("Please select a macro first"));
        return;
    }
    const QByteArray index = curMacroIndex.toLatin1();
    MacroCopies::markPending(m_macroXmlPath, index);
    CTavrixXMLBatch batch(m_macroXmlPath);
    // The macro is removed and made again without events in one committed batch, so it keeps its
    // index and name.
    if (!stored(CTavrixXML_DeleteMacroNode(m_macroXmlPath, index)
                && CTavrixXML_CreateMacroXmlParentNode(m_macroXmlPath, index, curMacroName.toUtf8())
                && batch.commit())) {
        reloadCurrentMacro();
        return;
    }
    clearEventRows();
    recordedEvents.clear();
    m_eventList->clearSelectionLook();
    totalDelay = 0;
    showTotalDelay();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showDownloadLimit();
    showNotice(QObject::tr("Clear record macro successful"));
    notifyMacroListChanged();
    // The press count starts again from zero with the list.
    pressCount = 0;
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // Switching to a keyboard event clears the key shown for the previous selection.
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // A mouse event starts with Left checked, so Modify always has a button.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
