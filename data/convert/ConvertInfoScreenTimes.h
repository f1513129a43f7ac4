// The times of an info screen: its timeout's duration and its fades in and
// out, each held in 16 bits. The editor's info screen dialog and the dungeon
// text's reader hold them to this one rule, so a text the dialog would
// refuse does not compile either.
#pragma once

#include <cstdint>

// The values a time may take, both ends included.
struct InfoScreenTimeRange {
  int32_t least;
  int32_t most;

  constexpr bool Holds(int32_t time) const { return time >= least && time <= most; }
};

// The timeout's duration: any the 16 bits hold, -1 for none.
constexpr InfoScreenTimeRange InfoScreenTimeoutRange{INT16_MIN, INT16_MAX};
// A fade in or out: from none up.
constexpr InfoScreenTimeRange InfoScreenFadeRange{0, INT16_MAX};
