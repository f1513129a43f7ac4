#!/bin/bash
# vyrtool on what a new user gives it: each command with no arguments, a
# missing file, a folder, an empty file, random bytes, a truncated bundle, a
# truncated compiled module, an output it cannot write and no installation,
# where the command takes such an input.
# Each row gives its exit code (0 done, 1 bad input or failed, 2 wrong usage)
# and, when it fails, one line on standard error that names the file or the
# argument, shows no control character, and comes after nothing on standard
# output; a failed run changes no file that was there.
set -u
tool="$1"
installed="$2"
content="$3"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
count_failures
# The rows' two files, beside this one.
rows=$(cd "$(dirname "$0")" && pwd)

# --- The files the rows are given, in the first lane's folder ---------------
mkdir "$work/lane1" && cd "$work/lane1" || exit 1
cp "$content/Modules/Sample.txt" .
# The sample with one warning (a section left out), and with a byte-order mark.
awk '/^\[/ { skip = ($0 == "[Audio - Misc]") } !skip' Sample.txt > Warned.txt
printf '\xef\xbb\xbf' | cat - Sample.txt > Marked.txt
"$tool" compile Sample.txt --data "$installed" > /dev/null || { echo "FAIL: the sample does not compile"; exit 1; }
# The compiled files' version of this build, and the next one, which it
# must refuse.
module_id=$("$tool" bundle list Sample.VYR | sed -n 's/^identifier //p')
version=${module_id#VYRMV}
next_version=$((version + 1))
cp Sample.txt Blocked.txt
mkdir Blocked.log blocked folder folder.txt empty-folder
printf 'x' > hdr.bin
"$tool" bundle create future.VYR --id VYRMV$next_version HDR=hdr.bin || exit 1
: > empty.txt
: > empty.VYR
head -c 4000 /dev/urandom > random.VYR
cp random.VYR random.txt
head -c 3000 "$installed/Data/Sounds.dat" > cut.dat
head -c 1000 Sample.VYR > cut.VYR
# Installations with one file replaced; the others are links to the good one.
for kind in missing empty random cut; do
  mkdir -p "inst-$kind/Data"
  for file in "$installed"/Data/*.dat; do ln -s "$file" "inst-$kind/Data/"; done
  rm "inst-$kind/Data/Sounds.dat"
done
cp empty.VYR inst-empty/Data/Sounds.dat
cp random.VYR inst-random/Data/Sounds.dat
cp cut.dat inst-cut/Data/Sounds.dat
mkdir -p mkdata-blocked/Data/Sounds.dat
# An installation whose modules fail to load: a text with critical errors,
# a compiled module and a saved game of a later version.
mkdir -p inst-bad/Modules
ln -s "$installed/Data" inst-bad/Data
cp empty.txt future.VYR inst-bad/Modules/
"$tool" bundle create inst-bad/Modules/future.SV0 --id VYRSV$next_version HDR=hdr.bin || exit 1
# A folder that takes no new file: read-only, or for root, to whom that
# means nothing, a folder of the kernel's.
mkdir unwritable && chmod a-w unwritable
ro=unwritable
if touch unwritable/probe 2> /dev/null; then rm -f unwritable/probe; ro=/proc/self; fi
# Texts whose lines end in CR alone: to the reader each is one long line.
tr '\n' '\r' < Sample.txt > CarriageReturns.txt
printf '[Main Data]\r\tNAME=Tiny\r' > TinyReturns.txt
# Compiled modules whose first portrait claims to be a pixel wider than its
# image, which the game's media refuse as a terminal error; the second is
# also cut short after it, so that the load fails too. The portrait is the
# first BMP image of the party block whose own size field repeats the size
# stored before it; its width follows the image.
"$tool" bundle extract Sample.VYR HDR module.hdr || exit 1
for block in PTY MOD SAV; do "$tool" bundle extract Sample.VYR $block module.$block --unpack || exit 1; done
for at in $(grep -obUa BM module.PTY | cut -d: -f1); do
  size=$(od -An -t d4 -j $((at - 4)) -N 4 module.PTY | tr -d ' ')
  [ "$size" = "$(od -An -t d4 -j $((at + 2)) -N 4 module.PTY | tr -d ' ')" ] && break
done
width=$(od -An -t u2 -j $((at + size)) -N 2 module.PTY | tr -d ' ')
wider=$((width + 1))
printf "\\$(printf %o $((wider % 256)))\\$(printf %o $((wider / 256)))" |
  dd of=module.PTY bs=1 seek=$((at + size)) conv=notrunc 2> /dev/null
head -c $((at + size + 20)) module.PTY > module.cut
"$tool" bundle create wide.VYR --id "$module_id" HDR=module.hdr PTY=module.PTY:packed MOD=module.MOD:packed \
  SAV=module.SAV:packed || exit 1
"$tool" bundle create widecut.VYR --id "$module_id" HDR=module.hdr PTY=module.cut:packed MOD=module.MOD:packed \
  SAV=module.SAV:packed || exit 1
rm module.*
# An installation with a saved game of the sample, and of each of those
# modules; and a saved game cut short.
mkdir -p inst-saved/Modules
ln -s "$installed/Data" inst-saved/Data
cp Sample.VYR inst-saved/Modules/
"$tool" sim Sample.txt --data "$installed" --ticks 1 --seed 1 --save inst-saved/Modules/Sample.SV0 > /dev/null || exit 1
for module in wide widecut; do
  cp $module.VYR inst-saved/Modules/
  cp inst-saved/Modules/Sample.SV0 inst-saved/Modules/$module.SV0
done
head -c 200 inst-saved/Modules/Sample.SV0 > inst-saved/Modules/cut.SV0
cp Sample.VYR inst-saved/Modules/cut.VYR

# The snapshot of the work folder a row must leave as it was. A run costs
# little only when a row costs few processes: the status of every folder
# and file comes from one find, a row that changed none is done, and the
# checksums are taken once, for files whose status is new.
# tree_status ARRAY: one record a folder ("d<TAB>PATH") or file ("f INODE
# SIZE MTIME CTIME<TAB>PATH"); any write or rename changes a file's status.
tree_status() {
  mapfile -d '' "$1" < <(find . -type d -printf 'd\t%p\0' -o -type f ! -name 'row.*' -printf 'f %i %s %T@ %C@\t%p\0')
}
# The checksum of each file status seen, taken once. Change times move in
# coarse steps, so one is trusted only once the file's change time is a
# second older than the checksum: a write in the same step is seen.
declare -A snapshot_sums=()
declare -A snapshot_taken=()
# take_sums ARRAY: the checksums of the files of those records not known yet.
take_sums() {
  local -n records=$1
  local record line now=$EPOCHSECONDS changed
  local -a stale=()
  for record in "${records[@]}"; do
    [ "${record:0:1}" = f ] || continue
    if [ -n "${snapshot_sums[$record]:-}" ]; then
      changed=${record%%$'\t'*}
      changed=${changed##* }
      [ "${changed%.*}" -lt "$((${snapshot_taken[$record]} - 1))" ] && continue
    fi
    stale+=("$record")
  done
  [ "${#stale[@]}" -gt 0 ] || return 0
  local -A status_of=()
  for record in "${stale[@]}"; do status_of[${record#*$'\t'}]=$record; done
  while IFS= read -r -d '' line; do
    record=${status_of[${line#*  }]}
    snapshot_sums[$record]=${line%%  *}
    snapshot_taken[$record]=$now
  done < <(md5sum -z -- "${!status_of[@]}")
}
# listing ARRAY: every folder, and every file with its checksum, sorted.
listing() {
  local -n records=$1
  local record
  for record in "${records[@]}"; do
    if [ "${record:0:1}" = d ]; then
      printf '%s\n' "${record#*$'\t'}"
    else
      printf '%s  %s\n' "${snapshot_sums[$record]:-}" "${record#*$'\t'}"
    fi
  done | sort
}
# Every file and folder under the work folder with its checksum.
snapshot() {
  # shellcheck disable=SC2034 # filled by name
  local -a snapshot_records
  tree_status snapshot_records
  take_sums snapshot_records
  listing snapshot_records
}

# check EXIT NAMED ARGUMENTS...: runs vyrtool; a failure must print one line
# on standard error containing NAMED. MAY_WRITE names a file the run may
# write even when it fails (a compile log); STDOUT where standard output goes;
# NOTE, a line the failure prints before its error line; REPORT, set for
# datacheck, whose report of what the other files hold comes before it;
# TIMEOUT, the seconds after which a row that would wait for ever is ended.
MAY_WRITE=""
STDOUT=""
NOTE=""
REPORT=""
TIMEOUT=""
check() {
  local expected=$1 named=$2
  shift 2
  local -a before after lines
  local status
  tree_status before
  take_sums before
  ${TIMEOUT:+timeout -k 1 "$TIMEOUT"} "$tool" "$@" > "${STDOUT:-row.out}" 2> row.err < /dev/null
  status=$?
  local row="vyrtool $* ${STDOUT:+> $STDOUT}"
  mapfile -t lines < row.err
  local errors="${lines[*]}" last=""
  [ "${#lines[@]}" -eq 0 ] || last=${lines[-1]}
  [ "$status" -eq "$expected" ] || fail "$row: exit $status, not $expected ($errors)"
  if [ "$expected" -eq 0 ]; then
    [ -s row.err ] && fail "$row: wrote to standard error: $errors"
  else
    [ "${#lines[@]}" -eq $((${NOTE:+1} + 1)) ] || fail "$row: not one line on standard error: $errors"
    [ -z "$NOTE" ] || [[ "${lines[0]:-}" == *"$NOTE"* ]] || fail "$row: no note \"$NOTE\": $errors"
    [[ "$last" == *"$named"* ]] || fail "$row: \"$named\" not named in: $errors"
    [[ "$errors" =~ [[:cntrl:]] ]] && fail "$row: a control character in: $(cat -v row.err)"
    [ -z "$REPORT" ] && [ -s row.out ] && fail "$row: failed after printing: $(head -3 row.out)"
    tree_status after
    # The same status of every folder and file, in the same order: nothing changed.
    if [ "${before[*]}" != "${after[*]}" ]; then
      take_sums after
      local changed
      changed=$(diff <(listing before) <(listing after) | grep '^[<>]' | grep -vF -- "${MAY_WRITE:-//}")
      [ -z "$changed" ] || fail "$row: a failed run changed files: $changed"
    fi
  fi
  MAY_WRITE=""
  STDOUT=""
  NOTE=""
  REPORT=""
  TIMEOUT=""
  : > row.out
}

# --- Two lanes ----------------------------------------------------------------
# Most of a row's time is the sanitizer-built vyrtool starting and ending,
# so the rows run in two lanes side by side, each in its own copy of the
# files above: a row's snapshot sees only its own lane's folder. A lane that
# ends early (a file its rows need could not be made) fails as a whole.
cp -a "$work/lane1" "$work/lane2" || exit 1
# run_lane N ROWS: the rows of the file ROWS in lane N; its failures go to
# the lane's file.
run_lane() {
  cd "$work/lane$1" && [ -r "$rows/$2" ] || exit 1
  failures=0
  # shellcheck source=/dev/null
  . "$rows/$2"
  echo "$failures" > "$work/failures$1"
}
run_lane 1 VyrToolErrorsCommands.sh > "$work/lane1.log" 2>&1 &
run_lane 2 VyrToolErrorsFiles.sh > "$work/lane2.log" 2>&1 &
wait
for lane in 1 2; do
  cat "$work/lane$lane.log"
  if [ -f "$work/failures$lane" ]; then
    failures=$((failures + $(cat "$work/failures$lane")))
  else
    fail "lane $lane ended before its last row"
  fi
done

end_of_rows
