#!/usr/bin/env bash
# The sanitizer and fuzz stages, after ./test.sh has installed the packages:
#  1. the whole suite under ASan and UBSan: one clang build (preset "fuzz", build-fuzz/) that also
#     holds the fuzz targets, GUI tests offscreen; the package test (it only repacks what the gcc
#     build checked) is left out;
#  2. every fuzz target at once for FUZZ_SECONDS (default 60) from its seeds; a finding fails the
#     run and names its reproducer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
started=$SECONDS
step() { echo "=== $1 ($(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)"; }

step "sanitizer build"
source scripts/setup.sh
torvane_install "${TORVANE_FUZZ_PACKAGES[@]}"
cmake --preset fuzz >/dev/null
cmake --build build-fuzz

step "tests under ASan and UBSan"
# Fontconfig keeps its caches for the life of the process; that is the only leak let through
# (see the file).
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)" --label-exclude package

step "fuzz targets"
seconds=${FUZZ_SECONDS:-60}
failed=0
# All five at once: each gets a minute of wall time and a share of the cores.
pids=()
for t in container image database satcodx link; do
  TORVANE_FUZZ_BUILD="$root/build-fuzz" scripts/fuzz.sh "$t" "$seconds" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done

step "done"
if [ "$failed" -ne 0 ]; then
  echo "a fuzz target found a problem: see the reproducer paths above" >&2
  exit 1
fi
