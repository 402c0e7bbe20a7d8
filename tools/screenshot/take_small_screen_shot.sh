#!/bin/bash
# Photographs the program on a 1366 x 768 laptop screen under openbox, with
# two made-up measurements loaded and the "ファイル(&F)" menu open:
# docs/small-screen.png. The window is taller than that screen, so it opens
# maximised; the file buttons at the bottom of its control column may be cut
# off, and the menu reaches them.
#
# usage: tools/screenshot/take_small_screen_shot.sh [BUILD_FOLDER]   (default: build)
#
# Builds nothing; runs the program from a copy, as take_screenshots.sh does.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repository=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repository/build}" && pwd)
. "$here/stage_program.sh"

HOME=$stage/home XDG_CONFIG_HOME=$stage/home/.config "$repository/tools/xvfb/with-xvfb" --wm \
    --screen 1366x768x24 -- bash -c '
    set -euo pipefail
    "$1/Vellumir" "$2" "$3" & program=$!
    window=$(xdotool search --sync --onlyvisible --name "^Vellumir" | head -n 1)
    sleep 3
    xdotool windowactivate --sync "$window" key --delay 200 alt+f
    sleep 2
    import -window root "$4"
    xdotool key Escape Escape
    kill "$program"; wait "$program" || true
' - "$stage/program" "$stage/samples/sample_rice_3600s.ats" "$stage/samples/sample_mushroom_1800s.ats" \
    "$repository/docs/small-screen.png"
echo "wrote $repository/docs/small-screen.png"
