// The party maker and screenshots. Stand-ins: no screenshot is saved yet.
#pragma once

// The rating of the party the party maker puts together.
extern double PartyRating;

// Saves the game area (or the screen) as the next numbered screenshot.
void SaveScreenshot();
