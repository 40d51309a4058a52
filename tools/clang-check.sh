#!/usr/bin/env bash
# Compiles every source of the tree with clang, warnings as errors, without
# generating code (-fsyntax-only): the program, its libraries, the tests, the
# benchmarks and the tools. Clang reads some C++ differently from GCC and warns
# about other things (an unused variable of a class type, a declaration that
# parses as a function), so a tree clean under GCC is not clean under clang.
#
#   tools/clang-check.sh [REGEX]    (uses BUILD_DIR, default build/)
#
# CLANG_CHECK_DONE_IN may name a tree that clang compiled with warnings as errors
# (the fuzz build of tools/fuzz.sh, as CI runs it, compiles the libraries so):
# the files it compiled are not checked again. Any other tree is ignored, with a note.
#
# REGEX picks the files whose path matches it (e.g. tests/tst_popup). It fails
# when it checked no file of this tree (REGEX matches none, or BUILD_DIR was
# configured from another tree).
#
# Works on a tree the GCC build has built: its compile_commands.json gives each
# file's flags, and the files it generated (moc, forms, resources) are there.
# Each file is checked with GCC's flags, -Werror added; the moc output that
# autogen writes is left out, as it is Qt's code, not ours. Syntax only, since
# every warning of the two lists above comes from the front end: about a quarter
# of a full clang build's time.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
jobs="${CLANG_CHECK_JOBS:-$(nproc)}"
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "clang-check: $commands is missing: configure and build $build first" >&2; exit 1; }
command -v clang++ >/dev/null || { echo "clang-check: clang++ is missing (tools/install-deps.sh installs it)" >&2; exit 1; }

list="$(mktemp -d)"
trap 'rm -rf "$list"' EXIT
# One file per source: its directory, then the clang command line, one argument a line.
python3 - "$commands" "$top" "$list" "${1:-}" "${CLANG_CHECK_DONE_IN:-}" <<'EOF'
import json, os, re, shlex, sys
commands, top, out, pick, done_in = sys.argv[1:6]
build = os.path.dirname(os.path.abspath(commands))

def key(source, tree):
    # A batch of sources compiled as one unit is generated in its tree: it is the
    # same unit in another tree when its place there and its text are the same.
    if source.startswith(tree + os.sep):
        with open(source) as f:
            return (os.path.relpath(source, tree), f.read())
    return source

def compiled_warning_free(tree):
    cache = os.path.join(tree, "CMakeCache.txt")
    try:
        text = open(cache).read()
        entries = json.load(open(os.path.join(tree, "compile_commands.json")))
    except OSError:
        print("note: CLANG_CHECK_DONE_IN=%s is no configured build; every file is checked" % tree, file=sys.stderr)
        return set()
    if "TAVRIX_WERROR:BOOL=ON" not in text or not re.search(r"^CMAKE_CXX_COMPILER:\w+=.*clang", text, re.M):
        print("note: %s was not compiled by clang with warnings as errors; every file is checked" % tree, file=sys.stderr)
        return set()
    done = set()
    for entry in entries:
        args = entry.get("arguments") or shlex.split(entry["command"])
        if "-o" not in args:
            continue
        obj = os.path.join(entry["directory"], args[args.index("-o") + 1])
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if os.path.exists(obj) and os.path.getmtime(obj) >= os.path.getmtime(cache):
            done.add(key(source, tree))
    return done

done = compiled_warning_free(os.path.abspath(done_in)) if done_in else set()
seen = set()
n = 0
skipped = 0
for entry in json.load(open(commands)):
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if not source.startswith(top + os.sep) or "_autogen" in source or not source.endswith((".cpp", ".cxx")):
        continue
    if source in seen or (pick and not re.search(pick, source)):
        continue
    seen.add(source)
    if key(source, build) in done:
        skipped += 1
        continue
    args = entry.get("arguments") or shlex.split(entry["command"])
    # Drop the launcher (ccache) and the compiler, the output and what only code generation needs.
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    args = args[1:]
    kept = []
    skip = False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        # GCC's precompiled header of the tests: clang would take the .gch beside it
        # for one of its own and fail; the sources include what they use.
        if a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-fno-var-tracking-assignments", "-Winvalid-pch") or a.startswith("-gsplit-dwarf") or a.startswith("-Wl,"):
            continue
        kept.append(a)
    n += 1
    with open(os.path.join(out, "%05d" % n), "w") as f:
        f.write(entry["directory"] + "\n" + "\n".join(["clang++", "-fsyntax-only", "-Werror"] + kept) + "\n")
if skipped:
    print("== clang-check: %d units compiled warning-free by clang in %s are not checked again" % (skipped, done_in))
EOF

started=$SECONDS
count=$(ls "$list" | wc -l)
# A check of nothing is no pass: a pattern that matches no source, or a build
# folder configured from another tree, fails here rather than printing PASS.
if [ "$count" -eq 0 ]; then
  source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
  if [ -n "$source_dir" ] && [ "$source_dir" != "$top" ]; then
    echo "FAIL: $build was configured from $source_dir, not from $top: no file of this tree to check" >&2
  elif [ -n "${1:-}" ]; then
    echo "FAIL: no source of $top in $commands matches '$1'" >&2
  else
    echo "FAIL: $commands lists no source of $top" >&2
  fi
  exit 1
fi
echo "clang-check: $count files, $jobs at a time"
check_one() {
  local dir args=()
  { read -r dir; mapfile -t args; } < "$1"
  if ! out="$(cd "$dir" && "${args[@]}" 2>&1)"; then
    printf '%s\n' "$out"
    return 1
  fi
}
export -f check_one
status=0
ls "$list" | sed "s|^|$list/|" | xargs -P "$jobs" -I{} bash -c 'check_one "$1"' _ {} || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: clang found warnings or errors (above) in $((SECONDS - started)) s" >&2
  exit 1
fi
echo "PASS: $count files compile warning-free under $(clang++ --version | head -n1) in $((SECONDS - started)) s"
