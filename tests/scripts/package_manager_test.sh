#!/usr/bin/env bash
# The package steps wait for another package manager that holds the locks:
# stand-ins for apt-get and dpkg on PATH say that a lock is held a few times
# and then succeed, fail otherwise, or never get the lock.
#
#   package_manager_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# apt-get, dpkg, dpkg-query and sudo as the steps meet them. The package
# manager reports $LOCK_MESSAGE (with its status) on its first $LOCKED_TIMES
# calls, then exits $FINAL_STATUS after printing $FINAL_MESSAGE.
mkdir "$work/bin"
cat >"$work/bin/package-manager" <<'STANDIN'
#!/usr/bin/env bash
echo "$(basename "$0")|LC_ALL=${LC_ALL:-}|$*" >>"$CALLS"
if [ "$(grep -c . "$CALLS")" -le "${LOCKED_TIMES:-0}" ]; then
  printf '%b\n' "$LOCK_MESSAGE" >&2
  exit "${LOCK_STATUS:-100}"
fi
[ -z "${FINAL_MESSAGE:-}" ] || echo "$FINAL_MESSAGE" >&2
exit "${FINAL_STATUS:-0}"
STANDIN
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
echo "unknown ok not-installed"
STANDIN
cat >"$work/bin/sudo" <<'STANDIN'
#!/usr/bin/env bash
exec "$@"
STANDIN
chmod +x "$work/bin/"*
ln -s package-manager "$work/bin/apt-get"
ln -s package-manager "$work/bin/dpkg"

export PATH="$work/bin:$PATH"
export CALLS="$work/calls"
export CODIGO_PENAL_LOCK_POLL=0.05
# No real lock of this machine counts here.
export CODIGO_PENAL_PACKAGE_LOCKS="$work/no-such-lock"

reset() {
  : >"$CALLS"
  unset LOCKED_TIMES LOCK_STATUS FINAL_STATUS FINAL_MESSAGE CODIGO_PENAL_LOCK_WAIT
  export LOCK_MESSAGE='E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)'
}

calls() { grep -c . "$CALLS"; }

# What apt 2.6 and dpkg 1.21 say when another process holds a lock, and
# what older dpkg said; each is waited out.
lock_cases=(
  "apt-get|E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)\nN: Be aware that removing the lock file is not a solution and may break your system.|processo 4242 (apt-get)"
  "apt-get|E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?|"
  "apt-get|E: Could not get lock /var/lib/apt/lists/lock. It is held by process 77 (unattended-upgr)\nE: Unable to lock directory /var/lib/apt/lists/|processo 77 (unattended-upgr)"
  "dpkg|dpkg: error: dpkg frontend lock was locked by another process with pid 4242\nNote: removing the lock file is always wrong, can damage the locked area|processo 4242"
  "dpkg|dpkg: error: dpkg status database is locked by another process|"
)
for case in "${lock_cases[@]}"; do
  IFS='|' read -r tool message holder <<<"$case"
  reset
  export LOCKED_TIMES=2 LOCK_MESSAGE="$message"
  [ "$tool" = dpkg ] && export LOCK_STATUS=2
  output=$(bash -c 'source "$1/scripts/lib/package-manager.sh"; package_manager "$2" -i x.deb' _ "$source_dir" "$tool" 2>&1)
  status=$?
  [ "$status" -eq 0 ] || fail "$tool, '$message': exit $status"
  [ "$(calls)" -eq 3 ] || fail "$tool, '$message': $(calls) calls, not 3"
  [ "$(grep -c "^Aguardando outro gerenciador de pacotes${holder:+ ($holder)} terminar; espero até 10 min...$" <<<"$output")" -eq 1 ] ||
    fail "$tool, '$message': said '$output'"
  grep -q "^Could not\|^E:\|^dpkg:" <<<"$output" && fail "$tool: the held lock's own message was shown: '$output'"
done

# The whole installation of the dependencies, as scripts/test runs it.
reset
export LOCKED_TIMES=3
output=$(bash "$source_dir/scripts/install-deps" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "install-deps: exit $status: $output"
[ "$(grep -c '^apt-get|LC_ALL=C|-o DPkg::Lock::Timeout=[0-9]* update -qq$' "$CALLS")" -eq 4 ] ||
  fail "install-deps: apt-get update not tried 4 times: $(cat "$CALLS")"
grep -q '^apt-get|LC_ALL=C|-o DPkg::Lock::Timeout=[0-9]* install -y -qq --no-install-recommends build-essential' "$CALLS" ||
  fail "install-deps: no install after the update: $(cat "$CALLS")"
grep -q 'Aguardando outro gerenciador de pacotes (processo 4242 (apt-get))' <<<"$output" ||
  fail "install-deps: did not say it waits: $output"

# A lock held for good: a clear message and a non-zero exit, the install never tried.
reset
export LOCKED_TIMES=1000 CODIGO_PENAL_LOCK_WAIT=1
output=$(bash "$source_dir/scripts/install-deps" 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "held lock: exit 0"
grep -q '^Outro gerenciador de pacotes (processo 4242 (apt-get)) continua ocupado após 1 s; desisti de: apt-get update -qq$' <<<"$output" ||
  fail "held lock: no message: $output"
grep -q ' install ' "$CALLS" && fail "held lock: the install ran"

# Any other failure ends the step at once, with apt's own message.
reset
export FINAL_STATUS=100 FINAL_MESSAGE='E: Unable to locate package nada'
output=$(bash "$source_dir/scripts/install-deps" 2>&1)
status=$?
[ "$status" -eq 100 ] || fail "other failure: exit $status"
[ "$(calls)" -eq 1 ] || fail "other failure: tried $(calls) times"
grep -q '^E: Unable to locate package nada$' <<<"$output" || fail "other failure: apt's message lost: $output"
grep -q 'Aguardando' <<<"$output" && fail "other failure: said it waits"

# A lock that the kernel lists as held: nothing runs until it is given back.
reset
lock="$work/lock-frontend"
: >"$lock"
flock "$lock" sleep 1 &
holder_pid=$!
sleep 0.2
output=$(CODIGO_PENAL_PACKAGE_LOCKS="$lock" bash -c \
  'source "$1/scripts/lib/package-manager.sh"; package_manager dpkg -r codigo-penal' _ "$source_dir" 2>&1)
status=$?
wait "$holder_pid"
[ "$status" -eq 0 ] || fail "kernel lock: exit $status"
[ "$(calls)" -eq 1 ] || fail "kernel lock: ran $(calls) times"
grep -q '^Aguardando outro gerenciador de pacotes (processo [0-9]* (flock)) terminar' <<<"$output" ||
  fail "kernel lock: did not say it waits: $output"

[ "$failures" -eq 0 ] && echo "package manager waits: all passed"
exit $((failures > 0))
