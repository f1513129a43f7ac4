/*
 * Empties a module and fills it again with built-in defaults, section by section. NewModule clears
 * the old contents and keeps the error log open while DungeonIONew runs the sections between the
 * pre-parse and post-parse steps. The sections share state through the module: the characters step
 * reads the experience table and puts the champion in the character pool, and the party step then
 * takes it from there, so their order matters.
 */
#include "editor/textwriter/VyrEditNewDungeon.h"

#include <cstdio>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataFoodWater.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditNewDungeon")

namespace {

// This one ID registers the champion, goes with its portraits and finds it again for the party, so
// all these uses must stay the same.
constexpr const char* testCharacterId = "CHARACTER_TEST";
constexpr const char* testCharacterName = "TEST";
constexpr const char* portraitId = "BITMAP_PORTRAIT_KOL";
constexpr const char* weaponHandId = "BITMAP_ICON_PARTY_HAND";
constexpr const char* methodIds[CharacterMethodCount] = {
    "ATTACK_METHOD_PUNCH", "ATTACK_METHOD_KICK", "ATTACK_METHOD_WAR_CRY"};
constexpr const char* bonesId = "MISC_BONES";
constexpr const char* wallsetId = "WALLSET_DEFAULT";
constexpr const char* itemPrefixFormat = "ref%02i";

// The test champion: every statistic and attribute at its top, stored in tenths.
constexpr int32_t testStatistic = 9990;
// In tenths as well: 2550 is 255.0, as 9990 above is 999.0.
constexpr int32_t testAttribute = 2550;
constexpr int32_t testHiddenRate = 100;
constexpr int32_t testFoodAndWater = FoodAndWaterMost;

// The one level: 32 by 32 inner cells, all solid but the first.
constexpr int newLevelInner = 32;
constexpr int16_t newLevelLightAmbient = 100;
constexpr int16_t newLevelLightMinimum = 5;
constexpr int16_t newLevelLightMaximum = 1000;

}  // namespace

void NewModule(VyrModule& module) {
  VYR_TRACE();
  // Whatever the module held goes as it would with the module, catalogue
  // entries and IDs included, so that the defaults can take their IDs again.
  module.FreeDungeonData();
  module.FreeModuleData();
  module.data->DataDefinitionRevert();
  // Cleared before the filling starts, so that no count from earlier work is carried into the new
  // dungeon.
  module.compileCriticals = 0;
  module.converter->OpenErrorLog(nullptr, true);
  DungeonIONew(module);
  module.converter->CloseErrorLog();
  module.loadedFromSave = 0;
}

void DungeonIONew(VyrModule& module) {
  VYR_TRACE();
  // Must come first: it clears the section flags, which the steps below set again.
  DungeonIOPreParse(&module);
  module.DungeonIONewMainData();
  module.DungeonIONewDescription();
  module.DungeonIONewTextStrings();
  module.DungeonIONewWallsets();
  module.DungeonIONewAudioParty();
  module.DungeonIONewAudioRunes();
  module.DungeonIONewAudioMisc();
  module.DungeonIONewGraphicsMenus();
  module.DungeonIONewGraphicsFonts();
  module.DungeonIONewGraphicsUtility();
  module.DungeonIONewGraphicsEntrance();
  module.DungeonIONewGraphicsInterface();
  module.DungeonIONewGraphicsInvent();
  module.DungeonIONewGraphicsInventBoxes();
  module.DungeonIONewGraphicsMisc();
  DungeonIONewCharacters(module);
  DungeonIONewParty(module);
  DungeonIONewDungeonLayout(module);
  DungeonIONewDungeonItems(module);
  // Must come last: it resolves references between sections and verifies the whole, so every
  // section has to be filled by now.
  DungeonIOPostParse(&module);
}

// Builds the champion as the only entry of the character pool. The IDs it looks up must already be
// known to the converter, and the module's experience table must be in place.
void DungeonIONewCharacters(VyrModule& module) {
  VYR_TRACE();
  VyrConvertText* converter = module.converter;
  CharacterRecord* character = nullptr;
  VYR_MALLOC(character, sizeof(CharacterRecord), VyrCategoryCharacter);
  // Fields not set below stay zero or null.
  memset(character, 0, sizeof(CharacterRecord));
  character->uniqueId = converter->AddUniqueID(testCharacterId, 0);
  character->poolIndex = 0;
  VYR_STRALLOC(character->name, testCharacterName, VyrCategoryCharacter);
  VYR_STRALLOC(character->title, "", VyrCategoryCharacter);
  character->female = 0;
  character->health = character->healthMax = testStatistic;
  character->stamina = character->staminaMax = testStatistic;
  character->mana = character->manaMax = testStatistic;
  for (int32_t& points : character->experience) {
    // The points of the table's last level, so each experience entry reaches the top level.
    points = module.data->experience[ExperienceLevelCount - 1].points;
  }
  for (int i = 0; i < AttributeCount; ++i) {
    // The two tables hold member pointers in matching order, so one index sets an attribute and
    // its maximum together.
    character->*BaseAttributes[i] = testAttribute;
    character->*BaseAttributeMaxima[i] = testAttribute;
  }
  for (const CharacterField rate : HiddenRates) character->*rate = testHiddenRate;
  character->food = testFoodAndWater;
  character->water = testFoodAndWater;
  character->poison = 0;
  character->injuries = 0;
  // -1 marks a character outside the party; DungeonIONewParty changes it to 0 when the champion
  // joins.
  character->partyPosition = -1;

  const int16_t portrait = converter->GetBitmapFromUniqueID(portraitId);
  // Both portraits come from the same source bitmap; the flag is true for the party's and false
  // for the mirror's.
  MakeCharacterPortrait(&module, testCharacterId, portrait, true, character->partyPortrait,
                        character->partyPortraitBitmap);
  MakeCharacterPortrait(&module, testCharacterId, portrait, false, character->mirrorPortrait,
                        character->mirrorPortraitBitmap);
  character->handWeaponBitmap = converter->GetBitmapFromUniqueID(weaponHandId);
  character->handMouseBitmap = -1;
  for (int i = 0; i < CharacterMethodCount; ++i) {
    character->methods[i] = converter->GetMethodFromUniqueID(methodIds[i]);
  }
  character->bones = converter->GetObjectFromUniqueID(bonesId);

  // The pool is an array of pointers with room for one, so the count below must stay 1 unless this
  // size grows too.
  VYR_MALLOC(module.characters, sizeof(CharacterRecord*), VyrCategoryCharacter);
  module.characters[0] = character;
  module.characterCount = 1;
  module.sectionDefined[SectionCharacters] = 1;
}

// Moves the champion from the pool to the party's first place and makes the party led. If the ID
// is not found the party stays empty, yet its section still counts as read.
void DungeonIONewParty(VyrModule& module) {
  VYR_TRACE();
  const int16_t index = module.GetCharFromUniqueID(testCharacterId, true);
  if (index >= 0) {
    CharacterRecord* character = module.characters[index];
    // The record is moved, not copied: clearing the pool's pointer leaves the party as its one
    // holder. The pool keeps its count of 1, so its entry 0 is null from here on.
    module.characters[index] = nullptr;
    module.party.members[0] = character;
    character->partyPosition = 0;
    module.party.hasLeader = 1;
  }
  module.sectionDefined[SectionParty] = 1;
}

// Allocates the record and its three cell arrays, each covering the border as well as the inner
// cells. The caller opens cells afterwards, since none is open here.
LevelRecord* NewLevelRecord(int number, int16_t wallset, int16_t lightAmbient) {
  VYR_TRACE(number, wallset, lightAmbient);
  LevelRecord* level = nullptr;
  VYR_MALLOC(level, sizeof(LevelRecord), VyrCategoryLevel);
  memset(level, 0, sizeof(LevelRecord));
  level->wallset = wallset;
  level->lightAmbient = lightAmbient;
  level->lightMinimum = newLevelLightMinimum;
  level->lightMaximum = newLevelLightMaximum;
  level->offsetX = LevelBorder;
  level->offsetY = LevelBorder;
  // With a border of 5 on both sides this is 32 + 10 = 42, so each array has 42 * 42 = 1764 cells.
  level->width = newLevelInner + 2 * LevelBorder;
  level->height = newLevelInner + 2 * LevelBorder;
  level->hasAttractor = 0;
  level->hasHolder = 0;

  const size_t cells = static_cast<size_t>(level->width) * level->height;
  VYR_MALLOC(level->solid, cells, VyrCategoryLevel);
  VYR_MALLOC(level->drawn, cells, VyrCategoryLevel);
  // These two arrays take one byte a cell, so the cell count is also their size in bytes;
  // firstItem below needs two bytes a cell.
  memset(level->solid, 1, cells);
  memset(level->drawn, 1, cells);
  VYR_MALLOC(level->firstItem, cells * sizeof(int16_t), VyrCategoryLevel);
  // Item number 0 means none, so every cell starts with an empty chain.
  memset(level->firstItem, 0, cells * sizeof(int16_t));

  // Level 0 gives "ref00". The longest int has 11 characters, so with "ref" and the ending null at
  // most 15 of the 16 bytes are used.
  char prefix[16];
  snprintf(prefix, sizeof prefix, itemPrefixFormat, number);
  VYR_STRALLOC(level->itemPrefix, prefix, VyrCategoryLevel);
  VYR_STRALLOC(level->description, "", VyrCategoryLevel);
  return level;
}

void DungeonIONewDungeonLayout(VyrModule& module) {
  VYR_TRACE();
  const int number = 0;
  LevelRecord* level =
      NewLevelRecord(number, module.converter->GetWallsetFromUniqueID(wallsetId), newLevelLightAmbient);
  // Cells are stored row by row, so the first inner cell is at 5 * 42 + 5 = 215.
  const size_t firstOpen = static_cast<size_t>(LevelBorder) * level->width + LevelBorder;
  // Opened in both arrays, because a cell that is solid but drawn open would be an invisible wall.
  level->solid[firstOpen] = 0;
  level->drawn[firstOpen] = 0;

  VYR_MALLOC(module.levels, sizeof(LevelRecord*), VyrCategoryLevel);
  module.levels[number] = level;
  module.levelCount = 1;
  module.sectionDefined[SectionLayout] = 1;
}

// Creates no items and only marks the section as read, as an empty item list is complete for a new
// dungeon.
void DungeonIONewDungeonItems(VyrModule& module) {
  VYR_TRACE();
  module.sectionDefined[SectionItems] = 1;
}
