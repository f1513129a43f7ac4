#!/bin/bash
# The rows of the test vyrtool.errors.files, which VyrToolErrorsTest.sh
# sources in the folder of files it made: the files around a command
# (folders mkdata writes, an output that is an input, inputs that are not
# regular files, the files a dungeon text names and the compile log among
# them, links in a loop, control characters and long names, packed blocks,
# damaged installation files, an installation's modules that fail to load,
# the module beside a saved game).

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

# Two outputs that are one file, by the same path, a symbolic or a hard
# link: one would be written over the other, so that too is wrong usage
# naming both. The compile log and compiled module of a text count, and
# hudshot's log of a saved game's text module (Drawn, whose log links to
# the picture to be written; Fresh, with no log yet).
for name in Twin Pair; do cp Sample.txt $name.txt && cp Sample.VYR $name.VYR; done
ln -s Twin.VYR Twin.log
ln Pair.VYR Pair.log
echo "the author's" > author.txt
for name in Twin Drawn Fresh; do
  cp Sample.txt inst-own/Modules/$name.txt
  cp inst-own/Modules/Sample.SV0 inst-own/Modules/$name.SV0
done
cp Sample.VYR inst-own/Modules/Twin.VYR
ln -s Twin.VYR inst-own/Modules/Twin.log
ln -s ../../author.txt inst-own/Modules/Drawn.log
outputs="the output is the same file as the output"
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  check 2 "$named" $arguments
done <<ROWS
vyrtool compile: Twin.VYR: $outputs Twin.log|compile Twin.txt --data $installed
vyrtool compile: Pair.VYR: $outputs Pair.log|compile Pair.txt --data $installed
vyrtool loadgame: Modules/Twin.VYR: $outputs Modules/Twin.log|loadgame inst-own Modules/Twin.txt
/author.txt: $outputs Modules/Drawn.log|hudshot inst-own Modules/Drawn.SV0 author.txt --draw sheet
inst-own/Modules/Fresh.log: $outputs Modules/Fresh.log|hudshot inst-own Modules/Fresh.SV0 inst-own/Modules/Fresh.log --draw sheet
ROWS
[ "$(cat author.txt)" = "the author's" ] || fail "the file a log links to was written"
# So too in the trees mkdata and starter-preview write: a file of the tree
# that links to another (through a folder link, too) is named with it.
mkdir -p mkdata-twin/Data mkdata-linked/Portraits preview-twin
echo old > mkdata-twin/Data/Graphics1.dat
ln -s Graphics1.dat mkdata-twin/Data/Graphics2.dat
echo old > mkdata-linked/Portraits/Haskel.bmp
ln -s Haskel.bmp mkdata-linked/Portraits/Cyan.bmp
ln -s Portraits mkdata-linked/Colours
echo old > preview-twin/BITMAP_CLOUD_WAMNI.bmp
ln -s BITMAP_CLOUD_WAMNI.bmp preview-twin/BITMAP_DOOR_WOODEN.bmp
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  check 2 "$named" $arguments
done <<ROWS
vyrtool mkdata: mkdata-twin/Data/Graphics2.dat: $outputs mkdata-twin/Data/Graphics1.dat|mkdata mkdata-twin
vyrtool mkdata: mkdata-linked/Colours/Cyan.bmp: $outputs mkdata-linked/Portraits/Haskel.bmp|mkdata mkdata-linked
$outputs preview-twin/BITMAP_|starter-preview preview-twin
ROWS
for name in BITMAP_CLOUD_WAMNI BITMAP_DOOR_WOODEN; do
  grep -q "preview-twin/$name.bmp" row.err || fail "starter-preview: $name.bmp not named: $(cat row.err)"
done

# The compile log of loadgame and hudshot, and the compiled module of
# loadgame, are tried before the work as every output is: a device, a link
# to nothing, a loop of links or a folder in the place of one is named.
for name in Zero Nowhere Loop Folder Module; do
  cp Sample.txt inst-own/Modules/$name.txt
  cp inst-own/Modules/Sample.SV0 inst-own/Modules/$name.SV0
done
ln -s /dev/zero inst-own/Modules/Zero.log
ln -s Gone.log inst-own/Modules/Nowhere.log
ln -s Loop.log inst-own/Modules/Loop.log
mkdir inst-own/Modules/Folder.log
ln -s /dev/zero inst-own/Modules/Module.VYR
unwritten="cannot be written"
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  WAITS=1 check 1 "$named" $arguments
done <<ROWS
vyrtool loadgame: Modules/Zero.log: $unwritten: not a regular file (a device)|loadgame inst-own Modules/Zero.txt
vyrtool hudshot: Modules/Zero.log: $unwritten: not a regular file (a device)|hudshot inst-own Modules/Zero.SV0 shot.png --draw sheet
vyrtool loadgame: Modules/Nowhere.log: $unwritten: a symbolic link to "Gone.log", which does not exist|loadgame inst-own Modules/Nowhere.txt --test
vyrtool hudshot: Modules/Nowhere.log: $unwritten: a symbolic link to "Gone.log", which does not exist|hudshot inst-own Modules/Nowhere.SV0 shot.png --draw sheet
vyrtool loadgame: Modules/Loop.log: $unwritten: a loop of symbolic links|loadgame inst-own Modules/Loop.txt
vyrtool hudshot: Modules/Loop.log: $unwritten: a loop of symbolic links|hudshot inst-own Modules/Loop.SV0 shot.png --draw sheet
vyrtool loadgame: Modules/Folder.log: $unwritten: a folder of that name is in the way|loadgame inst-own Modules/Folder.txt
vyrtool hudshot: Modules/Folder.log: $unwritten: a folder of that name is in the way|hudshot inst-own Modules/Folder.SV0 shot.png --draw sheet
vyrtool loadgame: Modules/Module.VYR: $unwritten: not a regular file (a device)|loadgame inst-own Modules/Module.txt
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
  WAITS=1 check 1 "$named" $arguments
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
vyrtool hudshot: Modules/Piped.VYR: not a regular file (a FIFO)|hudshot inst-piped Modules/Piped.SV0 shot.png --draw sheet
vyrtool loadgame: Modules/Piped.VYR: not a regular file (a FIFO)|loadgame inst-piped Modules/Piped.VYR
ROWS
# datacheck reports what the other files hold, and names the FIFO among
# its bad files in the order it loads them.
REPORT=1 WAITS=1 check 1 "vyrtool datacheck: inst-fifo/Data/Sounds.dat: not a regular file (a FIFO)" \
  datacheck inst-fifo
# Read whole, /dev/zero would fill the memory.
FILLS=1 check 1 "vyrtool recdump: /dev/zero: not a regular file (a device)" recdump /dev/zero
if ! command -v python3 > /dev/null; then
  fail "python3, which makes the socket, is not installed (make test installs it)"
elif ! python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("socket.txt")'; then
  fail "python3 could not make the socket socket.txt"
else
  WAITS=1 check 1 "vyrtool compile: socket.txt: not a regular file (a socket)" compile socket.txt --data "$installed"
fi

# An output is replaced by a rename: a FIFO or a device (or a link to one)
# in its place is named, and stays as it was.
mkfifo out-fifo.png piped.log
ln -s /dev/null null.png
cp Sample.txt piped.txt
WAITS=1 check 1 "vyrtool render-level: out-fifo.png: cannot be written: not a regular file (a FIFO)" \
  render-level Sample.txt 0 out-fifo.png --data "$installed"
WAITS=1 check 1 "vyrtool render-level: null.png: cannot be written: not a regular file (a device)" \
  render-level Sample.txt 0 null.png --data "$installed"
WAITS=1 check 1 "vyrtool compile: piped.log: cannot be written: not a regular file (a FIFO)" \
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
# So is an output folder that is one, or the Data folder of one.
ln -s nowhere dangling.inst
mkdir -p inst-dangling
ln -s nowhere inst-dangling/Data
linked_to_nothing='cannot be made: a symbolic link to "nowhere", which does not exist'
check 1 "vyrtool starter-preview: dangling.inst: $linked_to_nothing" starter-preview dangling.inst
check 1 "vyrtool mkdata: dangling.inst: $linked_to_nothing" mkdata dangling.inst
check 1 "vyrtool mkdata: inst-dangling/Data: $linked_to_nothing" mkdata inst-dangling

# A link that leads into a loop of links is named as one, as an output and
# as an input, a file or a folder (the loop itself, where a path leads
# through one).
ln -s loop.png loop.png
ln -s loop.txt loop.txt
ln -s lp.inst lp.inst
mkdir -p inst-loop
ln -s Data inst-loop/Data
check 1 "vyrtool render-level: loop.png: cannot be written: a loop of symbolic links" \
  render-level Sample.txt 0 loop.png --data "$installed"
check 1 "vyrtool compile: loop.txt: a loop of symbolic links" compile loop.txt --data "$installed"
loop="a loop of symbolic links"
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  check 1 "$named" $arguments
done <<ROWS
vyrtool mkdata: lp.inst: cannot be written: $loop|mkdata lp.inst
vyrtool starter-preview: lp.inst: cannot be written: $loop|starter-preview lp.inst/deeper
vyrtool datacheck: lp.inst: $loop|datacheck lp.inst
vyrtool loadgame: lp.inst: $loop|loadgame lp.inst Modules/Sample.txt
vyrtool hudshot: lp.inst: $loop|hudshot lp.inst Modules/Sample.SV0 shot.png --draw sheet
vyrtool compile: lp.inst: $loop|compile Sample.txt --data lp.inst
vyrtool dump: inst-loop/Data: $loop|dump Sample.VYR --data inst-loop
ROWS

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
  WAITS=1 check 2 "$named" $arguments
done <<ROWS
vyrtool render-level: gem.bmp: $apart gem.bmp|render-level Gem.txt 0 gem.bmp --data $installed
vyrtool resave: gem.bmp: $apart gem.bmp|resave Gem.txt gem.bmp --data $installed
vyrtool viewshot: gem.bmp: $apart gem.bmp|viewshot Gem.txt --data $installed --at 3,2,0,EAST --out gem.bmp
vyrtool sim: gem.bmp: $apart gem.bmp|sim Gem.txt --data $installed --ticks 1 --seed 1 --save gem.bmp
vyrtool compile: Self.VYR: $apart Self.VYR|compile Self.txt --data $installed
ROWS
# The compile log is such an output: a text that names its own log, or the
# file its log links to (a symbolic or a hard link), is refused before any
# log is written, and the log that was there stays, as do the link and the
# file; so for the compiles of loadgame and hudshot.
echo "the author's" > SelfLog.log
text SelfLog.txt SelfLog.log
echo "notes" > notes.txt
text Noted.txt notes.txt
cp Noted.txt Hard.txt
ln -s notes.txt Noted.log
ln notes.txt Hard.log
for name in Self Own; do
  text inst-own/Modules/$name.txt Modules/$name.log
  echo "the author's" > inst-own/Modules/$name.log
done
cp inst-own/Modules/Sample.SV0 inst-own/Modules/Own.SV0
while IFS='|' read -r named arguments; do
  # shellcheck disable=SC2086
  check 2 "$named" $arguments
done <<ROWS
vyrtool compile: SelfLog.log: $apart SelfLog.log|compile SelfLog.txt --data $installed
vyrtool compile: Noted.log: $apart notes.txt|compile Noted.txt --data $installed
vyrtool compile: Hard.log: $apart notes.txt|compile Hard.txt --data $installed
vyrtool loadgame: Modules/Self.log: $apart Modules/Self.log|loadgame inst-own Modules/Self.txt --test
Modules/Own.log: $apart Modules/Own.log|hudshot inst-own Modules/Own.SV0 shot.png --draw sheet
ROWS
WAITS=1 check 1 'vyrtool resave: Fifo.txt: 2 critical errors, the first: Could not open bitmap file "named-fifo.bmp".' \
  resave Fifo.txt out.txt --data "$installed"
WAITS=1 check 1 "vyrtool dump: Fifo.txt: " dump Fifo.txt --data "$installed"
for name in Fifo Zero; do
  MAY_WRITE=$name.log WAITS=1 check 1 "vyrtool compile: $name.txt: Critical Errors: 2" compile $name.txt --data "$installed"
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

# --- Names as long as the file system takes ---------------------------------
# An output's name may have the 255 bytes a name can have: the temporary
# file beside it has a short name of its own (mkdata's folder of that length,
# with a trailing slash, is in VyrToolMkdataTest.sh). One byte more is
# refused before the work.
long=$(printf 'n%.0s' {1..255})
check 0 "" resave Sample.txt "${long:4}.txt" --data "$installed"
[ -f "${long:4}.txt" ] || fail "resave wrote no ${#long}-byte output"
check 0 "" bundle extract Sample.VYR HDR "$long"
[ -f "$long" ] || fail "bundle extract wrote no ${#long}-byte output"
rm -f "${long:4}.txt" "$long"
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
"$tool" bundle create stated.VYR --id "$module_id" HDR=stated.HDR PTY=stated.PTY MOD=stated.MOD SAV=stated.SAV || exit 1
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
# Two files that each fail by themselves, bundles that lack the block their
# step reads (another installation file under their names), count both.
damaged_installation inst-swapped
rm inst-swapped/Data/Sounds.dat inst-swapped/Data/Objects.dat
cp "$installed/Data/Graphics3.dat" inst-swapped/Data/Sounds.dat
cp "$installed/Data/Init.dat" inst-swapped/Data/Objects.dat
REPORT=1 check 1 "vyrtool datacheck: inst-swapped/Data/Sounds.dat: damaged: its records do not hold together \
(result 3); the first of 2 bad files" datacheck inst-swapped
# A folder in the place of an installation file is named as one.
damaged_installation inst-folder
rm inst-folder/Data/Objects.dat
mkdir inst-folder/Data/Objects.dat
check 1 "vyrtool compile: inst-folder/Data/Objects.dat: not a file (a folder)" compile Sample.txt --data inst-folder
REPORT=1 check 1 "vyrtool datacheck: inst-folder/Data/Objects.dat: not a file (a folder)" datacheck inst-folder
# A folder or FIFO beside a damaged file: datacheck names the first in the
# order it loads them, and how many are bad.
damaged_installation inst-special-two
rm inst-special-two/Data/Graphics3.dat inst-special-two/Data/Sounds.dat
cp inst-damaged-Graphics3/Data/Graphics3.dat inst-special-two/Data/
mkfifo inst-special-two/Data/Sounds.dat
REPORT=1 WAITS=1 check 1 "vyrtool datacheck: inst-special-two/Data/Graphics3.dat: checksum does not match: \
damaged, cut short or not a bundle (result 3); the first of 2 bad files" datacheck inst-special-two
damaged_installation inst-special-first
rm inst-special-first/Data/Graphics2.dat inst-special-first/Data/Objects.dat
mkdir inst-special-first/Data/Graphics2.dat
mkfifo inst-special-first/Data/Objects.dat
REPORT=1 WAITS=1 check 1 "vyrtool datacheck: inst-special-first/Data/Graphics2.dat: not a file (a folder) \
(result 1); the first of 2 bad files" datacheck inst-special-first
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
# Every later file fails for want of its unique IDs, and none counts.
! grep -q "bad files" row.err || fail "datacheck inst-unsorted counted files bad for want of Init.dat: $(cat row.err)"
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
# ... and a Graphics1.dat whose first bitmap, a mouse pointer, has lost its
# unique ID: the slot left unbound names the file.
damaged_installation inst-pointer
rm inst-pointer/Data/Graphics1.dat
"$tool" bundle extract "$installed/Data/Graphics1.dat" BMC g1.BMC || exit 1
# The bitmap count, then the first one's identifier index.
put_byte g1.BMC 4 255
put_byte g1.BMC 5 255
"$tool" bundle create inst-pointer/Data/Graphics1.dat --id VYRDATA BMC=g1.BMC || exit 1
rm g1.BMC
REPORT=1 check 1 "vyrtool datacheck: inst-pointer/Data/Graphics1.dat: 1 slots unbound, 0 critical messages" \
  datacheck inst-pointer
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

# datacheck counts every file bad by itself, read on its own as its step
# reads it, whatever failed before it; not one that fails only for want of
# what an earlier bad file holds. random_file INSTALLATION FILE: FILE.dat a
# bundle of the blocks its step reads, each of random bytes.
declare -A step_blocks=([Init]="UID TIL ITF" [Graphics1]=BMC [Graphics2]=BMV [Graphics3]=BM1 [Graphics4]=BM3
                        [Graphics5]="BM6 ANM" [Sounds]=SND [Objects]=RST)
random_file() {
  local block
  local -a blocks=()
  for block in ${step_blocks[$2]}; do blocks+=("$block=random.VYR"); done
  rm "$1/Data/$2.dat" && "$tool" bundle create "$1/Data/$2.dat" "${blocks[@]}" || exit 1
}
# le16 N: N as two bytes, the low one first.
le16() { printf "\\$(printf %o $(($1 & 255)))\\$(printf %o $((($1 >> 8) & 255)))"; }
damaged_installation inst-count-two
random_file inst-count-two Graphics2
random_file inst-count-two Graphics3
damaged_installation inst-count-all
for file in "${!step_blocks[@]}"; do random_file inst-count-all "$file"; done
# Every later file wants the IDs of the unsorted Init.dat; Graphics3.dat is bad besides.
damaged_installation inst-count-unsorted
rm inst-count-unsorted/Data/Init.dat
cp inst-unsorted/Data/Init.dat inst-count-unsorted/Data/
random_file inst-count-unsorted Graphics3
# A Graphics4.dat whose first bitmap names unique ID 9999, which the good
# Init.dat does not hold: bad whatever failed before it.
damaged_installation inst-count-id
random_file inst-count-id Graphics3
rm inst-count-id/Data/Graphics4.dat
"$tool" bundle extract "$installed/Data/Graphics4.dat" BM3 g4.BM3 || exit 1
# The bitmap count, then the first one's identifier index.
put_byte g4.BM3 4 15
put_byte g4.BM3 5 39
"$tool" bundle create inst-count-id/Data/Graphics4.dat --id VYRDATA BM3=g4.BM3 || exit 1
rm g4.BM3
# Objects.dat wants the sounds of a bad Sounds.dat, which its methods name.
damaged_installation inst-count-sounds
random_file inst-count-sounds Sounds
# A Graphics5.dat whose one animation names the file's own last bitmap: it
# loads, but after a bad Graphics2.dat the bitmaps are numbered short of it.
mkdir -p inst-count-frames inst-count-frames-alone
"$tool" bundle extract "$installed/Data/Graphics5.dat" BM6 g5.BM6 || exit 1
"$tool" bundle extract "$installed/Data/Graphics5.dat" ANM g5.ANM --unpack || exit 1
last_bitmap=$(($("$tool" datacheck "$installed" | sed -n 's/^bitmaps //p') - $(od -An -t d4 -N 4 g5.ANM | tr -d ' ') - 1))
{ le16 1 && le16 0 && le16 -1 && le16 1 && le16 $last_bitmap && le16 1; } > g5.ANM
for installation in inst-count-frames inst-count-frames-alone; do
  damaged_installation $installation
  rm $installation/Data/Graphics5.dat
  "$tool" bundle create $installation/Data/Graphics5.dat --id VYRDATA BM6=g5.BM6 ANM=g5.ANM:packed || exit 1
done
rm g5.BM6 g5.ANM
random_file inst-count-frames Graphics2
check 0 "" datacheck inst-count-frames-alone
records="damaged: its records do not hold together (result 3)"
while IFS='|' read -r installation first count; do
  bad=""
  [ "$count" -gt 1 ] && bad="; the first of $count bad files"
  REPORT=1 check 1 "vyrtool datacheck: $installation/Data/$first.dat: $records$bad" datacheck $installation
  [ "$count" -gt 1 ] || ! grep -q "bad files" row.err || fail "datacheck $installation counted files bad for want of \
another: $(cat row.err)"
done <<ROWS
inst-count-two|Graphics2|2
inst-count-all|Init|8
inst-count-unsorted|Init|2
inst-count-id|Graphics3|2
inst-count-sounds|Sounds|1
inst-count-frames|Graphics2|1
ROWS

# --- The module beside a saved game -------------------------------------------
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

# --- An installation's modules that fail to load ------------------------------
# The game's own loading: critical errors and terminal errors, named.
MAY_WRITE=inst-bad/Modules/empty.log check 1 "vyrtool loadgame: Modules/empty.txt: 3 critical errors (see Modules/empty.log)" \
  loadgame inst-bad Modules/empty.txt
check 1 "vyrtool loadgame: Modules/future.VYR: terminal error: " loadgame inst-bad Modules/future.VYR
check 1 "vyrtool hudshot: Modules/future.VYR: terminal error: Wrong file type: Modules/future.VYR" \
  hudshot inst-bad Modules/future.SV0 shot.png --draw sheet
