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
window_file="$tmp/src/window/TSDIAppForm.cpp"
lists_file=$(ls "$tmp"/src/lists/*.cpp | head -1)
echo '#include "ui/PageHost.h"' >> "$db_file"
echo '#include "window/TSDIAppForm.h"' >> "$ui_file"
echo '#include <QWidget>' >> "$app_file"
# The list tools read second files through whoever calls them, never through the document layer.
echo '#include "doc/Document.h"' >> "$lists_file"
# The main window runs the transfers through their interface; only main.cpp knows the class.
echo '#include "link/window/SerialTransferCommands.h"' >> "$window_file"

if out=$("$check" "$tmp/src"); then
  echo "planted upward includes were not refused"
  exit 1
fi
for expect in "db may not depend on ui" "ui may not depend on window" "the core folder app uses Qt Widgets" \
  "window may not depend on link/window" "lists may not depend on doc"; do
  if ! grep -q "$expect" <<<"$out"; then
    echo "missing finding: $expect"
    echo "$out"
    exit 1
  fi
done
echo "planted includes refused:"
echo "$out"
