#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>

// The keys that are bound to advanced keys, across every profile of every layer file:
// what deleting an advanced key must ask about and clear, and the indexes a new
// advanced key must not take while a key still refers to them.
namespace SeniorKeyBindings {

// Every layer file of every keyboard under the user configuration folder, with the
// current and the magnetic layer files of the data manager, each once.
QList<QByteArray> layerFiles();

// How many keys of all profiles of the files are bound to advanced key bindingIndex.
// Files that cannot be read count none.
int boundKeyCount(const QList<QByteArray> &files, int bindingIndex);

// The advanced-key indexes that keys of the files refer to.
QSet<int> referencedIndexes(const QList<QByteArray> &files);

// Takes the binding away from every key bound to bindingIndex, so the key does what
// it does on its own again; each file is written once. False when a file holding such
// keys could not be written (CTavrixXML_LastFailure says why); the files before it
// keep their change.
bool clearBoundKeys(const QList<QByteArray> &files, int bindingIndex);

}  // namespace SeniorKeyBindings
