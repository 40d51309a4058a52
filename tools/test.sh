#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash tools/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quorin-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
build="${BUILD_DIR:-$top/build}"
# TAVRIX_WERROR=ON (as CI sets it) turns every compiler warning into an error.
# The benchmarks are built here even in a folder tools/run.sh made without them.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIX_WERROR="${TAVRIX_WERROR:-OFF}" \
  -DTAVRIX_BUILD_BENCH=ON
started=$SECONDS
cmake --build "$build" -j "$(nproc)"
echo "== build took $((SECONDS - started)) s"
cd "$build"
started=$SECONDS
status=0
# Twice as many tests at once as there are cores: most tests spend much of their
# time waiting (for emulated keyboards, a private X server, timers), and with one
# test a core a machine of 2 cores stood half idle. The tests wait for conditions,
# never for a time, so a full machine slows them without failing them. Each test's time
# limit is its TIMEOUT in tests/, made for a hang.
# Every walk of a whole domain (each point of an edge's band, each language, each
# state) is taken whole here, once; the sanitized run takes a sample of them.
TAVRIX_TEST_WALKS=whole ctest -j "$((2 * $(nproc)))" --output-on-failure || status=$?
echo "== tests took $((SECONDS - started)) s"
exit "$status"
