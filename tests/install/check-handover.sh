#!/usr/bin/env bash
# The program as installed hands what it does not write itself (a workbook
# here) to the window program it finds from its own place: the window
# program's refusal of a file without accounts shows that it ran.
# Usage: check-handover.sh PROGRAM WORK_FOLDER
set -euo pipefail
program=$1
work=$2
sqlite3 "$work/empty.qvb" "CREATE TABLE ACCOUNTLIST_V1(ACCOUNTID INTEGER PRIMARY KEY, STATUS TEXT);"
if handed=$("$program" --export "$work/out.xlsx" "$work/empty.qvb" 2>&1 </dev/null); then
    echo "a workbook of a file without accounts was written"
    exit 1
fi
grep -q 'no open account' <<<"$handed" || { echo "the workbook was not handed to the window program: $handed"; exit 1; }
