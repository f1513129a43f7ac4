// The texts the game shows by number: the loaded module's own texts below
// 100, fixed texts of the game from 100, "ERROR" for any other number (and
// for a module's number while no module is loaded).
#pragma once

#include "module/VyrCharacterFields.h"

// The module's texts that name a champion's values, for every screen that
// shows them. The first class's name; the others follow in skill order.
constexpr int FirstClassString = 1;
// Health's name; stamina's and mana's follow.
constexpr int HealthString = 30;
// The attributes' names in the order of BaseAttributes: strength,
// dexterity, wisdom, vitality, anti-magic, anti-fire.
constexpr int AttributeStrings[AttributeCount] = {33, 35, 36, 34, 38, 37};

// The text is not copied; the caller must not change or free it.
const char* GetString(int number);
// The name of an experience level 0 to 15; "ERROR" for any other.
const char* GetLevelString(int level);
