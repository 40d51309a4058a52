#include "devicelink/partiallayoutmark.h"

#include "model/logcategories.h"
#include "sdk/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace PartialLayoutMark {

QString pathIn(const QString &profileFolder)
{
    return profileFolder + QLatin1Char('/') + QLatin1String(FileName);
}

bool isSet(const QString &profileFolder)
{
    if (profileFolder.isEmpty())
        return false;
    const int fd = RegularFile::openDescriptor(QFile::encodeName(pathIn(profileFolder)));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool set(const QString &profileFolder, bool partial)
{
    if (profileFolder.isEmpty())
        return false;
    const QString mark = pathIn(profileFolder);
    if (!partial) {
        const QFileInfo info(mark);
        // Only our own file (or a link to it) is the mark; a folder of that name is the user's.
        if (!info.isSymLink() && !info.isFile())
            return true;
        if (QFile::remove(mark))
            return true;
        qCDebug(lcDevice) << "The mark of a cut Download cannot be removed:" << mark;
        return false;
    }
    QSaveFile file(mark);
    if (file.open(QIODevice::WriteOnly)
        && file.write("A Download to this keyboard was cut off: its memory holds a partly written layout.\n") >= 0
        && file.commit())
        return true;
    qCDebug(lcDevice) << "The mark of a cut Download cannot be written:" << mark << file.errorString();
    return false;
}

}  // namespace PartialLayoutMark
