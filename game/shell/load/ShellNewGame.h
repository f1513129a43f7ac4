// The game's new games: scaled by the "DIFFICULTY" and "EXTRA_MONSTERS"
// settings and the party maker's rating (the limited difficulty is kept).
#pragma once

// The party has walked through the entrance.
void InitNewGameFromSettings();
// The party maker starts the game with the champions of PartySlots, taken
// out of their saved parties; the party list and the tiles needed only
// before play are freed after.
void InitMakeNewGameFromPartySlots();
