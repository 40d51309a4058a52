#!/usr/bin/env bash
# tools/run.sh stops before it builds, saying why, where it could not start the
# program: without a desktop session or one of the platforms QT_QPA_PLATFORM names
# (and goes on where Qt would open one), and while a copy runs for the user already
# (which only a lock left by a copy that died does not count as), its lock found
# where the program keeps it, with XDG_RUNTIME_DIR (of the right mode or not, or a
# link to the user's folder) or without. The layer check, run alone as ARCHITECTURE.md shows, names the include
# that breaks the rule.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TAVRIX_TEST_TMPFS:-/tmp}/tools-stop-early.XXXXXX")"
holder=
cleanup() {
  [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs tools/run.sh with the given environment; sets out and status.
run() {
  status=0
  out="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" TAVRIX_SKIP_INSTALL_DEPS=1 bash "$top/tools/run.sh" 2>&1)" \
    || status=$?
}

run -u DISPLAY BUILD_DIR="$work/build"
[ "$status" -eq 1 ] || fail "no display: exit $status, not 1: $out"
grep -q 'neither DISPLAY (X11)' <<<"$out" && grep -q 'WAYLAND_DISPLAY' <<<"$out" \
  || fail "no display: the variables are not named: $out"
[ ! -e "$work/build" ] || fail "no display: the build folder was made"

# A running copy as the program's lock names it: its process, by the program's name.
mkdir -m 700 "$work/runtime"
mkdir "$work/bin"
cp "$(command -v sleep)" "$work/bin/quorin-driver"
"$work/bin/quorin-driver" 300 &
holder=$!
printf '%s\nquorin-driver\n%s\n' "$holder" "$(hostname)" >"$work/runtime/quorin-driver.lock"
run DISPLAY=:0 XDG_RUNTIME_DIR="$work/runtime" BUILD_DIR="$work/build"
[ "$status" -eq 1 ] || fail "running copy: exit $status, not 1: $out"
grep -qF "already runs for you (process $holder: $work/bin/quorin-driver)" <<<"$out" \
  || fail "running copy: not named: $out"
grep -qF "kill $holder" <<<"$out" || fail "running copy: no way to quit it: $out"
[ ! -e "$work/build" ] || fail "running copy: the build folder was made"
# XDG_RUNTIME_DIR a link to that folder: the program takes the folder it names, and so
# does the script.
ln -s "$work/runtime" "$work/runtime-link"
run DISPLAY=:0 XDG_RUNTIME_DIR="$work/runtime-link" BUILD_DIR="$work/build"
[ "$status" -eq 1 ] || fail "running copy, runtime folder through a link: exit $status, not 1: $out"
grep -qF "already runs for you (process $holder: $work/bin/quorin-driver)" <<<"$out" \
  || fail "running copy, runtime folder through a link: not named: $out"
[ ! -e "$work/build" ] || fail "running copy, runtime folder through a link: the build folder was made"

# Once it has died, its lock stops nothing: the script goes on to configure (here a
# folder that cannot be made, so that it stops there).
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
run DISPLAY=:0 XDG_RUNTIME_DIR="$work/runtime" BUILD_DIR=/dev/null/build
grep -q 'already runs' <<<"$out" && fail "a dead copy's lock counted: $out"
grep -q 'configuring /dev/null/build failed' <<<"$out" || fail "dead copy: did not go on: $out"

# QT_QPA_PLATFORM as Qt takes it: a list falls through to the first platform that
# opens; Wayland without WAYLAND_DISPLAY opens the runtime folder's socket wayland-0;
# a platform that needs no desktop is the user's choice. Each row: whether the script
# goes on (to configure) or stops, QT_QPA_PLATFORM, DISPLAY (- unset), and whether the
# runtime folder holds wayland-0.
mkdir -m 700 "$work/wayland-runtime"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/wayland-runtime/wayland-0"
while read -r outcome platform display socket; do
  vars=(QT_QPA_PLATFORM="$platform" BUILD_DIR=/dev/null/build)
  if [ "$display" = - ]; then vars=(-u DISPLAY "${vars[@]}"); else vars+=(DISPLAY="$display"); fi
  if [ "$socket" = socket ]; then vars+=(XDG_RUNTIME_DIR="$work/wayland-runtime"); else vars+=(XDG_RUNTIME_DIR="$work/runtime"); fi
  run "${vars[@]}"
  case "$outcome" in
    goes)
      grep -q 'configuring /dev/null/build failed' <<<"$out" \
        || fail "QT_QPA_PLATFORM=$platform, DISPLAY $display, $socket: did not go on: $out" ;;
    stops)
      [ "$status" -eq 1 ] && grep -qF "QT_QPA_PLATFORM=$platform names no platform" <<<"$out" \
        || fail "QT_QPA_PLATFORM=$platform, DISPLAY $display, $socket: not stopped (exit $status): $out" ;;
  esac
done <<'CASES'
goes  wayland;xcb  :0  none
goes  wayland      -   socket
goes  xcb;wayland  -   socket
goes  offscreen    -   none
stops wayland;xcb  -   none
stops wayland      :0  none
stops xcb          -   socket
CASES

# Without XDG_RUNTIME_DIR the lock is in ~/.cache/quorin-driver-run of the home the
# user database names (a stand-in getent here), wherever HOME and XDG_CACHE_HOME point.
mkdir -p "$work/home/.cache/quorin-driver-run" "$work/fakebin"
printf '#!/bin/sh\necho "me:x:%s:%s::%s:/bin/sh"\n' "$(id -u)" "$(id -g)" "$work/home" >"$work/fakebin/getent"
chmod +x "$work/fakebin/getent"
"$work/bin/quorin-driver" 300 &
holder=$!
printf '%s\nquorin-driver\n%s\n' "$holder" "$(hostname)" >"$work/home/.cache/quorin-driver-run/quorin-driver.lock"
run -u XDG_RUNTIME_DIR DISPLAY=:0 PATH="$work/fakebin:$PATH" HOME="$work/elsewhere" \
  XDG_CACHE_HOME="$work/elsewhere/cache" BUILD_DIR=/dev/null/build
[ "$status" -eq 1 ] || fail "running copy, no XDG_RUNTIME_DIR: exit $status, not 1: $out"
grep -qF "already runs for you (process $holder:" <<<"$out" || fail "running copy, no XDG_RUNTIME_DIR: not named: $out"
# A runtime folder that others may enter (mode 0755) is not the user's own: the
# program keeps its lock in that home folder then, and the running copy is found there.
mkdir -m 755 "$work/open-runtime"
run XDG_RUNTIME_DIR="$work/open-runtime" DISPLAY=:0 PATH="$work/fakebin:$PATH" HOME="$work/elsewhere" \
  BUILD_DIR=/dev/null/build
[ "$status" -eq 1 ] || fail "running copy, runtime folder of mode 0755: exit $status, not 1: $out"
grep -qF "already runs for you (process $holder:" <<<"$out" \
  || fail "running copy, runtime folder of mode 0755: not named: $out"

# A home that cannot hold the lock folder (its .cache a file): the program keeps its lock
# in /tmp/quorin-driver-<uid>, and the running copy is found there. Only where that
# folder is not there already (it is the user's real one), and removed afterwards.
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=
shared="/tmp/quorin-driver-$(id -u)"
if [ ! -e "$shared" ]; then
  mkdir -m 700 "$shared"
  made_shared="$shared"
  trap 'cleanup; rm -rf "$made_shared"' EXIT
  mkdir -p "$work/rohome"
  : >"$work/rohome/.cache"
  printf '#!/bin/sh\necho "me:x:%s:%s::%s:/bin/sh"\n' "$(id -u)" "$(id -g)" "$work/rohome" >"$work/fakebin/getent"
  "$work/bin/quorin-driver" 300 &
  holder=$!
  printf '%s\nquorin-driver\n%s\n' "$holder" "$(hostname)" >"$shared/quorin-driver.lock"
  run -u XDG_RUNTIME_DIR DISPLAY=:0 PATH="$work/fakebin:$PATH" BUILD_DIR=/dev/null/build
  [ "$status" -eq 1 ] || fail "running copy, lock in $shared: exit $status, not 1: $out"
  grep -qF "already runs for you (process $holder:" <<<"$out" || fail "running copy, lock in $shared: not named: $out"
  kill "$holder"
  wait "$holder" 2>/dev/null || true
  holder=
fi

# Without HOME (env -i, a cron job) the script still gets as far as configuring.
run -u HOME -u XDG_RUNTIME_DIR -u CCACHE_DIR DISPLAY=:0 PATH="$work/fakebin:$PATH" BUILD_DIR=/dev/null/build
grep -q 'unbound variable' <<<"$out" && fail "no HOME: $out"
grep -q 'configuring /dev/null/build failed' <<<"$out" || fail "no HOME: did not go on: $out"

mkdir -p "$work/src/sdk"
echo '#include "widgets/popup.h"' >"$work/src/sdk/reader.h"
status=0
out="$(cd "$work/src" && cmake -DTOP=. -P "$top/tools/layercheck.cmake" 2>&1)" || status=$?
[ "$status" -ne 0 ] || fail "layer check: a violation passed"
grep -qF 'sdk/reader.h: #include "widgets/popup.h"' <<<"$out" || fail "layer check: the include is not named: $out"
echo "PASS"
