#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The settings as INI text, byte for byte as QSettings' own INI writer gives them
// for keys set anew (sections and keys in the order of their names), so that a file
// Qt wrote keeps every value when the program rewrites it and the reverse. The
// program writes its settings file itself (whole, synced, renamed into place),
// because QSettings' own save can put an empty file in place of a good one when
// the disk is full and still report success.
namespace SettingsIniText {

// keys: full keys ("Group/key"; a key without a group goes to [General]).
QByteArray write(const QMap<QString, QVariant> &keys);

}  // namespace SettingsIniText
