#!/usr/bin/env bash
# Checks an installed Código Penal under PREFIX (/usr for the package): the
# links in bin, the window program started headless through its link, and
# codigo-penal-texto, through its link, reading the installed data.
#
#   check-installed.sh PREFIX
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
program_dir=$prefix/lib/codigo-penal
data=$program_dir/dados
fail() { echo "FAIL: $*" >&2; exit 1; }

for program in codigo-penal codigo-penal-texto; do
  link=$prefix/bin/$program
  [ -L "$link" ] || fail "$link is not a symbolic link"
  [ "$(readlink "$link")" = "../lib/codigo-penal/$program" ] || fail "$link points to $(readlink "$link")"
  [ -x "$program_dir/$program" ] || fail "$program_dir/$program is missing"
done
for name in cpenal.htm cpenal.idx cpropenal.htm cpropenal.idx origem.txt; do
  [ -s "$data/$name" ] || fail "$data/$name is missing"
done
for file in share/applications/codigo-penal.desktop share/metainfo/io.github.codigopenal.CodigoPenal.metainfo.xml \
            share/icons/hicolor/scalable/apps/codigo-penal.svg share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/codigo-penal.png; do
  [ -s "$prefix/$file" ] || fail "$prefix/$file is missing"
done

# The link resolved by the program itself: the trace names the real data path.
bash "$here/check-program-starts.sh" "$prefix/bin/codigo-penal" "$(cd "$data" && pwd -P)"

# codigo-penal-texto prints each code's index as a tree, two spaces a level:
# without the indent it is the index file's non-blank lines, trimmed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for code in 0 1; do
  index=$data/cpenal.idx
  [ "$code" = 1 ] && index=$data/cpropenal.idx
  (cd "$work" && "$prefix/bin/codigo-penal-texto" indice "$code") | sed 's/^ *//' >"$work/tree" \
    || fail "codigo-penal-texto indice $code failed"
  iconv -f CP1252 -t UTF-8 "$index" | tr -d '\r' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$' >"$work/index"
  [ -s "$work/tree" ] || fail "codigo-penal-texto indice $code printed nothing"
  cmp -s "$work/tree" "$work/index" || fail "codigo-penal-texto indice $code does not show $index"
done
echo "ok: codigo-penal-texto reads $data through its link"
