// The four-line message area below the dungeon view: texts split into
// lines, each shown for a while, scrolling in from below. Any part of the
// game adds messages; the simulation tick ages them and the frame loop
// lowers the scroll amount.
#pragma once

#include <cstdint>

constexpr int MessageSlotCount = 4;
constexpr int16_t MessageLineTicks = 90;
constexpr int32_t MessageScrollPerLine = 100;
constexpr int32_t MessageLineHeight = 14;
// The area's size, and the strip below it that the interface background covers.
constexpr int32_t MessageAreaWidth = 640;
constexpr int32_t MessageAreaHeight = 56;
constexpr int32_t MessageStripHeight = 14;

struct MessageSlot {
  char* text;      // tracked copy, null when empty
  int16_t ticks;   // ticks left to show
  int16_t colour;  // colour variant of the game font
};

struct MessageQueueRecord {
  MessageSlot slots[MessageSlotCount];  // oldest first
  int32_t scroll;                       // milliseconds of scrolling left
};
extern MessageQueueRecord MessageQueue;

// A message of one or more lines: a backslash starts the next line, and a
// line that begins with "@" ends the message. Each line has its
// placeholders filled in by the loaded module.
void AddMessage(const char* text, int32_t colour);
// Pushes one line out at the top and this one in at the bottom.
void AddMessageLine(const char* line, int32_t colour);
// Once a tick: a line whose time runs out is cleared.
void UpdateMessageQueue();
// Once a frame: the scroll amount falls by the frame's milliseconds.
void ScrollMessageQueue(uint32_t elapsed);
// The lines on the back buffer at the messages' place, then the strip below.
void DrawMessageQueue();
// Frees the texts of the four slots and stops the scrolling.
void FreeMessageTexts();
