#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while
# (FUZZ_SECONDS, default 20) over its seed corpus. FUZZ_TOTAL_SECONDS instead
# shares one budget among all targets (at least 10 s each), so that a new target
# does not lengthen a run with a fixed time (CI). Exits non-zero on a finding.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quorin-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
build="${FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
# TAVRIX_WERROR as tools/test.sh takes it (CI sets it): the libraries compiled here
# are then clang's warning check of their sources too (tools/clang-check.sh with
# CLANG_CHECK_DONE_IN naming this tree leaves them out).
# -O1 with line tables, as libFuzzer's own advice has it: with the sanitizer's and
# the coverage's instrumentation, code generation is most of this build, and -O2
# costs a good deal more of it for little more speed of the targets.
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DTAVRIX_FUZZ=ON -DTAVRIX_BUILD_BENCH=OFF -DTAVRIX_WERROR="${TAVRIX_WERROR:-OFF}"
targets=$(cd "$top/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
if [ -n "${FUZZ_TOTAL_SECONDS:-}" ]; then
  count=$(wc -w <<<"$targets")
  seconds=$((FUZZ_TOTAL_SECONDS / count))
  [ "$seconds" -ge 10 ] || seconds=10
fi
started=$SECONDS
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets
echo "== fuzz targets built in $((SECONDS - started)) s"
for t in $targets; do
  corpus="$top/tests/fuzz/corpus/${t#fuzz_}"
  work="$(mktemp -d)"
  [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
  dict=()
  [ -f "$top/tests/fuzz/${t#fuzz_}.dict" ] && dict=(-dict="$top/tests/fuzz/${t#fuzz_}.dict")
  echo "== $t for ${seconds}s"
  QT_QPA_PLATFORM=offscreen "$build/bin/$t" -max_total_time="$seconds" "${dict[@]}" "$work"
  rm -rf "$work"
done
