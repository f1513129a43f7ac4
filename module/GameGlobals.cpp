/*
 * Defines the two game pointers, both null before any dynamic initialization runs.
 */
#include "module/GameGlobals.h"

VyrData* GameData = nullptr;
VyrModule* GameModule = nullptr;
