/*
 * Manages one of the module's hint lists and the dialogs that edit a single hint. The list holds
 * plain names in sorted order, and choosing a row looks the record up again by its name and keeps
 * it in current, which Edit and Delete then work on. Adding a hint runs the same edit path on a
 * fresh record and joins it to the module's array once its dialog was accepted. The paged dialog
 * writes its hint itself at OK, while the two monster dialogs hand their values back to
 * OnButtonEdit. Changes reach the module at once, so the list's own GetValues has nothing to do.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditHints.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/forms/EditFormTextRow.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditHints")

namespace {

// The leading '-' sorts before digits and letters, so the introduction stands above the names that
// begin with either.
const char* const introName = "--- Monster Introduction ---";
const char* const unknownName = "???";
const char* const messageNoDelete = "The monster introduction hint can not be deleted.";
const char* const messageNoTitle = "This hint has no title.";
const char* const messageNoText = "This hint has no text.";
const char* const messageNoObject = "You must select an object for this hint.";
const char* const messageNoMonster = "You must select a monster for this hint.";
const char* const messageNoLocation = "No location has been selected.";
// A hint's title is one line of its pages' width.
constexpr uint32_t hintTitleLines = 1;
constexpr uint32_t hintPageLines = HintTextSize.lines;
constexpr int32_t lineChars = HintTextSize.lineChars;
constexpr int32_t monsterMode = 5;
constexpr int32_t objectMode = 33;
// A radius the box accepted must be the radius stored and compiled: it is
// kept in a byte, which would hold only the low part of a larger one.
constexpr EditNumberRange radiusRange = EditRangeByte;

// A monster hint and the introduction hold their one text in the first
// slot and keep no page count; the other hints count their pages.
int32_t PageCount(const HintRecord& hint, bool singlePage) {
  // A hint without a page array has no pages, whichever way its kind counts them.
  if (hint.pages == nullptr) return 0;
  return singlePage ? 1 : hint.pageCount;
}

std::string FirstPage(const HintRecord& hint, bool singlePage) {
  return PageCount(hint, singlePage) > 0 ? utilTextOrEmpty(hint.pages[0]) : "";
}

// singlePage must fit the way the hint was stored, since it decides how many old pages are freed
// before the array goes. The new texts must not depend on the hint's old pages, which are gone by
// the time the texts are copied.
void ReplacePages(HintRecord& hint, bool singlePage, const std::vector<std::string>& pages) {
  for (int32_t page = 0; page < PageCount(hint, singlePage); ++page) VYR_FREE(hint.pages[page], VyrCategoryHint);
  VYR_FREE(hint.pages, VyrCategoryHint);
  hint.pageCount = static_cast<int16_t>(pages.size());
  if (pages.empty()) return;
  VYR_MALLOC(hint.pages, sizeof(char*) * pages.size(), VyrCategoryHint);
  for (size_t page = 0; page < pages.size(); ++page) {
    hint.pages[page] = nullptr;
    VYR_STRALLOC(hint.pages[page], pages[page].c_str(), VyrCategoryHint);
  }
}

void FreeHint(HintRecord*& hint, bool singlePage) {
  // An empty list makes ReplacePages free the old pages and stop, which has to happen while the
  // record can still be read.
  ReplacePages(*hint, singlePage, {});
  VYR_FREE(hint->title, VyrCategoryHint);
  VYR_FREE(hint, VyrCategoryHint);
}

// The page list of a paged hint: Delete only while more than one is left.
int32_t Selected(const EditField& list) {
  // A choice outside the rows counts as no selection, so callers need to test for -1 alone before
  // they index the list.
  return list.choice >= 0 && list.choice < static_cast<int32_t>(list.items.size()) ? list.choice : -1;
}

}  // namespace

// hints and count are references to the module's own fields, so the array that OnButtonAdd grows
// and its new count are the module's at once.
CDlgEditHints::CDlgEditHints(int32_t kind, HintRecord**& hints, int32_t& count, HintRecord* intro)
    : EditFormDialog(EditDialogName::CDlgEditHints, "Edit Hints", "Edit Hints"),
      kind_(kind),
      hints_(hints),
      count_(count),
      intro_(intro) {
  list = own.AddList(std::string());
  own.Field(list).name = "Hints";
  own.Field(list).changed = [this] { OnSelchangeEditHintsList(); };
  own.Field(list).doubleClicked = [this] { OnButtonEdit(false); };
  own.AddButton("Add", [this] { OnButtonAdd(); });
  editButton_ = own.AddButton("Edit", [this] { OnButtonEdit(false); });
  deleteButton_ = own.AddButton("Delete", [this] { OnButtonDelete(); });
  shown = own.Boxed(own.AddText(std::string()), kind == EditHintMonster ? "Hint Text" : "Hint Title");
  own.Field(shown).readOnly = true;
  escapeButton = "Edit";
  closeConfirms = true;
  hasCancel = false;
}

std::string CDlgEditHints::GetHintString(const HintRecord& hint) const {
  if (kind_ == EditHintLocation) {
    // Stored places include the map border and the name leaves it out: level 3 with x at
    // LevelBorder + 7 and y at LevelBorder + 12 reads "Level: 03, Co-ordinates: (07,12)".
    return utilFormat("Level: %02i, Co-ordinates: (%02i,%02i)", hint.level, hint.x - LevelBorder, hint.y - LevelBorder);
  }
  // The introduction is known by its address, as nothing in its record is asked for here.
  if (&hint == intro_) return introName;
  const ObjectDefinition* object = EditObjectRecord(hint.object);
  if (object == nullptr || *EditUniqueIDText(object->uniqueId) == '\0') return unknownName;
  return EditUniqueIDText(object->uniqueId);
}

void CDlgEditHints::SetValues() {
  VYR_TRACE(kind_);
  EditField& names = own.Field(list);
  names.items.clear();
  if (intro_ != nullptr) names.items.push_back(GetHintString(*intro_));
  for (int32_t n = 0; hints_ != nullptr && n < count_; ++n) {
    // Empty entries are skipped: OnButtonDelete frees a hint but keeps its place in the array.
    if (hints_[n] != nullptr) names.items.push_back(GetHintString(*hints_[n]));
  }
  // ShowName searches this list with upper_bound, so it has to be sorted from the start.
  std::sort(names.items.begin(), names.items.end());
  names.choice = names.items.empty() ? -1 : 0;
  // The hint in use is looked for before OnSelchangeEditHintsList runs, since that call sets
  // current anew from the chosen row.
  if (current != nullptr) {
    auto found = std::find(names.items.begin(), names.items.end(), GetHintString(*current));
    if (found != names.items.end()) names.choice = static_cast<int32_t>(found - names.items.begin());
  }
  OnSelchangeEditHintsList();
  // The titles stand in the order of EditHintKind, whose value is the index.
  const char* const titles[] = {"Edit Location Hints", "Edit Monster Hints", "Edit Object Hints"};
  caption = titles[kind_];
}

// Turns the chosen row into current. A row holds no pointer, so the records are searched for one
// whose GetHintString equals the row, and the first match is taken when several share a name.
// Everything is cleared and disabled beforehand, which leaves that state in place when no row is
// chosen or no record matches.
void CDlgEditHints::OnSelchangeEditHintsList() {
  const EditField& names = own.Field(list);
  const int32_t line = Selected(names);
  current = nullptr;
  own.Enable(editButton_, false);
  own.Enable(deleteButton_, false);
  own.Field(shown).text.clear();
  if (line < 0) return;
  const std::string& name = names.items[static_cast<size_t>(line)];
  for (int32_t n = 0; hints_ != nullptr && n < count_; ++n) {
    if (hints_[n] == nullptr || GetHintString(*hints_[n]) != name) continue;
    current = hints_[n];
    own.Enable(editButton_, true);
    own.Enable(deleteButton_, true);
    own.Field(shown).text = kind_ == EditHintMonster ? FirstPage(*current, true) : utilTextOrEmpty(current->title);
    return;
  }
  // The introduction lies outside the array and is tried last. It can be edited, but its Delete
  // button stays disabled.
  if (intro_ != nullptr && name == GetHintString(*intro_)) {
    current = intro_;
    own.Enable(editButton_, true);
    own.Field(shown).text = FirstPage(*intro_, true);
  }
}

// Puts the name after any equal ones and so keeps the order: "B" added to "A", "B", "C" goes to
// place 2. The closing call looks current up again, so a caller that still needs the record must
// hold its own reference.
void CDlgEditHints::ShowName(const HintRecord& hint) {
  EditField& names = own.Field(list);
  const std::string name = GetHintString(hint);
  const auto place = std::upper_bound(names.items.begin(), names.items.end(), name) - names.items.begin();
  names.items.insert(names.items.begin() + place, name);
  names.choice = static_cast<int32_t>(place);
  OnSelchangeEditHintsList();
}

// Runs the dialog that suits current and, after OK, renews its row in the list. A result of false
// means that nothing was accepted, which OnButtonAdd takes as the sign to free its new record.
bool CDlgEditHints::OnButtonEdit(bool adding) {
  VYR_TRACE(adding);
  if (current == nullptr) return false;
  // The reference outlasts current, which ShowName changes below.
  HintRecord& hint = *current;
  bool accepted = false;
  if (kind_ == EditHintMonster && &hint == intro_) {
    CDlgEditHintMonsterX dialog;
    dialog.titleText = utilTextOrEmpty(hint.title);
    dialog.pageText = FirstPage(hint, true);
    dialog.data = data;
    dialog.module = module;
    accepted = EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
    if (accepted) {
      VYR_REPLACE_TEXT(hint.title, dialog.titleText, VyrCategoryHint);
      ReplacePages(hint, true, {dialog.pageText});
    }
  } else if (kind_ == EditHintMonster) {
    CDlgEditHintMonster dialog;
    dialog.monster = EditObjectRecord(hint.object);
    dialog.pageText = FirstPage(hint, true);
    dialog.data = data;
    dialog.module = module;
    // The radius is put into its box here because the dialog's SetValues fills in the monster and
    // the text alone.
    dialog.own.SetNumber(dialog.radius, hint.radius);
    accepted = EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
    if (accepted) {
      hint.object = data->GetObjectNo(dialog.monster);
      hint.radius = static_cast<uint8_t>(dialog.own.Number(dialog.radius));
      ReplacePages(hint, true, {dialog.pageText});
    }
  } else {
    // This dialog gets the record itself and stores the values in its OnOK, so nothing is copied
    // back here.
    CDlgEditHintPaged dialog(kind_ == EditHintObject, hint);
    dialog.data = data;
    dialog.module = module;
    accepted = EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
  }
  if (!accepted) return false;
  EditField& names = own.Field(list);
  // The name may have changed with the edit, so the old row goes before ShowName inserts the new
  // one. A hint being added has no row yet, and the selected one belongs to another hint.
  if (!adding && Selected(names) >= 0) names.items.erase(names.items.begin() + names.choice);
  ShowName(hint);
  return true;
}

// Builds a blank hint outside the array, makes it current and lets OnButtonEdit fill it. The array
// grows after the dialog was accepted, so a cancelled one leaves both the array and the count as
// they were.
void CDlgEditHints::OnButtonAdd() {
  VYR_TRACE(kind_);
  HintRecord* previous = current;
  HintRecord* added = nullptr;
  VYR_MALLOC(added, sizeof(HintRecord), VyrCategoryHint);
  *added = HintRecord{};
  added->object = -1;
  added->radius = 1;
  VYR_STRALLOC(added->title, "", VyrCategoryHint);
  // One empty page is given to every kind, so the paged dialog opens with a row that can be edited
  // straight away.
  ReplacePages(*added, kind_ == EditHintMonster, {""});
  current = added;
  // Only a cancelled dialog drops the new hint: its dialog refuses an OK
  // with no text, so an accepted one has what it was given to keep.
  if (!OnButtonEdit(true)) {
    FreeHint(added, kind_ == EditHintMonster);
    // The selected row did not change, so the hint that belongs to it becomes current again.
    current = previous;
    return;
  }
  HintRecord** grown = nullptr;
  VYR_MALLOC(grown, sizeof(HintRecord*) * (count_ + 1), VyrCategoryHint);
  // The pointers move to the larger array and the records stay where they are, so freeing the old
  // array below frees no hint. Emptied entries are carried along.
  for (int32_t n = 0; n < count_; ++n) grown[n] = hints_[n];
  grown[count_] = added;
  VYR_FREE(hints_, VyrCategoryHint);
  hints_ = grown;
  ++count_;
  // ShowName already made this call inside OnButtonEdit, but the hint was not in the array then
  // and could not be found by its name. This second call makes it current.
  OnSelchangeEditHintsList();
}

void CDlgEditHints::OnButtonDelete() {
  VYR_TRACE(kind_);
  if (current == nullptr) return;
  if (current == intro_) {
    EditCurrentPrompt().Message("Delete Hint", messageNoDelete, EditPromptIcon::Warning, EditPromptButtons::Ok);
    return;
  }
  for (int32_t n = 0; n < count_; ++n) {
    // The entry stays, empty, and the count with it.
    if (hints_[n] == current) FreeHint(hints_[n], kind_ == EditHintMonster);
  }
  // The record is freed, so the pointer must not be kept.
  current = nullptr;
  EditField& names = own.Field(list);
  const int32_t line = Selected(names);
  if (line >= 0) names.items.erase(names.items.begin() + line);
  // The row that moves up is selected, or the new last one: deleting row 2 of 0 to 2 selects 1,
  // and deleting row 0 keeps 0.
  names.choice = names.items.empty() ? -1 : std::min(line, static_cast<int32_t>(names.items.size()) - 1);
  OnSelchangeEditHintsList();
}

CDlgEditHintPaged::CDlgEditHintPaged(bool object_, HintRecord& hint)
    : EditFormDialog(object_ ? EditDialogName::CDlgEditHintObject : EditDialogName::CDlgEditHintLocation,
                     object_ ? "Edit Object Hint" : "Edit Location Hint",
                     object_ ? "Edit Object Hint" : "Edit Location Hint"),
      objectHint(object_),
      hint_(hint) {
  if (objectHint) {
    object = own.AddReference("Object:", [this] { SelectObject(&own.Field(object).text, type, objectMode); });
  } else {
    location = own.AddButton("Select Location", [this] { SelectLocation(x, y, level); });
  }
  // The location hint's radius stands in a box of its own.
  radius = objectHint ? own.AddNumber("Radius:", true, radiusRange)
                      : own.Boxed(own.AddNumber(std::string(), true, radiusRange), "Radius");
  title = EditAddTextRow(own, "Title:", titleText, hintTitleLines, lineChars);
  pages = own.AddList(std::string());
  own.Field(pages).name = "Pages";
  own.Field(pages).changed = [this] { OnSelchange(); };
  own.Field(pages).doubleClicked = [this] { OnEdit(); };
  addButton = own.AddButton("Add", [this] { OnAdd(); });
  editButton = own.AddButton("Edit", [this] { OnEdit(); });
  deleteButton = own.AddButton("Delete", [this] { OnDelete(); });
}

// Copies the hint into the dialog's own members and boxes. The record is not touched again until
// OnOK has passed its checks, so leaving the dialog otherwise keeps it as it was.
void CDlgEditHintPaged::SetValues() {
  VYR_TRACE(objectHint);
  x = hint_.x;
  y = hint_.y;
  level = hint_.level;
  type = EditObjectRecord(hint_.object);
  if (objectHint) SetEditBoxValueObject(own.Field(object).text, type);
  own.SetNumber(radius, hint_.radius);
  titleText = utilTextOrEmpty(hint_.title);
  own.Field(title).text = titleText;
  EditField& list = own.Field(pages);
  list.items.clear();
  for (int32_t page = 0; page < PageCount(hint_, false); ++page) {
    list.items.push_back(utilTextOrEmpty(hint_.pages[page]));
  }
  list.choice = list.items.empty() ? -1 : 0;
  OnSelchange();
}

void CDlgEditHintPaged::OnSelchange() {
  const EditField& list = own.Field(pages);
  const bool selected = Selected(list) >= 0;
  own.Enable(editButton, selected);
  own.Enable(deleteButton, selected && list.items.size() > 1);
}

void CDlgEditHintPaged::OnAdd() {
  VYR_TRACE();
  std::string text;
  // Neither a refused nor an empty text becomes a page.
  if (!VyrEditCommon::SelectText(text, hintPageLines, lineChars) || text.empty()) return;
  EditField& list = own.Field(pages);
  list.items.push_back(text);
  list.choice = static_cast<int32_t>(list.items.size()) - 1;
  OnSelchange();
}

void CDlgEditHintPaged::OnEdit() {
  VYR_TRACE();
  EditField& list = own.Field(pages);
  const int32_t line = Selected(list);
  if (line < 0) return;
  // The row itself is handed over, so an accepted text lands in the list without a further step.
  VyrEditCommon::SelectText(list.items[static_cast<size_t>(line)], hintPageLines, lineChars);
  OnSelchange();
}

void CDlgEditHintPaged::OnDelete() {
  VYR_TRACE();
  EditField& list = own.Field(pages);
  const int32_t line = Selected(list);
  if (line < 0 || list.items.size() <= 1) return;
  list.items.erase(list.items.begin() + line);
  // The selection stays at the same place unless the last row went: with rows 0 and 1, deleting 1
  // selects 0.
  list.choice = std::min(line, static_cast<int32_t>(list.items.size()) - 1);
  OnSelchange();
}

// Checks everything first and writes the hint only when all of it passed, so a refused OK leaves
// no half-changed record. The rules do not stop at the first failure, which lets the author see
// each missing value in one go.
bool CDlgEditHintPaged::OnOK() {
  VYR_TRACE(objectHint);
  if (!own.TakeNumbers()) return false;
  bool passed = true;
  const auto rule = [this, &passed](bool fails, const char* message) {
    if (!fails) return;
    own.Warn(message);
    passed = false;
  };
  if (objectHint) rule(type == nullptr, messageNoObject);
  rule(titleText.empty(), messageNoTitle);
  // One empty page is no text either, refused here as no page is: kept,
  // it made a hint of an empty page; dropped once the dialog had closed,
  // it would throw away the title and the place the author had just
  // confirmed.
  const std::vector<std::string>& texts = own.Field(pages).items;
  rule(texts.empty() || (texts.size() == 1 && texts.front().empty()), messageNoText);
  // Stored co-ordinates include the border, as GetHintString shows, so an x of 0 stands for a
  // place not yet chosen.
  if (!objectHint && x == 0) {
    EditCurrentPrompt().Message("Edit Hint", messageNoLocation, EditPromptIcon::Warning, EditPromptButtons::Ok);
    passed = false;
  }
  if (!passed) return false;
  if (objectHint) {
    hint_.object = data->GetObjectNo(type);
  } else {
    hint_.x = x;
    hint_.y = y;
    hint_.level = level;
  }
  hint_.radius = static_cast<uint8_t>(own.Number(radius));
  VYR_REPLACE_TEXT(hint_.title, titleText, VyrCategoryHint);
  // Both kinds served by this dialog count their pages, hence the false.
  ReplacePages(hint_, false, own.Field(pages).items);
  return true;
}

CDlgEditHintMonster::CDlgEditHintMonster()
    : EditFormDialog(EditDialogName::CDlgEditHintMonster, "Edit Monster Hint", "Edit Monster Hint") {
  type = own.AddReference("Monster:", [this] { SelectObject(&own.Field(type).text, monster, monsterMode); });
  radius = own.AddNumber("Radius:", true, radiusRange);
  text = EditAddTextRow(own, "Text:", pageText, hintPageLines, lineChars);
}

// The opener sets monster, pageText and the radius box before the dialog runs; the first two are
// shown from here.
void CDlgEditHintMonster::SetValues() {
  SetEditBoxValueObject(own.Field(type).text, monster);
  own.Field(text).text = pageText;
}

// Both values are tested before the result is returned, so a hint that lacks both gets both
// warnings.
bool CDlgEditHintMonster::CheckValues() {
  bool passed = true;
  if (monster == nullptr) {
    own.Warn(messageNoMonster);
    passed = false;
  }
  if (pageText.empty()) {
    own.Warn(messageNoText);
    passed = false;
  }
  return passed;
}

CDlgEditHintMonsterX::CDlgEditHintMonsterX()
    : EditFormDialog(EditDialogName::CDlgEditHintMonsterX, "Edit Monster Hint Introduction",
                     "Edit Monster Hint Introduction") {
  title = EditAddTextRow(own, "Title:", titleText, hintTitleLines, lineChars);
  text = EditAddTextRow(own, "Text:", pageText, hintPageLines, lineChars);
}

void CDlgEditHintMonsterX::SetValues() {
  own.Field(title).text = titleText;
  own.Field(text).text = pageText;
}

// The title and the text are judged apart, and OnButtonEdit stores them after OK.
bool CDlgEditHintMonsterX::CheckValues() {
  bool passed = true;
  if (titleText.empty()) {
    own.Warn(messageNoTitle);
    passed = false;
  }
  if (pageText.empty()) {
    own.Warn(messageNoText);
    passed = false;
  }
  return passed;
}

// Picks the array and its count by the same kind, so that the two belong together. Both are bound
// as references, because the dialog replaces the array and raises the count. The introduction is
// passed for monsters alone; a null one keeps its row out of the other lists.
bool EditRunHints(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
  VYR_TRACE(dialog.hintKind);
  HintRecord**& hints = dialog.hintKind == EditHintLocation ? module.locationHints
                        : dialog.hintKind == EditHintMonster ? module.creatureHints
                                                             : module.objectHints;
  int32_t& count = dialog.hintKind == EditHintLocation ? module.locationHintCount
                   : dialog.hintKind == EditHintMonster ? module.creatureHintCount
                                                        : module.objectHintCount;
  HintRecord* intro = dialog.hintKind == EditHintMonster ? &module.creatureIntroHint : nullptr;
  CDlgEditHints hintsDialog(dialog.hintKind, hints, count, intro);
  hintsDialog.data = &data;
  hintsDialog.module = &module;
  return EditCurrentDialogs().Run(hintsDialog) == EditDialogResult::Ok;
}
