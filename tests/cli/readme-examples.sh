#!/usr/bin/env bash
# Runs every command-line example of the README, as a reader would paste it,
# on the demonstration file: each must write its report and say nothing on the
# standard error. The crontab line runs as cron runs it, its \% read as %.
set -euo pipefail
program=$(realpath "$1")
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work
mkdir -p "$work/bin" "$work/build" "$work/finance" "$work/reports"
ln -s "$program" "$work/bin/quillet-reports"
"$source/scripts/make-demo-db.sh" "$work/build/demo.qvb" >/dev/null
cp "$work/build/demo.qvb" "$work/finance/demo.qvb"

# The indented lines of the Command line section that run the program; not its synopsis.
examples=$(awk '/^## Command line/ { inside = 1; next } /^## / { inside = 0 }
                inside && /^    [0-9*]+ [0-9*]+ [0-9*]+ [0-9*]+ [0-9*]+ quillet-reports --export|^    quillet-reports --export/ && !/ OUT \[/' \
             "$source/README.md")
count=$(printf '%s\n' "$examples" | grep -c . || true)
[ "$count" -ge 4 ] || { echo "found $count examples in the README"; exit 1; }

while IFS= read -r line; do
  command=${line#    }
  if [[ $command =~ ^([0-9*]+\ ){5}(.*)$ ]]; then
    command=${BASH_REMATCH[2]//\\%/%}
  fi
  echo "running: $command"
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
     bash -c "$command" >"$work/out" 2>"$work/errors" </dev/null) ||
    { echo "failed:"; cat "$work/errors"; exit 1; }
  if [ -s "$work/errors" ]; then
    echo "standard error not empty:"; cat "$work/errors"; exit 1
  fi
  if [[ $command == *"--export - "* ]]; then
    [ "$(wc -l <"$work/out")" -ge 2 ] || { echo "nothing on the standard output"; exit 1; }
  fi
done <<<"$examples"

# The monthly PDF is named after the month it reports.
reported=$(date -d "$(date +%Y-%m-01) -1 day" +%Y-%m)
[ -s "$work/reports/spending-$reported.pdf" ] ||
  { echo "no reports/spending-$reported.pdf:"; ls "$work/reports"; exit 1; }
for file in spending.csv year.xlsx; do
  [ -s "$work/$file" ] || { echo "no $file written"; exit 1; }
done
echo "$count README examples ran on the demonstration file"
