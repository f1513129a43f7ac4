#!/bin/bash
# vyrtool mkdata and datacheck: the installation written once by the test
# fixture loads with every slot bound, every image decodes at the size its
# record gives and every sound decodes (--media), and a second run gives the
# same bytes (what datacheck refuses is in VyrToolErrorsTest.sh).
set -u
tool="$1"
installed="$2"
. "$(dirname "$0")/../../../support/tests/TestScript.sh"

"$tool" datacheck "$installed" > "$work/report.txt" || { cat "$work/report.txt"; fail "datacheck of $installed"; }
grep -qx "action slots 225/225" "$work/report.txt" || fail "action slots in report"
grep -qx "critical messages 0" "$work/report.txt" || fail "criticals in report"

"$tool" datacheck "$installed" --media > "$work/media.txt" 2> "$work/media.err" ||
  { cat "$work/media.txt" "$work/media.err"; fail "datacheck --media of $installed"; }
grep -q "^media: [1-9][0-9]* tiles, [1-9][0-9]* bitmaps, [1-9][0-9]* sounds realised$" "$work/media.txt" ||
  fail "media line in report"

# An installation whose first one-slot bitmap claims to be a pixel wider
# than its image: it loads, but the image does not fit when realised.
mkdir -p "$work/wide/Data"
for file in "$installed"/Data/*.dat; do ln -s "$file" "$work/wide/Data/"; done
rm "$work/wide/Data/Graphics3.dat"
"$tool" bundle extract "$installed/Data/Graphics3.dat" BM1 "$work/bm1" || fail "extract BM1"
# The block: count (4 bytes), then ID index (2), image size (4), image, width (2).
size=$(od -An -t d4 -j 6 -N 4 "$work/bm1" | tr -d ' ')
width=$(od -An -t u2 -j $((10 + size)) -N 2 "$work/bm1" | tr -d ' ')
wider=$((width + 1))
printf "\\$(printf %o $((wider % 256)))\\$(printf %o $((wider / 256)))" |
  dd of="$work/bm1" bs=1 seek=$((10 + size)) conv=notrunc 2> /dev/null
"$tool" bundle create "$work/wide/Data/Graphics3.dat" --id VYRDATA "BM1=$work/bm1" || fail "create BM1"
"$tool" datacheck "$work/wide" > /dev/null || fail "plain datacheck of the wide bitmap"
"$tool" datacheck "$work/wide" --media > /dev/null 2> "$work/wide.err" && fail "datacheck --media of the wide bitmap"
grep -q "terminal error 9: Loading dungeon object Dimensions invalid Given $wider," "$work/wide.err" ||
  { cat "$work/wide.err"; fail "the wide bitmap's error"; }

# The second run writes into a folder whose name has the 255 bytes a name
# may have, given with a trailing slash.
again="$work/$(printf 'n%.0s' {1..255})"
"$tool" mkdata "$again/" > "$work/again.out" 2>&1 || { cat "$work/again.out"; fail "second mkdata"; }
[ -s "$work/again.out" ] && fail "mkdata wrote to its output: $(head -3 "$work/again.out")"
for file in Init Graphics1 Graphics2 Graphics3 Graphics4 Graphics5 Sounds Objects; do
  cmp -s "$installed/Data/$file.dat" "$again/Data/$file.dat" || fail "$file.dat differs between runs"
done
# The champion editor's pictures: four of each, the same on every run.
for folder in Portraits Colours; do
  [ "$(ls "$again/$folder" | grep -c '\.bmp$')" -eq 4 ] || fail "four pictures in $folder"
  for file in "$again/$folder"/*.bmp; do
    cmp -s "$file" "$installed/$folder/$(basename "$file")" || fail "$folder/$(basename "$file") differs between runs"
  done
done

# All or nothing: into an installation whose files are all old (here each
# holds its own name), a run stopped part way, by a size limit or by a
# signal while it writes, leaves every file as it was and no temporary.
old_installation() {
  rm -rf "$work/old"
  mkdir -p "$work/old/Data" "$work/old/Portraits" "$work/old/Colours"
  (cd "$installed" && for file in Data/*.dat Portraits/*.bmp Colours/*.bmp; do echo "old $file" > "$work/old/$file"; done)
  (cd "$work/old" && find . -type f | sort | xargs md5sum) > "$work/old.sums"
}
as_it_was() {
  (cd "$work/old" && find . -type f | sort | xargs md5sum) | cmp -s - "$work/old.sums" ||
    fail "$1: the files were changed"
  ! find "$work/old" -name '.vyrtmp*' | grep -q . || fail "$1: a temporary was left"
}
old_installation
# Graphics2.dat is larger than 700 KB: the files before it fit.
(ulimit -f 700; "$tool" mkdata "$work/old" > /dev/null 2> "$work/limit.err")
status=$?
[ $status -eq 1 ] || fail "mkdata under a size limit: status $status"
grep -qx "vyrtool mkdata: cannot write $work/old/Data/Graphics2.dat: File too large" "$work/limit.err" ||
  fail "mkdata under a size limit says why: $(cat "$work/limit.err")"
as_it_was "mkdata under a size limit"

old_installation
"$tool" mkdata "$work/old" > /dev/null 2>&1 &
pid=$!
# The signal comes once a temporary is being written.
tries=0
until ls -A "$work/old/Data" | grep -q vyrtmp || [ $tries -ge 400 ]; do
  sleep 0.02
  tries=$((tries + 1))
done
kill -s TERM $pid
wait $pid
status=$?
[ $status -eq 143 ] || fail "mkdata sent SIGTERM while it writes: status $status"
as_it_was "mkdata sent SIGTERM while it writes"

echo "ok"
