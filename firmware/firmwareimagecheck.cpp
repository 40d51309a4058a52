/*
 * Decides whether a keyboard's firmware image on disk may be offered as an upgrade, and returns
 * the bytes to flash. examine looks up the model's image kind in the device catalogue, builds the
 * file name and reads a copy of the file. Chip-vendor images are then judged by the vendor's
 * library; bootloader images are checked here for size and for the comma-separated identity block.
 * Both paths refuse an image made for another model and offer only a version that compares newer
 * than the device's. upgradeableDevices runs examine over a path-sorted device list and keeps the
 * upgradeable keyboards, each with its new version.
 */
#include "firmware/firmwareimagecheck.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "platform/runtempdir.h"
#include "sdk/devicecatalogue.h"
#include "sdk/emulateddevicedir.h"
#include "sdk/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace FirmwareImageCheck {

namespace {

// Returns the bytes up to the first NUL, or all `capacity` bytes when the field holds no NUL, so
// an unterminated field is never read past its end.
QByteArray fieldText(const char *text, std::size_t capacity)
{
    return QByteArray(text, int(strnlen(text, capacity)));
}

// Takes the capacity from the array type: a char[16] field yields at most 16 bytes.
template <std::size_t N> QByteArray fieldText(const char (&text)[N])
{
    return fieldText(text, N);
}

// Reads an image through a copy of it as an ordinary file, as the flashing later
// does, one byte past `limit` so that an image that would not fit shows.
// False when it cannot be copied or read.
bool readImage(const QString &source, const QString &name, int limit, QByteArray *image)
{
    QTemporaryDir dir(RunTempDir::templatePath());
    if (!dir.isValid())
        return false;
    const QString copy = dir.path() + QLatin1Char('/') + name;
    // A FIFO or a device in the image's place would hold the copy up for ever.
    QFile original;
    if (RegularFile::open(&original, source) != 0)
        return false;
    original.close();
    if (!QFile::copy(source, copy))
        return false;
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcFirmware) << "Cannot open the copy of the firmware image" << copy;
        return false;
    }
    *image = file.read(qint64(limit) + 1);
    // Success only means the copy was read; an empty or oversized result is left for the caller to
    // judge.
    return true;
}

// Has three outcomes. Missing or unreadable images give neither upgradeable nor refused. A wrong
// size or identity gives refused. Only when every library call returns 0 and the version is newer
// does it give upgradeable with the image bytes.
Examination examineChipImage(const hidStructInfoAll &device, const QString &model, const QString &imageFolder,
                             const ChipCalls &chip)
{
    Examination result;
    const QString name = imageFileName(model, device.connectType);
    QByteArray image;
    if (!readImage(imageFolder + name, name, kMaxChipImageBytes, &image))
        return result;
    // The bootloader's flash size means nothing here: the vendor's library judges
    // its own images.
    if (image.isEmpty() || image.size() > kMaxChipImageBytes) {
        qCDebug(lcFirmware) << "Firmware image refused:" << name << image.size();
        result.refused = true;
        return result;
    }
    if (chip.loadUfwData(reinterpret_cast<const unsigned char *>(image.constData()), image.size()) != 0) {
        qCDebug(lcFirmware) << "The chip firmware image is empty or cannot be read";
        return result;
    }
    unsigned short crc16 = 0;
    unsigned int crc32 = 0;
    // getUfwCrc and getUfwPidVid take no image, so they act on what loadUfwData loaded just
    // before; the calls must stay in this order.
    if (chip.getUfwCrc(&crc16, &crc32) != 0) {
        qCDebug(lcFirmware) << "The chip firmware image is larger than any chip's flash";
        return result;
    }
    // Zero-filled so that fieldText stops at the library's terminator, or at the array's end if
    // the library fills it completely.
    char identity[ChipUpgradeLibrary::kIdentitySize] = {};
    char version[ChipUpgradeLibrary::kVersionSize] = {};
    if (chip.getUfwPidVid(identity, sizeof identity, version, sizeof version) != 0) {
        qCDebug(lcFirmware) << "The chip firmware image could not be copied for flashing";
        return result;
    }
    result.version = fieldText(version, sizeof version);
    // An image under this model's name that is made for another is refused.
    if (QString::fromLatin1(fieldText(identity, sizeof identity)) != model) {
        qCDebug(lcFirmware) << "Firmware image refused:" << name << "identity" << fieldText(identity, sizeof identity);
        result.refused = true;
        // A refused or not-newer result carries no version, so callers never see one without an
        // image.
        result.version.clear();
        return result;
    }
    // Equal versions are not newer, so firmware the keyboard already runs is not offered again.
    if (!isVersionNewer(result.version, fieldText(device.firmwareVersion))) {
        result.version.clear();
        return result;
    }
    result.upgradeable = true;
    result.image = image;
    return result;
}

}  // namespace

QString realImageFolder()
{
    return DDataManager::getAppDirPath() + QStringLiteral("/firmware/");
}

QString imageFolderFor(const QString &devicePath)
{
    // Test images belong to emulated keyboards only: a real keyboard never sees them.
    const QString emulated = EmulatedDeviceDir::directory();
    // The added '/' keeps a sibling folder from matching: with "/tmp/emu" as the emulated
    // directory, "/tmp/emu2/kbd" goes to the real folder. An empty directory means no keyboard is
    // emulated.
    if (!emulated.isEmpty() && devicePath.startsWith(emulated + QLatin1Char('/')))
        return emulated + QStringLiteral("/firmware/");
    return realImageFolder();
}

// The checks run in order: Empty, then TooLarge, then OtherModel. The first one that fails decides
// the verdict.
ImageVerdict checkBootloaderImage(const QByteArray &image, const QString &modelName)
{
    if (image.isEmpty())
        return ImageVerdict::Empty;
    if (image.size() > kFlashBytes)
        return ImageVerdict::TooLarge;
    QByteArray padded = image;
    // Padding with NULs gives bootloaderIdentity a full identity window even for an image that
    // ends inside it; such an image usually has an empty field 4 and so comes out as OtherModel.
    if (padded.size() < kIdentityOffset + kIdentityLength)
        padded.append(QByteArray(kIdentityOffset + kIdentityLength - padded.size(), '\0'));
    if (bootloaderIdentity(padded).at(4).compare(modelName.toLatin1(), Qt::CaseInsensitive) != 0)
        return ImageVerdict::OtherModel;
    return ImageVerdict::Valid;
}

QString imageRefusedText()
{
    return QObject::tr("The firmware image is not valid for this keyboard");
}

// An unknown model, or any firmwarePath other than the two names, gives None.
ImageKind imageKindOf(const QString &modelName)
{
    // The device catalogue names each model's update path.
    const CatalogueModel *model = DeviceCatalogue::instance().findModel(modelName);
    if (!model)
        return ImageKind::None;
    if (model->firmwarePath == QLatin1String("chipVendor"))
        return ImageKind::ChipVendor;
    if (model->firmwarePath == QLatin1String("bootloader"))
        return ImageKind::Bootloader;
    return ImageKind::None;
}

QString imageFileName(const QString &modelName, int connection)
{
    const ImageKind kind = imageKindOf(modelName);
    if (kind == ImageKind::None)
        return QString();
    const QString suffix = kind == ImageKind::ChipVendor ? QStringLiteral(".ufw") : QStringLiteral(".bin");
    // For a bootloader model "K1", connection 0 gives "K1.bin". For a chip model, any non-zero
    // connection gives "K1_Dongle.ufw".
    return modelName + (connection == 0 ? QString() : QStringLiteral("_Dongle")) + suffix;
}

// Compares byte by byte after folding ASCII upper case to lower. The first differing byte decides:
// "V1.2" against "v1.1" is newer. When one is a prefix of the other, the longer is newer: "v1.1a"
// beats "v1.1". Equal strings are not newer.
bool isVersionNewer(const QByteArray &image, const QByteArray &device)
{
    const auto fold = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
    };
    const int common = std::min(image.size(), device.size());
    for (int i = 0; i < common; ++i) {
        const unsigned char a = fold(image.at(i));
        const unsigned char b = fold(device.at(i));
        if (a != b)
            return a > b;
    }
    return image.size() > device.size();
}

// Cuts the window at its first NUL, splits on commas, and always returns exactly six fields. "a,b"
// becomes a, b and four empty fields; any fields past the sixth are dropped.
QList<QByteArray> bootloaderIdentity(const QByteArray &image)
{
    QByteArray text = image.mid(kIdentityOffset, kIdentityLength);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    QList<QByteArray> fields = text.split(',');
    while (fields.size() < 6)
        fields.append(QByteArray());
    return fields.mid(0, 6);
}

// Field 2 is not compared. Fields 0, 1 and 3 must match the device's firmware id parts, and field
// 4 its name, all case-insensitively. `version` is written only on success.
bool bootloaderImageFits(const QList<QByteArray> &identity, const hidStructInfoAll &device, QByteArray *version)
{
    if (identity.size() < 6)
        return false;
    const QByteArray expected[] = {fieldText(device.firmwareIdPart0), fieldText(device.firmwareIdPart1),
                                   fieldText(device.firmwareIdPart3), fieldText(device.hidName)};
    const int fields[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        if (identity.at(fields[i]).compare(expected[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    if (!isVersionNewer(identity.at(5), fieldText(device.firmwareVersion)))
        return false;
    *version = identity.at(5);
    return true;
}

bool isFirmwareUpgradeable(const hidStructInfoAll &device, const QString &imageFolder, const ChipCalls &chip,
                           QByteArray *version)
{
    // `version` is left untouched when the device is not upgradeable.
    const Examination result = examine(device, imageFolder, chip);
    if (result.upgradeable)
        *version = result.version;
    return result.upgradeable;
}

Examination examine(const hidStructInfoAll &device, const QString &imageFolder, const ChipCalls &chip)
{
    Examination result;
    const QString model = QString::fromUtf8(fieldText(device.hidName));
    const ImageKind kind = imageKindOf(model);
    // The chip vendor's library alone understands its images; without it no
    // chip model can be offered.
    if (kind == ImageKind::None || (kind == ImageKind::ChipVendor && !chip.isLoaded()))
        return result;
    if (kind == ImageKind::ChipVendor)
        return examineChipImage(device, model, imageFolder, chip);
    const QString name = imageFileName(model, device.connectType);
    QByteArray image;
    if (!readImage(imageFolder + name, name, kFlashBytes, &image))
        return result;
    const ImageVerdict verdict = checkBootloaderImage(image, model);
    if (verdict != ImageVerdict::Valid) {
        qCDebug(lcFirmware) << "Firmware image refused:" << name << int(verdict);
        result.refused = true;
        return result;
    }
    // The padded copy only serves to read the identity; result.image keeps the bytes exactly as
    // read.
    QByteArray padded = image;
    padded.append(QByteArray(kMaxImageBytes - padded.size(), '\0'));
    if (!bootloaderImageFits(bootloaderIdentity(padded), device, &result.version))
        return result;
    result.upgradeable = true;
    result.image = image;
    return result;
}

QList<hidStructInfoAll> upgradeableDevices(QList<hidStructInfoAll> devices, const QString &imageFolder,
                                           const ChipCalls &chip)
{
    // Examined in ascending order of the device path (UTF-16 code units), so two
    // keyboards of one model come in the same order on every check.
    std::stable_sort(devices.begin(), devices.end(), [](const hidStructInfoAll &a, const hidStructInfoAll &b) {
        return QString::fromUtf8(fieldText(a.hidPath)) < QString::fromUtf8(fieldText(b.hidPath));
    });
    QList<hidStructInfoAll> result;
    for (const hidStructInfoAll &device : qAsConst(devices)) {
        QByteArray version;
        if (!isFirmwareUpgradeable(device, imageFolder, chip, &version))
            continue;
        // Only upgradeable devices are returned, each a copy carrying the image's version in
        // newFirmwareVersion.
        hidStructInfoAll copy = device;
        tavrixCopyText(copy.newFirmwareVersion, version.constData());
        result.append(copy);
    }
    return result;
}

}  // namespace FirmwareImageCheck
