// The sections of a dungeon text and the keys of the assignment sections, in
// the order of the module's slots. The section parsers, the defaults of
// missing sections and the text writer all read them from here.
#pragma once

// Section numbers: the index of each section's read flag.
enum DungeonSection {
  SectionMainData = 0,
  SectionNewSounds = 1,
  SectionNewPlaylists = 2,
  SectionNewBitmaps = 3,
  SectionNewAnimations = 4,
  SectionNewWallsets = 5,
  SectionNewMethods = 6,
  SectionNewSpells = 7,
  SectionNewObjects = 8,
  SectionDescription = 9,
  SectionTextStrings = 10,
  SectionAudioParty = 11,
  SectionAudioRunes = 12,
  SectionAudioMisc = 13,
  SectionGraphicsMenus = 14,
  SectionGraphicsFonts = 15,
  SectionGraphicsUtility = 16,
  SectionGraphicsEntrance = 17,
  SectionGraphicsInterface = 18,
  SectionGraphicsInventory = 19,
  SectionGraphicsInventoryBoxes = 20,
  SectionGraphicsMisc = 21,
  SectionEndGameWinFirstTime = 22,
  SectionEndGameWinRepeat = 23,
  SectionEndGameLoseDead = 24,
  SectionEndGameLoseTime = 25,
  SectionHintMonsters = 26,
  SectionHintLocations = 27,
  SectionHintObjects = 28,
  SectionLayout = 29,
  SectionCharacters = 30,
  SectionParty = 31,
  SectionItems = 32,
  DungeonSectionCount = 33,
};

// Each section's header, by section number.
extern const char* const SectionHeaders[DungeonSectionCount];

// [Main Data]: a quest module's name begins with this prefix and four
// digits of its quest number.
constexpr const char* QuestNamePrefix = "VYRQ";
constexpr int QuestNameDigits = 4;

// [Text Strings], in the order of the module's texts.
constexpr int TextStringKeyCount = 39;
extern const char* const TextStringKeys[TextStringKeyCount];

// [New - Wallsets]: the eleven wall elements, each a main and an alternate
// bitmap slot of the wallset record.
struct WallsetPairKey {
  const char* key;
  int main;
  int alternate;
};
constexpr int WallsetPairKeyCount = 11;
extern const WallsetPairKey WallsetPairKeys[WallsetPairKeyCount];

// Keys of the assignment sections, in slot order.
constexpr int AudioPartyKeyCount = 9;
constexpr int AudioRuneKeyCount = 25;
constexpr int AudioMiscKeyCount = 14;
constexpr int GraphicsMenusKeyCount = 11;
constexpr int GraphicsFontsKeyCount = 45;
constexpr int GraphicsFontColourKeyCount = 42;  // the MAIN_COL_ keys that end the fonts
constexpr int GraphicsEntranceKeyCount = 8;
constexpr int GraphicsUtilityKeyCount = 10;
constexpr int GraphicsInterfaceKeyCount = 24;
constexpr int GraphicsInventoryKeyCount = 15;
constexpr int GraphicsInventoryBoxesKeyCount = 25;
constexpr int GraphicsMiscKeyCount = 12;

extern const char* const AudioPartyKeys[AudioPartyKeyCount];
extern const char* const AudioRuneKeys[AudioRuneKeyCount];
extern const char* const AudioMiscKeys[AudioMiscKeyCount];
extern const char* const GraphicsMenusKeys[GraphicsMenusKeyCount];
extern const char* const GraphicsFontsKeys[GraphicsFontsKeyCount];
extern const char* const GraphicsEntranceKeys[GraphicsEntranceKeyCount];
extern const char* const GraphicsUtilityKeys[GraphicsUtilityKeyCount];
extern const char* const GraphicsInterfaceKeys[GraphicsInterfaceKeyCount];
extern const char* const GraphicsInventoryKeys[GraphicsInventoryKeyCount];
extern const char* const GraphicsInventoryBoxesKeys[GraphicsInventoryBoxesKeyCount];
extern const char* const GraphicsMiscKeys[GraphicsMiscKeyCount];

// [Graphics - Interface] looks for each group of three damage bars as one
// key: the stats' (CHAR_STATS_DAMAGE_) and the portrait's
// (CHAR_PORTRAIT_DAMAGE_), by the slot of their first key.
constexpr int GraphicsInterfaceDamageGroupSize = 3;
constexpr int GraphicsInterfaceDamageGroups[] = {8, 12};

// Slots of [Audio - Misc] with a loop flag.
constexpr int AudioMiscEntrance = 1;
constexpr int AudioMiscEntranceDoor = 3;
