#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks the result as a user
# meets it: the links in bin, the window program started through its link, and
# the companion reading the installed data through its own link. A copy of
# the tree without its data must fail the same start check.
#
#   check-install-tree.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
for program in codigo-penal codigo-penal-texto; do
  [ -x "$build/bin/$program" ] || { echo "$program is not built in $build; skipped"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$here/check-installed.sh" "$prefix"

echo "-- the same check on a copy without its data must fail" >&2
cp -a "$prefix/lib/codigo-penal" "$prefix/sem-dados"
rm -r "$prefix/sem-dados/dados"
if bash "$here/check-program-starts.sh" "$prefix/sem-dados/codigo-penal" "$prefix/sem-dados/dados" 2>/dev/null; then
  echo "FAIL: a program without its data passed the start check" >&2
  exit 1
fi
echo "ok: without its data the start check fails"
