#!/usr/bin/env bash
# Proves that every external program the build, the tests and the scripts run comes from a Debian
# package that scripts/setup.sh installs (or one every Debian system has), so a fresh machine that
# runs ./test.sh finds them all. The programs are found by scanning, not from a list:
#   - CMake files: find_program, and the COMMAND of execute_process, add_test, add_custom_command
#     and add_custom_target (build targets and ${...} values left out);
#   - shell scripts (scripts/, tests/, tools/, test.sh, run.sh, .ci/run): the word in command
#     position of every command, and any other bare word that names a program on this machine;
#   - C++ tests: the program a QProcess starts, exec*() runs or a command line starts with, and
#     /bin/sh for popen() and system().
# Each program's resolved path is looked up with dpkg -S. A package is accepted when an install list
# of scripts/setup.sh names it or a package that depends on it, or when it is essential or of
# priority required or important (a fresh debootstrap root has those).
#
#   scripts/check-programs.sh [--list]     (--list prints every program found and its package)
#
# Exits 1 naming each program whose package is not accepted, 77 where dpkg is missing.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 2
list=0
[ "${1:-}" = --list ] && list=1
command -v dpkg-query >/dev/null 2>&1 || { echo "skipped: no dpkg on this system"; exit 77; }

# Programs no file of this tree names, each with the reason it is run.
#   file: CPack's DEB generator runs it on every packaged binary (cmake/Packaging.cmake uses CPack).
hand_added=(
  "file	cmake/Packaging.cmake (CPack's DEB generator)"
)

# --- Scanning --------------------------------------------------------------------------------
# Each scanner prints "PROGRAM<TAB>WHERE<TAB>HOW": HOW is "run" (in command position, or named
# by a build rule) or "word" (a bare word that counts only when it names a program).

scan_cmake() {
  local files
  mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -type f -print | sed 's|^\./||' | sort)
  awk '
    FNR == 1 { text[FILENAME] = "" }
    { sub(/#.*/, ""); text[FILENAME] = text[FILENAME] " " $0 }
    END {
      for (f in text) {
        t = text[f]
        # Targets built here are no external programs.
        s = t
        while (match(s, /add_executable\([ \t]*[A-Za-z0-9_.+-]+/)) {
          w = substr(s, RSTART, RLENGTH); sub(/add_executable\([ \t]*/, "", w); target[w] = 1
          s = substr(s, RSTART + RLENGTH)
        }
      }
      for (f in text) {
        s = text[f]
        while (match(s, /find_program\([^)]*\)/)) {
          n = split(substr(s, RSTART + 13, RLENGTH - 14), a, /[ \t]+/)
          k = 0
          for (i = 1; i <= n; i++) {
            if (a[i] == "" || a[i] == "NAMES") continue
            if (++k == 2) { print a[i] "\t" f "\trun"; break }
          }
          s = substr(s, RSTART + RLENGTH)
        }
        s = text[f]
        while (match(s, /COMMAND[ \t]+[^ \t)]+/)) {
          w = substr(s, RSTART, RLENGTH); sub(/COMMAND[ \t]+/, "", w)
          if (w !~ /\$/ && !(w in target) && w !~ /^(ARGS|WORKING_DIRECTORY|OUTPUT_VARIABLE)$/)
            print w "\t" f "\trun"
          s = substr(s, RSTART + RLENGTH)
        }
      }
    }' "${files[@]}"
}

scan_shell() {
  local files
  mapfile -t files < <( { ls run.sh test.sh .ci/run 2>/dev/null
    find scripts tests tools -name '*.sh' -type f 2>/dev/null; } | sort -u)
  # A small reader of shell text: comments, quotes, ${...}, $((...)), [[ ... ]], case patterns,
  # array values and here-documents are passed over; $(...), <(...) and `...` hold commands of
  # their own. Prints every bare word with its position.
  awk '
    function top() { return depth > 0 ? stack[depth] : "" }
    function emit(   w, pos) {
      if (word == "") { return }
      w = word; word = ""
      if (skipnext) { skipnext = 0; isvar = 0; return }
      if (isvar) { isvar = 0; if (!prefix) cmd = 0; return }
      if (w == "[[") { dbl = 1; cmd = 0; return }
      if (w == "]]") { dbl = 0; return }
      if (dbl || casepat || top() == "array") { pos = "word" }
      else {
        if (w == "case") { incase = 1; cmd = 0; return }
        if (incase && w == "in") { incase = 0; casepat = 1; return }
        if (w == "esac") { casepat = 0; cmd = 1; return }
        if (query) { query = 0; prefix = 0; cmd = 0; print w "\t" FILENAME ":" FNR "\tquery"; return }
        if (cmd && w ~ /^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=/) return      # an assignment
        if (cmd && w ~ /^(if|then|elif|else|while|until|do|!|\{|\}|time|exec|nohup|sudo|command|env)$/) {
          prefix = w ~ /^(time|exec|nohup|sudo|command|env)$/; last = w
          if (w ~ /^(exec|nohup|sudo|env)$/) print w "\t" FILENAME ":" FNR "\trun"
          return
        }
        if (cmd && prefix && w ~ /^-/) { if (w == "-v" && last == "command") query = 1; if (w == "-u") skipnext = 1; return }
        if (w ~ /^(fi|done)$/) { cmd = 1; return }
        if (cmd && w ~ /^(for|function|select|local|declare|export|readonly|unset|set|shift|return|exit|trap|read|mapfile|cd|source|\.)$/) { cmd = 0; return }
        pos = cmd ? "run" : "word"
      }
      if (w ~ /^[A-Za-z0-9_.+\/-]+$/) print w "\t" FILENAME ":" FNR "\t" pos
      last = w; prefix = 0
      cmd = 0
    }
    FNR == 1 { word = ""; cmd = 1; isvar = 0; depth = 0; indq = 0; insq = 0; heredoc = ""; skipnext = 0
               dbl = 0; casepat = 0; incase = 0; prefix = 0; query = 0 }
    {
      line = $0
      if (heredoc != "") {
        t = line; if (heredash) sub(/^\t+/, "", t)
        if (t == heredoc) heredoc = ""
        next
      }
      n = length(line); cont = 0
      for (i = 1; i <= n; i++) {
        c = substr(line, i, 1)
        if (insq) { if (c == "\047") insq = 0; continue }
        if (indq) {
          if (c == "\\") { i++; continue }
          if (c == "\"") { indq = 0; continue }
          if (c == "$" && substr(line, i + 1, 1) == "(" && substr(line, i + 2, 1) != "(") {
            word = ""; isvar = 0; skipnext = 0; stack[++depth] = "dq"; indq = 0; cmd = 1; i++; continue
          }
          continue
        }
        if (c == "\\") { if (i == n) cont = 1; i++; continue }
        if (c == "\047") { insq = 1; if (word == "") { word = "\047"; isvar = 1 }; continue }
        if (c == "\"") { indq = 1; if (word == "") { word = "\""; isvar = 1 }; continue }
        if (c == "#" && word == "") break
        if (c == "$") {
          nx = substr(line, i + 1, 1)
          if (nx == "(" && substr(line, i + 2, 1) == "(") {      # arithmetic: passed over
            d = 0
            for (; i <= n; i++) { ch = substr(line, i, 1); if (ch == "(") d++; if (ch == ")" && --d == 0) break }
            if (word == "") { word = "$"; isvar = 1 }; continue
          }
          if (nx == "(") { emit(); skipnext = 0; stack[++depth] = "cmd"; cmd = 1; i++; continue }
          if (nx == "{") {
            d = 0
            for (; i <= n; i++) { ch = substr(line, i, 1); if (ch == "{") d++; if (ch == "}" && --d == 0) break }
          }
          if (word == "") { word = "$"; isvar = 1 }; continue
        }
        if (c == "`") { emit(); cmd = 1; continue }
        if (dbl && c != " " && c != "\t") { word = word c; continue }
        if (c == "<" && substr(line, i + 1, 2) == "<<") { emit(); i += 2; skipnext = 1; continue }  # a here-string
        if (c == "<" && substr(line, i + 1, 1) == "<") {
          emit(); rest = substr(line, i + 2); heredash = sub(/^-/, "", rest)
          sub(/^[ \t]*/, "", rest); match(rest, /^[\047"]?[A-Za-z_]+[\047"]?/)
          heredoc = substr(rest, RSTART, RLENGTH); gsub(/[\047"]/, "", heredoc)
          i = n; continue
        }
        if ((c == "<" || c == ">") && substr(line, i + 1, 1) == "(") {
          emit(); skipnext = 0; stack[++depth] = "cmd"; cmd = 1; i++; continue
        }
        if (c == ">" || c == "<") { emit(); if (substr(line, i + 1, 1) == "&") i++; else skipnext = 1; continue }
        if (c == "(") {
          if (word ~ /=$/) { word = ""; stack[++depth] = "array"; cmd = 0; continue }
          emit(); stack[++depth] = "sub"; cmd = 1; continue
        }
        if (c == ")") {
          emit()
          if (casepat) { casepat = 0; cmd = 1; continue }
          if (depth > 0) { t = stack[depth--]; if (t == "dq") indq = 1; cmd = (t == "sub") }
          continue
        }
        if (c == ";" && substr(line, i + 1, 1) == ";") { emit(); i++; casepat = 1; continue }
        if (c == ";" || c == "|" || c == "&") { emit(); if (!casepat) cmd = 1; continue }
        if (c == " " || c == "\t") { emit(); continue }
        word = word c
      }
      if (!insq && !indq) {
        emit()
        skipnext = 0
        if (!cont && !dbl && !casepat && top() != "array") cmd = 1
      }
    }' "${files[@]}"
}

scan_cxx() {
  local files
  mapfile -t files < <(find tests tools -name '*.cpp' -o -name '*.h' | sort)
  # The program a QProcess starts, exec*() runs or a command line ("cmd = ...") starts with.
  grep -oHE '((\.start|QProcess::execute|QProcess::startDetached|setProgram|\bexec(l|lp|v|vp))\("[^"]+"|\b(cmd|command)[A-Za-z]* = "[A-Za-z0-9_./-]+ )' \
    "${files[@]}" | sed -E 's/^([^:]+):.*"([^" ]+)[" ]*$/\2\t\1\trun/'
  # popen() and system() run their command through /bin/sh.
  grep -lE '\b(popen|std::system)\(' "${files[@]}" | sed 's|^|/bin/sh\t|; s|$|\trun|'
}

# --- Packages --------------------------------------------------------------------------------

# The install lists of scripts/setup.sh, one package a line.
listed_packages() {
  bash -c 'source scripts/setup.sh >/dev/null 2>&1
    for v in ${!TORVANE_@}; do
      [[ $v == *_PACKAGES ]] || continue
      declare -n a=$v; printf "%s\n" "${a[@]}"
    done'
}

# The listed packages and, among the installed ones, everything they depend on.
accepted_packages() {
  {
    listed_packages | sed 's/^/L /'
    dpkg-query -W -f='P ${Package} ${Essential} ${Priority} ${Depends}, ${Pre-Depends}\n' 2>/dev/null
  } | awk '
    $1 == "L" { want[$2] = 1; next }
    {
      pkg = $2; if ($3 == "yes" || $4 == "required" || $4 == "important") base[pkg] = 1
      deps = $0; sub(/^P [^ ]+ [^ ]+ [^ ]+ /, "", deps); gsub(/\([^)]*\)|:any/, "", deps)
      n = split(deps, d, /[,|]/)
      for (i = 1; i <= n; i++) { gsub(/[ \t]/, "", d[i]); if (d[i] != "") dep[pkg] = dep[pkg] " " d[i] }
    }
    END {
      for (p in base) print p
      # Everything reachable from a listed package.
      for (p in want) queue[++q] = p
      for (i = 1; i <= q; i++) {
        p = queue[i]; if (p in seen) continue; seen[p] = 1; print p
        n = split(dep[p], d, " ")
        for (j = 1; j <= n; j++) if (!(d[j] in seen)) queue[++q] = d[j]
      }
    }' | sort -u
}

# Prints "PATH<TAB>PACKAGE" for each of the paths on standard input that a package owns, each path
# also tried with and without the /usr prefix (merged /usr). One pass over dpkg's file lists.
owners() {
  local info=/var/lib/dpkg/info
  awk '{ print; if (sub(/^\/usr\//, "/")) print; else print "/usr" $0 }' >"$work/paths"
  grep -HxF -f "$work/paths" "$info"/*.list 2>/dev/null |
    sed -E "s|^$info/([^:]+)(:[a-z0-9_]+)?\.list:|\1\t|" | awk -F'\t' '{ print $2 "\t" $1 }'
}

# --- Check -----------------------------------------------------------------------------------

mapfile -t accepted < <(accepted_packages)
declare -A ok_pkg=()
for p in "${accepted[@]}"; do ok_pkg[$p]=1; done
not_installed=$(bash -c 'source scripts/setup.sh >/dev/null 2>&1; torvane_missing_packages \
  "${TORVANE_PACKAGES[@]}" "${TORVANE_FUZZ_PACKAGES[@]}" "${TORVANE_TOOL_PACKAGES[@]}"')

# Shell functions the scripts define are no programs.
declare -A function_name=()
while IFS= read -r f; do function_name[$f]=1; done < <(
  cat run.sh test.sh .ci/run scripts/*.sh tests/*/*.sh 2>/dev/null |
    sed -nE 's/^[[:space:]]*(function[[:space:]]+)?([A-Za-z_][A-Za-z0-9_-]*)[[:space:]]*\(\)[[:space:]]*\{?.*/\2/p')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=$({ scan_cmake; scan_shell; scan_cxx; printf '%s\trun\n' "${hand_added[@]}"; })
# A program a script looks for (command -v) before it runs it is one that script copes without.
declare -A optional=()
while IFS=$'\t' read -r program where how; do
  [ "$how" = query ] && optional["$program ${where%%:*}"]=1
done <<<"$found"

# Each program once, first where it is run: its path on this machine, or why there is none.
declare -A shell_word=()
for w in $(compgen -b) $(compgen -k); do shell_word[$w]=1; done
IFS=: read -r -a path_dirs <<<"$PATH"
failures=0
declare -A seen=() path_of=() where_of=()
programs=()
while IFS=$'\t' read -r program where how; do
  [ -n "$program" ] && [ -z "${seen[$program]:-}" ] || continue
  [ -n "${function_name[${program##*/}]:-}" ] && continue
  [ "$how" = query ] && continue
  [ -n "${optional["$program ${where%%:*}"]:-}" ] && continue
  path=
  if [ "${program#/}" = "$program" ]; then
    [ -n "${shell_word[$program]:-}" ] && continue
    [[ $program == */* ]] && continue  # a path in this tree (./test.sh, scripts/x.sh)
    for dir in "${path_dirs[@]}"; do
      if [ -f "$dir/$program" ] && [ -x "$dir/$program" ]; then
        path=$dir/$program
        break
      fi
    done
  elif [ -e "$program" ]; then
    path=$program
  fi
  if [ -z "$path" ]; then
    [ "$how" = run ] || continue  # a bare word that names no program
    seen[$program]=1
    if [ -n "$not_installed" ]; then
      echo "skipped: $program ($where) is not on this machine; the install lists are not all installed" \
        "here ($not_installed), so it may come from one of them"
    else
      echo "MISSING: $program ($where) is not on this machine, and no install list brings it"
      failures=$((failures + 1))
    fi
    continue
  fi
  seen[$program]=1
  path_of[$program]="$path	$(readlink -f "$path")"
  where_of[$program]=$where
  programs+=("$program")
done < <(sort -t$'\t' -k3,3 -s <<<"$found")

declare -A package_of=()
while IFS=$'\t' read -r path pkg; do
  package_of[$path]=$pkg
  package_of[${path#/usr}]=$pkg
  package_of[/usr$path]=$pkg
done < <(for p in "${programs[@]}"; do tr '\t' '\n' <<<"${path_of[$p]}"; done | owners)

for program in "${programs[@]}"; do
  where=${where_of[$program]}
  IFS=$'\t' read -r path real <<<"${path_of[$program]}"
  pkg=${package_of[$real]:-${package_of[$path]:-}}
  if [ -z "$pkg" ]; then
    echo "UNKNOWN: $program ($where) is $real, which no installed package owns"
    failures=$((failures + 1))
  elif [ -z "${ok_pkg[$pkg]:-}" ]; then
    echo "NOT LISTED: $program ($where) comes from package $pkg, which no install list of" \
      "scripts/setup.sh names (nor a package there depends on it)"
    failures=$((failures + 1))
  elif [ "$list" = 1 ]; then
    echo "ok: $program ($where) from $pkg"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures program(s) a fresh machine would lack; add their packages to scripts/setup.sh"
  exit 1
fi
echo "external programs: ok"
