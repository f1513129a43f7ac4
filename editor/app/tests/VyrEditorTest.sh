#!/bin/bash
# The editor itself under a virtual X server, driven by VYREDITOR_SCRIPT:
# VyrEditorTest.sh CASE EDITOR VYRTOOL INSTALLATION CONTENT SUPPRESSIONS VERSION.
# Each case runs in its own folder beside the installation's data, with its
# own settings folder.
set -u
case="$1"
editor="$2"
tool="$3"
installed="$4"
content="$5"
suppressions="$6"
version="$7"  # the programs' version, from the build
FAIL_CONTEXT="$case"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
xvfb=""
wm=""
# A wait for a program (the X server, the window manager, the editor) that
# no working run comes near: past it, the wait fails its case.
hang_seconds=120
at_exit '[ -n "$wm" ] && kill "$wm" 2> /dev/null'
at_exit '[ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null'
mkdir -p "$work/run/Modules" "$work/config"
ln -s "$installed/Data" "$work/run/Data"
cp "$content/Modules/Sample.txt" "$work/run/Modules/Sample.txt"
settings="$work/config/Vellicor/Vyr Editor.conf"

# One virtual X server serves the case's runs: it resets when the last
# client goes, so each run meets a fresh server. It picks a free display
# itself and writes its number once it takes connections. The dialogs are
# looked at on a laptop's screen.
screen=1280x1024x24
[ "$case" = insight ] && screen=1366x768x24
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$work/display" 2> "$work/xvfb.txt" &
xvfb=$!
until [ -s "$work/display" ] || [ $SECONDS -ge $hang_seconds ]; do
  kill -0 "$xvfb" 2> /dev/null || break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.txt"; fail "the virtual X server did not start"; }
# Only the editor sees the display: vyrtool beside it runs as it would
# without one.
display=":$(head -1 "$work/display")"

# launch SYMBOLIZE: the editor on script.txt in the case's folder. It draws
# nothing through OpenGL, so the toolkit is kept from loading it, and the
# toolkit's file dialogs keep their settings in memory, not in the desktop's.
# With limit=SECONDS a run that has not ended by then is ended (status 124).
# The sanitizers name the functions of a report only with SYMBOLIZE 1:
# finding the names costs an editor run more than the rest of its leak check.
# The editor takes the place of the shell that calls it, so it is called in
# a subshell of its own: "(launch 0) &" has the editor's process number.
launch() {
  cd "$work/run" && exec ${limit:+timeout -k 5 "$limit"} env DISPLAY="$display" XDG_CONFIG_HOME="$work/config" \
    VYREDITOR_SCRIPT="${script-$work/script.txt}" SDL_AUDIODRIVER="${audio:-dummy}" GDK_GL=disable \
    GSETTINGS_BACKEND=memory LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0:symbolize=$1" "$editor"
}
# toolkit: the window toolkit's complaints in the editor's output, such as
# a control laid out smaller than it can be drawn, a window destroyed under
# its own modal loop, or a check of the toolkit's that failed.
toolkit() { grep -E "(Gtk|GLib|GLib-GObject|Gdk)-(CRITICAL|WARNING)|toolkit assertion" "$work/err.txt"; }
# run CODE LINE...: runs the editor on the script of the lines and checks
# its exit code and that the window toolkit had nothing to complain of; its
# output is in out.txt and err.txt. A run that ends with a sanitizer's
# report is run again for the report with names.
run() {
  local code="$1"
  shift
  printf '%s\n' "$@" > "$work/script.txt"
  (launch 0) > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  if [ $status -eq "$code" ]; then
    toolkit && fail "the toolkit's complaints above"
    return
  fi
  cat "$work/err.txt"
  if grep -q "Sanitizer" "$work/err.txt"; then
    echo "The same run again, its report with names:"
    (launch 1) 2>&1 > /dev/null
  fi
  fail "exit code $status, expected $code"
}
# edit CODE LINE...: the same once a key has sent the splash away.
edit() {
  local code="$1"
  shift
  run "$code" "key Home" "$@"
}
# idle SIGNALS LINE...: the editor on the lines, then idle with nothing left
# to do, is sent the signals from outside; see signalled.
idle() {
  local signals="$1"
  shift
  printf '%s\n' "key Home" "$@" wait > "$work/script.txt"
  # Emptied before the launch: the loop below must not read the previous
  # run's "waiting" line before the background shell truncates the file.
  : > "$work/out.txt"
  (launch 0) > "$work/out.txt" 2> "$work/err.txt" &
  local launched=$! since=$SECONDS
  local pid=""
  while [ $((SECONDS - since)) -lt $hang_seconds ] && kill -0 "$launched" 2> /dev/null; do
    pid=$(sed -n 's/^waiting //p' "$work/out.txt")
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || { cat "$work/err.txt"; fail "SIG$signals: the editor did not come to wait ($*)"; }
  signalled "$signals" "$pid" "$launched" "$*"
}
# holds TASK: the thread /proc/PID/task/TID holds SIGINT and SIGTERM back
# (bits 2 and 15 of its blocked set); false once it has ended.
holds() {
  local mask
  mask=$(sed -n 's/^SigBlk:[[:space:]]*//p' "$1/status" 2> /dev/null)
  [ -n "$mask" ] && (((0x$mask & 0x4002) == 0x4002))
}
# signalled SIGNALS PID LAUNCHED WHAT: sends the running editor the signals,
# TERM or INT, or TERM+INT one 5 ms after the other, once the toolkit's
# windows it waits under are on the screen (the script's wait waits for
# them); see ended. No thread but the main one may be open to either
# signal: the toolkit's and the sound device's hold both back.
signalled() {
  local signals="$1" pid="$2" launched="$3" what="$4" task signal
  for task in /proc/"$pid"/task/*; do
    [ "${task##*/}" = "$pid" ] || holds "$task" || [ ! -e "$task" ] ||
      fail "SIG$signals: thread $(cat "$task/comm") of the editor takes SIGINT or SIGTERM ($what)"
  done
  for signal in ${signals//+/ }; do
    kill -"$signal" "$pid"
    sleep 0.005
  done
  ended "$signals" "$pid" "$launched" "$what"
}
# ended SIGNALS PID LAUNCHED WHAT: the signalled editor must end (within
# hang_seconds, which its end, the sanitizers' checks included, never comes
# near) with exit code 0, without a crash report or a complaint of the
# toolkit, and leave the dungeon's file as it was.
ended() {
  local signals="$1" pid="$2" launched="$3" what="$4" since=$SECONDS
  while kill -0 "$pid" 2> /dev/null && [ $((SECONDS - since)) -lt $hang_seconds ]; do
    sleep 0.1
  done
  if kill -0 "$pid" 2> /dev/null; then
    kill -KILL "$pid"
    wait "$launched"
    cat "$work/err.txt"
    fail "SIG$signals: the editor still runs $hang_seconds s after the signal ($what)"
  fi
  wait "$launched" || { cat "$work/err.txt"; fail "SIG$signals: the editor ended badly ($what)"; }
  toolkit && fail "SIG$signals: the toolkit's complaints above ($what)"
  ! ls "$work/run"/Diags-*.txt > /dev/null 2>&1 || fail "SIG$signals: a crash report ($what)"
  cmp -s "$sample" "$work/before.txt" || fail "SIG$signals: the dungeon's file changed ($what)"
  [ ! -e "${sample%.txt}.bak" ] || fail "SIG$signals: a backup was made ($what)"
}
# early SIGNAL: the signal in the toolkit's start-up before any window
# shows, as soon as the editor's main thread holds both signals back (from
# the first line of its main on; what comes before that, the loading of its
# libraries, nothing can take a signal in). The editor must end as from
# idle.
early() {
  local signal="$1" pid since=$SECONDS
  printf '%s\n' wait > "$work/script.txt"
  (launch 0) > "$work/out.txt" 2> "$work/err.txt" &
  pid=$!
  until { [ "/proc/$pid/exe" -ef "$editor" ] && holds "/proc/$pid/task/$pid"; } ||
    ! kill -0 "$pid" 2> /dev/null || [ $((SECONDS - since)) -ge $hang_seconds ]; do
    sleep 0.01
  done
  [ "/proc/$pid/exe" -ef "$editor" ] && holds "/proc/$pid/task/$pid" ||
    { kill -KILL "$pid"; wait "$pid"; fail "SIG$signal: the start-up does not hold it back"; }
  kill -"$signal" "$pid"
  ended "$signal" "$pid" "$pid" "in the start-up"
}
# managed: a window manager on the display for the rest of the case, as a
# person's desktop has; windows are then shown only once it has told them
# their borders, a path of the toolkit that a bare server never takes.
managed() {
  command -v openbox > /dev/null || fail "openbox is not installed (make test installs it)"
  mkdir -p "$work/wm"
  DISPLAY="$display" XDG_CONFIG_HOME="$work/wm" XDG_CACHE_HOME="$work/wm" XDG_DATA_HOME="$work/wm" \
    openbox --startup "touch $work/wm/ready" > "$work/wm.txt" 2>&1 &
  wm=$!
  local since=$SECONDS
  while [ $((SECONDS - since)) -lt $hang_seconds ]; do
    [ -e "$work/wm/ready" ] && return
    kill -0 "$wm" 2> /dev/null || break
    sleep 0.05
  done
  cat "$work/wm.txt"
  fail "the window manager did not start"
}
# on_screen TITLE: a window of that title is on the display's screen.
on_screen() { xwininfo -display "$display" -name "$1" 2> /dev/null | grep -q "Map State: IsViewable"; }
has() { grep -qxF -- "$1" "$work/out.txt" || { cat "$work/out.txt"; fail "no line: $1"; }; }
# once LINE: the line shows once, and no more.
once() { [ "$(grep -cxF -- "$1" "$work/out.txt")" -eq 1 ] || { cat "$work/out.txt"; fail "not once: $1"; }; }
# onpage CAPTION LINE: dstate showed the line among the controls of the page.
onpage() {
  sed -n "/^page $1\( (active)\)\?\$/,/^page /p" "$work/out.txt" | grep -qxF -- "$2" ||
    { cat "$work/out.txt"; fail "not on page '$1': $2"; }
}
said() { grep -qF -- "$1" "$work/err.txt" || { cat "$work/err.txt"; fail "not said: $1"; }; }
# size PNG: "WIDTH HEIGHT" of the picture.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'; }
# An open tile of the sample's first level with nothing on it, in map pixels.
tile="100 100"
sample="$work/run/Modules/Sample.txt"

# four LEVEL...: a text of the sample's sections with four open levels of
# 8 by 6 tiles (the bottom right corner wall) and the items given.
four() {
  local out="$1"
  shift
  sed '/^\[Layout\]/,$d' "$sample" > "$out"
  echo "[Layout]" >> "$out"
  for level in 0 1 2 3; do
    printf 'WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(8,6)\nITEM_PREFIX=(l%d)\nDESCRIPTION=(Level %d)\n' \
      "$level" "$level" >> "$out"
    printf '11111111\n11111111\n11111111\n11111111\n11111111\n11111110\n' >> "$out"
  done
  echo "[Items]" >> "$out"
  printf '%s\n' "$@" >> "$out"
}

# wide SIDE OUT: a text of the sample's sections with one open level of
# SIDE by SIDE tiles.
wide() {
  local side="$1" out="$2"
  sed '/^\[Layout\]/,$d' "$sample" > "$out"
  printf '[Layout]\nWALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(%d,%d)\nITEM_PREFIX=(w)\n' \
    "$side" "$side" >> "$out"
  printf 'DESCRIPTION=(Wide)\n' >> "$out"
  local row
  row=$(printf '%*s' "$side" '' | tr ' ' 1)
  for ((line = 0; line < side; ++line)); do echo "$row" >> "$out"; done
  echo "[Items]" >> "$out"
}

case "$case" in
settings)
  # A fresh configuration: two thirds, targets followed, icons drawn.
  edit 0 state
  has "scale 0.6666"
  has "command 32788 0 1"
  has "command 32784 0 1"
  has "command 32787 0 1"
  has "command 32785 0 0"
  has "command 32811 0 0"
  # The configuration file escapes the blanks of its keys.
  for line in "Scale=6666" 'Recurse\ Targets=1' 'Highlight\ Items=0' 'Draw\ Icons=1' 'Label\ Coordinates=0'; do
    grep -qxF "$line" "$settings" || { cat "$settings"; fail "settings lack $line"; }
  done
  # A stored scale reads as the nearest of the six.
  sed -i 's/^Scale=.*/Scale=100/' "$settings"
  edit 0 state
  has "scale 0.1666"
  has "command 32792 0 1"
  has "command 32788 0 0"
  ;;
open)
  "$tool" render-level "$sample" 0 "$work/level.png" --data "$installed" > /dev/null 2>&1 || fail "render-level"
  edit 0 "open $sample" state "click $tile" state "answer $work/level.bmp" "command 32844"
  has "title Vyrhold Editor V$version [Sample.txt]"
  has "map $(size "$work/level.png")"
  has "title Vyrhold Editor V$version [Sample.txt *]"
  has "modified 1"
  has "command 32814 1 0"
  # The sample compiles clean, so opening it shows no findings.
  grep -q "Verify Layout" "$work/err.txt" && { cat "$work/err.txt"; fail "the sample opened with findings"; }
  grep -q "Cannot change" "$work/err.txt" && fail "the empty tile was blocked"
  grep -qxF "file1=$sample" "$settings" || { cat "$settings"; fail "the recent files lack the sample"; }
  # The recent file opens again; the tile pane takes the keys only where its
  # picture does not fit; the map view's own commands go with its focus.
  edit 0 "command 57616" "hover $tile" "key Down" "key End" state "command 57680" state "command 57681" state
  has "title Vyrhold Editor V$version [Sample.txt]"
  has "pane 0 0"
  [ "$(sed -n 's/^command 32831 //p' "$work/out.txt" | tr '\n' ' ')" = "1 0 0 0 1 0 " ] || fail "Lose Dead with the panes"
  # The exported level: 14 pixels a tile, rows of whole words, bottom up.
  [ "$(head -c 2 "$work/level.bmp")" = "BM" ] || fail "no bitmap exported"
  read -r width height < <(od -An -tu4 -j18 -N8 "$work/level.bmp")
  [ $((width % 14)) -eq 0 ] || fail "export width $width"
  [ "$(stat -c %s "$work/level.bmp")" -eq $((54 + (width * 3 + 3) / 4 * 4 * height)) ] || fail "export size"
  ;;
save)
  castle="$work/run/Modules/Castle.txt"
  # A name without extension gains the dialog's.
  edit 0 new state "answer ${castle%.txt}" "command 32814" state
  has "title Vyrhold Editor V$version [New Dungeon]"
  has "title Vyrhold Editor V$version [Castle.txt]"
  said "Save Vyr text file: $castle"
  [ -s "$castle" ] || fail "the new dungeon was not saved"
  [ ! -e "$work/run/Modules/Castle.bak" ] || fail "a backup of nothing"
  cp "$castle" "$work/first.txt"
  # A named dungeon saves without asking and backs up the file it replaces.
  edit 0 "open $castle" "click $tile" "command 32814" state
  has "title Vyrhold Editor V$version [Castle.txt]"
  cmp -s "$work/first.txt" "$work/run/Modules/Castle.bak" || fail "the backup is not the first write"
  cmp -s "$castle" "$work/run/Modules/Castle.bak" && fail "the second write changed nothing"
  # A target that is no file (a folder, a FIFO, a link to a device) is
  # refused before anything is written, naming it and why: the message, the
  # mark and the old file stay, and the editor waits on nothing (a run that
  # hangs is ended).
  mkdir "$work/run/Modules/Blocked.txt"
  mkfifo "$work/run/Modules/Pipe.txt"
  ln -s /dev/zero "$work/run/Modules/Zero.txt"
  cp "$castle" "$work/second.txt"
  for target in "Blocked.txt:a folder" "Pipe.txt:a FIFO" "Zero.txt:a symbolic link to a device"; do
    limit=$hang_seconds edit 0 "open $castle" "click $tile" "answer $work/run/Modules/${target%%:*}" "command 32815" state \
      "answer Cancel" close state
    # The message's three lines: what, the file, why.
    said "Vyr Editor - Save File: Cannot save the dungeon to"
    said "\"$work/run/Modules/${target%%:*}\":"
    grep -qxF "it is ${target#*:}." "$work/err.txt" || fail "not said: it is ${target#*:}."
    has "title Vyrhold Editor V$version [Castle.txt *]"
    cmp -s "$castle" "$work/second.txt" || fail "the refused save touched the file"
    said "Vyr Editor: Changes to the dungeon have not been saved."$'\n\n'"Do you want to save the changes?"
    said "answered Cancel"
    [ "$(grep -c '^title' "$work/out.txt")" -eq 2 ] || fail "Cancel did not keep the window"
  done
  [ -d "$work/run/Modules/Blocked.txt" ] && [ -p "$work/run/Modules/Pipe.txt" ] && [ -L "$work/run/Modules/Zero.txt" ] ||
    fail "a refused target changed"
  # A backup that cannot be made stops the save, naming the backup.
  rm "$work/run/Modules/Castle.bak"
  mkfifo "$work/run/Modules/Castle.bak"
  limit=$hang_seconds edit 0 "open $castle" "click $tile" "command 32814" state "answer Cancel" close state
  said "Vyr Editor - Save File: Cannot make the backup"
  said "\"$work/run/Modules/Castle.bak\":"
  grep -qxF "it is a FIFO." "$work/err.txt" || fail "not said: it is a FIFO."
  has "title Vyrhold Editor V$version [Castle.txt *]"
  cmp -s "$castle" "$work/second.txt" || fail "the save without a backup touched the file"
  [ -p "$work/run/Modules/Castle.bak" ] || fail "the backup's FIFO changed"
  ;;
splash)
  # The splash takes the first key and the first click; later ones arrive.
  run 0 state "key Down" state "key Down" state "open $sample" "click $tile" state
  [ "$(grep -x 'splash 1' "$work/out.txt" | wc -l)" -eq 1 ] || fail "the splash was not up at first"
  [ "$(sed -n 's/^keys //p' "$work/out.txt" | tr '\n' ' ')" = "0 0 1 1 " ] || fail "keys: $(grep keys "$work/out.txt")"
  has "modified 1"
  run 0 "open $sample" "click $tile" state "click $tile" state
  [ "$(sed -n 's/^modified //p' "$work/out.txt" | tr '\n' ' ')" = "0 1 " ] || fail "the first click arrived"
  ;;
menu)
  # The context menu of a tile with items lists them under Quick Edit.
  edit 0 "open $sample" "rclick $tile" "hover 1000 1000" "rclick 1000 1000" "rclick 80 80"
  has "menu 57635 disabled Cu&t	Ctrl+X"
  has "menu 32810 enabled Edit	Ctrl+E"
  grep -q "^menu 32845 disabled Quick Edit" "$work/out.txt" || { cat "$work/out.txt"; fail "no Quick Edit"; }
  grep -Eq "^menu 32846 enabled [a-z_0-9-]+ \([A-Z_0-9]+\)    (North|South|East|West|Centre)" "$work/out.txt" || { cat "$work/out.txt"; fail "no item entry"; }
  [ "$(grep -c '^menu 57635' "$work/out.txt")" -eq 2 ] || fail "a menu off the level"
  ;;
snap)
  edit 0 "open $sample" "hover 300 300" "snap $work/editor.png" "command 57664" "snap $work/about.png" close
  [ "$(size "$work/editor.png")" = "1024 768" ] || fail "editor picture $(size "$work/editor.png")"
  [ -s "$work/about.png" ] || fail "no picture of the About box"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work/editor.png" "$work/about.png" "$VYR_SNAP_DIR/"
  ;;
verify)
  # Two doors without frames and a pit on the lowest level.
  four "$work/run/Modules/Four.txt" $'gate\tDOOR_WOODEN\t4\t2\t0\tSTATE=(CLOSED)' \
    $'far_gate\tDOOR_WOODEN\t7\t4\t3\tSTATE=(CLOSED)' $'hole\tFLOORITEM_PIT\t2\t2\t3'
  edit 0 "open $work/run/Modules/Four.txt" "command 32790" verify-rows "verify-open 2" state \
    "snap $work/verify.png" "command 32790" verify-rows "open $work/run/Modules/Missing.txt" "verify-open 1" \
    verify-rows state
  has "verify Verify Dungeon - 1 Error and 2 Warnings found"
  has "row 0 Warning|gate|DOOR_WOODEN|4,2,0|Door does not appear to have a frame on its tile. Expecting doors to have door frames."
  [ "$(grep -c '^row ' "$work/out.txt")" -eq 6 ] || { cat "$work/out.txt"; fail "a second verification lists more than its own"; }
  grep -q "^row 1 Error|hole|FLOORITEM_PIT|2,2,3|" "$work/out.txt" || { cat "$work/out.txt"; fail "no pit row"; }
  has "level 3"
  has "circle 1 12 9"
  has "verify none"
  has "level 0"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work/verify.png" "$VYR_SNAP_DIR/"
  ;;
commands)
  four "$work/run/Modules/Four.txt" $'bread\tFOOD_BREAD\t1\t1\t0\tNORTHWEST' $'gate\tDOOR_WOODEN\t4\t2\t0\tSTATE=(CLOSED)'
  # Levels: Add cancelled and confirmed, Down, Shift Up, Delete with its question.
  edit 0 "open $work/run/Modules/Four.txt" "command 32778" dstate "press Cancel" state "command 32778" "press OK" state \
    "command 32837" state "answer Yes" "command 32779" state
  [ "$(sed -n 's/^level //p' "$work/out.txt" | tr '\n' ' ')" = "0 4 3 3 " ] || { cat "$work/out.txt"; fail "levels"; }
  has "dialog Edit Level - 4"
  has "title Vyrhold Editor V$version [Four.txt *]"
  # Cut the bread, save, and paste it back elsewhere; a door on a wall asks.
  edit 0 "open $work/run/Modules/Four.txt" "hover 80 80" "command 57635" "answer $work/run/Modules/Cut.txt" \
    "command 32815" "hover 120 80" "command 57637" state "hover 180 120" "command 57634" "hover 276 212" \
    "answer Cancel" "command 57637" "command 32793" dstate "press OK" state
  grep -q "bread" "$work/run/Modules/Cut.txt" && fail "the cut bread was saved"
  said "Paste Items: Items on the clipboard came from a floor tile."
  has "dialog Edit Main Data"
  # Without a dungeon the commands are not offered.
  edit 0 "command 32793" "command 32778"
  has "command 32793 not offered"
  ;;
pickers)
  # Every picker opens on its current choice; OK returns the scripted choice,
  # Cancel leaves the reference, a double click acts as OK.
  edit 0 "open $sample" \
    "pick object 1 DOOR_WOODEN" dstate "snap $work/object.png" "press OK" \
    "pick object 6" "choose DOOR_WOODEN" dclick \
    "pick bitmap 3 BITMAP_PORTRAIT_ARDEN" dstate "snap $work/bitmap.png" "choose BITMAP_PORTRAIT_BRYN" "press Cancel" \
    "pick bitmap 3 BITMAP_PORTRAIT_ARDEN" "choose BITMAP_PORTRAIT_BRYN" "press OK" \
    "pick method 1 ATTACK_METHOD_KICK" dstate "choose ATTACK_METHOD_PUNCH" "press OK" \
    "pick action 1" dstate "press Cancel" \
    "pick sound 1 SOUND_OTHER_CLICK" "press Play" "press Stop" "choose SOUND_OTHER_ZAP" "press OK" \
    "pick wallset 1 WALLSET_TOWER" dstate "snap $work/wallset.png" "press OK" \
    "pick character 2 CHARACTER_ARDEN" dstate "snap $work/character.png" "press OK" \
    "pick text 2 20 %MEMBER_LEADER%\\B\\THIRD" dstate "set Line 1 = ABC" "press OK" \
    "pick text 1 6 X" "set Line 1 = %MEMBER_LEADER%" "press OK" "press Cancel" \
    "pick uniqueid SOUND_OTHER_CLICK" dstate "snap $work/uniqueid.png" "set Unique ID to use =" "press OK" \
    escape views
  has "picked ok DOOR_WOODEN"
  has "field Type: Door"
  [ "$(grep -c '^picked ok DOOR_WOODEN' "$work/out.txt")" -eq 2 ] || fail "the double click did not choose"
  has "picked cancel BITMAP_PORTRAIT_ARDEN"
  has "picked ok BITMAP_PORTRAIT_BRYN"
  has "picked ok ATTACK_METHOD_PUNCH"
  has "picked cancel NULL"
  has "picked ok SOUND_OTHER_ZAP"
  has "picked ok WALLSET_TOWER"
  has "picked ok ABC\B\THIRD"
  has "field Line 3 THIRD (disabled)"
  has "picked cancel X"
  said "Select Text - Line too long"
  has "picked ok SOUND_OTHER_CLICK_2"
  said "You must specify a new Unique ID."
  has "view CDlgSelectObject"
  has "view CDlgEditUniqueID"
  for picture in object bitmap wallset character uniqueid; do
    [ -s "$work/$picture.png" ] || fail "no picture of the $picture picker"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{object,bitmap,wallset,character,uniqueid}.png "$VYR_SNAP_DIR/"
  ;;
forms)
  # The shared form view: every page holds its values from the start; a
  # refused OK shows each failing page's message and keeps the dialog; the
  # radio group opens with none checked; a reference row runs its picker;
  # Escape runs Edit and the close box confirms where Edit carries Cancel.
  edit 0 "open $sample" \
    form dstate "snap $work/form.png" "set Name: = Barrel" "set Count: = -3" "set Offset: = 20" "press OK" \
    "expect Please enter a positive integer." "expect The offset must lie between -10 and 10." \
    "set Count: = 5" "set Limited = 1" "set Offset: = -4" "set Kind = Tall" "set Line: = Second" \
    "press Object: ..." "choose DOOR_WOODEN" "press OK" "tab More" dstate "snap $work/formmore.png" "press OK" \
    form "set Name: = Changed" escape \
    "form edit" escape escape closebox \
    "item door_west" "press Cancel" views
  has "page More"
  has "field Offset: 0 (disabled)"
  has "radio Kind none"
  has "field Object: DOOR_WOODEN"
  has "radio Kind Tall"
  has "page More (active)"
  has "form ok name=Barrel count=5 offset=-4 kind=2 limited=1 line=1 object=DOOR_WOODEN edits=0"
  has "form cancel name=Sample count=1 offset=0 kind=-1 limited=0 line=-1 object=NULL edits=0"
  has "form ok name=Sample count=1 offset=0 kind=-1 limited=0 line=-1 object=NULL edits=2"
  has "item door_west cancel"
  has "view CDlgFormSample"
  # The Return key in an edit box presses OK.
  has "return OK"
  [ -s "$work/form.png" ] && [ -s "$work/formmore.png" ] || fail "no picture of the form"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{form,formmore}.png "$VYR_SNAP_DIR/"
  ;;
items)
  # The map view's Edit opens Tile Contents, whose Edit opens the item's own
  # dialog; the floor trigger opened by identifier keeps what it does not
  # show, gains a target through Select Location (a double click ends it as
  # OK) and Select Item, and a refused OK changes nothing.
  edit 0 "open $sample" \
    "item creak_trigger" dstate "snap $work/trigger.png" "set Probability (%) = 101" "press OK" \
    "expect The probability of the trigger operating must be between 0 and 100." "press Cancel" \
    "item creak_trigger" "set Delay (1/6s) = 12" "set Disable Self = 1" "set Action = Toggle" \
    "press A 2" dstate "snap $work/location.png" "set Tile = 9 7" dclick dstate "snap $work/select.png" \
    "choose creak_words" "press OK" dstate "press OK" "command 32814"
  has "dialog Edit Floor Item (Trigger) - creak_trigger (FLOORITEM_TRIGGER)"
  has "field Operated By PARTY"
  has "field Target 1 creak_counter (WALLITEM_COUNTER)"
  has "radio Action Activate"
  has "radio Operated On trigger only"
  has "radio Operated Bys Direction Any"
  has "item creak_trigger cancel"
  has "item creak_trigger ok"
  has "field Target 2 creak_words (FLOORITEM_TEXT)"
  has "location 13 12 0 shown 0"
  # The sample's first level at the largest tile that fits the frame.
  grep -Eqx 'picture [0-9]+ x [0-9]+ tile [1-9][0-9]*' "$work/out.txt" || { cat "$work/out.txt"; fail "no picture"; }
  has "list highlight 2 drag 0"
  line=$(grep "^creak_trigger" "$sample")
  for part in "OPBY=(PARTY)" "ACTION=(TOGGLE)" "TARGET=(creak_counter,creak_words)" "DELAY:12" "DISABLE_SELF"; do
    case "$line" in *"$part"*) ;; *) fail "saved $line without $part" ;; esac
  done
  # The trigger's tile, (8, 7) of the first level, in map pixels.
  # Both item lists highlight the whole row, drag no column and say when
  # the tile is empty.
  edit 0 "open $sample" "hover 310 280" "command 32810" dstate "snap $work/tile.png" \
    "choose creak_trigger" "press Edit" dstate "press Cancel" "press OK" \
    "hover $tile" "command 32810" dstate "snap $work/emptytile.png" "press OK"
  has "dialog Tile Contents"
  has "row* creak_trigger | FLOORITEM_TRIGGER | Centre | Action: Toggle"
  [ "$(grep -c '^list highlight 2 drag 0$' "$work/out.txt")" -eq 2 ] || { cat "$work/out.txt"; fail "list settings"; }
  has "empty There are no items on this tile"
  has "dialog Edit Floor Item (Trigger) - creak_trigger (FLOORITEM_TRIGGER)"
  # Select Level by its thumbnails; Find lists bread in slot order, the
  # carried one at its beetle's tile, and a double click shows a skeleton's.
  edit 0 "open $sample" "command 32777" dstate "snap $work/levels.png" "choose Level: 1" "press OK" state \
    "command 32834" "choose FOOD_BREAD" "press OK" find-rows "snap $work/find.png" \
    "command 32834" "choose MONSTER_SKELETON" "press OK" find-rows "find-open 1" state
  has "dialog Select Level"
  # The thumbnails stand side by side.
  read -r x0 y0 < <(sed -n 's/^row\* Level: 0 at //p' "$work/out.txt")
  read -r x1 y1 < <(sed -n 's/^row Level: 1 at //p' "$work/out.txt")
  [ -n "$y0" ] && [ "$y0" = "$y1" ] && [ "$x1" -gt "$x0" ] || { grep "^row" "$work/out.txt"; fail "the levels' places"; }
  has "level 1"
  has "found 0 beetle_bread|10,3,0"
  has "found 1 cave_skeleton|10,9,1"
  has "circle 1 15 14"
  for picture in trigger location select tile emptytile levels find; do
    [ -s "$work/$picture.png" ] || fail "no picture of the $picture dialog"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{trigger,location,select,tile,emptytile,levels,find}.png "$VYR_SNAP_DIR/"
  ;;
objects)
  # Resources > Create New Objects: a door cloned, its Front bitmap and its
  # name chosen in the editor, OK under the proposed unique ID, then saved.
  # Edit waits for a type the module added.
  edit 0 "open $sample" "command 32808" "choose DOOR_WOODEN" dstate "snap $work/objects.png" "press Clone" \
    "tab Bitmaps" "press Front: ..." "choose BITMAP_WALL_ALCOVE_FRONT" "press OK" \
    "press Display Name ..." "set Line 1 = Oak gate" "press OK" dstate "snap $work/objectdoor.png" \
    "tab Convert" "tab Fire" "snap $work/objectconvert.png" "press OK" dstate "press OK" \
    "choose DOOR_OAK_GATE" dstate escape dstate "press Cancel" closebox "command 32814"
  has "dialog New Objects"
  has "field Name: WOODEN DOOR"
  has "button Clone"
  has "button Edit (disabled)"
  has "dialog Edit Door Object - <New Object>"
  has "field Front: BITMAP_WALL_ALCOVE_FRONT"
  has "field Display Name Oak gate"
  has "field Suggested Unique ID DOOR_OAK_GATE"
  has "button Delete"
  # Escape runs Edit; the close box ends the manager as OK does.
  has "dialog Edit Door Object - DOOR_OAK_GATE"
  line=$(grep $'^ADD\t\tDOOR_OAK_GATE\t' "$sample")
  for part in "DOOR_WOODEN" "NAME=(Oak gate)" "BITMAP_WALL_ALCOVE_FRONT"; do
    case "$line" in *"$part"*) ;; *) fail "saved '$line' without $part" ;; esac
  done
  for picture in objects objectdoor objectconvert; do
    [ -s "$work/$picture.png" ] || fail "no picture of $picture"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{objects,objectdoor,objectconvert}.png "$VYR_SNAP_DIR/"
  ;;
itemdialogs)
  # The monster, door and container dialogs as the editor shows them: a
  # health and a state edited, OK, saved; a refused health keeps the dialog.
  edit 0 "open $sample" \
    "item beetle_2" dstate "snap $work/monster.png" "set Health = 0" "press OK" \
    "expect Monsters must have a health greater than zero." "set Health = 7" "press OK" \
    "item door_west" dstate "snap $work/door.png" "set State = Opened" "press OK" \
    "item guard_chest" dstate "snap $work/container.png" "press Cancel" \
    "item hall_plate" "press Cancel" "command 32814"
  has "dialog Edit Monster Item - beetle_2 (MONSTER_BEETLE)"
  has "field Health 40"
  has "field Carried Items 1 beetle_bread (FOOD_BREAD)"
  has "button A 1 (disabled)"
  has "radio Tile Position SE"
  has "item beetle_2 ok"
  has "dialog Edit Door Item - door_west (DOOR_WOODEN)"
  has "radio State Closed"
  has "item door_west ok"
  has "dialog Edit Standard Item (Container) - guard_chest (CONTAINER_CHEST)"
  has "field Held Items 1 guard_sword (WEAPON_SWORD_VORPAL)"
  has "item guard_chest cancel"
  line=$(grep "^beetle_2" "$sample")
  case "$line" in *"HEALTH=(7)"*) ;; *) fail "saved $line without HEALTH=(7)" ;; esac
  line=$(grep "^door_west	" "$sample")
  case "$line" in *"STATE=(OPEN)"*) ;; *) fail "saved $line without STATE=(OPEN)" ;; esac
  for picture in monster door container; do
    [ -s "$work/$picture.png" ] || fail "no picture of the $picture dialog"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{monster,door,container}.png "$VYR_SNAP_DIR/"
  ;;
resources)
  # The sound manager adds a sound from a WAV file inside the folder under
  # the proposed ID; closing the manager and saving writes it to
  # [New - Sounds], relative to the folder. Edit Bitmap previews a picture
  # file (the snapshot of the sounds manager) and is cancelled. The bitmap
  # and spell managers open on their sheets and close as OK.
  mkdir -p "$work/run/Sounds"
  { printf 'RIFF\x44\x03\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00'
    printf '\x01\x00\x08\x00data\x20\x03\x00\x00'
    head -c 800 /dev/zero | tr '\0' '\200'; } > "$work/run/Sounds/door chime.wav"
  edit 0 "open $sample" \
    "command 32806" dstate "press Add Sound" "answer $work/run/Sounds/door chime.wav" "press File Name: ..." \
    "set Buffers: = 2" dstate "snap $work/sound.png" "press OK" dstate "press OK" dstate "snap $work/sounds.png" \
    closebox "command 32814" \
    "command 32805" "press Add Bitmap" "answer $work/sounds.png" "press File Name: ..." dstate \
    "snap $work/bitmap.png" "press Cancel" \
    "choose BITMAP_PORTRAIT_ARDEN" dstate "snap $work/bitmaps.png" "press OK" \
    "command 32830" "choose SPELL_DU_NI_NEM" dstate "snap $work/spells.png" "press OK" views
  has "dialog Edit Sound - <New Sound>"
  has "field File Name: Sounds/door chime.wav"
  has "field Suggested Unique ID SOUND_DOOR_CHIME"
  has "button Edit"
  has "button Replace Sound (disabled)"
  has "field Name: n/a"
  has "field Runes: DU,NI,NEM"
  has "button Add"
  has "view CDlgNewSounds"
  has "view CDlgNewSpells"
  has "dialog Edit Bitmap - <New Bitmap>"
  grep -qx "picture Preview ([0-9]*%)" "$work/out.txt" || { cat "$work/out.txt"; fail "no preview of the bitmap file"; }
  line=$(sed -n '/^\[New - Sounds\]/,/^\[/p' "$sample" | grep "SOUND_DOOR_CHIME")
  for part in "ADD" "FILE=(Sounds/door chime.wav)" "BUFFERS=(2)"; do
    case "$line" in *"$part"*) ;; *) fail "saved [New - Sounds] line '$line' without $part" ;; esac
  done
  for picture in sound sounds bitmap bitmaps spells; do
    [ -s "$work/$picture.png" ] || fail "no picture of the $picture dialog"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{sound,sounds,bitmap,bitmaps,spells}.png "$VYR_SNAP_DIR/"
  ;;
mapview)
  # A notch of the wheel scrolls the map by 15 rows of 8 pixels, and then
  # the window's own scrolling takes it on by 3 more; a sideways wheel or
  # touchpad is the window's own sideways scrolling alone.
  wide 60 "$work/run/Modules/Wide.txt"
  edit 0 "open $work/run/Modules/Wide.txt" state "wheel -240" state "wheel -240 sideways" state "wheel 120" state
  [ "$(sed -n 's/^view //p' "$work/out.txt" | tr '\n' ' ')" = "0 0 0 36 6 36 6 18 " ] ||
    { grep '^view' "$work/out.txt"; fail "the wheel scrolled $(grep -c '^view' "$work/out.txt") times wrongly"; }
  # A level of 200 by 200 tiles is too large at the default scale, and
  # says so; at the smallest scale it is drawn.
  wide 200 "$work/run/Modules/Largest.txt"
  edit 0 "open $work/run/Modules/Largest.txt" state "snap $work/largest.png" "command 32792" state
  has "map 0 0"
  has "message Dungeon too large to draw at this resolution."
  has 'message Please reduce the scale from the "View" menu.'
  has "map 1672 1672"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work/largest.png" "$VYR_SNAP_DIR/"
  ;;
titlemark)
  # The title marks a change made in a dialog: the hints and a resource
  # manager, whose close box confirms; a look into an empty tile's
  # contents marks nothing, nor does a cancelled dialog.
  edit 0 "open $sample" "hover $tile" "command 32810" "press OK" "command 32793" "press Cancel" state \
    "command 32801" "press OK" state
  [ "$(grep '^title' "$work/out.txt" | tr '\n' '|')" = \
    "title Vyrhold Editor V$version [Sample.txt]|title Vyrhold Editor V$version [Sample.txt *]|" ] ||
    { grep '^title' "$work/out.txt"; fail "titles"; }
  # A resource manager closed with its close box marks the dungeon, changed
  # or not, as OK does; ended as the editor's end ends it (close), it marks
  # only a change.
  edit 0 "open $sample" "command 32806" close state "command 32806" closebox state
  [ "$(grep '^title' "$work/out.txt" | tr '\n' '|')" = \
    "title Vyrhold Editor V$version [Sample.txt]|title Vyrhold Editor V$version [Sample.txt *]|" ] ||
    { grep '^title\|^dialog' "$work/out.txt"; fail "a manager closed with its close box left no mark"; }
  # Edit Characters' close box runs Edit, as Escape does: with no choice
  # nothing, with one Edit Character. The dialog ends through OK alone,
  # which marks the dungeon though its delete was refused.
  edit 0 "open $sample" "command 32798" closebox dstate "choose CHARACTER_DOREK" closebox dstate "press Cancel" \
    "answer No" "press Delete" "expect This character has not been deleted." "press OK" state
  [ "$(grep '^dialog' "$work/out.txt" | tr '\n' '|')" = \
    "dialog Edit Characters|dialog Edit Character - CHARACTER_DOREK|" ] ||
    { grep '^dialog' "$work/out.txt"; fail "the characters' close box did not run Edit"; }
  [ "$(grep '^title' "$work/out.txt")" = "title Vyrhold Editor V$version [Sample.txt *]" ] ||
    { grep '^title' "$work/out.txt"; fail "the characters' OK left no mark"; }
  ;;
nosound)
  # Without a sound device the audio error is shown once; the editor then
  # opens, plays a sound into silence, saves and closes.
  audio=none edit 0 "open $sample" "pick sound 1 SOUND_OTHER_CLICK" "press Play" "press Stop" \
    "choose SOUND_OTHER_ZAP" "press OK" "click $tile" "command 32814"
  [ "$(grep -c "^Vyr Editor: Failed to initialise" "$work/err.txt")" -eq 1 ] ||
    { cat "$work/err.txt"; fail "the audio error was not shown once"; }
  has "picked ok SOUND_OTHER_ZAP"
  cmp -s "$sample" "$content/Modules/Sample.txt" && fail "the dungeon was not saved"
  ;;
crash)
  edit 139 crash
  said "Vyrhold Editor - Terminal Error: Vyr Editor has detected an access violation exception."
  report=$(ls "$work/run"/Diags-*.txt 2> /dev/null | head -1)
  [ -n "$report" ] || fail "no diagnostics file"
  grep -q "^Stack Dump:" "$report" || fail "no stack in $(cat "$report")"
  grep -q "^Vyr Editor (V$version) Diagnostic file - " "$report" || fail "heading of $(cat "$report")"
  ;;
signal | interrupt)
  # Each signal ends the editor at once, with or without unsaved changes: no
  # question, no save, no backup, no crash report; the file stays as it was.
  # SIGTERM and SIGINT are two cases, run side by side.
  signal=TERM
  [ "$case" = interrupt ] && signal=INT
  cp "$sample" "$work/before.txt"
  # As on a person's desktop, where the toolkit's own dialogs are met.
  managed
  edit 0 "open $sample" state "signal $signal" state
  [ "$(grep -c '^title' "$work/out.txt")" -eq 1 ] || fail "SIG$signal: the script ran on"
  has "modified 0"
  edit 0 "open $sample" "click $tile" state "signal $signal" state
  [ "$(grep -c '^title' "$work/out.txt")" -eq 1 ] || fail "SIG$signal: the script ran on with changes"
  has "modified 1"
  grep -q "have not been saved" "$work/err.txt" && fail "SIG$signal: asked to save"
  cmp -s "$sample" "$work/before.txt" || fail "SIG$signal: the dungeon's file changed"
  [ ! -e "${sample%.txt}.bak" ] || fail "SIG$signal: a backup was made"
  ! ls "$work/run"/Diags-*.txt > /dev/null 2>&1 || fail "SIG$signal: a crash report"
  # Idle, with nothing to do, on the main window and under a dialog:
  # the signal from outside ends it all the same.
  idle "$signal" "open $sample" state
  idle "$signal" "open $sample" "command 32793" dstate
  # Under dialogs over dialogs: Select Object over Tile Contents.
  idle "$signal" "open $sample" "hover $tile" "key Ctrl+E" "press Add" dstate
  grep -q "^dialog Select Object" "$work/out.txt" || { cat "$work/out.txt"; fail "SIG$signal: no Select Object"; }
  # Under the toolkit's own dialogs, really shown: the question File >
  # Exit asks about the changes, the file dialogs of Open and Save As,
  # and a context menu.
  idle "$signal" "open $sample" "click $tile" native "command 57665"
  said "Changes to the dungeon have not been saved."
  idle "$signal" native "command 32813"
  idle "$signal" "open $sample" "click $tile" native "command 32815"
  idle "$signal" "open $sample" "hover $tile" native "rclick $tile"
  # The start-up message that no sound device could be opened, without a
  # script, as a person meets it.
  : > "$work/err.txt"
  (script="" audio=none launch 0) > "$work/out.txt" 2> "$work/err.txt" &
  launched=$!
  since=$SECONDS
  until on_screen "Vyr Editor" || [ $((SECONDS - since)) -ge $hang_seconds ]; do
    kill -0 "$launched" 2> /dev/null || break
    sleep 0.1
  done
  said "Vyr Editor: Failed to initialise"
  on_screen "Vyr Editor" || fail "SIG$signal: the start-up message is not on the screen"
  signalled "$signal" "$launched" "$launched" "the start-up message"
  # In the toolkit's start-up, before any window.
  early "$signal"
  # Two at once, with the File menu open: each handler on a thread of its
  # own could write twice to the toolkit's wake-up pipe.
  if [ "$signal" = TERM ]; then
    idle TERM+INT "open $sample" "menu File"
  fi
  ;;
walldialogs)
  # The relay's condition set through its lists and saved; the info screen
  # and a shop stock beside it, whose refused OK shows both messages.
  sed -i '/^creak_relay/a screen\tWALLITEM_INFO_SCREEN\t9\t6\t0\tNORTH\tBITMAPS=(BITMAP_ICON_CHEST,NULL,NULL,NULL,NULL)\tTIMEOUT=(120,ACTION_LIGHT,NULL,NULL,40)\tOPTIONS=(FADE_IN:3,FADE_OUT:7,SHOW_MOUSE:TRUE)\nstock\tWALLITEM_SHOP_STOCK\t8\t6\t0\tNORTH\tOBJECT=(FOOD_BREAD)\tVALUE_BUY=(10)\tVALUE_HAGGLE=(8)\tVALUE_SELL=(5)\tNUMBER_IN_STOCK=(-1)' "$sample"
  edit 0 "open $sample" \
    "item creak_relay" dstate "snap $work/relay.png" "set Parameter 1 = Party:" "set Party 1 = MEMBERS" \
    "set Operation: = GREATER_THAN" "set Number 2 = 2" dstate "press OK" \
    "item screen" dstate "snap $work/screen.png" "press Cancel" \
    "item stock" "set Value (Buy) = 0" "set Stock Level = -5" dstate "snap $work/stock.png" "press OK" \
    "expect Stock purchase value must be 1 or more." \
    "expect Stock level must be 0 or greater (or -1 for infinite stock)." "press Cancel" \
    "item hall_words" "press Cancel" "item mirror_bryn" "set Item Is A Trigger? = 1" dstate "snap $work/mirror.png" \
    "press Cancel" "item guard_switch" "set Item Is A Trigger? = 0" dstate "snap $work/wall.png" "press Cancel" \
    "item creak_shooter" dstate "snap $work/shooter.png" "press Cancel" "command 32814"
  has "dialog Edit Wall Item (Relay) - creak_relay (WALLITEM_RELAY)"
  has "radio Parameter 1 Party:"
  has "combo Party 1 MEMBERS"
  has "combo Operation: GREATER_THAN"
  has "item creak_relay ok"
  has "dialog Edit Wall Item (Info Screen) - screen (WALLITEM_INFO_SCREEN)"
  has "item screen cancel"
  has "item stock cancel"
  # Checking the mirror's box opens its empty rows to A and no D; clearing
  # the switch's box closes every row and trigger control but Store Item,
  # and of its references the "..." buttons, not the boxes.
  has "button A 1"
  has "button D 1 (disabled)"
  has "button A 1 E (disabled)"
  has "check Store Item 0"
  has "radio Action Toggle (disabled)"
  has "field Operated By HAND"
  has "button Operated By ... (disabled)"
  has "field Sound SOUND_OTHER_CLICK"
  has "button Sound ... (disabled)"
  has "field Holds CHARACTER_BRYN"
  has "dialog Edit Wall Item (Shooter) - creak_shooter (WALLITEM_SHOOTER)"
  line=$(grep "^creak_relay" "$sample")
  case "$line" in *"CONDITION=(PARTY:MEMBERS,GREATER_THAN,NUMBER:2)"*) ;; *) fail "saved $line" ;; esac
  grep -q "^stock.*VALUE_BUY=(10)" "$sample" || fail "the refused stock changed: $(grep '^stock' "$sample")"
  for picture in relay screen stock mirror wall shooter; do
    [ -s "$work/$picture.png" ] || fail "no picture of the $picture dialog"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{relay,screen,stock,mirror,wall,shooter}.png "$VYR_SNAP_DIR/"
  ;;
moduledialogs)
  # Main Data sets the entrance through Select Location; Graphics takes a
  # bitmap for one slot; both are saved. Edit Level refuses a size; Escape
  # in Edit Characters runs Edit; Add Random Level shows its maze.
  edit 0 "open $sample" \
    "command 32793" dstate "snap $work/main.png" "press Select Entrance Location" "set Tile = 9 7" "press OK" \
    "press OK" \
    "command 32829" "press Fuse Fuse: ..." "choose BITMAP_PORTRAIT_ARDEN" "press OK" dstate "press OK" \
    "command 32780" dstate "snap $work/level.png" "set Width: = 0" "press OK" \
    "expect Level must be between 1 and 200 tiles in size." "press Cancel" \
    "command 32798" dstate "snap $work/nocharacter.png" "choose CHARACTER_ARDEN" dstate "snap $work/characters.png" escape dstate \
    "snap $work/character.png" "press Cancel" "press OK" "command 32819" dstate "snap $work/random.png" \
    "press Cancel" "command 32814"
  has "dialog Edit Main Data"
  has "radio Entrance Location Facing East"
  has "field Fuse Fuse: BITMAP_PORTRAIT_ARDEN"
  has "dialog Edit Level - 0"
  has "field Width: 16"
  has "dialog Edit Characters"
  has "button Delete (disabled)"
  has "dialog Edit Character - CHARACTER_ARDEN"
  has "dialog Add Random Level - 2"
  # The size, light and Add Random Level boxes refuse every key but a digit
  # as it is pressed; the offsets take one minus sign too, in front of their
  # digits only. Each text is typed over the box's own.
  edit 0 "open $sample" "command 32780" "type Width: = -1" "type Length: = x5" "type Ambient: = 1-0" \
    "type Offset Width: = --3-x" "type Offset Length: = 4-2" dstate "press Cancel" "command 32819" \
    "type Number: = -2" "type Looping: = 7a" dstate "press Cancel"
  for line in "field Width: 1" "field Length: 5" "field Ambient: 10" "field Offset Width: -3" \
    "field Offset Length: 42" "field Number: 2" "field Looping: 7"; do
    has "$line"
  done
  grep -qx "ENTRANCE\.*=(9,7,0,EAST)" "$sample" || { grep "^ENTRANCE" "$sample"; fail "the entrance was not saved"; }
  grep -qx "FUSE_FUSE\.*=(BITMAP_PORTRAIT_ARDEN)" "$sample" || { grep "^FUSE_FUSE" "$sample"; fail "the slot was not saved"; }
  for picture in main level nocharacter characters character random; do
    [ -s "$work/$picture.png" ] || fail "no picture of the $picture dialog"
  done
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{main,level,nocharacter,characters,character,random}.png "$VYR_SNAP_DIR/"
  ;;
everycommand)
  # Every command that opens a dialog, each dialog left as it came, and the
  # managers' editors opened once; the saved text must still compile. The
  # editor is the sanitized build: a fault in any window fails the case. A
  # window manager shows the toolkit's complaints of the main window too.
  managed
  steps=("open $sample")
  for command in 32793 32794 32856 32828 32829 32799 32803 32804 32831 32832 \
    32777 32778 32780 32819 32834 32820 32821 32822 32823 32824; do
    steps+=("command $command" dstate "press Cancel")
  done
  # The hints have no Cancel.
  for command in 32800 32801 32802; do
    steps+=("command $command" dstate "press OK")
  done
  steps+=("command 32790" verify-rows)
  steps+=("command 32798" "choose CHARACTER_ARDEN" "press Edit" dstate "press Cancel" dstate "press OK")
  steps+=("command 32805" dstate "press Add Bitmap" dstate "press Cancel" "press Add Animation" dstate "press Cancel" closebox)
  steps+=("command 32806" dstate "press Add Sound" dstate "press Cancel" "press Add Playlist" dstate "press Cancel" closebox)
  steps+=("command 32808" dstate)
  for object in DOOR_WOODEN MONSTER_BEETLE WALLITEM_SWITCH FLOORITEM_PLATE FOOD_BREAD; do
    steps+=("choose $object" "press Clone" dstate "press Cancel")
  done
  steps+=(closebox)
  steps+=("command 32812" "choose WALLSET_TOWER" dstate "press Edit" dstate "press Cancel" closebox)
  steps+=("command 32825" "choose ATTACK_METHOD_KICK" dstate "press Clone" dstate "press Cancel" closebox)
  steps+=("command 32830" "choose SPELL_DU_NI_NEM" dstate "press Add" dstate "press Cancel" closebox)
  for item in hall_words mirror_bryn hall_bread hall_torch hall_potion hall_plate door_west door_west_frame \
    guard_switch guard_alcove iron_key guard_chest beetle_1 creak_trigger creak_words \
    creak_counter creak_relay creak_shooter nook_secret nook_bomb key_plate skeleton_1 hole vault_bow \
    vault_quiver vault_scroll vault_book vault_map stairs_down stairs_up cave_damp nest_portal \
    cave_nest cave_troll gate_exit; do
    steps+=("item $item" dstate "press Cancel")
  done
  steps+=("command 32814" close)
  edit 0 "${steps[@]}"
  grep -q "^script:\|Sanitizer\|runtime error" "$work/err.txt" && { cat "$work/err.txt"; fail "a report"; }
  [ "$(grep -c '^dialog ' "$work/out.txt")" -eq "$(printf '%s\n' "${steps[@]}" | grep -cx dstate)" ] ||
    { cat "$work/out.txt"; fail "a command without its dialog"; }
  # Every dialog fits a screen of 1366 x 768 with room for its title bar.
  awk '/^dialog /{title=$0} /^size /{if ($2 > 1366 || $3 > 740) print title, $2, $3}' "$work/out.txt" > "$work/large.txt"
  [ -s "$work/large.txt" ] && { cat "$work/large.txt"; fail "dialogs larger than the screen"; }
  grep "cancel$" "$work/out.txt" | grep -q "^item" || fail "no item dialog"
  grep -q "^item .* ok$" "$work/out.txt" && fail "a cancelled item dialog changed its item"
  (cd "$work" && "$tool" compile "$sample" --data "$installed" > compile.txt 2>&1) || { cat "$work/compile.txt"; fail "the saved text does not compile"; }
  ;;
insight)
  # Every dialog, every page of it, on a screen of 1366 x 768 with a window
  # manager: each control and each tab title shows whole without scrolling
  # (a tab row wider than the screen may keep its arrows).
  managed
  steps=("open $sample")
  look() { steps+=("$@" sight); }
  # The Setup, Levels and Add Random commands' dialogs.
  for command in 32793 32794 32856 32828 32829 32799 32803 32804 32831 32832 32777 32778 32780 32819 \
    32820 32821 32822 32823 32824; do
    look "command $command"
    steps+=("press Cancel")
  done
  # The hints and each kind's editors.
  look "command 32800"
  look "set Hints = --- Monster Introduction ---" "press Edit"
  look "press Cancel" "press Add"
  steps+=("press Cancel" "press OK")
  for command in 32801 32802; do
    look "command $command" "press Edit"
    steps+=("press Cancel" "press OK")
  done
  look "command 32798"
  look "choose CHARACTER_ARDEN" "press Edit"
  steps+=("press Cancel" "press OK")
  # The managers and their editors.
  look "command 32805"
  look "press Add Bitmap"
  look "press Cancel" "press Add Animation"
  steps+=("press Cancel" closebox)
  look "command 32806"
  look "press Add Sound"
  look "press Cancel" "press Add Playlist"
  steps+=("press Cancel" closebox)
  look "command 32808"
  for object in DOOR_WOODEN MONSTER_BEETLE WALLITEM_SWITCH FLOORITEM_PLATE FOOD_BREAD SPELL_FIREBALL CLOUD_POISON; do
    look "choose $object" "press Clone"
    steps+=("press Cancel")
  done
  steps+=(closebox)
  for manager in "32812:WALLSET_TOWER:Edit" "32825:ATTACK_METHOD_KICK:Clone" "32830:SPELL_DU_NI_NEM:Add"; do
    IFS=: read -r command entry button <<< "$manager"
    look "command $command"
    look "choose $entry" "press $button"
    steps+=("press Cancel" closebox)
  done
  # The pickers.
  for kind in object bitmap action method sound wallset character; do
    look "pick $kind 1"
    steps+=("press Cancel")
  done
  look "pick text 3 40"
  steps+=("press Cancel")
  look "pick uniqueid OBJECT_NEW"
  steps+=(escape)
  # Every item dialog: the sample's items, one of each dialog, then new
  # ones added to a tile, on the floor and on a wall; Select Location and
  # Select Item from a target's row.
  for item in hall_words mirror_bryn hall_bread hall_plate door_west door_west_frame guard_switch guard_chest \
    beetle_2 creak_words creak_counter creak_relay creak_shooter nook_secret hole vault_scroll cave_damp \
    nest_portal cave_nest; do
    look "item $item"
    steps+=("press Cancel")
  done
  # A wall tile of the first level beside the open tile, in map pixels.
  wall="56 120"
  for where in "$tile:FLOORITEM_ATTRACTOR FLOORITEM_SOUND FLOORITEM_WALLSET FLOORITEM_GLOWSTONE
    FLOORITEM_SHOP_COUNTER_BUY" "$wall:WALLITEM_SPEECH WALLITEM_ACTION WALLITEM_INFO_SCREEN WALLITEM_SOUND
    WALLITEM_WALLSET WALLITEM_SHOP WALLITEM_SHOP_CURRENCY WALLITEM_SHOP_FRONT_NAME WALLITEM_SHOP_STOCK"; do
    look "hover ${where%%:*}" "command 32810"
    # The picker of the tile's kind once.
    look "press Add"
    steps+=("press Cancel")
    for object in ${where#*:}; do
      look "press Add" "choose $object" "press OK"
      steps+=("press Cancel")
    done
    steps+=("press OK")
  done
  steps+=("item creak_trigger")
  look "press A 2"
  look "set Tile = 9 7" dclick
  steps+=("press Cancel" "press Cancel")
  # Find, Verify and the About box.
  look "command 32834"
  look "choose FOOD_BREAD" "press OK"
  look "command 32790"
  look "command 57664"
  steps+=(close)
  look form
  steps+=("press Cancel" dialogs)
  edit 0 "${steps[@]}"
  grep "^unseen" "$work/out.txt" && fail "controls or tab titles out of sight"
  # Each dialog the editor has was looked at.
  for class in $(sed -n 's/^class //p' "$work/out.txt"); do
    grep -q "^sight $class " "$work/out.txt" || fail "$class was not looked at"
  done
  ;;
minimum)
  # With no window manager, as with one that does not keep to the size
  # hints, the X server sizes the main window as asked, however low: its
  # panes keep their least size, cut off at its edge, and the toolkit has
  # nothing to complain of (run fails on it).
  # (The toolkit may size it up to its hints again after the first.)
  edit 0 "open $sample" "wmframe 1024 128" state "wmframe 1024 40" "snap $work/bare.png" state "wmframe 1024 768" state
  frames=$(sed -n 's/^frame //p' "$work/out.txt" | tr '\n' ' ')
  read -r lowW lowH tinyW tinyH backW backH <<< "$frames"
  [ "$lowH" -lt 768 ] && [ "$tinyH" -lt 128 ] && [ "$backW $backH" = "1024 768" ] ||
    fail "the X server did not size the window as asked: $frames"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work/bare.png" "$VYR_SNAP_DIR/"
  # Sized smaller than its parts need, as a drag of its edge would, the
  # main window keeps the least size at which each part is drawn.
  managed
  edit 0 "open $sample" "frame 1024 128" "snap $work/low.png" state "frame 60 40" "snap $work/tiny.png" state \
    "frame 1024 768" "snap $work/back.png" state
  frames=$(sed -n 's/^frame //p' "$work/out.txt" | tr '\n' ' ')
  read -r lowW lowH tinyW tinyH backW backH <<< "$frames"
  [ "$lowW" -eq 1024 ] && [ "$lowH" -gt 128 ] && [ "$tinyW" -gt 60 ] && [ "$tinyH" -eq "$lowH" ] ||
    fail "the window took a size below its least: $frames"
  [ "$backW $backH" = "1024 768" ] || fail "the window did not grow again: $frames"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{low,tiny}.png "$VYR_SNAP_DIR/"
  # The same asked of the window manager, which keeps to the window's size
  # hints alone, with a dungeon open. Its sizes leave out the border it
  # draws, which the frame's own include.
  edit 0 "open $sample" "wmframe 1024 128" "snap $work/wmlow.png" state "wmframe 60 40" "snap $work/wmtiny.png" state \
    "wmframe 1024 768" state
  frames=$(sed -n 's/^frame //p' "$work/out.txt" | tr '\n' ' ')
  read -r lowW lowH tinyW tinyH backW backH <<< "$frames"
  [ "$lowW" -eq "$backW" ] && [ "$lowH" -gt 128 ] && [ "$tinyW" -gt 60 ] && [ "$tinyH" -eq "$lowH" ] ||
    fail "the window manager gave a size below the least: $frames"
  [ "$backW" -ge 1024 ] && [ "$backH" -ge 768 ] || fail "the window did not grow again: $frames"
  [ -n "${VYR_SNAP_DIR:-}" ] && cp "$work"/{wmlow,wmtiny}.png "$VYR_SNAP_DIR/"
  ;;
underdialog)
  # A script ending under dialogs closes them, innermost first, before the
  # main window: the About box lives on the stack of its command.
  for command in 32798 32793 57664; do
    edit 0 "open $sample" "command $command"
    grep -q "Sanitizer\|runtime error" "$work/err.txt" && { cat "$work/err.txt"; fail "a report after $command"; }
  done
  # What a person cannot reach under a modal dialog is refused; the dialog
  # goes on, and Escape closes it.
  refused=("open $sample" new "command 32814" "key Down" "key Ctrl+S" "key Return" "hover $tile" "click $tile"
    "rclick $tile" "wheel 120" "verify-open 0" "find-open 0")
  edit 2 "open $sample" "command 32798" "answer No" "${refused[@]}" "press Add" dstate escape escape \
    "hover 310 280" "command 32810" "answer No" "open $sample" escape state
  for line in "${refused[@]}" "open $sample"; do said "script: refused under a modal dialog: $line"; done
  grep -q "Sanitizer\|runtime error" "$work/err.txt" && { cat "$work/err.txt"; fail "a report"; }
  has "dialog Edit Character - <New Character>"
  has "title Vyrhold Editor V$version [Sample.txt]"
  # A menu's key runs its command, the frame's accelerators and the menus'
  # own shortcuts alike; Return goes to the map view.
  edit 0 "open $sample" "click $tile" state "key Ctrl+S" state "key Return" state "key Ctrl+N" state
  [ "$(sed -n 's/^modified //p' "$work/out.txt" | tr '\n' ' ')" = "1 0 0 0 " ] || { cat "$work/out.txt"; fail "Ctrl+S did not save"; }
  [ "$(sed -n 's/^keys //p' "$work/out.txt" | tr '\n' ' ')" = "0 0 1 1 " ] || { cat "$work/out.txt"; fail "keys"; }
  has "title Vyrhold Editor V$version [New Dungeon]"
  ;;
scriptpages)
  # A script that ends under dialogs over dialogs ends them all, innermost
  # first, each back in the code that showed it before the next, and then
  # the editor; a run that hangs is ended. In the sanitizer build (make
  # test) a dialog's code running on in freed memory fails the run too.
  # Where pages repeat a label, set and press take the page in sight's
  # control; tab finds a tab by its title without the blanks around it, in
  # a sheet and in a picker.
  sed -i '/^creak_relay/a screen\tWALLITEM_INFO_SCREEN\t9\t6\t0\tNORTH' "$sample"
  # An item's dialog under Select Location, after the info screen's third
  # button page took an action.
  limit=$hang_seconds edit 0 "open $sample" "item screen" "tab Button 3" "press Action: ..." "choose ACTION_LIGHT" \
    "press OK" dstate "press Cancel" "item creak_trigger" "press A 2"
  once "field Action: ACTION_LIGHT"
  onpage " Button 3 " "field Action: ACTION_LIGHT"
  has "item creak_trigger cancel"
  # A standard object's editor under its manager, after the Equip page of
  # Convert took a strength and an action.
  limit=$hang_seconds edit 0 "open $sample" "command 32808" "choose WEAPON_SWORD_VORPAL" "press Clone" "tab Convert" \
    "tab Equip" "set Strength: = 7" "press Action: ..." "choose ACTION_LIGHT" "press OK" dstate
  for line in "field Strength: 7" "field Action: ACTION_LIGHT"; do
    once "$line"
    onpage "  Equip  " "$line"
  done
  # A picker over a picker, the outer one's tab chosen by its title.
  limit=$hang_seconds edit 0 "open $sample" "pick object 1 DOOR_WOODEN" "tab Monsters" dstate \
    "pick bitmap 3 BITMAP_PORTRAIT_ARDEN"
  grep -qx "tab\*   Monsters  | .*" "$work/out.txt" || { cat "$work/out.txt"; fail "the picker's tab"; }
  has "picked cancel BITMAP_PORTRAIT_ARDEN"
  has "picked cancel DOOR_WOODEN"
  # A name ends with its last word: the blanks after it are no part of it,
  # as those before it are not. A picked text is all that follows its two
  # limits, none when nothing does, its blanks kept.
  edit 0 "open $sample" "pick object 1 DOOR_WOODEN   " "tab Doors   " "press Cancel   " \
    "command 32808" "choose DOOR_WOODEN   " "press Clone   " "tab Bitmaps   " dstate "press Cancel" closebox \
    "item creak_counter   " "press Cancel" \
    "pick text 3 40" dstate "press Cancel" "pick text 2 20 KEEP  THE BLANKS  " "press OK"
  has "picked cancel DOOR_WOODEN"
  has "dialog Edit Door Object - <New Object>"
  has "item creak_counter cancel"
  has "field Line 1 "
  has "picked cancel "
  has "picked ok KEEP  THE BLANKS  "
  # Without both limits the picker does not open: a script failure.
  edit 2 "open $sample" "pick text 3"
  said "script: no LINES CHARS: pick text 3"
  grep -q "^picked\|^dialog" "$work/out.txt" && { cat "$work/out.txt"; fail "a picker without its limits opened"; }
  ;;
scriptend)
  # As in scriptpages, a script ends under dialogs: an animation's frame
  # picker under the animation and the bitmaps; the toolkit's own file
  # dialog under a bitmap under the bitmaps; its own question under an
  # item's dialog.
  limit=$hang_seconds edit 0 "open $sample" "command 32805" "press Add Animation" "press Frame 1 ..." dstate
  has "dialog Select Bitmap"
  limit=$hang_seconds edit 0 "open $sample" "command 32805" "press Add Bitmap" native "press File Name: ..."
  said "Open bitmap file: Cancel"
  limit=$hang_seconds edit 0 "open $sample" "item creak_trigger" "set Probability (%) = 101" native "press OK"
  said "The probability of the trigger operating must be between 0 and 100."
  has "item creak_trigger cancel"
  ;;
*)
  fail "no such case"
  ;;
esac
echo "ok $case"
