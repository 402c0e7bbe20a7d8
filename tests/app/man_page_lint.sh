#!/bin/sh
# The manual page formats without a warning and names every option that
# --help names, in English and in Japanese.
# Usage: man_page_lint.sh MANPAGE PROGRAM
set -u
manpage=$1
program=$2

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "man --warnings reports:"
    echo "$warnings"
    exit 1
fi

status=0
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manpage" 2>/dev/null)
usage_in() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANG="$1" "$program" --help
}
for option in $({ usage_in en_US.UTF-8; usage_in ja_JP.UTF-8; } | grep -o -- '--[a-z0-9-]*' | sort -u); do
    if ! printf '%s\n' "$text" | grep -q -- "$option\([^a-z0-9-]\|$\)"; then
        echo "the manual page does not name $option"
        status=1
    fi
done
exit $status
