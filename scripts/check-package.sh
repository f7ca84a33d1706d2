#!/usr/bin/env bash
# Builds the Debian package of a built build folder with CPack, unpacks it into a temporary
# root with dpkg-deb (no root rights needed, nothing is installed on this machine) and checks
# what it holds: the files, the declared dependencies, the desktop data, and that both
# programs start from the unpacked root.
#
#   scripts/check-package.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
work=$(mktemp -d)
window_pid=
cleanup() {
  if [ -n "$window_pid" ]; then kill "$window_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
passes=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@" >"$work/check.log" 2>&1; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAILED: $what" >&2
    sed 's/^/    /' "$work/check.log" >&2
  fi
}
has() { command -v "$1" >/dev/null 2>&1; }

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\{0,1\}\([^")]*\).*/\1/p' "$build_dir/CPackConfig.cmake")
echo "Building the package of $build_dir (version $version)"
if ! (cd "$build_dir" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAILED: cpack -G DEB" >&2
  exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name 'torvane_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "FAILED: cpack made no torvane_*.deb" >&2; exit 1; }
echo "Package: $(basename "$deb")"
root=$work/root
dpkg-deb -x "$deb" "$root"

# --- Control data -------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = torvane
check "package version $version" test "$(field Version)" = "$version"
check "architecture" test "$(field Architecture)" = "$(dpkg --print-architecture)"
depends=$(field Depends)
echo "Depends: $depends"
# The package names alone, one a line.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | grep .)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6serialport6 libqt6printsupport6 \
  liblzo2-2 qt6-translations-l10n; do
  check "depends on $lib" grep -qxF "$lib" <<<"$depends_names"
done
# Every dependency must be a package Debian offers (checked when apt has its package lists).
if has apt-cache && apt-cache policy libc6 2>/dev/null | grep 'Candidate: [^(]' >/dev/null; then
  for dep in $depends_names; do
    check "Debian offers $dep" sh -c "apt-cache policy '$dep' | grep -q 'Candidate: [^(]'"
  done
  # apt resolves the whole installation (a simulation: nothing is installed).
  check "apt can install the package" apt-get install --simulate --no-install-recommends "$deb"
fi

# --- Files --------------------------------------------------------------------------------
for f in usr/bin/torvane usr/bin/torvane-cli \
  usr/share/applications/torvane.desktop \
  usr/share/mime/packages/torvane-dld.xml \
  usr/share/icons/hicolor/scalable/apps/torvane.svg \
  usr/share/metainfo/io.github.torvane.Torvane.metainfo.xml \
  usr/share/man/man1/torvane.1.gz usr/share/man/man1/torvane-cli.1.gz; do
  check "holds /$f" test -s "$root/$f"
done
check "only the two programs in /usr/bin" test "$(ls "$root/usr/bin" | tr '\n' ' ')" = "torvane torvane-cli "
check "nothing outside /usr" test "$(ls "$root")" = usr
check "programs are executable" test -x "$root/usr/bin/torvane" -a -x "$root/usr/bin/torvane-cli"
if has readelf; then
  check "no build-tree run path" sh -c "! readelf -d '$root/usr/bin/torvane' '$root/usr/bin/torvane-cli' | grep -Eq 'R(UN)?PATH'"
fi
check "desktop entry names the icon" grep -qx 'Icon=torvane' "$root/usr/share/applications/torvane.desktop"
if has desktop-file-validate; then
  check "desktop entry is valid" desktop-file-validate "$root/usr/share/applications/torvane.desktop"
fi
if has appstreamcli; then
  check "AppStream metadata is valid" appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.torvane.Torvane.metainfo.xml"
fi
if has xmllint; then
  check "icon is well-formed SVG" xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/torvane.svg"
  check "MIME type is well-formed" xmllint --noout "$root/usr/share/mime/packages/torvane-dld.xml"
fi
if has groff; then
  for page in torvane torvane-cli; do
    check "man page $page renders without warnings" sh -c \
      "zcat '$root/usr/share/man/man1/$page.1.gz' | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1 | { ! grep .; }"
    check "man page $page names version $version" sh -c "zcat '$root/usr/share/man/man1/$page.1.gz' | grep -q 'Torvane $version'"
  done
fi

# --- The programs start from the unpacked root ---------------------------------------------
bin=$root/usr/bin
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
check "torvane --version without a display" sh -c "${nodisplay[*]} '$bin/torvane' --version | grep -q '^torvane $version '"
check "torvane --help without a display" sh -c "${nodisplay[*]} '$bin/torvane' --help | grep -q '^Usage: torvane'"
check "torvane-cli --version" sh -c "'$bin/torvane-cli' --version | grep -q '^torvane-cli $version '"
demo="$work/demo file.dld"
check "torvane-cli writes a sample" "$bin/torvane-cli" sample --profile demo "$demo"
check "torvane-cli verifies it" sh -c "'$bin/torvane-cli' verify '$demo' | grep -q '^0 errors, 0 warnings'"
# The window opens the file it is given; the unpacked folder is writable, so its settings
# file (with the recent-files list) lands beside the program.
QT_QPA_PLATFORM=offscreen "$bin/torvane" "$demo" >"$work/window.log" 2>&1 &
window_pid=$!
opened=no
for _ in $(seq 1 600); do
  if grep -qF "$demo" "$bin/Velmora.ini" 2>/dev/null; then opened=yes; break; fi
  kill -0 "$window_pid" 2>/dev/null || break
  sleep 0.1
done
check "torvane opens the file it is given" test "$opened" = yes
check "torvane keeps running with the file open" kill -0 "$window_pid"
kill "$window_pid" 2>/dev/null || true
wait "$window_pid" 2>/dev/null || true
window_pid=

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
