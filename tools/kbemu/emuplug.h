#pragma once

#include <QString>

#include <functional>

// Plug numbers of the emulated devices in one folder. A real keyboard's path is
// new on every plug (the kernel numbers each HID device it makes), so an emulated
// socket's name is too: its tag is "<port tag>-plug<N>" ("plug<N>" without a port
// tag). N comes from a counter file in the folder (".kbemu-plugs"), read and raised
// under an exclusive lock, so every emulator process and every device object that
// serves the folder gets a number no one had before; a number whose socket or
// sidecar still exists (a counter file deleted by hand) is passed over.
namespace EmuPlug {

constexpr const char *kCounterFileName = ".kbemu-plugs";

// The next plug number of dir (from 1); taken(n) says whether n's files exist.
// 0 when the counter cannot be kept (the folder is not writable).
quint32 next(const QString &dir, const std::function<bool(quint32)> &taken);

// The socket tag of plug n in the port named portTag.
QString tag(const QString &portTag, quint32 n);

}  // namespace EmuPlug
