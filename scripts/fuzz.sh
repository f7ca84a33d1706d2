#!/usr/bin/env bash
# Runs one fuzz target for a while:  scripts/fuzz.sh TARGET SECONDS
# Targets: container image database satcodx link.
#
# Builds the clang sanitizer build with the fuzz targets (preset "fuzz", folder build-fuzz/) when
# it is missing, then fuzzes from the generated seeds, the inputs of past findings and the corpus
# kept from earlier runs (build-fuzz/fuzz/corpus/TARGET). A finding is written to
# build-fuzz/fuzz/findings/TARGET/; the script then prints its path and exits with 1. Replay one
# with: build-fuzz/fuzz_TARGET FILE
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
targets="container image database satcodx link"
if [ $# -ne 2 ] || ! [[ " $targets " == *" $1 "* ]] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: ${targets// /, })" >&2
  exit 2
fi
target=$1
seconds=$2
build=${TORVANE_FUZZ_BUILD:-$root/build-fuzz}

if [ ! -x "$build/fuzz_$target" ]; then
  source "$root/scripts/setup.sh"
  torvane_install
  torvane_install "${TORVANE_FUZZ_PACKAGES[@]}"
  (cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
  cmake --build "$build" --target "fuzz_$target"
fi

work=$build/fuzz
corpus=$work/corpus/$target
findings=$work/findings/$target
mkdir -p "$corpus" "$findings" "$work/logs"
log=$work/logs/$target.log
inputs=("$work/seeds/$target")
[ -d "$root/tests/fuzz/inputs/$target" ] && inputs+=("$root/tests/fuzz/inputs/$target")

# libFuzzer also notes slow inputs there (slow-unit-*); those are not findings.
found() { ls -1t "$findings" | grep -v '^slow-unit-' || true; }
before=$(found | wc -l)
status=0
# Findings stop the run with exit code 77, whatever their kind (crash, failed check, leak,
# time-out, memory).
"$build/fuzz_$target" "$corpus" "${inputs[@]}" \
  -dict="$root/tests/fuzz/torvane.dict" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
  -error_exitcode=77 -timeout_exitcode=77 -artifact_prefix="$findings/" -print_final_stats=1 \
  >"$log" 2>&1 || status=$?

stats=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 || true)
runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
speed=$(grep -E '^stat::average_exec_per_sec' "$log" | awk '{print $2}' || true)
echo "fuzz_$target: ${runs:-?} runs, ${speed:-?} exec/s in ${seconds} s; last: ${stats:-none}"
if [ "$status" -ne 0 ] || [ "$(found | wc -l)" -ne "$before" ]; then
  echo "fuzz_$target: FINDING (exit $status); log: $log" >&2
  grep -E 'ERROR: |check failed|SUMMARY' "$log" | head -5 >&2 || true
  for f in $(found | head -n 5); do
    echo "fuzz_$target: reproducer: $findings/$f" >&2
  done
  exit 1
fi
