#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as apt and
# Debian's own checker see it: the files a desktop and a terminal need, the
# control fields with the dependencies read from the program, and lintian
# without an error or a warning but those allowed below.
# Usage: check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."

fail()
{
    echo "FAILED: $*" >&2
    exit 1
}

deb=$(scripts/package.sh "$@")
version=$(sed -n 's/^project(QuilletReports VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "quillet-reports_${version}_$arch.deb" ] || fail "package named $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
id=org.quillet.Reports
for path in \
    ./usr/bin/quillet-reports \
    ./usr/libexec/quillet-reports/quillet-reports-window \
    ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/mime/packages/$id.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/16x16/apps/$id.png \
    ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/man/man1/quillet-reports.1.gz \
    ./usr/share/doc/quillet-reports/copyright \
    ./usr/share/doc/quillet-reports/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
if grep -v '^\./usr/' <<<"$contents" | grep -qv '^\./$'; then
    fail "the package installs outside /usr: $(grep -v '^\./usr/' <<<"$contents" | grep -v '^\./$' | head -n 3)"
fi

field()
{
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = quillet-reports ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
# Read from the program: the C library and the Qt and spreadsheet libraries it links.
for library in libc6 libqt6widgets6 libqt6charts6 libsqlite3-0 libxlsxwriter; do
    grep -q "\b$library" <<<"$depends" || fail "Depends names no $library: '$depends'"
done
grep -q '(>= ' <<<"$depends" || fail "Depends has no versions, so it was not read from the program: '$depends'"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no Maintainer or Description"

# The packaged program finds the window program beside it in the package.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
report=$(tests/install/check-handover.sh "$unpacked/usr/bin/quillet-reports" "$unpacked") || fail "$report"

# Warnings lintian may give, each with its reason:
#  - none so far.
allowed='^$'
report=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
errors=$(grep -E '^E: ' <<<"$report" || true)
warnings=$(grep -E '^W: ' <<<"$report" | grep -Ev "$allowed" || true)
[ -z "$errors" ] || fail "lintian: $errors"
[ -z "$warnings" ] || fail "lintian: $warnings"
[ -z "$report" ] || echo "$report"
echo "The package $(basename "$deb") has what it needs; lintian finds no error."
