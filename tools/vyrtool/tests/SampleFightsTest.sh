#!/bin/bash
# The sample's first fights can be won by a new party: the four champions of
# the entrance hall, the front pair punching every nine ticks (the blow and
# its rest) and the party never stepping away, kill the skeleton and the two
# beetles of the first level with every champion alive, whatever the seed.
set -u
tool="$1"
installed="$2"
content="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

cp "$content/Modules/Sample.txt" "$work/"

# A fight script: the party stands at X Y (stored coordinates) of level 0
# facing FACING and its front pair punches from the next tick on.
fight() {
  local x=$1 y=$2 facing=$3
  printf '@1 mirror mirror_bryn join\n@1 mirror mirror_calla join\n@1 mirror mirror_dorek join\n'
  printf '@2 party %s %s 0 %s\n' "$x" "$y" "$facing"
  for tick in $(seq 3 9 300); do
    printf '@%s attack 0 ATTACK_METHOD_PUNCH\n@%s attack 1 ATTACK_METHOD_PUNCH\n' "$tick" "$tick"
  done
}

fight 10 12 3 > "$work/skeleton.script"  # east of the skeleton, facing it
fight 14 8 0 > "$work/beetles.script"    # south of the beetles, facing them

declare -A monsters=([skeleton]='skeleton_1' [beetles]='beetle_1|beetle_2')
for foe in skeleton beetles; do
  for seed in 1 2 3 4 5; do
    "$tool" sim "$work/Sample.txt" --data "$installed" --ticks 300 --seed "$seed" \
      --script "$work/$foe.script" > "$work/out.txt" || fail "$foe, seed $seed: the run"
    [ "$(grep -c '^Member ' "$work/out.txt")" -eq 4 ] || fail "$foe, seed $seed: not four members"
    if grep '^Member ' "$work/out.txt" | grep -q ' health=0 '; then
      fail "$foe, seed $seed: a champion died: $(grep '^Member ' "$work/out.txt" | tr '\n' ';')"
    fi
    if grep -qE "^monster #[0-9]+ (${monsters[$foe]}) " "$work/out.txt"; then
      fail "$foe, seed $seed: still standing after fifty seconds of blows"
    fi
  done
done
echo "ok"
