/*
 * Starts both playback flags as false and changes neither here. The calls that control a recording
 * or playback are traced, while those made per frame or input event return without a trace.
 */
#include "game/shell/ShellRecording.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellRecording")

bool PlaybackActive = false;
bool PlaybackPaused = false;

void RecordFrame() {}

void PlaybackInit() { VYR_TRACE(); }

void RecordEnd() { VYR_TRACE(); }

void Playback() { VYR_TRACE(); }

void PlaybackFinish() { VYR_TRACE(); }

void HotKeyRecord() { VYR_TRACE(); }

void PlaybackStart() { VYR_TRACE(); }

void RecordKey(uint32_t) {}

void RecordMouseMove(int32_t, int32_t) {}

void RecordLButtonDown(int32_t, int32_t) {}

void RecordRButtonDown(int32_t, int32_t) {}

void RecordLButtonUp(int32_t, int32_t) {}
