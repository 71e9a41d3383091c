#!/usr/bin/env bash
# The program as started writes text reports with Qt Core alone: it must load
# no graphical library and no workbook writer, which the window program links.
# Usage: started-program-libraries.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -qx 'libQt6Core.so.6' <<<"$needed" || { echo "no Qt Core among: $needed"; exit 1; }
if heavy=$(grep -E '^lib(Qt6(Gui|Widgets|PrintSupport|Charts|Svg)|xlsxwriter)\.' <<<"$needed"); then
    echo "the program as started loads: $heavy"
    exit 1
fi
echo "loads only: $(tr '\n' ' ' <<<"$needed")"
