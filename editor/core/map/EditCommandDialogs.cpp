/*
 * Keeps the one set of dialogs that the map commands run, behind a pointer shared by the whole
 * program. It starts at a built-in set that cancels and returns there when null is set, so the
 * getter has an object to refer to even before the shell sets one.
 */
#include "editor/core/map/EditCommandDialogs.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditCommandDialogs")

namespace {

// Without dialogs: every one is cancelled.
class CancellingCommandDialogs : public EditCommandDialogs {
 public:
  // chosen is left unwritten, so a caller may read it only after true.
  bool SelectLevel(VyrData&, VyrModule&, int32_t, int32_t*) override { return false; }
  bool EditLevel(VyrData&, VyrModule&, LevelRecord&, int32_t) override { return false; }
  bool AddRandomLevel(VyrData&, VyrModule&, LevelRecord&, int32_t) override { return false; }
  bool TileContents(VyrData&, VyrModule&, int32_t, int32_t, int32_t, int32_t) override { return false; }
  bool MainData(VyrData&, VyrModule&, EditMainData&) override { return false; }
  bool Description(VyrData&, VyrModule&, EditDescriptionData&) override { return false; }
  bool ModuleDialog(VyrData&, VyrModule&, const EditModuleDialog&) override { return false; }
  void OpenFind(VyrData&, VyrModule&) override {}
  void CloseFind() override {}
};

CancellingCommandDialogs cancellingCommandDialogs;
EditCommandDialogs* currentCommandDialogs = &cancellingCommandDialogs;

}  // namespace

void EditSetCommandDialogs(EditCommandDialogs* dialogs) {
  VYR_TRACE(dialogs);
  currentCommandDialogs = dialogs != nullptr ? dialogs : &cancellingCommandDialogs;
}

EditCommandDialogs& EditCurrentCommandDialogs() { return *currentCommandDialogs; }
