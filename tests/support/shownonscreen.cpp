/*
 * Asks xwininfo for a window's absolute position and size by its native id, reading the upper-left
 * X and Y, Width and Height lines. A run that does not finish within kChildProcessWaitMs gives an
 * empty rect.
 */
#include "support/shownonscreen.h"

#include "support/testmain.h"

#include <QProcess>
#include <QWidget>

QRect shownOnScreen(QWidget *window)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!p.waitForFinished(kChildProcessWaitMs))
        return QRect();
    // Fields left unparsed stay 0, so output without these lines also gives an empty rect.
    int x = 0, y = 0, w = 0, h = 0;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
        if (line.contains("Absolute upper-left X:"))
            x = value.toInt();
        else if (line.contains("Absolute upper-left Y:"))
            y = value.toInt();
        else if (line.trimmed().startsWith("Width:"))
            w = value.toInt();
        else if (line.trimmed().startsWith("Height:"))
            h = value.toInt();
    }
    return QRect(x, y, w, h);
}
