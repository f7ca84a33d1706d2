#!/usr/bin/env bash
# Peak memory of `torvane-cli apply-order` on generated reference lists of about 5 MB and 50 MB:
# a plain name list, an exported CSV list and an exported JSON list of each size, applied to the
# demo file. The peak is the maximum resident set size of the whole process as GNU time -v reports
# it; each must stay at or below 64 MB plus 4 times the list's size.
#
#   scripts/apply-order-memory.sh [BUILD_DIR] [SIZES_MB]     (defaults: build, "5 50")
#
# Prints one line per list and exits 1 when a peak is above its limit.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
sizes=${2:-5 50}
cli=$build/torvane-cli
[ -x "$cli" ] || { echo "error: no $cli; build first" >&2; exit 2; }

# shellcheck source=setup.sh
source "$root/scripts/setup.sh"
torvane_install "${TORVANE_TOOL_PACKAGES[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" sample --profile demo "$work/demo.dld" >"$work/log"
"$cli" export "$work/demo.dld" --format csv "$work/demo.csv" >>"$work/log"

# Writes a list of about $2 bytes of kind $1 (names, csv, json) built from the demo's services: the
# first round lists them as they are, later rounds with numbered names and other service IDs, so
# most entries match nothing (the report then lists them all).
generate() {
  awk -F, -v kind="$1" -v limit="$2" '
    NR == 1 { head = $0; next }
    { n++; name[n] = $2; line[n] = $0; type[n] = ($3 == "TV" ? 0 : $3 == "Radio" ? 1 : 2)
      delivery[n] = ($4 == "satellite" ? 1 : 2); freq[n] = $7; pol[n] = ($8 == "H" ? 0 : 1); sid[n] = $11
      lon[n] = $6 + 0; if ($6 ~ /W$/) lon[n] = 360 - lon[n] }
    END {
      if (kind == "csv") { print head; size = length(head) + 1 }
      if (kind == "json") { printf "{\n    \"services\": [\n"; size = 22 }
      for (i = 0; size < limit; i++) {
        k = i % n + 1; round = int(i / n)
        nm = round ? name[k] " " round : name[k]
        if (kind == "names") { out = nm }
        else if (kind == "csv") {
          split(line[k], f, ","); f[1] = i + 1; f[2] = nm; f[11] = (sid[k] + round) % 65536
          out = f[1]; for (j = 2; j <= 20; j++) out = out "," f[j]
        } else {
          out = sprintf("%s        {\n            \"delivery\": %d,\n            \"frequency\": %d,\n" \
                        "            \"locked\": false,\n            \"longitude\": %d,\n" \
                        "            \"name\": \"%s\",\n            \"polarity\": %d,\n" \
                        "            \"position\": %d,\n            \"service_id\": %d,\n" \
                        "            \"skipped\": false,\n            \"slot\": %d,\n" \
                        "            \"type\": %d\n        }",
                        i ? ",\n" : "", delivery[k], freq[k], lon[k] * 10, nm, pol[k], i + 1,
                        (sid[k] + round) % 65536, i, type[k])
          printf "%s", out; size += length(out); continue
        }
        print out; size += length(out) + 1
      }
      if (kind == "json") printf "\n    ]\n}\n"
    }' "$work/demo.csv" >"$3"
}

status=0
printf '%-6s %10s %10s %10s\n' list "size MB" "peak MB" "limit MB"
for mb in $sizes; do
  for kind in names csv json; do
    list=$work/list-$mb.$kind
    generate "$kind" $((mb * 1000 * 1000)) "$list"
    bytes=$(stat -c %s "$list")
    /usr/bin/time -v "$cli" apply-order "$work/demo.dld" "$list" "$work/out.dld" \
      >"$work/report" 2>"$work/time" || { cat "$work/time" >&2; exit 2; }
    peak_kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time")
    limit_kb=$((64 * 1024 + 4 * bytes / 1024))
    verdict=ok
    if [ "$peak_kb" -gt "$limit_kb" ]; then verdict=OVER; status=1; fi
    printf '%-6s %10.1f %10.1f %10.1f %s\n' "$kind" "$(echo "$bytes" | awk '{ print $1 / 1e6 }')" \
      "$(echo "$peak_kb" | awk '{ print $1 / 1024 }')" "$(echo "$limit_kb" | awk '{ print $1 / 1024 }')" "$verdict"
    rm -f "$list"
  done
done
exit $status
