#!/usr/bin/env bash
# Installs what building and starting the program needs (not the test and package
# tools: tools/test.sh installs those), builds the application and starts it with
# one emulated keyboard (a QR108 served by tools/kbemu) beside it. The emulator stops when the
# application ends. Starting build/bin/quorin-driver directly uses real keyboards only.
# A failed build stops here with the compiler's report; nothing is started. Without a
# desktop session (DISPLAY or WAYLAND_DISPLAY; with QT_QPA_PLATFORM set, a platform it
# names that opens here), or while the program already runs for this user, it says so and
# exits 1 before building. On a Wayland desktop without X11
# the program runs on Qt's Wayland platform.
#
# The demo keeps its settings, profiles, crash reports and auto-start entry in the
# build folder (build/demo-home/, through the XDG folders), apart from the user's
# own: trying the program neither changes the user's log-in (the first start turns
# auto start on, and that entry would name this build's program) nor touches the
# files of an installed copy. Ctrl+C ends the program and the script exits with 130.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
build="${BUILD_DIR:-$top/build}"
demo_home="$build/demo-home"

# The program opens a window: without a desktop session Qt would abort it at its
# start, after the whole build. (A platform QT_QPA_PLATFORM names is checked below.)
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: the program opens a window and needs a desktop session, but neither DISPLAY (X11)" >&2
  echo "     nor WAYLAND_DISPLAY (Wayland) is set. Run tools/run.sh in a terminal of your desktop" >&2
  echo "     (over ssh: ssh -X). Nothing was built or started." >&2
  exit 1
fi
# A Wayland desktop without X11 (WAYLAND_DISPLAY alone, no Xwayland): Qt 5 takes its X11
# platform unless the session or QT_QPA_PLATFORM names Wayland, and would abort there.
# The program runs on Qt's Wayland platform then (qtwayland5, which the package step
# installs). With both, Qt follows the session; the program behaves alike on either.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: a Wayland desktop without X11 (no DISPLAY): the program runs on Qt's Wayland platform" >&2
  export QT_QPA_PLATFORM=wayland
fi
# Whether Qt opens the platform named (as "name" or "name:options"): X11 with DISPLAY;
# Wayland with WAYLAND_DISPLAY, or without it with the default socket, wayland-0 in the
# runtime folder; another platform (offscreen, vnc, ...) is the user's own choice.
platform_opens() {
  case "${1%%:*}" in
    xcb) [ -n "${DISPLAY:-}" ] ;;
    wayland*) [ -n "${WAYLAND_DISPLAY:-}" ] || [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/wayland-0" ] ;;
    *) return 0 ;;
  esac
}
# A list ("wayland;xcb") is tried in its order, each platform that does not open giving
# way to the next: one that opens is enough.
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  IFS=';' read -r -a platforms <<<"$QT_QPA_PLATFORM"
  opens=no
  for platform in "${platforms[@]}"; do
    [ -z "$platform" ] || ! platform_opens "$platform" || opens=yes
  done
  if [ "$opens" = no ]; then
    echo "run: QT_QPA_PLATFORM=$QT_QPA_PLATFORM names no platform this session offers: X11 (xcb) needs" >&2
    echo "     DISPLAY, Wayland needs WAYLAND_DISPLAY or the socket wayland-0 in XDG_RUNTIME_DIR. Unset" >&2
    echo "     QT_QPA_PLATFORM or name the desktop's (xcb or wayland). Nothing was built or started." >&2
    exit 1
  fi
fi

# One copy of the program runs per user: a second start only brings the running
# copy's window to the front and exits 1. The demo keeps to that rule (its program
# would drive the same real keyboards as an installed copy), so a running copy is
# named here, before anything is built. Its lock is where the program looks:
# XDG_RUNTIME_DIR when it is set and yours (an absolute path of a folder you own, of
# mode 0700 exactly, as the program checks it, through a link too), else
# ~/.cache/quorin-driver-run in the home the user database names (not HOME or
# XDG_CACHE_HOME, which the demo changes), or, where that home cannot hold it,
# /tmp/quorin-driver-<your uid> (these two never through a link). A live lock in any of
# them is a running copy.
private_runtime_folder() {
  local mode
  [[ "$1" == /* ]] && [ -d "$1" ] && [ -O "$1" ] && [ -w "$1" ] && [ -x "$1" ] || return 1
  mode="$(stat -L -c %a "$1" 2>/dev/null)" || return 1
  [ "${mode: -3}" = 700 ]
}
user_database_home() {
  getent passwd "$(id -u)" | cut -d: -f6
}
running_copy() {
  local folders=() home folder pid exe
  if private_runtime_folder "${XDG_RUNTIME_DIR:-}"; then
    # The program takes the folder a link names as it takes the folder itself.
    folders+=("$(readlink -f "$XDG_RUNTIME_DIR")")
  else
    home="$(user_database_home)"
    [ -z "$home" ] || folders+=("$home/.cache/quorin-driver-run")
    folders+=("/tmp/quorin-driver-$(id -u)")
  fi
  for folder in "${folders[@]}"; do
    # Only a real folder of yours: another user's, or a link in the home or /tmp, holds
    # no lock of the program's.
    [ -d "$folder" ] && [ ! -L "$folder" ] && [ -O "$folder" ] || continue
    pid="$(head -n 1 "$folder/quorin-driver.lock" 2>/dev/null)" || continue
    [[ "$pid" =~ ^[0-9]+$ ]] || continue
    exe="$(readlink "/proc/$pid/exe" 2>/dev/null)" || continue
    [ "$(basename "${exe% (deleted)}")" = quorin-driver ] || continue
    echo "run: the program already runs for you (process $pid: ${exe% (deleted)})." >&2
    echo "     Only one copy runs per user: another start would just bring that copy's window to" >&2
    echo "     the front. Quit it (Quit in its tray icon's menu, or: kill $pid), then start" >&2
    echo "     tools/run.sh again. Nothing was $1." >&2
    return 0
  done
  return 1
}
if running_copy "built or started"; then
  exit 1
fi

bash tools/install-deps.sh run
# The compiler cache in the home folder; without HOME (a cron job, env -i), the one the
# user database names, or else beside the build.
cache_home="${HOME:-$(user_database_home)}"
export CCACHE_DIR="${CCACHE_DIR:-${cache_home:-$build}/.cache/quorin-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
if [ -x "$build/bin/quorin-driver" ]; then
  echo "run: building what changed in $build (the program and the keyboard emulator)" >&2
else
  echo "run: building the program and the keyboard emulator into $build; the first build" >&2
  echo "     takes a few minutes (about 3 on 2 cores of a quiet machine with an empty compiler" >&2
  echo "     cache; longer on a busy one), later ones only rebuild what changed" >&2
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
# A copy may have started while this one was building.
if running_copy started; then
  exit 1
fi

emu_dir="$(mktemp -d "${TMPDIR:-/tmp}/quorin-emu.XXXXXX")"
# Every report the keyboard receives is logged; with live lighting that is a
# stream (about 150 MB an hour), so it goes to a file rather than the terminal,
# kept under a limit: the older half moves to kbemu-run.log.1. The last run's log
# moves there at the start, so it is kept until this run's log fills.
emu_log="$build/kbemu-run.log"
emu_log_limit=$((8 * 1024 * 1024))
if [ -s "$emu_log" ]; then
  mv -f "$emu_log" "$emu_log.1"
fi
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
echo "run: emulated keyboard QR108 in $emu_dir; its report log: $emu_log (at most 8 MiB; the last run's" >&2
echo "     reports, or this run's older ones, in $emu_log.1)" >&2
# The demo's own XDG folders: the program's settings, profiles and crash reports
# (data), its auto-start entry and Qt's settings (config) and caches stay here.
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
