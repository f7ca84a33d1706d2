#!/usr/bin/env bash
# The layer check must pass on the tree and catch planted upward includes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check="$root/scripts/check-layers.sh"

"$check" "$root/src" >/dev/null || { echo "the tree itself breaks a layer rule:"; "$check" "$root/src"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$root/src" "$tmp/src"
db_file=$(ls "$tmp"/src/db/*.cpp | head -1)
ui_file=$(ls "$tmp"/src/ui/*Page.cpp | head -1)
app_file=$(ls "$tmp"/src/app/*.cpp | head -1)
window_file="$tmp/src/app/window/TSDIAppForm.cpp"
echo '#include "ui/PageHost.h"' >> "$db_file"
echo '#include "app/window/TSDIAppForm.h"' >> "$ui_file"
echo '#include <QWidget>' >> "$app_file"
# The main window runs the transfers through their interface; only main.cpp knows the class.
echo '#include "link/window/SerialTransferCommands.h"' >> "$window_file"

if out=$("$check" "$tmp/src"); then
  echo "planted upward includes were not refused"
  exit 1
fi
for expect in "db may not depend on ui" "ui may not depend on app/window" "the core folder app uses Qt Widgets" \
  "app/window may not depend on link/window"; do
  if ! grep -q "$expect" <<<"$out"; then
    echo "missing finding: $expect"
    echo "$out"
    exit 1
  fi
done
echo "planted includes refused:"
echo "$out"
