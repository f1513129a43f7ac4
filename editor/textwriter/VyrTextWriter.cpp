/*
 * Builds the whole text of a loaded module in one string and saves it. SaveModuleText puts the
 * exclusion list in force and opens the file, then SMTModuleText writes the banner and walks the
 * sections table from top to bottom. Each row's test decides whether its writer is called, and
 * each writer appends to the same string. Items without an identifier carry a temporary name for
 * just as long as the text is being built. The file gets the text in a single write, and Commit
 * decides the answer.
 */
#include "editor/textwriter/VyrTextWriter.h"

#include <iterator>
#include <vector>

#include "editor/textwriter/VyrEditIdentifiers.h"
#include "module/ItemExclusionScope.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriter")

namespace {

constexpr const char* bannerTitle = "Vyrhold - Dungeon definition file.";
// Comment lines are this wide; a title line closes with "*/" in its last two columns.
constexpr size_t commentWidth = 80;
constexpr size_t titleWidth = commentWidth - 2;

// The outer stars pair with the slashes, so the line is a complete comment by itself: 1 + 78 + 1 =
// 80 columns.
std::string StarLine() { return "/" + std::string(commentWidth - 2, '*') + "/"; }

// A row whose test answers false leaves no trace in the text, not even its header, because the
// header is printed by the writer itself.
struct Section {
  bool (*present)(const VyrModule& module);
  void (*write)(VyrModule& module, std::string& out);
};

bool Always(const VyrModule&) { return true; }
bool HasSounds(const VyrModule& m) { return m.addedSoundCount > 0; }
bool HasPlaylists(const VyrModule& m) { return m.addedPlaylistCount > 0; }
bool HasBitmaps(const VyrModule& m) { return m.addedBitmapCount > 0; }
bool HasAnimations(const VyrModule& m) { return m.addedAnimationCount > 0; }
bool HasWallsets(const VyrModule& m) { return m.addedWallsetCount > 0; }
bool HasMethods(const VyrModule& m) { return m.addedMethodCount > 0; }
bool HasSpells(const VyrModule& m) { return m.addedSpellCount > 0; }
bool HasObjects(const VyrModule& m) { return m.addedObjectCount > 0; }
bool HasCharacters(const VyrModule& m) { return m.characterCount != 0; }
bool HasParty(const VyrModule& m) { return m.party.hasLeader != 0; }
// Looks at one pointer, not at a count: without an intro title the creature hints section is left
// out.
bool HasMonsterHints(const VyrModule& m) { return m.creatureIntroHint.title != nullptr; }
bool HasLocationHints(const VyrModule& m) { return m.locationHintCount != 0; }
bool HasObjectHints(const VyrModule& m) { return m.objectHintCount != 0; }
// One instance per kind, so that each fits the table's plain function pointer, which takes nothing
// but the module.
template <EndGameTextKind kind>
bool HasEndGameText(const VyrModule& m) {
  return m.endGameTexts[kind].count != 0;
}
// A missing Win Repeat becomes a copy of Win First Time when the text is
// read, so an empty one is written as its bare header to stay empty.
bool HasWinRepeat(const VyrModule& m) {
  return HasEndGameText<EndGameWinRepeat>(m) || HasEndGameText<EndGameWinFirstTime>(m);
}

// The order of the rows is the order of the sections in the text.
constexpr Section sections[] = {
    {Always, SMTMainData},
    {Always, SMTDescription},
    {Always, SMTTextStrings},
    {HasSounds, SMTSounds},
    {HasPlaylists, SMTPlaylists},
    {HasBitmaps, SMTBitmaps},
    {HasAnimations, SMTAnimations},
    {HasWallsets, SMTWallSets},
    {HasMethods, SMTMethods},
    {HasSpells, SMTSpells},
    {HasObjects, SMTObjects},
    {Always, SMTAudioParty},
    {Always, SMTAudioRunes},
    {Always, SMTAudioMisc},
    {Always, SMTGraphicsMenus},
    {Always, SMTGraphicsFonts},
    {Always, SMTGraphicsutility},
    {Always, SMTGraphicsEntrance},
    {Always, SMTGraphicsInterface},
    {Always, SMTGraphicsInvent},
    {Always, SMTGraphicsInventBoxes},
    {Always, SMTGraphicsMisc},
    {HasCharacters, SMTCharacters},
    {HasParty, SMTParty},
    {Always, SMTDungeonLayout},
    {Always, SMTDungeonItems},
    {HasMonsterHints, SMTHintOracleCreatures},
    {HasLocationHints, SMTHintOracleLocations},
    {HasObjectHints, SMTHintOracleObjects},
    {HasEndGameText<EndGameWinFirstTime>, SMTEndGameTextWinFirstTime},
    {HasWinRepeat, SMTEndGameTextWinRepeat},
    {HasEndGameText<EndGameLoseDead>, SMTEndGameTextLoseDead},
    {HasEndGameText<EndGameLoseTime>, SMTEndGameTextLoseTime},
};
// Counts rows only: a section listed twice in place of another would still pass, and so would a
// wrong order.
static_assert(std::size(sections) == SectionCount, "one writer per section of the text");

// An item without identifier would be written "NULL", a line the reader
// drops: for one save it is named as the editor names items, and the name
// goes again afterwards, so the module is left as it was.
class NamingScope {
 public:
  explicit NamingScope(VyrModule& module) : module_(module), named_(EnsureItemIdentifiers(module)) {}
  // Frees the names of just those items the constructor listed; identifiers the module already had
  // stay. The list holds item numbers, so items must not be renumbered while the scope lives.
  ~NamingScope() {
    for (const int16_t item : named_) VYR_FREE(module_.items[item].identifier, VyrCategoryItemData);
  }
  NamingScope(const NamingScope&) = delete;
  NamingScope& operator=(const NamingScope&) = delete;

 private:
  VyrModule& module_;
  std::vector<int16_t> named_;
};

}  // namespace

void SMTWriteLine(std::string& out, const std::string& line) {
  out += line;
  out += '\n';
}

// Takes the line by value, so the caller's string keeps its tabs. A line of nothing but tabs comes
// out empty.
void SMTPrintLine(std::string& out, std::string line) {
  while (!line.empty() && line.back() == '\t') line.pop_back();
  SMTWriteLine(out, line);
}

std::string SMTTitleLine(const char* title) {
  std::string line = std::string("/* ") + title;
  // The 34 characters of the banner title make 37 with the opening; 41 spaces bring that to 78,
  // and the closing ends in column 80. A title over 75 characters is not cut and pushes the
  // closing further right.
  if (line.size() < titleWidth) line.append(titleWidth - line.size(), ' ');
  return line + "*/";
}

void SMTPrintHeader(std::string& out, DungeonSection section) {
  VYR_TRACE(section);
  // Must hold at least its two brackets, since size() - 2 below would wrap on anything shorter.
  // From "[Party]", 7 characters, the 5 after the first are taken: "Party".
  const std::string header = SectionHeaders[section];
  SMTWriteLine(out, StarLine());
  // The title box names the section without its brackets.
  SMTWriteLine(out, SMTTitleLine(header.substr(1, header.size() - 2).c_str()));
  SMTWriteLine(out, StarLine());
  SMTWriteLine(out, header);
}

std::string SMTModuleText(VyrModule& module) {
  VYR_TRACE();
  // Must stand before the first writer runs, as sections refer to items by identifier; the names
  // go when the function is left, after the last section.
  NamingScope naming(module);
  std::string out;
  SMTWriteLine(out, StarLine());
  SMTWriteLine(out, SMTTitleLine(bannerTitle));
  SMTWriteLine(out, StarLine());
  for (const Section& section : sections) {
    if (section.present(module)) section.write(module, out);
  }
  return out;
}

int SaveModuleText(VyrModule& module, const char* path, int32_t exclusionCount, int16_t* exclusions) {
  VYR_TRACE(path, exclusionCount);
  // Declared first, so the list is in force while the text is built and is released last, on the
  // failing returns too.
  ItemExclusionScope scope(module, exclusionCount, exclusions);
  utilSafeFile file;
  // The null test comes first and keeps a null path from reaching Open. Nothing is built when the
  // file cannot be opened.
  if (path == nullptr || !file.Open(path)) return 1;
  const std::string text = SMTModuleText(module);
  file.Write(text.data(), text.size());
  return file.Commit() ? 0 : 1;
}
