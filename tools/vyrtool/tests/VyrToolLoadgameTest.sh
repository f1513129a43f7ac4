#!/bin/bash
# vyrtool loadgame: in a copy of the installation the sample text is
# compiled and saved as the compiled module that vyrtool compile writes with
# the same seed, the slots are named after it and the catalogue is pruned;
# a test game writes nothing and names the slots after the text; a missing
# module is the game's terminal error 1 with its path.
set -u
tool="$1"
installed="$2"
content="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

game() {
  rm -rf "$work/$1"
  mkdir -p "$work/$1/Modules"
  cp -r "$installed/Data" "$work/$1/"
  cp "$content/Modules/Sample.txt" "$work/$1/Modules/"
}

game play
"$tool" loadgame "$work/play" Modules/Sample.txt --seed 5 > "$work/play.txt" 2> "$work/play.err" ||
  fail "loadgame: $(cat "$work/play.err")"
[ -f "$work/play/Modules/Sample.VYR" ] || fail "no compiled module"
grep -qx "dungeon Modules/Sample.VYR" "$work/play.txt" || fail "the dungeon is not the compiled file"
grep -qx "save Modules/Sample.SV0" "$work/play.txt" || fail "save path"
for slot in 0 1 2 3 4 5 6 7; do
  grep -qx "slot Modules/Sample.SV$slot" "$work/play.txt" || fail "slot $slot"
done
read -r types before after < <(sed -n 's/^object types \([0-9]*\), after pruning \([0-9]*\)$/x \1 \2/p' "$work/play.txt")
[ -n "${after:-}" ] && [ "$after" -lt "$before" ] || fail "no object type pruned: $(head -2 "$work/play.txt")"
read -r bitmaps before after < <(sed -n 's/^bitmaps \([0-9]*\), after pruning \([0-9]*\)$/x \1 \2/p' "$work/play.txt")
[ -n "${after:-}" ] && [ "$after" -lt "$before" ] || fail "no bitmap pruned: $(head -2 "$work/play.txt")"

mkdir "$work/tool"
cp "$content/Modules/Sample.txt" "$work/tool/"
"$tool" compile "$work/tool/Sample.txt" --data "$installed" --seed 5 > /dev/null || fail "compile"
cmp "$work/tool/Sample.VYR" "$work/play/Modules/Sample.VYR" || fail "compile and the game's load write other bytes"

game test
"$tool" loadgame "$work/test" Modules/Sample.txt --test > "$work/test.txt" || fail "test game"
[ -e "$work/test/Modules/Sample.VYR" ] && fail "a test game wrote a compiled module"
grep -qx "dungeon Modules/Sample.txt" "$work/test.txt" || fail "a test game names the text"
grep -qx "slot Modules/Sample.SV7" "$work/test.txt" || fail "test game slots"

"$tool" loadgame "$work/test" Modules/Sample.txt --test --new-game > "$work/new.txt" || fail "new game"
grep -q '^module .* difficulty=0 save="TYPE THE NAME OF THIS SAVE HERE"$' "$work/new.txt" ||
  fail "no new game: $(grep '^module ' "$work/new.txt")"

"$tool" loadgame "$work/test" Modules/Gone.txt > /dev/null 2> "$work/gone.err" && fail "a missing module loads"
grep -q "Modules/Gone.txt" "$work/gone.err" || fail "the missing module is not named: $(cat "$work/gone.err")"
echo "ok"
