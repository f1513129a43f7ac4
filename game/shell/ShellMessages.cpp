/*
 * Holds the scroll amount the frame loop shares; adding and freeing messages are traced, the
 * per-tick update is not.
 */
#include "game/shell/ShellMessages.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMessages")

int32_t MessageScroll = 0;

void AddMessage(const char* text, int32_t colour) { VYR_TRACE(text, colour); }

void UpdateMessageQueue() {}

void FreeMessageTexts() { VYR_TRACE(); }
