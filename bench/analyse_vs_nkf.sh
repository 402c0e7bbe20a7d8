#!/usr/bin/env bash
# Times "Vellumir --analyse" over COUNT .ats files against a shell loop that
# runs "nkf -s FILE" once per file, in one run: batch, loop, batch again, so
# that a change of the machine's load shows as two different batch times.
# Then each file is analysed alone, and its rows must equal its rows in both
# batch runs. Prints the three times and the loop's time over the slower
# batch run; exits 1 when any file's rows differ.
#
# Usage: bench/analyse_vs_nkf.sh [PROGRAM] [COUNT] [JOBS]
#   PROGRAM  the Vellumir to time (default: build/Vellumir)
#   COUNT    number of files (default: 1000)
#   JOBS     --jobs for the batch runs (default: the batch's own default)
# The work folder is a fresh one under a temporary XDG_DATA_HOME, so the
# user's settings are neither used nor touched.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/Vellumir}")
count=${2:-1000}
jobs=${3:-}

folder=$(mktemp -d "${TMPDIR:-/tmp}/vellumir-bench-XXXXXX")
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME="$folder/data"

# COUNT different measurements: the two samples in turn, each copy with its
# own count in the 137Cs channel, so that every file has results of its own.
tools/sample_measurements/make_samples.py "$folder/made" >/dev/null
python3 - "$folder/made" "$folder/files" "$count" <<'EOF'
import pathlib, sys
made, out, count = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), int(sys.argv[3])
out.mkdir()
samples = sorted(made.glob("*.ats"))
for i in range(count):
    lines = samples[i % len(samples)].read_bytes().split(b"\r\n")
    channel = lines.index(b"SPECTR = ") + 1 + 95  # 665 keV
    lines[channel] = str(int(lines[channel]) + i).encode()
    (out / ("s%04d.ats" % i)).write_bytes(b"\r\n".join(lines))
EOF
files=("$folder"/files/s*.ats)
options=(--analyse)
[[ -n "$jobs" ]] && options+=(--jobs "$jobs")

# The first run makes the work folder; the files are in the page cache after.
"$program" --analyse "${files[0]}" >/dev/null

now() { echo "$EPOCHREALTIME"; }
elapsed() { python3 -c "print('%.3f' % ($2 - $1))"; }

start=$(now)
"$program" "${options[@]}" "${files[@]}" >"$folder/batch1.csv"
batch1=$(elapsed "$start" "$(now)")

start=$(now)
for file in "${files[@]}"; do
    nkf -s "$file" >/dev/null
done
loop=$(elapsed "$start" "$(now)")

start=$(now)
"$program" "${options[@]}" "${files[@]}" >"$folder/batch2.csv"
batch2=$(elapsed "$start" "$(now)")

# Each file alone, four at a time (not timed).
mkdir "$folder/alone"
printf '%s\n' "${files[@]}" | xargs -P 4 -I '{}' sh -c \
    '"$1" --analyse "$2" >"$3/alone/$(basename "$2").csv"' sh "$program" '{}' "$folder"

printf '%-42s %s\n' "files:" "$count" "Vellumir ${options[*]}, first run:" "$batch1 s" \
    "nkf -s, one call per file:" "$loop s" "Vellumir ${options[*]}, second run:" "$batch2 s"
python3 -c "print('%-42s %.1f (goal: at least 10)' % ('loop / slower batch run:', $loop / max($batch1, $batch2)))"
python3 - "$folder" "${files[@]}" <<'EOF'
import csv, pathlib, sys
folder, files = pathlib.Path(sys.argv[1]), sys.argv[2:]

def rows_by_file(path):
    with open(path, newline="", encoding="utf-8") as f:
        table = list(csv.reader(f))
    by_file = {}
    for row in table[1:]:
        by_file.setdefault(row[0], []).append(row)
    return table[0], by_file

header1, batch1 = rows_by_file(folder / "batch1.csv")
header2, batch2 = rows_by_file(folder / "batch2.csv")
differing = []
for file in files:
    header, alone = rows_by_file(folder / "alone" / (pathlib.Path(file).name + ".csv"))
    rows = alone.get(file)
    if not rows or header != header1 or header != header2 or batch1.get(file) != rows or batch2.get(file) != rows:
        differing.append(file)
extra = (set(batch1) | set(batch2)) - set(files)
rows = sum(len(r) for r in batch1.values())
print("%-42s %d" % ("rows per batch run:", rows))
if differing or extra:
    print("files whose rows differ from the file analysed alone: %d, e.g. %s" % (len(differing), differing[:3]))
    print("rows of files not given: %s" % sorted(extra)[:3])
    sys.exit(1)
print("every file's rows, in both batch runs, equal those of the file analysed alone")
EOF
