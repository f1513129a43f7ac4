// The end-game texts and the hint oracle's sections.
#include <cstring>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"

// Reads the lists of closing texts and the three kinds of hints into arrays owned by the module.
// End-game sections share ParseEndGameText, and location and object hints share ParsePagedHints,
// while creature hints have a loop of their own because an intro comes first. Each loop collects
// its entries in a vector, then hands them over as a null-ended array with a count and sets the
// section's flag last. Texts are copied as they are read.
VYR_TRACE_MODULE("VyrModuleParseEndGame")

namespace {

constexpr const char* prefixWinFirstTime = SectionHeaders[SectionEndGameWinFirstTime];
constexpr const char* prefixWinRepeat = SectionHeaders[SectionEndGameWinRepeat];
constexpr const char* prefixLoseDead = SectionHeaders[SectionEndGameLoseDead];
constexpr const char* prefixLoseTime = SectionHeaders[SectionEndGameLoseTime];
constexpr const char* prefixMonsters = SectionHeaders[SectionHintMonsters];
constexpr const char* prefixLocations = SectionHeaders[SectionHintLocations];
constexpr const char* prefixHintObjects = SectionHeaders[SectionHintObjects];

constexpr const char* messageLocationPages =
    "Dungeon location hint \"%s\" may only have 10 or fewer pages of text.";
constexpr const char* messageObjectPages =
    "Dungeon object hint \"%s\" may only have 10 or fewer pages of text.";


// Stores one text for each line of the section, in file order. An empty section still gives an
// array, holding just the closing null, with a count of 0.
void ParseEndGameText(VyrModule* module, utilFileConfig* reader, int section, const char* prefix,
                      EndGameText& list) {
  VYR_TRACE(section);
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  std::vector<char*> lines;
  // The end test must come first: ParseRoomForEntry reads a line when the list is full, and at the
  // end of the section there is none of this section left to drop.
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefix, static_cast<int>(lines.size()))) {
    const char* token = converter->GetNextLineString(reader);
    const char* line = converter->CTOptionString(OptionKey::Text, token);
    lines.push_back(ParseCopyText(line, VyrCategoryModuleText));
  }
  list.lines = PARSE_MOVE_TO_ARRAY(lines, VyrCategoryModuleText);
  // Leaves out the extra null that PARSE_MOVE_TO_ARRAY puts after the last line.
  list.count = static_cast<int32_t>(lines.size());
  module->sectionDefined[section] = 1;
}

// Makes a hint with room for pageSlots pages. The slots and pageCount start at zero, so unused
// pages read as null; a caller must not write more pages than it asked for.
HintRecord* NewHint(int pageSlots) {
  VYR_TRACE(pageSlots);
  HintRecord* hint = nullptr;
  VYR_MALLOC(hint, sizeof(HintRecord), VyrCategoryHint);
  memset(hint, 0, sizeof(HintRecord));
  VYR_MALLOC(hint->pages, sizeof(char*) * pageSlots, VyrCategoryHint);
  memset(hint->pages, 0, sizeof(char*) * pageSlots);
  return hint;
}

// The value of KEY=(text) on the next line, as a hint text.
char* NextLineText(VyrModule* module, utilFileConfig* reader, const char* key) {
  VYR_TRACE(key);
  VyrConvertText* converter = module->converter;
  const char* token = converter->GetNextLineString(reader);
  char* copy = nullptr;
  // The hint gets a copy of its own, which the caller must store or free.
  VYR_STRALLOC(copy, converter->CTOptionString(key, token), VyrCategoryHint);
  return copy;
}

// Location and object hints: a line with the place or object and the
// radius, a TITLE line and up to ten TEXT lines.
void ParsePagedHints(VyrModule* module, utilFileConfig* reader, int section, const char* prefix,
                     bool byLocation, const char* pagesMessage, HintRecord**& hints,
                     int32_t& count) {
  VYR_TRACE(section, byLocation);
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  std::vector<HintRecord*> list;
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefix, static_cast<int>(list.size()))) {
    HintRecord* hint = NewHint(LocationHintPageCount);
    // Entered in the list before its lines are read, so a hint with faulty values still keeps its
    // place in the order.
    list.push_back(hint);
    converter->GetNextLine(reader);
    // Just one of the two ways to place a hint is filled; the fields of the other stay at the zero
    // given by NewHint.
    if (byLocation) {
      converter->CTLocation(converter->GetNextString(reader), &hint->x, &hint->y, &hint->level);
    } else {
      hint->object = converter->GetObjectFromUniqueID(
          converter->CTOptionString(OptionKey::Object, converter->GetNextString(reader)));
    }
    hint->radius = converter->CTOptionByte(OptionKey::Radius, converter->GetNextString(reader));
    // Must be read before the pages, both because its line comes first and because the message
    // about too many pages names the title.
    hint->title = NextLineText(module, reader, OptionKey::Title);
    // This inner test ends the pages of one hint, while the outer IsEndOfSection ends the whole
    // list. Using the outer test here would take the next hint's first line for a page.
    while (!converter->IsEndOfText(reader)) {
      char* page = NextLineText(module, reader, OptionKey::Text);
      // Surplus pages are still read, so the reader stays in step with the text. With twelve TEXT
      // lines the first ten are stored, and the last two each draw a message and are freed.
      if (hint->pageCount < LocationHintPageCount) {
        hint->pages[hint->pageCount++] = page;
      } else {
        ParseCritical(module, pagesMessage, hint->title);
        VYR_FREE(page, VyrCategoryHint);
      }
    }
  }
  hints = PARSE_MOVE_TO_ARRAY(list, VyrCategoryHint);
  count = static_cast<int32_t>(list.size());
  module->sectionDefined[section] = 1;
}

}  // namespace

void ParseEndGameTextWinFirstTime(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  // The section number guards against repeats, while the EndGame index picks the list to fill; the
  // two must name the same ending.
  ParseEndGameText(module, reader, SectionEndGameWinFirstTime, prefixWinFirstTime,
                   module->endGameTexts[EndGameWinFirstTime]);
}

void ParseEndGameTextWinRepeat(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseEndGameText(module, reader, SectionEndGameWinRepeat, prefixWinRepeat,
                   module->endGameTexts[EndGameWinRepeat]);
}

void ParseEndGameTextLoseDead(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseEndGameText(module, reader, SectionEndGameLoseDead, prefixLoseDead,
                   module->endGameTexts[EndGameLoseDead]);
}

void ParseEndGameTextLoseTime(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseEndGameText(module, reader, SectionEndGameLoseTime, prefixLoseTime,
                   module->endGameTexts[EndGameLoseTime]);
}

void ParseHintOracleCreatures(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionHintMonsters, prefixMonsters)) return;
  VyrConvertText* converter = module->converter;
  HintRecord& intro = module->creatureIntroHint;
  // The intro's two lines are read without asking for the end of the section, so the text must
  // open with a TITLE line followed by a TEXT line.
  intro.title = NextLineText(module, reader, OptionKey::Title);
  VYR_MALLOC(intro.pages, sizeof(char*) * IntroHintPageCount, VyrCategoryHint);
  // Cleared because only the first slot is filled below; the others stay null.
  memset(intro.pages, 0, sizeof(char*) * IntroHintPageCount);
  intro.pages[0] = NextLineText(module, reader, OptionKey::Text);

  std::vector<HintRecord*> list;
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefixMonsters, static_cast<int>(list.size()))) {
    // A creature hint has a single page, written straight into slot 0 below; pageCount stays 0, so
    // readers of these hints cannot go by it.
    HintRecord* hint = NewHint(1);
    list.push_back(hint);
    converter->GetNextLine(reader);
    hint->object = converter->GetObjectFromUniqueID(
        converter->CTOptionString(OptionKey::Monster, converter->GetNextString(reader)));
    hint->radius = converter->CTOptionByte(OptionKey::Radius, converter->GetNextString(reader));
    hint->pages[0] = NextLineText(module, reader, OptionKey::Text);
  }
  module->creatureHints = PARSE_MOVE_TO_ARRAY(list, VyrCategoryHint);
  // The intro is held apart in creatureIntroHint and is not part of this count.
  module->creatureHintCount = static_cast<int32_t>(list.size());
  module->sectionDefined[SectionHintMonsters] = 1;
}

void ParseLocations(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  // The true flag makes the first token of each hint a place with x, y and level; the object
  // section passes false and reads an object id there.
  ParsePagedHints(module, reader, SectionHintLocations, prefixLocations, true,
                  messageLocationPages, module->locationHints, module->locationHintCount);
}

void ParseHintOracleObjects(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParsePagedHints(module, reader, SectionHintObjects, prefixHintObjects, false, messageObjectPages,
                  module->objectHints, module->objectHintCount);
}
