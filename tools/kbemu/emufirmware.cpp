/*
 * Builds test firmware images for emulated keyboards and plays the round trip of a firmware
 * update. EmuFirmwareImages makes either a bootloader image or a chip-vendor image. A bootloader
 * image is a fixed-pattern buffer with an identity text written where FirmwareImageCheck reads it.
 * write() stores the image that fits the model and its connection. EmuFirmwareCycle watches the
 * device's received reports: on the update-mode report it stops the keyboard's socket and starts
 * its EmuBootloader after the leave delay. Once the bootloader signals a flashing, it stops the
 * bootloader after the return delay and starts the device again with the flashed version in its
 * sidecar. Only models whose catalogue entry names the bootloader or chip-vendor firmware path
 * take part.
 */
#include "emufirmware.h"

#include "emubootloader.h"
#include "emudevice.h"
#include "firmware/firmwareimagecheck.h"
#include "sdk/devicecatalogue.h"

#include <QDir>
#include <QJsonArray>
#include <QSaveFile>
#include <QTimer>

namespace {

constexpr int kImageBytes = 0x10900;

bool isBootloaderModel(const QString &modelName)
{
    // A model the catalogue does not know counts as neither kind, so the null check yields false
    // rather than a crash.
    const CatalogueModel *model = DeviceCatalogue::instance().findModel(modelName);
    return model && model->firmwarePath == QLatin1String("bootloader");
}

bool isChipModel(const QString &modelName)
{
    const CatalogueModel *model = DeviceCatalogue::instance().findModel(modelName);
    return model && model->firmwarePath == QLatin1String("chipVendor");
}

bool hasUpdateMode(const QString &modelName)
{
    return isBootloaderModel(modelName) || isChipModel(modelName);
}

}  // namespace

QString EmuFirmwareImages::folder(const QString &emuDir)
{
    return QDir(emuDir).absoluteFilePath(QStringLiteral("firmware"));
}

QByteArray EmuFirmwareImages::bootloaderImage(const EmuDevice &device, const QByteArray &version)
{
    QByteArray image(kImageBytes, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 31 + 7) % 251);
    const QJsonArray ids = device.sidecar().value(QStringLiteral("firmwareId")).toArray();
    // The identity is the first four firmwareId texts, the model name and the version, joined by
    // commas; a missing array entry reads as an empty text, and with the default sidecar the third
    // and fourth texts are empty, so two commas follow each other.
    const QByteArray identity = ids.at(0).toString().toLatin1() + ',' + ids.at(1).toString().toLatin1() + ','
        + ids.at(2).toString().toLatin1() + ',' + ids.at(3).toString().toLatin1() + ',' + device.model().name.toLatin1()
        + ',' + version;
    // Cut to the field's length and padded with NULs, so the replace writes exactly
    // kIdentityLength bytes and the image keeps its 0x10900-byte size.
    QByteArray field = identity.left(FirmwareImageCheck::kIdentityLength);
    field.append(QByteArray(FirmwareImageCheck::kIdentityLength - field.size(), '\0'));
    image.replace(FirmwareImageCheck::kIdentityOffset, field.size(), field);
    return image;
}

QByteArray EmuFirmwareImages::chipImage(const QString &modelName, const QByteArray &version)
{
    // Layout: 4 magic bytes, 17 identity bytes (the name is cut to 16, so at least one NUL follows
    // it), 4 version bytes, 4096 payload bytes, 4121 bytes in all; "V1.1" fills the version
    // exactly, while "V1.01" would be cut to "V1.0".
    QByteArray image("QUFW");
    QByteArray identity = modelName.toLatin1().left(16);
    identity.append(QByteArray(17 - identity.size(), '\0'));
    QByteArray v = version.left(4);
    v.append(QByteArray(4 - v.size(), '\0'));
    image += identity + v;
    for (int i = 0; i < 4096; ++i)
        image.append(char((i * 13 + 5) % 251));
    return image;
}

bool EmuFirmwareImages::write(const QString &emuDir, const EmuDevice &device, QString *error)
{
    // Models without an update mode get no image and count as success, so a caller can call
    // write() for every device.
    if (!hasUpdateMode(device.model().name))
        return true;
    const QString dir = folder(emuDir);
    QDir().mkpath(dir);
    // The fifth firmwareId text picks the file: "Dongle" gives connection 1, anything else, a
    // missing entry included, gives 0.
    const int connection
        = device.sidecar().value(QStringLiteral("firmwareId")).toArray().at(4).toString() == QLatin1String("Dongle")
        ? 1
        : 0;
    QSaveFile file(dir + QLatin1Char('/') + FirmwareImageCheck::imageFileName(device.model().name, connection));
    const QByteArray image
        = isChipModel(device.model().name) ? chipImage(device.model().name) : bootloaderImage(device);
    // QSaveFile replaces the target only on commit, so a failed write leaves an older image in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// The bootloader shares the device's folder and port tag and is a child of this cycle, so it goes
// when the cycle goes.
EmuFirmwareCycle::EmuFirmwareCycle(EmuDevice *device, QObject *parent)
    : QObject(parent), m_device(device), m_bootloader(new EmuBootloader(device->directory(), device->tag(), this))
{
    m_bootloader->setChipUpgradeMode(isChipModel(device->model().name));
    m_bootloader->setModel(device->model().name);
    connect(device, &EmuDevice::sigReportReceived, this, [this](const HidReport &report) {
        // Nothing happens while told to ignore, while already in the bootloader, or for models
        // without update mode, and only a report with 0x01 in byte 0 and the IntoFirmware command
        // in byte 1 counts; the switch runs later from the event loop, not inside the report
        // handling that emitted the signal.
        if (m_ignore || m_inBootloader || !hasUpdateMode(m_device->model().name) || report.bytes[0] != 0x01
            || report.bytes[1] != uint8_t(HidCmd::IntoFirmware))
            return;
        QTimer::singleShot(m_leaveDelayMs, this, &EmuFirmwareCycle::enterBootloader);
    });
    connect(m_bootloader, &EmuBootloader::sigFlashed, this,
            [this] { QTimer::singleShot(m_returnDelayMs, this, &EmuFirmwareCycle::returnFromBootloader); });
}

EmuFirmwareCycle::~EmuFirmwareCycle() = default;

bool EmuFirmwareCycle::startInBootloader(QString *error)
{
    if (!hasUpdateMode(m_device->model().name)) {
        if (error)
            *error = QStringLiteral("%1 has no update mode").arg(m_device->model().name);
        return false;
    }
    m_device->stop();
    m_inBootloader = true;
    return m_bootloader->start(error);
}

void EmuFirmwareCycle::enterBootloader()
{
    // Two update-mode reports within the leave delay schedule two calls; this check turns the
    // second into nothing.
    if (m_inBootloader)
        return;
    m_inBootloader = true;
    // The keyboard's socket goes before the bootloader's appears, so the host never sees both.
    m_device->stop();
    m_bootloader->start();
    Q_EMIT sigEnteredBootloader();
}

void EmuFirmwareCycle::returnFromBootloader()
{
    // returnNow() may call this when no update is in progress; then nothing happens.
    if (!m_inBootloader)
        return;
    QByteArray version = m_bootloader->chipVersion();
    if (!m_bootloader->isChipUpgradeMode()) {
        QByteArray image = m_bootloader->flashedImage();
        const int identityEnd = FirmwareImageCheck::kIdentityOffset + FirmwareImageCheck::kIdentityLength;
        // A flashed image shorter than the end of the identity field, an empty one included, is
        // padded with NULs up to it, so there is always a field to read; entry 5 is where
        // bootloaderImage puts the version.
        image.append(QByteArray(qMax(0, identityEnd - image.size()), '\0'));
        version = FirmwareImageCheck::bootloaderIdentity(image).at(5);
    }
    m_bootloader->stop();
    m_inBootloader = false;
    // An empty version keeps the old one; start() writes the sidecar again, which is how a new
    // version reaches the host.
    if (!version.isEmpty())
        m_device->setSidecarValue(QStringLiteral("firmwareVersion"), QString::fromLatin1(version));
    m_device->start();
    Q_EMIT sigReturned();
}
