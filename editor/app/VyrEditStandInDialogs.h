// Stand-ins for the dialogs of the level, setup, resource and
// random-content commands until the dialogs themselves come: each names
// itself on standard output and is answered by the test script's "dialog
// ok|cancel" (cancelled when none is queued or no script runs). OK leaves
// what the dialog was given as it was.
#pragma once

#include "editor/core/EditCommandDialogs.h"

class VyrEditScript;

class VyrEditStandInDialogs : public EditCommandDialogs {
 public:
  explicit VyrEditStandInDialogs(VyrEditScript* script) : script_(script) {}
  bool SelectLevel(VyrData& data, VyrModule& module, int32_t current, int32_t* chosen) override;
  bool EditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) override;
  bool AddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) override;
  bool TileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level, int32_t item) override;
  bool MainData(VyrData& data, VyrModule& module, EditMainData& values) override;
  bool Description(VyrData& data, VyrModule& module, EditDescriptionData& values) override;
  bool ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) override;
  void OpenFind(VyrData& data, VyrModule& module) override;
  void CloseFind() override;

 private:
  // Names the dialog and takes the script's answer; true for OK.
  bool Answer(const char* name);
  VyrEditScript* script_;
};
