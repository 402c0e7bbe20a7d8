#!/usr/bin/env bash
# Starts the real program under a virtual X display, finds its window by
# title, closes it with Escape and checks that the preferences were saved.
# Usage: close_saves_preferences.sh <path to the Vellumir executable>
set -euo pipefail

executable=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A fresh program folder: the work folder and its preference file are
# created beside this copy of the executable. Anything the program or Qt
# keeps in the home folder stays in the scratch folder too.
program_folder=$scratch/program
mkdir "$program_folder" "$scratch/home"
cp "$executable" "$program_folder/Vellumir"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config

run_session() {
    set -euo pipefail
    start_program "$program_folder/Vellumir"
    local window
    window=$(find_window '^Vellumir \(2012\.05\.01/02\)$')
    close_with_escape "$window"
}
# The function travels as text into the shell that runs inside the display,
# which reads the session helpers there.
"$(dirname "$0")/../../tools/xvfb/with-xvfb" --screen 1280x1024x24 -- \
    bash -c "program_folder='$program_folder'; source '$(dirname "$0")/program_session.sh'; $(declare -f run_session); run_session"

preferences="$program_folder/work/Vellumir.pref"
if [ ! -f "$preferences" ]; then
    echo "no preference file at $preferences" >&2
    exit 1
fi
size=$(stat -c %s "$preferences")
if [ "$size" -ne 84 ]; then
    echo "preference file has $size bytes, expected 84" >&2
    exit 1
fi
echo "closed cleanly; $preferences holds 84 bytes"
