// The panels around the dungeon view: the four party-member panels with
// their bars, shields and marching-order tokens, the spell panel with its
// rune selector, the action panel (hands, the acting member's methods or
// the result of the last attack) and the six movement arrows. All draw on
// the back buffer at the screen layout's places.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct PartyRecord;

void DrawArrowsView();
void DrawHandsView();
void DrawSpellsView();
// Grey a panel out while it cannot be used.
void MaskArrows();
void MaskHands();
void MaskSpells();

// Every member's panel; the sheet member's shows the portrait.
void DrawPartyView(CharacterRecord* sheetMember);
void DrawPartyViewDead(CharacterRecord* member, int32_t x, int32_t y);
void DrawPartyViewSelected(CharacterRecord* member, int32_t x, int32_t y);
void DrawPartyViewUnselected(CharacterRecord* member, int32_t x, int32_t y);
void DrawPartyViewBars(CharacterRecord* member, int32_t x, int32_t y);
void DrawPartyViewShields(CharacterRecord* member, int32_t x, int32_t y);
void DrawPartyViewPositions(CharacterRecord* member, int32_t x, int32_t y, int32_t slot);

// The scale of the burst a hit's stored value (ten times the damage) is
// shown on: half size up to 100, full size above 1000.
float HitBurstScale(int32_t stored);
// The height in pixels of a bar of the current value against the maximum
// (both ten times the shown value), 0 to 50.
int32_t PartyBarHeight(int32_t current, int32_t maximum);
// The height of the method list for that many available methods.
int32_t MethodPanelHeight(int32_t methods);

// The methods the action panel lists for the open weapon menu: those of the
// weapon chosen, else of the object in the action hand, else the member's
// own.
const int16_t* ListedMethods(const PartyRecord& party);
