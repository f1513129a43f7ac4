/*
 * Keeps the lines of a picker's tabs as sorted strings and tells the owner, through callbacks,
 * which text is selected. A fill starts with UIDListBoxInit, which lays down the section lines,
 * and goes on with UIDListBoxAddUID for each ID; both do nothing on a tab without a window, so
 * CreatePages must have run first. The two section ends are the indexes of the second and third
 * section lines, and every insertion or deletion has to move them along. The owner hears of a
 * selection on a click or when a tab comes to the front.
 */
#include "editor/core/pickers/VyrEditDlgSelectPage.h"

#include <cctype>
#include <cstring>

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectPage")

const char* const SelectLineRecentlyUsed =
    "<------------------------------ Recently Used ------------------------------>";
const char* const SelectLineNewEntries =
    "<------------------------------  New Entries  ------------------------------>";
const char* const SelectLineAllEntries =
    "<------------------------------  All Entries  ------------------------------>";
// Hyphens sort before digits and letters, so this line stays above names that begin with either.
const char* const SelectLineNull = "--- NULL ---";

namespace {

// Byte order of the plain text against a stored line (which ends in its
// blank): the blank sorts before every printable character.
bool NotAbove(const std::string& text, const std::string& line) {
  // The text "AB" sorts before the stored "AB ", so a duplicate is inserted ahead of the equal
  // line instead of being dropped.
  return strcmp(text.c_str(), line.c_str()) <= 0;
}

bool StartsWithIgnoringCase(const std::string& line, const std::string& prefix) {
  if (line.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // A plain char above 127 may be negative, which tolower does not accept, hence the casts.
    if (tolower(static_cast<unsigned char>(line[i])) != tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// Whether the context's module added a resource under the unique ID.
template <typename Record>
bool AddedIn(Record* const* records, int32_t count, int32_t uniqueId) {
  for (int32_t i = 0; records != nullptr && i < count; ++i) {
    if (records[i] != nullptr && records[i]->uniqueId == uniqueId) return true;
  }
  return false;
}

// Objects and wallsets keep the ID in definition.uniqueId and slots[0], so they need loops of
// their own; the other kinds share AddedIn. Null arrays count as empty and null entries are passed
// over.
bool ModuleAdded(int32_t uniqueId) {
  const VyrModule* module = EditCommonContext.module;
  if (module == nullptr || uniqueId < 0) return false;
  for (int32_t i = 0; module->addedObjects != nullptr && i < module->addedObjectCount; ++i) {
    if (module->addedObjects[i] != nullptr && module->addedObjects[i]->definition.uniqueId == uniqueId) return true;
  }
  for (int32_t i = 0; module->addedWallsets != nullptr && i < module->addedWallsetCount; ++i) {
    if (module->addedWallsets[i] != nullptr && module->addedWallsets[i]->slots[0] == uniqueId) return true;
  }
  return AddedIn(module->addedSounds, module->addedSoundCount, uniqueId) ||
         AddedIn(module->addedPlaylists, module->addedPlaylistCount, uniqueId) ||
         AddedIn(module->addedBitmaps, module->addedBitmapCount, uniqueId) ||
         AddedIn(module->addedAnimations, module->addedAnimationCount, uniqueId) ||
         AddedIn(module->addedMethods, module->addedMethodCount, uniqueId) ||
         AddedIn(module->addedSpells, module->addedSpellCount, uniqueId);
}

}  // namespace

// Expects the text as LineText gives it: a raw entry of lines still has its blank and would match
// none of the four.
bool SelectLineIsNone(const std::string& text) {
  return text == SelectLineNull || text == SelectLineRecentlyUsed || text == SelectLineNewEntries ||
         text == SelectLineAllEntries;
}

void CDlgSelectPage::RegisterCallbacks(Changed changed, DoubleClicked doubleClicked) {
  VYR_TRACE();
  changed_ = std::move(changed);
  doubleClicked_ = std::move(doubleClicked);
}

void CDlgSelectPage::ListBoxReset(bool isSectioned) {
  VYR_TRACE(isSectioned);
  lines.clear();
  selection = -1;
  endOfSection1 = 0;
  endOfSection2 = 0;
  sectioned = isSectioned;
}

// Narrows the search to one section, then halves it. With the three section lines and one entry
// under each of the first two, the ends are 2 and 4: section 1 is searched from 1 up to 2, section
// 2 from 3 up to 4, and section 3 from 5 to the end of the list.
int32_t CDlgSelectPage::ListBoxAddString(const std::string& text, int section) {
  VYR_TRACE(text, section);
  const int32_t count = static_cast<int32_t>(lines.size());
  int32_t low = 0;
  int32_t high = count;
  if (sectioned && section == 1) {
    low = 1;
    high = endOfSection1;
  } else if (sectioned && section == 2) {
    low = endOfSection1 + 1;
    high = endOfSection2;
  } else if (sectioned) {
    low = endOfSection2 + 1;
  }
  // The first line not below the text, by halving.
  while (low < high) {
    const int32_t middle = (low + high) / 2;
    if (NotAbove(text, lines[middle])) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  int32_t at = low;
  // While the section lines are still being added, low can lie past the end: the first one asks
  // for index 1 of an empty list. It is appended and its real index, 0, returned.
  if (at >= count) {
    at = count;
    lines.push_back(text + " ");
  } else {
    lines.insert(lines.begin() + at, text + " ");
  }
  // A line put at or above the selected one pushes it down, so the selection stays with its text.
  if (selection >= at) ++selection;
  // Growth in section 1 shifts both later section lines, growth in section 2 only the last.
  if (sectioned && section == 1) {
    ++endOfSection1;
    ++endOfSection2;
  } else if (sectioned && section == 2) {
    ++endOfSection2;
  }
  return at;
}

// Searches from the top, so in a sectioned list a copy under Recently Used is found before the one
// in All Entries.
int32_t CDlgSelectPage::FindPrefix(const std::string& text) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (StartsWithIgnoringCase(lines[i], text)) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t CDlgSelectPage::ListBoxSelectString(const std::string& name) {
  VYR_TRACE(name);
  // The added blank closes the name: DOOR matches "DOOR " but not "DOOR_IRON ".
  const int32_t found = FindPrefix(name + " ");
  if (found >= 0) selection = found;
  return found;
}

std::string CDlgSelectPage::LineText(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(lines.size())) return std::string();
  const std::string& line = lines[index];
  return line.empty() ? line : line.substr(0, line.size() - 1);
}

void CDlgSelectPage::Report() {
  // A cleared selection is not reported; the owner is called only with the text of a line.
  if (selection >= 0 && changed_) changed_(LineText(selection));
}

void CDlgSelectPage::OnSelchangeList(int32_t index) {
  VYR_TRACE(index);
  selection = index >= 0 && index < static_cast<int32_t>(lines.size()) ? index : -1;
  Report();
}

void CDlgSelectPage::OnDblclkList() {
  VYR_TRACE();
  if (doubleClicked_) doubleClicked_();
}

void CDlgSelectPage::OnSetActive() {
  VYR_TRACE();
  Report();
}

void CDlgSelectPage::DeleteLine(int32_t index) {
  VYR_TRACE(index);
  if (index < 0 || index >= static_cast<int32_t>(lines.size())) return;
  lines.erase(lines.begin() + index);
  if (selection == index) {
    selection = -1;
  } else if (selection > index) {
    --selection;
  }
  // With ends 2 and 4, deleting entry 1 gives 1 and 3, while deleting entry 3 gives 2 and 3.
  if (sectioned && index < endOfSection1) --endOfSection1;
  if (sectioned && index < endOfSection2) --endOfSection2;
}

CDlgSelectSheet::CDlgSelectSheet(std::vector<std::string> captions) {
  for (std::string& caption : captions) pages.emplace_back(std::move(caption));
}

void CDlgSelectSheet::AddPage(int32_t page) {
  VYR_TRACE(page);
  if (page < 0 || page >= static_cast<int32_t>(pages.size())) return;
  shown.push_back(page);
}

void CDlgSelectSheet::RegisterCallbacks(CDlgSelectPage::Changed changed,
                                        CDlgSelectPage::DoubleClicked doubleClicked) {
  VYR_TRACE();
  for (CDlgSelectPage& page : pages) page.RegisterCallbacks(changed, doubleClicked);
}

void CDlgSelectSheet::CreatePages() {
  VYR_TRACE();
  for (int32_t page : shown) {
    // The flag must be set first, because SetActivePage ignores a tab without a window.
    pages[page].hasWindow = true;
    SetActivePage(page);
  }
  if (!shown.empty()) SetActivePage(shown.front());
}

void CDlgSelectSheet::SetActivePage(int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(pages.size()) || !pages[page].hasWindow) return;
  activePage = page;
  pages[page].OnSetActive();
}

// Goes through the whole order without stopping at a match, so when several tabs hold the name,
// the last of them stays in front. Each match also reports to the owner on the way.
void CDlgSelectSheet::SelectInOrder(const std::vector<int32_t>& order, const std::string& name, int32_t previous) {
  VYR_TRACE(name, previous);
  bool found = false;
  for (int32_t index : order) {
    CDlgSelectPage& page = pages[index];
    if (!page.hasWindow) continue;
    if (page.ListBoxSelectString(name) >= 0) {
      SetActivePage(index);
      found = true;
    } else {
      page.selection = page.lines.empty() ? -1 : 0;
    }
  }
  if (!found) SetActivePage(previous);
}

bool CDlgSelectSheet::ChooseName(const std::string& name) {
  VYR_TRACE(name);
  for (int32_t index : shown) {
    CDlgSelectPage& page = pages[index];
    const int32_t line = page.FindPrefix(name + " ");
    if (line < 0) continue;
    // Activation reports the tab's old selection, so the click has to follow it for the found line
    // to be the last one reported.
    SetActivePage(index);
    page.OnSelchangeList(line);
    return true;
  }
  return false;
}

void UIDListBoxInit(CDlgSelectPage& page, bool sectioned, bool withNull) {
  VYR_TRACE(sectioned, withNull);
  if (!page.hasWindow) return;
  page.ListBoxReset(sectioned);
  if (sectioned) {
    page.ListBoxAddString(SelectLineRecentlyUsed, 1);
    page.ListBoxAddString(SelectLineNewEntries, 2);
    page.ListBoxAddString(SelectLineAllEntries, 3);
    // Index 0 is Recently Used, 1 New Entries and 2 All Entries. Null lines added below move these
    // ends to 2 and 4.
    page.endOfSection1 = 1;
    page.endOfSection2 = 2;
  }
  if (withNull) {
    if (sectioned) {
      page.ListBoxAddString(SelectLineNull, 1);
      page.ListBoxAddString(SelectLineNull, 2);
    }
    page.ListBoxAddString(SelectLineNull, 3);
  }
}

void UIDListBoxAddUID(CDlgSelectPage& page, int32_t uniqueId) {
  VYR_TRACE(uniqueId);
  if (!page.hasWindow) return;
  const VyrData* data = EditCommonContext.data;
  const std::string name = EditUniqueIDText(uniqueId);
  page.ListBoxAddString(name, 3);
  // Protects the index into editorMarks. An ID out of range still keeps the line just added to the
  // main list.
  if (!page.sectioned || data == nullptr || uniqueId < 0 || uniqueId >= UniqueIDCapacity) return;
  if (data->uniqueIds.editorMarks[uniqueId] != 0) page.ListBoxAddString(name, 1);
  if (ModuleAdded(uniqueId)) page.ListBoxAddString(name, 2);
}
