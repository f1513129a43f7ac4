#!/bin/bash
# vyrtool compile: the sample dungeon of the starter installation compiles
# with no critical error and is written as a compiled module that loads back
# to the same records as the game holds after loading the text with the same
# seed (the loader chooses a leader for the party).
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
echo "ok"
