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
