#!/bin/bash
# The names the dungeon text's readers and writer share are spelt in one
# place each: a section's header only in module/parse/VyrModuleSectionKeys.h
# (no code line of module/ or editor/textwriter/ holds a header, with or
# without its brackets, as a literal of its own), and an option key of
# data/convert/ConvertOptionKeys.h never as a literal that the readers and
# writers of the sections that header serves define as a constant or hand
# to a key function, or writes as "KEY=(" after code on its line (a
# message's own line may quote one). The graphics keys need no check here: the code names
# them through constexpr look-ups of module/VyrModuleGraphicsKeys.h, which
# do not compile for a name the table lacks. A planted case of each must
# fail, so that a check that reads nothing cannot pass.
# Usage: NameHomesTest.sh SOURCE
set -u
source=$1
. "$(dirname "$0")/../support/tests/TestScript.sh"

headerHome=module/parse/VyrModuleSectionKeys.h
keyHome=data/convert/ConvertOptionKeys.h
# The readers and writers of the sections whose keys the key header holds.
keyUsers=(module/parse/VyrModuleParseItems.cpp module/parse/VyrModuleParseItemFittings.cpp
  module/parse/VyrModuleParseLayout.cpp module/parse/VyrModuleParseCharacters.cpp
  module/parse/VyrModuleParseEndGame.cpp module/parse/VyrModuleParseCommon.h
  data/convert/VyrConvertTextTriggers.cpp data/convert/VyrConvertTextInfoScreens.cpp
  data/convert/VyrConvertTextKeywords.cpp data/convert/VyrConvertTextLocations.cpp
  data/convert/VyrConvertTextConditions.cpp data/convert/VyrConvertTextCharacters.cpp
  editor/textwriter/VyrTextWriterItems.cpp editor/textwriter/VyrTextWriterFittings.cpp
  editor/textwriter/VyrTextWriterTriggers.cpp editor/textwriter/VyrTextWriterLayout.cpp
  editor/textwriter/VyrTextWriterCharacters.cpp editor/textwriter/VyrTextWriterHints.cpp)
# The functions that take a key as their first argument.
keyFunctions='CT[A-Za-z]+|SplitExactly|SplitOptionList|CharacterSix|SMTOption|SMTOptionLine|option'

# Code lines of the files, as FILE:LINE:TEXT, comment lines left out.
code_lines() {
  grep -Hn '' "$@" /dev/null | grep -v '^[^:]*:[0-9]*:[[:space:]]*//'
}

# check_names ROOT: prints each name spelt outside its home as FILE:LINE:
# and why, and fails when there is one.
check_names() {
  local root=$1 failed=0 headers keys header found
  cd "$root" || return 1
  mapfile -t headers < <(sed -n '/SectionHeaders\[DungeonSectionCount\] = {/,/^};/p' "$headerHome" |
    grep -o '"\[[^"]*\]"' | tr -d '"')
  if [ "${#headers[@]}" -ne "$(sed -n 's/.*DungeonSectionCount = \([0-9]*\),.*/\1/p' "$headerHome")" ]; then
    echo "$headerHome: not one header per section"
    return 1
  fi
  local sources
  mapfile -t sources < <(find module editor/textwriter -path '*/tests' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) ! -path "$headerHome" -print | sort)
  for header in "${headers[@]}"; do
    printf '"%s"\n"%s"\n' "$header" "${header:1:${#header}-2}"
  done > "$work/headers.txt"
  found=$(code_lines "${sources[@]}" | grep -F -f "$work/headers.txt")
  if [ -n "$found" ]; then
    echo "$found" | sed "s|\$| : a section header spelt outside $headerHome|"
    failed=1
  fi
  keys=$(grep -o '"[A-Z_0-9]*"' "$keyHome" | tr -d '"' | paste -sd'|')
  if [ -z "$keys" ]; then
    echo "$keyHome: no key"
    return 1
  fi
  found=$(code_lines "${keyUsers[@]}" |
    grep -E -e "char\*? *(const)? *[A-Za-z_]+(\[\])? *= *\"($keys)\";" \
      -e "\b($keyFunctions)\(\"($keys)\"" -e "^[^:]*:[0-9]*:[[:space:]]*[^[:space:]\"].*\"($keys)=\(")
  if [ -n "$found" ]; then
    echo "$found" | sed "s|\$| : a key of $keyHome spelt again|"
    failed=1
  fi
  return $failed
}

(check_names "$source") > "$work/names.txt"
status=$?
cat "$work/names.txt"
[ "$status" = 0 ] || fail "a name spelt outside its one home"

# The planted cases: a header in the writer, one without its brackets in
# the compiler, a key constant in the items' reader and a key handed to a
# writer's function.
planted=$work/planted
mkdir -p "$planted/module/parse" "$planted/editor/textwriter" "$planted/data/convert"
cp "$source/$headerHome" "$planted/$headerHome"
cp "$source/$keyHome" "$planted/$keyHome"
for file in "${keyUsers[@]}"; do
  mkdir -p "$planted/$(dirname "$file")"
  : > "$planted/$file"
done
printf '  SMTPrintTitle(out, "[Layout]");\n' > "$planted/editor/textwriter/Planted.cpp"
printf '// "[Items]" in a comment is fine.\nconst char* prefix = "Graphics - Misc";\n' \
  > "$planted/module/parse/Planted.cpp"
printf 'constexpr const char* keyHaggle = "VALUE_HAGGLE";\n' > "$planted/module/parse/VyrModuleParseItemFittings.cpp"
printf '  line += SMTOption("OPBY", value);\n  line += "TARGET=(" + list;\n' \
  > "$planted/editor/textwriter/VyrTextWriterTriggers.cpp"
(check_names "$planted") > "$work/planted.txt" && fail "planted names pass"
for expected in "editor/textwriter/Planted.cpp:1:" "module/parse/Planted.cpp:2:" \
  "module/parse/VyrModuleParseItemFittings.cpp:1:" "editor/textwriter/VyrTextWriterTriggers.cpp:1:" \
  "editor/textwriter/VyrTextWriterTriggers.cpp:2:"; do
  grep -q "^$expected" "$work/planted.txt" || fail "the planted $expected is not named: $(cat "$work/planted.txt")"
done
grep -q "^module/parse/Planted.cpp:1:" "$work/planted.txt" && fail "a comment is refused"
echo "ok"
