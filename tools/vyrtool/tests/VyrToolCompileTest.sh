#!/bin/bash
# vyrtool compile: the log of a text with faults of every kind matches the
# golden log word for word (times, the folder and the programs' version,
# which the build hands in, masked), the counts are given on the error line
# in the log's words and the exit code says there were critical errors.
set -u
tool="$1"
installed="$2"
data="$3"
version="$4"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

mask() {
  sed -e "s|$work|DIR|g" -e 's/^Starts: .*/Starts: TIME/' -e 's/^Ends: .*/Ends: TIME/' \
    -e "1s/^VYR V$version Error Log\$/VYR VERSION Error Log/" "$1"
}

cp "$data/CompileGolden.txt" "$work/"
"$tool" compile "$work/CompileGolden.txt" --data "$installed" > "$work/out.txt" 2> "$work/err.txt"
[ $? -eq 1 ] || fail "exit code with critical errors"
grep -qx "vyrtool compile: $work/CompileGolden.txt: Critical Errors: 44, Warnings       : 13 (see $work/CompileGolden.log)" \
  "$work/err.txt" || fail "critical errors not named: $(cat "$work/err.txt")"
[ -s "$work/out.txt" ] && { cat "$work/out.txt"; fail "a failed compile printed on standard output"; }
[ -f "$work/CompileGolden.log" ] || fail "no log next to the text"
[ -e "$work/CompileGolden.VYR" ] && fail "a compiled module written despite critical errors"
diff <(mask "$work/CompileGolden.log") "$data/CompileGolden.log" || fail "log differs from the golden log"

# The same seed gives the same log (what compile refuses is in
# VyrToolErrorsTest.sh).
printf '' > "$work/empty.txt"
"$tool" compile "$work/empty.txt" --data "$installed" --seed 7 > /dev/null 2>&1
mask "$work/empty.log" > "$work/first.log"
"$tool" compile "$work/empty.txt" --data "$installed" --seed 7 > /dev/null 2>&1
diff <(mask "$work/empty.log") "$work/first.log" > /dev/null || fail "same seed, different log"
echo "ok"
