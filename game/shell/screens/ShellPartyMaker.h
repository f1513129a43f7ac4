// The party maker's screens and the screenshot writer.
#pragma once

#include <cstdint>
#include <string>

// The rating of the party the party maker puts together.
extern double PartyRating;
// The row of the party list whose champion the editor screens show; -1 none.
extern int32_t PartyMakerRow;

// The background, the effectiveness line and the four party slots.
void DrawMakeNewCommon();
// The party maker's main screen: the slots, the viewed champion, four buttons.
void DrawMakeNew();
// The slot of the party that holds the row; -1 when it is not chosen.
int32_t PartySlotOfRow(int32_t row);
// Whether the module's last allowed party slot is taken.
bool PartyMakerFull();
// The left edge of party slot i on the screen, and the slot width.
int32_t PartyMakerSlotX(int32_t slot);
int32_t PartyMakerSlotWidth();

// Saves the game area (or the screen) as the next numbered screenshot:
// the file written, empty when none was.
std::string SaveScreenshot();
// The next free "Screens/VYR_%04i.bmp"; the last, VYR_9999, when all are
// taken.
std::string NextScreenshotPath();
// The message shown for a screenshot in the state; empty where none is.
std::string ScreenshotMessage(int32_t state, const std::string& path);
