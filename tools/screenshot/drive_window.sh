#!/bin/bash
# Runs inside a virtual display with a window manager (see
# take_screenshots.sh): starts the program from PROGRAM_FOLDER with SAMPLE1
# and SAMPLE2 on its command line, turns on "常にBGを表示する" and
# "主要マーカー表示", and photographs the window with its frame at its
# starting size (SHOT). Given the three further files, it then photographs
# the window maximised by the window manager (LARGE_SHOT), the preferences
# dialog (PREFERENCES_SHOT) and the about box (ABOUT_SHOT). The program runs
# under /usr/bin/time, whose report (peak resident memory among it) goes to
# USAGE.
#
# X11 widgets of Qt are not separate windows that xdotool could find, so the
# controls are reached by the keyboard: Tab walks the tab stops in template
# order from "測定spシフト" (slot 1), where the focus starts:
#   1029 測定spシフト, 1016 その1表示, 1017 その2表示, 1008 常にBGを表示する,
#   1033 縦軸, 1027 スケール正規化, 1030 主要マーカー表示,
#   1009 atsファイルその1選択..., 1010 atsファイルその2選択...
# The "Vellumir" menu has no mnemonic; it is reached from "ファイル(&F)"
# with the Left key.
set -euo pipefail

if [[ $# -ne 5 && $# -ne 8 ]]; then
    echo "usage: drive_window.sh PROGRAM_FOLDER SAMPLE1 SAMPLE2 USAGE SHOT" \
        "[LARGE_SHOT PREFERENCES_SHOT ABOUT_SHOT]" >&2
    exit 2
fi
program_folder=$1 sample1=$2 sample2=$3 usage=$4 shot=$5
large_shot=${6:-} preferences_shot=${7:-} about_shot=${8:-}

# Each key waits for the window to handle the one before: a check box's
# click redraws every graph, and keys sent meanwhile can land out of order.
press() { xdotool key --delay 150 "$@"; sleep 0.3; }

# Waits until two looks at the window, a second apart, see the same picture.
wait_until_still() {
    local before after=
    while :; do
        before=$after
        sleep 1
        after=$(import -window root -crop "$(frame_geometry "$1")" +repage rgb:- | md5sum)
        [[ $after == "$before" ]] && return
    done
}

# The window's frame on the screen as WxH+X+Y: the client's place and size
# grown by the frame extents the window manager puts on the client. The
# place comes from xwininfo, as xdotool counts the client's offset in its
# frame twice.
frame_geometry() {
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p')
    echo "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))"
}

photograph() { # window, file
    wait_until_still "$1"
    import -window root -crop "$(frame_geometry "$1")" +repage "$2"
}

/usr/bin/time -v -o "$usage" "$program_folder/Vellumir" "$sample1" "$sample2" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Vellumir' | head -n 1)
# Both files load from the event loop once the window shows; the window
# stands still once they have.
sleep 2
xdotool windowfocus --sync "$window"
wait_until_still "$window"

press Tab Tab Tab Tab space   # 常にBGを表示する
press Tab Tab Tab space       # 主要マーカー表示
xdotool mousemove 0 0
photograph "$window" "$shot"

if [[ -n $large_shot ]]; then
    "$(dirname "$0")/../xvfb/wm-maximise" "$window" on
    photograph "$window" "$large_shot"
    "$(dirname "$0")/../xvfb/wm-maximise" "$window" off
    wait_until_still "$window"

    press alt+f Left Up Return    # Vellumir > 環境設定...
    dialog=$(xdotool search --sync --onlyvisible --name '環境設定' | head -n 1)
    photograph "$dialog" "$preferences_shot"
    press Escape
    xdotool windowfocus --sync "$window"
    press alt+f Left a            # Vellumir > Vellumir について(&A)...
    dialog=$(xdotool search --sync --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' | head -n 1)
    photograph "$dialog" "$about_shot"
    press Escape
    xdotool windowfocus --sync "$window"
fi

# Escape cancels the main window, which ends the program.
press Escape
wait "$program"
