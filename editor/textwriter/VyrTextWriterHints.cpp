// The hint oracle's three sections and the four end-game texts: blocks of
// option lines, each hint ended by a blank line of its own.
#include <string>

#include "data/convert/ConvertOptionKeys.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterHints")

namespace {

// The dot widths of the TITLE and TEXT keys beside each section's first key.
constexpr int introWidth = 5;
constexpr int monsterWidth = 7;
constexpr int locationWidth = 8;
constexpr int objectWidth = 6;

std::string Page(const HintRecord& hint, int page) {
  return SMTFreeText(hint.pages != nullptr ? hint.pages[page] : nullptr);
}

// The radius after the option that begins the line and its tab.
std::string Radius(const HintRecord& hint) {
  return SMTOptionLine(OptionKey::Radius, 0, std::to_string(hint.radius));
}

// A hint's title and pages under its first line, then the blank line that ends it.
void WritePages(std::string& out, const HintRecord& hint, int width) {
  SMTWriteLine(out, SMTOptionLine(OptionKey::Title, width, SMTFreeText(hint.title)));
  for (int page = 0; hint.pages != nullptr && page < hint.pageCount; ++page) {
    SMTWriteLine(out, SMTOptionLine(OptionKey::Text, width, Page(hint, page)));
  }
  SMTWriteLine(out, "");
}

void WriteEndGameText(VyrModule& module, std::string& out, EndGameTextKind kind,
                      DungeonSection section) {
  VYR_TRACE(section);
  SMTPrintHeader(out, section);
  const EndGameText& text = module.endGameTexts[kind];
  for (int32_t line = 0; text.lines != nullptr && line < text.count; ++line) {
    SMTWriteLine(out, SMTOptionLine(OptionKey::Text, 0, SMTFreeText(text.lines[line])));
  }
  SMTWriteLine(out, "");
}

}  // namespace

void SMTHintOracleCreatures(VyrModule& module, std::string& out) {
  VYR_TRACE(module.creatureHintCount);
  SMTPrintHeader(out, SectionHintMonsters);
  const HintRecord& intro = module.creatureIntroHint;
  SMTWriteLine(out, SMTOptionLine(OptionKey::Title, introWidth, SMTFreeText(intro.title)));
  SMTWriteLine(out, SMTOptionLine(OptionKey::Text, introWidth, Page(intro, 0)));
  SMTWriteLine(out, "");
  SMTForEachEntry(module.creatureHints, module.creatureHintCount, [&](const MonsterHint& hint) {
    SMTWriteLine(out, SMTOption(OptionKey::Monster, SMTSafeId(module, SMTRef::Object, hint.object)) + Radius(hint));
    // A monster hint has its one page and no title.
    SMTWriteLine(out, SMTOptionLine(OptionKey::Text, monsterWidth, Page(hint, 0)));
    SMTWriteLine(out, "");
  });
}

void SMTHintOracleLocations(VyrModule& module, std::string& out) {
  VYR_TRACE(module.locationHintCount);
  SMTPrintHeader(out, SectionHintLocations);
  SMTForEachEntry(module.locationHints, module.locationHintCount, [&](const LocationHint& hint) {
    SMTWriteLine(out, SMTOption(OptionKey::Location, utilFormat("%i,%i,%i", SMTPlaceCoordinate(hint.x),
                                                                SMTPlaceCoordinate(hint.y), SMTPlaceLevel(hint.level))) +
                          Radius(hint));
    WritePages(out, hint, locationWidth);
  });
}

void SMTHintOracleObjects(VyrModule& module, std::string& out) {
  VYR_TRACE(module.objectHintCount);
  SMTPrintHeader(out, SectionHintObjects);
  SMTForEachEntry(module.objectHints, module.objectHintCount, [&](const ObjectHint& hint) {
    SMTWriteLine(out, SMTOption(OptionKey::Object, SMTSafeId(module, SMTRef::Object, hint.object)) + Radius(hint));
    WritePages(out, hint, objectWidth);
  });
}

void SMTEndGameTextWinFirstTime(VyrModule& module, std::string& out) {
  WriteEndGameText(module, out, EndGameWinFirstTime, SectionEndGameWinFirstTime);
}

void SMTEndGameTextWinRepeat(VyrModule& module, std::string& out) {
  WriteEndGameText(module, out, EndGameWinRepeat, SectionEndGameWinRepeat);
}

void SMTEndGameTextLoseDead(VyrModule& module, std::string& out) {
  WriteEndGameText(module, out, EndGameLoseDead, SectionEndGameLoseDead);
}

void SMTEndGameTextLoseTime(VyrModule& module, std::string& out) {
  WriteEndGameText(module, out, EndGameLoseTime, SectionEndGameLoseTime);
}
