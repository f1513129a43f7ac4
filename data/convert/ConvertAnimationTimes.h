// The times of an animation's frames. Each frame ends at a 16-bit time, the
// sum of its own duration and those of the frames before it. The editor's
// animation dialog and the dungeon text's reader hold them to this one rule,
// so a text the dialog would refuse does not compile either.
#pragma once

#include <cstdint>

// The longest an animation's frames may last in all.
constexpr int32_t AnimationLongestTime = INT16_MAX;
// The rule in the words the animation dialog says it in.
constexpr const char* AnimationTooLongText = "The frames of an animation may last at most 32767 in all.";

enum class AnimationTimesFault { None, NegativeDuration, TooLong };

struct AnimationTimes {
  AnimationTimesFault fault = AnimationTimesFault::None;
  // The first frame (from 0) of negative duration, and that duration.
  int32_t negativeFrame = -1;
  int32_t negativeDuration = 0;
  // The durations added up, without wrapping round.
  int64_t total = 0;
  bool Fit() const { return fault == AnimationTimesFault::None; }
};

// Frames lasting the durations one after the other: whether they fit, the
// first fault found when not (a negative duration before a total that is too
// long). When ends is given, each frame's end time is written there as it
// is stored, the low 16 bits of the sum, so a refused animation's durations
// still read back as they were written (AnimationFrameDuration).
AnimationTimes AnimationFrameEnds(const int32_t* durations, int32_t count, int16_t* ends);

// The duration of a frame from the stored end times: the difference in 16
// bits, frame 0 lasting its own end.
int16_t AnimationFrameDuration(const int16_t* ends, int32_t frame);
