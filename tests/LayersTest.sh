#!/bin/bash
# The layer tables of ARCHITECTURE.md are the rule the code keeps: every
# include of a project file names a file of its own layer or of one the
# table lets it include, a quoted name without a folder is a file beside
# the source, every include of an outside library's header, in angle
# brackets or quotes, is in a layer its row names, and the code of a
# narrower layer includes of the layer below only the files its row names,
# so that the page and the code cannot drift apart. A layer may include the
# layers its "may include" cell names in backticks before any ";", and
# through them what those name; any other header in angle brackets is one
# of the C, C++ and POSIX headers of StandardHeaders.txt. Planted includes
# of a higher layer, of a library the layer may not use or the table does
# not list, of what a narrower row leaves out, of a library outside the one
# file it is allowed in, and includes the check cannot read as written
# (through . or .., behind a comment or a macro, #include_next), in a file
# of any C or C++ name, must fail too, so that a check that reads nothing
# cannot pass.
# Usage: LayersTest.sh SOURCE
set -u
source=$1
. "$(dirname "$0")/../support/tests/TestScript.sh"
. "$(dirname "$0")/SourceFiles.sh"

# check_layers ROOT: prints each include the tables of ROOT/ARCHITECTURE.md
# does not allow as FILE:LINE: ..., and fails when there is one.
check_layers() {
  local root=$1
  sources "$root" |
    (cd "$root" && xargs -0 -r grep -s -Hn '^[[:space:]]*#[[:space:]]*include' /dev/null) |
    awk -v root="$root/" -v table="$root/ARCHITECTURE.md" \
      -v standard="$(dirname "$0")/StandardHeaders.txt" -f "$(dirname "$0")/LayersCheck.awk"
}

check_layers "$source" > "$work/layers.txt"
status=$?
cat "$work/layers.txt"
[ "$status" = 0 ] || fail "the layer table of ARCHITECTURE.md, or includes it does not allow"

# The planted include: the support library reaching up into the shell.
mkdir -p "$work/planted/support" "$work/planted/game/shell"
cp "$source/ARCHITECTURE.md" "$work/planted/"
printf '#include "support/utilText.h"\n#include "game/shell/ShellGlobals.h"\n' \
  > "$work/planted/support/Planted.cpp"
check_layers "$work/planted" > "$work/planted.txt" && fail "a planted include of the shell passes"
grep -q '^support/Planted.cpp:2: ' "$work/planted.txt" ||
  fail "the planted include is not named by file and line: $(cat "$work/planted.txt")"
grep -q '^support/Planted.cpp:1: ' "$work/planted.txt" &&
  fail "an include of the file's own layer is refused"

# The planted includes of outside libraries: the module drawing with SDL,
# headers of libraries the table lists nowhere, and those it allows only in
# the tests, the benchmarks and one file of the platform; each in its place.
rm "$work/planted/support/Planted.cpp"
mkdir -p "$work/planted/module/tests" "$work/planted/platform" "$work/planted/bench"
outside=(cstdint SDL.h gdk/gdkx.h pngconf.h gtest/gtest.h benchmark/benchmark.h
  sanitizer/lsan_interface.h)
printf '#include <%s>\n' "${outside[@]}" > "$work/planted/module/Planted.cpp"
printf '#include <SDL.h>\n' > "$work/planted/platform/Planted.cpp"
printf '#include <gtest/gtest.h>\n' > "$work/planted/module/tests/Planted.cpp"
printf '#include <benchmark/benchmark.h>\n' > "$work/planted/bench/Planted.cpp"
printf '#include <sanitizer/lsan_interface.h>\n' > "$work/planted/platform/PlatformSystemCall.h"
check_layers "$work/planted" > "$work/planted.txt" && fail "planted includes of outside libraries pass"
for line in 2 3 4 5 6 7; do
  grep -q "^module/Planted.cpp:$line: " "$work/planted.txt" ||
    fail "the planted <${outside[line - 1]}> is not named by file and line: $(cat "$work/planted.txt")"
done
grep -q -e 'Planted.cpp:1: ' -e 'PlatformSystemCall.h:1: ' "$work/planted.txt" &&
  fail "a standard header or a library in its place is refused: $(cat "$work/planted.txt")"

# The same in quotes, and a quoted name that is no file beside the source.
rm -r "$work/planted/module/Planted.cpp" "$work/planted/module/tests" "$work/planted/bench" \
  "$work/planted/platform/Planted.cpp" "$work/planted/platform/PlatformSystemCall.h"
touch "$work/planted/module/Planted.h"
printf '#include "Planted.h"\n#include "png.h"\n#include "Nowhere.h"\n' \
  > "$work/planted/module/Planted.cpp"
printf '#include "png.h"\n' > "$work/planted/platform/Planted.cpp"
check_layers "$work/planted" > "$work/planted.txt" && fail "a planted quoted include of libpng passes"
grep -q '^module/Planted.cpp:2: ' "$work/planted.txt" ||
  fail "the quoted include of libpng is not named: $(cat "$work/planted.txt")"
grep -q '^module/Planted.cpp:3: ' "$work/planted.txt" ||
  fail "a quoted name beside nothing is not named: $(cat "$work/planted.txt")"
grep -q 'Planted.cpp:1: ' "$work/planted.txt" &&
  fail "a header beside the file or the platform's quoted libpng is refused: $(cat "$work/planted.txt")"

# The narrower layers: the editor's core reaching for the game's window, and
# a starter generator for the module; their tests may.
rm "$work/planted/module/Planted.cpp" "$work/planted/module/Planted.h" "$work/planted/platform/Planted.cpp"
mkdir -p "$work/planted/editor/core/tests" "$work/planted/tools/starter/tests"
printf '#include "platform/JkPNG.h"\n#include "platform/PlatformWindow.h"\n' \
  > "$work/planted/editor/core/Planted.cpp"
printf '#include "platform/PlatformWindow.h"\n' > "$work/planted/editor/core/tests/Planted.cpp"
printf '#include "data/ObjectRoles.h"\n#include "module/VyrModule.h"\n' \
  > "$work/planted/tools/starter/Planted.cpp"
printf '#include "module/VyrModule.h"\n' > "$work/planted/tools/starter/tests/Planted.cpp"
check_layers "$work/planted" > "$work/planted.txt" && fail "planted includes the narrower table refuses pass"
for planted in editor/core/Planted.cpp tools/starter/Planted.cpp; do
  grep -q "^$planted:2: .*of which its code may include only" "$work/planted.txt" ||
    fail "the include the narrower table refuses is not named: $(cat "$work/planted.txt")"
done
grep -q 'Planted.cpp:1: ' "$work/planted.txt" &&
  fail "an include the narrower table allows, or one of a test, is refused: $(cat "$work/planted.txt")"

# The libraries allowed in one file only, elsewhere in the layer that may
# use them; and includes that hide what they include: through .., behind
# a comment or a macro, include_next, and any in a header or source of
# another name.
rm -r "$work/planted/editor" "$work/planted/tools"
mkdir -p "$work/planted/editor/app" "$work/planted/platform/tests" "$work/planted/support"
printf '#include <gtk/gtk.h>\n#include <X11/Xlib.h>\n' > "$work/planted/editor/app/VyrEditMainFrame.cpp"
printf '#include <X11/Xlib.h>\n' > "$work/planted/platform/PlatformKeys.cpp"
printf '#include <gtk/gtk.h>\n' > "$work/planted/editor/app/VyrEditModalDialog.cpp"
printf '#include <X11/Xlib.h>\n' > "$work/planted/editor/app/VyrEditScreenGrab.cpp"
printf '#include <X11/Xlib.h>\n' > "$work/planted/platform/tests/PlatformWindowX11Test.cpp"
hidden=('#include "support/../game/shell/ShellGlobals.h"' '#include /* the shell */ "game/shell/ShellGlobals.h"'
  '#include_next <cstdio>' '#define SHELL "game/shell/ShellGlobals.h"' '#include SHELL'
  '# include "./utilText.h"')
printf '#include "support/utilText.h"\n' > "$work/planted/support/utilText.h"
printf '%s\n' "${hidden[@]}" > "$work/planted/support/Planted.cpp"
for name in Planted.inc Planted.hpp; do
  printf '#include "support/utilText.h"\n#include "game/shell/ShellGlobals.h"\n' > "$work/planted/support/$name"
done
check_layers "$work/planted" > "$work/planted.txt" && fail "planted includes of one file's libraries and hidden includes pass"
for line in editor/app/VyrEditMainFrame.cpp:1 editor/app/VyrEditMainFrame.cpp:2 platform/PlatformKeys.cpp:1 \
  support/Planted.cpp:1 support/Planted.cpp:2 support/Planted.cpp:3 support/Planted.cpp:5 support/Planted.cpp:6 \
  support/Planted.inc:2 support/Planted.hpp:2; do
  grep -q "^$line: " "$work/planted.txt" || fail "the planted $line is not named: $(cat "$work/planted.txt")"
done
grep -q -e 'VyrEditModalDialog.cpp:' -e 'VyrEditScreenGrab.cpp:' -e 'PlatformWindowX11Test.cpp:' \
  -e 'Planted.cpp:4: ' -e 'Planted.inc:1: ' -e 'Planted.hpp:1: ' -e 'utilText.h:' "$work/planted.txt" &&
  fail "a library in its one file, a plain #define or an include of the layer is refused: $(cat "$work/planted.txt")"
echo "ok"
