#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;
class QSettings;

// The user's settings file (TavrixConfig.ini) and what happens when it is bad. It is
// looked at once, before anything reads or writes it: a file that is no regular file
// (a folder, a FIFO), cannot be read, is larger than any settings file, holds no
// settings text, or may not be written is named to the user with the reason, who
// keeps it as it is or moves it aside and starts a new one. It is never replaced
// silently: while a bad file is kept, the program works on a copy in memory (the
// settings a read-only file holds, or the defaults) and writes nothing to it.
class SettingsFile
{
public:
    // A settings file holds a few hundred bytes; more than this is no settings file.
    static constexpr qint64 kMaxBytes = 256 * 1024;

    enum class Problem
    {
        None,        // a readable, writable settings file, or none yet
        NoFile,      // a folder, a FIFO or a device in its place (error says which)
        Unreadable,  // the system refuses to read it (error)
        TooLarge,    // larger than kMaxBytes
        Damaged,     // not settings text (line: the first line that is none)
        ReadOnly,    // its mode (error 0), or the system (error), refuses writing it
    };
    struct Check
    {
        Problem problem = Problem::None;
        int error = 0;  // errno value for NoFile, Unreadable, ReadOnly
        int line = 0;   // Damaged
    };
    // Looks at the file at path without ever waiting on it; reads at most kMaxBytes.
    static Check check(const QString &path);
    // A sentence naming the file and the reason; empty for None.
    static QString problemText(const QString &path, const Check &check);

    // Asks the user about a bad file; true: move it aside. The program with windows hands
    // its question box over before the settings are first read; without an asker (a tool,
    // a fuzzer, or an empty one given) a bad file is kept as it is.
    using Asker = std::function<bool(const QString &text)>;
    static void setAsker(Asker asker);

    // Looks at the file at path and, when it is bad, asks the user. Returns the check;
    // when the file is kept, every later open() of path works on a copy in memory.
    static Check prepare(const QString &path);
    // Whether the program writes to the file at path (not a bad file kept).
    static bool isWritable(const QString &path);
    // The settings of path for reading and changing (caller owns; parent optional). They
    // live in memory, shared by every open() of path, and read anew when the file
    // changed on disk; QSettings' sync() writes nothing: save() does.
    static QSettings *open(const QString &path, QObject *parent = nullptr);
    // Writes the settings of path to the file whole, as the store saves its files (a
    // temporary file beside it, synced, renamed over it; 0600). Returns empty when
    // the file holds them, else a sentence for the user naming the file and the
    // reason ("cannot be saved: the disk is full"); the old file is then left whole.
    // A kept bad file is not written and counts as saved.
    static QString save(const QString &path);
    // Sets the values and saves; when the save fails, the values are set back in
    // memory too and the reason is returned, as save() words it.
    static QString setValues(const QString &path, const QList<QPair<QString, QVariant>> &values);

    // Moves the file at path aside as "<name>.damaged-<yyyyMMdd-hhmmss>"; false when it
    // cannot be renamed.
    static bool moveAside(const QString &path, QString *movedTo = nullptr);

    // Forgets kept files and the asker (tests).
    static void reset();
};
