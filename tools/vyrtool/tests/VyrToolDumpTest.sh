#!/bin/bash
# vyrtool dump: refuses what it cannot load with the load's result.
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" dump 2>/dev/null; [ $? -eq 2 ] || fail "no file is a usage error"
"$tool" dump "$work/x.VYR" --seed nine 2>/dev/null; [ $? -eq 2 ] || fail "a bad seed is a usage error"
message=$("$tool" dump "$work/none.VYR" 2>&1); [ $? -eq 1 ] || fail "missing file"
echo "$message" | grep -q "did not load (1)" || fail "missing file message: $message"

printf 'x' > "$work/hdr.bin"
"$tool" bundle create "$work/old.VYR" --id VYRMV50 HDR="$work/hdr.bin" || fail "create"
message=$("$tool" dump "$work/old.VYR" 2>&1); [ $? -eq 1 ] || fail "unknown version"
echo "$message" | grep -q "did not load (8)" || fail "unknown version message: $message"
echo PASS
