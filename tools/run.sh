#!/usr/bin/env bash
# Installs what building and starting the program needs (not the test and package
# tools: tools/test.sh installs those), builds the application and starts it with
# one emulated keyboard (a QR108 served by tools/kbemu) beside it. The emulator stops when the
# application ends. Starting build/bin/quorin-driver directly uses real keyboards only.
# A failed build stops here with the compiler's report; nothing is started.
#
# The demo keeps its settings, profiles, crash reports and auto-start entry in the
# build folder (build/demo-home/, through the XDG folders), apart from the user's
# own: trying the program neither changes the user's log-in (the first start turns
# auto start on, and that entry would name this build's program) nor touches the
# files of an installed copy. Ctrl+C ends the program and the script exits with 130.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash tools/install-deps.sh run
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quorin-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
build="${BUILD_DIR:-$top/build}"
if [ -x "$build/bin/quorin-driver" ]; then
  echo "run: building what changed in $build (the program and the keyboard emulator)" >&2
else
  echo "run: building the program and the keyboard emulator into $build; the first build" >&2
  echo "     takes a few minutes (about 3 on 2 cores), later ones only rebuild what changed" >&2
fi
# The folder is the test build's (tools/test.sh), so a user who runs both compiles
# the program once. Its configuration is the test build's too, but a new folder
# leaves the benchmarks out: their library comes with the test tools, and
# tools/test.sh turns them on. A folder configured before keeps its settings.
bench=()
[ -f "$build/CMakeCache.txt" ] || bench=(-DTAVRIX_BUILD_BENCH=OFF)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${bench[@]}" \
  || { echo "run: configuring $build failed (CMake's report is above)" >&2; exit 1; }
# Ninja's own progress ([done/total] and the step), one line per step when the
# output is not a terminal; a failing step shows its compiler output.
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %p] }"
if ! cmake --build "$build" -j "$(nproc)" --target quorin-driver kbemu; then
  echo "run: the build failed (the compiler's report is above); nothing started" >&2
  exit 1
fi
kbemu="$build/bin/kbemu"
[ -x "$kbemu" ] || { echo "run: the build made no keyboard emulator at $kbemu" >&2; exit 1; }

emu_dir="$(mktemp -d "${TMPDIR:-/tmp}/quorin-emu.XXXXXX")"
# Every report the keyboard receives is logged; with live lighting that is a
# stream (about 150 MB an hour), so it goes to a file rather than the terminal,
# kept under a limit: the older half moves to kbemu-run.log.1.
emu_log="$build/kbemu-run.log"
emu_log_limit=$((8 * 1024 * 1024))
"$kbemu" --dir "$emu_dir" --model QR108 --tag run --log "$emu_log" --log-limit "$emu_log_limit" &
emu_pid=$!
stop_emulator() {
  kill -TERM "$emu_pid" 2>/dev/null || true
  wait "$emu_pid" 2>/dev/null || true
  rm -rf "$emu_dir"
}
trap stop_emulator EXIT
# A signal to this script goes to the program once (it quits as from its tray) and
# is reported in the exit status, 128 + its number, once the program has ended. The
# program, which handles these signals and exits 0, runs in a session of its own:
# Ctrl+C then reaches it only through this trap, and the script still learns of it.
interrupted=0
app_pid=
forward() {
  interrupted=$1
  [ -z "$app_pid" ] || kill -"$2" "$app_pid" 2>/dev/null || true
}
trap 'forward 130 INT' INT
trap 'forward 143 TERM' TERM
trap 'forward 129 HUP' HUP

# Let the emulated keyboard's socket appear before the application enumerates.
for _ in $(seq 50); do
  compgen -G "$emu_dir/*.sock" >/dev/null && break
  sleep 0.1
done
echo "run: emulated keyboard QR108 in $emu_dir; its report log: $emu_log (at most 8 MiB, older reports in $emu_log.1)" >&2
# The demo's own XDG folders: the program's settings, profiles and crash reports
# (data), its auto-start entry and Qt's settings (config) and caches stay here.
demo_home="$build/demo-home"
mkdir -p "$demo_home/config" "$demo_home/data" "$demo_home/cache" "$demo_home/state"
chmod 700 "$demo_home" "$demo_home/config" "$demo_home/data" "$demo_home/cache" "$demo_home/state"
echo "run: the demo's settings, profiles and auto-start entry live in $demo_home, not in your own folders" >&2
XDG_CONFIG_HOME="$demo_home/config" XDG_DATA_HOME="$demo_home/data" XDG_CACHE_HOME="$demo_home/cache" \
  XDG_STATE_HOME="$demo_home/state" TAVRIX_EMU_DIR="$emu_dir" setsid -w "$build/bin/quorin-driver" "$@" &
app_pid=$!
status=0
while :; do
  wait "$app_pid" && status=0 || status=$?
  # A trapped signal ends the wait, not the program: wait for its end.
  if [ "$interrupted" -ne 0 ] && kill -0 "$app_pid" 2>/dev/null; then
    continue
  fi
  break
done
[ "$interrupted" -eq 0 ] || exit "$interrupted"
exit "$status"
