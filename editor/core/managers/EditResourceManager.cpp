/*
 * Keeps a manager's buttons as a table searched by name, and drives the selection through the
 * sheet. AddButton fills the table, EnableButton switches its entries, and Press obeys that state
 * while Escape ignores it. SelectUniqueID and Reselect do nothing while there is no sheet. The
 * free functions turn chosen files and names into stored paths and proposed IDs, and report uses
 * through the current prompt.
 */
#include "editor/core/managers/EditResourceManager.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditResourceManager")

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 become where char is signed.
  for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

EditResourceManager::EditResourceManager() {
  // Must equal the name, not the label, of a button in the table; with no such button Escape does
  // nothing.
  escapeButton = "Edit";
  closeConfirms = true;
  hasCancel = false;
}

bool EditResourceManager::OnOK() {
  VYR_TRACE();
  OnClose();
  return true;
}

// The enabled flag is not read, so the action must cope with nothing being selected, as
// OnButtonEdit does by testing both records.
void EditResourceManager::OnEscape() {
  VYR_TRACE(escapeButton);
  for (EditManagerButton& button : managerButtons) {
    if (button.name == escapeButton && button.run) button.run();
  }
}

// The first button of that name decides; an unknown name, a disabled button and an empty action
// all give false.
bool EditResourceManager::Press(const std::string& name) {
  VYR_TRACE(name);
  for (EditManagerButton& button : managerButtons) {
    if (button.name != name) continue;
    if (!button.enabled || !button.run) return false;
    // The action may rebuild the buttons' states: run a copy.
    const std::function<void()> run = button.run;
    // The action may add buttons and so move the table, after which the button reference is dead;
    // nothing below reads it.
    run();
    return true;
  }
  return false;
}

const EditManagerButton* EditResourceManager::FindButton(const std::string& name) const {
  for (const EditManagerButton& button : managerButtons) {
    if (button.name == name) return &button;
  }
  return nullptr;
}

bool EditResourceManager::ButtonEnabled(const std::string& name) const {
  const EditManagerButton* button = FindButton(name);
  return button != nullptr && button->enabled;
}

void EditResourceManager::AddButton(const std::string& group, const std::string& name, const std::string& label,
                                    std::function<void()> run, bool enabled) {
  managerButtons.push_back({group, name, label, enabled, std::move(run)});
}

void EditResourceManager::EnableButton(const std::string& name, bool enabled) {
  for (EditManagerButton& button : managerButtons) {
    if (button.name == name) button.enabled = enabled;
  }
}

void EditResourceManager::SelectUniqueID(int32_t uniqueId) {
  VYR_TRACE(uniqueId);
  if (Sheet() == nullptr) return;
  // The cast is unchecked, so Sheet() has to be a CDlgSelectFilledSheet. The entry is found by its
  // ID's name, not its number.
  static_cast<CDlgSelectFilledSheet*>(Sheet())->RePopulate(EditUniqueIDName(uniqueId));
}

// Unlike SelectUniqueID this does not refill the sheet; a negative activePage means there is no
// page to call.
void EditResourceManager::Reselect() {
  VYR_TRACE();
  CDlgSelectSheet* sheet = Sheet();
  if (sheet == nullptr || sheet->activePage < 0) return;
  sheet->pages[sheet->activePage].OnSetActive();
}

// With "BITMAP_", "C:\art\brick.old.png" loses its folder, is cut to "brick" and gives
// BITMAP_BRICK. A name without a full stop stays whole, and one that starts with it leaves just
// the prefix, which is not upper-cased here.
std::string EditProposeIDFromFile(const std::string& prefix, const std::string& path) {
  VYR_TRACE(prefix, path);
  std::string name = path.substr(path.find_last_of("\\/") == std::string::npos ? 0 : path.find_last_of("\\/") + 1);
  name = name.substr(0, name.find('.'));
  std::replace(name.begin(), name.end(), ' ', '_');
  return prefix + Upper(name);
}

// The prefix is converted along with the name: "list_" and "red brick" give LIST_RED_BRICK.
std::string EditProposeIDFromName(const std::string& prefix, const std::string& name) {
  VYR_TRACE(prefix, name);
  std::string proposal = Upper(prefix + name);
  for (char& c : proposal) {
    if (c == ' ' || c == '\t') c = '_';
  }
  return proposal;
}

std::string EditStoredFilePath(const std::string& chosen) {
  VYR_TRACE(chosen);
  const std::string path = Slashed(chosen);
  char folder[PATH_MAX];
  if (getcwd(folder, sizeof folder) == nullptr) return path;
  std::string inside = Slashed(folder);
  // The closing slash keeps sibling folders apart: in /work/game, /work/game/art/a.png becomes
  // art/a.png, while /work/game2/a.png stays absolute. The root folder already ends in one.
  if (inside.empty() || inside.back() != '/') inside += '/';
  if (path.size() > inside.size() && path.compare(0, inside.size(), inside) == 0) return path.substr(inside.size());
  return path;
}

std::string EditChooseFile(const EditFileRequest& request) {
  VYR_TRACE(request.title);
  const std::string chosen = EditCurrentPrompt().AskFile(request);
  return chosen.empty() ? chosen : EditStoredFilePath(chosen);
}

std::string EditRecordCaption(const std::string& title, const std::string& newRecord, int32_t uniqueId) {
  return title + " - " + (uniqueId == -1 ? "<" + newRecord + ">" : EditUniqueIDName(uniqueId));
}

bool EditFileHasBytes(const std::string& path) {
  VYR_TRACE(path);
  // A FIFO or a device is no file the compile reads, and is never waited on.
  if (path.empty() || !FileIsRegular(Slashed(path).c_str())) return false;
  FILE* file = fopen(Slashed(path).c_str(), "rb");
  if (file == nullptr) return false;
  // A read error gives EOF too, so a file that opens but cannot be read counts as empty.
  const bool hasBytes = fgetc(file) != EOF;
  fclose(file);
  return hasBytes;
}

// Two uses mean two warnings, then the summary, then false; the caller should delete only on true.
bool EditCheckUses(const std::string& caption, const std::vector<std::string>& uses, const std::string& summary) {
  VYR_TRACE(caption, uses.size());
  for (const std::string& use : uses) {
    EditCurrentPrompt().Message(caption, use, EditPromptIcon::Warning, EditPromptButtons::Ok);
  }
  if (uses.empty()) return true;
  EditCurrentPrompt().Message(caption, summary, EditPromptIcon::Information, EditPromptButtons::Ok);
  return false;
}
