#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs of it:
# the program and its manual page, a valid desktop entry and description, the
# icon in every size and the finance file types that open with the program.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail

build=$1
id=org.quillet.Reports
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail()
{
    echo "FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

test -x "$prefix/bin/quillet-reports" || fail "no program in bin"
window=$prefix/libexec/quillet-reports/quillet-reports-window
test -x "$window" || fail "no window program in libexec/quillet-reports"
report=$("$(dirname "$0")/check-handover.sh" "$prefix/bin/quillet-reports" "$prefix") || fail "$report"

# The manual page reads without a warning from groff, as Debian's checker reads it.
manual=$share/man/man1/quillet-reports.1.gz
test -f "$manual" || fail "no manual page"
report=$(zcat "$manual" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1)
[ -z "$report" ] || fail "manual page: $report"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FORMATS FILES "EXIT STATUS" EXAMPLES; do
    zcat "$manual" | grep -qx "\.SH \"\?$section\"\?" || fail "the manual page has no $section"
done

desktop=$share/applications/$id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
grep -qx 'Exec=quillet-reports %f' "$desktop" || fail "the desktop entry does not hand the file over"

metainfo=$share/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "metainfo: $report"
# No screenshot until the project has a public address to show it from; never a made-up one.
! grep -q 'example\.' "$metainfo" || fail "metainfo names a made-up address"
grep -q '<release version="[0-9]' "$metainfo" || fail "metainfo has no release"

test -f "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    test -f "$icon" || fail "no $size pixel icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the $size pixel icon has another size"
done

# The desktop's file-type database, built from the installed types, sends every extension to the program.
update-mime-database "$share/mime" 2>/dev/null
for pair in "application/x-pursewise-database:*.qvb" "application/x-pursewise-encrypted-database:*.qve" \
    "application/x-quillet-report:*.qvr"; do
    grep -qF ":$pair" "$share/mime/globs2" || fail "no file type for ${pair#*:}"
    grep -q "^MimeType=.*${pair%%:*};" "$desktop" || fail "the desktop entry does not open ${pair#*:}"
done
echo "The installed program has what a desktop needs."
