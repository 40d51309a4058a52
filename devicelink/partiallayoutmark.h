#pragma once

#include <QString>

// The record that a Download to a keyboard was cut after it sent part of the layout:
// a file in the keyboard's profile folder, so the warning outlives the process as the
// partly written memory does. Its presence is the mark; only a regular file we can
// open counts, so a folder or a FIFO put in its place is no mark and never blocks.
namespace PartialLayoutMark {

constexpr char FileName[] = "DownloadIncomplete.txt";

QString pathIn(const QString &profileFolder);
bool isSet(const QString &profileFolder);
// Writes (partial) or removes the mark; false, with the reason logged, when that
// failed. Removing leaves anything that is no mark of ours alone. A failed write
// tells the user's words for it (the file and the reason) in *failure. Safe to call
// from any thread.
bool set(const QString &profileFolder, bool partial, QString *failure = nullptr);

}  // namespace PartialLayoutMark
