#!/usr/bin/env bash
# The balance report run twice for two days on the same seed: the same days.csv byte for byte,
# and a report page with its plots. Skipped (77) where Debian's matplotlib is missing.
set -euo pipefail
forno=$1
out=$2
if ! /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  echo "python3-matplotlib is not installed (scripts/setup installs it)"
  exit 77
fi
report="$(dirname "$0")/../../../scripts/balance-report"
rm -rf "$out"
for run in first second; do "$report" 2 "$out/$run" --seed 5 --forno "$forno"; done
cmp "$out/first/days.csv" "$out/second/days.csv"
test "$(wc -l < "$out/first/days.csv")" -eq 7  # the header and two days at each of three skills
for picture in money level stars money_flow; do
  grep -q "$picture.png" "$out/first/report.html"
  test -s "$out/first/$picture.png"
done
