#!/bin/bash
# Missiles, spells and kills played headless on the starter installation:
# a ninja's throw, a shot from a quiver, a spell on a beetle and on a
# salamander, a beetle killed with what it carries, and blows at a wisp.
set -u
tool="$1"
installed="$2"
data="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

cp "$data/Missiles.txt" "$work/"
run() {
  printf '%s\n' "$2" > "$work/$1.script"
  "$tool" sim "$work/Missiles.txt" --data "$installed" --ticks 1 --seed 7 \
    --script "$work/$1.script" > "$work/$1.txt" || fail "run $1"
}
# The fields of an item's dump line after its "next=#N:".
fields() { sed -n "s/^item #[0-9]* $2 .*next=#[0-9]*: *//p" "$work/$1.txt"; }
member() { grep '^member 0 ' "$work/$1.txt"; }
# A member line's value: health 8, stamina 9, ninja experience 37.
value() { member "$1" | awk -v n="$2" '{print $n}'; }

# Nin (ninja level 2, dexterity 50) throws the dagger (load 5, ATTACK 100):
# s = 54, impact 24, a range of 45 to 75; the effort costs 6 stamina; a
# missile earns 12.
run base ''
run throw $'@1 mouse sim_dagger\n@1 throw 0'
dagger=$(fields throw sim_dagger)
[ -n "$dagger" ] || fail "the dagger is not in the dump"
# After "+": range left, range at launch, thrower, launcher, direction, impact.
flight=$(echo "$dagger" | sed -n 's/.* + \(.*\) -$/\1/p')
read -r left initial thrower launcher direction impact <<< "$flight"
[ "$impact" = 24 ] || fail "impact $impact, not 24 ($dagger)"
[ "$initial" -ge 45 ] && [ "$initial" -le 75 ] || fail "range $initial outside 45 to 75"
[ "$thrower" = 0 ] && [ "$launcher" = - ] || fail "thrower $thrower, launcher $launcher"
[ $(( $(value base 9) - $(value throw 9) )) -eq 6 ] || fail "the throw did not cost 6 stamina"
[ $(( $(value throw 37) - $(value base 37) )) -eq 12 ] || fail "the throw did not earn 12"

# The bow in the action hand, the quiver in the other: the first arrow flies.
run shoot $'@1 mouse sim_bow\n@1 swap 0 5\n@1 mouse sim_quiver\n@1 swap 0 4\n@1 action ACTION_SHOOT_ARROW member=0 power=100'
[ -n "$(fields shoot arrow_1)" ] || fail "arrow_1 is gone"
fields shoot arrow_1 | grep -Eq ' \+ [0-9]+ [1-9][0-9]* 0 ' || fail "arrow_1 does not fly, shot by Nin"
grep -q "^item #[0-9]* sim_quiver .* + #0 #[0-9]" "$work/shoot.txt" || fail "the quiver does not keep arrow_2 alone"
# The arrow hits the first beetle: it loses the arrow's impact.
run arrow $'@1 mouse sim_bow\n@1 swap 0 5\n@1 mouse sim_quiver\n@1 swap 0 4\n@1 action ACTION_SHOOT_ARROW member=0 power=100\n@1 hit arrow_1 beetle_1'
before=$(fields base beetle_1 | awk '{print $3}')
after=$(fields arrow beetle_1 | awk '{print $3}')
[ -n "$after" ] && [ "$after" -lt "$before" ] || fail "the arrow did not hurt beetle_1 ($before, $after)"

# A fireball of power 40 on the sturdy beetle: 1000 fire damage, 200 wizard
# points for Nin, an explosion on the tile. On the salamander it heals and
# leaves nothing.
run fireball '@1 spell SPELL_FIREBALL 15 7 0 40 0'
[ "$(fields base beetle_3 | awk '{print $3}')" -eq 2000 ] || fail "beetle_3 does not start at 2000"
[ "$(fields fireball beetle_3 | awk '{print $3}')" -eq 1000 ] || fail "beetle_3 did not take 1000"
[ $(( $(value fireball 39) - $(value base 39) )) -eq 200 ] || fail "no 200 wizard points"
grep -q '^item #[0-9]* - CLOUD_FIREBALL at 15,7,0,' "$work/fireball.txt" || fail "no explosion"
run salamander '@1 spell SPELL_FIREBALL 13 7 0 40 0'
[ "$(fields salamander salamander_1 | awk '{print $3}')" -gt "$(fields base salamander_1 | awk '{print $3}')" ] ||
  fail "fire did not heal the salamander"
grep -q '^item #[0-9]* - CLOUD_FIREBALL ' "$work/salamander.txt" && fail "the spell exploded on the salamander"
[ "$(value salamander 39)" -eq "$(value base 39)" ] || fail "healing the salamander taught Nin"

# Fire kills the beetles: the second one's three coins lie where it stood
# (a monster in a corner drops everything in its corner).
run kill '@1 tile 11 7 0 1000 5'
grep -q "beetle_2" "$work/kill.txt" && fail "beetle_2 still lives"
coins=$(grep -cE '^item #[0-9]* coin_[123] MISC_COIN_GOLD at 11,7,0,2 ' "$work/kill.txt")
[ "$coins" -eq 3 ] || fail "not three coins in the beetle's corner"

# A wisp ahead of the party takes only magic blows: the wand's zap hurts it,
# a thrust of the dagger passes through. Nin is made nimble enough never to
# miss, so that only the kind of blow decides.
sed 's/ATTRS=(40,50,/ATTRS=(40,255,/' "$data/Missiles.txt" > "$work/Wisp.txt"
printf 'wisp\tMONSTER_WISP\t3\t2\t0\tCENTRE\tHEALTH=(40)\nsim_wand\tMISC_WAND\t2\t1\t0\tSOUTHWEST\n' >> "$work/Wisp.txt"
blow() {
  printf '@1 mouse %s\n@1 swap 0 5\n@1 attack 0 %s\n' "$2" "$3" > "$work/$1.script"
  "$tool" sim "$work/Wisp.txt" --data "$installed" --ticks 1 --seed 7 \
    --script "$work/$1.script" > "$work/$1.txt" || fail "run $1"
  fields "$1" wisp | awk '{print $3}'
}
[ "$(blow zap sim_wand ATTACK_METHOD_WAND)" -lt 400 ] || fail "the wand's zap did not hurt the wisp"
[ "$(blow thrust sim_dagger ATTACK_METHOD_THRUST)" -eq 400 ] || fail "the dagger's thrust hurt the wisp"
echo "ok"
