#!/usr/bin/env bash
# Refuses an #include that points up a layer.
#
#   scripts/check-layers.sh [SRC_DIR]
#
# Each source folder may include its own headers and those of the folders listed for it below; anything
# else (a core library reaching into a window folder, a page reaching into the main window, the main
# window reaching into the transfer window, the command line reaching into the GUI) is an error. The
# window folders link as the libraries of src/CMakeLists.txt do; only main.cpp sees them all. The core folders must not use Qt Widgets either.
# Prints one line per offending include and exits 1 when there is any.
set -euo pipefail

src=${1:-$(dirname "$0")/../src}
src=$(cd "$src" && pwd)

# folder -> folders it may include (besides itself). Lower layers first.
declare -A allowed=(
  [files]=""
  [db]="files"
  [import]="files db"
  [app]="files db"
  [doc]="files db import app"
  [link]="files"
  [link/serial]="files link"
  [lists]="files db"
  [ui]="files db import app doc lists"
  [link/window]="files db import app doc link link/serial"
  [window]="files db import app doc lists ui"
  [cli]="files db import app doc link link/serial lists"
  [.]="files db import app doc link link/serial lists ui link/window window"
)
core_folders="files db import app doc link lists"

status=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  folder=$(dirname "$rel")
  [[ $folder == ui/icons ]] && continue
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$rel: folder '$folder' has no place in the layer table (scripts/check-layers.sh)"
    status=1
    continue
  fi
  line_no=0
  while IFS= read -r line; do
    line_no=$((line_no + 1))
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      inc=${BASH_REMATCH[1]}
      if [[ -f $src/$folder/$inc && $inc != */* ]]; then
        continue  # a header of the same folder
      fi
      [[ -f $src/$inc ]] || continue  # a generated or third-party header
      target=$(dirname "$inc")
      [[ $target == "$folder" ]] && continue
      if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
        echo "$rel:$line_no: includes \"$inc\" ($folder may not depend on $target)"
        status=1
      fi
    elif [[ " $core_folders " == *" $folder "* &&
            $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(QtWidgets|QWidget|QDialog|QMainWindow|QApplication|QMessageBox)[/\>] ]]; then
      echo "$rel:$line_no: the core folder $folder uses Qt Widgets"
      status=1
    fi
  done < "$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [[ $status -eq 0 ]]; then
  echo "include layers: ok"
fi
exit $status
