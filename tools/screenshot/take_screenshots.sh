#!/bin/bash
# Photographs the program with two made-up measurements loaded, for the
# documentation, each window with the frame that openbox puts on it:
# docs/main-window.png (the window's starting size), docs/main-window-large.png
# (maximised on a 1600 x 1000 screen), docs/preferences.png, docs/about.png,
# docs/main-window-en.png (the starting size under an English locale)
# and docs/main-window-scale2.png (the starting size at QT_SCALE_FACTOR=2 on
# a 2600 x 1900 screen).
#
# usage: tools/screenshot/take_screenshots.sh [BUILD_FOLDER]   (default: build)
#
# Builds nothing: BUILD_FOLDER must hold a built Vellumir and its work/
# folder. The program runs from a copy in a temporary folder, so neither the
# build's preference file nor its converter output is touched, and the shots
# always show the default settings. Needs Xvfb, openbox, xdotool, xprop, xwininfo,
# ImageMagick's import, /usr/bin/time, and python3 for the sample files.
# Prints the program's peak resident memory with both files loaded.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repository=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repository/build}" && pwd)

for tool in Xvfb openbox xdotool xprop xwininfo import python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
. "$here/stage_program.sh"

docs=$repository/docs
samples=("$stage/samples/sample_rice_3600s.ats" "$stage/samples/sample_mushroom_1800s.ats")
"$repository/tools/xvfb/with-xvfb" --wm --screen 1600x1000x24 -- \
    "$here/drive_window.sh" "$stage/program" "${samples[@]}" "$stage/usage.txt" \
    "$docs/main-window.png" "$docs/main-window-large.png" "$docs/preferences.png" "$docs/about.png"
# The window's preference file would place the next run where the last one
# closed; without it the window opens centred at its starting size.
rm -f "$stage/program/work/Vellumir.pref"
# The same window under an English locale.
env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$repository/tools/xvfb/with-xvfb" --wm --screen 1600x1000x24 -- \
    "$here/drive_window.sh" "$stage/program" "${samples[@]}" "$stage/usage-en.txt" "$docs/main-window-en.png"
rm -f "$stage/program/work/Vellumir.pref"
QT_SCALE_FACTOR=2 "$repository/tools/xvfb/with-xvfb" --wm --screen 2600x1900x24 -- \
    "$here/drive_window.sh" "$stage/program" "${samples[@]}" "$stage/usage-scale2.txt" \
    "$docs/main-window-scale2.png"
echo "wrote main-window.png, main-window-large.png, preferences.png, about.png, main-window-en.png and main-window-scale2.png in $docs"
grep -E "Maximum resident set size|Exit status" "$stage/usage.txt"
