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
libdir='usr/lib/([a-z0-9_-]+/)?vistrel'
# Every file the package must hold, as extended regular expressions (globbing is off).
set -f
expected="
$libdir/vistrel
$libdir/vistrel-convert
$libdir/libpixmill\.so
usr/bin/vistrel
usr/bin/vistrel-convert
usr/share/applications/$app\.desktop
usr/share/kio/servicemenus/$app\.desktop
usr/share/nemo/actions/$app\.nemo_action
usr/share/metainfo/$app\.metainfo\.xml
usr/share/icons/hicolor/scalable/apps/$app\.svg
usr/share/icons/hicolor/48x48/apps/$app\.png
usr/share/icons/hicolor/128x128/apps/$app\.png
usr/share/icons/hicolor/256x256/apps/$app\.png
usr/share/man/man1/vistrel\.1\.gz
usr/share/man/man1/vistrel-convert\.1\.gz
usr/share/vistrel/manual/index\.html
usr/share/doc/vistrel/copyright
usr/lib/systemd/user/vistrel-watch@\.service
"
# The window's translations: one compiled file for each in the source tree.
set +f
for ts in "$(dirname "$0")"/../../translations/vistrel_*.ts; do
    [ -f "$ts" ] || continue
    expected="$expected
usr/share/vistrel/translations/$(basename "$ts" .ts)\.qm"
done
set -f

dpkg-deb -c "$deb" >"$work/listing"
# Paths as "./usr/...", one a line; links as "./usr/bin/x -> target".
awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "$work/listing" >"$work/paths"
# Files and links alone, without their targets.
awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); sub(/ -> .*/, ""); print }' \
    "$work/listing" >"$work/files"

for path in $expected; do
    grep -Eq "^\./$path\$" "$work/files" || fail "missing: $path"
done
for program in vistrel vistrel-convert; do
    grep -Eq "^\./usr/bin/$program -> \.\./lib/([a-z0-9_-]+/)?vistrel/$program\$" "$work/paths" ||
        fail "usr/bin/$program is not a link to the installed program"
done

# Nothing else: no file but those above and the manual's pages, nothing outside /usr, and no
# test or benchmark program, archive, object or CMake file anywhere.
allowed="^\./($(echo "$expected" | grep -v '^$' | tr '\n' '|')usr/share/vistrel/manual/.+)\$"
grep -Ev "$allowed" "$work/files" | sed 's/^/unexpected file: /' >"$work/stray" || true
grep -Ev '^\./(usr/.*)?$' "$work/paths" | sed 's/^/outside usr: /' >>"$work/stray" || true
grep -Ei '(_test|_bench|/bench_[^/]*|\.a|\.o|\.cmake|/CMakeFiles/.*|/CMakeCache\.txt)$' "$work/files" |
    sed 's/^/build file: /' >>"$work/stray" || true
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

# No placeholder address anywhere: not in a file, not in the control fields.
if grep -rlF 'example.com' "$root" >"$work/placeholders" 2>/dev/null; then
    fail "files hold example.com:"
    cat "$work/placeholders" >&2
fi
dpkg-deb -f "$deb" | grep -F 'example.com' >&2 && fail "the control fields hold example.com"
# The licence, as the package's copyright file and the metainfo state it.
grep -qx 'License: Expat' "$root/usr/share/doc/vistrel/copyright" ||
    fail "the copyright file does not give the program's licence (Expat)"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo's project_license is not MIT"

find "$root/usr/lib" -type f ! -path "$root/usr/lib/systemd/*" >"$work/binaries"
while read -r binary; do
    file -b "$binary" | grep -q ', stripped$' || fail "$binary is not stripped"
done <"$work/binaries"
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

entry="$root/usr/share/applications/$app.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
# has FILE LINE...: each line is in the file, whole.
has() {
    file="$1"
    shift
    for line in "$@"; do
        grep -qxF "$line" "$file" 2>/dev/null || fail "${file#"$root"/} lacks the line: $line"
    done
}
has "$entry" 'Exec=vistrel %F' 'Actions=ConvertPictures;ConvertOnePicture;' \
    '[Desktop Action ConvertPictures]' 'Name=Convert Pictures' \
    '[Desktop Action ConvertOnePicture]' 'Name=Convert One Picture' 'Exec=vistrel --one %f'
# Every extension the program reads (its list in the source), by its shared-mime-info type:
# in the desktop entry's and the service menu's MimeType and in the Nemo action's Extensions.
types="$(dirname "$0")/../../src/core/catalogue/PictureTypes.h"
extensions="$(sed -n '/kPictureExtensions = {/,/};/p' "$types" | grep -o '"\.[a-z0-9]*"' | tr -d '".')"
[ -n "$extensions" ] || fail "no picture extensions found in $types"
menu="$root/usr/share/kio/servicemenus/$app.desktop"
nemo="$root/usr/share/nemo/actions/$app.nemo_action"
# lists FILE KEY ITEM: the key's ;-separated list in the file holds the item.
lists() {
    sed -n "s/^$2=//p" "$1" | tr ';' '\n' | grep -qxF "$3" || fail "${1#"$root"/}'s $2 lacks $3"
}
for extension in $extensions; do
    case "$extension" in
    jpg | jpeg) type=jpeg ;;
    tif | tiff) type=tiff ;;
    tga) type=x-tga ;;
    heic | heif) type=heif ;;
    png | gif | bmp | avif | webp | jxl) type="$extension" ;;
    *)
        fail "no MIME type known here for .$extension: add it to this check and the entries"
        continue
        ;;
    esac
    lists "$entry" MimeType "image/$type"
    lists "$menu" MimeType "image/$type"
    lists "$nemo" Extensions "$extension"
done
has "$root/usr/share/kio/servicemenus/$app.desktop" 'Type=Service' \
    'X-KDE-ServiceTypes=KonqPopupMenu/Plugin' 'Name=Convert with Vistrel' 'Exec=vistrel %F'
has "$root/usr/share/nemo/actions/$app.nemo_action" '[Nemo Action]' \
    'Name=Convert with Vistrel' 'Exec=vistrel %F' 'Quote=double' 'Selection=notnone'
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
# The metainfo's launchable, the desktop entry and its icon as an installed tree.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

# The user service, checked as an instance that starts the package's own program.
unit="$root/usr/lib/systemd/user/vistrel-watch@.service"
has "$unit" 'ExecStart=/usr/bin/vistrel-convert --watch --preset %I --log-format json $VISTREL_WATCH_ARGS' \
    'EnvironmentFile=%E/vistrel/watch/%i.conf' 'WantedBy=default.target'
if ! command -v systemd-analyze >/dev/null; then
    echo "note: no systemd-analyze here; the user service is not verified" >&2
elif [ -f "$unit" ]; then
    mkdir "$work/units"
    sed "s|^ExecStart=/usr/bin/|ExecStart=$root/usr/bin/|" "$unit" >"$work/units/vistrel-watch@check.service"
    systemd-analyze verify --man=no "$work/units/vistrel-watch@check.service" >"$work/verify" 2>&1 ||
        true
    [ ! -s "$work/verify" ] || {
        fail "systemd-analyze verify rejects the user service:"
        cat "$work/verify" >&2
    }
fi

dpkg-deb -f "$deb" Package Version Architecture Depends Recommends >"$work/control"
grep -q '^Package: vistrel$' "$work/control" || fail "package name is not vistrel"
# field_lists FIELD LIBRARY...: each library is named in the control field.
field_lists() {
    field="$1"
    shift
    value="$(sed -n "s/^$field: //p" "$work/control")"
    for library in "$@"; do
        echo "$value" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$library" ||
            fail "$field lacks $library: $value"
    done
}
field_lists Depends libc6 libstdc++6 libjpeg62-turbo libpng16-16 libgif7 libtiff6 \
    libexif12 liblcms2-2 libwebp7 libjxl0.7 libqt6core6 libqt6widgets6 libqt6network6 \
    libqt6dbus6
# Loaded only when a HEIF file is met; Qt's own texts in the window's language; a CJK font.
field_lists Recommends libheif1 qt6-translations-l10n fonts-wqy-microhei

if [ "$failures" -ne 0 ]; then
    echo "$deb: $failures check(s) failed" >&2
    exit 1
fi
echo "$deb: $(wc -l <"$work/paths") entries, every expected file present, validators pass"
