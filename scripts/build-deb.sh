#!/bin/sh
# Builds the Debian package vistrel_<version>_<arch>.deb and prints its path.
#   scripts/build-deb.sh [BUILD_DIR]   (default: build-deb, a Release build)
# Only what the package holds is built (the programs, the library, the manual, the man pages);
# an existing build folder is reused as it is configured.
set -eu
cd "$(dirname "$0")/.."

dir="${1:-build-deb}"

./scripts/install-deps.sh >&2
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >&2
fi
# cpack runs the install rules after building the "preinstall" target, which otherwise builds
# every target, tests and benchmarks included.
cmake -S . -B "$dir" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target package-files >&2

rm -f "$dir"/vistrel_*.deb
(cd "$dir" && cpack -G DEB) >&2
deb="$(realpath "$dir"/vistrel_*.deb)"
echo "$deb"
