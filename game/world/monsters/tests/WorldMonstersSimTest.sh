#!/bin/bash
# Monsters played headless by vyrtool sim: a quick beetle finds the party
# round a corner and never steps onto its tile; the same seed plays the
# same; a troll never passes a shut door it cannot open.
set -u
tool="$1"
installed="$2"
data="$3"
. "$(dirname "$0")/../../../../support/tests/TestScript.sh"

cp "$data/MonsterChase.txt" "$data/MonsterShutDoor.txt" "$work/"
sim() { "$tool" sim "$work/$1" --data "$installed" --ticks "$2" --seed 11; }

# The monster's place "x,y" and the party's, from a dump.
monsterAt() { sed -n "s/^monster #[0-9]* $1 at \([0-9]*\),\([0-9]*\),.*/\1 \2/p" "$2"; }
partyAt() { sed -n 's/^party at \([0-9]*\),\([0-9]*\),.*/\1 \2/p' "$1"; }

sim MonsterChase.txt 300 > "$work/chase.txt" || fail "the chase does not play"
sim MonsterChase.txt 300 > "$work/chase2.txt" || fail "the chase does not play again"
cmp -s "$work/chase.txt" "$work/chase2.txt" || fail "the same seed played differently"
read -r px py <<< "$(partyAt "$work/chase.txt")"
for ticks in 20 40 60 80 100 150 200 250 300; do
  sim MonsterChase.txt "$ticks" > "$work/at.txt" || fail "the chase does not play $ticks ticks"
  read -r mx my <<< "$(monsterAt chaser "$work/at.txt")"
  [ -n "$mx" ] || fail "no chaser in the dump after $ticks ticks"
  [ "$mx $my" != "$px $py" ] || fail "the chaser stands on the party's tile after $ticks ticks"
done
read -r mx my <<< "$(monsterAt chaser "$work/chase.txt")"
distance=$(( (mx - px) * (mx - px) + (my - py) * (my - py) ))
[ "$distance" -eq 1 ] || fail "the chaser at $mx,$my is not next to the party at $px,$py"

sim MonsterShutDoor.txt 1000 > "$work/door.txt" || fail "the shut door does not play"
read -r tx ty <<< "$(monsterAt troll "$work/door.txt")"
gate=$(sed -n 's/^item #[0-9]* gate DOOR_WOODEN at \([0-9]*\),.*/\1/p' "$work/door.txt")
[ -n "$tx" ] && [ -n "$gate" ] || fail "no troll or gate in the dump"
[ "$tx" -gt "$gate" ] || fail "the troll at $tx passed the gate at $gate"
grep -q "^item #[0-9]* gate DOOR_WOODEN .*: 0 " "$work/door.txt" || fail "the gate did not stay shut"
echo "ok"
