// The map view's file commands: New, Open, Save, Save As, Export Level, and
// the end of a dungeon.
#include <ctime>

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/map/VyrEditFiles.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrEditNewDungeon.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("EditMapFiles")

namespace {

const char* const captionSave = "Vyr Editor - Save File";
const char* const captionVerify = "Vyr Editor - Verify Layout";
const char* const textCannotOpen = "Could not open requested file.";
const char* const textCannotSave = "Could not save file.";
const char* const textUnsaved = "Changes to the dungeon have not been saved.\n\nDo you want to save the changes?";
const char* const textProblem =
    "A problem was found with the dungeon layout.\n\n"
    "A summary will now be displayed. Note that all\n"
    "errors must be fixed before Vyr will compile your\n"
    "dungeon. It is strongly recommended, but not\n"
    "neccessary, that you fix any warnings.";
const char* const textClean = "No errors or warnings found.";
const char* const textExportOverDungeon =
    "Cannot export the level to\n\"%s\":\nit is the file of the dungeon being edited.";
// The last %s takes modifiedMark or an empty text, so a changed crypt.txt ends in [crypt.txt *].
const char* const titleNew = "%s [New Dungeon%s]";
const char* const titleNamed = "%s [%s%s]";
const char* const modifiedMark = " *";

// A refusal names the file and the reason; a write that failed has the
// plain words.
void ShowSaveFailure(const std::string& refusal) {
  EditCurrentPrompt().Message(captionSave, refusal.empty() ? textCannotSave : refusal, EditPromptIcon::Error,
                              EditPromptButtons::Ok);
}

void SetModuleDate(VyrModule& module) {
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  // The old text is released before the next line points date at a fresh copy.
  VYR_FREE(module.date, VyrCategoryModuleText);
  VYR_STRALLOC(module.date, EditDateText(local).c_str(), VyrCategoryModuleText);
}

}  // namespace

void EditMapModel::OnFileNew() {
  VYR_TRACE();
  // Asked before anything is removed, so a cancelled question or save leaves the open dungeon as
  // it was.
  if (!CheckForUnsavedChanges()) return;
  RemoveModule();
  module = VYR_NEW(VyrModule, data, uint8_t{0});
  NewModule(*module);
  modified = 0;
  CommonInit(data, media, module, this);
  // A marker in place of a file name: SaveFile turns to Save As when it finds it, and TitleText
  // picks the new-dungeon title.
  path = EditNewDungeonPath;
  SetModuleDate(*module);
  ResetHover();
  ChangeLevelView();
  Verify(false);
}

void EditMapModel::OnFileOpen() {
  VYR_TRACE();
  if (!CheckForUnsavedChanges()) return;
  const std::string name = EditCurrentPrompt().AskFile(EditOpenRequest());
  // An empty name, or a file that IsFileText turns down, leaves the open dungeon alone, as nothing
  // has been removed yet.
  if (!name.empty() && IsFileText(name.c_str())) LoadFile(name);
}

// Removes the current dungeon before reading and without asking, so a caller must settle unsaved
// changes first, as OnFileOpen does. If the file can't be read, the module made for it is removed
// again and no dungeon is open.
void EditMapModel::LoadFile(const std::string& file) {
  VYR_TRACE(file);
  Busy busy(*this);
  RemoveModule();
  module = VYR_NEW(VyrModule, data, uint8_t{0});
  const int result = EditLoadDungeonText(*module, file.c_str());
  modified = 0;
  if (result != 0) {
    DisplayError(textCannotOpen);
    RemoveModule();
    ResetHover();
    RepaintMap();
    return;
  }
  CommonInit(data, media, module, this);
  path = file;
  AddToRecentFiles(path);
  ResetHover();
  ChangeLevelView();
  // Not a change: the file is as it was.
  EnsureItemIdentifiers(*module);
  Verify(false);
}

// True means that nothing stands in the way of going on, which includes having no dungeon to save.
// False means a cancelled file dialog or a failed write.
bool EditMapModel::SaveFile() {
  VYR_TRACE();
  Busy busy(*this);
  if (module == nullptr) return true;
  if (path == EditNewDungeonPath) return SaveFileAs();
  std::string refusal;
  // On failure modified keeps its value, so the next New or Open still asks about the changes.
  if (EditWriteDungeon(*module, path.c_str(), itemPile.count, itemPile.items, &refusal) != 0) {
    ShowSaveFailure(refusal);
    return false;
  }
  modified = 0;
  return true;
}

bool EditMapModel::SaveFileAs() {
  VYR_TRACE();
  if (module == nullptr) return true;
  const std::string name = EditCurrentPrompt().AskFile(EditSaveRequest(path));
  if (name.empty()) return false;
  // Begun only once the file dialog has been answered, and in force until the function returns.
  Busy busy(*this);
  std::string refusal;
  if (EditWriteDungeon(*module, name.c_str(), itemPile.count, itemPile.items, &refusal) != 0) {
    ShowSaveFailure(refusal);
    return false;
  }
  // Taken over only after the write succeeded. After a failed Save As, a plain Save still goes to
  // the former file.
  path = name;
  modified = 0;
  return true;
}

void EditMapModel::OnFileExportLevel() {
  VYR_TRACE();
  if (module == nullptr) return;
  const EditFileRequest request = EditExportRequest();
  // The extension is added before the comparison below, so the name that is checked is also the
  // name that is written.
  const std::string name = EditWithDefaultExtension(EditCurrentPrompt().AskFile(request), request.defaultExtension);
  if (name.empty()) return;
  // A picture must never replace the text it was drawn from, under whatever
  // name the file is reached; a new dungeon has no file yet.
  if (path != EditNewDungeonPath && FileIsSameFile(name.c_str(), path.c_str())) {
    DisplayError(utilFormat(textExportOverDungeon, name.c_str()));
    return;
  }
  Busy busy(*this);
  EditExportLevel(currentLevel, name.c_str());
}

// Goes by the counts from the error log. A single error or warning is enough to close an earlier
// summary, show the message and open a new summary. With none, it speaks only if reportClean is
// set, so New and Open stay quiet about a dungeon without findings.
void EditMapModel::Verify(bool reportClean) {
  VYR_TRACE(reportClean);
  EditLogEntry* const* entries = nullptr;
  int32_t count = 0;
  int32_t errors = 0;
  int32_t warnings = 0;
  EditGetLogs(&entries, &count, &errors, &warnings);
  if (errors > 0 || warnings > 0) {
    CloseVerify();
    EditCurrentPrompt().Message(captionVerify, textProblem, EditPromptIcon::Information, EditPromptButtons::Ok);
    if (module != nullptr) ShowVerify(EditVerifyRows(*module));
  } else if (reportClean) {
    EditCurrentPrompt().Message(captionVerify, textClean, EditPromptIcon::Information, EditPromptButtons::Ok);
  }
}

void EditMapModel::RemoveModule() {
  VYR_TRACE();
  // The modeless dialogs show the dungeon that goes.
  CloseVerify();
  EditCurrentCommandDialogs().CloseFind();
  if (module != nullptr) {
    // The pile goes first because destroying its items needs the module they belong to.
    DeleteItemPile();
    VYR_DELETE(module);
    CommonInit(data, media, nullptr, this);
  }
  modified = 0;
}

// Removes nothing: it marks the open dungeon as changed and puts the star in the title. Later
// calls return at once until a save, New or Open clears modified.
void EditMapModel::RemoveModuleChanged() {
  VYR_TRACE();
  if (module == nullptr || modified != 0) return;
  modified = 1;
  UpdateTitle();
}

// True lets the caller discard the dungeon: there is none, it has no changes, they were saved, or
// the user gave them up.
bool EditMapModel::CheckForUnsavedChanges() {
  VYR_TRACE();
  if (module == nullptr || modified == 0) return true;
  switch (EditCurrentPrompt().Message(EditCaptionEditor, textUnsaved, EditPromptIcon::Warning,
                                      EditPromptButtons::YesNoCancel)) {
    case EditPromptAnswer::Yes:
      // Asks for a file name even when the dungeon has one. Cancelling there or failing to write
      // returns false, and the dungeon stays open.
      return SaveFileAs();
    case EditPromptAnswer::No:
      return true;
    default:
      return false;
  }
}

void EditMapModel::DeleteItemPile() {
  VYR_TRACE(itemPile.count);
  // Without a module there is nothing to destroy the items in, so only the two lists are freed.
  for (int32_t i = 0; module != nullptr && i < itemPile.count; ++i) EditDestroyItem(*module, itemPile.items[i]);
  VYR_FREE(itemPile.items, ItemPileCategory);
  VYR_FREE(itemPile.leadsToSource, ItemPileCategory);
  // With the count at 0, a second call destroys no item again.
  itemPile.count = 0;
}

std::string EditMapModel::TitleText() const {
  if (path.empty()) return EditProductText;
  const char* mark = modified != 0 ? modifiedMark : "";
  if (path == EditNewDungeonPath) return utilFormat(titleNew, EditProductText, mark);
  const size_t slash = path.find_last_of('/');
  // Only the part after the last slash is shown: maps/crypt.txt gives crypt.txt, and a path
  // without a slash is used whole.
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  return utilFormat(titleNamed, EditProductText, file.c_str(), mark);
}
