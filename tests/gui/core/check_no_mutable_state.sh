#!/usr/bin/env bash
# Fails when a library of the desktop core holds process-wide mutable
# state: an object in a writable data or zero-filled section (constant
# tables with relocations live in .data.rel.ro and pass), or the guard
# variable of a function-level static. The compiler's own exception-handling
# references (DW.ref.*) are not state of the program.
set -euo pipefail
status=0
for library in "$@"; do
  found=$(objdump -t "$library" | awk '
    / DW\.ref\./ { next }
    $0 ~ /_ZGV/ { print; next }
    $3 == "O" && $4 ~ /^\.(bss|tbss|data|tdata)/ && $4 !~ /^\.data\.rel\.ro/ { print }
    $2 == "O" && $3 ~ /^\.(bss|tbss|data|tdata)/ && $3 !~ /^\.data\.rel\.ro/ { print }')
  if [ -n "$found" ]; then
    echo "Mutable state in $library:"
    echo "$found"
    status=1
  fi
done
exit $status
