#!/usr/bin/env bash
# How far `torvane-cli resave` of a full file is above its codec floor: the same open and save's
# CRC and LZO work alone (tests/bench/CodecFloor.cpp, built with -DTORVANE_BENCHMARKS=ON), both
# timed as whole processes, from start to exit.
#
#   scripts/resave-floor.sh [BUILD_DIR] [RUNS]
#
# Prints the mean elapsed time and CPU time of each over RUNS runs (default 50) and the ratios.
# The floor writes its output with --sync, as the editor's safe save flushes the file to the disk.
# Everything happens in a temporary folder. Timings move with the machine's load: run it on an
# idle machine and compare the ratios, not the milliseconds.
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
runs=${2:-50}
cli="$build/torvane-cli"
floor="$build/torvane-codec-floor"
for p in "$cli" "$floor"; do
  [ -x "$p" ] || { echo "missing $p (configure with -DTORVANE_BENCHMARKS=ON and build)" >&2; exit 2; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cli" sample --profile full "$tmp/full.dld" >/dev/null

# Mean elapsed and CPU milliseconds of RUNS runs of a command; the CPU time is what the kernel
# counts for the finished children of this shell (/proc/PID/stat, fields cutime and cstime).
measure() {
  local start end
  "$@" >/dev/null  # once to warm the caches
  local before after me=$BASHPID
  before=$(awk '{print $16 + $17}' "/proc/$me/stat")
  start=$(date +%s%N)
  local n=0
  while [ "$n" -lt "$runs" ]; do
    "$@" >/dev/null
    n=$((n + 1))
  done
  end=$(date +%s%N)
  after=$(awk '{print $16 + $17}' "/proc/$me/stat")
  local ticks
  ticks=$(getconf CLK_TCK)
  awk -v e=$((end - start)) -v c=$((after - before)) -v n="$runs" -v t="$ticks" \
    'BEGIN { printf "%.2f %.2f\n", e / n / 1e6, c * 1000 / t / n }'
}

read -r resave_wall resave_cpu < <(measure "$cli" resave "$tmp/full.dld" "$tmp/out.dld")
read -r floor_wall floor_cpu < <(measure "$floor" "$tmp/full.dld" "$tmp/floor.dld" --sync)
printf '%-22s %10s %10s\n' "" "elapsed ms" "CPU ms"
printf '%-22s %10s %10s\n' "torvane-cli resave" "$resave_wall" "$resave_cpu"
printf '%-22s %10s %10s\n' "torvane-codec-floor" "$floor_wall" "$floor_cpu"
awk -v a="$resave_wall" -v b="$floor_wall" -v c="$resave_cpu" -v d="$floor_cpu" \
  'BEGIN { printf "%-22s %10.2f %10.2f\n", "ratio", a / b, (d > 0 ? c / d : 0) }'
