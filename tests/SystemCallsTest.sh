#!/bin/bash
# Every call of the platform's code (platform/, not its tests) into SDL and
# SDL_mixer goes through PlatformSystemCall (platform/PlatformSystemCall.h),
# which keeps the blocks that the window system, the renderer and the
# drivers beneath them keep of their own out of the sanitizers' leak check,
# but for the calls listed below, which reach no driver or must run
# unmarked; and the calls below that take a function of the platform's own
# are handed it as a PlatformCallback, so that it runs unmarked when SDL
# calls it from inside a marked call. A call is an SDL_ or Mix_ name with a
# small letter in it (not a macro's) before "(", outside a // comment.
# Planted calls that skip the mark must be named by file and line, and the
# marked and listed calls planted beside them must not, so that a check
# that reads nothing cannot pass.
# Usage: SystemCallsTest.sh SOURCE
set -u
source=$1
. "$(dirname "$0")/../support/tests/TestScript.sh"
. "$(dirname "$0")/SourceFiles.sh"

unmarked=(
  # The event pump: it runs the screen's event watch, the platform's own code.
  SDL_PollEvent
  # SDL's own list of event watches.
  SDL_AddEventWatch SDL_DelEventWatch
  # SDL's own settings, clock and last error.
  SDL_SetHint SDL_GetTicks SDL_Delay SDL_GetError
  # The game's sounds read, played and freed, on the mixer's channels: what
  # they allocate the game's own calls free (Mix_FreeChunk, the device's
  # close), so that a block left over is the game's leak.
  SDL_RWFromFile SDL_RWFromConstMem SDL_RWclose Mix_LoadWAV_RW Mix_QuickLoad_RAW Mix_FreeChunk
  Mix_AllocateChannels Mix_PlayChannel Mix_HaltChannel Mix_Volume Mix_SetPanning
)
# Of those, the calls that take a function of the platform's own.
callbacks=(SDL_AddEventWatch SDL_DelEventWatch)

# check_calls ROOT: prints each call of ROOT's platform code that skips the
# mark as FILE:LINE: ..., and fails when there is one.
check_calls() {
  local root=$1
  sources "$root" | tr '\0' '\n' | grep '^platform/' | grep -v '/tests/' | tr '\n' '\0' |
    (cd "$root" && xargs -0 -r awk -v unmarked="${unmarked[*]}" -v callbacks="${callbacks[*]}" '
      BEGIN {
        n = split(unmarked, list, " ")
        for (i = 1; i <= n; i++) allowed[list[i]] = 1
        n = split(callbacks, list, " ")
        for (i = 1; i <= n; i++) callback[list[i]] = 1
      }
      function complain(where, text) { print where ": " text; faults++ }
      # A call that takes a function of ours, read on to its end.
      function judge() {
        if (index(substr(pending, 1, index(pending ";", ";")), "PlatformCallback<") == 0)
          complain(pendingWhere, pendingName " is handed a function that is no PlatformCallback")
        open = 0
      }
      FNR == 1 && open { judge() }
      {
        line = $0
        sub(/\/\/.*/, "", line)
        if (open) {
          pending = pending line
          if (index(line, ";") > 0) judge()
        }
        while (match(line, /(SDL|Mix)_[A-Za-z0-9_]*[a-z][A-Za-z0-9_]*[[:space:]]*\(/)) {
          name = substr(line, RSTART, RLENGTH)
          sub(/[[:space:]]*\($/, "", name)
          before = RSTART > 1 ? substr(line, RSTART - 1, 1) : ""
          line = substr(line, RSTART + RLENGTH)
          if (before ~ /[A-Za-z0-9_]/) continue
          if (!(name in allowed)) {
            complain(FILENAME ":" FNR, name " is called unmarked: call it through PlatformSystemCall")
          } else if (name in callback) {
            open = 1
            pending = line
            pendingName = name
            pendingWhere = FILENAME ":" FNR
            if (index(line, ";") > 0) judge()
          }
        }
      }
      END {
        if (open) judge()
        exit faults > 0
      }')
}

check_calls "$source" > "$work/calls.txt"
status=$?
cat "$work/calls.txt"
[ "$status" = 0 ] || fail "calls of the platform into SDL that skip PlatformSystemCall"

# Planted: calls that skip the mark, one on a line of its own, one as the
# argument of a marked call, one in a header, and event watches handed
# over bare, on one line and over two; beside them a marked call, listed
# calls, a watch handed over as a PlatformCallback, macros, names that only
# end in SDL_, a call in a comment, and the platform's tests, which may
# call SDL as they like.
mkdir -p "$work/planted/platform/tests"
cat > "$work/planted/platform/Planted.cpp" << 'EOF'
  SDL_CreateRenderer(window, -1, 0);
  PlatformSystemCall(SDL_GetDisplayMode, SDL_GetWindowDisplayIndex(window), 0, &mode);
  SDL_AddEventWatch(Watch, this);
  SDL_DelEventWatch(
      Watch, this);
  PlatformSystemCall(SDL_RenderPresent, renderer);
  while (SDL_PollEvent(&event) != 0) SDL_AddEventWatch(PlatformCallback<Watch>::Call, this);
  SDL_DelEventWatch(PlatformCallback<Watch>::Call,
                    this);
  const int bits = SDL_BITSPERPIXEL(mode.format) + MY_SDL_Thing(1);
  // SDL_DestroyWindow(window) would close it.
EOF
printf 'inline void Present() { Mix_CloseAudio(); }\n' > "$work/planted/platform/Planted.h"
printf 'SDL_CreateWindow("test", 0, 0, 1, 1, 0);\n' > "$work/planted/platform/tests/Planted.cpp"
check_calls "$work/planted" > "$work/planted.txt" && fail "planted calls that skip the mark pass"
for line in Planted.cpp:1 Planted.cpp:2 Planted.cpp:3 Planted.cpp:4 Planted.h:1; do
  grep -q "^platform/$line: " "$work/planted.txt" ||
    fail "the planted $line is not named: $(cat "$work/planted.txt")"
done
[ "$(wc -l < "$work/planted.txt")" = 5 ] ||
  fail "a marked or listed call, a macro, a comment or a test is named: $(cat "$work/planted.txt")"
echo "ok"
