#!/bin/sh
# check-exports.sh LIBRARY HEADER: the library's defined dynamic symbols are exactly the
# NbImg_ functions the header declares, no more and no fewer.
set -eu
library="$1"
header="$2"
declared="$(grep -o 'NbImg_[A-Za-z]*' "$header" | sort -u)"
defined="$(nm -D --defined-only "$library" | awk '{ print $NF }' | sort -u)"
[ -n "$declared" ] || { echo "no NbImg_ functions found in $header" >&2; exit 1; }
if [ "$declared" != "$defined" ]; then
    echo "exported symbols differ from the header (< declared, > defined):" >&2
    printf '%s\n' "$declared" >"${TMPDIR:-/tmp}/pixmill-declared.$$"
    printf '%s\n' "$defined" | diff "${TMPDIR:-/tmp}/pixmill-declared.$$" - >&2 || true
    rm -f "${TMPDIR:-/tmp}/pixmill-declared.$$"
    exit 1
fi
echo "$(printf '%s\n' "$defined" | wc -l) symbols, all NbImg_"
