#!/bin/bash
# vyrtool on what a new user gives it: each command with no arguments, a
# missing file, a folder, an empty file, random bytes, a truncated bundle, a
# truncated compiled module, an output it cannot write and no installation,
# where the command takes such an input.
# Each row gives its exit code (0 done, 1 bad input or failed, 2 wrong usage)
# and, when it fails, one line on standard error that names the file or the
# argument, shows no control character, and comes after nothing on standard
# output; a failed run changes no file that was there.
# The rows are in two files beside this one, each a test of its own, so
# that the two run side by side: usage, arguments and inputs in
# VyrToolErrorsCommands.sh, the files around a command in
# VyrToolErrorsFiles.sh. ROWS names one of them.
# Usage: VyrToolErrorsTest.sh TOOL INSTALLED CONTENT ROWS
set -u
tool="$1"
installed="$2"
content="$3"
row_file="$4"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"
rows=$(cd "$(dirname "$0")" && pwd)
[ -r "$rows/$row_file" ] || fail "no rows $row_file beside $0"
count_failures

# --- The files the rows are given, in a folder of their own -----------------
mkdir "$work/rows" && cd "$work/rows" || exit 1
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
# Its file that can be written, for an output that links to it (for root,
# one of the kernel's).
mkdir unwritable && echo old > unwritable/file.bmp && chmod a+w unwritable/file.bmp && chmod a-w unwritable
ro=unwritable
ro_file=unwritable/file.bmp
if touch unwritable/probe 2> /dev/null; then rm -f unwritable/probe; ro=/proc/self; ro_file=/proc/self/comm; fi
# Texts with 300 items placed nowhere, each a warning: a log of 65 KB
# beside a compiled module of 43 KB.
awk '{ print } /^\[Items\]/ { for (i = 0; i < 300; i++) print "loose_" i "\tFOOD_BREAD\t-1\t-1\t-1\tCENTRE" }' \
  Sample.txt > Loud.txt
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

# The rows' check and the snapshot it takes of the work folder.
. "$rows/VyrToolRows.sh"

# shellcheck source=/dev/null
. "$rows/$row_file"

end_of_rows
