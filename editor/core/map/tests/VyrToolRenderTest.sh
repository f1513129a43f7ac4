#!/bin/bash
# vyrtool render-level, render-tile, render-magicmap and export-level: the
# fixture dungeon of every kind of item drawn as the editor draws it. Each writes a PNG of
# the expected size, the same picture every run; render-tile lists the
# arrows of the tile, the targets of targets with --recurse. A level too
# large for the scale fails (1); a level the dungeon lacks, or arguments
# that do not fit, are wrong usage (2).
set -u
tool="$1"
installed="$2"
fixtures="$3"
. "$(dirname "$0")/../../../../support/tests/TestScript.sh"
# The fixture names its pictures and sounds relative to its folder.
cd "$fixtures" || fail "no fixture folder"
run() {  # run CODE ARGUMENTS...: runs vyrtool and checks its exit code
  local code="$1"
  shift
  "$tool" "$@" --data "$installed" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  [ $status -eq "$code" ] || { cat "$work/err.txt"; fail "$* gave $status, expected $code"; }
}
# size PNG: "WIDTH HEIGHT" of the picture.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'; }

run 0 render-level allkinds.txt 0 "$work/a.png" --highlight --hash
grep -Eqx '[0-9a-f]{16}' "$work/out.txt" || fail "render-level --hash: $(cat "$work/out.txt")"
first=$(cat "$work/out.txt")
run 0 render-level allkinds.txt 0 "$work/b.png" --hash --highlight
[ "$(cat "$work/out.txt")" = "$first" ] || fail "two runs drew two pictures"
cmp -s "$work/a.png" "$work/b.png" || fail "two runs wrote two files"
[ "$(size "$work/a.png")" = "1096 1096" ] || fail "size at 0.6666: $(size "$work/a.png")"
run 0 render-level allkinds.txt 1 "$work/c.png" --scale 1.0 --labels --no-icons
[ "$(size "$work/c.png")" = "264 216" ] || fail "size of level 1 at 1.0: $(size "$work/c.png")"
[ ! -s "$work/out.txt" ] || fail "render-level without --hash printed: $(cat "$work/out.txt")"
run 1 render-level allkinds.txt 0 "$work/d.png" --scale 10
grep -q "too large" "$work/err.txt" || fail "too large: $(cat "$work/err.txt")"
[ ! -e "$work/d.png" ] || fail "a picture too large was written"
run 2 render-level allkinds.txt 2 "$work/d.png"
run 2 render-level allkinds.txt 0 "$work/d.png" --scale 0
run 2 render-level allkinds.txt 0 "$work/d.png" --zoom
run 1 render-level missing.txt 0 "$work/d.png"

run 0 render-tile allkinds.txt 0 18 2 "$work/t.png"
sort "$work/out.txt" > "$work/arrows.txt"
printf '%s\n' "arrow 18,2,0 0,0,0 activate" "arrow 18,2,0 0,0,0 toggle" "arrow 18,2,0 1,0,0 toggle" \
  "arrow 18,2,0 2,0,0 toggle" | diff - "$work/arrows.txt" || fail "the arrows of the lever tile"
run 0 render-tile allkinds.txt 0 12 8 "$work/t.png"
grep -qx "arrow 11,2,0 9,2,0 activate" "$work/out.txt" && fail "a target's own target without --recurse"
run 0 render-tile allkinds.txt 0 12 8 "$work/t.png" --recurse --hash
grep -qx "arrow 11,2,0 9,2,0 activate" "$work/out.txt" || fail "--recurse: $(cat "$work/out.txt")"
head -1 "$work/out.txt" | grep -Eqx '[0-9a-f]{16}' || fail "render-tile --hash comes first"
run 0 render-tile allkinds.txt 0 5 5 "$work/e.png"
[ "$(size "$work/e.png" | cut -d' ' -f2)" = "82" ] || fail "an empty tile: $(size "$work/e.png")"
run 2 render-tile allkinds.txt 0 5 "$work/e.png"

run 0 render-magicmap allkinds.txt 0 "$work/m.png"
[ "$(size "$work/m.png")" = "448 448" ] || fail "magic map size: $(size "$work/m.png")"
run 0 render-magicmap allkinds.txt 1 "$work/m.png"
[ "$(size "$work/m.png")" = "56 42" ] || fail "magic map of level 1: $(size "$work/m.png")"
# u32 FILE OFFSET: a little-endian 32-bit number of the file.
u32() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }
run 0 export-level allkinds.txt 0 "$work/x.bmp"
[ "$(head -c2 "$work/x.bmp")" = "BM" ] || fail "export-level: no bitmap"
[ "$(u32 "$work/x.bmp" 18) $(u32 "$work/x.bmp" 22)" = "448 448" ] || fail "export-level size"
[ "$(stat -c %s "$work/x.bmp")" = "$((54 + 448 * 3 * 448))" ] || fail "export-level file size"
run 0 export-level allkinds.txt 1 "$work/y.bmp"
[ "$(u32 "$work/y.bmp" 18) $(u32 "$work/y.bmp" 34)" = "56 $((168 * 42))" ] || fail "export-level rows of level 1"
run 1 export-level allkinds.txt 0 "$work/missing/x.bmp"
run 2 export-level allkinds.txt 2 "$work/x.bmp"
run 2 export-level allkinds.txt 0 "$work/x.bmp" --hash
echo "ok"
