#!/usr/bin/env bash
# Installs every Debian package the build and the tests need (tools/install-deps.sh),
# builds the program and what it installs (not the tests) and makes the Debian
# package from the install rules: build/quorin-driver_<version>_<arch>.deb, whose
# name it prints last. Older packages in the build folder are removed first, so
# the one left is the one just made. Install it with
#   sudo apt install ./build/quorin-driver_<version>_<arch>.deb
#
# The program is built in a tree of its own (build-package, PACKAGE_BUILD_DIR)
# without the tests, so it holds none of the switches the tests drive it with,
# and the test build keeps its settings. That tree sits beside build/ on purpose:
# the compiler cache then finds every object the test build already compiled
# (same relative paths), and only the two files that read the switches, the
# links and the generated files are made anew.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash tools/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quorin-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
build="${BUILD_DIR:-$top/build}"
tree="${PACKAGE_BUILD_DIR:-$top/build-package}"
started=$SECONDS
echo "package: building the program without the tests in $tree" >&2
cmake -S "$top" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIX_BUILD_TESTS=OFF -DTAVRIX_BUILD_BENCH=OFF -DTAVRIX_TEST_SWITCHES=OFF \
  || { echo "package: configuring $tree failed (CMake's report is above)" >&2; exit 1; }
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %p] }"
cmake --build "$tree" -j "$(nproc)" --target quorin-driver app_icons udev_rules translations \
  || { echo "package: the build failed (the compiler's report is above)" >&2; exit 1; }
mkdir -p "$build"
rm -f "$build"/quorin-driver_*.deb
echo "package: making the Debian package" >&2
(cd "$tree" && cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$build")
rm -rf "$build/_CPack_Packages"
echo "package: done in $((SECONDS - started)) s" >&2
ls "$build"/quorin-driver_*.deb
