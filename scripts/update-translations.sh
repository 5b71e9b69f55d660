#!/bin/sh
# Brings translations/*.ts up to date with the program's texts: new texts are added unfinished,
# texts gone from the sources are dropped. Run by hand (or `cmake --build build --target
# update_translations`) after changing texts; never part of a build, so that it cannot overwrite a
# translator's work in progress. Without source locations, so that moving code changes no .ts.
# Given language codes (de pt_BR ...), it makes their files first if they are missing.
# VISTREL_TS_DIR: another folder of vistrel_*.ts to update (the completeness test's copy).
set -eu

cd "$(dirname "$0")/.."
ts_dir="${VISTREL_TS_DIR:-translations}"
LUPDATE="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
if [ ! -x "$LUPDATE" ]; then
    LUPDATE="$(command -v lupdate6 || command -v lupdate || true)"
fi
if [ -z "$LUPDATE" ]; then
    echo "update-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2
    exit 1
fi

ts_files=""
for file in "$ts_dir"/vistrel_*.ts; do
    [ -f "$file" ] && ts_files="$ts_files $file"
done
for language in "$@"; do
    [ -f "$ts_dir/vistrel_$language.ts" ] || ts_files="$ts_files $ts_dir/vistrel_$language.ts"
done
if [ -z "$ts_files" ]; then
    echo "update-translations: no $ts_dir/vistrel_*.ts; name the languages to make" >&2
    exit 1
fi
# The window's texts, and the core's that it shows; not the command line's, which stay English.
# The core marks its texts with UiText (as QCoreApplication::translate) and CORE_TEXT_NOOP (as
# QT_TRANSLATE_NOOP).
exec "$LUPDATE" -silent -no-obsolete -locations none -source-language en \
    -tr-function-alias translate+=UiText,QT_TRANSLATE_NOOP+=CORE_TEXT_NOOP \
    -extensions cpp,h src/*.cpp src/*.h src/ui src/core \
    -ts $ts_files
