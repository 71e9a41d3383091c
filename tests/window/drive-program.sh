#!/usr/bin/env bash
# Drives the built program in a real X window as a person does: mouse clicks
# on New and on the tab strip, Alt keys, Space on a transaction type, Export
# through the real save dialog and the exit question. Checks what the person
# gets: the window caption, the exported bytes and a few pixels of the report.
# Usage: drive-program.sh PROGRAM SCHEMA.sql
set -euo pipefail

program=$1
schema=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=""
app=""

cleanup()
{
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail()
{
    echo "FAILED: $*" >&2
    if [ -n "${DISPLAY:-}" ] && timeout 20 import -window root "${TMPDIR:-/tmp}/quillet-window-failure.png" 2>/dev/null; then
        echo "  the screen at the failure: ${TMPDIR:-/tmp}/quillet-window-failure.png" >&2
    fi
    [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}

# Runs the command until it succeeds; waits are on what the test needs, never on a clock.
wait_for()
{
    local what=$1
    shift
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what"
        [ -z "$app" ] || kill -0 "$app" 2>/dev/null || fail "the program ended while waiting for $what"
        sleep 0.1
    done
}

# A display of its own, numbered by the server, so parallel runs do not meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "X display" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

# The program beside its settings file, which remembers the fixture database.
mkdir "$work/bin"
cp "$program" "$work/bin/quillet-reports"
cat "$schema" "$here/fixture.sql" | sqlite3 "$work/window.qvb"
printf 'last_db=%s\r\n' "$work/window.qvb" >"$work/bin/qvreports.ini"

# The save dialog starts in the working folder.
cd "$work"
# Folders of its own, so nothing the program remembered elsewhere comes in.
mkdir -m 700 "$work/runtime"
# The clock starts at a fixed morning and runs on; the sanitizer lets the
# clock library load before it. The session bus library leaks a buffer when
# there is no session bus, as here.
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    LSAN_OPTIONS="suppressions=$here/lsan.supp" FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "@2024-03-15 09:30:00" \
    "$work/bin/quillet-reports" >"$work/program.log" 2>&1 &
app=$!

# The remembered database opens before the window shows, so the caption names it.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(visible_window "$1")" ]; }
no_window() { ! has_window "$1"; }
# Keys go to the window with the keyboard focus, which a new window gets a moment after it shows.
has_focus() { has_window "$1" && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(visible_window "$1")" ]; }
wait_for "main window" has_window '^Quillet Reports - window\.qvb$'
win=$(visible_window '^Quillet Reports - window\.qvb$')
[ "$(xdotool getwindowname "$win")" = "Quillet Reports - window.qvb" ] || fail "caption"
xprop -id "$win" _NET_WM_ICON | grep -q "Icon (16 x 16)" || fail "window icon"

# Positions inside the main window, as laid out: the left panel under the
# 56 pixel toolbar, the report tabs right of its 249 pixels.
click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
click_new() { click_at 182 252; }
click_first_tab() { click_at 300 67; }
# "Database name": without a window manager a click gives the window the keyboard back.
focus_main()
{
    click_at 60 64
    wait_for "keyboard focus back" has_focus '^Quillet Reports - window\.qvb$'
}
keys() { xdotool key --delay 40 "$@"; }

shot() { import -window "$win" "$work/shot.png"; }
# How many pixels of the last shot, in the rectangle X Y W H, have the colour
# (exactly, or near it for antialiased text when a fuzz is given).
pixels()
{
    convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -alpha off -fuzz "${6:-0}" -transparent "$5" \
        -alpha extract -negate -format "%[fx:round(mean*w*h)]" info:
}
at_least() { [ "$(pixels "${@:2}")" -ge "$1" ]; }
shows() { shot && at_least "$@"; }
shows_none() { shot && [ "$(pixels "$@")" -eq 0 ]; }

width=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^WIDTH=//p')
height=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p')
left=252
span=$((width - left - 2))
header="#C0DCC0"
red="#FF0000"
green="#008000"
fuzz="12%"
# Under the tab strip: the header row, rows 1 and 2, rows 3 and 4, and the total bar above the
# Transactions/Summary switch (26 pixels) and the status bar.
header_row=(78 20)
rows_1_2=(98 40)
rows_3_4=(138 40)
total_bar=($((height - 44 - 26)) 16)

wait_for "keyboard focus" xdotool windowfocus --sync "$win"
click_new
wait_for "first report" shows 1000 "$left" "${header_row[0]}" "$span" "${header_row[1]}" "$header"

# Alt+Y takes the keyboard to the transaction types; Space ticks the first, Withdrawal:
# the report keeps its two withdrawals.
keys alt+y space
wait_for "filtered report" shows_none "$left" "${rows_3_4[0]}" "$span" "${rows_3_4[1]}" "$green" "$fuzz"

# A second report, unfiltered with four rows; a click on the tab strip brings the first back.
click_new
wait_for "second report" shows 20 "$left" "${rows_3_4[0]}" "$span" "${rows_3_4[1]}" "$green" "$fuzz"
click_first_tab
wait_for "first tab again" shows_none "$left" "${rows_3_4[0]}" "$span" "${rows_3_4[1]}" "$green" "$fuzz"

# The first report as the person sees it: green header, red and green amounts, the total bar.
shot
at_least 1000 "$left" "${header_row[0]}" "$span" "${header_row[1]}" "$header" || fail "header colour"
at_least 20 "$left" "${rows_1_2[0]}" "$span" "${rows_1_2[1]}" "$red" "$fuzz" || fail "red amounts"
at_least 20 "$left" "${rows_1_2[0]}" "$span" "${rows_1_2[1]}" "$green" "$fuzz" || fail "green amounts"
at_least 1000 "$left" "${total_bar[0]}" "$span" "${total_bar[1]}" "$header" || fail "total bar colour"

# Export through the real save dialog.
keys alt+e
wait_for "save dialog" has_focus '^Save As$'
xdotool type --delay 20 export.csv
# Return saves; a completion list that pops up while typing can take the first one.
last_return=-2
save()
{
    if has_focus '^Save As$' && [ $((SECONDS - last_return)) -ge 2 ]; then
        keys Return
        last_return=$SECONDS
    fi
    test -s "$work/export.csv"
}
wait_for "exported file" save
wait_for "save dialog to close" no_window '^Save As$'
cmp "$work/export.csv" "$here/expected-export.csv" || fail "exported bytes differ: $(od -c "$work/export.csv")"

# The exit question: No keeps the window, Yes ends the program.
focus_main
keys alt+x
wait_for "exit question" has_focus '^Confirm$'
keys Escape
wait_for "exit question to close" no_window '^Confirm$'
has_window '^Quillet Reports - window\.qvb$' || fail "the window went after No"
focus_main
keys alt+x
wait_for "exit question again" has_focus '^Confirm$'
keys Return
deadline=$((SECONDS + 60))
while kill -0 "$app" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after Yes"
    sleep 0.1
done
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "The program passed as a person drives it."
