// The character sheet of one champion, drawn in the place of the dungeon
// view: the background with the carried objects, name and title, health,
// stamina, mana and load, the eye and the mouth, and one sub-view
// (statistics, food and water, an object, a scroll, map, spell book or
// container, the mirror or the reincarnation picture).
#pragma once

#include <cstdint>

#include "data/VyrDataSheetBoxes.h"

struct CharacterRecord;

// The sheet's points of the eye, the mouth and a container's first place.
constexpr int32_t EyePoint = SheetEyeBox, MouthPoint = SheetMouthBox,
                  ContainerFirstPoint = SheetContainerBox;

void DrawCharacterView(CharacterRecord* member);
void DrawCharacterViewBackground(CharacterRecord* member, int32_t x, int32_t y);
void DrawCharacterViewText(CharacterRecord* member, int32_t x, int32_t y);
void DrawCharacterViewEye(CharacterRecord* member, int32_t x, int32_t y);
void DrawCharacterViewView(CharacterRecord* member, int32_t x, int32_t y);
void DrawCharacterViewViewStats(CharacterRecord* member, int32_t x, int32_t y);
void DrawCharacterViewViewFoodWater(CharacterRecord* member, int32_t x, int32_t y);
void DrawCharacterViewViewItemStandard(CharacterRecord* member, int16_t item, int32_t x, int32_t y);
void DrawCharacterViewViewItemSpecial(CharacterRecord* member, int16_t item, int32_t x, int32_t y);

// The load's colour variant: normal up to 5/8 of the maximum, heavy up to
// the maximum, very heavy above.
int32_t LoadColour(int32_t load, int32_t maximum);
// Whether the eye gets a border, and which: BoxBorderDamage, BoxBorderBoost
// or -1 for none.
int32_t EyeBorder(const CharacterRecord* member);
// Whether the mouth gets the damage border: poisoned, or food or water no
// longer than the medium bar.
bool MouthWarns(const CharacterRecord* member);
