#!/bin/bash
# Runs inside a virtual display (see take_screenshots.sh): starts the program
# from PROGRAM_FOLDER, loads SAMPLE1 and SAMPLE2 through the two file buttons
# and the open-file dialog, turns on "常にBGを表示する" and "主要マーカー表示",
# photographs the window at its starting size (SHOT) and grown to fill the
# screen (LARGE_SHOT), and closes it. The program runs under /usr/bin/time,
# whose report (peak resident memory among it) goes to USAGE.
#
# X11 widgets of Qt are not separate windows that xdotool could find, so the
# controls are reached by the keyboard: Tab walks the tab stops in template
# order from "測定spシフト" (slot 1), where the focus starts:
#   1029 測定spシフト, 1016 その1表示, 1017 その2表示, 1008 常にBGを表示する,
#   1033 縦軸, 1027 スケール正規化, 1030 主要マーカー表示,
#   1009 atsファイルその1選択..., 1010 atsファイルその2選択...
set -euo pipefail

if [[ $# -ne 6 ]]; then
    echo "usage: drive_window.sh PROGRAM_FOLDER SAMPLE1 SAMPLE2 SHOT LARGE_SHOT USAGE" >&2
    exit 2
fi
program_folder=$1 sample1=$2 sample2=$3 shot=$4 large_shot=$5 usage=$6

# Each key waits for the window to handle the one before: a check box's
# click redraws every graph, and keys sent meanwhile can land out of order.
press() { xdotool key --delay 150 "$@"; sleep 0.3; }

# The open-file dialog: its name field has the focus; a full path and Enter
# choose the file. The load converts the file first (about 0.6 s), so wait
# for the dialog to go and the graphs to be redrawn.
choose_file() {
    xdotool search --sync --onlyvisible --name '^Open$' >/dev/null
    sleep 0.5
    xdotool type --delay 20 "$1"
    press Return
    while xdotool search --onlyvisible --name '^Open$' >/dev/null; do sleep 0.1; done
    sleep 1.5
}

photograph() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

# Its standard output is a diagnostic listing of every load.
/usr/bin/time -v -o "$usage" "$program_folder/Vellumir" >/dev/null &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Vellumir' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5

press Tab Tab Tab Tab space   # 常にBGを表示する
press Tab Tab Tab space       # 主要マーカー表示
press Tab space               # atsファイルその1選択...
choose_file "$sample1"
xdotool windowfocus --sync "$window"
press Tab space               # atsファイルその2選択...
choose_file "$sample2"

xdotool mousemove 0 0
photograph "$shot"

# No window manager runs in the virtual display to maximise the window, so
# it is moved to the corner and sized to the whole screen instead.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" "$screen_width" "$screen_height"
sleep 1.5
photograph "$large_shot"

# Escape cancels the main window, which ends the program.
press Escape
wait "$program"
trap - EXIT
