#!/bin/bash
# vyrtool sim over the trigger targets: a generator makes its one group and
# is spent, a shooter of one shot fires and leaves its wall, a destroyed fake
# wall leaves the tile open, a way out shown ends the game, a shop's counters
# trade when switches activate them; the sample's shooter sends its fireball
# east.
set -u
tool="$1"
installed="$2"
content="$3"
data="$4"
. "$(dirname "$0")/../../../../support/tests/TestScript.sh"

cp "$data/TriggerTargets.txt" "$work/"
sim() { "$tool" sim "$work/TriggerTargets.txt" --data "$installed" "$@"; }

cat > "$work/targets.script" <<'END'
@1 fire nest_relay
@2 fire gun_relay
@3 fire wall_relay
@4 fire nest_relay
END
sim --ticks 4 --seed 7 --script "$work/targets.script" > "$work/targets.txt" || fail "run"
nest=$(grep '^item #[0-9]* nest ' "$work/targets.txt")
[ -n "$nest" ] || fail "no generator in the dump"
[ "$(grep -c '^item #[0-9]* - MONSTER_BEETLE ' "$work/targets.txt")" -eq 4 ] ||
  fail "not four beetles made: $(grep -c MONSTER_BEETLE "$work/targets.txt")"
echo "$nest" | grep -q ': 0 0 0 MONSTER_BEETLE 300 8 -1 ' || fail "the generator is not spent: $nest"
[ "$(awk '/^party counters/ {print $11}' "$work/targets.txt")" = 4 ] ||
  fail "the generated monsters are not counted"
grep -q '^item #[0-9]* gun ' "$work/targets.txt" && fail "the shooter did not leave its wall"
grep -q '^item #[0-9]* - WEAPON_ARROW ' "$work/targets.txt" || fail "no arrow shot"
# Launched with range 32767, a few steps flown.
grep '^item #[0-9]* - WEAPON_ARROW ' "$work/targets.txt" | grep -q ' 327[0-9][0-9] 32767 ' ||
  fail "the arrow does not fly for ever"
grep -q '^item #[0-9]* false_wall ' "$work/targets.txt" && fail "the fake wall stands"
grep -qx 'ProgState 50' "$work/targets.txt" || fail "the game did not go on"

printf '@1 fire exit_relay\n' > "$work/exit.script"
sim --ticks 2 --seed 7 --script "$work/exit.script" > "$work/exit.txt" || fail "run to the exit"
grep -qx 'ProgState 65' "$work/exit.txt" || fail "the way out did not end the game"

# The shop trades only when a switch activates a counter: left alone, the
# twelve coins and the loaf stay where the text put them.
sim --ticks 4 --seed 7 > "$work/idle.txt" || fail "run of the idle shop"
[ "$(grep -c '^item #[0-9]* coin[0-9]* MISC_COIN_GOLD at 15,6,0,' "$work/idle.txt")" -eq 12 ] ||
  fail "a counter traded without being activated"
grep -q '^item #[0-9]* loaf FOOD_BREAD at 17,6,0,' "$work/idle.txt" || fail "the loaf was sold unasked"
printf '@2 fire buy_switch\n@3 fire sell_switch\n' > "$work/shop.script"
sim --ticks 4 --seed 7 --script "$work/shop.script" > "$work/shop.txt" || fail "run of the shop"
# Stored coordinates: the buy counter's (10,1) is 15,6, the sell counter's (12,1) is 17,6.
[ "$(grep -c '^item #[0-9]* - FOOD_BREAD at 15,6,0,' "$work/shop.txt")" -eq 1 ] || fail "no bread bought"
[ "$(grep -c '^item #[0-9]* - MISC_COIN_GOLD at 15,6,0,' "$work/shop.txt")" -eq 2 ] ||
  fail "not 2 coins of change for 12 paid for a price of 10"
grep -q '^item #[0-9]* loaf ' "$work/shop.txt" && fail "the loaf was not bought back"
[ "$(grep -c '^item #[0-9]* - MISC_COIN_GOLD at 17,6,0,' "$work/shop.txt")" -eq 5 ] ||
  fail "the loaf was not paid 5 coins"
# The one loaf in stock sold, and the loaf bought back in stock again.
grep -q '^item #[0-9]* shop_bread WALLITEM_SHOP_STOCK .* FOOD_BREAD 10 5 10 1 ' "$work/shop.txt" ||
  fail "the stock is not one loaf"

cp "$content/Modules/Sample.txt" "$work/"
printf '@1 fire creak_relay\n' > "$work/creak.script"
"$tool" sim "$work/Sample.txt" --data "$installed" --ticks 10 --seed 7 --script "$work/creak.script" \
  > "$work/creak.txt" || fail "run of the sample"
grep -q '^item #[0-9]* creak_shooter ' "$work/creak.txt" || fail "the sample's shooter is spent"
# Stored coordinates: the text's (3,7) is 8,12; range (a step flown), caster, source, east, power.
grep -q '^item #[0-9]* - SPELL_FIREBALL at 8,12,0,[0-3] .*: 327[0-9][0-9] 32767 -1 - 1 20$' "$work/creak.txt" ||
  fail "no fireball of power 20 flying east for ever from (3,7)"
echo "ok"
