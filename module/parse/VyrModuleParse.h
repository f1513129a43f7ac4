// The compiler of the dungeon text: a driver that reads a text section by
// section, and one parser per section. Each parser is handed the open
// reader positioned after its header line, reads its body up to the next
// header or the end of the text, stores into the module and sets its
// section's read flag. Every problem is a message in the compile log; a
// compile never stops early.
#pragma once

#include <cstdint>
#include <vector>

#include "module/TextCells.h"
#include "module/parse/VyrModuleSectionKeys.h"

class VyrModule;
class utilFileConfig;
struct ModuleObjectRecord;
struct LevelRecord;
struct SoundDefinition;
struct BitmapDefinition;
struct TilePointer;

// The most entries one section holds (resources, texts, hints, levels...).
constexpr int SectionEntryCapacity = 10000;

// --- Driver (VyrModuleParse.cpp) ----------------------------------------------
// 0 when the text was opened and read, whatever it held; 1 when it cannot be
// opened. Either way the module's critical count is set from the log. The
// cells under fake, illusory and invisible walls are left as cells says; the
// checks see the cells the walls make either way.
uint8_t ParseDungeonTextFile(VyrModule* module, const char* path, TextCells cells = TextCells::Compiled);
// Clears the section flags and the party's run-time fields.
void DungeonIOPreParse(VyrModule* module);
// References, verification, the hall of fame and the rating.
void DungeonIOPostParse(VyrModule* module);

using SectionParser = void (*)(VyrModule* module, utilFileConfig* reader);

// --- Main data, description and text strings (VyrModuleParseMain.cpp) ----------
void ParseMainData(VyrModule* module, utilFileConfig* reader);
void ParseDescription(VyrModule* module, utilFileConfig* reader);
void ParseTextStrings(VyrModule* module, utilFileConfig* reader);

// --- New resources (VyrModuleParseResources.cpp) --------------------------------
void ParseSounds(VyrModule* module, utilFileConfig* reader);
void ParsePlaylists(VyrModule* module, utilFileConfig* reader);
void ParseBitmaps(VyrModule* module, utilFileConfig* reader);
void ParseAnimations(VyrModule* module, utilFileConfig* reader);
void ParseWallsets(VyrModule* module, utilFileConfig* reader);
void ParseMethods(VyrModule* module, utilFileConfig* reader);
void ParseSpells(VyrModule* module, utilFileConfig* reader);

// --- New objects (VyrModuleParseObjects.cpp) ------------------------------------
void ParseObjects(VyrModule* module, utilFileConfig* reader);
// One line into a zeroed record: false when it names no object to clone
// (the caller drops the record), else true with the record in the catalogue.
// The earlier lines' records lend a clone of theirs the references they
// still hold as texts.
bool ParseObjectsCommon(VyrModule* module, utilFileConfig* reader, ModuleObjectRecord* record,
                        const std::vector<ModuleObjectRecord*>& earlier);
// The conversions a clone of a type of the kind may set, as this parser
// reads them: each key (CONVERT_USE...) with the conversion slot it fills;
// none for a kind that cannot be cloned.
struct ObjectConversionKey {
  const char* key;
  int slot;
};
std::vector<ObjectConversionKey> ObjectConversionKeys(int32_t kind);

// --- Audio and graphics assignments (VyrModuleParseAssign.cpp) -----------------------
void ParseAudioParty(VyrModule* module, utilFileConfig* reader);
void ParseAudioRunes(VyrModule* module, utilFileConfig* reader);
void ParseAudioMisc(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsMenus(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsFonts(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsUtility(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsEntrance(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsInterface(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsInvent(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsInventBoxes(VyrModule* module, utilFileConfig* reader);
void ParseGraphicsMisc(VyrModule* module, utilFileConfig* reader);
// The catalogue's record of the unique ID, null for none ("NULL" and "-"
// silently, an unknown ID with the registry's message).
SoundDefinition* GetSoundPtrFromUniqueID(VyrModule* module, const char* text);
BitmapDefinition* GetBitmapPtrFromUniqueID(VyrModule* module, const char* text);
// The bitmap of KEY=(id) for an interface element: its scalings checked,
// and its size when checkSize is set; a missing one reported when required.
BitmapDefinition* ParseGraphicsInterfaceGetBitmap(VyrModule* module, const char* key,
                                                  const char* token, bool required, int width,
                                                  int height, bool checkSize);

// --- End-game texts and the hint oracle (VyrModuleParseEndGame.cpp) -------------
void ParseEndGameTextWinFirstTime(VyrModule* module, utilFileConfig* reader);
void ParseEndGameTextWinRepeat(VyrModule* module, utilFileConfig* reader);
void ParseEndGameTextLoseDead(VyrModule* module, utilFileConfig* reader);
void ParseEndGameTextLoseTime(VyrModule* module, utilFileConfig* reader);
void ParseHintOracleCreatures(VyrModule* module, utilFileConfig* reader);
void ParseLocations(VyrModule* module, utilFileConfig* reader);
void ParseHintOracleObjects(VyrModule* module, utilFileConfig* reader);

// --- Layout, characters and party (VyrModuleParseLayout.cpp, VyrModuleParseCharacters.cpp)
void ParseDungeonLayout(VyrModule* module, utilFileConfig* reader);
// Fills row y of the level's solid map from a row of 0s (wall) and 1s (floor).
void Temp_Populate(VyrModule* module, LevelRecord* level, int y, const char* row);
void ParseCharacters(VyrModule* module, utilFileConfig* reader);
// A module tile of the 64 x 58 portrait bitmap (the party's wider by the panel
// beside the face) and a pointer at it, with the bitmap's unique-ID index; a
// missing bitmap or one of another size is reported for the character id and
// leaves both none.
void MakeCharacterPortrait(VyrModule* module, const char* id, int16_t bitmap, bool party,
                           TilePointer*& portrait, int16_t& portraitBitmap);
void ParseParty(VyrModule* module, utilFileConfig* reader);

// --- Items (VyrModuleParseItems.cpp, VyrModuleParseItemFittings.cpp) -------------
void ParseDungeonItems(VyrModule* module, utilFileConfig* reader);
