#!/bin/bash
# vyrtool maze: the same seed gives the same maze, also on a small stack; the
# rows are the maze's cells; parameters outside the editor's ranges are
# refused with its words (exit 2).
set -u
tool="$1"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
refused() {  # refused WORDS ARGUMENTS...: maze refuses the arguments, saying WORDS
  local words="$1"
  shift
  "$tool" maze "$@" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  [ $status -eq 2 ] || fail "maze $* gave $status, expected 2"
  [ -s "$work/out.txt" ] && fail "maze $* printed a maze"
  [ -z "$words" ] || grep -qF "$words" "$work/err.txt" || fail "maze $*: $(cat "$work/err.txt")"
}

"$tool" maze 200 200 50 50 50 10 20 --seed 1 > "$work/a.txt" || fail "the largest maze"
"$tool" maze 200 200 50 50 50 10 20 --seed 1 > "$work/b.txt" || fail "the largest maze again"
cmp -s "$work/a.txt" "$work/b.txt" || fail "the same seed gave two mazes"
# Carving follows corridors as long as the maze without a deep call stack.
( ulimit -s 1024; "$tool" maze 200 200 50 50 50 10 20 --seed 1 > "$work/c.txt" ) || fail "on a small stack"
cmp -s "$work/a.txt" "$work/c.txt" || fail "a small stack gave another maze"
[ "$(wc -l < "$work/a.txt")" -eq 200 ] || fail "not 200 rows"
[ "$(grep -cE '^[01]{200}$' "$work/a.txt")" -eq 200 ] || fail "rows not of 200 cells"
grep -q 1 "$work/a.txt" || fail "nothing open"
"$tool" maze 200 200 50 50 50 10 20 --seed 2 > "$work/d.txt" || fail "seed 2"
cmp -s "$work/a.txt" "$work/d.txt" && fail "two seeds gave the same maze"

[ "$("$tool" maze 1 1 100 50 0 0 4 --seed 9)" == "1" ] || fail "one cell kept is not one open cell"
"$tool" maze 7 3 0 0 0 0 4 --seed 4 > "$work/e.txt" || fail "7 by 3"
[ "$(grep -cE '^[01]{7}$' "$work/e.txt")" -eq 3 ] || fail "7 by 3: $(cat "$work/e.txt")"

refused "Level must be between 1 and 200 tiles in size." 0 10 50 50 50 0 4 --seed 1
refused "Level must be between 1 and 200 tiles in size." 10 201 50 50 50 0 4 --seed 1
refused "Characteristics must be between 0 and 100%." 10 10 101 50 50 0 4 --seed 1
refused "Characteristics must be between 0 and 100%." 10 10 50 -1 50 0 4 --seed 1
refused "Characteristics must be between 0 and 100%." 10 10 50 50 200 0 4 --seed 1
refused "Number of rooms must be between 0 and 1000." 10 10 50 50 50 -2 4 --seed 1
refused "Number of rooms must be between 0 and 1000." 10 10 50 50 50 1001 4 --seed 1
refused "Average room size must be 4 or more." 10 10 50 50 50 1 3 --seed 1
refused "" 10 10 50 50 50 0 4
refused "" 10 10 50 50 50 0 --seed 1
refused "" 10 10 50 50 50 0 four --seed 1
refused "" 10 10 50 50 50 0 4 --seed x
refused "" 10 10 50 50 50 0 4 --seed 1 --size 3
echo "ok"
