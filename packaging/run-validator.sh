#!/bin/sh
# Runs a validator on a file, or reports the test skipped (77) where the
# validator is not installed.
#   run-validator.sh VALIDATOR [ARGUMENTS...] FILE
validator=$1
shift
case "$validator" in
  ''|*-NOTFOUND) echo "validator not installed; skipped"; exit 77 ;;
esac
exec "$validator" "$@"
