#!/bin/bash
# vyrtool sim: the sample played headless repeats exactly from its seed, and
# another seed draws differently; scripts and saved games come in and out.
set -u
tool="$1"
installed="$2"
content="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

cp "$content/Modules/Sample.txt" "$work/"
sim() { "$tool" sim "$work/Sample.txt" --data "$installed" "$@"; }

sim --ticks 5 2>/dev/null; [ $? -eq 2 ] || fail "a missing seed is a usage error"
sim --ticks x --seed 7 2>/dev/null; [ $? -eq 2 ] || fail "a bad tick count is a usage error"

sim --ticks 5000 --seed 7 --draws > "$work/a.txt" || fail "run a"
sim --ticks 5000 --seed 7 --draws > "$work/b.txt" || fail "run b"
sim --ticks 5000 --seed 8 --draws > "$work/c.txt" || fail "run c"
cmp -s "$work/a.txt" "$work/b.txt" || fail "two runs of seed 7 differ"
cmp -s "$work/a.txt" "$work/c.txt" && fail "seed 8 draws as seed 7 does"
grep -qx "steps 5000" "$work/a.txt" || fail "not 5000 steps"
grep -qx "calls UpdateMessageQueue 5000" "$work/a.txt" || fail "not one message ageing a tick"
grep -qx "TickCounter 136" "$work/a.txt" || fail "the tick counter after 5000 ticks"
grep -q "^@0 draw InitNewGame " "$work/a.txt" || fail "no draw of the new game logged"
grep -q "^module name=\"THE SUNKEN VAULT\"" "$work/a.txt" || fail "no module dump"

printf '@2 set MAXTIME 1\n' > "$work/bad.script"
message=$(sim --ticks 3 --seed 7 --script "$work/bad.script" 2>&1); [ $? -eq 1 ] || fail "a bad script"
echo "$message" | grep -q 'line 1: no value is named "MAXTIME"' || fail "bad script message: $message"

printf '# the clock runs out\n@1 set maxTime 1\n' > "$work/end.script"
sim --ticks 20 --seed 7 --script "$work/end.script" > "$work/end.txt" || fail "run with a script"
grep -qx "steps 6" "$work/end.txt" || fail "the time limit did not end the run in step 6"
grep -qx "EndGameResult 3" "$work/end.txt" || fail "no end by time"
grep -qx "ended state 202 after step 6" "$work/end.txt" || fail "the run's end is not told"

# The difficulty's factors are set as a new game's scaling would; then a blow,
# twelve fighter levels for Arden (level 3) and fire on the beetles' tile.
cat > "$work/harm.script" <<'END'
@1 set damageTakenFactor 100
@1 set damageDealtFactor 100
@1 damage 0 100 3
@2 exp 0 1 10000000
@3 tile 15 8 0 100 5
END
sim --ticks 4 --seed 7 --script "$work/harm.script" > "$work/harm.txt" || fail "run with harm"
grep -q '^member 0 CHARACTER_ARDEN pool=0 "ARDEN" "THE STEADY" 0 5900 ' "$work/harm.txt" ||
  fail "Arden did not lose 100 health"
[ "$(grep -c '^@2 AddMessage "ARDEN JUST GAINED A FIGHTER LEVEL!" 18$' "$work/harm.txt")" -eq 12 ] ||
  fail "not twelve fighter levels told"
[ "$(grep -c '^item #[0-9]* beetle_[12] MONSTER_BEETLE .*: -1 0 300 400 ' "$work/harm.txt")" -eq 2 ] ||
  fail "the beetles did not lose 100 of 400 to fire and rouse"
grep -qx '@3 AddToSoundQueue SOUND_MONSTER_HIT 15,8,0 delay=0' "$work/harm.txt" || fail "no hit noise"

# The guard's sword out of its chest into the mouse hand, into Arden's action
# hand and back: what a champion takes in hand comes out again.
cat > "$work/sword.script" <<'END'
@1 mouse guard_sword
@2 swap 0 5
@3 swap 0 5
END
sim --ticks 3 --seed 7 --script "$work/sword.script" > "$work/sword.txt" || fail "run with the sword"
sword=$(sed -n 's/^item #\([0-9]*\) guard_sword .*/\1/p' "$work/sword.txt")
[ -n "$sword" ] || fail "the sword is not in the dump"
grep -q "^party at .* mouse=$sword\$" "$work/sword.txt" || fail "the sword is not back in the mouse hand"
grep -q "CANNOT BE REMOVED" "$work/sword.txt" && fail "the sword would not come out of the hand"

# hall_plate opens door_west after its delay of 6 ticks: one state a tick
# from step 7, open after step 13 and resting there.
printf '@1 fire hall_plate\n' > "$work/fire.script"
doorAfter() {
  sim --ticks "$1" --seed 7 --script "$work/fire.script" > "$work/fire$1.txt" || fail "run with fire"
  sed -n 's/^item #[0-9]* door_west DOOR_WOODEN .*: \([0-9]*\) .*/\1/p' "$work/fire$1.txt"
}
opened() { awk '/^party counters/ {print $15}' "$work/fire$1.txt"; }
[ "$(doorAfter 6)" = 0 ] || fail "door_west moved before step 7"
[ "$(doorAfter 7)" = 2 ] || fail "door_west is not at state 2 after step 7"
[ "$(doorAfter 12)" = 7 ] && [ "$(opened 12)" = 0 ] || fail "door_west opened early"
[ "$(doorAfter 13)" = 8 ] && [ "$(opened 13)" = 1 ] || fail "door_west is not open after step 13"
[ "$(doorAfter 20)" = 8 ] && [ "$(opened 20)" = 1 ] || fail "door_west did not rest open"

# The party walks forward, forward and right onto hall_plate (10,8) in step 5,
# a footstep a step; the plate opens door_west after its delay of 6.
printf '@1 move 1\n@1 move 1\n@1 move 5\n' > "$work/walk.script"
walk() { sim --ticks "$1" --seed 7 --script "$work/walk.script" > "$work/walk$1.txt" || fail "walk $1"; }
walk 5
grep -q '^party at 10,8,0 facing=1 ' "$work/walk5.txt" || fail "the party is not on hall_plate after step 5"
for step in 1 3 5; do
  [ "$(grep -c "^@$step MakeSoundCentre SOUND_OTHER_FOOTSTEP" "$work/walk5.txt")" -eq 1 ] ||
    fail "not one footstep in step $step"
done
[ "$(grep -c '^@[1-5] MakeSoundCentre SOUND_OTHER_FOOTSTEP' "$work/walk5.txt")" -eq 3 ] ||
  fail "footsteps without a step"
walk 11
[ "$(sed -n 's/^item #[0-9]* door_west DOOR_WOODEN .*: \([0-9]*\) .*/\1/p' "$work/walk11.txt")" = 2 ] ||
  fail "door_west is not at state 2 after step 11"
walk 17
[ "$(sed -n 's/^item #[0-9]* door_west DOOR_WOODEN .*: \([0-9]*\) .*/\1/p' "$work/walk17.txt")" = 8 ] ||
  fail "door_west is not open after step 17"

# Bryn comes out of her mirror into slot 1 and goes back with what she holds.
printf '@1 mirror mirror_bryn resurrect\n' > "$work/mirror.script"
sim --ticks 1 --seed 7 --script "$work/mirror.script" > "$work/mirror.txt" || fail "run with a mirror"
grep -qx '@1 AddMessage "BRYN RESURRECTED." 19' "$work/mirror.txt" || fail "Bryn is not resurrected"
grep -q '^member 1 CHARACTER_BRYN pool=1 "BRYN" ' "$work/mirror.txt" || fail "Bryn is not in slot 1"
grep -qx 'pool 1 -' "$work/mirror.txt" || fail "Bryn's pool entry is not empty"
printf '@1 mirror mirror_bryn resurrect\n@2 leave 1 mirror_bryn items\n' > "$work/leave.script"
sim --ticks 2 --seed 7 --script "$work/leave.script" > "$work/leave.txt" || fail "run with a leave"
grep -qx '@2 AddMessage "BRYN HAS LEFT THE PARTY." 19' "$work/leave.txt" || fail "Bryn did not leave"
grep -q '^pool 0 CHARACTER_BRYN ' "$work/leave.txt" || fail "Bryn is not in the first empty pool entry"

# A cancel leaves Bryn in her mirror and nobody in slot 1.
printf '@1 mirror mirror_bryn cancel\n' > "$work/cancel.script"
sim --ticks 1 --seed 7 --script "$work/cancel.script" > "$work/cancel.txt" || fail "run with a cancel"
grep -q '^mirror #[0-9]* mirror_bryn [0-9]' "$work/cancel.txt" || fail "Bryn left her mirror"
grep -q '^member 1 ' "$work/cancel.txt" && fail "a cancelled champion is in slot 1"
# Arden leaves with his quiver and an arrow before Bryn's mirror and joins
# again: the arrow goes into the quiver and off the mirror's tile.
printf '%s\n' '@1 mirror mirror_bryn resurrect' '@1 mouse vault_quiver' '@1 swap 0 9' \
  '@1 mouse arrow_1' '@1 swap 0 10' \
  '@2 action ACTION_REMOVE_CHARACTER_AND_ITEMS_FROM_PARTY member=0 typeA=WALLITEM_MIRROR' \
  '@3 action ACTION_ADD_CHARACTER_TO_PARTY typeA=WALLITEM_MIRROR power=100' > "$work/rejoin.script"
sim --ticks 4 --seed 7 --script "$work/rejoin.script" > "$work/rejoin.txt" || fail "run with a rejoin"
grep -q '^item #[0-9]* vault_quiver .* + #[0-9]* #[0-9]* #[0-9]* #[0-9]* #0 ' "$work/rejoin.txt" ||
  fail "the arrow is not back in the quiver"
grep -q '^item #[0-9]* mirror_bryn .* next=#0:' "$work/rejoin.txt" ||
  fail "an object Arden took back still lies before the mirror"

sim --ticks 3 --seed 7 --save "$work/Sample.SV0" > /dev/null || fail "run with a save"

# Seeded after the set-up, the new game draws as it would unseeded, whatever
# the seed; the seed decides the draws from there on.
sim --ticks 40 --seed 7 --after-setup --draws > "$work/after7.txt" || fail "run seeded after the set-up"
sim --ticks 40 --seed 8 --after-setup --draws > "$work/after8.txt" || fail "run seeded after the set-up"
[ "$(grep '^@0 draw' "$work/after7.txt")" = "$(grep '^@0 draw' "$work/after8.txt")" ] ||
  fail "the seed changed the new game's draws"
[ "$(grep '^@[1-9][0-9]* draw' "$work/after7.txt")" != "$(grep '^@[1-9][0-9]* draw' "$work/after8.txt")" ] ||
  fail "the seed did not change the draws after the set-up"

# Arden takes one bread in hand and eats the other through the mouth: the
# mouse hand is empty and no item is left of it; two runes cast, one taken
# back.
printf '@1 mouse hall_bread2\n@1 swap 0 5\n@1 mouse hall_bread\n@1 eat 0\n@2 rune 0 1\n@2 rune 0 2\n@3 unrune 0\n' > "$work/eat.script"
sim --ticks 3 --seed 7 --script "$work/eat.script" > "$work/eat.txt" || fail "run with a meal"
grep -q '^party at .* mouse=0$' "$work/eat.txt" || fail "the mouse hand still names the bread"
grep -q '^item #[0-9]* hall_bread ' "$work/eat.txt" && fail "the bread is still an item"
grep -q '^Member 0 .* runes=1 ' "$work/eat.txt" || fail "the last rune was not taken back"
# The records a saved game does not keep: loads and damage shown, the items
# that want their update, a rested flight.
grep -Eq '^Carries 0 load=[1-9][0-9]* shown=[0-9]+/[0-9]+,' "$work/eat.txt" || fail "no load of Arden"
grep -q '^updates #' "$work/eat.txt" || fail "no requires-update flags"
printf '@1 mouse hall_bread2\n@1 throw 0\n' > "$work/rest.script"
sim --ticks 40 --seed 7 --script "$work/rest.script" > "$work/rest.txt" || fail "run with a throw"
grep -q '^rested #[0-9]* hall_bread2 initial=[1-9][0-9]* thrower=0 ' "$work/rest.txt" ||
  fail "the bread's flight is not told once it rests"

"$tool" sim "$work/Sample.SV0" --data "$installed" --ticks 1 --seed 7 --draws > "$work/resumed.txt" ||
  fail "the saved game does not play"
grep -q "draw InitNewGame" "$work/resumed.txt" && fail "a resumed game starts a new one"
grep -qx "steps 1" "$work/resumed.txt" || fail "the resumed game does not play a step"

# A saved game of a text with object types of its own is read over its
# module, as the game reads it: dump, sim and viewshot take the module of
# its name beside it, the text and then its compiled module.
cp "$(dirname "$0")/../../../game/world/tests/data/MonsterChase.txt" "$work/Chase.txt"
"$tool" sim "$work/Chase.txt" --data "$installed" --ticks 40 --seed 1 --save "$work/Chase.SV0" > /dev/null ||
  fail "the chase does not save"
for module in text compiled; do
  if [ $module = compiled ]; then
    "$tool" compile "$work/Chase.txt" --data "$installed" > /dev/null || fail "the chase does not compile"
    rm "$work/Chase.txt"
  fi
  "$tool" dump "$work/Chase.SV0" --data "$installed" > "$work/chase.txt" || fail "dump of the chase's save ($module)"
  grep -q '^module name="Chase" ' "$work/chase.txt" || fail "the chase's save dumps without its module ($module)"
  grep -q '^member 0 CHARACTER_ARDEN ' "$work/chase.txt" || fail "the chase's save dumps without Arden ($module)"
  "$tool" sim "$work/Chase.SV0" --data "$installed" --ticks 1 --seed 1 > "$work/chase.txt" ||
    fail "sim of the chase's save ($module)"
  grep -qx "steps 1" "$work/chase.txt" || fail "the chase's save does not play a step ($module)"
  "$tool" viewshot "$work/Chase.SV0" --data "$installed" --at 1,1,0,EAST > /dev/null ||
    fail "viewshot of the chase's save ($module)"
done
echo "ok"
