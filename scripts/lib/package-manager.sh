# shellcheck shell=bash
# Runs apt-get and dpkg so that they wait for another package manager
# (unattended-upgrades for some minutes after a desktop boots, an apt in
# another terminal) instead of failing on its locks. Sourced by
# scripts/install-deps and scripts/package:
#
#   package_manager apt-get ARGS...   as root, through sudo when not root
#   package_manager dpkg ARGS...
#
# While a lock is held it says so on the terminal and tries again, up to
# CODIGO_PENAL_LOCK_WAIT seconds (600) in all, every CODIGO_PENAL_LOCK_POLL
# seconds (5); then it gives up with status 1. apt-get also waits for the
# dpkg locks by itself (DPkg::Lock::Timeout); that option does not cover the
# lists lock of apt-get update, nor dpkg's own calls, hence the loop.

package_lock_wait=${CODIGO_PENAL_LOCK_WAIT:-600}
package_lock_poll=${CODIGO_PENAL_LOCK_POLL:-5}
# shellcheck disable=SC2206  # a list of paths without blanks
package_locks=(${CODIGO_PENAL_PACKAGE_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock
  /var/lib/apt/lists/lock /var/cache/apt/archives/lock})
package_as_root=()
[ "$(id -u)" -eq 0 ] || package_as_root=(sudo)

# What apt and dpkg say, in the C locale, when another process holds a lock.
package_lock_message='Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock|locked by another process'

# "processo PID (name)" of a process that holds one of the locks, from the
# kernel's list of file locks (apt and dpkg take them with fcntl); nothing
# when none is held.
package_lock_holder() {
  local lock inode pid
  for lock in "${package_locks[@]}"; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    pid=$(awk -v inode="$inode" '$2 != "->" && $6 ~ (":" inode "$") { print $5; exit }' /proc/locks 2>/dev/null)
    if [ -n "$pid" ]; then
      echo "processo $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo '?'))"
      return
    fi
  done
}

# "10 min", or "30 s" below a minute.
package_duration() {
  if [ "$1" -ge 60 ]; then echo "$(($1 / 60)) min"; else echo "$1 s"; fi
}

package_manager() {
  local tool=$1
  shift
  local start=$SECONDS said=-1 status holder errors waited
  errors=$(mktemp)
  while :; do
    waited=$((SECONDS - start))
    holder=$(package_lock_holder)
    if [ -z "$holder" ]; then
      local command=("${package_as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive "$tool")
      [ "$tool" != apt-get ] || command+=(-o "DPkg::Lock::Timeout=$((waited < package_lock_wait ? package_lock_wait - waited : 0))")
      status=0
      "${command[@]}" "$@" 2>"$errors" || status=$?
      if [ "$status" -eq 0 ] || ! grep -qE "$package_lock_message" "$errors"; then
        cat "$errors" >&2
        rm -f "$errors"
        return "$status"
      fi
      holder=$(grep -oE 'process [0-9]+( \([^)]*\))?|pid [0-9]+' "$errors" | head -n 1 | sed 's/^[a-z]* /processo /' || true)
      waited=$((SECONDS - start))
    fi
    if [ "$waited" -ge "$package_lock_wait" ]; then
      sed 's/^/  /' "$errors" >&2
      rm -f "$errors"
      echo "Outro gerenciador de pacotes${holder:+ ($holder)} continua ocupado após" \
        "$(package_duration "$package_lock_wait"); desisti de: $tool $*" >&2
      echo "Tente de novo quando ele terminar (as atualizações automáticas, por exemplo)." >&2
      return 1
    fi
    # Once at first, then once a minute.
    if [ "$said" -lt 0 ] || [ $((waited / 60)) -gt "$said" ]; then
      echo "Aguardando outro gerenciador de pacotes${holder:+ ($holder)} terminar;" \
        "espero até $(package_duration "$package_lock_wait")..." >&2
      said=$((waited / 60))
    fi
    sleep "$package_lock_poll"
  done
}
