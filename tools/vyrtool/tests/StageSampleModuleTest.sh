#!/bin/bash
# The build's staging of the sample module: compiled when missing or when the
# text changed, and never over a module whose hall of fame holds a won game.
# A stand-in for vyrtool logs its calls and answers dump with a hall whose
# first score is $HALL_SCORE.
set -u
script="$1"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

cat > "$work/tool" <<'END'
#!/bin/bash
echo "$1" >> "$CALLS"
case "$1" in
  dump) printf 'module name="S"\nhighscore 0 "A B" 7 %s 100 0 NULL\n' "$HALL_SCORE" ;;
  compile) echo "compiled $(cat "$2")" > "${2%.txt}.VYR" ;;
esac
END
chmod +x "$work/tool"
export CALLS="$work/calls"

# stage TEXT HALL_SCORE: runs the script once; prints the tool's calls.
stage() {
  printf '%s' "$1" > "$work/Sample.txt"
  : > "$CALLS"
  HALL_SCORE=$2 cmake -DTOOL="$work/tool" -DDATA="$work" -DTEXT="$work/Sample.txt" \
    -DMODULE="$work/Sample.VYR" -DSTAMP="$work/stamp" -P "$script" > "$work/out" 2>&1 ||
    fail "the script failed: $(cat "$work/out")"
  tr '\n' ' ' < "$CALLS"
}

# text, first score of the hall, the calls expected, what the module holds after
while IFS='|' read -r text score calls module why; do
  got=$(stage "$text" "$score")
  [ "$got" = "$calls" ] || fail "$why: calls \"$got\", expected \"$calls\""
  [ "$(cat "$work/Sample.VYR")" = "$module" ] || fail "$why: the module holds $(cat "$work/Sample.VYR")"
done <<'END'
one|-999999999|compile |compiled one|no module yet: compiled
one|-999999999||compiled one|the same text: left alone
two|-999999999|dump compile |compiled two|a changed text over an empty hall: compiled
two|1250||compiled two|the same text, a hall with entries: left alone
three|1250|dump |compiled two|a changed text over a hall with entries: kept
three|-5|dump |compiled two|a negative score is an entry too: kept
three|-999999999|dump compile |compiled three|the hall emptied: compiled
END
stage four 1250 > /dev/null
grep -q "Sample.VYR keeps its hall of fame" "$work/out" || fail "a kept module is not told: $(cat "$work/out")"

rm "$work/Sample.VYR"
[ "$(stage three 1250)" = "compile " ] || fail "a missing module is compiled whatever the stamp says"
echo "PASS"
