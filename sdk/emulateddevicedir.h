#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

// The folder of emulated keyboards. When TAVRIX_EMU_DIR names a directory,
// every listening SOCK_SEQPACKET socket in it named
//   vid_VVVV&pid_PPPP.sock  or  vid_VVVV&pid_PPPP&TAG.sock
// (VVVV, PPPP four lower-case hex digits, TAG [A-Za-z0-9_-]+) is a device whose
// path is the socket's absolute path. Other files are ignored.
//
// As a real device's sysfs path does, a socket's name changes on every plug: the
// emulator names each plug's socket with a tag ending in "-plug<N>" ("plug<N>"
// alone without a port tag), N taken from a counter file in the folder under an
// exclusive lock, so no two plugs in one folder ever share a name, whichever
// process or object made them. The rest of the tag stands for the USB port
// (DevicePort::of). Nothing may rely on a path surviving a replug.
class EmulatedDeviceDir
{
public:
    static constexpr const char *kEnvironmentVariable = "TAVRIX_EMU_DIR";

    struct Name
    {
        quint16 vid = 0;
        quint16 pid = 0;
        QString tag;
    };

    struct Entry
    {
        QString path;       // absolute
        quint64 inode = 0;  // tells a socket apart from one made again under the same name
    };

    // The absolute folder named by the environment, or empty when it is unset
    // or not a directory.
    static QString directory();

    static bool parseFileName(const QString &fileName, Name *name);
    // True when the path's file name fits the pattern (whatever its folder).
    static bool parsePath(const QString &path, Name *name);

    // What tells one plug of a device from the next at the same path: for an
    // emulated socket its inode and change time (a socket made again gets new
    // ones); empty for any other path (a real device's sysfs path already names
    // its kernel instance, which a new plug changes) and for a path that is gone.
    // Our emulator never makes a name again; this still tells a socket made again by
    // hand, or by an emulator that keeps its names, from the one that was there.
    static QByteArray instanceOf(const QString &path);

    // The sockets in dir whose names fit, sorted by path.
    static QVector<Entry> scan(const QString &dir);

    // The optional "<socket path>.json" beside a device; empty when absent or
    // not a JSON object.
    static QJsonObject sidecar(const QString &socketPath);
};

// Turns a path text handed to the library (Latin-1 by convention, though paths
// the library reported are file-system bytes) into the file-system path.
QByteArray tavrixFileSystemPath(const char *libraryText);
