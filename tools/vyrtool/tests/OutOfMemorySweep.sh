#!/bin/bash
# Memory that runs out, swept with the allocation-failure hook
# (VYR_FAIL_ALLOCATION=N) over six runs in copies of the starter
# installation: vyrtool compile (the installation's load and a compile),
# vyrtool sim over a saved game with --save (a saved game's load and a
# save), the game headless compiling the sample text, resuming a saved game
# to save it again, playing a compiled dungeon to a win, which stores its
# hall of fame into the module, and starting a recording (Ctrl+R), whose
# sweep starts where the key is pressed. Each run is made once without a
# failure, which tells how many allocations it makes, then with the N-th
# failing for every STRIDE-th N and the last (every N for a stride of 1),
# and once with every allocation failing from the middle one on.
# Each must end as the run without the failure does, or as out of memory
# with exit 1 (vyrtool's line naming a file, the game's terminal error 3),
# without a sanitizer report or a temporary file; vyrtool changing no file
# but its compile log, the game none but those the run without the failure
# writes (its compile log, written as the compile goes, may be cut short,
# and so may a recording that has started, past its head).
#
# The smallest steps of a run's load (the sounds bundle of the
# installation, the game's save of a resumed game) take some 35
# allocations, so make test's stride of 24 fails inside every step: the
# installation's bundles, the module, the saved game, the fonts and
# pictures, the save and the hall of fame's store. That is some 1,100 runs,
# 450 s of processor time: within 4 minutes on two cores with JOBS=2. make
# oom-sweep's stride of 1 makes some 25,000 runs, hours.
#
# A STRIDE of lastK fails only each of the last K allocations (and memory
# that stays out from the middle on): the end of a run, where its files are
# placed.
#
# usage: OutOfMemorySweep.sh TOOL GAME INSTALLATION CONTENT STRIDE [JOBS [CASE...]]
set -u
# The runs are made in folders of their own: paths given relative to here
# (as make oom-sweep gives them) are made absolute.
tool=$(realpath "$1")
game=$(realpath "$2")
installed=$(realpath "$3")
content=$(realpath "$4")
stride="$5"
jobs="${6:-1}"
shift $(($# < 6 ? $# : 6))
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
sources="$(dirname "$0")/../../.."
[[ "$stride" =~ ^(last)?[1-9][0-9]*$ ]] || fail "the stride must be a whole number from 1, or lastK: $stride"

notice="^VYR_FAIL_ALLOCATION: allocation [0-9]* failed$"
counted="^VYR_FAIL_ALLOCATION: [0-9]* allocations, none failed$"
# A setting no run reaches, which makes the run tell its count.
never=999999999999

# The installation with the sample text, and an old log and module beside
# it that a run which fails must leave as they are.
mkdir -p "$work/base/Modules"
cp -r "$installed/Data" "$work/base/"
printf 'FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n' > "$work/base/config.txt"
cp "$content/Modules/Sample.txt" "$work/base/Modules/"
echo "an old log" > "$work/base/Modules/Sample.log"
echo "an old module" > "$work/base/Modules/Sample.VYR"
# The same compiled, with a saved game in its first slot and an old one in
# its second.
cp -r "$work/base" "$work/saved"
(cd "$work/saved" && "$tool" compile Modules/Sample.txt --data . > /dev/null &&
  "$tool" sim Modules/Sample.VYR --data . --ticks 20 --seed 3 --save Modules/Sample.SV0 > /dev/null) ||
  fail "the saved game cannot be made"
echo "an old save" > "$work/saved/Modules/Sample.SV1"
# A dungeon won quickly, compiled, for the hall of fame's store.
mkdir -p "$work/won/Modules"
cp -r "$installed/Data" "$work/base/config.txt" "$work/won/"
cp "$sources/game/world/tests/data/TriggerTargets.txt" "$work/won/Modules/Way.txt"
(cd "$work/won" && "$tool" compile Modules/Way.txt --data . > /dev/null) || fail "the won dungeon cannot be compiled"

# The game resumes its only saved game (the entrance's resume switch, then
# the loaded game's OK), then saves it again as "A" from the game menu.
resume_and_save="state 12
wait 5
move 555 168
ldown
lup
state 106
key 13
state 50
wait 5
key 17
key 83
keyup 83
keyup 17
state 100
move 118 291
ldown
lup
state 107
key 65
key 13
state 112
wait 3
exit"

# Each case: its name, the folder it starts from, the program (tool or
# game) and its arguments; a game's case also its input script and the
# seed and frame time it is played with.
cases=(
  "tool-compile|base|tool|compile Modules/Sample.txt --data ."
  "tool-save|saved|tool|sim Modules/Sample.SV0 --data . --ticks 5 --seed 1 --save Modules/Sample.SV1"
  "game-compile|base|game|Modules/Sample.txt"
  "game-save|saved|game|Modules/Sample.VYR"
  "game-win|won|game|Modules/Way.VYR"
  "game-record|saved|game|Modules/Sample.VYR"
)
# Run only when named: vyrtool trials makes some 120,000 allocations, most
# of them compiles the cases above sweep; its end, where its file is placed,
# is swept by the test out-of-memory.trials (the last 24).
named_only=(
  "tool-trials|base|tool|trials Modules/Sample.txt Modules/Trials.txt --seed 1 --data ."
)
script_of() {
  case "$1" in
    game-compile) printf 'state 9\nwait 2\nexit\n' ;;
    game-save) echo "$resume_and_save" ;;
    game-win) cat "$sources/game/shell/tests/data/win-store-hall.input" ;;
    game-record) printf 'state 12\nkey 13\nstate 50\nwait 5\nkey 17\nkey 82\nkeyup 17\nwait 5\nkey 38\nwait 20\nexit\n' ;;
    # The same up to the Ctrl key, where it exits.
    game-record-before) printf 'state 12\nkey 13\nstate 50\nwait 5\nexit\n' ;;
  esac
}
# Sets start: the allocations before a case's own work, which other cases
# sweep, so that its sweep starts after them (0: at the first). The
# recording's start: those of the run that exits where Ctrl+R is pressed,
# less a margin for the few that run's shutdown makes.
sweep_start() {
  start=0
  [ "$1" = game-record ] || return 0
  run game-record-before saved game Modules/Sample.VYR 0
  local before
  before=$(sed -n 's/^VYR_FAIL_ALLOCATION: \([0-9]*\) allocations, none failed$/\1/p' \
    "$work/runs/game-record-before-0/run.err")
  [ -n "$before" ] || fail "game-record: the run up to Ctrl+R tells no count"
  start=$((before > 100 ? before - 100 : 0))
}
played_with() {
  case "$1" in
    game-win) echo "VYR_SEED=5085 VYR_FRAME_MS=170" ;;
    *) echo "VYR_SEED=7 VYR_FRAME_MS=16" ;;
  esac
}

# The files of a folder as "path hash", the compile logs without their
# times; the run's own files (its input, output and errors) left out.
state() {
  (cd "$1" && {
    find . -type f ! -name input.txt ! -name 'run.*' ! -name '*.log' -printf '%P\0' | xargs -0 -r md5sum |
      awk '{ print substr($0, 35), $1 }'
    local log hash
    for log in $(find . -type f -name '*.log' -printf '%P\n'); do
      hash=$(grep -v '^Starts: \|^Ends: ' "$log" | md5sum)
      echo "$log ${hash%% *}"
    done
  } | sort)
}

# Runs a case in a fresh copy of its folder, into $work/runs/NAME-N; N 0
# runs it without the hook.
run() {
  local name="$1" from="$2" program="$3" arguments="$4" n="$5"
  local dir="$work/runs/$name-$n"
  rm -rf "$dir"
  cp -r "$work/$from" "$dir"
  local hook=(VYR_FAIL_ALLOCATION="$n")
  [ "$n" != 0 ] || hook=(VYR_FAIL_ALLOCATION="$never")
  # shellcheck disable=SC2086
  if [ "$program" = tool ]; then
    (cd "$dir" && env "${hook[@]}" "$tool" $arguments > run.out 2> run.err; echo $? > ../$name-$n.rc)
  else
    script_of "$name" > "$dir/input.txt"
    # shellcheck disable=SC2046
    (cd "$dir" && env "${hook[@]}" VYR_HEADLESS=1 $(played_with "$name") VYR_INPUT=input.txt \
      timeout -k 5 300 "$game" $arguments > run.out 2> run.err; echo $? > ../$name-$n.rc)
  fi
}

# The files of a run that failed, against the folder it started from (what
# was there) and the run without the failure (what it writes). vyrtool's
# leaves each as it was but its compile log, which may be that run's; the
# game's may have done some of that run's work before it failed (a module
# compiled and written), and its compile log, written as the compile goes,
# may hold the first lines of that run's log alone.
check_files() {
  local name="$1" from="$2" dir="$3" program="$4" files="$5" n="$6"
  local temporaries
  temporaries=$(find "$dir" -name '.vyrtmp-*' | head -3)
  [ -z "$temporaries" ] || fail "$name N=$n: a temporary file is left: $temporaries"
  local file hash
  while read -r file hash; do
    if [ "$program" = game ] || [[ "$file" == *.log ]]; then
      grep -qxF "$file $hash" "$work/$name.state" && continue
    fi
    if [ "$program" = game ] && [[ "$file" == *.log ]]; then
      local cut expected
      cut=$(grep -v '^Starts: \|^Ends: ' "$dir/$file")
      expected=$(grep -v '^Starts: \|^Ends: ' "$work/runs/$name-0/$file")
      # Empty, it is cut before its first line.
      { [ -z "$cut" ] || [ "${expected#"$cut"}" != "$expected" ]; } && continue
    fi
    # A recording that started is kept, cut short: it holds the whole head.
    if [ "$program" = game ] && [[ "$file" == *.rec ]]; then
      local head="$work/runs/$name-0/$file"
      cmp -s -n "$(recording_head_length "$head")" "$dir/$file" "$head" && continue
    fi
    fail "$name N=$n: $file was changed by a run that failed: $(diff "$dir/$file" "$work/runs/$name-0/$file" | head -5)"
  done < <(grep -vxF -f "$work/$from.state" "$files")
  while read -r file hash; do
    [ -e "$dir/$file" ] || fail "$name N=$n: $file was removed by a run that failed"
  done < "$work/$from.state"
}

# The bytes of a recording's head: the module path's length and the path,
# the saved game's length (most significant byte first) and the saved
# game, the random state.
recording_head_length() {
  local path saved
  path=$(od -An -tu1 -N1 "$1" | tr -d ' ')
  saved=$(od -An -tu1 -j $((1 + path)) -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')
  echo $((1 + path + 4 + saved + 4))
}

# What the run with the N-th allocation failing must have done.
check() {
  local name="$1" from="$2" program="$3" n="$4"
  local dir="$work/runs/$name-$n" base="$work/runs/$name-0" told="$work/runs/$name-$n.told"
  local rc
  rc=$(< "$work/runs/$name-$n.rc")
  [[ "$(< "$dir/run.err")" != *Sanitizer* && "$(< "$dir/run.err")" != *"runtime error"* ]] ||
    fail "$name N=$n: $(head -20 "$dir/run.err")"
  grep -v "$notice\|$counted" "$dir/run.err" > "$told"
  state "$dir" > "$dir.files"
  if [ "$rc" = "$(< "$work/runs/$name-0.rc")" ] && [ "$(< "$dir/run.out")" = "$(< "$base/run.out")" ] &&
    [ "$(< "$told")" = "$(< "$work/runs/$name-0.told")" ] && [ "$(< "$dir.files")" = "$(< "$work/$name.state")" ]; then
    return
  fi
  grep -q "$notice" "$dir/run.err" ||
    fail "$name N=$n: no allocation failed, yet the run differs (exit $rc): $(head -5 "$dir/run.err")"
  [ "$rc" = 1 ] || fail "$name N=$n: exit $rc, not as without the failure nor out of memory: $(head -5 "$told")"
  if [ "$program" = tool ]; then
    grep -qx "vyrtool [a-z-]*\(: [^:]*\)\?: out of memory" "$told" && [ "$(wc -l < "$told")" = 1 ] ||
      fail "$name N=$n: not told as out of memory: $(head -5 "$told")"
    # What the run printed before is at most the start of what it prints.
    [ "$(head -c "$(wc -c < "$dir/run.out")" "$base/run.out")" = "$(cat "$dir/run.out")" ] ||
      fail "$name N=$n: it printed what the run without the failure does not"
  else
    # Terminal error 3: its heading and the path alone, and the box's last
    # words where it comes before the screen can show it.
    local path rest
    path=$(sed -n 4p "$told")
    rest=$(sed -n '5,$p' "$told" | tr -d '\n')
    [ "$(sed -n 1,3p "$told")" = "$(printf 'Vyrhold - Terminal Error\nCritical Error - Terminating Program\n')" ] &&
      [[ -z "$path" || -e "$dir/$path" || "$path" == *.VYR || "$path" == *.SV? || "$path" == *.rec ]] &&
      [[ -z "$rest" || "$rest" == "Attempting to terminate now." ]] ||
      fail "$name N=$n: not told as terminal error 3: $(head -8 "$told")"
  fi
  check_files "$name" "$from" "$dir" "$program" "$dir.files" "$n"
}

# A run with the N-th allocation failing and its check, made in the
# background: what fails is kept in $work/failed-NAME-N.
run_and_check() {
  local name="$1" from="$2" program="$3" arguments="$4" n="$5"
  run "$name" "$from" "$program" "$arguments" "$n"
  (check "$name" "$from" "$program" "$n") > "$work/runs/$name-$n.verdict" 2>&1 ||
    mv "$work/runs/$name-$n.verdict" "$work/failed-$name-$n"
  rm -rf "$work/runs/$name-$n" "$work/runs/$name-$n".*
}

# Ends the test with the first failure any run has met, once the runs
# under way are over.
stop_at_a_failure() {
  local failed
  failed=$(find "$work" -maxdepth 1 -name 'failed-*' | head -1)
  [ -z "$failed" ] && return
  wait
  cat "$failed"
  exit 1
}

for from in base saved won; do state "$work/$from" > "$work/$from.state"; done
mkdir -p "$work/runs"
runs=0
for entry in "${cases[@]}" "${named_only[@]}"; do
  IFS='|' read -r name from program arguments <<< "$entry"
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  if [ $# -eq 0 ] && printf '%s\n' "${named_only[@]}" | grep -qxF "$entry"; then continue; fi
  run "$name" "$from" "$program" "$arguments" 0
  [ "$(cat "$work/runs/$name-0.rc")" = 0 ] || fail "$name: the run without a failure fails: $(head -5 "$work/runs/$name-0/run.err")"
  last=$(sed -n 's/^VYR_FAIL_ALLOCATION: \([0-9]*\) allocations, none failed$/\1/p' "$work/runs/$name-0/run.err")
  [ -n "$last" ] || fail "$name: the run without a failure tells no count"
  grep -v "$counted" "$work/runs/$name-0/run.err" > "$work/runs/$name-0.told"
  state "$work/runs/$name-0" > "$work/$name.state"
  sweep_start "$name"
  if [[ "$stride" == last* ]]; then
    chosen=$(seq "$((last - ${stride#last} + 1 > 1 ? last - ${stride#last} + 1 : 1))" "$last")
  else
    chosen=$( (seq $((start + stride)) "$stride" "$last"; echo "$last") | uniq)
  fi
  # And memory that stays out from the middle on, as it does for real: what
  # the failure's own report needs fails too.
  middle=$((start + (last - start + 1) / 2))
  chosen="$chosen $middle+"
  for n in $chosen; do
    while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n; done
    stop_at_a_failure
    run_and_check "$name" "$from" "$program" "$arguments" "$n" &
    runs=$((runs + 1))
  done
  wait
  stop_at_a_failure
  after=""
  [ "$start" = 0 ] || after=" after $start"
  echo "$name: $last allocations, $(($(wc -w <<< "$chosen") - 1)) failed in turn ($([[ "$stride" == last* ]] && echo "the ${stride#last} last" || echo "one in $stride$after and the last")), all from $middle on"
done
echo "ok ($runs runs with a failure)"
