#!/bin/bash
# vyrtool hudshot: saved games of the sample drawn panel by panel and
# screen by screen, each picture's hash against its golden; a PNG is
# written; bad arguments are refused. Set VYR_HUD_IMAGES=DIR to keep the
# pictures to look at.
set -u
tool="$1"
installed="$2"
content="$3"
goldens="$4"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

mkdir -p "$work/Modules"
cp -r "$installed/Data" "$work/"
cp "$content/Modules/Sample.txt" "$work/Modules/"
# Slot 0: the map in Arden's hand, the rune book in his pack; slot 1: the
# rune book in his hand.
save() {
  printf '%s\n' "${@:2}" > "$work/script.txt"
  "$tool" sim "$work/Modules/Sample.txt" --data "$work" --ticks 1 --seed 1 \
    --script "$work/script.txt" --save "$work/Modules/Sample.$1" > /dev/null ||
    fail "the saved game $1"
}
save SV0 "@1 mouse vault_map" "@1 swap 0 5" "@1 stow 0 vault_book nohands"
save SV1 "@1 mouse vault_book" "@1 swap 0 5"

shot() { "$tool" hudshot "$work" Modules/Sample.SV0 "$work/$1.png" "${@:2}"; }
while read -r name golden slot args; do
  case "$name" in ''|'#'*) continue ;; esac
  # shellcheck disable=SC2086
  out=$("$tool" hudshot "$work" "Modules/Sample.$slot" "$work/$name.png" $args) ||
    fail "$name: hudshot failed"
  [ "$out" = "hash $golden" ] || fail "$name: $out, golden $golden"
  if [ -n "${VYR_HUD_IMAGES:-}" ]; then cp "$work/$name.png" "$VYR_HUD_IMAGES/"; fi
done < "$goldens"
[ "$(head -c 8 "$work/party.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  fail "no PNG written"

shot x --draw nothing 2>/dev/null; [ $? -eq 2 ] || fail "an unknown drawing is a usage error"
shot x --draw party --runes 17 2>/dev/null; [ $? -eq 2 ] || fail "rune 7 is a usage error"
shot x --draw party --damage 1,2 2>/dev/null; [ $? -eq 2 ] || fail "two damages are a usage error"
message=$(shot x --draw sheet --member 3 2>&1); [ $? -eq 1 ] || fail "an empty party slot"
echo "$message" | grep -q "has no member in that party slot" || fail "empty slot message: $message"
# A saved game cut short is the game's terminal error, which ends the run
# at once: the compile log of its text, staged until the run's end, is
# left neither in place nor as a temporary beside it.
head -c 1500 "$work/Modules/Sample.SV0" > "$work/Modules/Cut.SV0"
cp "$work/Modules/Sample.txt" "$work/Modules/Cut.txt"
message=$("$tool" hudshot "$work" Modules/Cut.SV0 "$work/cut.png" --draw party 2>&1); [ $? -eq 1 ] ||
  fail "a saved game cut short"
echo "$message" | grep -qF "terminal error: File corrupt: Modules/Cut.SV0" || fail "cut short: $message"
left=$(ls -A "$work/Modules" | grep -v '^Sample\.\|^Cut\.\(SV0\|txt\)$')
[ -z "$left" ] || fail "a terminal error left: $left"
mv "$work/Modules/Sample.txt" "$work/Modules/Other.txt"
message=$(shot x --draw party 2>&1); [ $? -eq 1 ] || fail "a saved game without its module"
echo "$message" | grep -qF 'neither "Modules/Sample.VYR" nor "Modules/Sample.txt" is beside it' ||
  fail "no module: $message"
echo "ok"
