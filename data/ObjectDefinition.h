// An object type of the catalogue: every monster, door, floor item, wall
// item, standard object, spell and cloud in a dungeon is an item of a type.
// Other records refer to a type by its catalogue number.
#pragma once

#include <cstdint>
#include <type_traits>

enum ObjectKind : int32_t {
  ObjectKindMonster = 1,
  ObjectKindDoor = 2,
  ObjectKindFloor = 3,
  ObjectKindWall = 4,
  ObjectKindStandard = 5,
  ObjectKindSpell = 6,
  ObjectKindCloud = 7,
  // The stand-ins that name groups of operators (OBJECT, MONSTER, PARTY ...):
  // never placed, named by triggers and teleporters.
  ObjectKindOperatedBy = 8,
};

// The kinds a dungeon text places in the dungeon: spells and clouds come
// only in play, and the stand-ins are only named.
constexpr bool IsPlaceableKind(int32_t kind) { return kind >= ObjectKindMonster && kind <= ObjectKindStandard; }

constexpr int ObjectBitmapArrayCount = 5;
constexpr int ObjectBitmapCount = 15;  // entries of each bitmap array
constexpr int ObjectMapIconCount = 2;
constexpr int ObjectMethodCount = 9;
constexpr int ObjectBonusCount = 15;
constexpr int ObjectFurtherBonusCount = 6;
constexpr int ObjectSoundCount = 13;
constexpr int ObjectBodyPartCount = 6;
constexpr int ObjectDamageFactorCount = 7;
constexpr int ObjectFlagCount = 93;
constexpr int ObjectConversionCount = 27;

// A door's strengths to blows and to fire are per cent: at full strength
// nothing breaks or burns it, and no dungeon text gives more.
constexpr uint8_t DoorFullStrength = 100;
// Full strength on the scale of a member's strength (tenths of attribute
// points): the strength a blow must pass to bash a door of full strength,
// and the scale older files stored door strengths on.
constexpr int32_t DoorFullStrengthInTenths = 2550;

// The five bitmap arrays: the main set and the four facings of asymmetric floor items.
enum ObjectBitmapArray {
  BitmapsMain,
  BitmapsNorth,
  BitmapsEast,
  BitmapsSouth,
  BitmapsWest,
};

// A floor item's bitmap set: for each of the four view rows, nearest first,
// the slots of its left, front and right views. Slot 0 holds a second copy of
// the nearest front view.
constexpr int FloorViewRowCount = 4;
enum FloorViewSide { FloorViewLeft, FloorViewFront, FloorViewRight, FloorViewSideCount };
constexpr int FloorViewSlots[FloorViewRowCount][FloorViewSideCount] = {
    {12, 13, 14}, {9, 10, 11}, {6, 7, 8}, {2, 3, 4}};
constexpr int FloorNearestFrontCopy = 0;

// Conversion slots, by the event each serves.
enum ConversionSlot {
  ConvertUse = 0,
  ConvertRust = 1,
  ConvertBash = 2,
  ConvertFire = 3,
  ConvertNorth = 4,
  ConvertEast = 5,
  ConvertSouth = 6,
  ConvertWest = 7,
  ConvertBreak = 8,
  ConvertDeath = 9,  // monsters; floor items use it as CONVERT_DESTROY
  ConvertCombine = 10,
  ConvertConsume = 11,
  ConvertExpire = 12,
  ConvertExplode = 13,
  ConvertEquip = 14,
  ConvertUnequip = 15,
  ConvertThrow = 16,
  ConvertExamine = 17,
  ConvertSteal = 18,
  ConvertClick1 = 19,  // to ConvertClick1 + 7 for CONVERT_CLICK8
};

// Flags with a role elsewhere; the others are stored and carried alike.
enum ObjectFlag {
  FlagAlcove = 0,
  FlagArrow = 1,
  FlagRock = 2,
  FlagAlternatingFlight = 3,
  FlagPowerLetter = 4,
  FlagStairsUp = 5,
  FlagStairsDown = 6,
  FlagPit = 7,
  FlagTorch = 9,
  FlagTorch2 = 10,
  FlagSconce = 11,
  FlagMirror = 14,
  FlagDoorFrame = 15,
  FlagDoorButton = 16,
  FlagHaze = 17,
  FlagPillar = 18,
  FlagScroll = 19,
  FlagSmallAnchoredMap = 20,
  FlagCreatureScroll = 21,
  FlagRunes = 22,
  FlagSpeedBoots = 23,
  FlagLoadBoots = 24,
  FlagWallText = 25,
  FlagUnfrozen = 28,
  FlagRelay = 29,
  FlagCounter = 30,
  FlagShooter = 31,
  FlagFloorText = 34,
  FlagMonsterGenerator = 35,
  FlagFloorTrigger = 36,
  FlagTeleporter = 37,
  FlagFakeWall = 38,
  FlagIllusoryWall = 39,
  FlagDamager = 40,
  FlagInvisibleWall = 42,
  FlagSecret = 43,
  FlagFirePitMonster = 44,
  FlagFirePit = 45,
  FlagBarsUnfrozen = 46,
  FlagFootprints = 47,
  FlagBones = 48,
  FlagWallAction = 49,
  FlagSoundFitting = 50,
  FlagDaggers = 51,
  FlagDarts = 52,
  FlagStars = 53,
  FlagWallsetChange = 54,
  FlagTable = 55,
  FlagSpeech = 56,
  FlagKeys = 57,
  FlagFlasks = 60,
  FlagCoins = 61,
  FlagGems = 62,
  FlagValuables = 63,
  FlagStrengthFitting = 64,
  FlagMonsterAttractor = 65,
  FlagLadderUp = 66,
  FlagLadderDown = 67,
  FlagSmallPartyMap = 68,
  FlagScopedWallSound = 69,
  FlagMovable = 70,
  FlagShop = 71,
  FlagShopStock = 72,
  FlagShopCurrency = 73,
  FlagShopFrontPicture = 74,
  FlagShopFrontFirstPrice = 77,
  FlagShopFrontSecondPrice = 78,
  FlagShopFrontName = 79,
  FlagShopFrontConditional = 80,
  FlagShopCounter = 81,
  FlagShopCounter2 = 82,
  FlagHolder = 84,
  FlagReflector = 85,
  FlagReflector2 = 86,
  FlagSmallSecondAnchoredMap = 87,
  FlagPartysTile = 88,
  FlagInformationScreen = 89,
  FlagLargeAnchoredMap = 90,
  FlagLargePartyMap = 91,
  FlagLargeSecondAnchoredMap = 92,
};

// Equip and handling bits of the shape.
constexpr int32_t ShapeHead = 0x1;
constexpr int32_t ShapeBody = 0x2;
constexpr int32_t ShapeLegs = 0x4;
constexpr int32_t ShapeFeet = 0x8;
constexpr int32_t ShapeNeck = 0x10;
constexpr int32_t ShapeSheath = 0x40;
constexpr int32_t ShapeMissile = 0x80;
constexpr int32_t ShapeLeftHand = 0x200;
constexpr int32_t ShapeRightHand = 0x400;
constexpr int32_t ShapeRemovable = 0x800;

// What an item of a type turns into on an event. All five references -1
// means that there is no conversion.
struct ConversionRecord {
  int16_t newObject;  // -1: the item vanishes
  int16_t sound;
  int16_t action;
  int16_t actionObject1;
  int16_t actionObject2;
  int32_t strength;
};

inline bool ConversionIsSet(const ConversionRecord& conversion) {
  return conversion.newObject != -1 || conversion.sound != -1 || conversion.action != -1 ||
         conversion.actionObject1 != -1 || conversion.actionObject2 != -1;
}

struct ObjectDefinition {
  int16_t uniqueId;
  int32_t kind;  // ObjectKind
  int32_t subType;
  char* name;
  bool typeFlag;
  int16_t bitmaps[ObjectBitmapArrayCount][ObjectBitmapCount];  // by ObjectBitmapArray
  int16_t icon;
  int16_t alternateIcon;
  uint8_t doorDefaultState;  // 8 open, 0 closed, 255 hacked
  int32_t defaultStrength;   // floor items: strength; monsters: health (times 10)
  uint8_t bashStrength;      // doors, 0 to 100
  uint8_t fireStrength;
  int16_t defaultLifetime;
  int16_t defaultCharge;
  int32_t defaultRunes;
  int32_t weight;  // times 10
  int32_t defence;
  int32_t drag;
  int32_t shape;  // Shape* bits; doors: whether they block missiles
  int32_t size;   // 1 tiny to 5 huge
  int32_t containerKind;
  int32_t capacity;
  int32_t style;  // door opening style or mirror type
  int16_t methods[ObjectMethodCount];
  int16_t mapIcons[ObjectMapIconCount];
  int16_t inventoryView;
  int16_t alternateInventoryView;
  int32_t bonuses[ObjectBonusCount];
  int32_t poison;
  int32_t furtherBonuses[ObjectFurtherBonusCount];
  int16_t sounds[ObjectSoundCount];  // 2 to 12 for monsters and doors only
  int16_t defaultWallset;
  int16_t movement;
  int16_t jiggle;
  int16_t flip;
  uint8_t numberPerTile;
  uint8_t viewRange;
  uint8_t attackRange;
  int16_t bodyParts[ObjectBodyPartCount];  // objects a monster leaves behind
  uint8_t bodyMinimum;
  uint8_t bodyMaximum;
  bool flying;
  int32_t height;  // 0 to 3
  bool ghostly;
  int32_t poisonousness;
  uint8_t softBody;
  uint8_t invincible;
  uint8_t evadesFlyingItems;
  uint8_t attacksParty;
  uint8_t attacksMonsters;
  int32_t damageFactors[ObjectDamageFactorCount];
  int32_t fearfulness;
  uint8_t flags[ObjectFlagCount];  // by ObjectFlag; 0 clear, anything else set
  int32_t lightMaximum;
  int32_t lightMinimum;
  int32_t attack;
  int16_t ceilingObject;
  ConversionRecord conversions[ObjectConversionCount];  // by ConversionSlot
  char* firstInfoText;   // null when absent
  char* secondInfoText;  // null when absent
};

// Definitions are copied whole (module clones) and cleared with memset.
static_assert(std::is_trivially_copyable_v<ObjectDefinition>);
