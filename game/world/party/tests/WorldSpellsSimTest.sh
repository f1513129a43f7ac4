#!/bin/bash
# The party's upkeep, the light and the spells played headless by vyrtool sim
# on the corridor of tests/data: Arden and Bryn alike (health 300 of 600
# once the script has taken 300, stamina 500, mana 0 of 100, wisdom and
# vitality 40), Bryn poisoned; difficulty 0, every rate 100.
set -u
tool="$1"
installed="$2"
data="$3"
. "$(dirname "$0")/../../../../support/tests/TestScript.sh"

# sim NAME TICKS [SED] < script: plays the corridor, changed by the sed script.
sim() {
  sed "${3:-}" "$data/Corridor.txt" > "$work/$1.txt"
  cat > "$work/$1.script"
  "$tool" sim "$work/$1.txt" --data "$installed" --ticks "$2" --seed 7 \
    --script "$work/$1.script" > "$work/$1.out" || fail "$1 does not run"
}
has() { grep -qx -- "$2" "$work/$1.out" || fail "$1: no line \"$2\" in $(grep "${2%% *}" "$work/$1.out")"; }

# Health to 300 and mana to 0 of both, on the party's tile (3,2 stored 8,7).
drain='@1 tile 8 7 0 300 10
@1 tile 8 7 0 100 12'

printf '%s\n' "$drain" | sim awake 90
has awake "Member 0 health=318 mana=5 runes=0 busy=0 shields=0,0,0"
grep -q '^member 0 CHARACTER_ARDEN [^ ]* "Arden" "the Steady" 0 318 498 5 ' "$work/awake.out" ||
  fail "awake: Arden's stamina is not 498"
grep -q '^member 0 CHARACTER_ARDEN .* 19981 19989 ' "$work/awake.out" || fail "awake: food and water"
grep -q '^member 1 CHARACTER_BRYN .* 1 275 .* 19962 19978 2 ' "$work/awake.out" ||
  fail "poisoned: health 275, food 19962, water 19978, poison 2"
printf '%s\n' "$drain" | sim before 89
has before "Member 0 health=300 mana=0 runes=0 busy=0 shields=0,0,0"

printf '%s\n@1 state 54\n@1 set PartyUpkeepCounter 89\n' "$drain" | sim asleep 1
has asleep "Member 0 health=364 mana=11 runes=0 busy=0 shields=0,0,0"
grep -q '^member 0 CHARACTER_ARDEN .* 364 495 11 .* 19962 19978 ' "$work/asleep.out" ||
  fail "asleep: stamina 495, food 19962, water 19978"

# The light of the level, a torch of the starter installation at its
# default charge and burning down, the light spell's timer and a glowstone
# behind a wall.
sim light100 1 < /dev/null
has light100 "LightLevel 255"
sim light300 1 's/LIGHT_LEVEL=(100)/LIGHT_LEVEL=(300)/' < /dev/null
has light300 "LightLevel 572"
printf '@1 mouse hand_torch\n@1 swap 0 5\n' | sim torch 1
has torch "LightLevel 408"
printf '@1 mouse hand_torch\n@1 swap 0 5\n' | sim burnt 90
has burnt "LightLevel 402"
# A torch made in play takes its type's defaults and, held, lasts until its
# charge is spent: 3 of its 100 burn at each upkeep (every 90th tick), so it
# burns on at 31 past tick 2000, and the 34th upkeep (tick 3060) spends the
# last.
made='@1 action ACTION_CREATE_NEW_IN_MOUSE typeA=MISC_TORCH power=100
@1 swap 0 5'
printf '%s\n' "$made" | sim lasting 2100
grep -q '^item #[0-9]* - MISC_TORCH .*next=#[0-9]*: -*[0-9]* -*[0-9]* 0 31 ' "$work/lasting.out" ||
  fail "lasting: the new torch does not burn on at 31"
printf '%s\n' "$made" | sim spent 3100
grep -q ' - MISC_TORCH ' "$work/spent.out" && fail "spent: the new torch burns on"
printf '@1 action ACTION_LIGHT power=100\n' | sim spell 1
has spell "LightLevel 386"
walled='s/^0111111111111110$/0111101111111110/
$a glow\tFLOORITEM_GLOWSTONE\t6\t2\t0\tSTRENGTH=(100)'
sim walled 1 "$walled" < /dev/null
has walled "LightLevel 255"

# Runes and spells, with mana 500.
rich='s/STATS=(60,50,10)/STATS=(60,50,50)/'
timers() { sed -n 's/^party timers \([0-9-]*\) .*/\1/p' "$work/$1.out"; }
printf '@2 rune 0 1\n@2 rune 0 1\n@3 cast 0\n' | sim light 3 "$rich"
grep -qx "Member 0 health=600 mana=470 runes=0 busy=[1-9][0-9]* shields=0,0,0" "$work/light.out" ||
  fail "light: mana, runes or busy time"

light=$(timers light)
[ "$light" -ge 39 ] && [ "$light" -le 55 ] || fail "the light spell's timer is $light"

# Power 4 (MON) with DU and NI by a level-3 wizard.
printf '@2 rune 0 4\n@2 rune 0 2\n@2 rune 0 2\n@3 cast 0\n' |
  sim practice 3 "$rich;s/EXP=(0.0,0.0,2.0,1.0)/EXP=(0.0,0.0,2.0,3.0)/"
grep -qx '@3 AddMessage "Arden NEEDS MORE PRACTICE WITH THIS WIZARD SPELL." 32' "$work/practice.out" ||
  fail "practice: no message"
grep -qx "Member 0 health=600 mana=270 runes=0 busy=[0-9]* shields=0,0,0" "$work/practice.out" ||
  fail "practice: mana or runes"


printf '@2 rune 0 1\n@2 rune 0 6\n@3 cast 0\n' | sim mumble 3 "$rich"
grep -qx '@3 AddMessage "Arden MUMBLES A MEANINGLESS SPELL." 32' "$work/mumble.out" || fail "no mumble"
has mumble "Member 0 health=600 mana=420 runes=0 busy=5 shields=0,0,0"  # 6, less the tick

printf '@2 rune 0 1\n@2 rune 0 1\n@3 cast 0\n' |
  sim fizzle 3 "$rich;\$a null\tFLOORITEM_NULL_MAGIC\t3\t2\t0"
grep -qx '@3 AddMessage "THE SPELL FIZZLES AND DIES." 32' "$work/fizzle.out" || fail "no fizzle"
[ "$(timers fizzle)" = 0 ] || fail "a fizzled spell gave light"

# The potion spell (SY FEL, a priest's) with no flask in hand keeps its
# runes; with the flask in the left hand it fills it.
potion='@2 rune 0 1\n@2 rune 0 3\n@2 rune 0 5\n@3 cast 0\n'
printf "$potion" | sim noflask 3 "$rich"
grep -qx '@3 AddMessage "Arden NEEDS AN EMPTY FLASK IN HAND FOR POTION." 32' "$work/noflask.out" ||
  fail "no flask message"
has noflask "Member 0 health=600 mana=370 runes=1329 busy=0 shields=0,0,0"
printf "@1 mouse empty_flask\n@1 swap 0 4\n$potion" | sim flask 3 "$rich"
grep -q '^item #[0-9]* [^ ]* FLASK_POTION_HOV ' "$work/flask.out" || fail "no potion made"
grep -q '^item #[0-9]* [^ ]* FLASK_EMPTY ' "$work/flask.out" && fail "the flask is still there"
echo "ok"
