#!/bin/sh
# Builds Vistrel Converter (the program and its image library) and starts it.
set -eu
cd "$(dirname "$0")"

./scripts/install-deps.sh
# Configured once: the build below configures again by itself when a CMake file or a globbed
# folder changed, so a second start goes straight to the (quick) up-to-date check.
if ! grep -qx 'VISTREL_GUI:BOOL=ON' build/CMakeCache.txt 2>/dev/null; then
    cmake -S . -B build -DVISTREL_GUI=ON >/dev/null
fi
# Only what the window needs (the program, and through it the library, the manual and the man
# page): the tests and benchmarks are test.sh's to build.
cmake --build build -j "$(nproc)" --target vistrel

program=build/bin/vistrel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No desktop to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Run this from a desktop session (or under xvfb-run for a window nobody sees)." >&2
    exit 1
fi
if [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xdpyinfo >/dev/null 2>&1 && ! xdpyinfo >/dev/null 2>&1; then
    echo "DISPLAY is set to \"$DISPLAY\", but no X server answers there." >&2
    echo "Start the desktop session first, or check DISPLAY and the X authority (XAUTHORITY)." >&2
    exit 1
fi
# The program loads build/bin/libpixmill.so from its own folder; without it, it still runs
# but can neither measure nor convert pictures.
exec "$program" "$@"
