#!/usr/bin/env bash
# Builds the Debian package from a Release build with Debian's hardening flags
# and prints its path. Usage: scripts/package.sh [BUILD_DIR] (build-package by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Without -g: the package's program is stripped anyway.
cxxflags=$(dpkg-buildflags --get CXXFLAGS | sed 's/\(^\| \)-g\( \|$\)/ /')
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF -DQUILLET_FIND_BUILT_WINDOW_PROGRAM=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" --target quillet-reports quillet_documents >/dev/null
rm -f "$build"/quillet-reports_*.deb
(cd "$build" && fakeroot cpack -G DEB >/dev/null)
ls "$PWD/$build"/quillet-reports_*.deb
