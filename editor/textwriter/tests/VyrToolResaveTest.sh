#!/bin/bash
# vyrtool resave: the fixture of every section and every kind of item is
# written exactly as it is, and written again it stays the same; the texts
# compile alike. The sample dungeon is written the same twice. The exit code
# says whether anything was written (0), nothing was (1) or the command was
# used wrongly (2).
set -u
tool="$1"
installed="$2"
data="$3"
sample="$4"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
expect() {  # expect CODE ARGUMENTS...: runs resave and checks its exit code
  local code="$1"
  shift
  "$tool" resave "$@" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  [ $status -eq "$code" ] || { cat "$work/err.txt"; fail "resave $* gave $status, expected $code"; }
}
no_criticals() { grep -qx "Critical Errors: 0" "$1" || { cat "$work/err.txt"; fail "critical errors: $2"; }; }
# compile NAME TEXT: compiles a copy of the text as NAME.txt in the work folder.
compile() {
  cp "$2" "$work/$1.txt"
  "$tool" compile "$work/$1.txt" --data "$installed" --seed 7 > "$work/$1.out" || { cat "$work/$1.log"; fail "compile $1"; }
  no_criticals "$work/$1.out" "compile $1"
}

# The fixture names its pictures and sounds relative to its own folder.
cd "$data" || fail "no data folder"
expect 0 allkinds.txt "$work/w1.txt" --data "$installed"
no_criticals "$work/out.txt" "allkinds.txt"
diff allkinds.txt "$work/w1.txt" > "$work/diff.txt" || { head -40 "$work/diff.txt"; fail "the fixture was not written as it is"; }
expect 0 "$work/w1.txt" "$work/w2.txt" --data "$installed"
cmp -s "$work/w1.txt" "$work/w2.txt" || fail "written twice, the fixture changed"
"$tool" dump allkinds.txt --data "$installed" --seed 7 > "$work/fixture.dump" || fail "dump of the fixture"
"$tool" dump "$work/w1.txt" --data "$installed" --seed 7 > "$work/w1.dump" || fail "dump of the text written"
diff "$work/fixture.dump" "$work/w1.dump" || fail "the text written loads to other records"
compile c1 "$work/w1.txt"
compile c2 "$work/w2.txt"
cmp -s "$work/c1.VYR" "$work/c2.VYR" || fail "the two texts compile differently"

expect 0 "$sample/Modules/Sample.txt" "$work/s1.txt" --data "$installed"
no_criticals "$work/out.txt" "Sample.txt"
expect 0 "$work/s1.txt" "$work/s2.txt" --data "$installed"
no_criticals "$work/out.txt" "Sample.txt written"
cmp -s "$work/s1.txt" "$work/s2.txt" || fail "written twice, the sample changed"

expect 0 allkinds.txt "$work/w2.txt" --data "$installed" --seed 7 --exclude chest_key,lure
grep -q "chest_key" "$work/w2.txt" && fail "an excluded item was written"
grep -q "^lure	" "$work/w2.txt" && fail "an excluded item was written"
grep -q "^troll_chest	" "$work/w2.txt" || fail "the holder of an excluded item is missing"

# A broken pillar (strength 0) of a type that starts whole keeps its 0.
sed 's/^\(pillar	.*\)STRENGTH=(150)$/\1STRENGTH=(0)/' allkinds.txt > "$work/spent.txt"
expect 0 "$work/spent.txt" "$work/s1.txt" --data "$installed"
grep -q "^pillar	.*	STRENGTH=(0)$" "$work/s1.txt" || fail "the broken pillar: $(grep ^pillar "$work/s1.txt")"

# Texts with critical errors: nothing written over OUT, unless --force asks
# for what the reader made of them, which is then written the same twice.
sample_with() {  # sample_with NAME SED-SCRIPT: the sample changed by the script, as NAME
  sed "$2" "$sample/Modules/Sample.txt" > "$work/$1"
}
head -c 3000 /dev/urandom | tr -d '\000' > "$work/garbage.txt"
sample_with headers.txt 's/^\[\(Main Data\|Description\|Layout\|Items\|Party\)\]$/[\1/'
sample_with location.txt 's/^LOCATION=(2,0,0)/LOCATION=(1,1)/'
sample_with offset.txt '0,/^OFFSET=(0,0)/s//OFFSET=(0,0,0)/'
sample_with destination.txt 's/DESTINATION=(13,7,1)/DESTINATION=(13,7)/'
sample_with wrapped.txt 's/DESTINATION=(13,7,1)/DESTINATION=(300,7,1)/'
sample_with party.txt 's/^ENTRANCE=(3,2,0,EAST)/ENTRANCE=(1,3,0)/'
# A door on no cell, which a plate still aims at: critical, since the plate
# finds no door in play.
sample_with offlevel.txt 's/^door_west\tDOOR_WOODEN\t6\t2\t0/door_west\tDOOR_WOODEN\t1\t-1\t0/'
printf '\xef\xbb\xbf' | cat - "$sample/Modules/Sample.txt" > "$work/marked.txt"
for bad in garbage headers location offset destination wrapped party marked offlevel; do
  printf 'the old text\n' > "$work/out1.txt"
  expect 1 "$work/$bad.txt" "$work/out1.txt" --data "$installed"
  tail -1 "$work/err.txt" | grep -q "^vyrtool resave: $work/$bad.txt: [0-9]* critical errors" ||
    fail "$bad: $(tail -1 "$work/err.txt")"
  [ "$(cat "$work/out1.txt")" = "the old text" ] || fail "$bad: written over without --force"
  expect 0 "$work/$bad.txt" "$work/f1.txt" --data "$installed" --force
  expect 0 "$work/f1.txt" "$work/f2.txt" --data "$installed" --force
  cmp -s "$work/f1.txt" "$work/f2.txt" || { diff "$work/f1.txt" "$work/f2.txt" | head; fail "$bad: saved twice, it changed"; }
done

# Saved all the same, that door is kept on no cell just before the plate,
# and the text written reads with the findings the one read had.
expect 0 "$work/offlevel.txt" "$work/f1.txt" --data "$installed" --force
grep -A1 "^door_west	" "$work/f1.txt" | tail -1 | grep -q "^hall_plate	" || fail "the door on no cell: $(grep door_west "$work/f1.txt")"
for text in offlevel f1; do
  "$tool" compile "$work/$text.txt" --data "$installed" --seed 7 > /dev/null 2>&1
  # Less the lines that name the file and the time of the compile.
  grep -v -e "^---- Reading file" -e "^Starts: " -e "^Ends: " "$work/$text.log" > "$work/$text.findings"
done
diff "$work/offlevel.findings" "$work/f1.findings" || fail "the door on no cell: other findings once written"

# A key on no cell that nothing names is lost, with a warning; one that a
# release trigger keeps is no fault, and is written just before the trigger.
sample_with lost.txt '/^hall_plate\t/a lost_key\tMISC_KEY_IRON\t-1\t-1\t-1\tNORTHWEST'
expect 0 "$work/lost.txt" "$work/l1.txt" --data "$installed"
grep -q "^Warning (item reference lost_key - MISC_KEY_IRON): Item reference lost_key (MISC_KEY_IRON) is not on any tile" \
  "$work/err.txt" || fail "the lost key: $(grep lost_key "$work/err.txt")"
compile lost "$work/l1.txt"
sample_with released.txt '/^hall_plate\t/a gift_plate\tFLOORITEM_PLATE\t2\t3\t0\tOPBY=(PARTY)\tACTION=(RELEASE)\tTARGET=(gift)\ngift\tMISC_KEY_IRON\t-1\t-1\t-1\tNORTHWEST'
compile kept "$work/released.txt"
expect 0 "$work/released.txt" "$work/r1.txt" --data "$installed"
no_criticals "$work/out.txt" "the released key"
[ -z "$(ls "$work" | grep -e '^r1\.txt-')" ] || fail "the text read back was left behind"
grep -A1 "^gift	" "$work/r1.txt" | tail -1 | grep -q "^gift_plate	" || fail "the released key: $(grep gift "$work/r1.txt")"
grep -q "^gift	MISC_KEY_IRON	*-1	-1	-1	NORTHWEST$" "$work/r1.txt" || fail "the released key: $(grep ^gift "$work/r1.txt")"
expect 0 "$work/r1.txt" "$work/r2.txt" --data "$installed"
cmp -s "$work/r1.txt" "$work/r2.txt" || fail "written twice, the released key's text changed"
compile r1-compiled "$work/r1.txt"

cp "$work/w1.txt" "$work/keep.txt"
expect 1 allkinds.txt "$work/missing/w.txt" --data "$installed"
[ -e "$work/missing" ] && fail "a folder was made"
expect 1 "$work/none.txt" "$work/w3.txt" --data "$installed"
[ -e "$work/w3.txt" ] && fail "written without a dungeon"
expect 1 allkinds.txt "$work/w3.txt" --data "$work"
[ -e "$work/w3.txt" ] && fail "written without an installation"
expect 2 allkinds.txt "$work/w1.txt" --data "$installed" --exclude no_such_item
cmp -s "$work/w1.txt" "$work/keep.txt" || fail "a bad use changed the output"
expect 2 allkinds.txt
expect 2 allkinds.txt "$work/w3.txt" --seed x
expect 2 allkinds.txt "$work/w3.txt" --colour red
expect 2 "$work/w1.VYR" "$work/w3.txt"
echo "ok"
