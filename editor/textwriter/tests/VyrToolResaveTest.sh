#!/bin/bash
# vyrtool resave: the fixture of every kind of item is written again with
# the same [Layout] and [Items]; the exit code says whether anything was
# written (0), nothing was (1) or the command was used wrongly (2).
set -u
tool="$1"
installed="$2"
data="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
expect() {  # expect CODE ARGUMENTS...: runs resave and checks its exit code
  local code="$1"
  shift
  "$tool" resave "$@" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  [ $status -eq "$code" ] || { cat "$work/err.txt"; fail "resave $* gave $status, expected $code"; }
}
# The lines of a section: its header block up to the next header block.
section() {
  awk -v title="[$2]" '
    { line[NR] = $0 }
    END {
      star = "/" sprintf("%78s", "") "/"; gsub(/ /, "*", star)
      for (i = 1; i <= NR; ++i) if (line[i] == title) at = i
      if (!at) exit 1
      for (i = at - 3; i <= NR; ++i) { if (i > at && line[i] == star) break; print line[i] }
    }' "$1"
}

expect 0 "$data/allkinds.txt" "$work/w1.txt" --data "$installed"
grep -qx "Critical Errors: 0" "$work/out.txt" || { cat "$work/err.txt"; fail "critical errors"; }
for name in Layout Items; do
  section "$data/allkinds.txt" "$name" > "$work/want.txt" || fail "no [$name] in the fixture"
  section "$work/w1.txt" "$name" > "$work/got.txt" || fail "no [$name] written"
  cmp -s "$work/want.txt" "$work/got.txt" || { diff "$work/want.txt" "$work/got.txt"; fail "[$name] differs"; }
done

expect 0 "$data/allkinds.txt" "$work/w2.txt" --data "$installed" --seed 7 --exclude chest_key,lure
grep -q "chest_key" "$work/w2.txt" && fail "an excluded item was written"
grep -q "^lure	" "$work/w2.txt" && fail "an excluded item was written"
grep -q "^troll_chest	" "$work/w2.txt" || fail "the holder of an excluded item is missing"

cp "$work/w1.txt" "$work/keep.txt"
expect 1 "$data/allkinds.txt" "$work/missing/w.txt" --data "$installed"
[ -e "$work/missing" ] && fail "a folder was made"
expect 1 "$work/none.txt" "$work/w3.txt" --data "$installed"
[ -e "$work/w3.txt" ] && fail "written without a dungeon"
expect 1 "$data/allkinds.txt" "$work/w3.txt" --data "$work"
[ -e "$work/w3.txt" ] && fail "written without an installation"
expect 2 "$data/allkinds.txt" "$work/w1.txt" --data "$installed" --exclude no_such_item
cmp -s "$work/w1.txt" "$work/keep.txt" || fail "a bad use changed the output"
expect 2 "$data/allkinds.txt"
expect 2 "$data/allkinds.txt" "$work/w3.txt" --seed x
expect 2 "$data/allkinds.txt" "$work/w3.txt" --colour red
expect 2 "$work/w1.VYR" "$work/w3.txt"
echo "ok"
