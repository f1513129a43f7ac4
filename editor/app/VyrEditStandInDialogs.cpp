/*
 * Carries out the dialog requests that the editor's commands make through the EditCommandDialogs
 * interface. Level selection, level editing, tile contents, main data and description are handed
 * to the functions or dialogs that do the work, and their result goes back to the caller. A module
 * dialog runs its registered runner if it has one; otherwise the test script's queued answer
 * decides. The Find requests go to the application's map view.
 */
#include "editor/app/VyrEditStandInDialogs.h"

#include <cstdio>
#include <string>

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditScript.h"
#include "editor/app/VyrEditView.h"
#include "editor/core/EditModuleDialogTable.h"
#include "editor/core/VyrEditDlgEdit.h"
#include "editor/core/VyrEditDlgEditLevel.h"
#include "editor/core/VyrEditDlgEditLevelRandom.h"
#include "editor/core/VyrEditDlgEditMain.h"
#include "editor/core/VyrEditDlgLevelSelect.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditStandInDialogs")

bool VyrEditStandInDialogs::Answer(const char* name) {
  // Without a script, without a queued answer, or with any answer other than exactly "ok", the
  // dialog counts as cancelled.
  VYR_TRACE(name);
  std::string answer;
  const bool ok = script_ != nullptr && script_->TakeDialogAnswer(&answer) && answer == "ok";
  printf("dialog %s %s\n", name, ok ? "ok" : "cancel");
  // Flushed at once so that a reader of piped output sees the line while the editor is still
  // running.
  fflush(stdout);
  return ok;
}

// Select Level is the real dialog.
bool VyrEditStandInDialogs::SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) {
  // The leading :: is needed: without it the name would mean this method, which would call itself
  // without end.
  return ::SelectLevel(data, module, current, chosen);
}

bool VyrEditStandInDialogs::EditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) {
  return EditRunEditLevel(data, module, level, number);
}

bool VyrEditStandInDialogs::AddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) {
  return EditRunAddRandomLevel(data, module, level, number);
}

// Tile Contents is the real dialog.
bool VyrEditStandInDialogs::TileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level,
                                         int32_t item) {
  VYR_TRACE(x, y, level, item);
  CDlgEdit dialog;
  dialog.data = &data;
  dialog.module = &module;
  dialog.x = x;
  dialog.y = y;
  dialog.level = level;
  // The dialog holds the item in 16 bits, so larger values do not survive the cast.
  dialog.currentItem = static_cast<int16_t>(item);
  EditCurrentDialogs().Run(dialog);
  // The caller learns whether the dialog marked a change; what Run returns is not used.
  return dialog.changed;
}

bool VyrEditStandInDialogs::MainData(VyrData& data, VyrModule& module, EditMainData& values) {
  return EditRunMainData(data, module, values);
}

bool VyrEditStandInDialogs::Description(VyrData& data, VyrModule& module, EditDescriptionData& values) {
  return EditRunDescription(data, module, values);
}

bool VyrEditStandInDialogs::ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
  // The runner is looked up by the dialog's name; null means none is registered, and the script
  // answers instead.
  if (EditModuleDialogRunner run = EditFindModuleDialog(dialog.name)) return run(data, module, dialog);
  return Answer(dialog.name);
}

// Find is the real dialog, owned by the map view.
void VyrEditStandInDialogs::OpenFind(VyrData&, VyrModule& module) {
  if (wxGetApp().mapView != nullptr) wxGetApp().mapView->OpenFind(module);
}

void VyrEditStandInDialogs::CloseFind() {
  if (wxGetApp().mapView != nullptr) wxGetApp().mapView->CloseFind();
}
