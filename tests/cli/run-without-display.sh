#!/usr/bin/env bash
# The program makes a CSV and a PDF with no X server and no platform named,
# as from a scheduler, and says nothing on the standard error.
set -euo pipefail
program=$1
schema=$2
fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$schema" "$fixture" | sqlite3 "$work/book.qvb"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" "$@" 2>"$work/errors" </dev/null
  if [ -s "$work/errors" ]; then
    echo "standard error not empty:"; cat "$work/errors"; exit 1
  fi
}

run --export "$work/month.csv" --from 2024-03-01 --to 2024-03-31 "$work/book.qvb"
grep -q '^2024-03-15,\$84.20,-\$84.20,Everyday' "$work/month.csv" || { echo "CSV rows missing"; cat "$work/month.csv"; exit 1; }
run --export "$work/month.pdf" --period "all dates" --type Withdrawal "$work/book.qvb"
[ "$(head -c 5 "$work/month.pdf")" = "%PDF-" ] || { echo "no PDF written"; exit 1; }
pdftotext "$work/month.pdf" - | grep -q "Fee \"account keeping\"" || { echo "PDF lacks its rows"; exit 1; }
echo "written without a display"
