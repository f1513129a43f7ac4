#!/bin/bash
# vyrtool compile: the log of a text with faults of every kind matches the
# golden log word for word (times and the folder masked), the counts are
# printed and the exit code says there were critical errors.
set -u
tool="$1"
installed="$2"
data="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mask() { sed -e "s|$work|DIR|g" -e 's/^Starts: .*/Starts: TIME/' -e 's/^Ends: .*/Ends: TIME/' "$1"; }

cp "$data/CompileGolden.txt" "$work/"
"$tool" compile "$work/CompileGolden.txt" --data "$installed" > "$work/out.txt"
[ $? -eq 1 ] || fail "exit code with critical errors"
grep -qx "Critical Errors: 44" "$work/out.txt" || { cat "$work/out.txt"; fail "critical count printed"; }
grep -qx "Warnings       : 13" "$work/out.txt" || fail "warning count printed"
[ -f "$work/CompileGolden.log" ] || fail "no log next to the text"
[ -e "$work/CompileGolden.VYR" ] && fail "a compiled module written despite critical errors"
diff <(mask "$work/CompileGolden.log") "$data/CompileGolden.log" || fail "log differs from the golden log"

# The same seed gives the same log; a text without faults of its own ends
# with the defaults' findings only, and a missing text is one critical error.
printf '' > "$work/empty.txt"
"$tool" compile "$work/empty.txt" --data "$installed" --seed 7 > /dev/null
mask "$work/empty.log" > "$work/first.log"
"$tool" compile "$work/empty.txt" --data "$installed" --seed 7 > /dev/null
diff <(mask "$work/empty.log") "$work/first.log" > /dev/null || fail "same seed, different log"

"$tool" compile "$work/missing.txt" --data "$installed" > "$work/missing.out"
[ $? -eq 1 ] || fail "exit code for a missing text"
grep -q "Can't open file \"$work/missing.txt\"." "$work/missing.log" || fail "missing text not logged"
grep -qx "Critical Errors: 1" "$work/missing.out" || fail "missing text count"

"$tool" compile "$work/empty.txt" --data "$work/nowhere" > /dev/null 2>&1
[ $? -eq 2 ] || fail "exit code without an installation"
"$tool" compile 2>/dev/null; [ $? -eq 2 ] || fail "usage exit code"
"$tool" compile "$work/CompileGolden.log" --data "$installed" 2>/dev/null
[ $? -eq 2 ] || fail "a file that is no text is refused"
echo "ok"
