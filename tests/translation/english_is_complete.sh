#!/bin/sh
# The English translation in the repository matches the sources: lupdate,
# run over them again into a copy of it, adds no text, drops none and leaves
# none unfinished, so the copy is the file itself.
# Usage: english_is_complete.sh LUPDATE TS_FILE SOURCE_LIST [LUPDATE_OPTION...]
set -u
lupdate=$1
ts=$2
sources=$3
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/vellumir_en.ts"
if ! "$lupdate" "$@" "@$sources" -ts "$scratch/vellumir_en.ts" >"$scratch/lupdate.log" 2>&1; then
    echo "lupdate failed:"
    cat "$scratch/lupdate.log"
    exit 1
fi

status=0
unfinished=$(grep -c 'type="unfinished"' "$scratch/vellumir_en.ts")
if [ "$unfinished" -ne 0 ]; then
    echo "$unfinished text(s) without an English translation:"
    grep -B2 'type="unfinished"' "$scratch/vellumir_en.ts" | grep '<source>'
    status=1
fi
if ! cmp -s "$ts" "$scratch/vellumir_en.ts"; then
    echo "$ts does not match the sources:"
    diff -u "$ts" "$scratch/vellumir_en.ts"
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "Run 'cmake --build BUILD --target update_translations', translate the new texts in"
    echo "$ts (Qt Linguist or an editor) and commit it."
fi
exit $status
