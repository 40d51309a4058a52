#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// What a kill while action runs can leave at path: the file's content before each
// store write of it (that write's temporary file is not in place yet), and the
// content after the last one. The first entry is the content before action.
QList<QByteArray> contentsAKillCanLeave(const QByteArray &path, const std::function<void()> &action);
