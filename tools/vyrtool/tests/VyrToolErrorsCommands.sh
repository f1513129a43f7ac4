#!/bin/bash
# The rows of the test vyrtool.errors.commands, which VyrToolErrorsTest.sh
# sources in the folder of files it made: each command's usage, its
# arguments and options, the inputs it reads (missing, empty, random, cut
# short, of another version), and the reason a write fails.

# --- Usage and help -----------------------------------------------------------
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

# Standard output that takes nothing: the run fails with the reason, help
# too, and so does a printout that goes out in one write larger than the
# stream's buffer, here and under a size limit.
full="standard output: cannot be written: No space left on device"
STDOUT=/dev/full check 1 "vyrtool help: $full" --help
STDOUT=/dev/full check 1 "vyrtool dump: $full" dump --help
STDOUT=/dev/full check 1 "vyrtool dump: $full" dump Sample.VYR --data "$installed"
STDOUT=/dev/full check 1 "vyrtool sim: $full" sim Sample.VYR --data "$installed" --ticks 1 --seed 1
STDOUT=/dev/full check 1 "vyrtool loadgame: $full" loadgame inst-saved Modules/Sample.VYR --test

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
STDOUT=/dev/full check 1 "standard output: cannot be written: No space left on device" bundle list Sample.VYR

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
for seed in -1 4294967296 99999999999; do
  check 2 "vyrtool compile: --seed $seed: must be from 0 to 4294967295" compile Sample.txt --seed $seed --data "$installed"
done
check 2 "vyrtool compile: --seed nine: must be a whole number, from 0 to 4294967295" \
  compile Sample.txt --seed nine --data "$installed"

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
check 1 "no installation in \".\": no Data/Init.dat; use --data DIR" dump Sample.VYR
check 1 "inst-random/Data/Sounds.dat: checksum does not match" dump Sample.VYR --data inst-random
check 2 "vyrtool dump: --seed nine: must be a whole number, from 0 to 4294967295" dump Sample.VYR --seed nine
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
STDOUT=/dev/full check 1 "standard output: cannot be written: No space left on device" datacheck "$installed"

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
# trials: a text it cannot lay trials in is named with its count.
check 1 "vyrtool trials: empty.txt: cannot be read, or its compile finds 3 critical errors" \
  trials empty.txt new.txt --seed 1 --data "$installed"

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
vyrtool export-level: LEVEL x: must be a whole number, 0 or more|export-level Sample.txt x out.bmp --data $installed
vyrtool export-level: LEVEL 99999999999: must be from 0 to 2147483647|export-level Sample.txt 99999999999 out.bmp --data $installed
vyrtool viewshot: --at 3,2,0,UP: FACING must be NORTH, EAST, SOUTH or WEST|viewshot Sample.txt --data $installed --at 3,2,0,UP
vyrtool viewshot: --at 3,2,0: must be X,Y,LEVEL,FACING|viewshot Sample.txt --data $installed --at 3,2,0
vyrtool viewshot: --set BOGUS=YES: SWITCH must be one of TRANSPARENCY, CACHE,|viewshot Sample.txt --data $installed --at 3,2,0,EAST --set BOGUS=YES
vyrtool viewshot: --at X,Y,LEVEL,FACING is missing (usage: vyrtool viewshot|viewshot Sample.txt --data $installed
vyrtool maze: --seed N is missing|maze 10 10 50 50 50 0 4
vyrtool sim: --ticks -1: must be 0 or more|sim Sample.txt --data $installed --ticks -1 --seed 1
vyrtool hudshot: --member 4: must be from 0 to 3|hudshot $installed Modules/Sample.SV0 out.png --draw sheet --member 4
vyrtool hudshot: --runes 17: must be 1 to 4 runes, each 1 to 6|hudshot $installed Modules/Sample.SV0 out.png --draw party --runes 17
vyrtool random: KIND chairs: must be standards, walls, floors, doors or monsters|random chairs Sample.txt out.txt --level 0 --total 1 --weights 1,1,1 --objects X --seed 1
vyrtool random: --weights 1,1: must be three numbers ROOMS,CORRIDORS,DEADENDS|random walls Sample.txt out.txt --level 0 --total 1 --weights 1,1 --objects X --seed 1
vyrtool random: --weights 1,x,1: CORRIDORS must be a whole number, 0 or more|random walls Sample.txt out.txt --level 0 --total 1 --weights 1,x,1 --objects X --seed 1
vyrtool random: --weights 1,1,2147483648: DEADENDS must be from 0 to 2147483647|random walls Sample.txt out.txt --level 0 --total 1 --weights 1,1,2147483648 --objects X --seed 1
vyrtool random: --weights -1,1,1: ROOMS must be 0 or more|random walls Sample.txt out.txt --level 0 --total 1 --weights -1,1,1 --objects X --seed 1
vyrtool viewshot: --at 3,2,abc,EAST: LEVEL must be a whole number, 0 or more|viewshot Sample.txt --data $installed --at 3,2,abc,EAST
vyrtool viewshot: --at 3,2,2147483648,EAST: LEVEL must be from 0 to 2147483647|viewshot Sample.txt --data $installed --at 3,2,2147483648,EAST
vyrtool viewshot: --at abc,2,0,EAST: X must be a whole number, from 0 to 199|viewshot Sample.txt --data $installed --at abc,2,0,EAST
vyrtool hudshot: --damage 1,x,1: S must be a whole number, from 0 to 1000000|hudshot $installed Modules/Sample.SV0 out.png --draw party --damage 1,x,1
vyrtool hudshot: --damage 1,2,1000001: M must be from 0 to 1000000|hudshot $installed Modules/Sample.SV0 out.png --draw party --damage 1,2,1000001
vyrtool hudshot: --damage 1,2: must be three numbers H,S,M|hudshot $installed Modules/Sample.SV0 out.png --draw party --damage 1,2
vyrtool random: --health: only monsters have health|random walls Sample.txt out.txt --level 0 --total 1 --weights 1,1,1 --objects X --health 5 --seed 1
vyrtool trials: --seed N is missing|trials Sample.txt out.txt
vyrtool trials: --held-one-in -1: must be 0 or more|trials Sample.txt out.txt --held-one-in -1 --seed 1
vyrtool resave: OUT.txt is missing (usage: vyrtool resave IN.txt OUT.txt|resave Sample.txt
vyrtool resave: third.txt: one argument too many|resave Sample.txt out.txt third.txt
vyrtool resave: --colour: no such option (see "vyrtool help resave")|resave Sample.txt out.txt --colour red
vyrtool compile: --data: its value DIR is missing|compile Sample.txt --data
vyrtool compile: --seed: given more than once|compile Sample.txt --seed 1 --seed 2
vyrtool loadgame: --seed x: must be a whole number, from 0 to 4294967295|loadgame $installed Modules/Sample.txt --seed x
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

# maze: numbers Add Random Level's rules refuse are wrong usage, told in
# the dialog's words, every failing rule on the one line.
check 2 "vyrtool maze: Level must be between 1 and 200 tiles in size." maze 201 10 50 50 50 0 4 --seed 1
check 2 "vyrtool maze: Characteristics must be between 0 and 100%. Number of rooms must be between 0 and 1000." \
  maze 10 10 50 101 50 -1 4 --seed 1
check 2 "vyrtool maze: Average room size must be 4 or more." maze 10 10 50 50 50 0 3 --seed 1
# Each room searches the whole level: more than 1000 would keep the
# command, and the dialog, busy for minutes.
for rooms in 1001 1000000 2147483647; do
  check 2 "vyrtool maze: Number of rooms must be between 0 and 1000." maze 200 200 50 50 50 $rooms 4 --seed 1
done
# A text that is no number, and a number no int holds, are told so.
check 2 "vyrtool maze: TWISTING abc: must be a whole number" maze 5 5 85 abc 75 0 4 --seed 1
for number in 4294967296 -2147483649 99999999999999999999; do
  check 2 "vyrtool maze: TWISTING $number: must be from -2147483648 to 2147483647" maze 5 5 85 $number 75 0 4 --seed 1
done

# recdump
check 1 "vyrtool recdump: nothere.rec: no such file" recdump nothere.rec
check 1 "vyrtool recdump: folder: not a file" recdump folder
check 1 "vyrtool recdump: random.VYR: not a playable recording" recdump random.VYR
check 2 "usage: vyrtool recdump" recdump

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
# An output that links to a file in such a folder names the folder the
# write would make its temporary in: that of the file linked to.
ln -s "$ro_file" linked-ro.bmp
target_folder=$(cd "$(dirname "$ro_file")" && pwd -P)
[ "$ro" = /proc/self ] && target_folder="/proc/[0-9]*"
check 1 "vyrtool export-level: linked-ro.bmp: cannot be written: no file can be made in \"" \
  export-level Sample.txt 0 linked-ro.bmp --data "$installed"
grep -qx "vyrtool export-level: linked-ro.bmp: cannot be written: no file can be made in \"$target_folder\"" row.err ||
  fail "the folder of the file linked to is not named: $(cat row.err)"

# A write that fails says why, in the system's words: under a size limit
# of 1 KiB (ulimit -f 1) each output, written through a temporary file,
# fails, and nothing is left. compile and loadgame fail at the compiled
# module, or compile at the log of a text with many findings, and then
# write neither.
limited="$work/limited"
printf '#!/bin/bash\nulimit -f 1\nexec "%s" "$@"\n' "$tool" > "$limited"
chmod +x "$limited"
cp Sample.txt Limited.txt
mkdir -p inst-text/Modules
ln -s "$installed/Data" inst-text/Data
cp Sample.txt inst-text/Modules/
too_large="cannot be written: File too large"
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  tool=$limited check 1 "$named: $too_large" $arguments
done <<ROWS
vyrtool render-level: big.png|render-level Sample.txt 0 big.png --data $installed
vyrtool export-level: big.bmp|export-level Sample.txt 0 big.bmp --data $installed
vyrtool resave: big.txt|resave Sample.txt big.txt --data $installed
vyrtool viewshot: big.png|viewshot Sample.txt --data $installed --at 3,2,0,EAST --out big.png
vyrtool hudshot: $PWD/big.png|hudshot inst-saved Modules/Sample.SV0 big.png --draw party
vyrtool sim: big.SV0|sim Sample.txt --data $installed --ticks 1 --seed 1 --save big.SV0
vyrtool bundle: big.dat|bundle create big.dat A=Sample.txt
vyrtool compile: Limited.VYR|compile Limited.txt --data $installed
vyrtool compile: empty.log|compile empty.txt --data $installed
vyrtool loadgame: Modules/Sample.VYR|loadgame inst-text Modules/Sample.txt
ROWS
# A compile log that cannot be written fails the run before any other
# output is written: under a limit of 50 KiB the 65 KB log of Loud.txt
# fails, and neither its 43 KB compiled module nor hudshot's picture, which
# would fit, is written; loadgame's test game fails too.
limited50="$work/limited50"
printf '#!/bin/bash\nulimit -f 50\nexec "%s" "$@"\n' "$tool" > "$limited50"
chmod +x "$limited50"
echo "old module" > Loud.VYR
mkdir -p inst-loud/Modules inst-loud-save/Modules
ln -s "$installed/Data" inst-loud/Data
ln -s "$installed/Data" inst-loud-save/Data
cp Loud.txt Loud.VYR inst-loud/Modules/
cp Loud.txt inst-loud-save/Modules/
"$tool" sim inst-loud-save/Modules/Loud.txt --data "$installed" --ticks 1 --seed 1 \
  --save inst-loud-save/Modules/Loud.SV0 > /dev/null || fail "no saved game of Loud.txt"
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  tool=$limited50 check 1 "$named: $too_large" $arguments
done <<ROWS
vyrtool compile: Loud.log|compile Loud.txt --data $installed
vyrtool loadgame: Modules/Loud.log|loadgame inst-loud Modules/Loud.txt
vyrtool loadgame: Modules/Loud.log|loadgame inst-loud Modules/Loud.txt --test
vyrtool hudshot: Modules/Loud.log|hudshot inst-loud-save Modules/Loud.SV0 loud.png --draw party
ROWS
STDOUT=row.dump tool=$limited check 1 "vyrtool dump: standard output: $too_large" dump Sample.VYR --data "$installed"
# mkdata and starter-preview leave no folder or file they made: mkdata's
# new folder, or the Data folder it makes in one that was there, and the
# preview's folder with no picture, not even those that fitted.
mkdir limited-old
tool=$limited check 1 "vyrtool mkdata: cannot write limited-new/Data/Init.dat: File too large" mkdata limited-new
tool=$limited check 1 "vyrtool mkdata: cannot write limited-old/Data/Init.dat: File too large" mkdata limited-old
tool=$limited check 1 ": File too large" starter-preview limited-preview
grep -qx "vyrtool starter-preview: cannot write limited-preview/[A-Z_]*\.bmp: File too large" \
  row.err || fail "starter-preview under a size limit names the picture and why: $(cat row.err)"
[ ! -e limited-preview ] || fail "starter-preview left its folder: $(ls limited-preview | head -3)"
temporaries=$(find . -name '.vyrtmp-*')
[ -z "$temporaries" ] || fail "temporary files left: $temporaries"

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
# Something in the way of one of starter-preview's files is named as for
# every output: a FIFO, a link to nothing.
mkdir preview-fifo preview-nowhere
mkfifo preview-fifo/SOUND_ATTACK_HIT.wav
ln -s nowhere preview-nowhere/TILE_SWATCH.bmp
WAITS=1 check 1 "vyrtool starter-preview: preview-fifo/SOUND_ATTACK_HIT.wav: cannot be written: not a regular \
file (a FIFO)" starter-preview preview-fifo
check 1 "vyrtool starter-preview: preview-nowhere/TILE_SWATCH.bmp: cannot be written: a symbolic link to \"nowhere\", \
which does not exist" starter-preview preview-nowhere
