#!/usr/bin/env python3
"""The generators in tools/ leave a file alone when its content would not change.

Each generator runs over copies of the files it writes, copies given an old time:
they must keep that time (a rewrite with the same bytes would make the next build
redo everything made from them) and their bytes (the committed files are what the
generators make). A copy whose content differs must be written anew.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OLD = 1_000_000_000  # 2001: a time no build of these files has


def run(*args):
    subprocess.run([sys.executable] + [os.path.join(TOP, "tools", args[0])] + list(args[1:]), check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        images = os.path.join(work, "images")
        shutil.copytree(os.path.join(TOP, "images", "lighting"), os.path.join(images, "lighting"))
        shutil.copy2(os.path.join(TOP, "images", "lighting.qrc"), images)
        shutil.copytree(os.path.join(TOP, "images", "configDir"), os.path.join(work, "configDir"))
        form = os.path.join(work, "dlightsconfigpage.ui")
        shutil.copy2(os.path.join(TOP, "forms", "dlightsconfigpage.ui"), form)
        gif = os.path.join(work, "Loading.gif")
        shutil.copy2(os.path.join(TOP, "images", "keys", "Loading.gif"), gif)
        copies = set()
        for folder, _, names in os.walk(work):
            for name in names:
                path = os.path.join(folder, name)
                os.utime(path, (OLD, OLD))
                copies.add(path)
        # A copy that differs from what its generator makes: it alone is rewritten.
        with open(gif, "ab") as f:
            f.write(b"stale")
        os.utime(gif, (OLD, OLD))

        generators = [
            ("modepictures/make_mode_pictures.py", images),
            ("lightingform/make_form.py", form),
            ("loadinggif/make_loading_gif.py", gif),
            ("keylayouts/generate_layouts.py", os.path.join(work, "configDir")),
        ]
        for generator, target in generators:
            run(generator, target)

        for path in sorted(copies):
            rewritten = os.stat(path).st_mtime != OLD
            if path == gif:
                if not rewritten or not filecmp.cmp(path, os.path.join(TOP, "images", "keys", "Loading.gif"),
                                                    shallow=False):
                    failures.append("a changed file was not written anew: " + os.path.relpath(path, work))
            elif rewritten:
                failures.append("rewritten with the same content: " + os.path.relpath(path, work))
        for folder, _, names in os.walk(work):
            for name in names:
                if os.path.join(folder, name) not in copies:
                    failures.append("left behind: " + os.path.relpath(os.path.join(folder, name), work))

    for line in failures:
        print("FAIL:", line)
    print("%d files checked, %d failed" % (len(copies), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
