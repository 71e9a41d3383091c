#!/usr/bin/env bash
# The standard output as the target of an export: a full disk, a closed output
# and the finance file itself, as a shell hands them over.
set -uo pipefail
program=$1
schema=$2
fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$schema" "$fixture" | sqlite3 "$work/book.qvb"
ln "$work/book.qvb" "$work/hard.qvb"
export QT_QPA_PLATFORM=offscreen
failed=0

# Runs the export with the redirection given; expects exit 1 and the message.
expect() {
  local name=$1 message=$2 redirection=$3
  shift 3
  local before status
  before=$(md5sum <"$work/book.qvb")
  eval "\"\$program\" --export - --format csv --period 'All dates' \"\$@\" $redirection" 2>"$work/errors"
  status=$?
  if [ "$status" != 1 ] || ! grep -qF "$message" "$work/errors"; then
    echo "$name: exit $status, said:"; cat "$work/errors"; failed=1
  fi
  if [ "$(md5sum <"$work/book.qvb")" != "$before" ]; then
    echo "$name: the finance file changed"; failed=1
  fi
}

refused="the standard output belongs to the open database or holds the program's settings"
expect "full disk" "quillet-reports: Stream write error" '>/dev/full' "$work/book.qvb"
expect "closed output" "quillet-reports: Stream write error" '>&-' "$work/book.qvb"
expect "the finance file opened for writing" "$refused" '1<>"$work/book.qvb"' "$work/book.qvb"
expect "appended to the finance file" "$refused" '>>"$work/book.qvb"' "$work/book.qvb"
expect "the log beside another name" "$refused" '>>"$work/book.qvb-wal"' "$work/hard.qvb"
expect "the journal through a hard link" "$refused" '>>"$work/hard.qvb-journal"' "$work/book.qvb"
if [ -s "$work/book.qvb-wal" ] || [ -s "$work/hard.qvb-journal" ]; then
  echo "a working file was written"; failed=1
fi

# An ordinary file takes the report.
"$program" --export - --format csv --period 'All dates' "$work/book.qvb" >"$work/out.csv" 2>"$work/errors" \
  || { echo "an ordinary file: exit $?"; cat "$work/errors"; failed=1; }
[ -s "$work/out.csv" ] || { echo "an ordinary file got nothing"; failed=1; }
exit $failed
