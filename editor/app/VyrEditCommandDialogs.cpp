/*
 * Carries the map view's dialog requests over to the functions and the window that serve them. The
 * editing commands forward their arguments unchanged and hand back the bool they get, and nothing
 * is stored between calls. ModuleDialog finds its function by the dialog's name, while the Find
 * pair goes to the map view of the running app.
 */
#include "editor/app/VyrEditCommandDialogs.h"

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditView.h"
#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/core/moduledialogs/EditModuleDialogTable.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevel.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevelRandom.h"
#include "editor/core/moduledialogs/VyrEditDlgEditMain.h"
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditCommandDialogs")

bool VyrEditCommandDialogs::SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) {
  // The leading :: is needed: a plain SelectLevel would name this member and call itself without
  // end.
  return ::SelectLevel(data, module, current, chosen);
}

bool VyrEditCommandDialogs::EditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) {
  return EditRunEditLevel(data, module, level, number);
}

bool VyrEditCommandDialogs::AddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) {
  return EditRunAddRandomLevel(data, module, level, number);
}

bool VyrEditCommandDialogs::TileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level,
                                         int32_t item) {
  return EditRunTileContents(data, module, x, y, level, item);
}

bool VyrEditCommandDialogs::MainData(VyrData& data, VyrModule& module, EditMainData& values) {
  return EditRunMainData(data, module, values);
}

bool VyrEditCommandDialogs::Description(VyrData& data, VyrModule& module, EditDescriptionData& values) {
  return EditRunDescription(data, module, values);
}

bool VyrEditCommandDialogs::ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
  EditModuleDialogRunner run = EditFindModuleDialog(dialog.name);
  // A name with no runner returns false without a call, so to the caller it looks the same as a
  // runner that returned false.
  return run != nullptr && run(data, module, dialog);
}

// Find is modeless, owned by the map view.
void VyrEditCommandDialogs::OpenFind(VyrData&, VyrModule& module) {
  // Without a map view nothing opens, and the void return gives the caller no sign of it.
  if (wxGetApp().mapView != nullptr) wxGetApp().mapView->OpenFind(module);
}

void VyrEditCommandDialogs::CloseFind() {
  if (wxGetApp().mapView != nullptr) wxGetApp().mapView->CloseFind();
}
