#!/bin/bash
# vyrtool viewshot: the sample's entrance hashes as the media test's golden,
# the picture is written, a party's-tile cell shows on the party's own tile,
# and bad places and arguments are refused.
set -u
tool="$1"
installed="$2"
content="$3"
goldens="$4"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

cp "$content/Modules/Sample.txt" "$work/"
shot() { "$tool" viewshot "$work/Sample.txt" --data "$installed" "$@"; }

golden=$(awk '$1 == "sample-entrance" { print $2 }' "$goldens")
[ -n "$golden" ] || fail "no golden for the entrance"
out=$(shot --at 3,2,0,EAST --out "$work/entrance.png") || fail "the entrance"
[ "$out" = "hash $golden" ] || fail "entrance: $out, golden $golden"
[ "$(head -c 8 "$work/entrance.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  fail "no PNG written"

lit=$(shot --at 3,2,0,EAST --light 600) || fail "a brighter light"
[ "$lit" != "$out" ] || fail "a light of 600 draws as normal light does"
[ "$(shot --at 3,2,0,EAST --light 300)" = "$out" ] || fail "a light of 300 is not normal light"
[ "$(shot --at 3,2,0,EAST --set SLOW_WAKING=YES --wake 75 --light 400)" = \
  "$(shot --at 3,2,0,EAST --set SLOW_WAKING=YES --light 200)" ] || fail "slow waking"

[ "$(shot --at 3,2,0,EAST --set SCALE_CLOUDS=NO --set FLIGHT_ARC=NO)" = "$out" ] ||
  fail "the cloud and flight switches change a view without clouds or flights"

# The loaded sample with a party's-tile fitting on the cell of the two loaves:
# one of them shows at the party's feet wherever it stands.
cp "$work/Sample.txt" "$work/Partys.txt"
printf 'partys\tWALLITEM_PARTYS_TILE\t1\t4\t0\tNORTH\n' >> "$work/Partys.txt"
partys=$("$tool" viewshot "$work/Partys.txt" --data "$installed" --at 3,2,0,EAST) ||
  fail "the sample with a party's-tile fitting"
[ "$partys" != "$out" ] || fail "the party's-tile cell is not drawn on the own tile"

shot --at 3,2,0 2>/dev/null; [ $? -eq 2 ] || fail "a place without facing is a usage error"
shot --at 3,2,0,UP 2>/dev/null; [ $? -eq 2 ] || fail "an unknown facing is a usage error"
shot --at 3,2,0,EAST --set FOG=YES 2>/dev/null; [ $? -eq 2 ] || fail "an unknown switch"
"$tool" viewshot "$work/Sample.txt" --at 3,2,0,EAST 2>/dev/null; [ $? -eq 2 ] || fail "no --data"
message=$(shot --at 3,2,7,EAST 2>&1); [ $? -eq 1 ] || fail "a level the module lacks"
echo "$message" | grep -q "the place is not on a level" || fail "off-level message: $message"
echo "ok"
