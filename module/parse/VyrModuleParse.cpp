// The driver of the dungeon text compile: hands each section to its parser,
// then resolves, verifies, resets the hall of fame and rates the dungeon.
#include "module/parse/VyrModuleParse.h"

#include <strings.h>

#include <cstring>
#include <iterator>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFileConfig.h"

VYR_TRACE_MODULE("VyrModuleParse")

namespace {

constexpr const char* messageUnrecognisedHeader =
    "Unrecognised section header \"%s\". Expecting one of: [Main Data], [New - Sounds], [New - "
    "Playlists], [New - Bitmaps], [New - Animations], [New - Methods], [New - Spells], [New - "
    "Objects], [Description], [Audio - Party], [Audio - Runes], [Audio - Misc], [Graphics - "
    "Menus], [Graphics - Fonts], [Graphics - Utility], [Graphics - Entrance], [Graphics - "
    "Interface], [Graphics - Inventory], [Graphics - Inventory Boxes], [Graphics - Misc], [Wall "
    "Sets], [Characters], [Party], [Layout], [Items], [Hint Oracle - Monsters], [Hint Oracle - "
    "Locations], [Hint Oracle - Objects], [End Game Text - Win First Time],[End Game Text - Win "
    "Repeat],[End Game Text - Lose Dead] or [End Game Text - Lose Time].";

constexpr const char* highScoreName = "KAELUM";
constexpr const char* highScoreNoMethod = "NULL";

struct SectionHeader {
  const char* header;
  int section;
  SectionParser parser;  // null: the section's body is passed over
};

// In the order in which a header is compared.
constexpr SectionHeader sectionHeaders[] = {
    {"[Main Data]", SectionMainData, ParseMainData},
    {"[New - Sounds]", SectionNewSounds, ParseSounds},
    {"[New - Playlists]", SectionNewPlaylists, ParsePlaylists},
    {"[New - Bitmaps]", SectionNewBitmaps, ParseBitmaps},
    {"[New - Animations]", SectionNewAnimations, ParseAnimations},
    {"[New - Wallsets]", SectionNewWallsets, ParseWallsets},
    {"[Wall Sets]", SectionNewWallsets, ParseWallsets},
    {"[New - Methods]", SectionNewMethods, ParseMethods},
    {"[New - Spells]", SectionNewSpells, ParseSpells},
    {"[New - Objects]", SectionNewObjects, ParseObjects},
    {"[Description]", SectionDescription, ParseDescription},
    {"[Text Strings]", SectionTextStrings, ParseTextStrings},
    {"[Audio - Party]", SectionAudioParty, ParseAudioParty},
    {"[Audio - Runes]", SectionAudioRunes, ParseAudioRunes},
    {"[Audio - Misc]", SectionAudioMisc, ParseAudioMisc},
    {"[Graphics - Menus]", SectionGraphicsMenus, ParseGraphicsMenus},
    {"[Graphics - Fonts]", SectionGraphicsFonts, ParseGraphicsFonts},
    {"[Graphics - Utility]", SectionGraphicsUtility, ParseGraphicsUtility},
    {"[Graphics - Entrance]", SectionGraphicsEntrance, ParseGraphicsEntrance},
    {"[Graphics - Interface]", SectionGraphicsInterface, ParseGraphicsInterface},
    {"[Graphics - Inventory]", SectionGraphicsInventory, ParseGraphicsInvent},
    {"[Graphics - Inventory Boxes]", SectionGraphicsInventoryBoxes, ParseGraphicsInventBoxes},
    {"[Graphics - Misc]", SectionGraphicsMisc, ParseGraphicsMisc},
    {"[Characters]", SectionCharacters, ParseCharacters},
    {"[Party]", SectionParty, ParseParty},
    {"[Layout]", SectionLayout, ParseDungeonLayout},
    {"[Items]", SectionItems, ParseDungeonItems},
    {"[Hint Oracle - Monsters]", SectionHintMonsters, ParseHintOracleCreatures},
    {"[Hint Oracle - Locations]", SectionHintLocations, ParseLocations},
    {"[Hint Oracle - Objects]", SectionHintObjects, ParseHintOracleObjects},
    {"[End Game Text - Win First Time]", SectionEndGameWinFirstTime, ParseEndGameTextWinFirstTime},
    {"[End Game Text - Win Repeat]", SectionEndGameWinRepeat, ParseEndGameTextWinRepeat},
    {"[End Game Text - Lose Dead]", SectionEndGameLoseDead, ParseEndGameTextLoseDead},
    {"[End Game Text - Lose Time]", SectionEndGameLoseTime, ParseEndGameTextLoseTime},
};

const SectionHeader* FindHeader(const char* token) {
  for (const SectionHeader& entry : sectionHeaders) {
    if (strcasecmp(entry.header, token) == 0) return &entry;
  }
  return nullptr;
}

// Skips the body of a section that cannot be read, line by line as the
// token stream reads it.
void SkipBody(VyrConvertText* converter, utilFileConfig* reader) {
  VYR_TRACE(reader);
  while (!converter->IsEndOfSection(reader)) converter->GetNextLineString(reader);
}

void ResetHighScores(VyrModule* module) {
  VYR_TRACE();
  for (HighScoreEntry& entry : module->highScores) {
    VYR_FREE(entry.name, VyrCategoryModuleText);
    for (char*& method : entry.methodNames) VYR_FREE(method, VyrCategoryModuleText);
    memset(&entry, 0, sizeof entry);
    VYR_STRALLOC(entry.name, highScoreName, VyrCategoryModuleText);
    entry.score = HighScoreEmptyScore;
    for (char*& method : entry.methodNames) {
      VYR_STRALLOC(method, highScoreNoMethod, VyrCategoryModuleText);
    }
  }
}

}  // namespace

void DungeonIOPreParse(VyrModule* module) {
  VYR_TRACE();
  memset(module->sectionDefined, 0, sizeof module->sectionDefined);
  PartyRecord& party = module->party;
  party.leader = nullptr;
  party.caster = nullptr;
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
  party.hasLeader = 0;
  party.mouseItem = 0;
  party.positionChangeMember = nullptr;
  party.lightTimer = 0;
  party.darkTimer = 0;
  party.ambientLightTimer = 0;
  party.ambientDarkTimer = 0;
  party.invisibilityTimer = 0;
  party.levitationTimer = 0;
  party.footprintsTimer = 0;
  party.footprintsObject = nullptr;
  party.speedTimer = 0;
  party.slownessTimer = 0;
  party.freezeLifeTimer = 0;
  party.windowTimer = 0;
  memset(party.mappingTimers, 0, sizeof party.mappingTimers);
  memset(&party.markedPosition, 0, sizeof party.markedPosition);
  party.scoreFactor = 100;
}

void DungeonIOPostParse(VyrModule* module) {
  VYR_TRACE();
  module->FixTempObjectRefs();
  module->VerifyDungeon();
  ResetHighScores(module);
  module->SetDungeonRating();
}

uint8_t ParseDungeonTextFile(VyrModule* module, const char* path) {
  VYR_TRACE(path);
  VyrConvertText* converter = module->converter;
  utilFileConfig reader;
  // Only a regular file: a text that is a FIFO hung the game and the editor.
  if (reader.OpenRegular(path, "\t") != 0) {
    module->ErrorCantOpenFile(path);
    module->compileCriticals = module->ErrorLogGetCriticals();
    return 1;
  }
  module->WarningReadingFile(path);
  DungeonIOPreParse(module);
  module->ErrorLogSetLineNumber(0);

  while (converter->GetNextLine(&reader) != -1) {
    const char* token = converter->GetNextString(&reader);
    converter->EndOfLine(&reader);
    module->ErrorLogSetItemNumber(0);
    const SectionHeader* entry = FindHeader(token);
    if (entry == nullptr) {
      ParseCritical(module, messageUnrecognisedHeader, token);
      SkipBody(converter, &reader);
    } else if (entry->parser == nullptr) {
      ParseSkipSection(module, &reader);
    } else {
      entry->parser(module, &reader);
    }
  }
  reader.Close();
  module->FixRealDrawWalls();
  DungeonIOPostParse(module);
  module->compileCriticals = module->ErrorLogGetCriticals();
  return 0;
}
