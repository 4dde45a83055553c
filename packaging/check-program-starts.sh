#!/usr/bin/env bash
# Starts the window program headless from a scratch working directory and
# checks that it came up on its data: it is still running after a while, it
# reported no failed start, and (where strace can trace) it opened both
# documents and the first index from DATA_DIR. Then ends it.
#
#   check-program-starts.sh PROGRAM DATA_DIR
#
# A start that cannot read a document prints "Runtime error 217" and either
# ends with 217 or, on the offscreen platform, waits in its message box;
# either way it fails here.
set -euo pipefail
program=$1
data=$2
settle_us=2000000
limit_us=30000000

work=$(mktemp -d)
launcher=
# The program (and the tracer) run in a session of their own: ending that
# group ends everything they started, and what has not ended after five
# seconds (a loaded machine, a sanitizer's exit) is killed, so that nothing
# keeps the caller waiting.
cleanup() {
  if [ -n "$launcher" ]; then
    kill -TERM -- "-$launcher" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$launcher" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$launcher" 2>/dev/null || true
    wait "$launcher" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr" >&2; exit 1; }

trace=()
if command -v strace >/dev/null 2>&1 && strace -qq -o /dev/null true 2>/dev/null; then
  trace=(strace -f -qq -e trace=open,openat -e status=successful -o "$work/trace")
else
  echo "strace cannot trace here: checking only that the program keeps running" >&2
fi

opened_all() {
  [ ${#trace[@]} -eq 0 ] && return 0
  local name
  for name in cpenal.htm cpropenal.htm cpenal.idx; do
    grep -qF "\"$data/$name\"" "$work/trace" 2>/dev/null || return 1
  done
}

cd "$work"
QT_QPA_PLATFORM=offscreen setsid "${trace[@]}" "$program" >"$work/stdout" 2>"$work/stderr" </dev/null &
launcher=$!
started=${EPOCHREALTIME/./}

while :; do
  kill -0 "$launcher" 2>/dev/null || { wait "$launcher" && status=0 || status=$?; launcher=; fail "$program ended with status $status"; }
  grep -q 'Runtime error' "$work/stderr" && fail "$program could not read its data"
  elapsed=$((${EPOCHREALTIME/./} - started))
  if [ "$elapsed" -ge "$settle_us" ] && opened_all; then break; fi
  [ "$elapsed" -lt "$limit_us" ] || fail "$program did not open the documents and index in $data"
  sleep 0.2
done
echo "ok: $program runs on $data"
