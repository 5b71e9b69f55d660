#!/bin/sh
# run-fuzzers.sh BINDIR SECONDS: runs every fuzz_* target in BINDIR for SECONDS each, starting
# from its seed folder pixmill/fuzz/corpus/<name> when there is one. Before a target is fuzzed,
# its seeds must cover the metadata code pixmill/fuzz/metadata-code names for it.
set -eu
bindir="$(cd "$1" && pwd)"
seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"

# The functions a run over the seeds covered, one "File.cpp:Name" a line.
covered_functions() { # target seeds
    "$1" -runs=0 -print_coverage=1 "$2" 2>&1 | awk '/^COVERED_FUNC:/ {
        n = split($NF, where, "/"); file = where[n]; sub(/:[0-9]+$/, "", file)
        name = $0; sub(/^COVERED_FUNC: hits: [0-9]+ edges: [0-9]+\/[0-9]+ /, "", name)
        gsub(/\(anonymous namespace\)::/, "", name); sub(/\(.*/, "", name)
        k = split(name, parts, "::"); print file ":" parts[k]
    }' | sort -u
}

# Fails when a function the target's line of metadata-code names is not covered by its seeds.
check_metadata_reached() { # target seeds name
    wanted="$(awk -v t="$3" '$1 == t { $1 = ""; print }' "$root/pixmill/fuzz/metadata-code")"
    [ -n "$wanted" ] || return 0
    covered="$(covered_functions "$1" "$2")"
    status=0
    for function in $wanted; do
        if ! printf '%s\n' "$covered" | grep -qxF "$function"; then
            echo "the seeds of $3 do not reach $function" >&2
            status=1
        fi
    done
    return "$status"
}

found=0
for target in "$bindir"/fuzz_*; do
    [ -x "$target" ] || continue
    found=1
    name="$(basename "$target")"
    work="$(mktemp -d)"
    mkdir "$work/corpus"
    seeds="$root/pixmill/fuzz/corpus/${name#fuzz_}"
    [ -d "$seeds" ] && cp -r "$seeds/." "$work/corpus/"
    check_metadata_reached "$target" "$work/corpus" "${name#fuzz_}"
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
