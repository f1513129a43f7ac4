/*
 * Runs the script commands that open pickers and drive the open dialog, and prints results to
 * standard output. A pick goes by its kind to one selection function and then prints the outcome
 * and the text; the other dialog verbs are passed to the view that is open at that moment. False
 * with no problem set means the verb is not handled here. Some failures return true, so a caller
 * has to look at problem as well.
 */
#include "editor/pickers/VyrEditDialogScript.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditDlgEditUniqueID.h"
#include "editor/core/VyrEditPickers.h"
#include "editor/core/VyrEditReferences.h"
#include "editor/pickers/VyrEditDialogView.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDialogScript")

namespace {

// Two steps: find turns the identifier into a number and lookup turns that into the record. An
// empty identifier gives null without a search.
template <typename Record>
Record* Found(Record* (*lookup)(int32_t), int32_t (*find)(const std::string&), const std::string& id) {
  return id.empty() ? nullptr : lookup(find(id));
}

// The flush lets a program reading through a pipe see the line at once, not when the buffer fills.
void Picked(bool ok, const std::string& text) {
  printf("picked %s %s\n", ok ? "ok" : "cancel", text.c_str());
  fflush(stdout);
}

bool Pick(const std::string& rest, std::string* problem) {
  VYR_TRACE(rest);
  std::istringstream words(rest);
  std::string kind;
  std::string mode;
  std::string id;
  words >> kind >> mode;
  // The identifier is the rest of the line and may hold spaces: "object 2 Iron Key" gives kind
  // "object", mode "2" and id "Iron Key".
  std::getline(words >> std::ws, id);
  VyrData* data = EditCommonContext.data;
  VyrModule* module = EditCommonContext.module;
  if (data == nullptr) {
    *problem = "no catalogue";
    return false;
  }
  // atoi gives 0 for a mode that is no number, so the uniqueid kind can use the same word as text.
  const int32_t number = atoi(mode.c_str());
  std::string text = id.empty() ? "NULL" : id;
  if (kind == "object") {
    ObjectDefinition* reference = Found(EditObjectRecord, VyrEditCommon::GetObjectFromUniqueID, id);
    // Picked takes text by reference, so it prints what the selection left there, not the text
    // from before the call.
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
      const int16_t index = module->GetCharFromUniqueID(id.c_str(), false);
      if (index >= 0) reference = module->characters[index];
    }
    Picked(SelectUnusedCharacter(&text, reference), text);
  } else if (kind == "text") {
    // Here the rest is a limit and then the text: "text 1 40 Hello there" gives number 1, chars 40
    // and text "Hello there".
    std::istringstream limits(id);
    int32_t chars = 0;
    limits >> chars;
    std::getline(limits >> std::ws, text);
    Picked(VyrEditCommon::SelectText(text, static_cast<uint32_t>(number), chars), text);
  } else if (kind == "uniqueid") {
    std::string chosen;
    const int32_t added = EditNewUniqueID(mode, &chosen);
    Picked(added >= 0, chosen);
  } else {
    *problem = "unknown picker: " + kind;
  }
  return true;
}

}  // namespace

bool VyrEditDialogCommand(const std::string& verb, const std::string& rest, std::string* problem) {
  if (verb == "pick") return Pick(rest, problem);
  if (verb == "views") {
    for (const auto& view : VyrEditDialogViews()) printf("view %s\n", view.first.c_str());
    fflush(stdout);
    return true;
  }
  if (verb != "choose" && verb != "set" && verb != "press" && verb != "dclick" && verb != "dstate") return false;
  VyrEditDialogView* view = VyrEditOpenDialogView();
  if (view == nullptr) {
    *problem = "no dialog for: " + verb;
    return true;
  }
  bool done = true;
  if (verb == "choose") {
    done = view->ScriptChoose(rest);
  } else if (verb == "set") {
    // "LABEL = VALUE"; the value may be empty.
    const size_t equals = rest.find(" =");
    // For "Name = Iron" the separator is found at 4, the value starts at 6 as " Iron", and one
    // space is dropped; further leading spaces belong to the value.
    std::string value = equals == std::string::npos ? std::string() : rest.substr(equals + 2);
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    done = equals != std::string::npos && view->ScriptSet(rest.substr(0, equals), value);
  } else if (verb == "press") {
    done = view->ScriptPress(rest);
  } else if (verb == "dclick") {
    done = view->ScriptDoubleClick();
  } else {
    view->ScriptState();
  }
  if (!done) *problem = "the dialog has nothing for: " + verb + " " + rest;
  return true;
}
