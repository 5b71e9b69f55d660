#!/bin/sh
# Builds everything and runs every test: a plain build, the Debian package made from it with
# its contents checked, a build under AddressSanitizer and UndefinedBehaviorSanitizer, the
# threaded core under ThreadSanitizer, and each picture reader's fuzz target for a bounded time.
#   VISTREL_STAGES  which stages to run (default: "plain package asan tsan fuzz")
#   FUZZ_SECONDS    seconds per fuzz target (default: 20)
set -eu
cd "$(dirname "$0")"

./scripts/install-deps.sh

STAGES="${VISTREL_STAGES:-plain package asan tsan fuzz}"
JOBS="$(nproc)"
export QT_QPA_PLATFORM=offscreen

configure() { # configure DIR [cmake options...]
    dir="$1"
    shift
    cmake -S . -B "$dir" -DVISTREL_WERROR=ON "$@" >/dev/null
}

build() { # build DIR [cmake options...]
    configure "$@"
    cmake --build "$1" -j "$JOBS"
}

for stage in $STAGES; do
    echo "=== $stage"
    case "$stage" in
    plain)
        build build
        (cd build && ctest --output-on-failure -j "$JOBS")
        ;;
    package)
        # The Debian package from the plain build's tree, which has built all it holds.
        cmake -S . -B build -DVISTREL_WERROR=ON >/dev/null
        deb="$(./scripts/build-deb.sh build)"
        ./tests/package/check-deb.sh "$deb"
        ;;
    asan)
        build build-asan -DVISTREL_SANITIZE=address,undefined -DVISTREL_ASAN_MAPPED_BLOCKS=ON
        (cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$JOBS")
        ;;
    tsan)
        build build-tsan -DVISTREL_SANITIZE=thread -DVISTREL_GUI=OFF
        (cd build-tsan && ctest --output-on-failure -L tsan)
        ;;
    fuzz)
        CC=clang CXX=clang++ configure build-fuzz -DVISTREL_FUZZ=ON -DVISTREL_GUI=OFF \
            -DVISTREL_SANITIZE=address,undefined
        cmake --build build-fuzz -j "$JOBS" --target fuzzers
        ./scripts/run-fuzzers.sh build-fuzz/bin "${FUZZ_SECONDS:-20}"
        ;;
    *)
        echo "unknown stage: $stage" >&2
        exit 2
        ;;
    esac
done
echo "All tests passed."
