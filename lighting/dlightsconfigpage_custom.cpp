// The lighting page's custom light sets: the list, choosing a set, putting it into a
// custom slot of the keyboard and uploading its key colours.
#include "appcore/ddatamanager.h"
#include "devicelink/lightmodes.h"
#include "keyboardview/keyboardbutcustom.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/dlightsconfigpage.h"
#include "model/logcategories.h"
#include "sdk/tavrixxml.h"
#include "ui_dlightsconfigpage.h"

using namespace LightModes;

// Gives the chosen row's light index as a number, or -1 when no row is chosen or its index text
// does not parse as an integer (for example "3" gives 3, and an empty text gives -1).
int DLightsConfigPage::usingCustomLightIndex() const
{
    if (!m_chosenRow)
        return -1;
    bool ok = false;
    const int index = m_chosenRow->lightIndex().toInt(&ok);
    return ok ? index : -1;
}

// A slot of -1 means no custom slot has been set yet, so nothing is uploaded.
void DLightsConfigPage::uploadCustomLightColors()
{
    if (m_customSlot != -1)
        sendCustomLedColors(m_customSlot);
}

// Adopts the slot the device reports, then switches the page to the custom mode. m_resetSlot is
// false only while onCurIndexChanged_KB_LightMode runs and is set back to true after it.
void DLightsConfigPage::followDeviceCustomLight(int, int, int usingCustomIndex)
{
    m_customSlot = usingCustomIndex;
    ui->frame_D->show();
    m_resetSlot = false;
    onCurIndexChanged_KB_LightMode(kCustomButtonId);
    m_resetSlot = true;
    Q_EMIT sigLightConfigHaveChanged(-1, m_record);
}

// Removes every layout item except the last one. That item stays, because loadCustomLightList
// inserts each row before it at count() - 1.
void DLightsConfigPage::clearCustomLightList()
{
    m_customLayout = ui->verticalLayout_39;
    while (m_customLayout->count() > 1) {
        QLayoutItem *item = m_customLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            // The widget is hidden at once, but it is destroyed only when the event loop next
            // runs.
            w->deleteLater();
        }
        delete item;
    }
    m_customRows.clear();
    // The chosen row pointed into the rows just removed, so it is dropped with them.
    m_chosenRow = nullptr;
}

// Rebuilds the list from the profile's XML. With no profile path the node list stays empty and
// only the clear takes effect.
void DLightsConfigPage::loadCustomLightList()
{
    clearCustomLightList();
    QList<CustomLightNodeInfo> nodes;
    if (!m_profilePath.isEmpty())
        CTavrixXML_SelectProFileCustomLightAllNodes(m_profilePath, indexText(), nodes);
    for (const CustomLightNodeInfo &node : nodes) {
        // The node's char fields are read only up to their own size, so a field without a
        // terminator is not overrun.
        const QString index = QString::fromUtf8(node.index, int(qstrnlen(node.index, sizeof node.index)));
        const QString name = QString::fromUtf8(node.name, int(qstrnlen(node.name, sizeof node.name)));
        const QString usingText = QString::fromUtf8(node.isUsing, int(qstrnlen(node.isUsing, sizeof node.isUsing)));
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DLightsConfigPage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DLightsConfigPage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DLightsConfigPage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                &DLightsConfigPage::onCustomLightUsingStatus);
        row->setCustomLightInfo(index, name, usingText, node.usingFlagIndex);
        // Inserted before the layout's last item, so rows keep the order in which the XML returned
        // them.
        m_customLayout->insertWidget(m_customLayout->count() - 1, row);
        row->applyTheme();
        m_customRows.append(row);
        // Only the first row that reads "Using" and sits in the current slot is chosen. With rows
        // in use in slots 0 and 1 and m_customSlot 1, the slot-1 row is chosen and every other row
        // is unselected.
        const bool choose = !m_chosenRow && usingText == QLatin1String("Using") && node.usingFlagIndex == m_customSlot;
        if (choose)
            m_chosenRow = row;
        row->setSelected(choose);
    }
    if (m_chosenRow)
        Q_EMIT sigCustomLightItemHaveChanged(m_chosenRow->usingState(), m_chosenRow->lightIndex(),
                                             m_chosenRow->lightName());
}

void DLightsConfigPage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    auto *pressed = qobject_cast<DCustomLightListItem *>(sender());
    if (!pressed)
        return;
    // The slot follows the pressed row even when that row is already chosen. Only the selection
    // update and the signal are skipped in that case.
    m_customSlot = pressed->usingState();
    if (pressed == m_chosenRow)
        return;
    for (DCustomLightListItem *row : m_customRows)
        row->setSelected(row == pressed);
    m_chosenRow = pressed;
    Q_EMIT sigCustomLightItemHaveChanged(pressed->usingState(), strCustomLightIndex, strCustomLightName);
}

void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    Q_EMIT sigSomeMessageTip_LightsConfigPage(QObject::tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    Q_EMIT sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name successful"));
}

// Puts the sending set into the current slot. inSlot records which "Using" row holds slot 0 and
// which holds slot 1.
void DLightsConfigPage::onCustomLightUsingStatus(bool)
{
    auto *sender = qobject_cast<DCustomLightListItem *>(QObject::sender());
    if (!sender)
        return;
    m_chosenRow = sender;
    DCustomLightListItem *inSlot[2] = {nullptr, nullptr};
    int inUse = 0;
    for (DCustomLightListItem *row : m_customRows) {
        row->setSelected(row == sender);
        if (row->usingText() == QLatin1String("Using")) {
            ++inUse;
            if (row->usingState() == 0 || row->usingState() == 1)
                inSlot[row->usingState()] = row;
        }
    }
    // The keyboard has slots 0 and 1 only; any other reported slot would put the set
    // into a slot no other set can take back, so it is treated like none.
    if (m_customSlot != 0 && m_customSlot != 1)
        m_customSlot = 0;
    // The XML write, the row updates and the upload happen only when exactly two rows read
    // "Using". For example, with A in slot 0, B in slot 1 and m_customSlot 1, B is released to
    // "UnUsing" with slot -1, and the sender takes slot 1.
    if (inUse != 2)
        return;
    const int slot = m_customSlot == 0 ? 0 : 1;
    if (DCustomLightListItem *released = inSlot[slot]) {
        if (!m_profilePath.isEmpty())
            stored(CTavrixXML_ModifyProFileCustomLightNodeUsingStatus(
                m_profilePath, indexText(), released->lightIndex().toLatin1(), "UnUsing", -1));
        released->setUsingChecked(false);
        released->setUsingState(-1);
        released->setUsingText(QStringLiteral("UnUsing"));
    }
    if (!m_profilePath.isEmpty())
        stored(CTavrixXML_ModifyProFileCustomLightNodeUsingStatus(
            m_profilePath, indexText(), sender->lightIndex().toLatin1(), "Using", m_customSlot));
    sender->setUsingChecked(true);
    sender->setUsingState(m_customSlot);
    sender->setUsingText(QStringLiteral("Using"));
    Q_EMIT sigCustomLightItemHaveChanged(m_customSlot, sender->lightIndex(), QStringLiteral("CustomLight"));
    uploadCustomLightToSlot(sender->lightIndex(), m_customSlot, 0);
}

// The light index and the last argument are ignored. The colours currently on the on-screen keys
// are sent to the slot.
void DLightsConfigPage::uploadCustomLightToSlot(const QString &, int slot, int)
{
    sendCustomLedColors(slot);
}

// Builds one colour per entry of the data manager's key list, in that order. A null key
// contributes black, so positions stay aligned with the key list. A refused upload is only logged.
void DLightsConfigPage::sendCustomLedColors(int slot)
{
    if (!m_link)
        return;
    QList<QColor> colours;
    for (keyboardButCustom *key : DDataManager::getInstance()->getKeyButtonList())
        colours.append(key ? key->keyColor() : QColor(0, 0, 0));
    if (!m_link->sendCustomLightUpload(slot, colours, m_record))
        qCDebug(lcLight) << "The custom light upload could not be queued: the keyboard is not open";
}
