/*
 * Reports whether the keyboards' udev rule file exists in one of udev's rule folders and supplies
 * fixed shell text for installing it and reloading udev. Tests can replace udev's folders with
 * their own list.
 */
#include "platform/udevrule.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Empty until a test sets it; while it is empty, udevFolders() is searched.
QStringList &testFolders()
{
    static QStringList folders;
    return folders;
}

// The folders udev reads its rules from, the administrator's first.
const QStringList &udevFolders()
{
    static const QStringList folders {QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
                                      QStringLiteral("/lib/udev/rules.d"), QStringLiteral("/usr/lib/udev/rules.d")};
    return folders;
}

}  // namespace

QString UdevRule::fileName()
{
    return QStringLiteral("70-quorin-driver.rules");
}

bool UdevRule::isInstalled()
{
    // A non-empty test list replaces udev's folders entirely rather than adding to them.
    const QStringList &folders = testFolders().isEmpty() ? udevFolders() : testFolders();
    for (const QString &folder : folders) {
        // Only a regular file counts; QFileInfo follows a symlink to one, while a folder of that
        // name does not count.
        if (QFileInfo(QDir(folder).filePath(fileName())).isFile())
            return true;
    }
    return false;
}

QString UdevRule::installCommands()
{
    return QStringLiteral("cmake -S . -B build -DTAVRIX_UDEV_RULES_DIR=/lib/udev/rules.d\n"
                          "sudo cmake --install build --component udev\n"
                          "cmake -S . -B build -UTAVRIX_UDEV_RULES_DIR");
}

QString UdevRule::reloadCommand()
{
    return QStringLiteral("sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw");
}

void UdevRule::setFoldersForTesting(const QStringList &folders)
{
    testFolders() = folders;
}
