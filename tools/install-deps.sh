#!/usr/bin/env bash
# Installs the Debian packages the tools need. Safe to run again. Works as root or
# through sudo.
#
#   install-deps.sh [all]  what the build, a run, the tests and every check need
#                          (tools/test.sh, tools/package.sh, CI)
#   install-deps.sh run    only what building and starting the program and the
#                          keyboard emulator needs (tools/run.sh)
#
# TAVRIX_SKIP_INSTALL_DEPS=1 skips it (every tool that calls it then goes straight
# on): for a system without apt, whose own packages of the same libraries and
# tools you installed yourself (see the README).
set -euo pipefail

group="${1:-all}"
case "$group" in
  all | run) ;;
  *)
    echo "usage: $0 [all|run]  (all: the build, the tests and the checks; run: building and starting the program)" >&2
    exit 2
    ;;
esac

if [ "${TAVRIX_SKIP_INSTALL_DEPS:-}" = 1 ]; then
  echo "install-deps: skipped (TAVRIX_SKIP_INSTALL_DEPS=1): the packages are yours to provide"
  exit 0
fi

RUN_PACKAGES=(
  # The build and a run of the program (dpkg-dev gives the hardening flags).
  build-essential cmake ninja-build ccache pkg-config dpkg-dev
  qtbase5-dev qttools5-dev qttools5-dev-tools qtmultimedia5-dev libqt5multimedia5-plugins
  libqt5svg5-dev
  libcjson-dev libhidapi-dev libudev-dev libpulse-dev libfftw3-dev
  libx11-dev libxtst-dev libxext-dev
  # fonts-liberation2: a Latin family with a real bold face, so bold texts keep
  # their letters whole where the themes' font is missing.
  fonts-wqy-microhei fonts-dejavu-core fonts-liberation2
  # Qt's Wayland platform, for a desktop that offers Wayland alone (no Xwayland).
  qtwayland5
)
TEST_PACKAGES=(
  # Only the tests and checks: the benchmarks;
  libbenchmark-dev
  # the generators' and translations' checks, the format and package checks (which
  # read the files git tracks);
  git python3
  # the fuzz targets, the sanitizer run, the clang check, the format check;
  clang libclang-rt-14-dev llvm clang-format-14
  # the tests on a private X server, the desktop run and its screenshots;
  xvfb xauth openbox xcompmgr xdotool x11-utils imagemagick
  # the Wayland desktop test: a compositor, and X11 programs on it;
  weston xwayland
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  # the package check (tools/package-check.sh);
  desktop-file-utils appstream lintian file inotify-tools udev umockdev
  # the suite under load (tools/test-under-load.sh).
  stress-ng
)
PACKAGES=("${RUN_PACKAGES[@]}")
[ "$group" = run ] || PACKAGES+=("${TEST_PACKAGES[@]}")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "install-deps: this is no Debian system (no dpkg-query or apt-get): install the libraries and tools" >&2
  echo "  listed in $0 yourself, then run the tools with TAVRIX_SKIP_INSTALL_DEPS=1 (see the README)" >&2
  exit 1
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo for: ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
