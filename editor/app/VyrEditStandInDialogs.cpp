#include "editor/app/VyrEditStandInDialogs.h"

#include <cstdio>
#include <string>

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditScript.h"
#include "editor/app/VyrEditView.h"
#include "editor/core/EditModuleDialogTable.h"
#include "editor/core/VyrEditDlgEdit.h"
#include "editor/core/VyrEditDlgLevelSelect.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditStandInDialogs")

bool VyrEditStandInDialogs::Answer(const char* name) {
  VYR_TRACE(name);
  std::string answer;
  const bool ok = script_ != nullptr && script_->TakeDialogAnswer(&answer) && answer == "ok";
  printf("dialog %s %s\n", name, ok ? "ok" : "cancel");
  fflush(stdout);
  return ok;
}

// Select Level is the real dialog.
bool VyrEditStandInDialogs::SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) {
  return ::SelectLevel(data, module, current, chosen);
}

bool VyrEditStandInDialogs::EditLevel(VyrData&, VyrModule&, LevelRecord&, int32_t) {
  return Answer("CDlgEditLevel");
}

bool VyrEditStandInDialogs::AddRandomLevel(VyrData&, VyrModule&, LevelRecord&, int32_t) {
  return Answer("CDlgEditLevelRandom");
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
  dialog.currentItem = static_cast<int16_t>(item);
  EditCurrentDialogs().Run(dialog);
  return dialog.changed;
}

bool VyrEditStandInDialogs::MainData(VyrData&, VyrModule&, EditMainData&) { return Answer("CDlgEditMain"); }

bool VyrEditStandInDialogs::Description(VyrData&, VyrModule&, EditDescriptionData&) {
  return Answer("CDlgEditDescription");
}

bool VyrEditStandInDialogs::ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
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
