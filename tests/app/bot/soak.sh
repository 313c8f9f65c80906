#!/usr/bin/env bash
# The soak: the bot plays FORNO_SOAK_DAYS days (100 is the full soak) at SKILL from a fresh
# start; without FORNO_SOAK_DAYS it is skipped (77), so the everyday suite leaves it out. It fails on any exit but 0 (a sanitizer's report, or the bot finding the game stuck),
# on a sanitizer line in the output, on a missing day, and on a day that took longer than
# twice its clock from its scene to its store.
set -euo pipefail
forno=$1
skill=$2
out=$3
days=${FORNO_SOAK_DAYS:-}
if [ -z "$days" ]; then
  echo "soak: skipped; FORNO_SOAK_DAYS=100 ctest -L soak plays it"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"
status=0
"$forno" --headless --autoplay "$days" --seed 11 --bot-skill "$skill" --data-dir "$out/data" \
  --day-csv "$out/days.csv" --log-file "$out/forno.log" > "$out/days.txt" 2> "$out/stderr.txt" || status=$?
tail -n 3 "$out/days.txt"
if [ "$status" -ne 0 ] || grep -qE 'Sanitizer|runtime error:' "$out/stderr.txt"; then
  cat "$out/stderr.txt"
  echo "soak: the $skill bot stopped with exit code $status after $(grep -c '^day' "$out/days.txt") of $days days"
  exit 1
fi
awk -F, -v days="$days" '
  NR == 1 { for (i = 1; i <= NF; ++i) column[$i] = i; next }
  $column["seconds"] > 2 * $column["clock"] {
    printf "soak: day %d took %.0f s, more than twice its clock of %.0f s\n", $column["day"], $column["seconds"], $column["clock"]
    stuck = 1
  }
  END {
    if (NR - 1 != days) { printf "soak: %d days recorded, not %d\n", NR - 1, days; exit 1 }
    exit stuck
  }' "$out/days.csv"
echo "soak: $days days at $skill, none stuck"
