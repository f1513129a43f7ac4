#!/bin/bash
# The names the dungeon text's readers and writer share are spelt in one
# place each. A section's header is spelt only in
# module/parse/VyrModuleSectionKeys.h: no C or C++ file outside the tests'
# folders spells one as a literal of its own (in the folders of the text's
# readers and writers, module/, data/convert/ and editor/textwriter/, not
# without its brackets either). An option key of
# data/convert/ConvertOptionKeys.h is spelt nowhere it stands as a key in a
# file that includes that header, directly or through a header that does:
# the files are found by their includes, so a new reader or writer is read
# with the rest. tests/NameHomesCheck.awk says where a name stands as a
# header or a key, and what a message is: a literal that holds a blank or
# ends with a full stop, or a header among other words, may quote any name.
# The homes are not read, nor module/parse/VyrModuleSectionKeys.cpp, the
# home of the audio sections' and text strings' keys ([Audio - Misc]'s
# ENTRANCE is another key than [Main Data]'s). Names of other facts with
# the same spelling stay out: vyrtool's placeholders and the special
# objects' names are in files that include no key header, and a member's
# word within a value is no key. The graphics keys need no check here: the
# code names them through constexpr look-ups of module/VyrModuleGraphicsKeys.h,
# which do not compile for a name the table lacks.
# Each case of tests/NameHomesCases.txt is a test of its own: the case's
# lines are planted in copies of their files, read in place of the tree's;
# the lines it marks
# "named" must be named and those marked "kept" not, so that a check that
# reads nothing cannot pass, nor one that takes a message for a name.
# Usage: NameHomesTest.sh SOURCE [CASE]
set -u
source=$1
plant=${2-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/tests/TestScript.sh"
. "$here/SourceFiles.sh"

headerHome=module/parse/VyrModuleSectionKeys.h
keyHome=data/convert/ConvertOptionKeys.h
homes=("$headerHome" "$keyHome" module/parse/VyrModuleSectionKeys.cpp)
# Header names, of which a file that includes one may name a key.
headerNames='\.(h|hh|hpp|hxx|h\+\+|inc|inl|ipp|tcc|tpp|h\.in)$'

# check_names ROOT [OVERLAY]: prints each name spelt outside its home as
# FILE:LINE: TEXT : why, and fails when there is one. A file of OVERLAY
# (a folder of the same layout) is read in place of ROOT's, or beside them.
check_names() {
  local root=$1 overlay=${2-} count
  cd "$root" || return 1
  sed -n '/SectionHeaders\[DungeonSectionCount\] = {/,/^};/p' "$headerHome" |
    grep -o '"\[[^"]*\]"' | tr -d '"' > "$work/headers.txt"
  count=$(sed -n 's/.*DungeonSectionCount = \([0-9]*\),.*/\1/p' "$headerHome")
  if [ "$(wc -l < "$work/headers.txt")" -ne "$count" ]; then
    echo "$headerHome: not one header per section"
    return 1
  fi
  sed -n 's/^inline constexpr char [A-Za-z0-9]*\[\] = "\([A-Z_0-9]*\)";$/\1/p' "$keyHome" > "$work/keys.txt"
  if [ "$(grep -c '^inline constexpr' "$keyHome")" -ne "$(wc -l < "$work/keys.txt")" ]; then
    echo "$keyHome: a key the check cannot read"
    return 1
  fi
  printf '%s\n' "${homes[@]}" > "$work/homes.txt"
  # The files to read, by their paths from ROOT or in OVERLAY.
  : > "$work/overlaid.txt"
  [ -z "$overlay" ] || (cd "$overlay" && find . -type f | sed 's|^\./||') > "$work/overlaid.txt"
  { sources "$root" | tr '\0' '\n'; cat "$work/overlaid.txt"; } | grep -v -E '(^|/)tests/' | sort -u |
    grep -v -x -F -f "$work/overlaid.txt" > "$work/paths.txt"
  grep -v -E '(^|/)tests/' "$work/overlaid.txt" | sed "s|^|$overlay/|" >> "$work/paths.txt"
  # The files that include the key home: through the headers that do, to
  # the end of the chain.
  tr '\n' '\0' < "$work/paths.txt" | xargs -0 -r grep -s -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    sed -e "s|^$overlay/||" -e 's/^\([^:]*\):[^"]*"\([^"]*\)".*/\1 \2/' |
    awk -v home="$keyHome" -v headerNames="$headerNames" '
      { from[NR] = $1; to[NR] = $2 }
      END {
        reach[home] = 1
        do {
          grew = 0
          for (i = 1; i <= NR; i++) {
            if ((to[i] in reach) && from[i] ~ headerNames && !(from[i] in reach)) { reach[from[i]] = 1; grew = 1 }
          }
        } while (grew)
        for (i = 1; i <= NR; i++) if (to[i] in reach) print from[i]
      }' | sort -u > "$work/scoped.txt"
  tr '\n' '\0' < "$work/paths.txt" |
    xargs -0 awk -v headers="$work/headers.txt" -v keys="$work/keys.txt" -v scoped="$work/scoped.txt" \
      -v homes="$work/homes.txt" -v textFolders='^(module|data/convert|editor/textwriter)/' \
      -v overlay="${overlay:+$overlay/}" -f "$here/NameHomesCheck.awk"
}

# plant_case CASE: plants the case's lines at the end of copies of their
# files (a file that is not there is made) and checks the tree with them.
plant_case() {
  local name=$1 case expect file line planted=$work/planted n=0
  : > "$work/expected.txt"
  while IFS=$'\t' read -r case expect file line; do
    [ "$case" = "$name" ] || continue
    if [ ! -f "$planted/$file" ]; then
      mkdir -p "$planted/$(dirname "$file")"
      if [ -f "$source/$file" ]; then cp "$source/$file" "$planted/$file"; else : > "$planted/$file"; fi
    fi
    printf '%s\n' "$line" >> "$planted/$file"
    printf '%s %s:%s:\n' "$expect" "$file" "$(wc -l < "$planted/$file")" >> "$work/expected.txt"
    n=$((n + 1))
  done < "$here/NameHomesCases.txt"
  [ "$n" -gt 0 ] || fail "no case $name in NameHomesCases.txt"
  (check_names "$source" "$planted") > "$work/named.txt"
  local status=$?
  cat "$work/named.txt"
  while read -r expect line; do
    case $expect in
      named) grep -q "^$line" "$work/named.txt" || fail "the planted $line is not named" ;;
      kept) grep -q "^$line" "$work/named.txt" && fail "$line is named though it is no key's or header's place" ;;
      *) fail "a row of $name marked neither named nor kept" ;;
    esac
  done < "$work/expected.txt"
  # Only the planted lines are named, and the check fails when one is.
  grep -v -F -f <(sed 's/^[a-z]* //' "$work/expected.txt") "$work/named.txt" && fail "more than the planted lines named"
  if grep -q '^named ' "$work/expected.txt"; then
    [ "$status" != 0 ] || fail "the check passes with a planted name"
  else
    [ "$status" = 0 ] || fail "the check fails with nothing planted that it names"
  fi
}

if [ -n "$plant" ]; then
  plant_case "$plant"
else
  (check_names "$source") > "$work/names.txt"
  status=$?
  cat "$work/names.txt"
  [ "$status" = 0 ] || fail "a name spelt outside its one home"
fi
echo "ok"
