#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. At the first run it
# also makes a demonstration database and points the settings file at it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF
cmake --build build
if [ ! -e build/qvreports.ini ]; then
  ./scripts/make-demo-db.sh "$PWD/build/demo.qvb"
  printf 'last_db=%s\r\n' "$PWD/build/demo.qvb" > build/qvreports.ini
fi
exec ./build/quillet-reports
