#pragma once

#include <QString>

#include <functional>

// A folder on a small file system of its own (a tmpfs mounted for the test), filled to
// its last byte on request: what a nearly full disk does to a save, ENOSPC from the
// write() of the new content while the empty temporary file could still be made.
// Where no file system can be mounted (a user without CAP_SYS_ADMIN, a container that
// forbids it) the folder is an ordinary one and whileFull() injects the failure
// instead, through a file-size limit of the process (EFBIG from the same write).
class FullVolume
{
public:
    FullVolume();
    ~FullVolume();
    FullVolume(const FullVolume &) = delete;
    FullVolume &operator=(const FullVolume &) = delete;

    QString path() const { return m_path; }
    bool isMounted() const { return m_mounted; }
    // Why no file system could be mounted (empty when mounted).
    QString whyNotMounted() const { return m_whyNot; }
    // The words of the failure the user is told while full: "the disk is full", or
    // on the fallback the file-size limit's.
    QString reasonWords() const;

    // Runs action with no byte left on the file system (or the limit in force).
    void whileFull(const std::function<void()> &action);

private:
    QString m_path;
    QString m_whyNot;
    bool m_mounted = false;
};
