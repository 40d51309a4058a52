#!/usr/bin/env bash
# Real-desktop tests: the built program on a private X server (Xvfb, 1366x768) with
# a real window manager (openbox), an emulated keyboard (kbemu), and a tiny system
# tray (faketray) where a case needs one; driven with xdotool, read with
# xwininfo/xprop. Each case runs in its own HOME, XDG folders, XDG_RUNTIME_DIR and
# TMPDIR, and ends exactly the processes it started.
#
#   tools/desktop-test.sh [PATTERN]     runs the cases whose name matches PATTERN
#
# Uses the tree in BUILD_DIR (default build/), built beforehand. A failing case
# leaves a screenshot in BUILD_DIR/tests/screenshots/desktop/. Exits 1 on any failure.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# Absolute, since some cases run from inside the build tree.
build="$(cd "${BUILD_DIR:-$top/build}" && pwd)" || { echo "desktop-test: no build tree at ${BUILD_DIR:-$top/build}" >&2; exit 1; }
bin="$build/bin"
pattern="${1:-}"
shots="$build/tests/screenshots/desktop"
mkdir -p "$shots"

for tool in Xvfb openbox xcompmgr xdotool xwininfo xprop import convert weston; do
  command -v "$tool" >/dev/null || { echo "desktop-test: $tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done
for exe in quorin-driver kbemu faketray; do
  [ -x "$bin/$exe" ] || { echo "desktop-test: $bin/$exe is not built" >&2; exit 1; }
done
[ -x "$build/tests/tst_desktoppopups" ] || { echo "desktop-test: tests/tst_desktoppopups is not built" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/desktop-test.XXXXXX")"
pids=()          # every process started here, ended at exit
failures=0
started_all=$SECONDS

stop_pid() {
  local pid="$1"
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_pid "${pids[$i]}"; done
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the X server and the window manager --------------------------------------
Xvfb -displayfd 9 -screen 0 1366x768x24 -nolisten tcp -noreset 9>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "desktop-test: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 1200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "desktop-test: openbox did not start" >&2; exit 1; }
echo "desktop-test: X server $DISPLAY at 1366x768 with openbox"

# ---- helpers ------------------------------------------------------------------
# One user's private world; sets U to its folder.
new_user() {
  U="$work/$1"
  mkdir -p "$U/run" "$U/emu" "$U/tmp"
  chmod 700 "$U/run"
}
user_env() {
  echo HOME="$U" XDG_CONFIG_HOME="$U/.config" XDG_DATA_HOME="$U/.local/share" XDG_CACHE_HOME="$U/.cache" \
    XDG_RUNTIME_DIR="$U/run" TMPDIR="$U/tmp" TAVRIX_EMU_DIR="$U/emu" QT_QPA_PLATFORM=xcb \
    WAYLAND_DISPLAY= XDG_SESSION_TYPE=x11
}
settings_file() { echo "$U/.local/share/quorin-driver/UserConfig/TavrixConfig.ini"; }
dump_dir() { echo "$U/.local/share/quorin-driver/dump"; }
write_setting() {  # SECTION KEY VALUE (the file is new for each user)
  mkdir -p "$(dirname "$(settings_file)")"
  printf '[%s]\n%s=%s\n' "$1" "$2" "$3" >>"$(settings_file)"
}
# Auto start on, as the settings dialog leaves it: the setting and the desktop's entry
# (each start takes the setting from the entry).
auto_start_on() {
  write_setting AutoStart isAutoStart true
  mkdir -p "$U/.config/autostart"
  printf '[Desktop Entry]\nType=Application\nName=Quorin\nExec=%s --AutoUp\n' "$bin/quorin-driver" \
    >"$U/.config/autostart/quorin-driver.desktop"
}
start_emu() {  # kbemu arguments after --dir
  env $(user_env) "$bin/kbemu" --dir "$U/emu" "$@" --log "$U/kbemu.log" >/dev/null 2>&1 &
  EMU_PID=$!
  pids+=($EMU_PID)
  wait_for 60 serves && return 0
  echo "kbemu did not serve" >&2
  return 1
}
start_app() {  # program arguments
  env $(user_env) "$bin/quorin-driver" "$@" >"$U/app.log" 2>&1 &
  APP_PID=$!
  pids+=($APP_PID)
}
start_tray() {
  "$bin/faketray" >"$work/faketray.log" 2>&1 &
  TRAY_PID=$!
  pids+=($TRAY_PID)
  wait_for 60 grep -q ready "$work/faketray.log" 2>/dev/null && return 0
  echo "faketray did not start" >&2
  return 1
}
# The main window of APP_PID (mapped or not); empty when there is none. The tray
# icon's window carries the same name: the main window is the large one.
main_window() {
  local w
  for w in $(xdotool search --all --pid "$APP_PID" --name '^Quorin$' 2>/dev/null); do
    [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/{print $2}')" -ge 600 ] 2>/dev/null && { echo "$w"; return; }
  done
}
window_named() { xdotool search --all --pid "$APP_PID" --name "$1" 2>/dev/null | head -n1; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
geometry() {  # prints "x y w h"; nothing for no window (xwininfo would wait for a click)
  [ -n "$1" ] || return 1
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
alive() { kill -0 "$1" 2>/dev/null; }
has_main() { [ -n "$(main_window)" ]; }
serves() { compgen -G "$U/emu/*.sock" >/dev/null; }  # the emulator's socket is in place
# An emulated device's socket is new on every plug: "<name>-plug<N>.sock", <name> the
# part that stays (vid_VVVV&pid_PPPP&TAG). present NAME: one is there now;
# sidecar_has NAME TEXT: its sidecar holds TEXT.
socket_of() { compgen -G "$U/emu/$1-plug*.sock" | head -n1; }
present() { [ -n "$(socket_of "$1")" ]; }
absent() { ! present "$1"; }
sidecar_has() { local s; s="$(socket_of "$1")"; [ -n "$s" ] && grep -qs "$2" "$s.json"; }
wait_for() {  # SECONDS COMMAND...: true once COMMAND succeeds within the time
  local until=$((SECONDS + $1)); shift
  while [ $SECONDS -le $until ]; do "$@" && return 0; sleep 0.1; done
  return 1
}
# Waits up to SECONDS for COMMAND to hold, looking every 0.1 s; when it does not, the
# case fails naming WHAT was not there, and the call returns 1. Each step of a case
# waits so for the state it acts on (the window placed, the page shown, the pop-up
# open) rather than sleeping a time that a busy machine may exceed.
wait_state() {  # WHAT SECONDS COMMAND...
  local what="$1" seconds="$2"
  shift 2
  wait_for "$seconds" "$@" && return 0
  fail "waited $seconds s for $what: not there"
  return 1
}
# The screen's colour (#RRGGBB) at X Y.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1; }
# The pixel at X1 Y1 has not the colour of the one at X2 Y2: something is drawn there
# on the background beside it.
stands_out() {  # X1 Y1 X2 Y2
  local a b
  a="$(pixel "$1" "$2")"
  b="$(pixel "$3" "$4")"
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" != "$b" ]
}
# The pixel at X Y is clearly red (a chosen key's frame).
reddish() {  # X Y
  local c
  c="$(pixel "$1" "$2")"
  [ -n "$c" ] && [ $((16#${c:1:2} - 16#${c:3:2})) -ge 60 ]
}
# A pixel of the row from X to X+WIDTH at Y is clearly red: a chosen key's frame where
# the picture, centred in its area, may lie a few pixels either way.
reddish_along() {  # X Y WIDTH
  local c
  while read -r c; do
    [ $((16#${c:1:2} - 16#${c:3:2})) -ge 60 ] && return 0
  done < <(import -window root -crop "${3}x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}')
  return 1
}
# The window manager has taken WINDOW in (placed and shown it in its normal state).
placed() { [ "$(wm_state "$1")" = Normal ]; }
# WINDOW is placed and the program drew its own title bar in it: the close button's
# cross stands out from the bar beside it.
title_bar_drawn() {  # WINDOW [CLOSE BUTTON'S PIXELS FROM THE RIGHT EDGE]
  local x y w h at
  placed "$1" || return 1
  read -r x y w h <<<"$(geometry "$1")"
  at=$((x + w - ${2:-25}))
  stands_out "$at" $((y + 22)) $((at - 14)) $((y + 22))
}
# The X keyboard is held by a grab: the program's key capture is on (a key pop-up
# opened by the pointer), or one of its menus is open. Asked by trying to grab it.
keyboard_grabbed() {
  /usr/bin/python3 -c '
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
x.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)
result = x.XGrabKeyboard(d, x.XDefaultRootWindow(d), 0, 1, 1, 0)  # async modes, CurrentTime
if result == 0:  # GrabSuccess: nobody held it
    x.XUngrabKeyboard(d, 0)
x.XCloseDisplay(d)
sys.exit(0 if result == 1 else 1)  # AlreadyGrabbed
'
}
# The X keyboard focus is on WINDOW.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
main_viewable() {
  MAIN="$(main_window)"
  [ -n "$MAIN" ] && viewable "$MAIN"
}
wait_main_viewable() { wait_for 60 main_viewable; }
# Sets CODE to the exit code of APP_PID once it ends within SECONDS; 124 when it
# does not end. (Runs in this shell: only the parent can wait for the process.)
wait_exit() {
  local until=$((SECONDS + $1)) state
  while [ $SECONDS -le $until ]; do
    state="$(ps -o stat= -p "$APP_PID" 2>/dev/null)"
    [ -z "$state" ] || [[ "$state" == Z* ]] && break
    sleep 0.1
  done
  state="$(ps -o stat= -p "$APP_PID" 2>/dev/null)"
  if [ -n "$state" ] && [[ "$state" != Z* ]]; then CODE=124; return; fi
  wait "$APP_PID"
  CODE=$?
}
# The pointer rests a moment where it lands before it presses, as a hand does (the
# place takes its hover look first); no state is waited for there.
click() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }
no_dump() { ! ls "$(dump_dir)"/*.dmp >/dev/null 2>&1; }
click_close() {  # WINDOW [PIXELS FROM THE RIGHT EDGE]: the title bar's close button
  local x y w h
  read -r x y w h <<<"$(geometry "$1")"
  click $((x + w - ${2:-25})) $((y + 22))
}

# APP_PID ends within 10 s with exit code 0 and leaves no crash dump.
ends_cleanly() {  # WHAT
  wait_exit 60
  check "$1 with 0 (got $CODE)" test "$CODE" = 0
  check "no crash dump" no_dump
}
fail() {
  echo "    $*"
  CASE_OK=0
}
check() {  # DESCRIPTION COMMAND...
  local what="$1"; shift
  "$@" || fail "not true: $what"
}
run_case() {
  local name="$1"
  if [ -n "$pattern" ] && ! [[ "$name" =~ $pattern ]]; then return; fi
  CASE_OK=1
  local started=$SECONDS
  local before=${#pids[@]}
  "case_$name"
  if [ "$CASE_OK" = 1 ]; then
    echo "PASS $name ($((SECONDS - started)) s)"
  else
    import -window root "$shots/$name.png" 2>/dev/null
    echo "FAIL $name (screenshot: $shots/$name.png)"
    [ -f "${U:-}/app.log" ] && tail -n 15 "$U/app.log" | sed 's/^/    app: /'
    failures=$((failures + 1))
  fi
  # End what the case started, newest first.
  local i
  for ((i = ${#pids[@]} - 1; i >= before; i--)); do stop_pid "${pids[$i]}"; done
  pids=("${pids[@]:0:$before}")
}

# ---- cases --------------------------------------------------------------------

# Pop-ups under the window manager, with real clicks: they stay open, take the
# click on their keys, close on Escape or a click outside, stay on the screen;
# a key's hover mark goes when the pointer glides into its tip.
case_popups_with_real_pointer() {
  new_user popups
  run_popup_test 0
}

# The pop-ups' pictures once more with a compositing manager (xcompmgr) running:
# drawn whole there too, with their soft shadow instead of the cut-out shape.
case_popups_drawn_whole_with_compositor() {
  new_user composed
  xcompmgr >"$work/xcompmgr.log" 2>&1 &
  pids+=($!)
  run_popup_test 1 popupsDrawnWholeInPlace
}

# The time limit only ends a hang: with memory and disk busy the run has taken 150 s.
run_popup_test() {  # COMPOSITOR(0/1) [TEST FUNCTIONS]
  local compositor="$1"; shift
  local out
  out="$(cd "$build" && env $(user_env) TAVRIX_DESKTOP=1 TAVRIX_COMPOSITOR="$compositor" TAVRIX_SOURCE_DIR="$top" \
    TAVRIX_BIN_DIR="$bin" timeout 600 "$build/tests/tst_desktoppopups" "$@" 2>&1)"
  local code=$?
  echo "$out" | grep -E '^(PASS|FAIL|SKIP|Totals)' | sed 's/^/    /'
  [ $code -eq 0 ] || { fail "tst_desktoppopups failed ($code)"; echo "$out" | grep -A3 '^FAIL' | sed 's/^/    /'; }
  echo "$out" | grep -q '^SKIP' && fail "tst_desktoppopups skipped"
}

# On a 1366x768 screen the whole window, and so every title button, is on the screen.
case_window_fits_small_screen() {
  new_user fits
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_state "the window placed by the window manager" 60 placed "$MAIN" || return
  read -r x y w h <<<"$(geometry "$MAIN")"
  echo "    window at $x,$y size ${w}x$h"
  check "window inside 1366x768" test "$x" -ge 0 -a "$y" -ge 0 -a $((x + w)) -le 1366 -a $((y + h)) -le 768
  import -window root "$shots/window_1366x768.png" 2>/dev/null
}

# With no tray, Close ends the program: no process is left without a window.
case_close_without_tray_quits() {
  new_user closequits
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_state "the window's title bar" 60 title_bar_drawn "$MAIN" || return
  click_close "$MAIN"
  ends_cleanly "program ended"
}

# A log-on start with no tray is minimised, not invisible; a log-out (SIGTERM) ends it with 0.
case_autoup_without_tray_minimised() {
  new_user autoup
  auto_start_on
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app --AutoUp
  wait_for 60 has_main || { fail "no main window"; return; }
  MAIN="$(main_window)"
  wait_for 60 bash -c "xprop -id $MAIN WM_STATE | grep -q Iconic" || fail "window state: $(wm_state "$MAIN"), not Iconic"
  check "still running" alive "$APP_PID"
  kill -TERM "$APP_PID"
  ends_cleanly "log-out ended it"
}

# A new user's program with a tray and its icon docked there; false (and the case
# failed) when any of them did not come.
start_app_with_tray() {  # USER
  new_user "$1"
  start_tray || { fail "no tray"; return 1; }
  start_emu --model QB84 --tag a || { fail "no keyboard"; return 1; }
  start_app
  wait_main_viewable || { fail "no main window"; return 1; }
  wait_state "the window's title bar" 60 title_bar_drawn "$MAIN" || return 1
  wait_for 60 grep -q docked "$work/faketray.log" || fail "no tray icon docked"
}

# With a tray, Close hides the window and the program runs on; the tray's Quit ends it with 0.
case_tray_close_hides_and_quit_ends() {
  start_app_with_tray trayquit || return
  click_close "$MAIN"
  wait_for 60 bash -c "! xwininfo -id $MAIN | grep -q IsViewable" || fail "Close did not hide the window"
  # A second for an exit that should not come; nothing shows that it will not.
  sleep 1
  check "running in the tray" alive "$APP_PID"
  # The tray icon's menu: right click, then, once the open menu holds the keyboard,
  # its Quit(&Q).
  xdotool mousemove 16 16 click 3
  wait_state "the tray icon's menu" 60 keyboard_grabbed || return
  xdotool key q
  ends_cleanly "tray Quit ended it"
}

# The key pop-up of Remap Key: Escape closes it as a cancel and A keeps its function;
# the pop-up's own Esc key still remaps A to Esc. Points are taken on the window
# (the QB84's picture and the key-assignment tab at 1366x768).
key_popup_viewable() {
  local w
  for w in $(xdotool search --all --pid "$APP_PID" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | awk '/Width:/{w=$2} /Height:/{h=$2} /Map State: IsViewable/{v=1} END{exit !(w == 1050 && h == 345 && v)}' \
      && return 0
  done
  return 1
}
key_popup_closed() { ! key_popup_viewable; }
# Open and taking keys: the pop-up opened by the pointer turns the key capture on,
# which holds the keyboard.
key_popup_ready() { key_popup_viewable && keyboard_grabbed; }
# The device page shows the keyboard's picture: a point on it (a QB84's A, inside a
# QR108's picture) stands out from the page beside the picture; until then the page
# of no keyboard fills the place.
keyboard_picture_shown() {
  local x y w h
  read -r x y w h <<<"$(geometry "$MAIN")"
  stands_out $((x + 600)) $((y + 290)) $((x + 300)) $((y + 150))
}
profile_layer() { find "$U/.local/share/quorin-driver/UserConfig" -name appProfile_Default.xml 2>/dev/null | head -n1; }
has_profile_layer() { [ -n "$(profile_layer)" ]; }
remapped_a() { grep -q '<key code="4" name="A" type="0" param1="1" param2="1" value="41"/>' "$(profile_layer)"; }
case_key_popup_escape_cancels() {
  new_user keyescape
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_for 60 has_profile_layer || { fail "no profile file"; return; }
  local x y w h
  read -r x y w h <<<"$(geometry "$MAIN")"
  wait_state "the keyboard picture" 60 keyboard_picture_shown || return
  click $((x + 609)) $((y + 300))  # A on the keyboard picture
  # On to the Remap Key type; A, no longer under the pointer, shows its frame of the
  # chosen key.
  xdotool mousemove $((x + 393)) $((y + 533))
  wait_state "A chosen" 60 reddish_along $((x + 590)) $((y + 300)) 20 || return
  click $((x + 393)) $((y + 533))  # the Remap Key type
  # The Remap Key page: its field's top edge stands out from the page above it.
  wait_state "the Remap Key page" 60 stands_out $((x + 651)) $((y + 665)) $((x + 651)) $((y + 655)) || return
  click $((x + 651)) $((y + 679))  # into the field: the pop-up opens
  wait_state "the key pop-up open and taking keys" 60 key_popup_ready || return
  xdotool key Escape
  wait_for 60 key_popup_closed || fail "Escape did not close the pop-up"
  # Escape gives the main window the activation back; a pop-up opened before the
  # window manager did so would lose it to the main window and close.
  wait_state "the main window active again" 60 focused "$MAIN" || return
  # A second for a wrong remap to reach the file; nothing shows that none will come.
  sleep 1
  check "Escape left A unmapped" bash -c "! grep -q '<key code=\"4\"' '$(profile_layer)'"
  click $((x + 651)) $((y + 679))
  wait_state "the key pop-up open again" 60 key_popup_ready || return
  click $((x + 339)) $((y + 401))  # the pop-up's own Esc key, at its centre
  wait_for 60 remapped_a || fail "the pop-up's Esc key did not remap A to Esc"
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}

# Alt+F4 (the window manager's close) ends the program even with a tray and "Close
# startup to tray" on (a first start turns it on): only the title bar's button hides it.
case_wm_close_ends_with_tray() {
  start_app_with_tray wmclose || return
  xdotool windowactivate --sync "$MAIN" 2>/dev/null
  xdotool key --clearmodifiers alt+F4
  ends_cleanly "Alt+F4 ended it"
}

# Hidden in the tray at log-on, a dialog that comes up (the firmware offer) is
# closed: the program keeps running.
case_dialog_closed_while_hidden() {
  new_user dialoghidden
  auto_start_on
  start_tray || { fail "no tray"; return; }
  start_emu --model QR108 --tag a || { fail "no keyboard"; return; }
  start_app --AutoUp
  # The firmware offer for the emulated keyboard (its test image is newer).
  dialog_viewable() {
    dialog="$(window_named '^Update Firmware$')"
    [ -n "$dialog" ] && viewable "$dialog"
  }
  local dialog
  wait_for 60 dialog_viewable || { fail "the firmware dialog did not come up"; return; }
  wait_for 60 has_main
  MAIN="$(main_window)"
  check "main window hidden" bash -c "! xwininfo -id $MAIN | grep -q IsViewable"
  wait_state "the dialog's title bar" 60 title_bar_drawn "$dialog" 24 || return
  click_close "$dialog" 24
  wait_for 60 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the dialog did not close"
  # Two seconds for an exit that should not come; nothing shows that it will not.
  sleep 2
  check "still running after the dialog closed" alive "$APP_PID"
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}

# The tray goes away while the window is hidden in it: the window comes back.
case_tray_gone_window_back() {
  new_user traygone
  start_tray || { fail "no tray"; return; }
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_state "the window's title bar" 60 title_bar_drawn "$MAIN" || return
  click_close "$MAIN"
  wait_for 60 bash -c "! xwininfo -id $MAIN | grep -q IsViewable" || { fail "Close did not hide the window"; return; }
  stop_pid "$TRAY_PID"
  wait_for 60 viewable "$MAIN" || fail "window not shown again after the tray went away"
  check "still running" alive "$APP_PID"
}

# The window manager takes a drag over when the program asks it at the drag's first
# motion, and from then on moves or sizes the window by the pointer's way from there.
# With the button held at X Y, the pointer goes 2 px along the way (DX DY) and back
# by turns, so that motion keeps coming, until COMMAND sees the window moved or sized
# at all: the drag is the window manager's. (The program may have seen its first
# motion at either end of the 2 px.)
drag_taken() {  # X Y DX DY COMMAND...
  local at_x="$1" at_y="$2" dx="$3" dy="$4" along=1
  shift 4
  step() {
    xdotool mousemove $((at_x + along * dx)) $((at_y + along * dy))
    along=$((1 - along))
    "$@"
  }
  wait_for 60 step "$@"
}

# A drag from the bottom-right corner resizes the frameless window (under X the window
# itself, from the press to the release); it starts at the size of a small screen, so
# inwards.
case_window_resizes() {
  new_user resizes
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_state "the window's title bar" 60 title_bar_drawn "$MAIN" || return
  read -r x y w h <<<"$(geometry "$MAIN")"
  # Motion goes on until the window has followed it, then the rest of the way.
  # (The pauses between the steps are a hand's pace.)
  xdotool mousemove $((x + w - 2)) $((y + h - 2)) sleep 0.3 mousedown 1 sleep 0.2 mousemove $((x + w - 4)) $((y + h - 4))
  resizing() { local a b c d; read -r a b c d <<<"$(geometry "$MAIN")"; [ "$d" != "$h" ]; }
  drag_taken $((x + w - 4)) $((y + h - 4)) 0 -2 resizing || fail "the window did not follow the drag"
  xdotool mousemove $((x + w - 20)) $((y + h - 15)) sleep 0.2 mousemove $((x + w - 60)) $((y + h - 40)) sleep 0.3 mouseup 1
  resized() { local a b c d; read -r a b c d <<<"$(geometry "$MAIN")"; [ $((w - c)) -ge 30 ] && [ $((h - d)) -ge 20 ]; }
  wait_for 60 resized
  local x2 y2 w2 h2
  read -r x2 y2 w2 h2 <<<"$(geometry "$MAIN")"
  echo "    resized from ${w}x$h to ${w2}x$h2"
  check "narrower after the drag" test $((w - w2)) -ge 30
  check "lower after the drag" test $((h - h2)) -ge 20
}

# The frameless window is moved through the window manager: a drag on the logo
# strip moves it.
case_window_moves() {
  new_user moves
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_state "the window's title bar" 60 title_bar_drawn "$MAIN" || return
  read -r x y w h <<<"$(geometry "$MAIN")"
  # The window manager moves the window by the pointer's way from where it took the
  # drag over, which the program asks for at the first motion: a busy machine takes
  # a while there, and the rest of the way waits for it. (The pauses between the
  # steps are a hand's pace.)
  # The nudges go 30 px down: the window manager holds a window within 20 px of the
  # screen's edge where it was, and the window starts at the top of the screen.
  xdotool mousemove $((x + 80)) $((y + 22)) sleep 0.2 mousedown 1 sleep 0.2 mousemove $((x + 82)) $((y + 28))
  moving() { local a b c d; read -r a b c d <<<"$(geometry "$MAIN")"; [ "$b" != "$y" ]; }
  drag_taken $((x + 82)) $((y + 28)) 0 30 moving || fail "the window manager did not take the drag over"
  xdotool mousemove $((x + 90)) $((y + 60)) sleep 0.2 mousemove $((x + 100)) $((y + 102)) sleep 0.3 mouseup 1
  moved_down() { local a b c d; read -r a b c d <<<"$(geometry "$MAIN")"; [ $((b - y)) -ge 50 ]; }
  wait_for 60 moved_down
  local x2 y2 w2 h2
  read -r x2 y2 w2 h2 <<<"$(geometry "$MAIN")"
  echo "    moved from $x,$y to $x2,$y2"
  # (openbox's edge resistance may hold the left edge at the screen's.)
  check "moved down by the drag" test $((y2 - y)) -ge 50
}

# After a crash, the next start says so once, with the report's place; closing that
# notice leaves the program running; the start after that says nothing.
crash_notice() {
  local w
  for w in $(xdotool search --all --pid "$APP_PID" --name '^Quorin$' 2>/dev/null); do
    viewable "$w" && [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" -lt 600 ] && { echo "$w"; return; }
  done
}
has_crash_notice() { [ -n "$(crash_notice)" ]; }
no_crash_notice() { ! has_crash_notice; }
case_crash_told_once() {
  new_user crash
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  (env $(user_env) TAVRIX_TEST_CRASH=segv "$bin/quorin-driver" >"$U/crash.log" 2>&1) 2>/dev/null
  ls "$(dump_dir)"/*.dmp >/dev/null 2>&1 || { fail "no dump written by the test crash"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_for 60 has_crash_notice || { fail "no crash notice"; return; }
  local notice
  notice="$(crash_notice)"
  xdotool windowactivate --sync "$notice" key Return 2>/dev/null
  wait_for 60 bash -c "! xwininfo -id $notice 2>/dev/null | grep -q IsViewable" || fail "the notice did not close"
  # Half a second for an exit that should not come; nothing shows that it will not.
  sleep 0.5
  check "still running after the notice" alive "$APP_PID"
  kill -TERM "$APP_PID"
  wait_exit 60
  check "ended with 0 (got $CODE)" test "$CODE" = 0
  start_app
  wait_main_viewable || { fail "no main window at the next start"; return; }
  # The notice came at the first start within a moment of the window: as long again
  # here for one that should not come. (The window is placed first: the program has
  # come as far as where it told.)
  wait_state "the window placed" 60 placed "$MAIN" || return
  sleep 1.5
  check "no notice for the same dump again" no_crash_notice
}

# A QM68 waits in its bootloader and a QR108 is offered an update; the two share
# their bootloader's VID/PID. Update on the QR108's row flashes the QR108, which
# comes back at V1.01; the QM68's bootloader is left alone, still waiting.
fw_dialog_viewable() {
  FW_DIALOG="$(window_named '^Update Firmware$')"
  [ -n "$FW_DIALOG" ] && viewable "$FW_DIALOG"
}
case_firmware_goes_into_chosen_keyboard() {
  new_user fwchoice
  start_emu --model QM68 --tag a --bootloader --model QR108 --tag b || { fail "no keyboards"; return; }
  start_app
  wait_for 60 fw_dialog_viewable || { fail "the firmware dialog did not come up"; return; }
  local x y w h
  # The only row (the QM68 in its bootloader has none). Under it, for as long as the
  # QM68 waits, the notice that names a keyboard waiting in update mode: the dialog,
  # one row and the warning line under it (180 px high), is taller while it is there.
  # The notice moves no row: the Update button stays at the row's right end under the
  # title bar.
  with_notice() { read -r x y w h <<<"$(geometry "$FW_DIALOG")"; placed "$FW_DIALOG" && [ "$h" -ge 210 ]; }
  wait_state "the dialog with the notice under its row" 60 with_notice || return
  press_update
  wait_for 60 sidecar_has 'vid_1209&pid_0001&b' '"V1.01"' || fail "the QR108 did not come back at V1.01"
  import -window root "$shots/firmware_chosen_keyboard.png" 2>/dev/null
  check "the QM68 still waits in its bootloader" present 'vid_1209&pid_000e&a'
  check "the QM68 was not flashed" absent 'vid_1209&pid_0003&a'
  check "the QR108 left its bootloader" absent 'vid_1209&pid_000e&b'
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}

# A long device operation outlives the dialog or window that started it: the
# firmware update and the Download run to their end, and a quit waits for them
# with the window hidden. Each case looks at what the emulated keyboard got.
fw_dialog_closed() { ! xwininfo -id "$FW_DIALOG" 2>/dev/null | grep -q IsViewable; }
# The firmware dialog is placed and holds N rows: rows of 70 px under the 45 px title
# bar and a 6 px margin, the warning line of 40 px or more under them.
fw_dialog_rows() {  # N
  local x y w h
  fw_dialog_viewable && placed "$FW_DIALOG" || return 1
  read -r x y w h <<<"$(geometry "$FW_DIALOG")"
  [ "$h" -ge $((45 + 6 + $1 * 70 + 40)) ]
}
# The program's own first-start offer (the test image is newer) is closed first.
close_first_offer() {
  wait_for 60 fw_dialog_viewable || { fail "the firmware offer did not come up"; return 1; }
  wait_state "the offer's title bar" 60 title_bar_drawn "$FW_DIALOG" 24 || return 1
  click_close "$FW_DIALOG" 24
  wait_for 60 fw_dialog_closed || { fail "the offer did not close"; return 1; }
  MAIN="$(main_window)"
}
# Settings, then its "Firmware upgrade check": the dialog with the QR108's row.
open_firmware_check() {
  local x y w h settings
  read -r x y w h <<<"$(geometry "$MAIN")"
  click $((x + w - 133)) $((y + 22))
  wait_for 60 bash -c "xdotool search --all --pid $APP_PID --name '^Settings$' >/dev/null" || { fail "no Settings dialog"; return 1; }
  settings="$(window_named '^Settings$')"
  wait_state "the Settings dialog placed" 60 placed "$settings" || return 1
  read -r x y w h <<<"$(geometry "$settings")"
  click $((x + 281)) $((y + 263))
  wait_for 60 fw_dialog_viewable || { fail "the check showed no firmware dialog"; return 1; }
  wait_state "the firmware dialog's row" 60 fw_dialog_rows 1 || return 1
}
press_update() {
  local x y w h
  read -r x y w h <<<"$(geometry "$FW_DIALOG")"
  click $((x + w - 80)) $((y + 45 + 35))
}
keyboard_back_at_new_version() {
  present 'vid_1209&pid_0001&a' && absent 'vid_1209&pid_000e&a' \
    && sidecar_has 'vid_1209&pid_0001&a' '"V1.01"'
}
got_update_mode_report() { awk '$2 == "01" && $3 == "0a" {found = 1} END {exit !found}' "$U/kbemu.log"; }

# Update, then the dialog's close within a second: the keyboard still leaves its
# bootloader flashed, and the program runs on.
case_firmware_update_outlives_its_dialog() {
  new_user fwclose
  start_emu --model QR108 --tag a || { fail "no keyboard"; return; }
  start_app
  close_first_offer || return
  open_firmware_check || return
  press_update
  # A quick hand's second click (the X server keeps the order of the two).
  sleep 0.3
  click_close "$FW_DIALOG" 24
  wait_for 60 fw_dialog_closed || fail "the dialog did not close"
  wait_for 60 got_update_mode_report || fail "the keyboard got no update-mode report"
  wait_for 60 keyboard_back_at_new_version || fail "the keyboard did not come back flashed (V1.01)"
  import -window root "$shots/firmware_closed_dialog_outcome.png" 2>/dev/null
  check "still running" alive "$APP_PID"
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}

# Update, then at once a log-out (SIGTERM): the window goes at once, the program
# waits for the flashing and then ends with 0.
case_quit_waits_for_firmware_update() {
  new_user fwquit
  start_emu --model QR108 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_for 60 fw_dialog_viewable || { fail "the firmware offer did not come up"; return; }
  wait_state "the offer's row" 60 fw_dialog_rows 1 || return
  MAIN="$(main_window)"
  press_update
  wait_for 60 got_update_mode_report || fail "the keyboard got no update-mode report"
  kill -TERM "$APP_PID"
  wait_for 60 bash -c "! xwininfo -id $MAIN 2>/dev/null | grep -q IsViewable" || fail "the window stayed on the screen"
  check "waits for the update" alive "$APP_PID"
  wait_exit 60
  check "ended with 0 after the update (got $CODE)" test "$CODE" = 0
  check "no crash dump" no_dump
  # It leaves its bootloader a moment after the flashing.
  wait_for 60 keyboard_back_at_new_version || fail "the keyboard did not come back flashed (V1.01)"
}

# Download with slow acknowledgements (about 3 s), then the title bar's close with
# no tray: the window goes at once, the keyboard gets the whole download (both key
# layers and every macro slot's steps), then the program ends with 0.
download_reports() {  # FIRST LINE of the log to look at
  tail -n +"$1" "$U/kbemu.log" | awk '$2 == "01" && ($3 == "17" || $3 == "18")'
}
case_quit_waits_for_download() {
  new_user dlquit
  printf 'delay 0x19 150 all\n' >"$U/script"
  start_emu --model QR108 --tag a --script "$U/script" || { fail "no keyboard"; return; }
  start_app
  close_first_offer || return
  wait_for 60 has_profile_layer || { fail "no profile file"; return; }
  wait_state "the keyboard picture" 60 keyboard_picture_shown || return
  local x y w h from
  read -r x y w h <<<"$(geometry "$MAIN")"
  from=$(($(wc -l <"$U/kbemu.log") + 1))
  click $((x + w - 309)) $((y + h - 32))  # Download, on the key-assignment tab
  download_begun() { [ -n "$(download_reports "$from")" ]; }
  wait_state "the download under way" 60 download_begun || return
  click_close "$MAIN"
  wait_for 60 bash -c "! xwininfo -id $MAIN 2>/dev/null | grep -q IsViewable" || fail "the window stayed on the screen"
  check "waits for the download" alive "$APP_PID"
  wait_exit 60
  check "ended with 0 after the download (got $CODE)" test "$CODE" = 0
  check "no crash dump" no_dump
  local total distinct
  total="$(download_reports "$from" | wc -l)"
  # Each key packet is told by its layer and number, each macro packet by its slot
  # and step: 2 x 10 key packets and 10 x 5 macro packets, resends aside.
  distinct="$(download_reports "$from" | awk '{print $3, $4, $6}' | sort -u | wc -l)"
  echo "    download reports received: $total, distinct: $distinct"
  check "the whole download reached the keyboard (70 distinct reports, got $distinct)" test "$distinct" = 70
}

# Two keyboards at V1.00 are offered an update: the dialog holds both rows, and a
# click on the second row's Update, where the window shows it, sends the QM68 (and
# only it) into its update mode; it comes back flashed.
case_firmware_second_row_usable() {
  new_user fwrows
  start_emu --model QR108 --tag a --log "$U/qr108.log" --model QM68 --tag b || { fail "no keyboards"; return; }
  start_app
  wait_for 60 fw_dialog_viewable || { fail "the firmware dialog did not come up"; return; }
  wait_for 60 fw_dialog_rows 2  # checked below
  local x y w h
  read -r x y w h <<<"$(geometry "$FW_DIALOG")"
  echo "    dialog ${w}x$h"
  import -window root "$shots/firmware_two_rows.png" 2>/dev/null
  # Rows of 70 px under the 45 px title bar and a 6 px margin, the warning line
  # under them; each row's Update button at its right end.
  check "the dialog holds two rows and the warning line (${h} px high)" test "$h" -ge $((45 + 6 + 2 * 70 + 40))
  click $((x + w - 110)) $((y + 45 + 6 + 70 + 35))
  into_update_mode() { grep -qE '^[0-9]+ 01 0a 00 ' "$1" 2>/dev/null; }
  wait_for 60 into_update_mode "$U/kbemu.log" || fail "the QM68 was not sent into its update mode"
  check "the QR108 was not sent into its update mode" bash -c "! grep -qE '^[0-9]+ 01 0a 00 ' '$U/qr108.log'"
  wait_for 60 sidecar_has 'vid_1209&pid_0003&b' '"V1.01"' || fail "the QM68 did not come back at V1.01"
  check "the QR108 still at V1.00" sidecar_has 'vid_1209&pid_0001&a' '"V1.00"'
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}

# Escape closes the firmware dialog every time: the first offer at start, then the
# dialog of Settings' check, opened from the Settings dialog again and again and
# closed by Escape each time.
case_firmware_dialog_escape_closes() {
  new_user fwescape
  start_emu --model QR108 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_for 60 fw_dialog_viewable || { fail "the firmware offer did not come up"; return; }
  wait_state "the offer taking keys" 60 focused "$FW_DIALOG" || return
  xdotool key Escape
  wait_for 60 fw_dialog_closed || { fail "Escape did not close the first offer"; return; }
  wait_state "the main window" 60 has_main || return
  MAIN="$(main_window)"
  open_firmware_check || return
  local round settings x y w h
  for round in 1 2 3 4 5 6; do
    if [ "$round" -gt 1 ]; then
      settings="$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Settings$' 2>/dev/null | head -n1)"
      [ -n "$settings" ] || { fail "Settings went away (round $round)"; return; }
      read -r x y w h <<<"$(geometry "$settings")"
      click $((x + 281)) $((y + 263))
      wait_for 60 fw_dialog_viewable || { fail "the check showed no firmware dialog (round $round)"; return; }
    fi
    wait_state "the firmware dialog taking keys (round $round)" 60 focused "$FW_DIALOG" || return
    xdotool key Escape
    wait_for 60 fw_dialog_closed || { fail "Escape did not close the firmware dialog (round $round)"; return; }
  done
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}

# ---- a Wayland desktop --------------------------------------------------------
# weston runs on an X server of its own (Xvfb, no window manager) through its X11
# backend: its output is a window filling that screen, the pointer and keys xdotool
# gives there reach weston's seat as a user's hand does, and the screen shows what
# weston draws. (Its headless backend has neither a seat to click with nor a picture to
# read back.) Xwayland beside it serves X11 programs; XWAYLAND is its display. The
# case's DISPLAY (for xdotool and import) is weston's server.
weston_background='#204060'
# The compositor's socket, in the case's own XDG_RUNTIME_DIR.
wayland_socket="${TAVRIX_WAYLAND_SOCKET:-wayland-test}"
weston_ready() {  # WIDTH HEIGHT
  local w
  [ -S "$U/run/$wayland_socket" ] && grep -q 'xserver listening on display' "$U/weston.log" 2>/dev/null || return 1
  w="$(xwininfo -root -children 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')"
  [ -n "$w" ] && viewable "$w" && [ "$(geometry "$w")" = "0 0 $1 $2" ]
}
start_weston() {  # [WIDTH HEIGHT of its screen, 1366 768 unless given]
  local width="${1:-1366}" height="${2:-768}"
  command -v weston >/dev/null || { fail "weston is missing (tools/install-deps.sh)"; return 1; }
  Xvfb -displayfd 9 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 9>"$U/display" >"$U/xvfb.log" 2>&1 &
  pids+=($!)
  wait_state "weston's X server" 60 test -s "$U/display" || return 1
  DISPLAY=":$(head -n1 "$U/display")"
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff204060\nlocking=false\n%s\n' \
    'animation=none' >"$U/weston.ini"
  env $(user_env) weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
    --config="$U/weston.ini" --socket="$wayland_socket" --xwayland >"$U/weston.log" 2>&1 &
  pids+=($!)
  wait_state "weston and its Xwayland" 90 weston_ready "$width" "$height" || return 1
  XWAYLAND="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$U/weston.log" | head -n1)"
}
# The program on weston, on Qt's PLATFORM (wayland, or xcb through Xwayland), in the
# environment a Wayland session gives every program.
start_app_on_weston() {  # PLATFORM [more environment]
  local platform="$1"; shift
  env $(user_env) QT_QPA_PLATFORM="$platform" WAYLAND_DISPLAY="$wayland_socket" XDG_SESSION_TYPE=wayland \
    DISPLAY="$XWAYLAND" "$@" "$bin/quorin-driver" >"$U/app.log" 2>&1 &
  APP_PID=$!
  pids+=($APP_PID)
}
# "x y w h" of what is drawn over weston's background in IMAGE (the pointer's corner
# left out); nothing when nothing is.
drawn_box() {  # IMAGE
  convert "$1" -fill "$weston_background" -draw 'rectangle 0,0 40,40' -transparent "$weston_background" \
    -format '%@' info: 2>/dev/null | sed -n 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\3 \4 \1 \2/p'
}
# "x y w h" of what differs between two images inside the box X Y W H; nothing when
# nothing does.
changed_in() {  # BEFORE AFTER X Y W H
  convert "$1" "$2" -compose difference -composite -crop "$5x$6+$3+$4" +repage -threshold 2% \
    -format '%@' info: 2>/dev/null | sed -n 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\3 \4 \1 \2/p'
}
# Sets MAIN_BOX to the main window's "x y w h" once it shows: through Xwayland as the X
# server has it, on Wayland as drawn (where no program learns its place).
main_on_weston() {  # PLATFORM
  local w box
  if [ "$1" = xcb ]; then
    w="$(DISPLAY="$XWAYLAND" xdotool search --all --pid "$APP_PID" --name '^Quorin$' 2>/dev/null | head -n1)"
    [ -n "$w" ] && DISPLAY="$XWAYLAND" viewable "$w" || return 1
    MAIN_BOX="$(DISPLAY="$XWAYLAND" geometry "$w")"
  else
    import -window root "$U/main.png" 2>/dev/null || return 1
    box="$(drawn_box "$U/main.png")"
    [ -n "$box" ] && [ "$(echo "$box" | cut -d' ' -f3)" -ge 900 ] || return 1
    MAIN_BOX="$box"
  fi
  local x y ww hh
  read -r x y ww hh <<<"$MAIN_BOX"
  stands_out $((x + 600)) $((y + 290)) $((x + 300)) $((y + 150))  # the keyboard picture is in
}
# Saves the screen in IMAGE once two pictures a second apart are the same (at most
# 20 s; then the last one).
screen_still() {  # IMAGE
  import -window root "$1" 2>/dev/null
  for _ in $(seq 20); do
    sleep 1
    import -window root "$U/still.png" 2>/dev/null
    if [ "$(compare -metric AE "$1" "$U/still.png" null: 2>&1)" = 0 ]; then
      return 0
    fi
    mv "$U/still.png" "$1"
  done
}
# The pop-up opened by the field at X Y (its top edge) lies just above it, over it:
# what changed above the field since BEFORE is a pop-up's height and ends at the field.
# Sets POPUP_BOX to that box.
popup_at_field() {  # BEFORE X Y
  local bx by bw bh
  import -window root "$U/now.png" 2>/dev/null || return 1
  read -r bx by bw bh <<<"$(changed_in "$1" "$U/now.png" 0 0 1366 $(($3 - 3)))"
  [ -n "$bh" ] && [ "$bh" -ge 250 ] && [ "$bh" -le 420 ] && [ $((by + bh)) -ge $(($3 - 40)) ] \
    && [ "$bx" -le "$2" ] && [ $((bx + bw)) -ge "$2" ] || return 1
  POPUP_BOX="$bx $by $bw $bh"
}
# Where the pop-up lay (POPUP_BOX), nothing as large as a pop-up differs from BEFORE
# (the chosen key's mark on the picture under it may): the pop-up has gone.
popup_gone() {  # BEFORE
  local px py pw ph bx by bw bh
  read -r px py pw ph <<<"$POPUP_BOX"
  import -window root "$U/now.png" 2>/dev/null || return 1
  read -r bx by bw bh <<<"$(changed_in "$1" "$U/now.png" "$px" "$py" "$pw" "$ph")"
  [ -z "$bh" ] || [ "$bh" -lt 100 ] || [ "$bw" -lt 100 ]
}
# An orange border (the dialog's) within a pixel of X Y.
border_near() {  # IMAGE X Y
  convert "$1" -crop "3x3+$(($2 - 1))+$(($3 - 1))" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' \
    | while read -r c; do [ $((16#${c:1:2} - 16#${c:5:2})) -ge 100 ] && exit 0; done
}
# The Settings dialog (700x500) lies over the middle of the main window: its border
# runs where a dialog centred there has its four edges.
settings_over_main() {
  local x y w h dx dy
  read -r x y w h <<<"$MAIN_BOX"
  dx=$((x + (w - 700) / 2))
  dy=$((y + (h - 500) / 2))
  import -window root "$U/now.png" 2>/dev/null || return 1
  border_near "$U/now.png" $((dx + 350)) "$dy" && border_near "$U/now.png" "$dx" $((dy + 250)) \
    && border_near "$U/now.png" $((dx + 699)) $((dy + 250)) && border_near "$U/now.png" $((dx + 350)) $((dy + 499))
}
settings_gone() { ! settings_over_main; }
# One key pop-up: its type's button at TYPE_X, then its field at FIELD_X FIELD_Y
# (points on the main window). It opens above its field and a click beside it, on the
# device list, closes it.
weston_popup_check() {  # NAME TYPE_X FIELD_X FIELD_Y [edge: closed by a press in the window's edge band]
  local x y w h fx fy top
  read -r x y w h <<<"$MAIN_BOX"
  fx=$((x + $3))
  fy=$((y + $4))
  top=$((fy - 14))  # the field's top edge
  click $((x + $2)) $((y + 533))
  wait_state "the $1 page" 60 stands_out "$fx" "$top" "$fx" $((top - 10)) || return 1
  # The pointer rests on the field in both pictures (weston draws it into the screen).
  # The picture before is taken once the screen is still: the type button's tip, shown
  # while the pointer was there, has gone, so that its going is not taken for the
  # pop-up's.
  xdotool mousemove "$fx" "$fy"
  screen_still "$U/before.png"
  click "$fx" "$fy"
  if ! wait_state "the $1 pop-up at its field" 60 popup_at_field "$U/before.png" "$fx" "$top"; then
    cp "$U/before.png" "$shots/weston_${PLATFORM}_before.png"
    cp "$U/now.png" "$shots/weston_${PLATFORM}_failed.png"
    return 1
  fi
  import -window root "$shots/weston_${PLATFORM}_${1// /_}.png" 2>/dev/null
  if [ "${5:-}" = edge ]; then
    edge_drag $((x + w - 2)) $((y + h / 2)) -60 0  # the right edge, dragged inwards
  else
    click $((x + 118)) $((y + 450))  # the device list, beside the pop-up
  fi
  xdotool mousemove "$fx" "$fy"
  if ! wait_state "the $1 pop-up closed by a click outside" 60 popup_gone "$U/before.png"; then
    cp "$U/before.png" "$shots/weston_${PLATFORM}_before.png"
    cp "$U/now.png" "$shots/weston_${PLATFORM}_failed.png"
    return 1
  fi
}
weston_case() {  # PLATFORM
  PLATFORM="$1"
  new_user "weston-$1"
  start_weston || return
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app_on_weston "$1"
  xdotool mousemove 5 5
  wait_state "the main window on weston" 90 main_on_weston "$1" || return
  local x y w h
  read -r x y w h <<<"$MAIN_BOX"
  echo "    main window at $x,$y size ${w}x$h"
  click $((x + 609)) $((y + 300))  # A on the keyboard picture
  xdotool mousemove $((x + 393)) $((y + 533))
  wait_state "A chosen" 60 reddish_along $((x + 590)) $((y + 300)) 20 || return
  weston_popup_check "Remap Key" 393 651 679 || return
  weston_popup_check "Key Combination" 423 651 679 || return
  click $((x + w - 133)) $((y + 22))  # the title bar's gear: Settings
  wait_state "Settings over the middle of the main window" 60 settings_over_main || return
  import -window root "$shots/weston_${PLATFORM}_settings.png" 2>/dev/null
  xdotool key Escape
  wait_state "Settings closed by Escape" 60 settings_gone || return
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}
# On a Wayland desktop (weston) the program behaves as on X11 both ways it may run
# there: the key pop-ups open at their field and close on a click outside, and
# Settings opens over the main window.
case_wayland_popups_and_dialog() {
  local -x DISPLAY="$DISPLAY"
  weston_case wayland
}
case_xwayland_popups_and_dialog() {
  local -x DISPLAY="$DISPLAY"
  weston_case xcb
}

# ---- a press in the edge band with a key pop-up open -------------------------------
# The press closes the pop-up, as a press anywhere outside it does, and resizes nothing,
# even when the pointer then drags: only a later press may resize. On X11 and on weston
# both ways (the session's environment changes nothing for pop-ups).
edge_drag() {  # X Y DX DY: a press in the band at X Y, dragged by DX DY in two steps
  xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) \
    sleep 0.2 mousemove $(($1 + $3)) $(($2 + $4)) sleep 0.3 mouseup 1
}
case_edge_press_closes_popup_x11() {
  new_user edgepopup
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app
  wait_main_viewable || { fail "no main window"; return; }
  wait_state "the window placed by the window manager" 60 placed "$MAIN" || return
  wait_state "the keyboard picture" 60 keyboard_picture_shown || return
  local x y w h
  read -r x y w h <<<"$(geometry "$MAIN")"
  click $((x + 609)) $((y + 300))  # A on the keyboard picture
  xdotool mousemove $((x + 393)) $((y + 533))
  wait_state "A chosen" 60 reddish_along $((x + 590)) $((y + 300)) 20 || return
  click $((x + 393)) $((y + 533))  # the Remap Key type
  wait_state "the Remap Key page" 60 stands_out $((x + 651)) $((y + 665)) $((x + 651)) $((y + 655)) || return
  click $((x + 651)) $((y + 679))  # into the field: the pop-up opens
  wait_state "the key pop-up open and taking keys" 60 key_popup_ready || return
  edge_drag $((x + w - 2)) $((y + h / 2)) -60 0
  wait_for 10 key_popup_closed || fail "the press in the edge band left the pop-up open"
  check "the window's size unchanged ($(geometry "$MAIN"))" test "$(geometry "$MAIN")" = "$x $y $w $h"
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}
weston_edge_case() {  # PLATFORM
  PLATFORM="$1"
  new_user "weston-edge-$1"
  start_weston || return
  start_emu --model QB84 --tag a || { fail "no keyboard"; return; }
  start_app_on_weston "$1"
  xdotool mousemove 5 5
  wait_state "the main window on weston" 90 main_on_weston "$1" || return
  local x y w h before="$MAIN_BOX"
  read -r x y w h <<<"$MAIN_BOX"
  click $((x + 609)) $((y + 300))  # A on the keyboard picture
  xdotool mousemove $((x + 393)) $((y + 533))
  wait_state "A chosen" 60 reddish_along $((x + 590)) $((y + 300)) 20 || return
  weston_popup_check "Remap Key" 393 651 679 edge || return
  wait_state "the main window again" 30 main_on_weston "$1" || return
  check "the window's size unchanged ($MAIN_BOX)" test "$MAIN_BOX" = "$before"
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}
case_edge_press_closes_popup_xwayland() {
  local -x DISPLAY="$DISPLAY"
  weston_edge_case xcb
}
case_edge_press_closes_popup_wayland() {
  local -x DISPLAY="$DISPLAY"
  weston_edge_case wayland
}

# ---- dialogs over the window, on four desktops -----------------------------------
# The same cases on each: one dialog (the first-start firmware offer) and Escape;
# Settings, then its firmware check, a dialog from a dialog; the window maximised under
# them, grown from a smaller size, where a click on its Download, in the strip it grew
# by, reaches nothing; Escape closing the topmost first. The program tells the dialogs
# over its window in its debug log, which the cases read; the screens show the rest.
#   x11              openbox on X11: dialogs are window-modal windows of their own
#   x11_wayland_env  the same X server in a Wayland session's environment (an X server
#                    nested in it): dialogs are drawn inside the window
#   xwayland, wayland  weston, the program through Xwayland or on Qt's Wayland platform
dialogs_now() { grep 'Dialogs over the window:' "$U/app.log" 2>/dev/null | tail -n1 | sed 's/.*Dialogs over the window: //'; }
dialogs_are() { [ "$(dialogs_now)" = "$1" ]; }
# Asks the window manager to maximise WINDOW (_NET_WM_STATE, as a title bar's button does).
maximise_x11() {  # WINDOW
  /usr/bin/python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
atom = lambda name: x.XInternAtom(d, name, 0)
e = ClientMessage(type=33, send_event=1, display=d, window=int(sys.argv[1], 0), message_type=atom(b"_NET_WM_STATE"),
                  format=32)
e.data[:] = [1, atom(b"_NET_WM_STATE_MAXIMIZED_VERT"), atom(b"_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]
x.XSendEvent(d, x.XDefaultRootWindow(d), 0, (1 << 19) | (1 << 20), ctypes.byref(e))
x.XFlush(d)
PY
}
# Sets MAIN_BOX to the main window's "x y w h" as SETUP shows it.
main_box_now() {  # SETUP
  case "$1" in
  x11*) MAIN="$(main_window)"; [ -n "$MAIN" ] && placed "$MAIN" && MAIN_BOX="$(geometry "$MAIN")" ;;
  *) main_on_weston "$PLATFORM" ;;
  esac
}
# The main window's "x y w h" is X Y W H (as drawn, within 2 px), whatever lies over it.
main_box_is() {  # SETUP X Y W H
  local setup="$1" box w bx by bw bh
  shift
  case "$setup" in
  x11*) box="$(geometry "$MAIN")" ;;
  xwayland)
    # weston sizes an X window it maximises but leaves it where it was: its size alone.
    w="$(DISPLAY="$XWAYLAND" xdotool search --all --pid "$APP_PID" --name '^Quorin$' 2>/dev/null | head -n1)"
    [ -n "$w" ] && read -r bx by bw bh <<<"$(DISPLAY="$XWAYLAND" geometry "$w")" && box="$1 $2 $bw $bh"
    ;;
  *) import -window root "$U/now.png" 2>/dev/null && box="$(drawn_box "$U/now.png")" ;;
  esac
  read -r bx by bw bh <<<"$box"
  [ -n "$bh" ] && [ $((bx - $1)) -ge -2 ] && [ $((bx - $1)) -le 2 ] && [ $((by - $2)) -ge -2 ] \
    && [ $((by - $2)) -le 2 ] && [ $((bw - $3)) -ge -2 ] && [ $((bw - $3)) -le 2 ] && [ $((bh - $4)) -ge -2 ] \
    && [ $((bh - $4)) -le 2 ]
}
dialogs_table() {  # SETUP
  local setup="$1" in="(inside)" screen_w=1600 screen_h=900 logging=QT_LOGGING_RULES=quorin.app.debug=true
  new_user "dialogs-$setup"
  case "$setup" in
  x11 | x11_wayland_env)
    screen_w=1366 screen_h=768
    start_emu --model QR108 --tag a || { fail "no keyboard"; return; }
    if [ "$setup" = x11 ]; then
      in=""
      env $(user_env) "$logging" "$bin/quorin-driver" >"$U/app.log" 2>&1 &
    else
      env $(user_env) "$logging" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 XDG_CURRENT_DESKTOP=GNOME \
        "$bin/quorin-driver" >"$U/app.log" 2>&1 &
    fi
    APP_PID=$!
    pids+=($APP_PID)
    ;;
  *)
    PLATFORM=wayland
    [ "$setup" = xwayland ] && PLATFORM=xcb
    # A screen larger than the window's first size, so that maximising grows it.
    start_weston "$screen_w" "$screen_h" || return
    start_emu --model QR108 --tag a || { fail "no keyboard"; return; }
    start_app_on_weston "$PLATFORM" "$logging"
    xdotool mousemove 5 5
    ;;
  esac
  # One dialog: the offer of the keyboard's newer firmware, a moment after the start.
  wait_state "the firmware offer over the window" 90 dialogs_are "DUpdateFirmwareDia$in" || return
  wait_state "the main window" 60 main_box_now "$setup" || return
  [ "$setup" = x11 ] && { fw_dialog_viewable && wait_state "the offer taking keys" 60 focused "$FW_DIALOG" || return; }
  xdotool key Escape
  wait_state "the offer closed by Escape" 30 dialogs_are none || return
  if [[ "$setup" == x11* ]]; then
    # Smaller than the screen, so that maximising grows it (the smallest it may be here).
    xdotool windowsize "$MAIN" 1280 715
    wait_state "the window made smaller" 30 bash -c "[ \"\$(xwininfo -id $MAIN | awk '/Width:/{print \$2}')\" = 1280 ]" || return
    main_box_now "$setup"
  fi
  local x y w h
  read -r x y w h <<<"$MAIN_BOX"
  echo "    $setup: main window at $x,$y size ${w}x$h"
  # A dialog from a dialog: Settings, then its firmware check.
  click $((x + w - 133)) $((y + 22))
  wait_state "Settings over the window" 30 dialogs_are "DSettingsDia$in" || return
  wait_state "Settings over the middle of the main window" 30 settings_over_main || return
  click $((x + (w - 700) / 2 + 281)) $((y + (h - 500) / 2 + 263))
  wait_state "the firmware dialog over Settings" 30 dialogs_are "DSettingsDia$in DUpdateFirmwareDia$in" || return
  check "alive with a dialog over a dialog" alive "$APP_PID"
  import -window root "$shots/dialogs_${setup}_dialog_from_dialog.png" 2>/dev/null
  # The window maximised under them: it grows to the screen.
  if [[ "$setup" == x11* ]]; then
    maximise_x11 "$MAIN"
  else
    xdotool key super+shift+m
  fi
  wait_state "the window maximised" 30 main_box_is "$setup" 0 0 "$screen_w" "$screen_h" \
    || { import -window root "$shots/dialogs_${setup}_failed.png" 2>/dev/null; return; }
  # Its Download, in the strip the window grew by, takes no click (through Xwayland, where
  # the window reaches past the screen, a point of that strip on the screen).
  local from=$(($(wc -l <"$U/kbemu.log") + 1))
  x=0 y=0
  [ "$setup" = xwayland ] && read -r x y w h <<<"$(DISPLAY="$XWAYLAND" geometry "$(DISPLAY="$XWAYLAND" xdotool search \
    --all --pid "$APP_PID" --name '^Quorin$' | head -n1)")"
  click $((x + screen_w - 309 < screen_w - 5 ? x + screen_w - 309 : screen_w - 5)) \
    $((y + screen_h - 32 < screen_h - 5 ? y + screen_h - 32 : screen_h - 5))
  import -window root "$shots/dialogs_${setup}_maximised.png" 2>/dev/null
  # A second for a download that should not start; nothing shows that none will.
  sleep 1
  check "a click on the dimmed Download sent nothing" test -z "$(download_reports "$from")"
  check "both dialogs still shown" dialogs_are "DSettingsDia$in DUpdateFirmwareDia$in"
  # Escape closes the topmost first.
  xdotool key Escape
  wait_state "the firmware dialog closed by Escape, Settings left" 30 dialogs_are "DSettingsDia$in" || return
  xdotool key Escape
  wait_state "Settings closed by Escape" 30 dialogs_are none || return
  kill -TERM "$APP_PID"
  ends_cleanly "ended"
}
case_dialogs_x11() { dialogs_table x11; }
case_dialogs_x11_wayland_env() { dialogs_table x11_wayland_env; }
case_dialogs_xwayland() {
  local -x DISPLAY="$DISPLAY"
  dialogs_table xwayland
}
case_dialogs_wayland() {
  local -x DISPLAY="$DISPLAY"
  dialogs_table wayland
}

for name in popups_with_real_pointer popups_drawn_whole_with_compositor key_popup_escape_cancels window_moves \
  window_resizes window_fits_small_screen close_without_tray_quits autoup_without_tray_minimised \
  tray_close_hides_and_quit_ends wm_close_ends_with_tray dialog_closed_while_hidden \
  tray_gone_window_back crash_told_once firmware_goes_into_chosen_keyboard firmware_update_outlives_its_dialog \
  quit_waits_for_firmware_update quit_waits_for_download firmware_second_row_usable firmware_dialog_escape_closes \
  wayland_popups_and_dialog xwayland_popups_and_dialog dialogs_x11 dialogs_x11_wayland_env dialogs_xwayland \
  dialogs_wayland edge_press_closes_popup_x11 edge_press_closes_popup_xwayland edge_press_closes_popup_wayland; do
  run_case "$name"
done

echo "desktop-test: $failures failed, took $((SECONDS - started_all)) s"
[ "$failures" -eq 0 ]
