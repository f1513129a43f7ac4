// Stand-ins for the game screen's panels, its message lines and the
// full-screen views of the hall of fame, the description and the endings:
// until those screens are drawn they leave the back buffer as it is. The
// end picture keeps its one duty to the state machine: from 3000 ms on it
// asks for the final menu.
#pragma once

#include <cstdint>

struct CharacterRecord;

void DrawBackgroundView();
void DrawMessageQueue();
void DrawArrowsView();
void DrawHandsView();
void DrawSpellsView();
void DrawPartyView(CharacterRecord* sheetMember);
void MaskArrows();
void MaskHands();
void MaskSpells();

void DrawLoseTextView();
void DrawEndOfGame();
void DrawEndOfGame2();
void DrawHallOfFameView();
void DrawHallOfFameChanged();
void DrawDescription();
