// The four-line message queue over the dungeon view. Stand-ins: messages
// are not kept or shown yet; only the scroll amount the frame loop decays.
#pragma once

#include <cstdint>

// Milliseconds of scrolling left; the frame loop lowers it towards 0.
extern int32_t MessageScroll;

void AddMessage(const char* text, int32_t colour);
// Once a tick: ages the shown messages.
void UpdateMessageQueue();
// Frees the texts of the four message slots.
void FreeMessageTexts();
