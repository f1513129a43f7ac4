/*
 * Turns frame durations into running end times and back, checking the sum in 64 bits while storing
 * only 16.
 */
#include "data/convert/ConvertAnimationTimes.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ConvertAnimationTimes")

AnimationTimes AnimationFrameEnds(const int32_t* durations, int32_t count, int16_t* ends) {
  VYR_TRACE(count);
  AnimationTimes times;
  for (int32_t frame = 0; frame < count; ++frame) {
    const int32_t duration = durations[frame];
    if (duration < 0 && times.negativeFrame < 0) {
      times.negativeFrame = frame;
      times.negativeDuration = duration;
    }
    times.total += duration;
    if (ends != nullptr) ends[frame] = static_cast<int16_t>(times.total);
  }
  if (times.negativeFrame >= 0) {
    times.fault = AnimationTimesFault::NegativeDuration;
  } else if (times.total > AnimationLongestTime) {
    times.fault = AnimationTimesFault::TooLong;
  }
  return times;
}

int16_t AnimationFrameDuration(const int16_t* ends, int32_t frame) {
  VYR_TRACE(frame);
  const int32_t previous = frame > 0 ? ends[frame - 1] : 0;
  // The cast undoes wrapped ends: durations 20000 and 20000 store 20000 and -25536, whose
  // difference, -45536, becomes 20000 again in 16 bits.
  return static_cast<int16_t>(ends[frame] - previous);
}
