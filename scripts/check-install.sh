#!/usr/bin/env bash
# Checks an installed (or staged, or unpacked) tree: the program folder, the
# commands on PATH, the settings link, the manual pages and shell
# completions, the desktop entry, icons, metainfo and the udev rule; runs the
# commands from there.
#   scripts/check-install.sh ROOT PREFIX      (ROOT "/" for the real system)
#   scripts/check-install.sh --stage BUILD PREFIX   (installs BUILD into a
#                                                 scratch folder and checks that)
set -euo pipefail
# Every scratch folder of the check lives in this one, removed on any exit.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "${1:-}" = --stage ]; then
  stage="$work/stage"
  DESTDIR="$stage" cmake --install "${2:?BUILD}" >/dev/null
  set -- "$stage" "${3:?PREFIX}"
fi
root=${1:?ROOT}
prefix=${2:?PREFIX}
base="${root%/}$prefix"
app="$base/lib/vl614"
id=com.vlradio.VARNO
fail() { echo "check-install: $*" >&2; exit 1; }

for f in VARNO vl614 vl614-sim vl614-pdf.so English.qm Chinese.qm title.ico enHelp/index.html chHelp/index.html enHelp/map.txt channel-sets/PMR446.csv; do
  [ -e "$app/$f" ] || fail "missing $app/$f"
done
[ -L "$app/Program.ini" ] || fail "$app/Program.ini is not a link to the configuration file"
[ -f "$app/Program.ini" ] || fail "$app/Program.ini does not lead to a file"
grep -q '^\[Setup\]' "$app/Program.ini" || fail "$app/Program.ini holds no [Setup] section"
for c in VARNO vl614 vl614-sim; do
  [ -L "$base/bin/$c" ] || fail "missing command link $base/bin/$c"
  [ "$(readlink -f "$base/bin/$c")" = "$(readlink -f "$app/$c")" ] || fail "$base/bin/$c leads elsewhere"
done
[ "$(readlink -f "$base/bin/varno")" = "$(readlink -f "$app/VARNO")" ] || fail "$base/bin/varno does not lead to VARNO"
# Manual pages and shell completions.
for m in vl614 VARNO varno; do
  page="$base/share/man/man1/$m.1.gz"
  [ -f "$page" ] || fail "missing the manual page $page"
  gzip -dc "$page" | grep -q '^\.SH NAME' || fail "$page is no manual page"
done
gzip -dc "$base/share/man/man1/vl614.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "vl614.1 names no exit codes"
bash_completion="$base/share/bash-completion/completions/vl614"
[ -f "$bash_completion" ] || fail "missing $bash_completion"
bash -n "$bash_completion" || fail "$bash_completion is no bash script"
grep -q 'complete -F _vl614 vl614' "$bash_completion" || fail "$bash_completion completes nothing"
[ -f "$base/share/zsh/vendor-completions/_vl614" ] || fail "missing the zsh completion"
desktop="$base/share/applications/$id.desktop"
metainfo="$base/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "missing $desktop"
[ -f "$metainfo" ] || fail "missing $metainfo"
for s in 16 22 24 32 48 64 128 256; do
  [ -f "$base/share/icons/hicolor/${s}x${s}/apps/$id.png" ] || fail "missing the ${s}x${s} icon"
done
[ -f "$base/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "missing the scalable icon"
ls "$base"/lib/udev/rules.d/60-vl614-cable.rules >/dev/null 2>&1 || echo "check-install: no udev rule installed" >&2
if command -v desktop-file-validate >/dev/null 2>&1; then desktop-file-validate "$desktop"; fi
if command -v appstreamcli >/dev/null 2>&1; then appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null; fi

# The commands work from the PATH links, from any folder.
version=$(cd / && "$base/bin/vl614" --version)
[ "$(cd / && "$base/bin/vl614-sim" --version)" = "vl614-sim ${version#vl614 }" ] || fail "vl614-sim disagrees on the version"
[ "$(cd / && "$base/bin/VARNO" --version)" = "VARNO ${version#vl614 }" ] || fail "VARNO and vl614 disagree on the version"
mkdir "$work/config" "$work/print"
out=$(cd / && XDG_CONFIG_HOME="$work/config" "$base/bin/vl614" port 2>&1) || fail "vl614 port failed: $out"
case "$out" in *warning*) fail "vl614 found no settings file: $out" ;; esac
# vl614 print loads its PDF writer from the program folder.
scratch="$work/print"
(cd "$scratch" && XDG_CONFIG_HOME="$scratch" "$base/bin/vl614" new doc.dat >/dev/null &&
  XDG_CONFIG_HOME="$scratch" "$base/bin/vl614" print doc.dat --pdf doc.pdf >/dev/null 2>"$scratch/err") ||
  fail "vl614 print failed: $(cat "$scratch/err" 2>/dev/null)"
head -c 4 "$scratch/doc.pdf" | grep -q '%PDF' || fail "vl614 print wrote no PDF"
echo "check-install: $base is complete ($version)" >&2
