#pragma once

#include <QDir>
#include <QString>

// Temporary folders of the program's runs: "<temp>/quorin-driver-<pid>-XXXXXX". A run
// killed while it holds one (a profile being made, a firmware image being read) leaves
// it behind; the process id in the name tells the next start whose it is.
namespace RunTempDir {

// The template for QTemporaryDir of this run.
QString templatePath();

// Removes the folders of this program's earlier runs whose process has ended. Kept: a
// folder of a live process (another instance, or a process that got the number since),
// one of another user, links, files and every other name. Returns how many were removed.
int removeLeftovers(const QString &tempFolder = QDir::tempPath());

}  // namespace RunTempDir
