#!/bin/sh
# Checks a built vistrel .deb: every file the product installs is in it and nothing else from
# the build (no test or benchmark programs, no static libraries, no CMake files, no build
# paths); its desktop entry and AppStream metainfo validate; its Depends were found from the
# binaries.
#   tests/package/check-deb.sh PATH/vistrel_<version>_<arch>.deb
set -eu

deb="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

app=org.vistrel.converter
dpkg-deb -c "$deb" >"$work/listing"
# Paths as "./usr/...", one a line; links as "./usr/bin/x -> target".
awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "$work/listing" >"$work/paths"

has_path() { # has_path REGEX: one listed path matches the extended regular expression
    grep -Eq "^\./$1( -> .*)?\$" "$work/paths" || fail "missing: $1"
}

libdir='usr/lib/([a-z0-9_-]+/)?vistrel'
has_path "$libdir/vistrel"
has_path "$libdir/vistrel-convert"
has_path "$libdir/libpixmill\.so"
for program in vistrel vistrel-convert; do
    grep -Eq "^\./usr/bin/$program -> \.\./lib/([a-z0-9_-]+/)?vistrel/$program\$" "$work/paths" ||
        fail "usr/bin/$program is not a link to the installed program"
done
has_path "usr/share/applications/$app\.desktop"
has_path "usr/share/metainfo/$app\.metainfo\.xml"
has_path "usr/share/icons/hicolor/scalable/apps/$app\.svg"
for size in 48 128 256; do
    has_path "usr/share/icons/hicolor/${size}x${size}/apps/$app\.png"
done
has_path "usr/share/man/man1/vistrel\.1\.gz"
has_path "usr/share/man/man1/vistrel-convert\.1\.gz"
has_path "usr/share/vistrel/manual/index\.html"
has_path "usr/share/doc/vistrel/copyright"

# Nothing from the build tree: only the folders above, and no test, benchmark, archive or
# CMake file anywhere.
grep -Ev '^\./(|usr/?|usr/bin/.*|usr/lib/.*|usr/share/?|usr/share/(applications|metainfo|icons|man|vistrel|doc)(/.*)?)$' \
    "$work/paths" | sed 's/^/unexpected path: /' >"$work/stray" || true
grep -Ei '(_test|_bench|bench_|\.a|\.cmake|CMakeFiles|CMakeCache\.txt|\.o)$' "$work/paths" |
    sed 's/^/build file: /' >>"$work/stray" || true
grep -E "^\./usr/lib/" "$work/paths" | grep -Ev "/(vistrel|vistrel-convert|libpixmill\.so)\$|/\$" |
    sed 's/^/unexpected library file: /' >>"$work/stray" || true
if [ -s "$work/stray" ]; then
    fail "files that do not belong in the package:"
    cat "$work/stray" >&2
fi

dpkg-deb -x "$deb" "$work/root"
root="$work/root"
if grep -rlF "$(pwd)" "$root" >"$work/build-paths" 2>/dev/null; then
    fail "files hold the build folder's path $(pwd):"
    cat "$work/build-paths" >&2
fi

for size in 48 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    [ -f "$png" ] || continue
    file "$png" | grep -q "PNG image data, $size x $size," ||
        fail "$png is not a $size x $size PNG: $(file -b "$png")"
done
for page in vistrel vistrel-convert; do
    gz="$root/usr/share/man/man1/$page.1.gz"
    [ -f "$gz" ] || continue
    gzip -dc "$gz" | grep -q '^\.TH ' || fail "$gz is not a compressed man page"
done

desktop-file-validate "$root/usr/share/applications/$app.desktop" ||
    fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
# The metainfo's launchable, the desktop entry and its icon as an installed tree.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

dpkg-deb -f "$deb" Package Version Architecture Depends >"$work/control"
grep -q '^Package: vistrel$' "$work/control" || fail "package name is not vistrel"
depends="$(sed -n 's/^Depends: //p' "$work/control")"
for library in libc6 libstdc++6 libjpeg62-turbo libpng16-16 libgif7 libtiff6 libexif12 \
    libheif1 libwebp7 libqt6core6 libqt6widgets6; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$library" ||
        fail "Depends lacks $library: $depends"
done

if [ "$failures" -ne 0 ]; then
    echo "$deb: $failures check(s) failed" >&2
    exit 1
fi
echo "$deb: $(wc -l <"$work/paths") entries, every expected file present, validators pass"
