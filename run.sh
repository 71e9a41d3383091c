#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. At the first run it
# also makes a demonstration database, points the settings file at it and, when
# nothing is remembered yet, chooses the period of all its dates.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF
cmake --build build
if [ ! -e build/qvreports.ini ]; then
  ./scripts/make-demo-db.sh "$PWD/build/demo.qvb"
  printf 'last_db=%s\r\n' "$PWD/build/demo.qvb" > build/qvreports.ini
  # The demonstration's transactions lie in the past: a first start shows them all.
  memory="${XDG_CONFIG_HOME:-$HOME/.config}/Quillet Reports/window.ini"
  if [ ! -e "$memory" ]; then
    mkdir -p "$(dirname "$memory")"
    printf '[window]\nperiod=All dates\n' > "$memory"
  fi
fi
exec ./build/quillet-reports
