/*
 * Lists the keyboards waiting in a bootloader or in the chip vendor's update mode, and talks to an
 * opened bootloader in 64-byte reports. Real devices come from hidraw or udev and emulated ones
 * from the emulator folder, in that order. Every command goes through sendAndAwait, which writes
 * one report and waits for the answer that matches its command and number. Before any command the
 * handle is made nonblocking. An upgrade is a start report carrying the size, then data packets in
 * order, then a finish report carrying the checksum; the first step that fails ends it.
 */
#include "sdk/tavrixfirmware.h"

#include "sdk/bootloaderprotocol.h"
#include "sdk/devicecatalogue.h"
#include "sdk/emulateddevicedir.h"
#include "sdk/hidrawdevices.h"
#include "sdk/tavrixhid.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>

#include <libudev.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using namespace BootloaderProtocol;

// The default wait for each answer; CTavrixHid_BootloaderModel passes its own timeout instead.
constexpr int kAnswerTimeoutMs = 1000;
// A wait for input is cut into slices of this length, so that the deadline is seen.
constexpr int kAnswerWaitSliceMs = 50;
// These names pick between the two kinds of catalogue bootloader entry, which otherwise look
// alike.
const char *const kUsbBootloaderName = "usbBootloader";
const char *const kChipUpgradeName = "chipVendorUpgrade";

bool isUsbBootloader(quint16 vid, quint16 pid)
{
    for (const CatalogueUsbId &id : DeviceCatalogue::instance().bootloaders()) {
        if (id.name == QLatin1String(kUsbBootloaderName) && id.vid == vid && id.pid == pid)
            return true;
    }
    return false;
}

bool isChipUpgradeMode(quint16 vid, quint16 pid)
{
    for (const CatalogueUsbId &id : DeviceCatalogue::instance().bootloaders()) {
        if (id.name == QLatin1String(kChipUpgradeName) && id.vid == vid && id.pid == pid)
            return true;
    }
    return false;
}

// The chip's update mode need not be a HID device: the USB devices are listed.
void appendUsbDevicesInChipUpgradeMode(std::vector<std::string> &paths)
{
    // Every udev object made here is released. Without a context nothing is appended.
    udev *context = udev_new();
    if (!context)
        return;
    if (udev_enumerate *enumeration = udev_enumerate_new(context)) {
        udev_enumerate_add_match_subsystem(enumeration, "usb");
        // Only whole USB devices are listed, not their interfaces, so each path is a form
        // DevicePort::of keeps whole as the port.
        udev_enumerate_add_match_property(enumeration, "DEVTYPE", "usb_device");
        udev_enumerate_scan_devices(enumeration);
        std::vector<std::string> found;
        for (udev_list_entry *entry = udev_enumerate_get_list_entry(enumeration); entry;
             entry = udev_list_entry_get_next(entry)) {
            const char *syspath = udev_list_entry_get_name(entry);
            udev_device *device = syspath ? udev_device_new_from_syspath(context, syspath) : nullptr;
            if (!device)
                continue;
            bool vidOk = false;
            bool pidOk = false;
            // A missing attribute gives an empty array, so the parse fails and the device is
            // skipped.
            const quint16 vid = QByteArray(udev_device_get_sysattr_value(device, "idVendor")).toUShort(&vidOk, 16);
            const quint16 pid = QByteArray(udev_device_get_sysattr_value(device, "idProduct")).toUShort(&pidOk, 16);
            if (vidOk && pidOk && isChipUpgradeMode(vid, pid))
                found.push_back(syspath);
            udev_device_unref(device);
        }
        // Sorted for a stable order, then appended after whatever paths already holds.
        std::sort(found.begin(), found.end());
        paths.insert(paths.end(), found.begin(), found.end());
        udev_enumerate_unref(enumeration);
    }
    udev_unref(context);
}

using Report = std::array<unsigned char, 64>;

// Layout: byte 0 report id, 1 command, 2 and 3 the number big-endian, 4 zero, 5 payload length,
// payload from byte 6. Number 0x0102 gives r[2]=0x01 and r[3]=0x02.
Report command(uint8_t cmd, uint16_t number, uint8_t length)
{
    Report r {};
    r[0] = kReportId;
    r[1] = cmd;
    r[2] = static_cast<unsigned char>(number >> 8);
    r[3] = static_cast<unsigned char>(number & 0xFF);
    r[5] = length;
    return r;
}

void putWord(Report &r, uint32_t value)
{
    // Writes the word big-endian into bytes 6 to 9, e.g. 0x00012345 becomes 00 01 23 45.
    for (int i = 0; i < 4; ++i)
        r[6 + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Sends one command and waits for its answer (kept in *answerOut when given);
// anything else that arrives meanwhile (a late answer of an earlier attempt) is
// skipped. What is waiting is read before the clock is looked at: on a busy
// machine this thread may be held up past the deadline while the answer came in
// time, and that is an answer, not a silent bootloader.
int sendAndAwait(int handle, const Report &request, Report *answerOut = nullptr, int timeoutMs = kAnswerTimeoutMs)
{
    // A short write counts as a failed write.
    if (CTavrixHid_HidWriteBuff(handle, request.data(), nullptr) != 64)
        return TavrixFirmwareWriteFailed;
    QElapsedTimer clock;
    clock.start();
    Report answer {};
    for (;;) {
        // Negative means a read error, zero means nothing is waiting yet.
        const int n = CTavrixHid_HidReadBuff(handle, answer.data());
        if (n < 0)
            return TavrixFirmwareWriteFailed;
        if (n > 0) {
            // An answer matches when its command byte is the request's plus kAnswerOffset and
            // bytes 2 and 3 are the same. Any other report is dropped without ending the wait.
            if (answer[1] == request[1] + kAnswerOffset && answer[2] == request[2] && answer[3] == request[3]) {
                if (answerOut)
                    *answerOut = answer;
                return answer[6] == kStatusOk ? TavrixFirmwareOk : TavrixFirmwareRefused;
            }
            continue;
        }
        // The deadline counts from the write, so skipped reports do not extend it.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return TavrixFirmwareNoAnswer;
        // Asleep until the answer may be there, rather than polling beside the
        // thread that serves it; a device that cannot tell is polled.
        if (CTavrixHid_WaitForInput(handle, -1, int(qMin<qint64>(left, kAnswerWaitSliceMs))) < 0)
            QThread::usleep(200);
    }
}

}  // namespace

int CTavrixHid_GetBootloaderPathList(std::vector<std::string> &paths)
{
    paths.clear();
    // Only hidraw devices with a catalogue bootloader VID are enumerated.
    QSet<quint16> vids;
    for (const CatalogueUsbId &id : DeviceCatalogue::instance().bootloaders())
        vids.insert(id.vid);
    for (const HidrawDevices::Info &info : HidrawDevices::enumerate(vids)) {
        if (isUsbBootloader(info.vid, info.pid))
            paths.push_back(info.path.toStdString());
    }
    // When the environment names no folder, scan of the empty path adds nothing.
    for (const EmulatedDeviceDir::Entry &entry : EmulatedDeviceDir::scan(EmulatedDeviceDir::directory())) {
        EmulatedDeviceDir::Name name;
        // Emulated paths go out as local 8-bit bytes, which tavrixFileSystemPath tries first.
        if (EmulatedDeviceDir::parsePath(entry.path, &name) && isUsbBootloader(name.vid, name.pid))
            paths.push_back(QFile::encodeName(entry.path).toStdString());
    }
    return int(paths.size());
}

int CTavrixHid_GetChipUpgradePathList(std::vector<std::string> &paths)
{
    paths.clear();
    // Real USB devices come first, then emulated sockets.
    appendUsbDevicesInChipUpgradeMode(paths);
    for (const EmulatedDeviceDir::Entry &entry : EmulatedDeviceDir::scan(EmulatedDeviceDir::directory())) {
        EmulatedDeviceDir::Name name;
        if (EmulatedDeviceDir::parsePath(entry.path, &name) && isChipUpgradeMode(name.vid, name.pid))
            paths.push_back(QFile::encodeName(entry.path).toStdString());
    }
    return int(paths.size());
}

int CTavrixHid_BootloaderModel(int handle, std::string *model, int timeoutMs)
{
    // Nonblocking, so a read inside sendAndAwait returns at once rather than waiting.
    CTavrixHid_SetNonblocking(handle, 1);
    Report answer {};
    const int result = sendAndAwait(handle, command(kModel, 0, 0), &answer, timeoutMs);
    if (result != TavrixFirmwareOk)
        return result;
    // The name length is byte 7. Even with an OK status, a length outside 1 to kMaxModelNameLength
    // counts as a refusal.
    const int length = answer[7];
    if (length < 1 || length > kMaxModelNameLength)
        return TavrixFirmwareRefused;
    if (model)
        model->assign(reinterpret_cast<const char *>(answer.data() + kModelNameOffset), size_t(length));
    return TavrixFirmwareOk;
}

int CTavrixHid_FirmwareUpgrade(int handle, const char *imagePath, int maxSize, int reserved, int isDongle,
                               void (*progress)(int total, int done))
{
    Q_UNUSED(reserved)
    QFile file(QFile::decodeName(imagePath ? imagePath : ""));
    // A maxSize of zero or less reads as no image.
    if (maxSize <= 0 || !file.open(QIODevice::ReadOnly))
        return TavrixFirmwareNoImage;
    // One byte more than fits tells an image that would be flashed truncated.
    const QByteArray image = file.read(qint64(maxSize) + 1);
    file.close();
    if (image.isEmpty())
        return TavrixFirmwareNoImage;
    // With maxSize 1000, a file of 1001 bytes or more reads 1001 bytes and is refused whole.
    if (image.size() > maxSize)
        return TavrixFirmwareTooLarge;
    CTavrixHid_SetNonblocking(handle, 1);

    Report start = command(kStart, 0, 4);
    // In the start report, byte 2 carries the dongle flag instead of a number's high byte.
    start[2] = isDongle ? 1 : 0;
    putWord(start, static_cast<uint32_t>(image.size()));
    int result = sendAndAwait(handle, start);
    if (result != TavrixFirmwareOk)
        return result;

    // Ceiling division: an image one byte past a whole number of payloads gets a final packet
    // holding that byte.
    const int total = (image.size() + kPayloadSize - 1) / kPayloadSize;
    for (int packet = 0; packet < total; ++packet) {
        // The last chunk may be short; its real length goes into byte 5.
        const QByteArray chunk = image.mid(packet * kPayloadSize, kPayloadSize);
        // The packet number wraps at 16 bits; the bootloader counts packets in order.
        Report data = command(kData, static_cast<uint16_t>(packet & 0xFFFF), static_cast<uint8_t>(chunk.size()));
        // Payload bytes past the chunk stay zero from command().
        std::memcpy(data.data() + 6, chunk.constData(), static_cast<size_t>(chunk.size()));
        result = sendAndAwait(handle, data);
        if (result != TavrixFirmwareOk)
            return result;
        // Reported only after each packet's answer, so done reaches total only when every packet
        // is acknowledged.
        if (progress)
            progress(total, packet + 1);
    }

    Report finish = command(kFinish, 0, 4);
    // The finish report carries the checksum of the whole image, and its answer is the upgrade's
    // result.
    putWord(finish, checksum(image));
    return sendAndAwait(handle, finish);
}
