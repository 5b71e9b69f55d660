#!/bin/sh
# Makes the manual's screenshots from the real program: builds it if needed, starts a copy of it
# under Xvfb with its own settings and a few pictures drawn here, drives it with xdotool the way
# a user would, and writes batch-page.png, one-picture-page.png, options.png and about.png to
# doc/manual/images/, each cropped to its window.
#   make-screenshots.sh [BUILD_DIR]   (default: build)
#   SHOT_SETTLE  seconds given to the window to draw after each step (default: 2)
set -eu
cd "$(dirname "$0")/.."

BUILD_DIR="${1:-build}"
IMAGES=doc/manual/images
SETTLE="${SHOT_SETTLE:-2}"
MAIN_TITLE='^Vistrel Converter - '

./scripts/install-deps.sh
./scripts/install-deps.sh imagemagick
cmake -S . -B "$BUILD_DIR" -DVISTREL_GUI=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target vistrel pixmill

# A fixed folder, as the pictures' paths show in the screenshots: the same run makes the same
# images. mkdir fails when it exists, so two runs never share it.
work="${TMPDIR:-/tmp}/vistrel-screenshots"
mkdir -m 700 "$work" 2>/dev/null ||
    { echo "make-screenshots.sh: $work exists: another run uses it, or remove it" >&2 && exit 1; }
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "make-screenshots.sh: $*" >&2
    exit 1
}

# --- the sample pictures -------------------------------------------------------------------

# A grey fractal of SIZE from a fixed seed, blurred by BLUR and coloured from DARK to LIGHT.
texture() { # SEED SIZE BLUR DARK LIGHT OUT
    convert -seed "$1" -size "$2" plasma:fractal -colorspace gray -auto-level -blur "0x$3" \
        +level-colors "$4,$5" "$6"
}

# A landscape: a sky gradient over water or a field, with a line of hills on the horizon. Fixed
# seeds draw the same pictures on every run.
landscape() { # OUT WIDTH HEIGHT SEED SKY_TOP SKY_LOW GROUND_DARK GROUND_LIGHT HILL_DARK HILL_LIGHT
    out="$1" width="$2" height="$3" seed="$4"
    sky=$((height * 57 / 100))
    hills=$((height / 6))
    texture "$seed" "${width}x$((height - sky))" 1.5 "$7" "$8" "$work/ground.png"
    texture $((seed + 1)) "${width}x$hills" 3 "$9" "${10}" "$work/hills.png"
    convert -size "${width}x$sky" "gradient:$5-$6" "$work/ground.png" -append \
        \( "$work/hills.png" -alpha set -channel A \
        -fx "j < h*(0.3 + 0.25*sin(i/260)*sin(i/97)) ? 0 : 1" +channel \) \
        -geometry "+0+$((sky - hills * 3 / 4))" -composite -quality 90 "$out"
}

make_pictures() { # FOLDER
    landscape "$1/lake.jpg" 1600 1200 11 '#3b6fb6' '#dbeaf7' '#123c5c' '#5a94c0' \
        '#1e3d1a' '#4f7a3a'
    landscape "$1/meadow.jpg" 2000 1333 21 '#6f9fd8' '#eef5fb' '#4f7a22' '#a8c65a' \
        '#3a5a48' '#6f8f78'
    landscape "$1/evening.jpg" 1600 1067 31 '#2a1a4a' '#f08a3c' '#3a2030' '#8a4a3a' \
        '#1a1020' '#3a2038'
    landscape "$1/hillside.jpg" 1200 1600 41 '#7fa8d8' '#f2f6fa' '#3f6a1f' '#9ab84a' \
        '#284a2a' '#4a6a4a'
}

# --- the display and the program -----------------------------------------------------------

# Xvfb picks a free display itself and writes its number to descriptor 3.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$work/display" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

# The sizes and options the pages show. (The window takes the one-picture region from its
# fields, not from this file.)
# Light and English whatever the desktop here prefers, as the manual describes the program.
write_settings() { # FILE PICTURES
    cat >"$1" <<EOF
[Options]
Width=800
Height=600
Quality=85
OutputPath=$2/small
AppendText=_small
OneNewWidth=800
OneNewHeight=600
OneKeepRatio=1
Smooth=1
SizeMode=1
KeepExif=1
OutputFormat=JPEG
Theme=1
Language=en
EOF
}

# A copy of the program in a folder of its own, so its settings file there (it keeps the file
# beside itself when that folder is writable) is this run's and the build's stays untouched.
start_program() { # PICTURES
    mkdir -p "$work/program" "$work/runtime" "$1/small"
    cp "$BUILD_DIR/bin/vistrel" "$BUILD_DIR/bin/libpixmill.so" "$work/program/"
    write_settings "$work/program/vistrel.ini" "$1"
    chmod 700 "$work/runtime"
    HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY='' "$work/program/vistrel" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# --- driving it ----------------------------------------------------------------------------

# The first visible window whose title matches, once it shows (at most 30 s).
window() { # TITLE_REGEX
    id="$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)" || true
    [ -n "$id" ] || fail "no window titled /$1/ appeared; the program said: $(cat "$work/program.log")"
    echo "$id"
}

window_gone() { # TITLE_REGEX
    tries=0
    while xdotool search --onlyvisible --name "$1" >/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -le 150 ] || fail "the window titled /$1/ stayed open"
        sleep 0.2
    done
}

# Keys pressed one after the other in the window (menus need the pause to open).
keys() { # WINDOW KEY...
    win="$1"
    shift
    xdotool windowfocus --sync "$win"
    xdotool key --delay 300 "$@"
}

type_text() { # WINDOW TEXT
    xdotool windowfocus --sync "$1"
    xdotool type --delay 15 "$2"
}

# A click at a place in the window; the window has a fixed size, so its controls' places too.
click() { # WINDOW X Y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A number typed over a field's text.
set_field() { # WINDOW X Y VALUE
    click "$1" "$2" "$3"
    keys "$1" ctrl+a
    type_text "$1" "$4"
}

# The file dialog: its folder first, then the names in it, quoted, as one may type them.
choose_files() { # FOLDER NAME...
    folder="$1"
    shift
    dialog="$(window '^Open$')"
    type_text "$dialog" "$folder/"
    keys "$dialog" Return
    names=""
    for name in "$@"; do names="$names\"$name\" "; done
    type_text "$dialog" "$names"
    keys "$dialog" Return
    window_gone '^Open$'
}

# The window as it shows, cropped to it, in at most 256 colours (the pictures stay small).
shoot() { # WINDOW NAME
    sleep "$SETTLE"
    import -window "$1" "$work/shot.png"
    convert "$work/shot.png" -strip -colors 256 "PNG8:$IMAGES/$2.png"
    echo "$IMAGES/$2.png: $(wc -c <"$IMAGES/$2.png") bytes"
}

# Shows a dialog from the main window's menu, takes it, and closes it with Escape.
shoot_dialog() { # MAIN MENU_KEY ENTRY_KEY TITLE_REGEX NAME
    keys "$1" "$2" "$3"
    dialog="$(window "$4")"
    shoot "$dialog" "$5"
    keys "$dialog" Escape
    window_gone "$4"
}

# --- the screenshots -----------------------------------------------------------------------

pictures="$work/Pictures"
mkdir -p "$pictures" "$IMAGES"
echo "Drawing the sample pictures ..."
make_pictures "$pictures"
start_display
start_program "$pictures"
main="$(window "$MAIN_TITLE")"

# The batch page: four pictures added through File -> Add Pictures and converted.
keys "$main" alt+v m
keys "$main" alt+f p
choose_files "$pictures" lake.jpg meadow.jpg evening.jpg hillside.jpg
sleep "$SETTLE"
keys "$main" alt+c
report="$(window '^(Information|Warning)$')"
keys "$report" Return
window_gone '^(Information|Warning)$'
shoot "$main" batch-page

shoot_dialog "$main" alt+t o '^More Conversion Options' options

# The one-picture page: a picture chosen with Browse, and "Part of Picture" with a region typed
# into its fields, which the frame on the picture follows.
keys "$main" alt+v o
keys "$main" alt+b
choose_files "$pictures" lake.jpg
sleep "$SETTLE"
click "$main" 790 243 # "Part of Picture"
set_field "$main" 838 274 300 # Left
set_field "$main" 930 274 380 # Top
set_field "$main" 838 305 1000 # Width
set_field "$main" 930 305 750 # Height
# "Refresh" clicked, which takes the focus from the field (and its blinking caret); the pointer
# then leaves the window, which shows no button under it.
click "$main" 600 163
xdotool mousemove 0 0
shoot "$main" one-picture-page

shoot_dialog "$main" alt+h a '^About ' about

keys "$main" alt+f x
window_gone "$MAIN_TITLE"
wait "$program_pid" || fail "the program ended with an error: $(cat "$work/program.log")"
program_pid=""
