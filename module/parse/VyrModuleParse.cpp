// The driver of the dungeon text compile: hands each section to its parser,
// then resolves, verifies, resets the hall of fame and rates the dungeon.
#include "module/parse/VyrModuleParse.h"

#include <strings.h>

#include <cstring>
#include <iterator>

#include "data/convert/VyrConvertText.h"
#include "module/CompiledWallsScope.h"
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

// The wallsets' section under its older header.
constexpr const char* oldWallsetsHeader = "[Wall Sets]";

struct SectionHeader {
  DungeonSection section;
  SectionParser parser;  // null: the section's body is passed over
  const char* header = nullptr;  // null: the section's own
};

// In the order in which a header is compared.
constexpr SectionHeader sectionHeaders[] = {
    {SectionMainData, ParseMainData},
    {SectionNewSounds, ParseSounds},
    {SectionNewPlaylists, ParsePlaylists},
    {SectionNewBitmaps, ParseBitmaps},
    {SectionNewAnimations, ParseAnimations},
    {SectionNewWallsets, ParseWallsets},
    {SectionNewWallsets, ParseWallsets, oldWallsetsHeader},
    {SectionNewMethods, ParseMethods},
    {SectionNewSpells, ParseSpells},
    {SectionNewObjects, ParseObjects},
    {SectionDescription, ParseDescription},
    {SectionTextStrings, ParseTextStrings},
    {SectionAudioParty, ParseAudioParty},
    {SectionAudioRunes, ParseAudioRunes},
    {SectionAudioMisc, ParseAudioMisc},
    {SectionGraphicsMenus, ParseGraphicsMenus},
    {SectionGraphicsFonts, ParseGraphicsFonts},
    {SectionGraphicsUtility, ParseGraphicsUtility},
    {SectionGraphicsEntrance, ParseGraphicsEntrance},
    {SectionGraphicsInterface, ParseGraphicsInterface},
    {SectionGraphicsInventory, ParseGraphicsInvent},
    {SectionGraphicsInventoryBoxes, ParseGraphicsInventBoxes},
    {SectionGraphicsMisc, ParseGraphicsMisc},
    {SectionCharacters, ParseCharacters},
    {SectionParty, ParseParty},
    {SectionLayout, ParseDungeonLayout},
    {SectionItems, ParseDungeonItems},
    {SectionHintMonsters, ParseHintOracleCreatures},
    {SectionHintLocations, ParseLocations},
    {SectionHintObjects, ParseHintOracleObjects},
    {SectionEndGameWinFirstTime, ParseEndGameTextWinFirstTime},
    {SectionEndGameWinRepeat, ParseEndGameTextWinRepeat},
    {SectionEndGameLoseDead, ParseEndGameTextLoseDead},
    {SectionEndGameLoseTime, ParseEndGameTextLoseTime},
};
static_assert(std::size(sectionHeaders) == DungeonSectionCount + 1, "every section, and the older header");

const SectionHeader* FindHeader(const char* token) {
  for (const SectionHeader& entry : sectionHeaders) {
    const char* header = entry.header != nullptr ? entry.header : SectionHeaders[entry.section];
    if (strcasecmp(header, token) == 0) return &entry;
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

uint8_t ParseDungeonTextFile(VyrModule* module, const char* path, TextCells cells) {
  VYR_TRACE(path, static_cast<int>(cells));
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
  if (cells == TextCells::AsDrawn) {
    // Left as the walls made them, the editor wrote a cell under a fake,
    // illusory or invisible wall back changed: the author's own cell was
    // lost, and a door beside it turned the other way once the text was
    // compiled again. The checks still see what the compile makes.
    CompiledWallsScope walls(*module);
    DungeonIOPostParse(module);
  } else {
    module->FixRealDrawWalls();
    DungeonIOPostParse(module);
  }
  module->compileCriticals = module->ErrorLogGetCriticals();
  return 0;
}
