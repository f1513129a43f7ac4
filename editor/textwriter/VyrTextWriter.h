// The editor's writer of the dungeon text: a loaded module saved as the
// text the game compiles and the editor opens again. Every section is built
// in memory, then the whole file is written at once through a temporary
// file, so a failed save leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>

#include "module/parse/VyrModuleSectionKeys.h"

class VyrModule;

// Writes the module to path, leaving out the listed items (the editor's
// cut and copy pile) and every mention of them in TARGET, CARRYING and
// HOLDS lists. Answers 0 written, 1 not written. The module keeps the list
// only while the call runs and is otherwise unchanged.
int SaveModuleText(VyrModule& module, const char* path, int32_t exclusionCount, int16_t* exclusions);

// The whole text of the module with the exclusion list it holds now.
std::string SMTModuleText(VyrModule& module);

// Line output: lines end in a line feed alone (the reader takes both forms).
// An item line loses its trailing tabs; other table lines keep them.
void SMTPrintLine(std::string& out, std::string line);
void SMTWriteLine(std::string& out, const std::string& line);
// The comment block and the section's header that open every section.
void SMTPrintHeader(std::string& out, DungeonSection section);
// A comment line holding the title, its "*/" in the last two columns.
std::string SMTTitleLine(const char* title);

// The section writers in the order of the file; each writes its header.
void SMTMainData(VyrModule& module, std::string& out);
void SMTDescription(VyrModule& module, std::string& out);
void SMTTextStrings(VyrModule& module, std::string& out);
void SMTSounds(VyrModule& module, std::string& out);
void SMTPlaylists(VyrModule& module, std::string& out);
void SMTBitmaps(VyrModule& module, std::string& out);
void SMTAnimations(VyrModule& module, std::string& out);
void SMTWallSets(VyrModule& module, std::string& out);
void SMTMethods(VyrModule& module, std::string& out);
void SMTSpells(VyrModule& module, std::string& out);
void SMTObjects(VyrModule& module, std::string& out);
void SMTAudioParty(VyrModule& module, std::string& out);
void SMTAudioRunes(VyrModule& module, std::string& out);
void SMTAudioMisc(VyrModule& module, std::string& out);
void SMTGraphicsMenus(VyrModule& module, std::string& out);
void SMTGraphicsFonts(VyrModule& module, std::string& out);
void SMTGraphicsutility(VyrModule& module, std::string& out);
void SMTGraphicsEntrance(VyrModule& module, std::string& out);
void SMTGraphicsInterface(VyrModule& module, std::string& out);
void SMTGraphicsInvent(VyrModule& module, std::string& out);
void SMTGraphicsInventBoxes(VyrModule& module, std::string& out);
void SMTGraphicsMisc(VyrModule& module, std::string& out);
void SMTCharacters(VyrModule& module, std::string& out);
void SMTParty(VyrModule& module, std::string& out);
void SMTDungeonLayout(VyrModule& module, std::string& out);
void SMTDungeonItems(VyrModule& module, std::string& out);
void SMTHintOracleCreatures(VyrModule& module, std::string& out);
void SMTHintOracleLocations(VyrModule& module, std::string& out);
void SMTHintOracleObjects(VyrModule& module, std::string& out);
void SMTEndGameTextWinFirstTime(VyrModule& module, std::string& out);
void SMTEndGameTextWinRepeat(VyrModule& module, std::string& out);
void SMTEndGameTextLoseDead(VyrModule& module, std::string& out);
void SMTEndGameTextLoseTime(VyrModule& module, std::string& out);
