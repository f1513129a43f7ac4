// The end-of-game report: the party's statistics drawn as one tall page
// that scrolls slowly up over the module's "SCORES" picture.
#pragma once

#include <cstdint>
#include <string>

// The report's height plus 250, measured when the statistics begin.
extern int32_t StatsReportHeight;

// One frame of the statistics screen.
void DrawStats();
// Renders the whole report into the screen-size scratch surface, its first
// line at top y, texts centred on centre x; with measure its height is kept.
void DrawStatsBuffer(int32_t centreX, int32_t topY, bool measure);

// The journey's two figures as the report writes them.
std::string StatsPlayTimeText(int32_t seconds);
std::string StatsDistanceText(int32_t steps);
