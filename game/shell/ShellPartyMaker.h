// The party maker and screenshots. Stand-ins: no screenshot is saved yet.
#pragma once

#include <cstdint>

// The rating of the party the party maker puts together.
extern double PartyRating;
// The row of the party list whose champion the editor screens show; -1 none.
extern int32_t PartyMakerRow;

// Saves the game area (or the screen) as the next numbered screenshot.
void SaveScreenshot();
