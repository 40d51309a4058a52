#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opening a file a user named, or one that sits in a folder a user can write to. Any
// such path may name a FIFO (whose open or read waits for a writer for ever), a device
// or a folder; only regular files are opened, and the open itself never waits.
namespace RegularFile {

// Opens path (local 8-bit encoding, links followed) read-only and returns the file
// descriptor (close-on-exec, blocking reads), or -1 with errno set: EISDIR for a
// folder, EINVAL for anything else that is no regular file, or the system's reason.
int openDescriptor(const QByteArray &path);

// The same for a QFile: file is open for reading (mode may add QIODevice::Text) on
// success; opened by descriptor, it keeps no file name. Returns 0, or the errno value
// as above.
int open(QFile *file, const QString &path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// "it is a folder", "it is no regular file", or the system's words for error.
QString reasonText(int error);

}  // namespace RegularFile
