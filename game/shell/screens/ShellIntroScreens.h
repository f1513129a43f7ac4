// The timed screens before play, drawn on the back buffer at the time of
// StateTimer: the start-up logos, the title sequence, the dungeon entrance
// and the entrance doors sliding open. A sequence that has ended sets
// Shell.TimedScreenDone; the call after that reports it finished.
#pragma once

#include <cstdint>

struct MediaSurface;

// The two logos slide in; finished from the call after the one at 900 ms.
bool DoPreIntro();
// The logos, the presents line fading in and out, the title zooming in,
// the subtitles with their sparkle; finished after 6250 ms.
bool DoIntro();
// The first view of the dungeon behind the entrance and its doors, with
// the resume or quit switch pressed in those states.
void DoEntrance(MediaSurface* surface);
// The doors part over three seconds; true once they are open (at once
// without both doors).
bool SlideEntranceDoors();
// The light the entrance shows the view in: the party's level's.
int32_t EntranceViewLight();
