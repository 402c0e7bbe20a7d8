#!/bin/bash
# Photographs the additions beyond the design with two made-up measurements
# loaded: docs/nuclide-windows.png (the dialog of "解析(&A)") and
# docs/read-out.png (the box under the cursor over the main graph).
#
# usage: tools/screenshot/take_feature_screenshots.sh [BUILD_FOLDER]   (default: build)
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
    # Efficiencies of a made-up detector for the 1000 ml and 500 ml
    # containers of the two samples, so that the dialog shows activities.
    printf '%s\n' "0 365 0.045 0.05" "0 605 0.030 0.05" "0 662 0.028 0.05" "0 796 0.024 0.05" "0 1460 0.014 0.05" \
        "1 365 0.052 0.05" "1 605 0.035 0.05" "1 662 0.032 0.05" "1 796 0.028 0.05" "1 1460 0.016 0.05" \
        >"$stage/program/work/ATSEfficiencyDef.txt"
    HOME="$stage/home" XDG_CONFIG_HOME="$stage/home" DRIVE=1 STAGE="$stage" \
        "$repository/tools/xvfb/with-xvfb" --screen 1600x1000x24 -- "$0" "$build"
    echo "wrote $repository/docs/nuclide-windows.png and $repository/docs/read-out.png"
    exit 0
fi

# Inside the virtual display. The controls are reached by the keyboard as
# in drive_window.sh; the menus by their mnemonics.
press() { xdotool key --delay 150 "$@"; sleep 0.3; }
choose_file() {
    xdotool search --sync --onlyvisible --name '^(Open|開く)$' >/dev/null
    sleep 0.5
    xdotool type --delay 20 "$1"
    press Return
    while xdotool search --onlyvisible --name '^(Open|開く)$' >/dev/null; do sleep 0.1; done
    sleep 1.5
}
photograph() { # window, file[, extra width, extra height]
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "$((WIDTH + ${3:-0}))x$((HEIGHT + ${4:-0}))+${X}+${Y}" +repage "$2"
}

"$STAGE/program/Vellumir" >/dev/null &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Vellumir' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
press Tab Tab Tab Tab Tab Tab Tab Tab space # atsファイルその1選択...
choose_file "$STAGE/samples/sample_rice_3600s.ats"
xdotool windowfocus --sync "$window"
press Tab space                             # atsファイルその2選択...
choose_file "$STAGE/samples/sample_mushroom_1800s.ats"
xdotool windowfocus --sync "$window"

# The read-out: the cursor over the caesium peaks of the main graph.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 188)) $((Y + 200))
sleep 0.3
xdotool mousemove $((X + 190)) $((Y + 200))
sleep 1
photograph "$window" "$repository/docs/read-out.png"
xdotool mousemove 0 0

press alt+a Return                          # 解析(&A) > 核種ウィンドウの計数...
dialog=$(xdotool search --sync --onlyvisible --name '核種ウィンドウの計数' | head -n 1)
sleep 1
photograph "$dialog" "$repository/docs/nuclide-windows.png"
press Escape
sleep 0.5
xdotool windowfocus --sync "$window"
press Escape
wait "$program"
trap - EXIT
