/*
 * Keeps the mark of a cut Download as a file in the profile folder. set writes it through
 * xmlstore::saveWhole or removes it, and isSet counts it only when RegularFile::openDescriptor
 * returns a descriptor, which is closed at once.
 */
#include "devicelink/partiallayoutmark.h"

#include "model/logcategories.h"
#include "sdk/regularfile.h"
#include "sdk/xmlstore/storefiles.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace PartialLayoutMark {

QString pathIn(const QString &profileFolder)
{
    return profileFolder + QLatin1Char('/') + QLatin1String(FileName);
}

bool isSet(const QString &profileFolder)
{
    // An empty folder would put the path at the root as "/DownloadIncomplete.txt", so it is
    // refused.
    if (profileFolder.isEmpty())
        return false;
    const int fd = RegularFile::openDescriptor(QFile::encodeName(pathIn(profileFolder)));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool set(const QString &profileFolder, bool partial, QString *failure)
{
    // Refused without logging and without filling *failure.
    if (profileFolder.isEmpty())
        return false;
    const QString mark = pathIn(profileFolder);
    if (!partial) {
        const QFileInfo info(mark);
        // Only our own file (or a link to it) is the mark; a folder of that name is the user's.
        if (!info.isSymLink() && !info.isFile())
            return true;
        // On a link QFile::remove deletes the link itself, not its target.
        if (QFile::remove(mark))
            return true;
        qCDebug(lcDevice) << "The mark of a cut Download cannot be removed:" << mark;
        return false;
    }
    const QByteArray local = QFile::encodeName(mark);
    const xmlstore::SaveResult saved = xmlstore::saveWhole(
        local, "A Download to this keyboard was cut off: its memory holds a partly written layout.\n");
    if (saved.ok)
        return true;
    const QString text = CTavrixXML_FailureText(xmlstore::failureOfSave(local, saved));
    qCWarning(lcDevice).noquote() << text;
    // failure may be null; the reason is then only logged.
    if (failure)
        *failure = text;
    return false;
}

}  // namespace PartialLayoutMark
