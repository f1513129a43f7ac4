// The well-known slots: resources the rest of the system reaches by role,
// bound once to the records whose unique IDs bear the roles' fixed names.
#pragma once

#include <cstdint>

constexpr int SpecialObjectCount = 23;
constexpr int WellKnownTileCount = 8;
constexpr int WellKnownSoundCount = 2;
constexpr int ActionSlotCount = 225;
constexpr int IntroElementCount = 8;
constexpr int FurtherElementCount = 4;
constexpr int CurrentPointerCount = 2;
constexpr int MousePointerCount = 6;

enum SpecialObjectSlot {
  SpecialObjectAll,
  SpecialObjectParty,
  SpecialObjectPartyEmpty,
  SpecialObjectMonster,
  SpecialObjectObject,
  SpecialObjectSpell,
  SpecialObjectPartyOrMonster,
  SpecialObjectPartyOrObject,
  SpecialObjectPartyOrSpell,
  SpecialObjectPartyOrMonsterOrObject,
  SpecialObjectPartyOrMonsterOrSpell,
  SpecialObjectPartyOrObjectOrSpell,
  SpecialObjectMonsterOrObject,
  SpecialObjectMonsterOrSpell,
  SpecialObjectMonsterOrObjectOrSpell,
  SpecialObjectObjectOrSpell,
  SpecialObjectMovableFloorItem,
  SpecialObjectMouse,
  SpecialObjectHand,
  SpecialObjectHandEmpty,
  SpecialObjectEachPartyMember,
  SpecialObjectEachLivingPartyMember,
  SpecialObjectEachDeadPartyMember,
};

// The action slots that the code tells apart by number; ActionSlotNames
// holds each one's keyword. data/ and the layers above all reach them here.
enum ActionSlot : int32_t {
  ActionSlotDamageByMonsterHealthPush = 2,
  ActionSlotDamageByPartyFirst = 11,  // the fourteen party attacks, to ...Last
  ActionSlotDamageByPartyLast = 24,
  ActionSlotCreateNewInAir = 27,
  ActionSlotCreateNewInMouse = 28,
  ActionSlotCreateNewInFlask = 30,
  ActionSlotCreateNewSpell = 31,
  ActionSlotSwapGlobalFast = 110,
  ActionSlotPickupObjectTile = 111,
  ActionSlotPickupObjectTileInFront = 112,
  ActionSlotThrow = 120,
  ActionSlotShootArrow = 121,
  ActionSlotShootRock = 122,
  ActionSlotShootDagger = 123,
  ActionSlotShootDart = 124,
  ActionSlotShootStar = 125,
  ActionSlotMenuWeaponOpen = 142,
  ActionSlotMovePartyBackward = 158,
};

enum WellKnownTileSlot {
  TileFontTiny,
  TileFontDefault,
  TileDefaultMenu,
  TileMenuButtonLargeUp,
  TileMenuButtonLargeDown,
  TileMouseArrowPC,
  TileMouseArrowST,
  TileMouseArrowAmiga,
};

enum WellKnownSoundSlot { SoundSwoosh, SoundClick };

enum IntroElementSlot {
  IntroLogo1,
  IntroLogo2,
  IntroPresents,
  IntroDungeon,
  IntroKorvan,
  IntroVyr,
  IntroHighlight,
  IntroCredits,
};

enum CurrentPointerSlot { CurrentPointerHand, CurrentPointerArrow };

enum MousePointerSlot {
  MouseHandPC,
  MouseArrowPC,
  MouseHandST,
  MouseArrowST,
  MouseHandAmiga,
  MouseArrowAmiga,
};

// The fixed names, one table per group, indexed by slot.
extern const char* const SpecialObjectNames[SpecialObjectCount];
extern const char* const WellKnownTileNames[WellKnownTileCount];
extern const char* const WellKnownSoundNames[WellKnownSoundCount];
extern const char* const ActionSlotNames[ActionSlotCount];
extern const char* const IntroElementNames[IntroElementCount];
extern const char* const MousePointerNames[MousePointerCount];
