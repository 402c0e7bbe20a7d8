#!/bin/bash
# Photographs the main window with two made-up measurements loaded, for the
# documentation: docs/main-window.png (the window's starting size) and
# docs/main-window-large.png (the window filling a 1600 x 1000 screen).
#
# usage: tools/screenshot/take_screenshots.sh [BUILD_FOLDER]   (default: build)
#
# Builds nothing: BUILD_FOLDER must hold a built Vellumir and its work/
# folder. The program runs from a copy in a temporary folder, so neither the
# build's preference file nor its converter output is touched, and the shots
# always show the default settings. Needs Xvfb, xdotool, ImageMagick's
# import, /usr/bin/time, and python3 for the sample files. Prints the
# program's peak resident memory with both files loaded.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repository=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repository/build}" && pwd)

for tool in Xvfb xdotool import python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
[[ -x "$build/Vellumir" && -d "$build/work" ]] || { echo "no built Vellumir with work/ in $build" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/program" "$stage/program/work"
cp "$build/Vellumir" "$stage/program/"
# The converter and the filter definition only; a preference file left in the
# build's work folder would change what the window shows.
cp -P "$build/work/nkf" "$build/work/ATSFilterDef.txt" "$stage/program/work/"
python3 "$repository/tools/sample_measurements/make_samples.py" "$stage/samples" >/dev/null

mkdir -p "$repository/docs"
"$repository/tools/xvfb/with-xvfb" --screen 1600x1000x24 -- \
    "$here/drive_window.sh" "$stage/program" \
    "$stage/samples/sample_rice_3600s.ats" "$stage/samples/sample_mushroom_1800s.ats" \
    "$repository/docs/main-window.png" "$repository/docs/main-window-large.png" "$stage/usage.txt"
echo "wrote $repository/docs/main-window.png and $repository/docs/main-window-large.png"
grep -E "Maximum resident set size|Exit status" "$stage/usage.txt"
