#!/bin/bash
# vyrtool bundle: create, list and extract give the blocks back byte for byte
# (what it refuses is in VyrToolErrorsTest.sh).
set -u
tool="$1"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

printf 'header\0bytes' > "$work/hdr.bin"
head -c 30000 /dev/urandom > "$work/noise.bin"
yes "the party enters a dark corridor" | head -c 50000 > "$work/text.txt"

"$tool" bundle create "$work/b.dat" --id VYRTEST HDR="$work/hdr.bin" NOISE="$work/noise.bin" \
  TEXT="$work/text.txt:packed" || fail "create"
listing=$("$tool" bundle list "$work/b.dat") || fail "list"
echo "$listing" | grep -qx "identifier VYRTEST" || fail "identifier in: $listing"
echo "$listing" | grep -qx "blocks 3" || fail "count in: $listing"
echo "$listing" | grep -qP "^HDR\t12$" || fail "HDR size in: $listing"

"$tool" bundle extract "$work/b.dat" HDR "$work/hdr.out" && cmp -s "$work/hdr.bin" "$work/hdr.out" || fail "HDR"
"$tool" bundle extract "$work/b.dat" NOISE "$work/noise.out" && cmp -s "$work/noise.bin" "$work/noise.out" || fail "NOISE"
"$tool" bundle extract "$work/b.dat" TEXT "$work/text.out" --unpack && cmp -s "$work/text.txt" "$work/text.out" \
  || fail "TEXT"
"$tool" bundle extract "$work/b.dat" TEXT "$work/text.packed" || fail "packed TEXT"
[ "$(stat -c %s "$work/text.packed")" -lt 5000 ] || fail "TEXT was not stored packed"
echo "ok"
