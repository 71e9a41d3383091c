#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need.
# Returns at once when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  libsqlite3-dev sqlite3 libxlsxwriter-dev python3-openpyxl
  googletest libgtest-dev
  fonts-liberation fonts-dejavu-core locales-all
  xvfb xdotool x11-utils imagemagick poppler-utils faketime
  desktop-file-utils appstream shared-mime-info
  dpkg-dev fakeroot file lintian groff man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
