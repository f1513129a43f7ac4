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

# --- The files the rows are given, in one folder the rows run in ------------
cd "$work" || exit 1
cp "$content/Modules/Sample.txt" .
# The sample with one warning (a section left out), and with a byte-order mark.
awk '/^\[/ { skip = ($0 == "[Audio - Misc]") } !skip' Sample.txt > Warned.txt
printf '\xef\xbb\xbf' | cat - Sample.txt > Marked.txt
"$tool" compile Sample.txt --data "$installed" > /dev/null || { echo "FAIL: the sample does not compile"; exit 1; }
cp Sample.txt Blocked.txt
mkdir Blocked.log blocked folder folder.txt empty-folder
printf 'x' > hdr.bin
"$tool" bundle create future.VYR --id VYRMV50 HDR=hdr.bin || exit 1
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
"$tool" bundle create inst-bad/Modules/future.SV0 --id VYRSV50 HDR=hdr.bin || exit 1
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
"$tool" bundle create wide.VYR --id VYRMV49 HDR=module.hdr PTY=module.PTY:packed MOD=module.MOD:packed \
  SAV=module.SAV:packed || exit 1
"$tool" bundle create widecut.VYR --id VYRMV49 HDR=module.hdr PTY=module.cut:packed MOD=module.MOD:packed \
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

# --- The rows -----------------------------------------------------------------
# Without arguments, and help.
check 2 "usage: vyrtool COMMAND"
for command in bundle compile datacheck dump mkdata resave starter-preview; do
  check 2 "usage: vyrtool $command" "$command"
done
check 0 "" --help
check 0 "" -h
check 0 "" help
check 0 "" compile --help
check 0 "" help compile
check 2 "unknown command \"frobnicate\"" frobnicate
check 2 "vyrtool help: unknown command \"extra\"" help extra
check 2 "vyrtool help: dump: one argument too many" help compile dump
check 2 "vyrtool help: extra-word: one argument too many" help compile extra-word

# bundle
check 1 nothere.dat bundle list nothere.dat
check 1 folder bundle list folder
check 1 empty.VYR bundle list empty.VYR
check 1 random.VYR bundle list random.VYR
check 1 "cut.dat: checksum does not match" bundle list cut.dat
check 1 cut.VYR bundle list cut.VYR
check 1 cut.VYR bundle extract cut.VYR HDR hdr.out
check 1 blocked bundle extract Sample.VYR HDR blocked
check 1 "no block \"NONE\"" bundle extract Sample.VYR NONE none.out
check 1 nothere.bin bundle create new.dat A=nothere.bin
check 1 folder bundle create new.dat A=folder
check 1 blocked bundle create blocked A=hdr.bin
check 2 "vyrtool bundle: NAME=FILE[:packed] NOEQUALS: must be NAME=FILE or NAME=FILE:packed" \
  bundle create new.dat NOEQUALS
check 2 "vyrtool bundle: extra-word: one argument too many" bundle list Sample.VYR extra-word
check 2 "vyrtool bundle: --bogus: no such option" bundle list Sample.VYR --bogus
check 2 "vyrtool bundle: --bogus: no such option" bundle extract Sample.VYR HDR hdr.out --bogus
check 2 "vyrtool bundle: SUBCOMMAND frobnicate: must be list, extract or create" bundle frobnicate x
check 2 "vyrtool bundle: --id: given more than once" bundle create new.dat --id X --id Y A=hdr.bin
check 2 "vyrtool bundle: --id: its value TEXT is missing" bundle create new.dat A=hdr.bin --id
check 2 "vyrtool bundle: --unpack: given more than once" bundle extract Sample.VYR PTY pty.out --unpack --unpack
STDOUT=/dev/full check 1 "standard output" bundle list Sample.VYR

# compile
check 1 nothere.txt compile nothere.txt --data "$installed"
check 1 "folder.txt: not a file" compile folder.txt --data "$installed"
check 2 "folder: not a dungeon text" compile folder --data "$installed"
MAY_WRITE=empty.log check 1 "empty.txt: Critical Errors: 3, Warnings       : 16 (see empty.log)" \
  compile empty.txt --data "$installed"
MAY_WRITE=random.log check 1 random.txt compile random.txt --data "$installed"
check 2 "Sample.VYR: not a dungeon text; compile needs a .txt file" compile Sample.VYR --data "$installed"
check 2 "cut.dat: not a dungeon text" compile cut.dat --data "$installed"
check 2 "cut.VYR: not a dungeon text" compile cut.VYR --data "$installed"
check 1 "Blocked.log: cannot be written" compile Blocked.txt --data "$installed"
check 1 "no installation in \".\": no Data/Init.dat; use --data DIR" compile Sample.txt
check 1 "no installation in \"empty-folder\"" compile Sample.txt --data empty-folder
check 1 "inst-missing/Data/Sounds.dat: no such file" compile Sample.txt --data inst-missing
check 1 "inst-cut/Data/Sounds.dat: checksum does not match" compile Sample.txt --data inst-cut
for seed in nine -1 4294967296 99999999999; do
  check 2 "vyrtool compile: --seed $seed: must be from 0 to 4294967295" compile Sample.txt --seed $seed --data "$installed"
done

# dump
check 1 nothere.VYR dump nothere.VYR --data "$installed"
check 1 "folder: not a file" dump folder --data "$installed"
check 1 "empty.VYR: empty file" dump empty.VYR --data "$installed"
check 1 "empty.txt: 3 critical errors" dump empty.txt --data "$installed"
check 1 "random.VYR: checksum does not match" dump random.VYR --data "$installed"
check 1 "random.txt" dump random.txt --data "$installed"
check 1 "cut.dat: checksum does not match" dump cut.dat --data "$installed"
check 1 "cut.VYR: checksum does not match" dump cut.VYR --data "$installed"
check 1 "future.VYR: not a compiled module of a version this system reads (result 8)" \
  dump future.VYR --data "$installed"
STDOUT=/dev/full check 1 "standard output: cannot be written" dump Sample.VYR --data "$installed"
check 1 "no installation in \".\": no Data/Init.dat; use --data DIR" dump Sample.VYR
check 1 "inst-random/Data/Sounds.dat: checksum does not match" dump Sample.VYR --data inst-random
check 2 "vyrtool dump: --seed nine: must be from 0 to 4294967295" dump Sample.VYR --seed nine
check 0 "" dump Sample.VYR --data "$installed"

# datacheck
check 1 "nothere: no such folder" datacheck nothere
check 1 "Sample.txt: not a folder" datacheck Sample.txt
check 1 "no installation in \"empty-folder\": no Data/Init.dat" datacheck empty-folder
REPORT=1 check 1 "inst-missing/Data/Sounds.dat: no such file" datacheck inst-missing
REPORT=1 check 1 "inst-empty/Data/Sounds.dat: empty file" datacheck inst-empty
REPORT=1 check 1 "inst-random/Data/Sounds.dat: checksum does not match" datacheck inst-random
REPORT=1 check 1 "inst-cut/Data/Sounds.dat: checksum does not match" datacheck inst-cut
REPORT=1 check 1 "inst-random/Data/Sounds.dat: checksum does not match" datacheck inst-random --media
check 2 "vyrtool datacheck: --media: given more than once" datacheck "$installed" --media --media
check 2 "vyrtool datacheck: --sound: no such option" datacheck "$installed" --sound
check 2 'vyrtool datacheck: "": one argument too many' datacheck /dev/null ""
STDOUT=/dev/full check 1 "standard output" datacheck "$installed"

# resave
check 1 nothere.txt resave nothere.txt new.txt --data "$installed"
check 1 "folder.txt: not a file" resave folder.txt new.txt --data "$installed"
check 2 "cut.VYR: not a dungeon text" resave cut.VYR new.txt --data "$installed"
check 2 "random.VYR: not a dungeon text" resave random.VYR new.txt --data "$installed"
check 1 "blocked: cannot be written" resave Sample.txt blocked --data "$installed"
check 1 "no installation in \".\": no Data/Init.dat; use --data DIR" resave Sample.txt new.txt
check 1 "inst-empty/Data/Sounds.dat: empty file" resave Sample.txt new.txt --data inst-empty

# A run that fails after the text was read prints its error alone: no
# compile warnings, no counts.
check 2 "vyrtool resave: --exclude no_such_item: no item has the identifier \"no_such_item\"" \
  resave Warned.txt new.txt --data "$installed" --exclude no_such_item
check 1 "vyrtool random: Sample.txt: Must specify a door and a frame." \
  random doors Sample.txt new.txt --level 0 --total 3 --objects DOOR_WOODEN,NULL --seed 1 --data "$installed"
check 2 "vyrtool random: --objects NO_SUCH_TYPE: no object type has the unique ID \"NO_SUCH_TYPE\"" \
  random walls Warned.txt new.txt --level 0 --total 3 --weights 1,1,1 --objects NO_SUCH_TYPE --seed 1 --data "$installed"

# A text that starts with a byte-order mark: the compile's own message, and
# a line before it that names the mark.
mark="Marked.txt: starts with a byte-order mark (bytes EF BB BF)"
MAY_WRITE=Marked.log NOTE="vyrtool compile: $mark" check 1 "vyrtool compile: Marked.txt: Critical Errors: 1," \
  compile Marked.txt --data "$installed"
for command in "dump Marked.txt" "resave Marked.txt out.txt" "render-level Marked.txt 0 out.png"; do
  # shellcheck disable=SC2086
  NOTE="vyrtool ${command%% *}: $mark" check 1 "vyrtool ${command%% *}: Marked.txt: 1 critical errors" \
    $command --data "$installed"
done

# Usage errors name the argument and what it must be.
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  check 2 "$named" $arguments
done <<ROWS
vyrtool render-level: --scale 1000: must be a number above 0, at most 100|render-level Sample.txt 0 out.png --scale 1000 --data $installed
vyrtool render-level: --scale x: must be a number above 0|render-level Sample.txt 0 out.png --scale x --data $installed
vyrtool render-level: LEVEL -1: must be 0 or more|render-level Sample.txt -1 out.png --data $installed
vyrtool render-tile: X -1: must be from 0 to 199|render-tile Sample.txt 0 -1 0 out.png --data $installed
vyrtool render-tile: Y 200: must be from 0 to 199|render-tile Sample.txt 0 1 200 out.png --data $installed
vyrtool export-level: LEVEL x: must be 0 or more|export-level Sample.txt x out.bmp --data $installed
vyrtool viewshot: --at 3,2,0,UP: FACING must be NORTH, EAST, SOUTH or WEST|viewshot Sample.txt --data $installed --at 3,2,0,UP
vyrtool viewshot: --at 3,2,0: must be X,Y,LEVEL,FACING|viewshot Sample.txt --data $installed --at 3,2,0
vyrtool viewshot: --set BOGUS=YES: SWITCH must be one of TRANSPARENCY, CACHE,|viewshot Sample.txt --data $installed --at 3,2,0,EAST --set BOGUS=YES
vyrtool viewshot: --at X,Y,LEVEL,FACING is missing (usage: vyrtool viewshot|viewshot Sample.txt --data $installed
vyrtool maze: WIDTH 201: Level must be between 1 and 200 tiles in size.|maze 201 10 50 50 50 0 4 --seed 1
vyrtool maze: --seed N is missing|maze 10 10 50 50 50 0 4
vyrtool sim: --ticks -1: must be 0 or more|sim Sample.txt --data $installed --ticks -1 --seed 1
vyrtool hudshot: --member 4: must be from 0 to 3|hudshot $installed Modules/Sample.SV0 out.png --draw sheet --member 4
vyrtool hudshot: --runes 17: must be 1 to 4 runes, each 1 to 6|hudshot $installed Modules/Sample.SV0 out.png --draw party --runes 17
vyrtool random: KIND chairs: must be standards, walls, floors, doors or monsters|random chairs Sample.txt out.txt --level 0 --total 1 --weights 1,1,1 --objects X --seed 1
vyrtool random: --weights 1,1: must be three numbers ROOMS,CORRIDORS,DEADENDS|random walls Sample.txt out.txt --level 0 --total 1 --weights 1,1 --objects X --seed 1
vyrtool random: --health: only monsters have health|random walls Sample.txt out.txt --level 0 --total 1 --weights 1,1,1 --objects X --health 5 --seed 1
vyrtool resave: OUT.txt is missing (usage: vyrtool resave IN.txt OUT.txt|resave Sample.txt
vyrtool resave: third.txt: one argument too many|resave Sample.txt out.txt third.txt
vyrtool resave: --colour: no such option (see "vyrtool help resave")|resave Sample.txt out.txt --colour red
vyrtool compile: --data: its value DIR is missing|compile Sample.txt --data
vyrtool compile: --seed: given more than once|compile Sample.txt --seed 1 --seed 2
vyrtool loadgame: --seed x: must be from 0 to 4294967295|loadgame $installed Modules/Sample.txt --seed x
ROWS

# The commands that open a text as the editor does: a text with critical
# errors is bad input, named with the compile's first finding.
for command in "render-level empty.txt 0 out.png" "render-magicmap empty.txt 0 out.png" \
               "render-tile empty.txt 0 1 1 out.png" "export-level empty.txt 0 out.bmp" \
               "resave empty.txt out.txt" \
               "random walls empty.txt out.txt --level 0 --total 4 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1"; do
  # shellcheck disable=SC2086
  check 1 "vyrtool ${command%% *}: empty.txt: 3 critical errors, the first: " $command --data "$installed"
done
check 2 "vyrtool render-tile: X 16: outside level 0 (0 to 15)" render-tile Sample.txt 0 16 2 out.png --data "$installed"
check 2 "vyrtool render-tile: Y 12: outside level 0 (0 to 11)" render-tile Sample.txt 0 2 12 out.png --data "$installed"

# viewshot: values outside what the world holds name their option.
for option in "--light 1021:0 to 1020" "--light -1:0 to 1020" "--wake 76:0 to 75" "--window 501:-1 to 500" \
              "--window -2:-1 to 500" "--state 220:0 to 219 or 666"; do
  # shellcheck disable=SC2086
  check 2 "vyrtool viewshot: ${option%%:*}: must be from ${option#*:}" viewshot Sample.txt --data "$installed" \
    --at 3,2,0,EAST ${option%%:*}
done

# maze: more rooms than it makes.
check 1 "vyrtool maze: ROOMS 1000000: more rooms than the 1000 this command makes" maze 200 200 50 50 50 1000000 4 --seed 1
check 1 "vyrtool maze: ROOMS 2147483647" maze 10 10 50 50 50 2147483647 4 --seed 1

# recdump
check 1 "vyrtool recdump: nothere.rec: no such file" recdump nothere.rec
check 1 "vyrtool recdump: folder: not a file" recdump folder
check 1 "vyrtool recdump: random.VYR: not a playable recording" recdump random.VYR
check 2 "usage: vyrtool recdump" recdump

# The game's own loading: critical errors and terminal errors, named.
MAY_WRITE=inst-bad/Modules/empty.log check 1 "vyrtool loadgame: Modules/empty.txt: 3 critical errors (see Modules/empty.log)" \
  loadgame inst-bad Modules/empty.txt
check 1 "vyrtool loadgame: Modules/future.VYR: terminal error: " loadgame inst-bad Modules/future.VYR
check 1 "vyrtool hudshot: Modules/future.VYR: terminal error: Wrong file type: Modules/future.VYR" \
  hudshot inst-bad Modules/future.SV0 shot.png --draw sheet

# A damaged compiled module or saved game: the game's terminal error, its
# text as it is with its lines joined, as the one line naming the file.
wide="terminal error 9: Dimensions invalid for tile: Given $wider,"
for module in wide widecut; do
  check 1 "vyrtool dump: $module.VYR: $wide" dump $module.VYR --data "$installed"
  check 1 "vyrtool viewshot: $module.VYR: $wide" viewshot $module.VYR --data "$installed" --at 3,2,0,EAST
  check 1 "vyrtool hudshot: Modules/$module.VYR: terminal error: Dimensions invalid for tile: Given $wider," \
    hudshot inst-saved Modules/$module.SV0 shot.png --draw sheet
done
check 1 "vyrtool dump: inst-saved/Modules/cut.SV0: checksum does not match" dump inst-saved/Modules/cut.SV0 --data "$installed"
check 1 "vyrtool hudshot: Modules/cut.SV0: terminal error: File corrupt: Modules/cut.SV0" \
  hudshot inst-saved Modules/cut.SV0 shot.png --draw sheet

# A saved game is read over the module of its name beside it: one with no
# module there, or beside another module (the sample renamed), is named.
sed 's/^NAME=(THE SUNKEN VAULT)$/NAME=(ANOTHER VAULT)/' Sample.txt > inst-saved/Modules/Another.txt
"$tool" compile inst-saved/Modules/Another.txt --data "$installed" > /dev/null || exit 1
rm inst-saved/Modules/Another.txt inst-saved/Modules/Another.log
cp inst-saved/Modules/Sample.SV0 inst-saved/Modules/Another.SV0
cp inst-saved/Modules/Sample.SV0 inst-saved/Modules/lone.SV0
alone() { echo "$1lone.SV0: a saved game is read over its module, and neither \"$1lone.VYR\" nor \"$1lone.txt\" is beside it"; }
other="Another.SV0: a saved game of the module \"THE SUNKEN VAULT\", not of \"ANOTHER VAULT\""
for command in "dump:" "sim:--ticks 1 --seed 1" "viewshot:--at 3,2,0,EAST"; do
  # shellcheck disable=SC2086
  check 1 "vyrtool ${command%%:*}: $(alone inst-saved/Modules/)" ${command%%:*} inst-saved/Modules/lone.SV0 \
    ${command#*:} --data "$installed"
  # shellcheck disable=SC2086
  check 1 "vyrtool ${command%%:*}: inst-saved/Modules/$other (inst-saved/Modules/Another.VYR)" ${command%%:*} \
    inst-saved/Modules/Another.SV0 ${command#*:} --data "$installed"
done
check 1 "vyrtool hudshot: $(alone Modules/)" hudshot inst-saved Modules/lone.SV0 shot.png --draw sheet
check 1 "vyrtool hudshot: Modules/$other (Modules/Another.VYR)" hudshot inst-saved Modules/Another.SV0 shot.png \
  --draw sheet

# A text whose lines end in CR alone: the message quotes a short start of
# that line, its control characters shown.
check 1 "the first: Unrecognised section header \"NORMAL=(BITMAP_FONT_MAIN_COLOUR_GREY_LIG...\". Expecting one of:" \
  resave CarriageReturns.txt out.txt --data "$installed"
check 1 "Line begins with \"[Main Data]\\r\\tNAME=Tiny\"" render-level TinyReturns.txt 0 out.png --data "$installed"

# An output in a folder that takes no new file: refused before the work,
# so that nothing that reads as success comes first.
check 1 "vyrtool viewshot: $ro/view.png: cannot be written: no file can be made in \"$ro\"" \
  viewshot Sample.txt --data "$installed" --at 3,2,0,EAST --out $ro/view.png
check 1 "$ro/shot.png: cannot be written" hudshot inst-saved Modules/Sample.SV0 $ro/shot.png --draw sheet
check 1 "vyrtool sim: $ro/game.SV0: cannot be written" \
  sim Sample.txt --data "$installed" --ticks 1 --seed 1 --save $ro/game.SV0
check 1 "vyrtool render-level: $ro/level.png: cannot be written" render-level Sample.txt 0 $ro/level.png --data "$installed"
check 1 "vyrtool resave: $ro/out.txt: cannot be written" resave Sample.txt $ro/out.txt --data "$installed"
check 1 "vyrtool bundle: $ro/hdr.out: cannot be written" bundle extract Sample.VYR HDR $ro/hdr.out
check 1 "vyrtool starter-preview: $ro: cannot be written" starter-preview $ro

# An empty path names nothing (nor the current folder): a usage error
# naming its argument, before any work. "" in a row stands for it.
while IFS='|' read -r named arguments; do
  read -ra words <<< "$arguments"
  for i in "${!words[@]}"; do [ "${words[$i]}" = '""' ] && words[$i]=""; done
  check 2 "$named: must not be empty" "${words[@]}"
done <<ROWS
vyrtool compile: FILE.txt ""|compile "" --data $installed
vyrtool compile: --data ""|compile Sample.txt --data ""
vyrtool dump: FILE ""|dump "" --data $installed
vyrtool dump: --data ""|dump Sample.VYR --data ""
vyrtool datacheck: DIR ""|datacheck ""
vyrtool resave: IN.txt ""|resave "" out.txt --data $installed
vyrtool resave: OUT.txt ""|resave Sample.txt "" --data $installed
vyrtool resave: --data ""|resave Sample.txt out.txt --data ""
vyrtool new: OUT.txt ""|new "" --data $installed
vyrtool new: --data ""|new out.txt --data ""
vyrtool random: OUT.txt ""|random walls Sample.txt "" --level 0 --total 1 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1 --data $installed
vyrtool render-level: OUT.png ""|render-level Sample.txt 0 "" --data $installed
vyrtool render-tile: OUT.png ""|render-tile Sample.txt 0 1 1 "" --data $installed
vyrtool render-magicmap: OUT.png ""|render-magicmap Sample.txt 0 "" --data $installed
vyrtool export-level: OUT.bmp ""|export-level Sample.txt 0 "" --data $installed
vyrtool export-level: --data ""|export-level Sample.txt 0 out.bmp --data ""
vyrtool viewshot: FILE ""|viewshot "" --data $installed --at 3,2,0,EAST
vyrtool viewshot: --out ""|viewshot Sample.txt --data $installed --at 3,2,0,EAST --out ""
vyrtool viewshot: --data ""|viewshot Sample.txt --data "" --at 3,2,0,EAST
vyrtool hudshot: OUT.png ""|hudshot inst-saved Modules/Sample.SV0 "" --draw sheet
vyrtool hudshot: SAVE ""|hudshot inst-saved "" out.png --draw sheet
vyrtool hudshot: DIR ""|hudshot "" Modules/Sample.SV0 out.png --draw sheet
vyrtool sim: MODULE ""|sim "" --data $installed --ticks 1 --seed 1
vyrtool sim: --save ""|sim Sample.txt --data $installed --ticks 1 --seed 1 --save ""
vyrtool sim: --script ""|sim Sample.txt --data $installed --ticks 1 --seed 1 --script ""
vyrtool loadgame: DIR ""|loadgame "" Modules/Sample.txt
vyrtool loadgame: MODULE ""|loadgame inst-saved ""
vyrtool recdump: FILE ""|recdump ""
vyrtool mkdata: DIR ""|mkdata ""
vyrtool starter-preview: OUTDIR ""|starter-preview ""
vyrtool bundle: FILE ""|bundle list ""
vyrtool bundle: OUT ""|bundle extract Sample.VYR HDR ""
vyrtool bundle: OUT ""|bundle create "" A=hdr.bin
ROWS

# A place is X and Y from 0 to 199 (the largest level's inner cells),
# checked before any arithmetic; one in range but off the loaded level is
# bad input, not wrong usage.
for place in "2147483647,0,0,NORTH:X" "0,2147483643,0,NORTH:Y" "-1,2,0,EAST:X" "200,2,0,EAST:X" "3,2,-1,EAST:LEVEL"; do
  check 2 "vyrtool viewshot: --at ${place%:*}: ${place##*:} must be " viewshot Sample.txt --data "$installed" \
    --at ${place%:*}
done
check 1 "vyrtool viewshot: Sample.txt: the place is not on a level" viewshot Sample.txt --data "$installed" --at 16,2,0,EAST

# mkdata and starter-preview write folders: every input below is in the way.
for command in mkdata starter-preview; do
  check 1 "Sample.txt: not a folder" $command Sample.txt
  check 1 "empty.VYR: not a folder" $command empty.VYR
  check 1 "nothere/deeper: cannot be made: no folder \"nothere\"" $command nothere/deeper
done
check 1 "mkdata-blocked/Data/Sounds.dat: cannot be written" mkdata mkdata-blocked

# --- mkdata tries every folder and file it writes before the first --------
# A file where a folder goes, a folder that takes no new file, a folder
# where a picture goes: the run names it and writes nothing, so that the
# installation that was there stays as it was.
mkdir -p mkdata-portraits/Data mkdata-colours/Data mkdata-picture/Data mkdata-picture/Portraits/Wren.bmp
for folder in mkdata-portraits mkdata-colours mkdata-picture; do echo old > $folder/Data/Init.dat 2> /dev/null; done
touch mkdata-portraits/Portraits
ln -s "$(cd "$ro" && pwd)" mkdata-colours/Colours
check 1 "vyrtool mkdata: mkdata-portraits/Portraits: not a folder" mkdata mkdata-portraits
check 1 "vyrtool mkdata: mkdata-colours/Colours: cannot be written: no file can be made in it" mkdata mkdata-colours
check 1 "vyrtool mkdata: mkdata-picture/Portraits/Wren.bmp: cannot be written: a folder of that name is in the way" \
  mkdata mkdata-picture

# --- An output that is one of the inputs -----------------------------------
# The same file by its own path, another path, a symbolic or a hard link: it
# would be lost, so it is wrong usage naming both, and nothing is read.
# (hudshot names its picture by the full path it takes before entering DIR.)
ln -s Sample.txt same-link.png
ln Sample.txt same-hard.bmp
cp Sample.txt Linked.txt
ln -s Linked.txt Linked.log
# An installation of its own, which a failing row must not reach through links.
mkdir -p inst-own/Modules
cp -r "$installed/Data" inst-own/
cp inst-saved/Modules/Sample.SV0 Sample.VYR Linked.txt inst-own/Modules/
ln -s Linked.txt inst-own/Modules/Linked.log
apart="the output is the same file as the input"
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  check 2 "$named" $arguments
done <<ROWS
vyrtool render-level: Sample.txt: $apart Sample.txt|render-level Sample.txt 0 Sample.txt --data $installed
vyrtool render-level: same-link.png: $apart Sample.txt|render-level Sample.txt 0 same-link.png --data $installed
vyrtool render-tile: same-hard.bmp: $apart Sample.txt|render-tile Sample.txt 0 1 1 same-hard.bmp --data $installed
vyrtool render-magicmap: ./Sample.txt: $apart Sample.txt|render-magicmap Sample.txt 0 ./Sample.txt --data $installed
vyrtool export-level: same-hard.bmp: $apart Sample.txt|export-level Sample.txt 0 same-hard.bmp --data $installed
vyrtool render-level: inst-own/Data/Graphics1.dat: $apart inst-own/Data/Graphics1.dat|render-level Sample.txt 0 inst-own/Data/Graphics1.dat --data inst-own
vyrtool resave: Sample.txt: $apart Sample.txt|resave Sample.txt Sample.txt --data $installed
vyrtool random: same-link.png: $apart Sample.txt|random walls Sample.txt same-link.png --level 0 --total 1 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1 --data $installed
vyrtool new: inst-own/Data/Init.dat: $apart inst-own/Data/Init.dat|new inst-own/Data/Init.dat --data inst-own
vyrtool compile: Linked.log: $apart Linked.txt|compile Linked.txt --data $installed
vyrtool viewshot: Sample.VYR: $apart Sample.VYR|viewshot Sample.VYR --data $installed --at 3,2,0,EAST --out Sample.VYR
vyrtool sim: Sample.VYR: $apart Sample.VYR|sim Sample.VYR --data $installed --ticks 1 --seed 1 --save Sample.VYR
vyrtool bundle: future.VYR: $apart future.VYR|bundle extract future.VYR HDR future.VYR
vyrtool bundle: hdr.bin: $apart hdr.bin|bundle create hdr.bin A=hdr.bin
inst-own/Modules/Sample.SV0: $apart Modules/Sample.SV0|hudshot inst-own Modules/Sample.SV0 inst-own/Modules/Sample.SV0 --draw sheet
inst-own/Data/Sounds.dat: $apart Data/Sounds.dat|hudshot inst-own Modules/Sample.SV0 inst-own/Data/Sounds.dat --draw sheet
vyrtool loadgame: Modules/Linked.log: $apart Modules/Linked.txt|loadgame inst-own Modules/Linked.txt --test
ROWS

# --- Inputs that are not regular files --------------------------------------
# A device, a FIFO or a socket, or a link to one, is never opened: each is
# named before any work, and the rows end should that regress.
mkfifo fifo.txt fifo.VYR
ln -s /dev/zero zero.txt
ln -s /dev/urandom urandom.txt
mkdir -p inst-fifo/Data inst-piped/Modules
for file in "$installed"/Data/*.dat; do ln -s "$file" inst-fifo/Data/; done
rm inst-fifo/Data/Sounds.dat
mkfifo inst-fifo/Data/Sounds.dat
ln -s "$installed/Data" inst-piped/Data
cp inst-saved/Modules/Sample.SV0 inst-piped/Modules/Piped.SV0
mkfifo inst-piped/Modules/Piped.VYR
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  TIMEOUT=20 check 1 "$named" $arguments
done <<ROWS
vyrtool compile: zero.txt: not a regular file (a device)|compile zero.txt --data $installed
vyrtool compile: fifo.txt: not a regular file (a FIFO)|compile fifo.txt --data $installed
vyrtool resave: urandom.txt: not a regular file (a device)|resave urandom.txt out.txt --data $installed
vyrtool sim: zero.txt: not a regular file (a device)|sim zero.txt --data $installed --ticks 1 --seed 1
vyrtool sim: fifo.txt: not a regular file (a FIFO)|sim Sample.txt --data $installed --ticks 1 --seed 1 --script fifo.txt
vyrtool dump: fifo.VYR: not a regular file (a FIFO)|dump fifo.VYR --data $installed
vyrtool dump: /dev/null: not a regular file (a device)|dump /dev/null --data $installed
vyrtool recdump: fifo.VYR: not a regular file (a FIFO)|recdump fifo.VYR
vyrtool bundle: /dev/zero: not a regular file (a device)|bundle create new.dat A=/dev/zero
vyrtool compile: inst-fifo/Data/Sounds.dat: not a regular file (a FIFO)|compile Sample.txt --data inst-fifo
vyrtool datacheck: inst-fifo/Data/Sounds.dat: not a regular file (a FIFO)|datacheck inst-fifo
vyrtool hudshot: Modules/Piped.VYR: not a regular file (a FIFO)|hudshot inst-piped Modules/Piped.SV0 shot.png --draw sheet
vyrtool loadgame: Modules/Piped.VYR: not a regular file (a FIFO)|loadgame inst-piped Modules/Piped.VYR
ROWS
# Read whole, /dev/zero would fill the memory before a longer end.
TIMEOUT=3 check 1 "vyrtool recdump: /dev/zero: not a regular file (a device)" recdump /dev/zero
if python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("socket.txt")' 2> /dev/null; then
  TIMEOUT=20 check 1 "vyrtool compile: socket.txt: not a regular file (a socket)" compile socket.txt --data "$installed"
fi

# An output is replaced by a rename: a FIFO or a device (or a link to one)
# in its place is named, and stays as it was.
mkfifo out-fifo.png piped.log
ln -s /dev/null null.png
cp Sample.txt piped.txt
TIMEOUT=20 check 1 "vyrtool render-level: out-fifo.png: cannot be written: not a regular file (a FIFO)" \
  render-level Sample.txt 0 out-fifo.png --data "$installed"
TIMEOUT=20 check 1 "vyrtool render-level: null.png: cannot be written: not a regular file (a device)" \
  render-level Sample.txt 0 null.png --data "$installed"
TIMEOUT=20 check 1 "vyrtool compile: piped.log: cannot be written: not a regular file (a FIFO)" \
  compile piped.txt --data "$installed"
[ -p out-fifo.png ] && [ -p piped.log ] && [ -L null.png ] || fail "a special output was replaced"

# An output that is a symbolic link is written through: the file it points
# at is replaced and the link stays. A link to nothing is named.
mkdir shots
for name in level.png resaved.txt view.png header.bin; do
  echo old > "shots/$name"
  ln -s "shots/$name" "through-$name"
done
ln -s nowhere/out.png dangling.png
while IFS='|' read -r target arguments; do
  # shellcheck disable=SC2086
  check 0 "" $arguments
  [ -L "through-$target" ] || fail "$arguments: the link was replaced"
  [ "$(cat "shots/$target")" != old ] || fail "$arguments: shots/$target was not written"
done <<ROWS
level.png|render-level Sample.txt 0 through-level.png --data $installed
resaved.txt|resave Sample.txt through-resaved.txt --data $installed
view.png|viewshot Sample.VYR --data $installed --at 3,2,0,EAST --out through-view.png
header.bin|bundle extract future.VYR HDR through-header.bin
ROWS
check 1 'vyrtool render-level: dangling.png: cannot be written: a symbolic link to "nowhere/out.png", which does not exist' \
  render-level Sample.txt 0 dangling.png --data "$installed"
[ -L dangling.png ] || fail "the link to nothing was replaced"

# --- Files a dungeon text names -----------------------------------------------
# The pictures and sounds a text's [New - Bitmaps] and [New - Sounds] lines
# name are inputs too: an output among them is wrong usage naming both,
# before anything is written. One that is no regular file is the compile's
# own "Could not open" critical error, at once.
cp "$installed/Portraits/Wren.bmp" gem.bmp
cp Sample.VYR Self.VYR
mkfifo named-fifo.bmp
# text NAME FILE: the sample with one new bitmap read from FILE.
text() {
  awk -v file="$2" '/^\[Description\]/ && !added {
      print "[New - Bitmaps]"
      print "ADD\tBITMAP_GEM\tFILE=(" file ")\tSIZE=(64,58)\tPOSITION=(0,0)\tSCALINGS=(1)"
      added = 1
    } { print }' Sample.txt > "$1"
}
text Gem.txt gem.bmp
text Self.txt Self.VYR
text Fifo.txt named-fifo.bmp
text Zero.txt /dev/zero
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  TIMEOUT=20 check 2 "$named" $arguments
done <<ROWS
vyrtool render-level: gem.bmp: $apart gem.bmp|render-level Gem.txt 0 gem.bmp --data $installed
vyrtool resave: gem.bmp: $apart gem.bmp|resave Gem.txt gem.bmp --data $installed
vyrtool viewshot: gem.bmp: $apart gem.bmp|viewshot Gem.txt --data $installed --at 3,2,0,EAST --out gem.bmp
vyrtool sim: gem.bmp: $apart gem.bmp|sim Gem.txt --data $installed --ticks 1 --seed 1 --save gem.bmp
vyrtool compile: Self.VYR: $apart Self.VYR|compile Self.txt --data $installed
ROWS
TIMEOUT=20 check 1 'vyrtool resave: Fifo.txt: 2 critical errors, the first: Could not open bitmap file "named-fifo.bmp".' \
  resave Fifo.txt out.txt --data "$installed"
TIMEOUT=20 check 1 "vyrtool dump: Fifo.txt: " dump Fifo.txt --data "$installed"
for name in Fifo Zero; do
  MAY_WRITE=$name.log TIMEOUT=20 check 1 "vyrtool compile: $name.txt: Critical Errors: 2" compile $name.txt --data "$installed"
  grep -q "Could not open bitmap file \"$( [ $name = Fifo ] && echo named-fifo.bmp || echo /dev/zero)\"\." $name.log ||
    fail "compile $name.txt: the log names no file that cannot be opened"
done
[ -p named-fifo.bmp ] || fail "the FIFO a text names was replaced"

# --- Control characters in paths and arguments ------------------------------
# Shown as escapes, so that the message stays one line; @ in a row stands
# for a name with a line end in it.
while IFS='|' read -r expected arguments; do
  read -ra words <<< "$arguments"
  for i in "${!words[@]}"; do words[$i]=${words[$i]//@/$'a\nb.txt'}; done
  check "$expected" 'a\nb.txt' "${words[@]}"
done <<ROWS
2|@
2|help @
1|compile @ --data $installed
1|compile Sample.txt --data @
1|dump @ --data $installed
1|datacheck @
1|resave @ out.txt --data $installed
1|resave Sample.txt @/out.txt --data $installed
1|new @/out.txt --data $installed
1|random walls @ out.txt --level 0 --total 1 --weights 1,1,1 --objects WALLITEM_SWITCH --seed 1 --data $installed
1|render-level @ 0 out.png --data $installed
1|render-tile @ 0 1 1 out.png --data $installed
1|render-magicmap @ 0 out.png --data $installed
1|export-level @ 0 out.bmp --data $installed
1|viewshot @ --data $installed --at 3,2,0,EAST
1|sim @ --data $installed --ticks 1 --seed 1
1|hudshot inst-saved @ out.png --draw sheet
1|loadgame @ Modules/Sample.txt
1|recdump @
1|bundle list @
1|bundle extract Sample.VYR HDR @/out
1|mkdata @/deeper
1|starter-preview @/deeper
2|maze @ 10 50 50 50 0 4 --seed 1
2|compile Sample.txt --seed @
ROWS
check 1 'vyrtool dump: a\tb\rc\x01d\x7F.VYR: no such file' dump $'a\tb\rc\x01d\x7f.VYR' --data "$installed"

# --- Names as long as the file system takes, and a trailing slash ----------
# An output's name may have the 255 bytes a name can have: the temporary
# file beside it has a short name of its own. A folder may be named with a
# trailing slash. One byte more is refused before the work.
long=$(printf 'n%.0s' {1..255})
check 0 "" resave Sample.txt "${long:4}.txt" --data "$installed"
[ -f "${long:4}.txt" ] || fail "resave wrote no ${#long}-byte output"
check 0 "" bundle extract Sample.VYR HDR "$long"
[ -f "$long" ] || fail "bundle extract wrote no ${#long}-byte output"
rm -f "${long:4}.txt" "$long"
check 0 "" mkdata "$long/"
[ -f "$long/Data/Init.dat" ] || fail "mkdata $long/ wrote no installation"
rm -rf "$long"
check 0 "" starter-preview "$long"
[ -f "$long/BITMAP_CLOUD_FIREBALL.bmp" ] || fail "starter-preview wrote nothing into a ${#long}-byte folder"
rm -rf "$long"
check 1 "${long:3}.txt: cannot be written: its name is longer than the file system takes" \
  resave Sample.txt "${long:3}.txt" --data "$installed"
check 1 "${long}n: cannot be written" bundle extract Sample.VYR HDR "${long}n"
temporaries=$(find . -name '.vyrtmp-*')
[ -z "$temporaries" ] || fail "temporary files left: $temporaries"

# --- Packed blocks whose stated size their code does not hold ---------------
# The compiled module's MOD block and the saved game's SAV block, each
# stating 256 MiB in the header of its packed form, in bundles whose
# checksums match: the unpacker runs out of code bits and the load fails.
state_256mib() { printf '\x00\x00\x00\x10' | dd of="$1" bs=1 conv=notrunc 2> /dev/null; }
for block in HDR PTY MOD SAV; do "$tool" bundle extract Sample.VYR $block stated.$block || exit 1; done
state_256mib stated.MOD
"$tool" bundle create stated.VYR --id VYRMV49 HDR=stated.HDR PTY=stated.PTY MOD=stated.MOD SAV=stated.SAV || exit 1
saved_id=$("$tool" bundle list inst-saved/Modules/Sample.SV0 | sed -n 's/^identifier //p')
for block in HDR PTY SAV; do "$tool" bundle extract inst-saved/Modules/Sample.SV0 $block stated.$block || exit 1; done
state_256mib stated.SAV
"$tool" bundle create inst-saved/Modules/stated.SV0 --id "$saved_id" HDR=stated.HDR PTY=stated.PTY SAV=stated.SAV ||
  exit 1
cp Sample.VYR inst-saved/Modules/stated.VYR
rm -f stated.HDR stated.PTY stated.MOD stated.SAV
check 1 "vyrtool dump: stated.VYR: damaged compiled module: its blocks do not hold together" \
  dump stated.VYR --data "$installed"
check 1 "vyrtool bundle: stated.VYR: block \"MOD\" does not unpack" bundle extract stated.VYR MOD stated.out --unpack
check 1 "vyrtool dump: inst-saved/Modules/stated.SV0: damaged saved game" \
  dump inst-saved/Modules/stated.SV0 --data "$installed"
check 1 "vyrtool hudshot: Modules/stated.SV0: terminal error: File corrupt: Modules/stated.SV0" \
  hudshot inst-saved Modules/stated.SV0 shot.png --draw sheet

# --- A damaged installation file: the line names it ------------------------
# The game's message for a damaged installation file names no file; the
# line names the one whose loading raised it. Each installation has one
# file damaged (a byte of its middle inverted, so its checksum fails),
# beside the sample and a saved game of it.
# put_byte FILE OFFSET VALUE; invert_byte FILE OFFSET
put_byte() { printf "\\$(printf %o "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc 2> /dev/null; }
invert_byte() { put_byte "$1" "$2" $((255 - $(od -An -t u1 -j "$2" -N 1 "$1" | tr -d ' '))); }
damaged_installation() {
  local data
  mkdir -p "$1/Data" "$1/Modules"
  for data in "$installed"/Data/*.dat; do ln -s "$data" "$1/Data/"; done
  cp inst-saved/Modules/Sample.VYR inst-saved/Modules/Sample.SV0 "$1/Modules/"
}
for file in Init Graphics1 Graphics2 Graphics3 Graphics4 Graphics5 Sounds Objects; do
  damaged_installation inst-damaged-$file
  rm inst-damaged-$file/Data/$file.dat
  cp "$installed/Data/$file.dat" inst-damaged-$file/Data/
  invert_byte inst-damaged-$file/Data/$file.dat $(($(stat -c %s "$installed/Data/$file.dat") / 2))
  check 1 "vyrtool hudshot: Data/$file.dat: terminal error: File corrupt:" \
    hudshot inst-damaged-$file Modules/Sample.SV0 shot.png --draw sheet
done
check 1 "vyrtool loadgame: Data/Graphics1.dat: terminal error: File corrupt:" \
  loadgame inst-damaged-Graphics1 Modules/Sample.VYR --test
# Two files bad, Graphics3.dat damaged and Sounds.dat missing: one line
# names the first and how many there are.
damaged_installation inst-two-bad
rm inst-two-bad/Data/Sounds.dat inst-two-bad/Data/Graphics3.dat
cp inst-damaged-Graphics3/Data/Graphics3.dat inst-two-bad/Data/
REPORT=1 check 1 "vyrtool datacheck: inst-two-bad/Data/Graphics3.dat: checksum does not match: damaged, cut short or \
not a bundle (result 3); the first of 2 bad files" datacheck inst-two-bad
# A folder in the place of an installation file is named as one.
damaged_installation inst-folder
rm inst-folder/Data/Objects.dat
mkdir inst-folder/Data/Objects.dat
for command in "datacheck inst-folder" "compile Sample.txt --data inst-folder"; do
  # shellcheck disable=SC2086
  check 1 "vyrtool ${command%% *}: inst-folder/Data/Objects.dat: not a file (a folder)" $command
done
# Damage behind a valid checksum names its file too: an Init.dat whose
# unique-ID list has its first two IDs out of the order its sorted part
# claims, which the loader refuses, ...
damaged_installation inst-unsorted
rm inst-unsorted/Data/Init.dat
"$tool" bundle extract "$installed/Data/Init.dat" UID init.UID --unpack || exit 1
for block in TIL ITF; do "$tool" bundle extract "$installed/Data/Init.dat" $block init.$block || exit 1; done
# The two counts, then the IDs, each ended by a zero byte.
{
  head -c 4 init.UID
  tail -c +5 init.UID | tr '\0' '\n' | awk 'NR == 1 { first = $0; next } { print } NR == 2 { print first }' |
    tr '\n' '\0'
} > init.swapped
"$tool" bundle create inst-unsorted/Data/Init.dat --id VYRDATA UID=init.swapped:packed TIL=init.TIL ITF=init.ITF ||
  exit 1
rm init.UID init.swapped init.TIL init.ITF
unsorted="Data/Init.dat: damaged: its records do not hold together"
REPORT=1 check 1 "vyrtool datacheck: inst-unsorted/$unsorted" datacheck inst-unsorted
check 1 "vyrtool compile: inst-unsorted/$unsorted" compile Sample.txt --data inst-unsorted
check 1 "vyrtool hudshot: Data/Init.dat: terminal error: File corrupt:" \
  hudshot inst-unsorted Modules/Sample.SV0 shot.png --draw sheet
# ... and a Graphics5.dat whose first bitmap claims to be a pixel wider than
# its image, which the media refuse once it is realised.
damaged_installation inst-wide-bitmap
rm inst-wide-bitmap/Data/Graphics5.dat
for block in BM6 ANM; do "$tool" bundle extract "$installed/Data/Graphics5.dat" $block g5.$block || exit 1; done
# The bitmap count, the first one's identifier index and image size, its image, then its width.
at=$((10 + $(od -An -t d4 -j 6 -N 4 g5.BM6 | tr -d ' ')))
bitmap_wider=$(($(od -An -t u2 -j $at -N 2 g5.BM6 | tr -d ' ') + 1))
put_byte g5.BM6 $at $((bitmap_wider % 256))
put_byte g5.BM6 $((at + 1)) $((bitmap_wider / 256))
"$tool" bundle create inst-wide-bitmap/Data/Graphics5.dat --id VYRDATA BM6=g5.BM6 ANM=g5.ANM || exit 1
rm g5.BM6 g5.ANM
REPORT=1 check 1 "vyrtool datacheck: inst-wide-bitmap/Data/Graphics5.dat: 1 terminal errors, 0 sounds that do not \
decode; the first: terminal error 9: Loading dungeon object Dimensions invalid Given $bitmap_wider," \
  datacheck inst-wide-bitmap --media
# An Init.dat whose checksum matches but whose first tile claims to be a
# pixel wider than its image: the game's media raise a terminal error, and
# the editor's media show a message box, while it loads.
damaged_installation inst-wide-tile
rm inst-wide-tile/Data/Init.dat
for block in UID ITF; do "$tool" bundle extract "$installed/Data/Init.dat" $block init.$block || exit 1; done
"$tool" bundle extract "$installed/Data/Init.dat" TIL init.TIL --unpack || exit 1
# The tile count, the first tile's identifier index and image size, its image, then its width.
at=$((10 + $(od -An -t d4 -j 6 -N 4 init.TIL | tr -d ' ')))
tile_wider=$(($(od -An -t u2 -j $at -N 2 init.TIL | tr -d ' ') + 1))
put_byte init.TIL $at $((tile_wider % 256))
put_byte init.TIL $((at + 1)) $((tile_wider / 256))
"$tool" bundle create inst-wide-tile/Data/Init.dat --id VYRDATA UID=init.UID TIL=init.TIL:packed ITF=init.ITF ||
  exit 1
rm init.UID init.ITF init.TIL
tile="Dimensions invalid for tile: TILE_"
check 1 "vyrtool loadgame: Data/Init.dat: terminal error: $tile" loadgame inst-wide-tile Modules/Sample.VYR --test
check 1 "vyrtool compile: inst-wide-tile/Data/Init.dat: terminal error: $tile" compile Sample.txt --data inst-wide-tile
# The editor's message box, its lines joined, is the one line.
for command in "render-level Sample.txt 0 out.png" "render-tile Sample.txt 0 1 1 out.png" \
               "render-magicmap Sample.txt 0 out.png" "export-level Sample.txt 0 out.bmp"; do
  # shellcheck disable=SC2086
  check 1 "vyrtool ${command%% *}: inst-wide-tile/Data/Init.dat: Vyr Editor - Error: $tile" \
    $command --data inst-wide-tile
done

end_of_rows
