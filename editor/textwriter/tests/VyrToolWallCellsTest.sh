#!/bin/bash
# vyrtool resave and random keep a cell under a fake, illusory or invisible
# wall as the text draws it: each type active and inactive, on a cell drawn
# open and drawn solid, with and without a door beside it. Written twice,
# the text is the same, its rows are those drawn, and it compiles to the
# module the first text compiles to, each door turned as the drawn cells
# turn it. Random wall items hang only where the compile takes them.
set -u
tool="$1"
installed="$2"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
# resave IN OUT: writes the text again, without a critical error.
resave() {
  "$tool" resave "$1" "$2" --data "$installed" > "$work/out.txt" 2> "$work/err.txt" || { cat "$work/err.txt"; fail "resave $1"; }
  grep -qx "Critical Errors: 0" "$work/out.txt" || fail "resave $1: critical errors"
}
# rows TEXT: the rows of the text's level 0.
rows() { sed -n '/^\[Layout\]/,/^\/\*/p' "$1" | grep -E '^[01]{32}$'; }
dump() { "$tool" dump "$1" --data "$installed" --seed 7 > "$2" || fail "dump $1"; }
# with ROWS ITEMS OUT: the new dungeon with its rows and the item lines.
with() {
  awk -v rows="$1" -v items="$2" '
    BEGIN { while ((getline line < rows) > 0) row[n++] = line }
    /^[01]+$/ && length($0) == 32 { print row[i++]; next }
    { print }
    /^\[Items\]$/ { listing = 1 }
    listing && /^; Level 0$/ { while ((getline line < items) > 0) print line; listing = 0 }' "$work/n.txt" > "$3"
}

"$tool" new "$work/n.txt" --data "$installed" > /dev/null || fail "new"

# Each case a block of 4 by 3 cells, six to a row, from cell 4,4 (the party
# stands at 0,0):
#   ####
#   #DC#   D open, where the door stands; C the case's cell
#   #S##   S open, so that D's walls north and west tie with its open south
# and C, drawn solid or open, turns the door. The items are listed in the
# writer's order, row by row, so that the text written compiles with the
# same item numbers.
declare -a grid
for y in $(seq 0 31); do grid[$y]=$(printf '0%.0s' {1..32}); done
grid[0]="1${grid[0]:1}"
set_cell() { grid[$2]="${grid[$2]:0:$1}$3${grid[$2]:$(($1 + 1))}"; }
: > "$work/items.txt"
case=0
for type in FLOORITEM_FAKE_WALL FLOORITEM_ILLUSORY_WALL FLOORITEM_INVISIBLE_WALL; do
  for state in "" "STATE=(INVISIBLE)"; do
    for drawn in 1 0; do
      for door in 0 1; do
        x=$((4 + 4 * (case % 6))) y=$((4 + 3 * (case / 6)))
        set_cell $((x + 1)) $((y + 1)) 1
        set_cell $((x + 1)) $((y + 2)) 1
        set_cell $((x + 2)) $((y + 1)) "$drawn"
        [ "$door" -eq 1 ] && printf 'door%d\tDOOR_WOODEN\t\t%d\t%d\t0\n' "$case" $((x + 1)) $((y + 1)) >> "$work/items.txt"
        printf 'wall%d\t%s\t\t%d\t%d\t0%s\n' "$case" "$type" $((x + 2)) $((y + 1)) "${state:+$'\t\t\t'$state}" \
          >> "$work/items.txt"
        case=$((case + 1))
      done
    done
  done
done
printf '%s\n' "${grid[@]}" > "$work/table.rows"
# The writer's order: by row, then by column.
sort -t$'\t' -k5,5n -k4,4n "$work/items.txt" -o "$work/items.txt"
with "$work/table.rows" "$work/items.txt" "$work/table.txt"

resave "$work/table.txt" "$work/t1.txt"
resave "$work/t1.txt" "$work/t2.txt"
cmp -s "$work/t1.txt" "$work/t2.txt" || { diff "$work/t1.txt" "$work/t2.txt" | head; fail "written twice, the table changed"; }
diff <(rows "$work/table.txt") <(rows "$work/t1.txt") || fail "the rows written are not those drawn"
dump "$work/table.txt" "$work/table.dump"
dump "$work/t1.txt" "$work/t1.dump"
diff "$work/table.dump" "$work/t1.dump" > "$work/dump.diff" || { head -20 "$work/dump.diff"; fail "the text written compiles to another module"; }

# Random content: the three walls on corridors, then doors among them.
for y in $(seq 1 2 23); do grid[$y]=$(printf '1%.0s' {1..24})$(printf '0%.0s' {1..8}); done
for y in $(seq 2 2 24); do grid[$y]=$(printf '0%.0s' {1..32}); done
printf '%s\n' "${grid[@]}" > "$work/corridors.rows"
: > "$work/none.txt"
with "$work/corridors.rows" "$work/none.txt" "$work/corridors.txt"
"$tool" random floors "$work/corridors.txt" "$work/r1.txt" --data "$installed" --level 0 --total 16 \
  --weights 100,100,100 --objects FLOORITEM_FAKE_WALL,FLOORITEM_ILLUSORY_WALL,FLOORITEM_INVISIBLE_WALL --seed 7 \
  > /dev/null 2> "$work/err.txt" || { cat "$work/err.txt"; fail "random floors"; }
"$tool" random doors "$work/r1.txt" "$work/r2.txt" --data "$installed" --level 0 --total 8 \
  --objects DOOR_WOODEN,FLOORITEM_DOORFRAME --seed 7 > /dev/null 2> "$work/err.txt" || { cat "$work/err.txt"; fail "random doors"; }
[ "$(grep -c "^[^	]*	FLOORITEM_\(FAKE\|ILLUSORY\|INVISIBLE\)_WALL	" "$work/r2.txt")" -eq 16 ] || fail "not 16 walls placed"
diff <(rows "$work/corridors.txt") <(rows "$work/r2.txt") || fail "random content changed the rows drawn"
resave "$work/r2.txt" "$work/r3.txt"
cmp -s "$work/r2.txt" "$work/r3.txt" || { diff "$work/r2.txt" "$work/r3.txt" | head; fail "written again, the random walls' text changed"; }

# Random wall items on a corridor of eleven cells, its middle one drawn
# open under an active invisible wall, solid to the party: none hangs on
# that cell, though both its neighbours face it, and the compile warns of
# none as not on a wall.
for y in $(seq 1 31); do grid[$y]=$(printf '0%.0s' {1..32}); done
grid[1]=$(printf '1%.0s' {1..11})$(printf '0%.0s' {1..21})
printf '%s\n' "${grid[@]}" > "$work/unseen.rows"
printf 'unseen\tFLOORITEM_INVISIBLE_WALL\t\t5\t1\t0\n' > "$work/unseen.txt"
with "$work/unseen.rows" "$work/unseen.txt" "$work/unseen.in.txt"
"$tool" random walls "$work/unseen.in.txt" "$work/unseen.out.txt" --data "$installed" --level 0 --total 255 \
  --weights 100,100,100 --objects WALLITEM_TEXT --seed 1 > /dev/null 2> "$work/err.txt" || { cat "$work/err.txt"; fail "random walls"; }
[ "$(grep -c "	WALLITEM_TEXT	" "$work/unseen.out.txt")" -eq 255 ] || fail "not 255 wall items placed"
grep -q "	WALLITEM_TEXT		*5	1	0	" "$work/unseen.out.txt" && fail "a wall item hangs on the invisible wall"
"$tool" compile "$work/unseen.out.txt" --data "$installed" > /dev/null || fail "compile of the random wall items"
grep "Wallitem not on wall" "$work/unseen.out.log" && fail "the compile warns of a random wall item"
echo "ok"
