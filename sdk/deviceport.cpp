#include "sdk/deviceport.h"

#include "sdk/emulateddevicedir.h"

#include <QRegularExpression>

namespace {

// "0003:1209:000E.0007": bus (USB 0003, Bluetooth 0005), VID, PID, sequence.
const QRegularExpression &hidDeviceComponent()
{
    static const QRegularExpression pattern(
        QStringLiteral("/[0-9A-Fa-f]{4}:[0-9A-Fa-f]{4}:[0-9A-Fa-f]{4}\\.[0-9A-Fa-f]+/"));
    return pattern;
}

// "/1-2:1.0": a USB interface. A keyboard and its bootloader can answer on
// different interfaces of the same device, so the port stops at the device.
const QRegularExpression &usbInterfaceTail()
{
    static const QRegularExpression pattern(QStringLiteral("/[0-9]+-[0-9.]+:[0-9]+\\.[0-9]+$"));
    return pattern;
}

// "…/usb1/1-2": a USB device itself (a keyboard in the chip vendor's update mode
// is listed so), which is its port.
const QRegularExpression &usbDeviceTail()
{
    static const QRegularExpression pattern(QStringLiteral("/usb[0-9]+(?:/[0-9]+-[0-9.]+)+$"));
    return pattern;
}

const QRegularExpression &plugTail()
{
    static const QRegularExpression pattern(QStringLiteral("(?:^|-)plug[0-9]+$"));
    return pattern;
}

}  // namespace

QString DevicePort::of(const QString &path)
{
    if (path.startsWith(QLatin1String("/sys/"))) {
        const QRegularExpressionMatch match = hidDeviceComponent().match(path);
        if (!match.hasMatch())
            return usbDeviceTail().match(path).hasMatch() ? path : QString();
        QString port = path.left(match.capturedStart());
        port.remove(usbInterfaceTail());
        return port;
    }
    EmulatedDeviceDir::Name name;
    if (!EmulatedDeviceDir::parsePath(path, &name))
        return QString();
    QString tag = name.tag;
    tag.remove(plugTail());
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    return QStringLiteral("emu:%1/%2").arg(folder, tag);
}

QString DevicePort::plugSuffix(quint32 plugNumber)
{
    return QStringLiteral("plug%1").arg(plugNumber);
}
