/*
 * Rewrites an input script so that a "move" followed by a point's name carries that point's
 * coordinates, looked up in a fixed table built from the constants of SoakScreen.h. Lines of other
 * kinds, and moves that already have numbers, pass through as they are. Scripts built in code
 * reach the same wording through SoakMove.
 */
#include "game/shell/soak/SoakScreenNames.h"

#include <sstream>

#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("SoakScreenNames")

namespace {

struct NamedPoint {
  const char* name;
  SoakPoint point;
};

// The single points of SoakScreen.h, by their names there.
constexpr NamedPoint NamedPoints[] = {
    {"MenuSaveGame", SoakScreen::MenuSaveGame},
    {"MenuCancel", SoakScreen::MenuCancel},
    {"SaveSlotLine0", SoakScreen::SaveSlotLine0},
    {"SaveCancel", SoakScreen::SaveCancel},
    {"SavedOk", SoakScreen::SavedOk},
    {"CentredOk", SoakScreen::CentredOk},
    {"EndOracle", SoakScreen::EndOracle},
    {"EndRestart", SoakScreen::EndRestart},
    {"EntranceEnter", SoakScreen::EntranceEnter},
    {"EntranceResume", SoakScreen::EntranceResume},
    {"EntranceScroll", SoakScreen::EntranceScroll},
    {"TabletCredits", SoakScreen::TabletCredits},
    {"TabletEntrance", SoakScreen::TabletEntrance},
    {"OracleSlotsCancel", SoakScreen::OracleSlotsCancel},
    {"OracleDone", SoakScreen::OracleDone},
    {"SheetSound", SoakScreen::SheetSound},
    {"SheetSave", SoakScreen::SheetSave},
    {"SheetSleep", SoakScreen::SheetSleep},
    {"SheetExit", SoakScreen::SheetExit},
    {"MirrorFace", SoakScreen::MirrorFace},
    {"MirrorResurrect", SoakScreen::MirrorResurrect},
    {"MirrorReincarnate", SoakScreen::MirrorReincarnate},
    {"MirrorCancel", SoakScreen::MirrorCancel},
    {"ReincarnationDelete", SoakScreen::ReincarnationDelete},
    {"ReincarnationDone", SoakScreen::ReincarnationDone},
};

// A letter after "move " marks a name; a digit or a minus sign marks coordinates, so expanding a
// script twice changes nothing more.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string SoakMove(SoakPoint point) { return utilFormat("move %d %d", point.x, point.y); }

// *expanded is written only on success and *error only on failure; the first unknown name ends the
// work.
bool ExpandSoakScreenNames(const std::string& script, std::string* expanded, std::string* error) {
  VYR_TRACE();
  std::istringstream lines(script);
  std::string result;
  const std::string move = "move ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(move, 0) == 0 && line.size() > move.size() && IsNameStart(line[move.size()])) {
      const std::string name = line.substr(move.size());
      const NamedPoint* found = nullptr;
      for (const NamedPoint& named : NamedPoints) {
        // The whole rest of the line must equal the name, case included, so even a trailing space
        // makes it unknown.
        if (name == named.name) found = &named;
      }
      if (found == nullptr) {
        *error = "no point of SoakScreen.h is named so: " + line;
        return false;
      }
      // "move EndRestart" becomes "move 320 340".
      line = SoakMove(found->point);
    }
    // getline drops the newline, so it is put back; a last line without one gains it.
    result += line + "\n";
  }
  *expanded = result;
  return true;
}
