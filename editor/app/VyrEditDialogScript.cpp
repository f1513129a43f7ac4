/*
 * Runs one script command per call. VyrEditDialogCommand compares the verb with those it knows and
 * then starts a dialog (pick, form, item), prints a report (sight, dialogs, views) or drives the
 * dialog already open through its view. The data and module come from EditCommonContext, so they
 * must be set there before a command that needs them. Results go to stdout as lines, and a failure
 * is described in problem.
 */
#include "editor/app/VyrEditDialogScript.h"

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "editor/app/VyrEditInSight.h"
#include "editor/app/VyrEditKeyTyping.h"
#include "editor/app/VyrEditModalDialog.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/forms/EditForm.h"
#include "editor/core/forms/EditFormSample.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/dialogs/VyrEditDialogView.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDialogScript")

namespace {

// Goes from identifier to index with find, then from index to record with lookup. An empty
// identifier gives null without calling either, and the picker then gets no reference.
template <typename Record>
Record* Found(Record* (*lookup)(int32_t), int32_t (*find)(const std::string&), const std::string& id) {
  return id.empty() ? nullptr : lookup(find(id));
}

// The text must stay a reference. Callers write Picked(SelectObject(&text, ...), text), and C++
// does not fix which argument is evaluated first, so a copy could be taken before the picker
// changes the string.
void Picked(bool ok, const std::string& text) {
  printf("picked %s %s\n", ok ? "ok" : "cancel", text.c_str());
  // Output to a pipe is held back in a buffer, so without the flush a waiting script would not see
  // the line yet.
  fflush(stdout);
}

bool Pick(const std::string& rest, std::string* problem) {
  VYR_TRACE(rest);
  std::istringstream words(rest);
  std::string kind;
  std::string mode;
  std::string id;
  words >> kind >> mode;
  // The ID is the whole remainder, so it may contain blanks. With nothing left it stays empty.
  std::getline(words >> std::ws, id);
  VyrData* data = EditCommonContext.data;
  VyrModule* module = EditCommonContext.module;
  if (data == nullptr) {
    *problem = "no catalogue";
    return false;
  }
  // A mode that is missing or not a number becomes 0.
  const int32_t number = atoi(mode.c_str());
  // The picker gets the text to overwrite. If it leaves it alone, the printed line shows the ID as
  // given, or NULL when there was none.
  std::string text = id.empty() ? "NULL" : id;
  if (kind == "object") {
    ObjectDefinition* reference = Found(EditObjectRecord, VyrEditCommon::GetObjectFromUniqueID, id);
    Picked(SelectObject(&text, reference, number), text);
  } else if (kind == "bitmap") {
    BitmapDefinition* reference = Found(EditBitmapRecord, VyrEditCommon::GetBitmapFromUniqueID, id);
    Picked(SelectBitmap(&text, reference, number, 32, 32, true), text);
  } else if (kind == "action") {
    ActionDefinition* reference = Found(EditActionRecord, VyrEditCommon::GetActionFromUniqueID, id);
    Picked(SelectAction(&text, reference, number), text);
  } else if (kind == "method") {
    MethodDefinition* reference = Found(EditMethodRecord, VyrEditCommon::GetMethodFromUniqueID, id);
    Picked(SelectMethod(&text, reference, number), text);
  } else if (kind == "sound") {
    SoundDefinition* reference = Found(EditSoundRecord, VyrEditCommon::GetSoundFromUniqueID, id);
    Picked(SelectSound(&text, reference, number), text);
  } else if (kind == "wallset") {
    WallsetDefinition* reference = Found(EditWallsetRecord, VyrEditCommon::GetWallsetFromUniqueID, id);
    Picked(SelectWallset(&text, reference, number), text);
  } else if (kind == "character") {
    CharacterRecord* reference = nullptr;
    if (module != nullptr && !id.empty()) {
      // A negative index leaves the reference null, the same as when there is no module or no ID.
      const int16_t index = module->GetCharFromUniqueID(id.c_str(), false);
      if (index >= 0) reference = module->characters[index];
    }
    Picked(SelectUnusedCharacter(&text, reference), text);
  } else if (kind == "text") {
    // Both limits, then the text: all that follows them, none when nothing does.
    std::istringstream limits(mode + " " + id);
    // The split above has already cut the first limit off, so both parts are joined and read
    // again: "text 3 40 Hello there" arrives as mode "3" and id "40 Hello there", and gives 3, 40
    // and "Hello there".
    int32_t lines = 0;
    int32_t chars = 0;
    if (!(limits >> lines >> chars)) {
      *problem = "no LINES CHARS: pick " + rest;
      return true;
    }
    // Still holds the id, here "40 Hello there". When no text follows the limits, getline leaves
    // the string as it was, so without the clear the limit itself would become the text.
    text.clear();
    std::getline(limits >> std::ws, text);
    Picked(VyrEditCommon::SelectText(text, static_cast<uint32_t>(lines), chars), text);
  } else if (kind == "uniqueid") {
    std::string chosen;
    // For this kind the mode is the proposed identifier, not a number. A negative result is
    // printed as cancel.
    const int32_t added = EditNewUniqueID(mode, &chosen);
    Picked(added >= 0, chosen);
  } else {
    *problem = "unknown picker: " + kind;
  }
  return true;
}

// The sample form on a fresh record; prints what OK wrote.
void Form(const std::string& rest) {
  VYR_TRACE(rest);
  EditFormSampleRecord record;
  // The record is declared before the dialog and so outlives it; the values printed below are read
  // from it after the run.
  CDlgFormSample dialog(record, rest == "edit");
  dialog.data = EditCommonContext.data;
  dialog.module = EditCommonContext.module;
  const bool ok = EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
  std::string object;
  SetEditBoxValueObject(object, record.object);
  printf("form %s name=%s count=%d offset=%d kind=%d limited=%d line=%d object=%s edits=%d\n", ok ? "ok" : "cancel",
         record.name.c_str(), record.count, record.offset, record.kind, record.limited ? 1 : 0, record.line,
         object.c_str(), dialog.edits);
  fflush(stdout);
}

// The property dialog of the item of the identifier, found on the cells of
// every level.
bool Item(const std::string& identifier, std::string* problem) {
  VYR_TRACE(identifier);
  VyrModule* module = EditCommonContext.module;
  if (module == nullptr) {
    *problem = "no dungeon";
    return true;
  }
  for (int32_t level = 0; level < module->levelCount; ++level) {
    bool found = false;
    EditForEachItem(*module, level, false, [&](int16_t item, int32_t x, int32_t y) {
      const char* own = module->items[item].identifier;
      // The callback has no way to stop the walk, so once found is set it skips the remaining
      // items and only the first match opens a dialog. The null test must come before the
      // comparison, since a std::string can't be compared with a null pointer.
      if (found || own == nullptr || identifier != own) return;
      found = true;
      const bool changed =
          EditItem(item, static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level), false);
      printf("item %s %s\n", identifier.c_str(), changed ? "ok" : "cancel");
      fflush(stdout);
    });
    // Ends the search at the first level with a match, even when the dialog was cancelled.
    if (found) return true;
  }
  *problem = "no item: " + identifier;
  return true;
}

// What the open dialog shows of its controls, page by page: the modal one
// on top, else each modeless one shown.
bool Sight(std::string* problem) {
  VYR_TRACE();
  std::vector<wxDialog*> dialogs;
  if (wxDialog* modal = InnermostModalDialog()) {
    dialogs.push_back(modal);
  } else {
    for (wxWindow* window : wxTopLevelWindows) {
      // The cast gives null for frames and other top-level windows that aren't dialogs.
      wxDialog* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog != nullptr && dialog->IsShown()) dialogs.push_back(dialog);
    }
  }
  if (dialogs.empty()) *problem = "no dialog for: sight";
  for (wxDialog* dialog : dialogs) {
    // Looking turns the pages of a notebook and afterwards puts the page that was in front back.
    // The unseen lines come before the sight line, which thus closes the report on its dialog.
    const VyrEditSight sight = VyrEditLookAt(*dialog);
    for (const std::string& line : sight.unseen) printf("unseen %s\n", line.c_str());
    const VyrEditDialogView* view = dynamic_cast<const VyrEditDialogView*>(dialog);
    printf("sight %s %d %s\n", view != nullptr ? view->ModelName() : "-", sight.pages,
           dialog->GetTitle().utf8_str().data());
  }
  fflush(stdout);
  return true;
}

}  // namespace

bool VyrEditDialogCommand(const std::string& verb, const std::string& rest, std::string* problem) {
  if (verb == "pick") return Pick(rest, problem);
  if (verb == "form") {
    Form(rest);
    return true;
  }
  if (verb == "item") return Item(rest, problem);
  if (verb == "sight") return Sight(problem);
  if (verb == "dialogs") {
    for (const EditDialogClass& dialog : EditDialogClasses()) printf("class %s\n", dialog.name);
    fflush(stdout);
    return true;
  }
  if (verb == "views") {
    for (const auto& view : VyrEditDialogViews()) printf("view %s\n", view.first.c_str());
    fflush(stdout);
    return true;
  }
  // Any other verb leaves here before a dialog is looked for. This list and the chain below must
  // agree: the chain's last else takes whatever it doesn't name, which is now only dstate.
  if (verb != "choose" && verb != "set" && verb != "type" && verb != "press" && verb != "dclick" &&
      verb != "dstate" && verb != "escape" && verb != "closebox" && verb != "tab") {
    return false;
  }
  VyrEditDialogView* view = VyrEditOpenDialogView();
  if (view == nullptr) {
    *problem = "no dialog for: " + verb;
    return true;
  }
  // Stays true for escape, closebox and dstate, whose calls give no result to check.
  bool done = true;
  if (verb == "choose") {
    done = view->ScriptChoose(rest);
  } else if (verb == "set") {
    // "LABEL = VALUE"; the value may be empty.
    const size_t equals = rest.find(" =");
    // The first " =" splits the line, so "Name = a = b" gives the label "Name" and the value "a =
    // b". One blank after the sign is dropped and further ones are kept; "Name =" gives an empty
    // value.
    std::string value = equals == std::string::npos ? std::string() : rest.substr(equals + 2);
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    // Without a " =" the view isn't called, and the command is reported as failed.
    done = equals != std::string::npos && view->ScriptSet(rest.substr(0, equals), value);
  } else if (verb == "type") {
    // "LABEL = TEXT": the box's text selected, as a person selects it to
    // type over it, then the text typed key by key.
    const size_t equals = rest.find(" =");
    std::string text = equals == std::string::npos ? std::string() : rest.substr(equals + 2);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    wxTextCtrl* box = equals == std::string::npos ? nullptr : view->ScriptBox(rest.substr(0, equals));
    if (box != nullptr) box->SelectAll();
    done = box != nullptr && TypeKeys(*box, text);
  } else if (verb == "press") {
    done = view->ScriptPress(rest);
  } else if (verb == "escape") {
    // The key as the dialog meets it, before any control.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(view);
    view->ProcessWindowEvent(key);
  } else if (verb == "tab") {
    done = view->ScriptTab(rest);
  } else if (verb == "closebox") {
    // Sends the close event, so the dialog's own handler decides what happens, as with the real
    // close box.
    view->Close();
  } else if (verb == "dclick") {
    done = view->ScriptDoubleClick();
  } else {
    view->ScriptState();
  }
  if (!done) *problem = "the dialog has nothing for: " + verb + " " + rest;
  return true;
}
