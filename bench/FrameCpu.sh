#!/bin/bash
# The game's processor time while the party stands in the dungeon of the
# sample, in a real window on a virtual X server. The server's display
# refreshes at 60 Hz and lets a present wait for it, as a monitor with vsync
# does; the same run with SDL_RENDER_VSYNC=0 shows the frame loop unpaced.
#
#   bench/FrameCpu.sh [BUILD_DIR] [SECONDS]
#
# Each measurement runs the game twice, standing in the dungeon for a short
# and a long while; the differences of processor time (the game's own, all
# its threads, not the X server's) and of wall time between the two runs
# leave out start-up and shutdown. The game runs pinned to one core
# (FRAME_CPU, default 0), as on a machine with one. Goal: at most 20% of
# one core with vsync.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${2:-20}
game=$build/bin/Vyr
[ -x "$game" ] || { echo "no game at $game (make build first)" >&2; exit 1; }
[ -d "$build/install/Data" ] || { echo "no installation in $build/install" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time (package time; make build installs it)" >&2; exit 1; }

work=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/install" "$work/install"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the virtual X server did not start" >&2; exit 1; }
display=:$(head -n1 "$work/display")

# Prints "wall user system" of one run that stands FRAMES frames in the dungeon.
run() {
  local frames=$1 vsync=$2
  printf 'state 9\nkey 13\nstate 12\nkey 13\nstate 50\nwait %s\nexit\n' "$frames" >"$work/input.txt"
  (cd "$work/install" &&
   DISPLAY=$display SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=$vsync VYR_INPUT="$work/input.txt" \
     /usr/bin/time -f "%e %U %S" -o "$work/time.txt" taskset -c "${FRAME_CPU:-0}" "$game" \
       Modules/Sample.txt >/dev/null 2>&1)
  cat "$work/time.txt"
}

# Prints frames a second, processor per cent of one core and milliseconds of
# processor time a frame, from a short and a long run.
measure() {
  local vsync=$1 short long frames
  frames=$((seconds * 60))
  short=$(run 120 "$vsync")
  long=$(run $((120 + frames)) "$vsync")
  echo "$short $long $frames" | awk '{
    wall = $4 - $1; cpu = ($5 + $6) - ($2 + $3); frames = $7
    printf "%6.1f frames/s  %5.1f%% of a core  %5.2f ms a frame\n", frames / wall, 100 * cpu / wall, 1000 * cpu / frames
  }'
}

echo "in the dungeon, $seconds s:"
printf "  vsync (60 Hz):  "; measure 1
printf "  no vsync:       "; measure 0
