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
#
# Beside it goes build/quorin-driver-dbgsym_<version>_<arch>.ddeb: the program's
# symbols, which the stripped program in the package lacks (install it to read a
# crash dump's offsets as function names, see the README).
#
# The package is reproducible: two runs on the same sources give the same bytes,
# wherever the sources lie and whatever the compiler cache holds. Every date in it
# (file times, the archives' member dates, the resources' dates) is the release
# date of the newest changelog entry (SOURCE_DATE_EPOCH, as Debian's tools take
# it), the compressed documents carry no time, and the objects name the source and
# build folders by fixed names (CMakeLists.txt), so the program's build id follows
# from the sources alone. tools/package-check.sh builds it twice to show it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash tools/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quorin-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
build="${BUILD_DIR:-$top/build}"
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$top/packaging/changelog" -STimestamp)}"
export SOURCE_DATE_EPOCH
tree="${PACKAGE_BUILD_DIR:-$top/build-package}"
started=$SECONDS
echo "package: building the program without the tests in $tree" >&2
# TAVRIX_WERROR as tools/test.sh takes it (CI sets it): the compiler cache keys on
# every flag, so only with the same warning flags as the test build does this tree
# find that build's objects. It changes no byte of the program.
cmake -S "$top" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIX_BUILD_TESTS=OFF -DTAVRIX_BUILD_BENCH=OFF -DTAVRIX_TEST_SWITCHES=OFF -DTAVRIX_WERROR="${TAVRIX_WERROR:-OFF}" \
  || { echo "package: configuring $tree failed (CMake's report is above)" >&2; exit 1; }
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %p] }"
cmake --build "$tree" -j "$(nproc)" --target quorin-driver app_icons udev_rules translations \
  || { echo "package: the build failed (the compiler's report is above)" >&2; exit 1; }
mkdir -p "$build"
rm -f "$build"/quorin-driver_*.deb "$build"/quorin-driver-dbgsym_*.ddeb
echo "package: making the Debian package" >&2
(cd "$tree" && cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$build")
rm -rf "$build/_CPack_Packages"
deb="$(ls "$build"/quorin-driver_*.deb)"

# The debug-symbols package, as Debian makes it: the symbols of the program the
# package holds (stripped there), under the build id that program carries, so gdb
# and addr2line find them by that id.
echo "package: making the debug-symbols package" >&2
program="$tree/bin/quorin-driver"
build_id="$(readelf -n "$program" | sed -n 's/^ *Build ID: *//p')"
[ -n "$build_id" ] || { echo "package: $program has no build id" >&2; exit 1; }
version="$(dpkg-deb -f "$deb" Version)"
arch="$(dpkg-deb -f "$deb" Architecture)"
stage="$(mktemp -d)"
chmod 0755 "$stage"
trap 'rm -rf "$stage"' EXIT
debug_dir="$stage/usr/lib/debug/.build-id/${build_id:0:2}"
mkdir -p "$debug_dir" "$stage/DEBIAN" "$stage/usr/share/doc"
# Its copyright and changelog are the program's: the documents folder points at the
# program package's, which it depends on (as Debian's debug-symbols packages do).
ln -s quorin-driver "$stage/usr/share/doc/quorin-driver-dbgsym"
objcopy --only-keep-debug --compress-debug-sections=zlib "$program" "$debug_dir/${build_id:2}.debug"
chmod 0644 "$debug_dir/${build_id:2}.debug"
cat >"$stage/DEBIAN/control" <<EOF
Package: quorin-driver-dbgsym
Source: quorin-driver
Version: $version
Architecture: $arch
Maintainer: $(dpkg-deb -f "$deb" Maintainer)
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: quorin-driver (= $version)
Section: debug
Priority: optional
Auto-Built-Package: debug-symbols
Description: debug symbols for quorin-driver
Build-Ids: $build_id
EOF
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/md5sums"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$stage" "$build/quorin-driver-dbgsym_${version}_${arch}.ddeb" >/dev/null
echo "package: done in $((SECONDS - started)) s" >&2
ls "$build"/quorin-driver-dbgsym_*.ddeb >&2
ls "$build"/quorin-driver_*.deb
