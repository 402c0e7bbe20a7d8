#!/bin/bash
# Photographs the main window zoomed and on the logarithmic axis, with two
# made-up measurements loaded: docs/zoom-1764kev.png (the main graph dragged
# to a window around the 214Bi line at 1764 keV) and docs/log-scale.png
# (all three graphs on the logarithmic axis).
#
# usage: tools/screenshot/take_explore_screenshots.sh [BUILD_FOLDER]   (default: build)
#
# Like take_screenshots.sh it builds nothing and runs the program from a copy
# in a temporary folder with default settings.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repository=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repository/build}" && pwd)

if [[ ${DRIVE:-} != 1 ]]; then
    for tool in Xvfb xdotool import python3; do
        command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
    done
    . "$here/stage_program.sh"
    HOME="$stage/home" XDG_CONFIG_HOME="$stage/home" DRIVE=1 STAGE="$stage" \
        "$repository/tools/xvfb/with-xvfb" --screen 1600x1000x24 -- "$0" "$build"
    echo "wrote $repository/docs/zoom-1764kev.png and $repository/docs/log-scale.png"
    exit 0
fi

# Inside the virtual display.
press() { xdotool key --delay 150 "$@"; sleep 0.3; }
photograph() { # window, file
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}

"$STAGE/program/Vellumir" "$STAGE/samples/sample_rice_3600s.ats" "$STAGE/samples/sample_mushroom_1800s.ats" \
    >/dev/null &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Vellumir' | head -n 1)
sleep 3 # both files converted and shown
xdotool windowfocus --sync "$window"
press Tab Tab Tab Tab space # 常にBGを表示する
press Tab Tab Tab space     # 主要マーカー表示

# The main graph's frame, read off the screen: in a row through it, the first
# black pixel from the left is its left edge, and the first black pixel
# after the plot with the window's background beside it its right edge; in
# the column just inside the left edge, the top and bottom edges likewise.
# Its plot area leaves 50 pixels on the left and 10 on the right.
pixels() { # geometry WxH+X+Y → one "x y #RRGGBB" a line
    import -window root -crop "$1" +repage txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\): .*\(#[0-9A-F]\{6\}\).*/\1 \2 \3/p'
}
frame_edges() { # colours, one a line → index of the first and of the last edge pixel
    python3 -c '
import sys
colours = [line.split()[2] for line in sys.stdin]
first = colours.index("#000000")
outside = colours[first - 1]
last = next(i for i in range(first + 60, len(colours) - 1)
            if colours[i] == "#000000" and colours[i + 1] == outside)
print(first, last)'
}
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r left right < <(pixels "${WIDTH}x1+${X}+$((Y + HEIGHT / 4))" | frame_edges)
read -r top bottom < <(pixels "1x${HEIGHT}+$((X + left + 1))+${Y}" | frame_edges)
energy_x() { python3 -c "print($X + $left + 50 + int($1 * ($right + 1 - $left - 60) / 3499))"; }
middle=$((Y + (top + bottom) / 2))

# A drag from 1690 to 1840 keV around the 214Bi line.
xdotool mousemove "$(energy_x 1690)" "$middle"
xdotool mousedown 1
sleep 0.2
xdotool mousemove "$(energy_x 1765)" "$middle"
sleep 0.2
xdotool mousemove "$(energy_x 1840)" "$middle"
sleep 0.2
xdotool mouseup 1
xdotool mousemove 0 0
sleep 1
photograph "$window" "$repository/docs/zoom-1764kev.png"

press Home ctrl+l # 全体を表示, 縦軸を対数目盛で表示
sleep 1
photograph "$window" "$repository/docs/log-scale.png"
press ctrl+l

# Escape cancels the main window, which ends the program.
press Escape
wait "$program"
trap - EXIT
