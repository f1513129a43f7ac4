#!/bin/bash
# vyrtool compile: the sample dungeon of the starter installation compiles
# with no critical error and is written as a compiled module that loads back
# to the same records as the game holds after loading the text with the same
# seed (the loader chooses a leader for the party). Its party's portraits
# take no file of their own: a temporary folder that takes no file changes
# no byte, and under a size limit smaller than the module the compile fails
# with the reason and leaves the module that was there.
set -u
tool="$1"
installed="$2"
content="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

cp "$content/Modules/Sample.txt" "$work/"
"$tool" compile "$work/Sample.txt" --data "$installed" > "$work/out.txt"
status=$?
grep -qx "Critical Errors: 0" "$work/out.txt" || { cat "$work/Sample.log"; fail "critical errors"; }
[ $status -eq 0 ] || fail "exit code $status"
[ -f "$work/Sample.VYR" ] || fail "no compiled module written"
mkdir -p "$work/game/Modules"
cp -r "$installed/Data" "$work/game/"
cp "$content/Modules/Sample.txt" "$work/game/Modules/"
"$tool" loadgame "$work/game" Modules/Sample.txt --test > "$work/game.txt" || fail "the game's load of the text"
sed -n '/^module /,$p' "$work/game.txt" > "$work/text.dump"
"$tool" dump "$work/Sample.VYR" --data "$installed" --seed 1 > "$work/compiled.dump" || fail "dump of the module"
[ -s "$work/text.dump" ] || fail "empty dump"
diff "$work/text.dump" "$work/compiled.dump" || fail "the compiled module differs from its text"

cp "$work/Sample.VYR" "$work/first.VYR"
TMPDIR=/proc/self "$tool" compile "$work/Sample.txt" --data "$installed" > /dev/null 2> "$work/err.txt" ||
  fail "with a temporary folder that takes no file: $(cat "$work/err.txt")"
cmp -s "$work/Sample.VYR" "$work/first.VYR" || fail "a temporary folder that takes no file changed the module"
# The window of limits in which the portraits were lost, and one above.
too_large="vyrtool compile: $work/Sample.VYR: cannot be written: File too large"
for limit in 5 8 10 12; do
  (trap '' XFSZ; ulimit -f $limit; "$tool" compile "$work/Sample.txt" --data "$installed") > /dev/null 2> "$work/err.txt"
  status=$?
  if [ $status -eq 0 ]; then
    cmp -s "$work/Sample.VYR" "$work/first.VYR" || fail "under ulimit -f $limit: exit 0 with another module"
  else
    [ $status -eq 1 ] || fail "under ulimit -f $limit: exit $status"
    grep -qxF "$too_large" "$work/err.txt" || fail "under ulimit -f $limit: $(cat "$work/err.txt")"
    cmp -s "$work/Sample.VYR" "$work/first.VYR" || fail "under ulimit -f $limit: the module changed"
  fi
done
left=$(find "$work" -name '.vyrtmp-*')
[ -z "$left" ] || fail "temporary files left: $left"
echo "ok"
