#!/bin/sh
# Runs a command with a private session bus of its own, whose accessibility bus the
# command's programs and AT-SPI clients share, as on a user's desktop. Ends the bus
# and every process it started (the accessibility bus launcher and what that
# started) afterwards, and exits with the command's exit code.
#   tests/atspi-bus-run.sh COMMAND [ARGS...]
command -v dbus-daemon >/dev/null 2>&1 && command -v dbus-send >/dev/null 2>&1 || { echo "atspi-bus-run: dbus-daemon or dbus-send is missing (tools/install-deps.sh)" >&2; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "atspi-bus-run: at-spi2-core is missing (tools/install-deps.sh)" >&2; exit 1; }
bus_home="$(mktemp -d "${TMPDIR:-/tmp}/atspi-bus-run.XXXXXX")" || exit 1
mkdir -m 700 "$bus_home/run"
# The bus launcher keeps its socket in XDG_RUNTIME_DIR: one of our own.
export XDG_RUNTIME_DIR="$bus_home/run" HOME="$bus_home" XDG_CONFIG_HOME="$bus_home/config"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus_home/bus" --print-address=3 \
  3>"$bus_home/address" >"$bus_home/dbus.log" 2>&1 &
bus=$!
tries=0
until [ -s "$bus_home/address" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 1200 ] || ! kill -0 $bus 2>/dev/null; then
    echo "atspi-bus-run: the session bus did not start" >&2
    cat "$bus_home/dbus.log" >&2
    kill $bus 2>/dev/null
    rm -rf "$bus_home"
    exit 1
  fi
  sleep 0.05
done
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$bus_home/address")"
export DBUS_SESSION_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus starts when first asked for, as a desktop session starts it: a
# program started before then would wait for it unseen.
if dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; then
  "$@"
  code=$?
else
  echo "atspi-bus-run: the accessibility bus did not start" >&2
  code=1
fi
# What the bus started (the launcher, its accessibility bus, the registry), deepest first.
descendants() {
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}
for pid in $(descendants $bus) $bus; do
  kill "$pid" 2>/dev/null
done
wait $bus 2>/dev/null
rm -rf "$bus_home"
exit $code
