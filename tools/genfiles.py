"""Writing generated files without disturbing the build.

A generator that writes a file anew with the same bytes still gives it a new
time, and the build then redoes everything made from it (a resource file that
every test executable links). So the generators compare before writing: an
unchanged file keeps its time, and the next build has nothing to do.
"""
import os


def write_if_changed(path, data):
    """Writes data (bytes, or str as UTF-8) to path unless the file already holds
    exactly that. Returns True when the file was written."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    # Written beside the file and renamed over it, so a reader never sees half of it.
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True
