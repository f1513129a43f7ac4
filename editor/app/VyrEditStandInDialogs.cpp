#include "editor/app/VyrEditStandInDialogs.h"

#include <cstdio>
#include <string>

#include "editor/app/VyrEditScript.h"
#include "editor/core/EditModuleDialogTable.h"
#include "editor/core/VyrEditDlgEdit.h"
#include "editor/core/VyrEditDlgEditLevel.h"
#include "editor/core/VyrEditDlgEditLevelRandom.h"
#include "editor/core/VyrEditDlgEditMain.h"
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

bool VyrEditStandInDialogs::SelectLevel(VyrData&, VyrModule&, int32_t current, int32_t* chosen) {
  *chosen = current;
  return Answer("CDlgLevelSelect");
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
  dialog.currentItem = static_cast<int16_t>(item);
  EditCurrentDialogs().Run(dialog);
  return dialog.changed;
}

bool VyrEditStandInDialogs::MainData(VyrData& data, VyrModule& module, EditMainData& values) {
  return EditRunMainData(data, module, values);
}

bool VyrEditStandInDialogs::Description(VyrData& data, VyrModule& module, EditDescriptionData& values) {
  return EditRunDescription(data, module, values);
}

bool VyrEditStandInDialogs::ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
  if (EditModuleDialogRunner run = EditFindModuleDialog(dialog.name)) return run(data, module, dialog);
  return Answer(dialog.name);
}

void VyrEditStandInDialogs::OpenFind(VyrData&, VyrModule&) {
  printf("dialog CDlgFind\n");
  fflush(stdout);
}
