#!/usr/bin/env bash
# Draws docs/layers/layers.svg from the build's own graph of targets and links.
# Needs graphviz (dot). Usage: docs/layers/draw.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/build"
cp "$here/CMakeGraphVizOptions.cmake" "$work/build/"
cd "$work"
cmake -S "$source" -B build -DQUILLET_BUILD_TESTS=OFF --graphviz=layers.dot >/dev/null
dot -Tsvg layers.dot -o "$here/layers.svg"
echo "wrote $here/layers.svg"
