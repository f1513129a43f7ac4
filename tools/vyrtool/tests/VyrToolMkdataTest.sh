#!/bin/bash
# vyrtool mkdata and datacheck: the installation written once by the test
# fixture loads with every slot bound, a second run gives the same bytes,
# and datacheck fails on an installation that lacks files.
set -u
tool="$1"
installed="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" datacheck "$installed" > "$work/report.txt" || { cat "$work/report.txt"; fail "datacheck of $installed"; }
grep -qx "action slots 225/225" "$work/report.txt" || fail "action slots in report"
grep -qx "critical messages 0" "$work/report.txt" || fail "criticals in report"

"$tool" mkdata "$work/again" || fail "second mkdata"
for file in Init Graphics1 Graphics2 Graphics3 Graphics4 Graphics5 Sounds Objects; do
  cmp -s "$installed/Data/$file.dat" "$work/again/Data/$file.dat" || fail "$file.dat differs between runs"
done

rm "$work/again/Data/Sounds.dat"
"$tool" datacheck "$work/again" > "$work/broken.txt" && fail "datacheck passed without Sounds.dat"
grep -qx "InitPart3: result 1" "$work/broken.txt" || fail "missing file not reported"
"$tool" datacheck 2>/dev/null; [ $? -eq 2 ] || fail "usage exit code"
echo "ok"
