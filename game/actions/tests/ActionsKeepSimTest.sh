#!/bin/bash
# The actions on carried objects, counters, moods, mirrors and the end of
# the game, played headless by vyrtool sim on the keep of tests/data (party
# at 3,2 stored 8,7 facing east), and the sample dungeon's way out.
set -u
tool="$1"
installed="$2"
data="$3"
content="$4"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

# sim NAME TICKS [SED] < script: plays the keep, changed by the sed script.
sim() {
  sed "${3:-}" "$data/Keep.txt" > "$work/$1.txt"
  cat > "$work/$1.script"
  "$tool" sim "$work/$1.txt" --data "$installed" --ticks "$2" --seed 7 \
    --script "$work/$1.script" > "$work/$1.out" || fail "$1 does not run"
}
has() { grep -qx -- "$2" "$work/$1.out" || fail "$1: no line \"$2\""; }
matches() { grep -q -- "$2" "$work/$1.out" || fail "$1: nothing matches \"$2\""; }
slots() { sed -n "s/^member $2 .* slots=\([0-9,]*\),.*/\1/p" "$work/$1.out"; }

# Bread and key at the party's feet go into Arden's backpack.
echo '@1 action ACTION_PICKUP_ANY_TILE member=0' | sim pickup 1
[ "$(slots pickup 0)" = 0,0,0,0,0,0,0,0,0,0,0,0,0,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 ] ||
  fail "pickup: Arden's slots are $(slots pickup 0)"

# Both hands go down where Arden stands (front left facing east: corner 1),
# without working anything.
printf '@1 mouse bread\n@1 swap 0 4\n@1 mouse key\n@1 swap 0 5\n%s\n' \
  '@1 action ACTION_PUTDOWN_ANY_TILE member=0' | sim putdown 1
[ "$(slots putdown 0)" = 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 ] ||
  fail "putdown: Arden still holds something"
matches putdown '^item #1 bread FOOD_BREAD at 8,7,0,1 '
matches putdown '^item #2 key MISC_KEY_IRON at 8,7,0,1 '

# With no thief Bryn's key drops where Bryn stands (corner 2).
printf '@1 mouse key\n@1 swap 1 4\n%s\n' \
  '@1 action ACTION_STEAL_CHARACTER_HAND_LEFT member=1 power=100' | sim steal 1
matches steal '^item #2 key MISC_KEY_IRON at 8,7,0,2 '

# A swap on the party's tile reaches the mouse hand; a fast swap retypes in
# place, only within a kind.
echo '@1 mouse key
@1 action ACTION_SWAP_TILE typeA=MISC_KEY_IRON typeB=MISC_COIN_GOLD power=40' | sim swap 1
matches swap '^item #19999 - MISC_COIN_GOLD '
matches swap ' mouse=19999$'
grep -q ' MISC_KEY_IRON ' "$work/swap.out" && fail "swap: the key is still there"
echo '@1 action ACTION_SWAP_GLOBAL_FAST typeA=FOOD_BREAD typeB=MISC_KEY_IRON
@1 action ACTION_SWAP_GLOBAL_FAST typeA=MISC_KEY_IRON typeB=WALLITEM_COUNTER' | sim fast 1
matches fast '^item #1 bread MISC_KEY_IRON at 8,7,0,0 '
matches fast '^item #2 key MISC_KEY_IRON at 8,7,0,1 '

# The counter set to 0 from 3 fires its coin; set again it fires nothing.
echo '@1 action ACTION_COUNTER_SET typeA=WALLITEM_COUNTER power=0
@1 action ACTION_COUNTER_SET typeA=WALLITEM_COUNTER power=0' | sim counter 1
has counter 'counter #6 coin_counter 0'
has counter '@1 AddMessage "IT COMES UP HEADS." 32'
has counter 'calls AddMessage 1'

# The troll three cells away shrugs the scare off: 90 ticks of immunity,
# one already spent.
echo '@1 action ACTION_SCARE power=100' | sim scare 1
matches scare '^monster #4 troll .* fear=0 .* scare=89 '

# Bryn falls and rises from the bones at the party's feet.
echo '@1 damage 1 10000 0
@1 action ACTION_RESURRECT_PARTY power=100' | sim raise 1
has raise 'Member 1 health=432 mana=84 runes=0 busy=0 shields=0,0,0'
has raise 'party counters 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 0 0'
grep -q ' MISC_BONES at ' "$work/raise.out" && fail "raise: the bones are still there"

# Calla joins from her mirror, Bryn takes her place in it, and Arden finds
# no empty mirror.
echo '@1 action ACTION_ADD_CHARACTER_TO_PARTY typeA=WALLITEM_MIRROR power=100
@1 action ACTION_REMOVE_CHARACTER_FROM_PARTY member=1 typeA=WALLITEM_MIRROR
@1 action ACTION_REMOVE_CHARACTER_FROM_PARTY member=0 typeA=WALLITEM_MIRROR' | sim mirrors 1
has mirrors '@1 AddMessage "Calla HAS JOINED THE PARTY." 20'
has mirrors '@1 AddMessage "Bryn HAS LEFT THE PARTY." 19'
has mirrors 'Member 0 health=600 mana=100 runes=0 busy=0 shields=0,0,0'
has mirrors 'Member 2 health=600 mana=100 runes=0 busy=0 shields=0,0,0'
matches mirrors '^mirror #3 mirror_calla [0-9]'
grep -q '^Member 1 ' "$work/mirrors.out" && fail "mirrors: Bryn is still in the party"

# The warden in its alcove, trapped by the party from the north: the fuse
# ends a FUSE_UMBRAK dungeon and only harms it in an ESCAPE one.
fuse='@1 party 17 7 0 2
@1 action ACTION_FUSE member=0 typeA=SPELL_FIREBALL'
echo "$fuse" | sim umbrak 1 's/END_OF_GAME=(NONE)/END_OF_GAME=(FUSE_UMBRAK)/'
has umbrak '@1 ChangeProgState 64'
has umbrak '@1 SetStateTimer 0'
grep -q '^monster #5 warden' "$work/umbrak.out" && fail "umbrak: the warden is still there"
echo "$fuse" | sim escape 1 's/END_OF_GAME=(NONE)/END_OF_GAME=(ESCAPE)/'
has escape 'ProgState 50'
grep -q '^monster #5 warden .* health=9000/' "$work/escape.out" && fail "escape: no harm done"

# Arden throws the key east and an action takes it over the next cell while
# it flies: caught, it ends its flight where it is taken (the backpack, the
# mouse hand) and lies on no cell.
cp "$data/Keep.txt" "$work/caught.txt"
for take in 'ACTION_PICKUP_ANY_TILE member=0' ACTION_MOVE_TILE_TO_MOUSE; do
  printf '@1 mouse key\n@1 move 4\n@2 throw 0\n@2 action %s\n' "$take" > "$work/caught.script"
  "$tool" sim "$work/caught.txt" --data "$installed" --ticks 3 --seed 14 --after-setup \
    --script "$work/caught.script" > "$work/caught.out" || fail "caught does not run"
  matches caught '^item #1 bread .* next=#0:'
  grep -q '^  first .* #2$' "$work/caught.out" && fail "caught ($take): the key heads a chain"
  if [ "$take" = ACTION_MOVE_TILE_TO_MOUSE ]; then
    matches caught ' mouse=2$'
  else
    [ "$(slots caught 0)" = 0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0 ] ||
      fail "caught: Arden's slots are $(slots caught 0)"
  fi
done

# The coin, saving and quitting.
echo '@1 action ACTION_FLIP
@1 action ACTION_SAVE_GAME' | sim save 1
has save '@1 AddMessage "IT COMES UP HEADS." 32'
has save 'ProgState 100'
echo '@1 action ACTION_QUIT_GAME' | sim quit 1
has quit 'ProgState 216'

# The sample's river gate: the step onto its exit ends the game by escape.
printf '@1 party 6 7 1 0\n@1 move 1\n' > "$work/gate.script"
"$tool" sim "$content/Modules/Sample.txt" --data "$installed" --ticks 30 --seed 7 \
  --script "$work/gate.script" > "$work/gate.out" || fail "gate does not run"
has gate '@1 ChangeProgState 65'
has gate 'ended state 65 after step 1'
echo "ok"
