#!/bin/sh
# Installs every Debian package the build, the program and the tests need, or, given package
# names, only those (for a script's own tools). Safe to run again: packages already present are
# skipped.
set -eu

PACKAGES="
build-essential cmake pkg-config git
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libjpeg62-turbo-dev libpng-dev libgif-dev libtiff-dev
libexif-dev libheif-dev libwebp-dev libjxl-dev liblcms2-dev
libgtest-dev googletest
clang libclang-rt-14-dev
xvfb xauth xdotool x11-utils libx11-dev fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei
file appstream desktop-file-utils systemd dbus-daemon
libimage-exiftool-perl
"

# One look at the package database for all of them (one dpkg-query a package is slow).
wanted="$(echo ${*:-$PACKAGES} | tr ' ' '\n')"
installed="$(dpkg-query -W -f='${Package} ${Status}\n' $wanted 2>/dev/null |
    sed -n 's/ install ok installed$//p')"
missing=""
for pkg in $wanted; do
    if ! echo "$installed" | grep -qxF "$pkg"; then
        missing="$missing $pkg"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
