// The sections of a dungeon text and the keys of the audio sections, in the
// order of the module's slots. The section parsers, the defaults of missing
// sections and the text writer all read them from here.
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

// Each section's header, by section number: the one place a header is
// spelt (the compile log's list of headers aside, which is a message).
inline constexpr const char* SectionHeaders[DungeonSectionCount] = {
    "[Main Data]",
    "[New - Sounds]",
    "[New - Playlists]",
    "[New - Bitmaps]",
    "[New - Animations]",
    "[New - Wallsets]",
    "[New - Methods]",
    "[New - Spells]",
    "[New - Objects]",
    "[Description]",
    "[Text Strings]",
    "[Audio - Party]",
    "[Audio - Runes]",
    "[Audio - Misc]",
    "[Graphics - Menus]",
    "[Graphics - Fonts]",
    "[Graphics - Utility]",
    "[Graphics - Entrance]",
    "[Graphics - Interface]",
    "[Graphics - Inventory]",
    "[Graphics - Inventory Boxes]",
    "[Graphics - Misc]",
    "[End Game Text - Win First Time]",
    "[End Game Text - Win Repeat]",
    "[End Game Text - Lose Dead]",
    "[End Game Text - Lose Time]",
    "[Hint Oracle - Monsters]",
    "[Hint Oracle - Locations]",
    "[Hint Oracle - Objects]",
    "[Layout]",
    "[Characters]",
    "[Party]",
    "[Items]",
};

// [Main Data]: a quest module's name begins with this prefix and four
// digits of its quest number.
constexpr const char* QuestNamePrefix = "VYRQ";
constexpr int QuestNameDigits = 4;

// [Text Strings], in the order of the module's texts.
constexpr int TextStringKeyCount = 39;
extern const char* const TextStringKeys[TextStringKeyCount];

// [New - Wallsets]: the eleven wall elements, each its key (of
// data/convert/ConvertOptionKeys.h) with a main and an alternate bitmap slot
// of the wallset record.
struct WallsetPairKey {
  const char* key;
  int main;
  int alternate;
};
constexpr int WallsetPairKeyCount = 11;
extern const WallsetPairKey WallsetPairKeys[WallsetPairKeyCount];

// Keys of the audio sections, in slot order; the graphics keys are rows of
// module/VyrModuleGraphicsKeys.h.
constexpr int AudioPartyKeyCount = 9;
constexpr int AudioRuneKeyCount = 25;
constexpr int AudioMiscKeyCount = 14;
extern const char* const AudioPartyKeys[AudioPartyKeyCount];
extern const char* const AudioRuneKeys[AudioRuneKeyCount];
extern const char* const AudioMiscKeys[AudioMiscKeyCount];

// Slots of [Audio - Misc] with a loop flag.
constexpr int AudioMiscEntrance = 1;
constexpr int AudioMiscEntranceDoor = 3;
