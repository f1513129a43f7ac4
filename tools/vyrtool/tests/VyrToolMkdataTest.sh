#!/bin/bash
# vyrtool mkdata and datacheck: the installation written once by the test
# fixture loads with every slot bound and a second run gives the same bytes
# (what datacheck refuses is in VyrToolErrorsTest.sh).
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
echo "ok"
