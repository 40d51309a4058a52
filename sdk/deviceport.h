#pragma once

#include <QString>

// What of a device path survives a replug into the same USB port.
//
// A real keyboard's path is its sysfs path,
//   /sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:1209:000E.0007/hidraw/hidraw3
// whose HID sequence number (0007) and hidraw minor (3) are new on every plug,
// while the USB device above it ("…/usb1/1-2", without the interface "1-2:1.0",
// since a keyboard and its bootloader may answer on different interfaces)
// names the port.
// An emulated keyboard's path is its socket,
//   <dir>/vid_1209&pid_000e&left-plug12.sock
// whose tag ends in "-plug<N>" (or is "plug<N>" alone), new on every plug;
// the rest of the tag ("left", or nothing) names the port. The same port can
// hold another model after a replug (a bootloader where the keyboard was), so
// the port leaves out the VID and PID.
namespace DevicePort {

// The port of a path, or empty where the path names none (a bare /dev/hidrawN).
// Two paths with the same non-empty port were plugged into the same port.
QString of(const QString &path);

// The per-plug suffix an emulated socket's tag ends in.
QString plugSuffix(quint32 plugNumber);

}  // namespace DevicePort
