#!/bin/bash
# SIGINT and SIGTERM end a vyrtool run at once, as the shell expects: by
# that signal (status 130 or 143 as the shell reports it), before the run's
# own end (its inputs take seconds to go through, its play has no end),
# leaving no output and no temporary file, wherever the run was: loading,
# compiling, drawing, playing, or reading a file of its own it had written;
# none in the temporary folder either, which no run writes in.
set -u
tool="$1"
installed="$2"
content="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
count_failures

# The rows run in their own folder; what they print goes beside it.
mkdir "$work/run" "$work/tmp" && cd "$work/run" || exit 1
export TMPDIR="$work/tmp"
cp "$content/Modules/Sample.txt" . || exit 1
# The sample with 40 open levels of 200 x 200 cells and 19000 items more: a
# run over it takes seconds, so that the signal comes in the middle.
awk -v levels=40 -v items=19000 '
  /^\[Characters\]/ {
    wall = sprintf("%200s", ""); gsub(/ /, "0", wall)
    open = sprintf("%198s", ""); gsub(/ /, "1", open); open = "0" open "0"
    for (level = 0; level < levels; level++) {
      printf "WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(200,200)\n"
      printf "ITEM_PREFIX=(big%d)\nDESCRIPTION=(Big)\n%s\n", level, wall
      for (y = 1; y < 199; y++) print open
      print wall
    }
  }
  { print }
  END { for (item = 0; item < items; item++) printf "pile_%d\tFOOD_BREAD\t1\t4\t0\tSOUTHWEST\n", item }
' Sample.txt > Big.txt
# The sample without its party: nobody starves, and the play goes on for as
# many ticks as it is given.
awk '/^\[/ { skip = 0 } !skip; /^\[Party\]/ { skip = 1 }' Sample.txt > Unending.txt

# A run that does not end is ended after this many seconds, which no
# working run comes near, and fails its row; so is a wait for the moment
# to send the signal that does not come.
hang_seconds=120

# When the signal is sent: the run is under way, or a file appeared beside
# the inputs (a compile log, or the text a resave reads back). Either waits
# until the run catches both signals: one sent before its main has run is
# lost to the ignored SIGINT it started with, which a loaded machine makes
# last long enough to hit. (pid is the row's own.)
catches_both() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2> /dev/null) || return 1
  [ -n "$mask" ] && (( (0x$mask & 0x4002) == 0x4002 ))
}
under_way() { catches_both && sleep 0.5; }
wrote_a_file() { catches_both && [ "$(ls -A)" != "$before" ]; }

# row SIGNAL WHEN ARGUMENTS...: runs vyrtool as a script's background job
# (which starts with SIGINT ignored), sends SIGNAL once WHEN holds and
# checks how the run ended.
row() {
  local signal=$1 when=$2
  shift 2
  local name="vyrtool $* (SIG$signal)"
  local before status left
  before=$(ls -A)
  "$tool" "$@" > ../row.out 2> ../row.err < /dev/null &
  local pid=$! since=$SECONDS
  until $when; do
    if ! kill -0 $pid 2> /dev/null; then
      wait $pid
      fail "$name: ended by itself (status $?) before the signal: $(cat ../row.err)"
      rm -f ../row.out ../row.err
      return
    fi
    [ $((SECONDS - since)) -lt $hang_seconds ] || break
    sleep 0.05
  done
  kill -s "$signal" $pid 2> /dev/null
  since=$SECONDS
  while kill -0 $pid 2> /dev/null && [ $((SECONDS - since)) -lt $hang_seconds ]; do
    sleep 0.05
  done
  if kill -0 $pid 2> /dev/null; then
    fail "$name: still running $hang_seconds s after the signal"
    kill -s KILL $pid
  fi
  wait $pid
  status=$?
  [ $status -eq $((128 + $(kill -l "$signal"))) ] || fail "$name: status $status: $(cat ../row.err)"
  left=$(comm -13 <(echo "$before") <(ls -A))
  [ -z "$left" ] || fail "$name: left behind: $left"
  rm -f ../row.out ../row.err
}

data=(--data "$installed")
row INT wrote_a_file resave Big.txt out.txt "${data[@]}"
row TERM under_way resave Big.txt out.txt --force "${data[@]}"
row INT wrote_a_file compile Big.txt "${data[@]}"
row TERM under_way compile Big.txt "${data[@]}"
row TERM under_way render-level Big.txt 0 out.png "${data[@]}"
row INT under_way dump Big.txt "${data[@]}"
for signal in INT TERM; do
  row $signal under_way sim Unending.txt "${data[@]}" --ticks 2000000000 --seed 1 --save game.SV0
done
# The log is written beside its place and put there last: a compile ended
# by a signal leaves a log that links to a file of the author's, and that
# file, as they were.
echo "the author's" > notes.txt
ln -s notes.txt Big.log
row TERM under_way compile Big.txt "${data[@]}"
[ -L Big.log ] && [ "$(cat notes.txt)" = "the author's" ] ||
  fail "vyrtool compile Big.txt (SIGTERM): the log's link or the file it links to changed"
left=$(ls -A "$TMPDIR")
[ -z "$left" ] || fail "left in the temporary folder: $left"

end_of_rows
