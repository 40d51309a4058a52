/*
 * Shows a fixed-size dialog that lists the firmware identity and version line of each connected
 * keyboard, one DFirmwareInfoItem per distinct identity. The constructor builds and themes the
 * dialog, then schedules onLoadingFirmwareInfo for 200 ms later. That method queries the HID layer
 * and passes a map keyed by identity to setFirmwareInfoList. Rows are inserted before the list
 * layout's last item, which clearing keeps, and entries reads the rows back.
 */
#include "firmware/dfirmwareinfoshow.h"

#include "appcore/ddatamanager.h"
#include "firmware/dfirmwareinfoitem.h"
#include "sdk/tavrixhid.h"
#include "ui_dfirmwareinfoshow.h"
#include "widgets/textfit.h"
#include "widgets/themeddialog.h"

#include <QTimer>

#include <string>
#include <vector>

namespace {

constexpr int kLoadDelayMs = 200;

QString firmwareText(const FirmwareInfoStu &firmware, int index)
{
    const char *text = firmware.text[index];
    // Each text field is a fixed buffer that need not end in a NUL: strnlen stops at TextSize, so
    // a full field is read whole and nothing past it.
    return QString::fromUtf8(text, int(strnlen(text, FirmwareInfoStu::TextSize)));
}

}  // namespace

DFirmwareInfoShow::DFirmwareInfoShow(QWidget *parent) : QDialog(parent), ui(new Ui::DFirmwareInfoShow)
{
    ui->setupUi(this);
    // Names and versions come from the keyboard: shown as they are, never as markup.
    TextFit::showPlainly(this);
    m_listLayout = ui->verticalLayout_17;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QObject::tr("Firmware Info"));
    setFixedSize(350, 370);
    ui->frame_26->hide();
    ThemedDialog::apply(this);
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2 { border: none; border-top: 2px solid rgb(%1); }")
                                   .arg(theme.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2 { background-color: rgb(%1); }").arg(theme.SettingsBgColor));
    // Loading runs after the constructor returns; with this as the context, the timer is dropped
    // if the dialog is destroyed first.
    QTimer::singleShot(kLoadDelayMs, this, &DFirmwareInfoShow::onLoadingFirmwareInfo);
}

DFirmwareInfoShow::~DFirmwareInfoShow()
{
    delete ui;
}

void DFirmwareInfoShow::onLoadingFirmwareInfo()
{
    QMap<QString, QString> infos;
    std::vector<std::string> paths;
    CTavrixHid_GetHidInfoList(paths);
    for (const std::string &path : paths) {
        HidDeviceInfoStu device {};
        FirmwareInfoStu firmware {};
        // A device whose details cannot be read is left out of the list.
        if (!CTavrixHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware))
            continue;
        const QString identity = firmwareText(firmware, FirmwareInfoStu::IdentityPart0)
            + firmwareText(firmware, FirmwareInfoStu::IdentityPart1)
            + firmwareText(firmware, FirmwareInfoStu::IdentityPart2)
            + firmwareText(firmware, FirmwareInfoStu::IdentityPart3) + QLatin1Char(',')
            + firmwareText(firmware, FirmwareInfoStu::IdentityPart4);
        // Keyboards with one firmware share an entry; the later one's line wins.
        infos.insert(identity,
                     firmwareText(firmware, FirmwareInfoStu::CurrentVersion) + QStringLiteral("---")
                         + firmwareText(firmware, FirmwareInfoStu::SecondVersion));
    }
    setFirmwareInfoList(infos);
}

void DFirmwareInfoShow::setFirmwareInfoList(QMap<QString, QString> infos)
{
    clearFirmwareInfoList();
    // QMap iterates in key order, so the rows appear sorted by identity.
    for (auto it = infos.cbegin(); it != infos.cend(); ++it) {
        auto *entry = new DFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        entry->setFirmwareInfo(it.key(), it.value());
        // Inserting before the last item keeps that item at the bottom of the list.
        m_listLayout->insertWidget(m_listLayout->count() - 1, entry);
    }
}

void DFirmwareInfoShow::clearFirmwareInfoList()
{
    // Every item except the last is taken, so the last one survives repeated fills; row widgets
    // are deleted later, once pending events for them have run.
    while (m_listLayout->count() > 1) {
        QLayoutItem *item = m_listLayout->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

QList<DFirmwareInfoItem *> DFirmwareInfoShow::entries() const
{
    QList<DFirmwareInfoItem *> list;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        if (auto *entry = qobject_cast<DFirmwareInfoItem *>(m_listLayout->itemAt(i)->widget()))
            list.append(entry);
    }
    return list;
}
