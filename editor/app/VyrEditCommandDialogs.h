// The dialogs the map view's level, tile, setup, resource and
// random-content commands run in the editor's window.
#pragma once

#include "editor/core/map/EditCommandDialogs.h"

// Implements the EditCommandDialogs interface, so that code holding only the interface can run
// these dialogs without knowing the windows behind them. The class has no state of its own: each
// call is handed the data and module it works on by reference. SelectLevel also takes a pointer
// for the chosen level.
class VyrEditCommandDialogs : public EditCommandDialogs {
 public:
  bool SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) override;
  bool EditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) override;
  bool AddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) override;
  bool TileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level, int32_t item) override;
  bool MainData(VyrData& data, VyrModule& module, EditMainData& values) override;
  bool Description(VyrData& data, VyrModule& module, EditDescriptionData& values) override;
  bool ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) override;
  void OpenFind(VyrData& data, VyrModule& module) override;
  void CloseFind() override;
};
