#!/bin/bash
# The soak's folders that cannot be made: a work folder beneath a file, and
# a finding's folder beneath one. Each is said on a "soak:" line and ends
# the soak with its exit code, as no exception thrown out of main would.
# Usage: VyrSoakErrorsTest.sh VYRSOAK
soak=$1
. "$(dirname "$0")/../../../../support/tests/TestScript.sh"

mkdir -p "$work/installation/Data"
touch "$work/installation/Data/bundle.dat" "$work/file"
# A maze needs no game: the tool that cannot make one ends its run first.
options=(--game /bin/false --tool /bin/false --installation "$work/installation" --maze --seeds 1)

FAIL_CONTEXT="work folder beneath a file"
"$soak" "${options[@]}" --work "$work/file/soak" > "$work/out.txt" 2>&1
status=$?
[ "$status" = 1 ] || fail "exit code $status: $(cat "$work/out.txt")"
grep -q "^soak: $work/file/soak: " "$work/out.txt" || fail "the folder is not named: $(cat "$work/out.txt")"

FAIL_CONTEXT="finding's folder beneath a file"
mkdir -p "$work/soak"
touch "$work/soak/findings"
"$soak" "${options[@]}" --work "$work/soak" > "$work/out.txt" 2>&1
status=$?
[ "$status" = 1 ] || fail "exit code $status: $(cat "$work/out.txt")"
grep -q "^soak: seed 1 .*FINDING: the dungeon cannot be made" "$work/out.txt" ||
  fail "no line of the run: $(cat "$work/out.txt")"
grep -q "^soak: seed 1's run stays in $work/soak/seed-1$" "$work/out.txt" ||
  fail "where the run stays is not said: $(cat "$work/out.txt")"
[ -f "$work/soak/seed-1/input.txt" ] || fail "the run's folder is gone"
echo ok
