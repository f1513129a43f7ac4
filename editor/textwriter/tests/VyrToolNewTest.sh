#!/bin/bash
# vyrtool new: the new dungeon's text holds the test champion, its party, one
# level with one open cell and no items; it compiles without critical errors
# and is written again unchanged. The exit code says whether the text was
# written (0), not (1), or the command was used wrongly (2).
set -u
tool="$1"
installed="$2"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
expect() {  # expect CODE ARGUMENTS...: runs new and checks its exit code
  local code="$1"
  shift
  "$tool" new "$@" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  [ $status -eq "$code" ] || { cat "$work/err.txt"; fail "new $* gave $status, expected $code"; }
}
# section TITLE: the lines of the section in n.txt after its title, up to the next header block.
section() { awk -v title="[$1]" '$0 == title { on = 1; next } on && /^\/\*/ { exit } on' "$work/n.txt"; }

expect 0 "$work/n.txt" --data "$installed"
grep -qx "Critical Errors: 0" "$work/out.txt" || { cat "$work/err.txt"; fail "critical errors in the new dungeon"; }
"$tool" compile "$work/n.txt" --data "$installed" > "$work/compile.txt" || { cat "$work/n.log"; fail "compile"; }
grep -qx "Critical Errors: 0" "$work/compile.txt" || { cat "$work/n.log"; fail "the new dungeon compiles with critical errors"; }

tab=$'\t'
champion="CHARACTER_TEST${tab}${tab}NAME=(TEST)${tab}${tab}${tab}${tab}${tab}${tab}${tab}GENDER=(M)${tab}STATS=(999,999,999)${tab}EXP=(15.0,15.0,15.0,15.0)${tab}ATTRS=(255,255,255,255,255,255)${tab}HIDDEN=(100,100,100,100,100,100)${tab}OTHER=(30000,30000,0,0)${tab}BITMAPS=(PORTRAIT_MIRROR:BITMAP_PORTRAIT_KOL,PORTRAIT_PARTY:BITMAP_PORTRAIT_KOL,HAND_WEAPON:BITMAP_ICON_PARTY_HAND,HAND_MOUSE:NULL)${tab}METHODS=(ATTACK_METHOD_PUNCH,ATTACK_METHOD_KICK,ATTACK_METHOD_WAR_CRY)${tab}BONES=(MISC_BONES)"
[ "$(section Characters | grep -v '^$')" == "$champion" ] || fail "the champion's line: $(section Characters)"
[ "$(section Party | grep -v '^$')" == "CHARACTER_TEST" ] || fail "[Party]: $(section Party)"
[ "$(section Items | grep -v '^$')" == "; Level 0" ] || fail "[Items]: $(section Items)"
section Layout > "$work/layout.txt"
grep -qx "; Level 0" "$work/layout.txt" || fail "no level comment"
grep -qx "SIZE.........=(32,32)" "$work/layout.txt" || fail "no size of 32 by 32"
grep -E '^[01]+$' "$work/layout.txt" > "$work/rows.txt"
[ "$(wc -l < "$work/rows.txt")" -eq 32 ] || fail "not 32 rows"
[ "$(head -1 "$work/rows.txt")" == "1$(printf '0%.0s' {1..31})" ] || fail "first row: $(head -1 "$work/rows.txt")"
[ "$(tail -n +2 "$work/rows.txt" | sort -u)" == "$(printf '0%.0s' {1..32})" ] || fail "other rows not all solid"

"$tool" resave "$work/n.txt" "$work/n2.txt" --data "$installed" > /dev/null 2>&1 || fail "resave"
cmp -s "$work/n.txt" "$work/n2.txt" || fail "written again, the new dungeon changed"

expect 1 "$work/missing/n.txt" --data "$installed"
[ -e "$work/missing" ] && fail "a folder was made"
expect 1 "$work/n3.txt" --data "$work"
[ -e "$work/n3.txt" ] && fail "written without an installation"
expect 2
expect 2 "$work/n3.txt" "$work/n4.txt"
expect 2 "$work/n3.txt" --seed 3
echo "ok"
