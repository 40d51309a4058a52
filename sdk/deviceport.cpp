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
        return match.hasMatch() ? path.left(match.capturedStart()) : QString();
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
