#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Whole-file saves of the store: the new content goes to a temporary file of our
// own name beside the file, is synced, and is renamed over the file, so the file
// is always either the old one or the new one. A save cut short by a kill leaves
// the temporary file behind; its name is one no user would give a file, so that
// the start-up clean-up removes only what the program made.
namespace xmlstore {

struct SaveResult
{
    bool ok = false;
    int error = 0;          // errno of the step that failed
    QString what;           // that step, for the debug output
    bool readOnly = false;  // refused because the file's mode allows no writing
};

// Who may read a saved file. The program's own files hold what users type into
// macros and Text keys, passwords among them: only their owner may read them
// (0600, or a stricter mode the file had). A file the user chose a place and a
// name for follows the user's umask when new, and keeps its mode when replaced.
enum class FileAccess
{
    OwnerOnly,
    UserChoice,
};

// Writes bytes as the whole content of path (local 8-bit encoding). Symbolic links
// are followed to the end of their chain: the file there is replaced and keeps its
// mode, every link stays; a loop fails with ELOOP. beforeReplace (when given) runs
// once the temporary file holds the synced content.
SaveResult saveWhole(const QByteArray &path, const QByteArray &bytes,
                     const std::function<void()> &beforeReplace = std::function<void()>(),
                     FileAccess access = FileAccess::OwnerOnly);

// The steps of every saveWhole at which tests place faults (a kill): the temporary
// file holds the synced content, or it has just replaced the file.
enum class SaveStep
{
    Synced,
    Replaced,
};
// Called with the target path at each step of every save; an empty hook removes it.
void setSaveStepHook(std::function<void(const QByteArray &path, SaveStep step)> hook);

// Takes every right of the group and of others from an existing folder (0700 at
// most) or file (0600 at most) of the program; what the owner has is kept, so a
// stricter mode the user set stays. False when path is missing or cannot be changed.
bool restrictToOwner(const QByteArray &path);
// Makes folder and the folders above it that are missing, and leaves folder to
// its owner only. False when it cannot be made.
bool makePrivateFolder(const QByteArray &folder);
// Leaves a file of the program to its owner only, first making it empty when it
// is missing (a settings file, which its writer would make with the umask).
bool makePrivateFile(const QByteArray &path);

// The file at the end of path's chain of symbolic links (path itself when it is
// none), which may not exist yet. A relative link is read from its own folder. False
// with errno set when a link cannot be read, or ELOOP for a chain longer than the
// system follows (a loop).
bool endOfLinks(const QByteArray &path, QByteArray *end);

// True when fileName (a name without folder) is a temporary file of saveWhole.
bool isSaveTempName(const QString &fileName);

}  // namespace xmlstore
