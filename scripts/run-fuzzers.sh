#!/bin/sh
# run-fuzzers.sh BINDIR SECONDS: runs every fuzz_* target in BINDIR for SECONDS each,
# starting from its seed folder pixmill/fuzz/corpus/<name> when there is one.
set -eu
bindir="$(cd "$1" && pwd)"
seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
found=0
for target in "$bindir"/fuzz_*; do
    [ -x "$target" ] || continue
    found=1
    name="$(basename "$target")"
    work="$(mktemp -d)"
    mkdir "$work/corpus"
    seeds="$root/pixmill/fuzz/corpus/${name#fuzz_}"
    [ -d "$seeds" ] && cp -r "$seeds/." "$work/corpus/"
    echo "fuzzing $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=65536 \
        -print_final_stats=0 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 || {
        tail -50 "$work/log"
        echo "$name found a fault; the input is in $work" >&2
        exit 1
    }
    rm -rf "$work"
done
[ "$found" = 1 ] || echo "no fuzz targets built"
