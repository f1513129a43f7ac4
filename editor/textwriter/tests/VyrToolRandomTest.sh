#!/bin/bash
# vyrtool random: random content on a level of a dungeon text, written again.
# The same seed writes the same file; wall items on a room against the
# level's border hang on inner walls and survive a reload; every kind's
# items compile, trigger and teleporter floors with the records their
# dialogs start from, relays and counters with the trigger theirs make,
# scrolls with a blank text. An operation that refuses places nothing, writes
# nothing and says why on standard error; one that runs out of places keeps
# what it placed and prints its message. The exit code says whether the text
# was written (0), not (1), or the command was used wrongly (2).
set -u
tool="$1"
installed="$2"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
expect() {  # expect CODE ARGUMENTS...: runs random and checks its exit code
  local code="$1"
  shift
  "$tool" random "$@" --data "$installed" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  [ $status -eq "$code" ] || { cat "$work/err.txt"; fail "random $* gave $status, expected $code"; }
}
# with_layout ROWS OUT: the new dungeon with its 32 rows of cells replaced by those in ROWS.
with_layout() {
  awk -v rows="$1" 'BEGIN { while ((getline line < rows) > 0) row[n++] = line }
                    /^[01]+$/ && length($0) == 32 { print row[i++]; next } { print }' "$work/n.txt" > "$2"
}
# items TEXT: the item lines of the text.
items() { sed -n '/^\[Items\]/,/^\/\*/p' "$1" | grep -E '^[^;/[].*	'; }
# inner TEXT COUNT: the text has COUNT items, every one on a cell of the 32 by 32 level.
inner() {
  [ "$(items "$1" | wc -l)" -eq "$2" ] || fail "$1: $(items "$1" | wc -l) items, expected $2"
  items "$1" | awk -F'\t+' '$3 < 0 || $3 > 31 || $4 < 0 || $4 > 31 { bad = 1; print } END { exit bad }' ||
    fail "$1: items outside the level"
}

"$tool" new "$work/n.txt" --data "$installed" > /dev/null || fail "new"
"$tool" maze 32 32 85 100 75 4 9 --seed 3 > "$work/maze.rows" || fail "maze"
with_layout "$work/maze.rows" "$work/maze.txt"
# A room filling the level but for a block of rock in its middle.
for y in $(seq 0 31); do
  if [ "$y" -eq 15 ] || [ "$y" -eq 16 ]; then printf '1%.0s' {1..15}; printf '00'; printf '1%.0s' {1..15}; echo
  else printf '1%.0s' {1..32}; echo; fi
done > "$work/room.rows"
with_layout "$work/room.rows" "$work/room.txt"

walls=(walls --level 0 --total 40 --weights 100,100,100 --objects WALLITEM_SWITCH,WALLITEM_ALCOVE --seed 7)
expect 0 "${walls[0]}" "$work/maze.txt" "$work/w1.txt" "${walls[@]:1}"
expect 0 "${walls[0]}" "$work/maze.txt" "$work/w2.txt" "${walls[@]:1}"
cmp -s "$work/w1.txt" "$work/w2.txt" || fail "the same seed wrote two texts"
inner "$work/w1.txt" 40
"$tool" resave "$work/w1.txt" "$work/w3.txt" --data "$installed" > /dev/null 2>&1 || fail "resave"
cmp -s "$work/w1.txt" "$work/w3.txt" || fail "written again, the wall items changed"
"$tool" compile "$work/w1.txt" --data "$installed" --seed 1 | grep -qx "Critical Errors: 0" ||
  fail "wall items compile with critical errors"

expect 0 walls "$work/room.txt" "$work/r1.txt" --level 0 --total 30 --weights 100,100,100 \
  --objects WALLITEM_SWITCH --seed 7
inner "$work/r1.txt" 30
items "$work/r1.txt" | awk -F'\t+' '$3 < 15 || $3 > 16 || $4 < 15 || $4 > 16 { bad = 1 } END { exit bad }' ||
  fail "a wall item off the block of rock"
"$tool" resave "$work/r1.txt" "$work/r2.txt" --data "$installed" > /dev/null 2>&1 || fail "resave the room"
inner "$work/r2.txt" 30

for kind in "standards --objects MISC_TORCH,FOOD_BREAD --weights 100,0,0" \
            "floors --objects FLOORITEM_FOOTPRINTS,FLOORITEM_PILLAR --weights 0,100,0" \
            "doors --objects DOOR_WOODEN,FLOORITEM_DOORFRAME,FLOORITEM_DOORBUTTON" \
            "monsters --objects MONSTER_BEETLE,MONSTER_SKELETON --weights 100,100,100 --health 50"; do
  read -r -a options <<< "$kind"
  expect 0 "${options[0]}" "$work/maze.txt" "$work/k1.txt" "${options[@]:1}" --level 0 --total 12 --seed 7
  expect 0 "${options[0]}" "$work/maze.txt" "$work/k2.txt" "${options[@]:1}" --level 0 --total 12 --seed 7
  cmp -s "$work/k1.txt" "$work/k2.txt" || fail "$kind: the same seed wrote two texts"
  [ "$(items "$work/k1.txt" | wc -l)" -ge 12 ] || fail "$kind: too few items"
  "$tool" compile "$work/k1.txt" --data "$installed" --seed 1 | grep -qx "Critical Errors: 0" ||
    fail "$kind: compiles with critical errors"
done

# Types whose default charge their items' line cannot carry: a wand's over
# the 100 its reader takes, a chest's charge and lifetime, which its line
# takes none of. The items placed carry what their line does, and compile.
sed 's/^\[Audio - Party\]$/[New - Objects]\nADD\t\tWAND_LONG\t\tCLONES=(MISC_WAND)\tPROPERTIES=(DEFAULT_CHARGE:200)\nADD\t\tCHEST_CHARGED\t\tCLONES=(CONTAINER_CHEST)\tPROPERTIES=(DEFAULT_CHARGE:5,DEFAULT_LIFETIME:9)\n\n&/' \
  "$work/maze.txt" > "$work/typed.txt"
expect 0 standards "$work/typed.txt" "$work/c.txt" --level 0 --total 12 --weights 100,0,0 \
  --objects WAND_LONG,CHEST_CHARGED --seed 7
[ "$(items "$work/c.txt" | grep -c "WAND_LONG.*	CHARGE=(100)$")" -ge 1 ] || fail "no wand of charge 100: $(items "$work/c.txt")"
items "$work/c.txt" | grep -q "CHEST_CHARGED" || fail "no chest placed: $(items "$work/c.txt")"
items "$work/c.txt" | grep -q "CHEST_CHARGED.*=" && fail "a chest with options: $(items "$work/c.txt")"
"$tool" compile "$work/c.txt" --data "$installed" --seed 1 | grep -qx "Critical Errors: 0" ||
  fail "the charged types' items compile with critical errors"

# Every floor kind, one at a time: its line reads back without a critical
# error, or with the one naming what random content cannot choose or what
# the one level of the dungeon does not allow.
floors() {  # floors TYPE CRITICAL: places two of the type and compiles
  expect 0 floors "$work/maze.txt" "$work/f.txt" --level 0 --total 2 --weights 1,1,1 --objects "$1" --seed 5
  "$tool" compile "$work/f.txt" --data "$installed" --seed 1 > "$work/f.out" 2>&1
  [ "$(grep -c "CRITICAL" "$work/f.log")" -eq $((${2:+2})) ] || { cat "$work/f.log"; fail "$1: critical errors"; }
  [ -z "$2" ] || [ "$(grep -c "$2" "$work/f.log")" -eq 2 ] || { cat "$work/f.log"; fail "$1: not \"$2\""; }
}
for floor in FLOORITEM_PLATE FLOORITEM_TRIGGER FLOORITEM_TELEPORTER \
             FLOORITEM_TEXT FLOORITEM_DAMAGER FLOORITEM_SECRET FLOORITEM_WALLSET FLOORITEM_GLOWSTONE \
             FLOORITEM_ATTRACTOR FLOORITEM_SOUND FLOORITEM_TABLE FLOORITEM_HOLE FLOORITEM_EXIT FLOORITEM_FOOTPRINTS; do
  floors "$floor" ""
done
floors FLOORITEM_GENERATOR "Monster generator does not generate anything."
floors FLOORITEM_SHOP_COUNTER_BUY "Shop counter is not associated with a shop."
floors FLOORITEM_PIT "This pit is on the lowest level"
floors FLOORITEM_STAIRS_DOWN "These stairs are on the lowest level"
expect 0 floors "$work/maze.txt" "$work/t.txt" --level 0 --total 1 --weights 1,1,1 --objects FLOORITEM_PLATE --seed 5
grep -qE "FLOORITEM_PLATE	.*OPBY=\(PARTY\)	ACTION=\(NULL\)	TARGET=\(NULL\)$" "$work/t.txt" ||
  fail "the plate's trigger: $(grep PLATE "$work/t.txt")"
expect 0 floors "$work/maze.txt" "$work/t.txt" --level 0 --total 1 --weights 1,1,1 --objects FLOORITEM_DAMAGER --seed 5
grep -qE "FLOORITEM_DAMAGER	.*TYPE=\(HEALTH\)	DAMAGE=\(0\)$" "$work/t.txt" || fail "the damager: $(grep DAMAGER "$work/t.txt")"
expect 0 floors "$work/maze.txt" "$work/t.txt" --level 0 --total 1 --weights 1,1,1 --objects FLOORITEM_TELEPORTER --seed 5
line=$(grep "FLOORITEM_TELEPORTER	" "$work/t.txt")
read -r _ _ x y level _ <<< "$line"
echo "$line" | grep -qF "OPBY=(PARTY)	DESTINATION=($x,$y,$level)" || fail "the teleporter, to its own cell: $line"

# Relays and counters get the trigger their dialog's first OK makes and
# scrolls a blank text, which their lines must carry; floor fittings placed
# as a door's frame or button what the floor road gives them. Each reads
# back without a critical error.
for kind in "walls --objects WALLITEM_RELAY,WALLITEM_COUNTER --weights 1,1,1" \
            "standards --objects MISC_SCROLL --weights 1,1,1" \
            "doors --objects DOOR_WOODEN,FLOORITEM_DAMAGER,FLOORITEM_TRIGGER"; do
  read -r -a options <<< "$kind"
  expect 0 "${options[0]}" "$work/maze.txt" "$work/l.txt" "${options[@]:1}" --level 0 --total 4 --seed 5
  "$tool" compile "$work/l.txt" --data "$installed" --seed 1 > "$work/l.out" 2>&1
  grep -qx "Critical Errors: 0" "$work/l.out" || { cat "$work/l.log"; fail "$kind: critical errors"; }
done
expect 0 walls "$work/maze.txt" "$work/l.txt" --level 0 --total 6 --weights 1,1,1 \
  --objects WALLITEM_RELAY,WALLITEM_COUNTER --seed 5
items "$work/l.txt" | grep -E "WALLITEM_(RELAY|COUNTER)" | grep -vqE "	(COUNT=\(0\)	)?ACTION=\(NULL\)	TARGET=\(NULL\)$" &&
  fail "a relay or counter: $(items "$work/l.txt")"
[ "$(items "$work/l.txt" | grep -cE "WALLITEM_(RELAY|COUNTER)")" -eq 6 ] || fail "not six relays and counters"
expect 0 standards "$work/maze.txt" "$work/l.txt" --level 0 --total 2 --weights 1,1,1 --objects MISC_SCROLL --seed 5
[ "$(items "$work/l.txt" | grep -c "MISC_SCROLL	.*	TEXT=()$")" -eq 2 ] || fail "the scrolls: $(items "$work/l.txt")"

# Refusals: the message on standard error and nothing on standard output (no
# counts of a clean text before it), nothing written. Running out of places
# after some: the message printed, the text written with them.
refused() {  # refused MESSAGE ARGUMENTS...
  local message="$1"
  shift
  rm -f "$work/d.txt"
  expect 1 "$@"
  [ "$(cat "$work/err.txt")" = "vyrtool random: $2: $message" ] ||
    fail "$1 refused: $(cat "$work/err.txt")"
  [ -s "$work/out.txt" ] && fail "$1 refused, yet printed: $(cat "$work/out.txt")"
  [ -e "$work/d.txt" ] && fail "$1: written after a refusal"
  return 0
}
refused "No locations available for object" doors "$work/room.txt" "$work/d.txt" --level 0 --total 3 \
  --objects DOOR_WOODEN,FLOORITEM_DOORFRAME --seed 1
refused "Health must be greater than zero" monsters "$work/maze.txt" "$work/d.txt" --level 0 --total 3 \
  --weights 1,1,1 --objects MONSTER_BEETLE,WALLITEM_SWITCH --health 0 --seed 1
refused "Must specify a door and a frame. An additional button is optional." doors "$work/maze.txt" "$work/d.txt" \
  --level 0 --total 3 --objects DOOR_WOODEN,NULL --seed 1
refused "Objects must be of type floor" floors "$work/maze.txt" "$work/d.txt" --level 0 --total 3 \
  --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1
expect 0 doors "$work/maze.txt" "$work/d.txt" --level 0 --total 2000 --objects DOOR_WOODEN,FLOORITEM_DOORFRAME --seed 1
grep -qx "No locations available for object" "$work/out.txt" || fail "doors everywhere: $(cat "$work/out.txt")"
[ "$(items "$work/d.txt" | wc -l)" -gt 2 ] || fail "doors everywhere: nothing placed"
expect 0 doors "$work/maze.txt" "$work/d.txt" --level 0 --total 0 --objects DOOR_WOODEN,FLOORITEM_DOORFRAME --seed 1
inner "$work/d.txt" 0

cp "$work/w1.txt" "$work/keep.txt"
expect 1 walls "$work/none.txt" "$work/x.txt" "${walls[@]:1}"
expect 1 walls "$work/maze.txt" "$work/missing/x.txt" "${walls[@]:1}"
[ -e "$work/missing" ] && fail "a folder was made"
expect 2 walls "$work/maze.txt" "$work/w1.txt" --level 0 --total 4 --weights 1,1,1 --objects NO_SUCH_TYPE --seed 1
expect 2 walls "$work/maze.txt" "$work/w1.txt" --level 1 --total 4 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1
cmp -s "$work/w1.txt" "$work/keep.txt" || fail "a bad use changed the output"
expect 2 chairs "$work/maze.txt" "$work/x.txt" --level 0 --total 4 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1
expect 2 walls "$work/maze.txt" "$work/x.txt" --level 0 --total 4 --objects WALLITEM_SWITCH --seed 1
expect 2 walls "$work/maze.txt" "$work/x.txt" --level 0 --total 4 --weights 1,1 --objects WALLITEM_SWITCH --seed 1
expect 2 walls "$work/maze.txt" "$work/x.txt" --level 0 --total 4 --weights 1,-1,1 --objects WALLITEM_SWITCH --seed 1
expect 2 walls "$work/maze.txt" "$work/x.txt" --level 0 --total 4 --weights 1,1,1 --objects WALLITEM_SWITCH --health 5 --seed 1
expect 2 walls "$work/maze.txt" "$work/x.txt" --level 0 --total 4 --weights 1,1,1 --objects WALLITEM_SWITCH
expect 2 walls "$work/maze.txt" "$work/x.txt" --total 4 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1
expect 2 walls "$work/maze.txt" "$work/x.txt" --level 0 --total -3 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1
[ "$(cat "$work/err.txt")" = "vyrtool random: --total -3: must be 0 or more" ] || fail "--total -3: $(cat "$work/err.txt")"
expect 2 walls "$work/w1.VYR" "$work/x.txt" "${walls[@]:1}"
[ -e "$work/x.txt" ] && fail "written after a bad use"
echo "ok"
