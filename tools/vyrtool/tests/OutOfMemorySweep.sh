#!/bin/bash
# Memory that runs out, swept with the allocation-failure hook
# (VYR_FAIL_ALLOCATION=N) over six runs in copies of the starter
# installation: vyrtool compile (the installation's load and a compile),
# vyrtool sim over a saved game with --save (a saved game's load and a
# save), the game headless compiling the sample text, resuming a saved game
# to save it again, playing a compiled dungeon to a win, which stores its
# hall of fame into the module, and starting a recording (Ctrl+R). Each run
# is made once without a failure, which tells how many allocations it makes
# and where its steps begin and end (utilAllocationStep: the installation's
# bundles, a compile, a module or saved game loaded, the fonts and pictures
# made for it, a colour variant remade on the game's font, a save, a module
# written, the hall of fame's store), then with the N-th failing for chosen
# N, and once with every allocation failing from the middle one on. Each
# must end as the run without the failure does, or as out of memory with
# exit 1 (vyrtool's line naming a file, the game's terminal error 3),
# without a sanitizer report or a temporary file; vyrtool changing no file
# but its compile log, the game none but those the run without the failure
# writes (its compile log, written as the compile goes, may be cut short,
# and so may a recording that has started, past its head).
#
# STRIDE 1 (make oom-sweep) fails every allocation of every run in turn:
# some 25,000 runs, hours. A larger STRIDE (make test's 24) fails every
# STRIDE-th of each step's own allocations (those of the steps made inside
# it apart) and of each stretch before, between and after steps, and the
# last of each, so that every step fails somewhere and a making that hands
# out what it makes before its last allocation fails there; and it sweeps
# a step only in the run with the fewest allocations that reaches it. The
# runs of the game share their steps (they load the same installation,
# then a module...), those of vyrtool only within one command (compile
# makes the media's pictures as it loads; sim does not). A step is known
# by the steps it lies in: the module loaded again by the hall of fame's
# store is not the one loaded at the start. Between steps, each run is
# swept whole.
#
# Another run is one more line of cases below (and its input and seed in
# script_of and played_with): the steps it shares with a cheaper run of its
# program are left to that run, and a new step of the programs is one more
# utilAllocationStep where it begins.
#
# JOBS runs at a time; "auto" (the test's setting) is twice the processors
# make test runs on (VYR_TEST_JOBS, else 1), as a run waits part of its
# time (its files synced, the sound thread's end).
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
[ "$jobs" != auto ] || jobs=$((2 * ${VYR_TEST_JOBS:-1}))
shift $(($# < 6 ? $# : 6))
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
sources="$(dirname "$0")/../../.."
[[ "$stride" =~ ^(last)?[1-9][0-9]*$ ]] || fail "the stride must be a whole number from 1, or lastK: $stride"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || fail "the jobs must be a whole number from 1 or auto: $jobs"

notice="^VYR_FAIL_ALLOCATION: allocation [0-9]* failed$"
counted="^VYR_FAIL_ALLOCATION: [0-9]* allocations, none failed$"
stepped="^VYR_FAIL_ALLOCATION: step [^ ]* \(from\|to\) [0-9]*$"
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
  esac
}
played_with() {
  case "$1" in
    game-win) echo "VYR_SEED=5085 VYR_FRAME_MS=170" ;;
    *) echo "VYR_SEED=7 VYR_FRAME_MS=16" ;;
  esac
}

# A folder's files, one line each: "path<TAB>size time inode", sorted; the
# run's own files (its input, output and errors) left out.
listing() {
  (cd "$1" && find . -type f ! -name input.txt ! -name 'run.*' -printf '%P\t%s %T@ %i\n' | LC_ALL=C sort)
}

# The files of a folder as "path hash", sorted, the compile logs without
# their times. With FROM, the starting folder whose listing and state are
# kept in $work: a file with FROM's size, time and inode (its Data, linked,
# untouched) takes FROM's hash unread.
state() {
  local dir="$1" from="${2:-}"
  listing "$dir" > "$dir.listing"
  local kept=/dev/null hashes=/dev/null
  [ -z "$from" ] || { kept="$work/$from.listing"; hashes="$work/$from.state"; }
  awk -F'\t' -v hashes="$hashes" -v unread="$dir.unread" '
    BEGIN { while ((getline line < hashes) > 0) { split(line, f, " "); hash[f[1]] = f[2] } }
    FILENAME == ARGV[1] { same[$0]; next }
    $0 in same { print $1, hash[$1]; next }
    { print $1 > unread }' "$kept" "$dir.listing" > "$dir.same"
  (cd "$dir" && {
    cat "$dir.same"
    [ -s "$dir.unread" ] || exit 0
    grep -v '\.log$' "$dir.unread" | tr '\n' '\0' | xargs -0 -r md5sum | awk '{ print substr($0, 35), $1 }'
    local log hash
    for log in $(grep '\.log$' "$dir.unread"); do
      hash=$(grep -v '^Starts: \|^Ends: ' "$log" | md5sum)
      echo "$log ${hash%% *}"
    done
  } | LC_ALL=C sort)
  rm -f "$dir.same" "$dir.unread"
}

# A fresh copy of a starting folder in dir: its Data linked (the programs
# only read it, and a change shows in its size, time or inode), the rest
# copied, as the programs write there in place (the compile log).
copy_of() {
  local from="$1" dir="$2"
  mkdir "$dir"
  local entry
  for entry in "$work/$from"/*; do
    if [ "$(basename "$entry")" = Data ]; then cp -al "$entry" "$dir/"; else cp -r "$entry" "$dir/"; fi
  done
}

# Runs a case in a fresh copy of its folder, into $work/runs/NAME-N; N 0
# runs it without the hook.
run() {
  local name="$1" from="$2" program="$3" arguments="$4" n="$5"
  local dir="$work/runs/$name-$n"
  rm -rf "$dir"
  copy_of "$from" "$dir"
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
    fail "$name N=$n: $(grep -v "$stepped" "$dir/run.err" | head -20)"
  grep -v "$notice\|$counted\|$stepped" "$dir/run.err" > "$told"
  state "$dir" "$from" > "$dir.files"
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

# The stretches of a run from the steps its run without the failure told:
# "FIRST LAST KEY PIECE" for its allocations FIRST to LAST, KEY the steps
# they lie in joined by "/" ("start" before the first step, "-" between
# steps), PIECE the number of the step's making they belong to (or of the
# stretch between steps): a making's stretches are those its own
# allocations take, around the steps made inside it.
stretches() {
  local told="$1" last="$2"
  sed -n 's/^VYR_FAIL_ALLOCATION: step \([^ ]*\) \(from\|to\) \([0-9]*\)$/\2 \1 \3/p' "$told" |
    awk -v last="$last" '
      function key() { return depth > 0 ? path : (pieces ? "-" : "start") }
      function reach(to) {
        if (to > at) print at + 1, to, key(), (depth > 0 ? piece[depth] : gap)
        if (to > at) at = to
      }
      BEGIN { gap = 0 }
      {
        reach($3)
        if ($1 == "from") {
          open[++depth] = $2
          piece[depth] = ++pieces
        } else if (depth == 0 || open[depth] != $2) {
          print "step " $2 " ends where it is not open"; exit 1
        } else {
          depth--
        }
        if (depth == 0) gap = ++pieces
        path = open[1]
        for (i = 2; i <= depth; ++i) path = path "/" open[i]
      }
      END { if (depth > 0) { print "step " open[depth] " does not end"; exit 1 } reach(last) }'
}

# The allocations to fail of the stretches given, but for those of the keys
# in the file skipped: of each piece's own allocations every STRIDE-th and
# the last.
chosen_in() {
  local skipped="$1" stretches="$2"
  awk -v stride="$stride" '
    FILENAME == ARGV[1] { skip[$0]; next }
    $3 in skip { next }
    {
      for (n = $1; n <= $2; ++n) if (++own[$4] % stride == 0) print n
      lastOf[$4] = $2
    }
    END { for (p in lastOf) print lastOf[p] }' "$skipped" "$stretches"
}

# The runs whose steps are shared: the game's, or vyrtool's of one command.
family_of() {
  local program="$1" arguments="$2"
  if [ "$program" = game ]; then echo game; else echo "tool-${arguments%% *}"; fi
}

for from in base saved won; do state "$work/$from" > "$work/$from.state"; done
mkdir -p "$work/runs"

# The chosen cases, each run once without a failure.
declare -A from_of program_of arguments_of last_of family
chosen_cases=()
for entry in "${cases[@]}" "${named_only[@]}"; do
  IFS='|' read -r name from program arguments <<< "$entry"
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  if [ $# -eq 0 ] && printf '%s\n' "${named_only[@]}" | grep -qxF "$entry"; then continue; fi
  chosen_cases+=("$name")
  from_of[$name]=$from program_of[$name]=$program arguments_of[$name]=$arguments
  family[$name]=$(family_of "$program" "$arguments")
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n; done
  run "$name" "$from" "$program" "$arguments" 0 &
done
wait
for name in "${chosen_cases[@]}"; do
  told="$work/runs/$name-0/run.err"
  [ "$(cat "$work/runs/$name-0.rc")" = 0 ] || fail "$name: the run without a failure fails: $(head -5 "$told")"
  last=$(sed -n 's/^VYR_FAIL_ALLOCATION: \([0-9]*\) allocations, none failed$/\1/p' "$told")
  [ -n "$last" ] || fail "$name: the run without a failure tells no count"
  last_of[$name]=$last
  stretches "$told" "$last" > "$work/$name.stretches" || fail "$name: $(tail -1 "$work/$name.stretches")"
  grep -v "$counted\|$stepped" "$told" > "$work/runs/$name-0.told"
  state "$work/runs/$name-0" "${from_of[$name]}" > "$work/$name.state"
done

# Which run sweeps each step: of the runs of a family that reach it, the
# one with the fewest allocations (the first listed of equals). STRIDE 1
# sweeps every step in every run.
declare -A sweeper sweeper_last
for name in "${chosen_cases[@]}"; do
  while read -r first last key piece; do
    [ "$key" != - ] || continue
    step="${family[$name]}|$key"
    if [ -z "${sweeper[$step]:-}" ] || [ "${last_of[$name]}" -lt "${sweeper_last[$step]}" ]; then
      sweeper[$step]=$name sweeper_last[$step]=${last_of[$name]}
    fi
  done < "$work/$name.stretches"
done

# The allocations made to fail in a run: those of the stretches it sweeps;
# the run's last; and all from the middle on.
declare -A chosen left
for name in "${chosen_cases[@]}"; do
  : > "$work/$name.skipped"
  if [ "$stride" != 1 ]; then
    while read -r first last key piece; do
      [ "$key" = - ] || [ "${sweeper[${family[$name]}|$key]}" = "$name" ] || echo "$key"
    done < "$work/$name.stretches" | sort -u > "$work/$name.skipped"
  fi
  if [[ "$stride" == last* ]]; then
    first=$((last_of[$name] - ${stride#last} + 1))
    chosen[$name]="$(seq "$((first > 1 ? first : 1))" "${last_of[$name]}" | tr '\n' ' ')$(((last_of[$name] + 1) / 2))+"
    continue
  fi
  chosen[$name]="$( (chosen_in "$work/$name.skipped" "$work/$name.stretches"; echo "${last_of[$name]}") |
    sort -n -u | tr '\n' ' ')$(((last_of[$name] + 1) / 2))+"
  left[$name]=$(while read -r key; do echo "$key to ${sweeper[${family[$name]}|$key]}"; done < "$work/$name.skipped" |
    paste -sd, - | sed 's/,/, /g')
done

runs=0
for name in "${chosen_cases[@]}"; do
  for n in ${chosen[$name]}; do
    while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n; done
    stop_at_a_failure
    run_and_check "$name" "${from_of[$name]}" "${program_of[$name]}" "${arguments_of[$name]}" "$n" &
    runs=$((runs + 1))
  done
done
wait
stop_at_a_failure
for name in "${chosen_cases[@]}"; do
  echo "$name: ${last_of[$name]} allocations, $(($(wc -w <<< "${chosen[$name]}") - 1)) failed in turn," \
    "all from $(((last_of[$name] + 1) / 2)) on${left[$name]:+; steps left to cheaper runs: ${left[$name]}}"
done
echo "ok ($runs runs with a failure: of each making swept, one in $stride of its own allocations and its last)"
