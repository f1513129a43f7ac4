/*
 * Lets an author rework one end-game text as a list of pages. SetValues copies the pages out of
 * the EndGameText into the list, and the button handlers change that copy alone, so the text
 * itself stays as it was until GetValues frees its old pages and stores the list in their place.
 * The handlers find their page through the list's choice, where -1 means that none is selected.
 * Code that changes the choice calls OnSelchange afterwards, so that the buttons follow.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditEGT.h"

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditEGT")

CDlgEditEGT::CDlgEditEGT(EndGameText& text, bool firstTime)
    : EditFormDialog(EditDialogName::CDlgEditEGT, "Edit End Game Text", "Edit End Game Text"),
      text_(text),
      firstTime_(firstTime) {
  list = own.AddList(std::string());
  own.Field(list).name = "Pages";
  own.Field(list).changed = [this] { OnSelchange(); };
  own.Field(list).doubleClicked = [this] { OnEditPage(); };
  add = own.AddButton("Add Page", [this] { OnAddPage(); });
  remove = own.AddButton("Delete Page", [this] { OnDeletePage(); });
  edit = own.AddButton("Edit Page", [this] { OnEditPage(); });
}

void CDlgEditEGT::SetValues() {
  VYR_TRACE(firstTime_);
  EditField& pages = own.Field(list);
  pages.items.clear();
  // A text with no array shows an empty list, whatever its count says.
  for (int32_t page = 0; text_.lines != nullptr && page < text_.count; ++page) {
    pages.items.push_back(utilTextOrEmpty(text_.lines[page]));
  }
  pages.choice = pages.items.empty() ? -1 : 0;
  OnSelchange();
  caption = firstTime_ ? "Edit End Game (First Time) Pages" : "Edit End Game (Repeat) Pages";
}

void CDlgEditEGT::OnSelchange() {
  const bool selected = own.Field(list).choice >= 0;
  own.Enable(remove, selected);
  own.Enable(edit, selected);
}

void CDlgEditEGT::OnAddPage() {
  VYR_TRACE();
  EditField& pages = own.Field(list);
  // The new page goes last and is selected before the edit, since OnEditPage works on the selected
  // page.
  pages.items.emplace_back();
  pages.choice = static_cast<int32_t>(pages.items.size()) - 1;
  OnSelchange();
  // A cancelled edit leaves the empty page in the list.
  OnEditPage();
}

void CDlgEditEGT::OnDeletePage() {
  VYR_TRACE();
  EditField& pages = own.Field(list);
  if (pages.choice < 0 || pages.choice >= static_cast<int32_t>(pages.items.size())) return;
  pages.items.erase(pages.items.begin() + pages.choice);
  // The page before the deleted one is selected: with pages 0 to 2, deleting 2 selects 1, and
  // deleting 0 keeps 0.
  pages.choice = pages.items.empty() ? -1 : std::max(pages.choice - 1, 0);
  OnSelchange();
}

void CDlgEditEGT::OnEditPage() {
  VYR_TRACE();
  EditField& pages = own.Field(list);
  if (pages.choice < 0 || pages.choice >= static_cast<int32_t>(pages.items.size())) return;
  // A copy is edited, so a Select Text that returns false leaves the page in the list untouched.
  std::string text = pages.items[static_cast<size_t>(pages.choice)];
  if (!VyrEditCommon::SelectText(text, EndGameTextSize.lines, EndGameTextSize.lineChars)) return;
  // The edited page stays selected by its place, whatever other pages begin with.
  pages.items[static_cast<size_t>(pages.choice)] = text;
  OnSelchange();
}

void CDlgEditEGT::GetValues() {
  VYR_TRACE(firstTime_);
  for (int32_t page = 0; text_.lines != nullptr && page < text_.count; ++page) {
    VYR_FREE(text_.lines[page], VyrCategoryModuleText);
  }
  // The array goes after its pages, since the loop above reads their pointers from it.
  VYR_FREE(text_.lines, VyrCategoryModuleText);
  const std::vector<std::string>& pages = own.Field(list).items;
  text_.count = static_cast<int32_t>(pages.size());
  if (pages.empty()) return;
  VYR_MALLOC(text_.lines, sizeof(char*) * pages.size(), VyrCategoryModuleText);
  for (size_t page = 0; page < pages.size(); ++page) {
    text_.lines[page] = nullptr;
    VYR_STRALLOC(text_.lines[page], pages[page].c_str(), VyrCategoryModuleText);
  }
}

bool EditRunEndGameText(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
  VYR_TRACE(dialog.endGame);
  // The number indexes the module's texts below, so one out of range ends here without a dialog.
  if (dialog.endGame < 0 || dialog.endGame >= EndGameTextCount) return false;
  CDlgEditEGT edit(module.endGameTexts[dialog.endGame], dialog.endGame == EndGameWinFirstTime);
  edit.data = &data;
  edit.module = &module;
  return EditCurrentDialogs().Run(edit) == EditDialogResult::Ok;
}
