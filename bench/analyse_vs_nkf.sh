#!/usr/bin/env bash
# Times one "Vellumir --analyse" call over 1,000 sample measurements against
# converting the same files one by one with "nkf -s FILE >/dev/null" in a
# shell loop, in the same run, and prints both figures and their ratio.
#
# Usage: bench/analyse_vs_nkf.sh [PROGRAM] [COUNT]
#   PROGRAM  the Vellumir to time (default: build/Vellumir)
#   COUNT    number of files (default: 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/Vellumir}
count=${2:-1000}

folder=$(mktemp -d "${TMPDIR:-/tmp}/vellumir-bench-XXXXXX")
trap 'rm -rf "$folder"' EXIT
tools/sample_measurements/make_samples.py "$folder/made" >/dev/null
samples=("$folder"/made/*.ats)
files=()
for ((i = 0; i < count; ++i)); do
    file=$(printf '%s/s%04d.ats' "$folder" "$i")
    cp "${samples[i % ${#samples[@]}]}" "$file"
    files+=("$file")
done

seconds() { python3 -c 'import time; print(time.monotonic())'; }

start=$(seconds)
for file in "${files[@]}"; do
    nkf -s "$file" >/dev/null
done
nkf_seconds=$(python3 -c "print(round($(seconds) - $start, 3))")

start=$(seconds)
"$program" --analyse "${files[@]}" >"$folder/out.csv"
analyse_seconds=$(python3 -c "print(round($(seconds) - $start, 3))")

rows=$(($(wc -l <"$folder/out.csv") - 1))
echo "files:                      $count (CSV rows: $rows)"
echo "nkf -s, one call per file:  ${nkf_seconds} s"
echo "Vellumir --analyse:         ${analyse_seconds} s"
python3 -c "print('ratio:                      %.2f (goal: at most 1.5)' % ($analyse_seconds / $nkf_seconds))"
