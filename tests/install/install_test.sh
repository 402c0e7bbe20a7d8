#!/usr/bin/env bash
# Installs the built program into a temporary DESTDIR and checks it as a
# desktop would use it:
#  - the files are there (the manual page in English and in Japanese among
#    them); the desktop entry and the AppStream metainfo validate;
#  - the MIME type names ".ats" measurements in UTF-8 and UTF-16LE (by name,
#    and by content alone);
#  - the installed program, started with HOME in a temporary folder under a
#    virtual display, loads two files from its command line into both slots,
#    ignores Qt's "-reverse", keeps its preferences in the per-user work
#    folder and writes nothing under the installation.
# Usage: install_test.sh <build folder> <fixture .ats file>
set -euo pipefail

build=$1
fixture=$2
with_xvfb="$(cd "$(dirname "$0")/../../tools/xvfb" && pwd)/with-xvfb"
session_helpers="$(cd "$(dirname "$0")/../e2e" && pwd)/program_session.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$scratch/install.log"
id=org.example.vellumir
for file in bin/Vellumir share/vellumir/ATSFilterDef.txt share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
    share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    share/man/man1/vellumir.1 share/man/ja/man1/vellumir.1; do
    [ -s "$stage/usr/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" ||
    { cat "$scratch/appstream.log" >&2; fail "metainfo does not validate"; }

# Measurements in both encodings the monitor's software writes; the second
# one carries another identifier so that its conversion can be told apart.
nkf -w "$fixture" >"$scratch/a.ats"
sed 's/VLM-TEST-0042/VLM-TEST-0043/' "$scratch/a.ats" | nkf -W -w16L >"$scratch/b.ats"
head -c 2 "$scratch/b.ats" | od -An -tx1 | grep -q 'ff fe' || fail "UTF-16LE fixture lacks its byte-order mark"
cp "$scratch/a.ats" "$scratch/a-noext"
cp "$scratch/b.ats" "$scratch/b-noext"

# The MIME database of the installed type only, in a data folder of its own.
export XDG_DATA_HOME=$scratch/data
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$stage/usr/share/mime/packages/$id.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
for file in a.ats b.ats a-noext b-noext; do
    type=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        xdg-mime query filetype "$scratch/$file")
    [ "$type" = application/x-atomtex-spectrum ] || fail "xdg-mime calls $file \"$type\""
done
unset XDG_DATA_HOME

# The program, as a user starts it; its work folder is the default one below HOME.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
mkdir -p "$HOME"
work=$HOME/.local/share/Vellumir/work
find "$stage" -printf '%p %s %T@ %m\n' | sort >"$scratch/installed.before"

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Photographs the screen into the file shot once the screen differs from the
# picture before and has then stayed unchanged for 0.5 s.
settled_picture() {
    local shot=$1 before=$2 previous=$1.previous.png
    for _ in $(seq 60); do
        program_runs "while waiting for its picture"
        import -window root "$shot"
        if [ "$(differing "$shot" "$before")" != 0 ]; then
            [ -f "$previous" ] && [ "$(differing "$shot" "$previous")" = 0 ] && return 0
            cp "$shot" "$previous"
        fi
        sleep 0.5
    done
    echo "the screen did not change from $before and settle within 30 s" >&2
    return 1
}

# One session: starts the program with the given arguments, waits until the
# conversion of the file whose identifier is given (if any) is done and the
# screen has changed from the picture before and settled, photographs it,
# and closes the window with Escape. No other window (such as a loading
# message) may show.
run_session() {
    set -euo pipefail
    local shot=$1 before=$2 identifier=$3
    shift 3
    start_program "$stage/usr/bin/Vellumir" "$@"
    local window
    window=$(find_window '^Vellumir ')
    if [ -n "$identifier" ]; then
        for _ in $(seq 200); do
            grep -qs "$identifier" "$work/_do_nkf.txt" && break
            program_runs "while converting $identifier"
            sleep 0.1
        done
        grep -qs "$identifier" "$work/_do_nkf.txt" || { echo "$identifier was not converted within 20 s" >&2; return 1; }
    fi
    settled_picture "$shot" "$before"
    local others
    others=$(timeout 10 xdotool search --onlyvisible --name '^Vellumir$' || true)
    [ -z "$others" ] || { import -window root "$shot.message.png"; echo "a message box showed" >&2; return 1; }
    close_with_escape "$window"
}

sessions() {
    set -euo pipefail
    import -window root "$scratch/empty.png"
    run_session "$scratch/plain.png" "$scratch/empty.png" ""
    run_session "$scratch/reverse.png" "$scratch/empty.png" "" -reverse
    run_session "$scratch/one.png" "$scratch/plain.png" VLM-TEST-0042 "$scratch/a.ats"
    run_session "$scratch/two.png" "$scratch/one.png" VLM-TEST-0043 "$scratch/a.ats" "$scratch/b.ats"
}
# The functions and folders travel as text into the shell inside the display,
# which reads the session helpers there.
"$with_xvfb" --screen 1280x1024x24 -- \
    bash -c "scratch='$scratch' stage='$stage' work='$work'; source '$session_helpers';
        $(declare -f differing settled_picture run_session sessions); sessions" ||
    fail "a session of the installed program failed"

[ "$(differing "$scratch/plain.png" "$scratch/reverse.png")" = 0 ] || fail "-reverse changed the window"
[ "$(differing "$scratch/plain.png" "$scratch/one.png")" != 0 ] || fail "the first file did not show in slot 1"
[ "$(differing "$scratch/one.png" "$scratch/two.png")" != 0 ] || fail "the second file did not show in slot 2"

[ "$(stat -c %s "$work/Vellumir.pref" 2>/dev/null)" = 84 ] || fail "no preference file in $work"
[ -L "$work/nkf" ] && [ -f "$work/ATSFilterDef.txt" ] || fail "the work folder lacks the converter link or the filter file"
find "$stage" -printf '%p %s %T@ %m\n' | sort >"$scratch/installed.after"
diff "$scratch/installed.before" "$scratch/installed.after" >&2 || fail "something was written under the installation"
echo "installed files valid; MIME type recognised; two files loaded; -reverse ignored; nothing written under the installation"
