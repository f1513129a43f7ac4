// Where each of an action's 17 flag bytes lies. The installation data stores
// the flags in this order; the data builder writes them and the verifier and
// the editor's pickers read them by these names, never by bare numbers.
#pragma once

#include "data/VyrDataRecords.h"

enum ActionFlag {
  // Who may use the action.
  ActionFlagParty = 0,  // the party and standard objects (attack methods, conversions)
  ActionFlagMonster = 1,
  ActionFlagSpell = 2,
  ActionFlagWallItem = 3,
  // What the primary action object must be.
  ActionFlagNoPrimary = 4,
  ActionFlagDoorWallFloorPrimary = 5,
  ActionFlagStandardPrimary = 6,
  ActionFlagSpellPrimary = 7,
  ActionFlagHazePrimary = 8,
  ActionFlagFootprintsPrimary = 9,
  ActionFlagCounterPrimary = 10,
  ActionFlagWallsetPrimary = 11,
  ActionFlagMirrorPrimary = 12,
  // What the secondary action object must be.
  ActionFlagNoSecondary = 13,
  ActionFlagStandardSecondary = 14,
  // Carried through the files; nothing reads them yet.
  ActionFlagSpare15 = 15,
  ActionFlagSpare16 = 16,
};

static_assert(ActionFlagSpare16 + 1 == ActionFlagCount, "one position per stored flag");
