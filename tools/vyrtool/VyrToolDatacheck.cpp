// vyrtool datacheck DIR: loads the installation in DIR the way the game
// does, without screen or sound, and reports what it holds.
#include <cstdio>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolDatacheck")

namespace {

// The loader's log is disabled, so messages reach no host; the count comes
// with the close.
int32_t criticalCount = 0;

void CountCriticals(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  criticalCount += criticals;
}

template <typename Record>
int ReportSlots(const char* title, Record* const* slots, const char* const* names, int count) {
  VYR_TRACE(title, count);
  int bound = 0;
  for (int i = 0; i < count; ++i) bound += slots[i] != nullptr ? 1 : 0;
  printf("%s %d/%d\n", title, bound, count);
  for (int i = 0; i < count; ++i) {
    if (slots[i] == nullptr) printf("  unbound: %s\n", names[i]);
  }
  return count - bound;
}

int RunDatacheck(const VyrToolArguments& arguments);

const VyrToolCommand datacheckCommand(
    "datacheck", "DIR",
    "loads DIR/Data/ without screen or sound, prints what it holds; exit 0 when every file loads "
    "and every slot is bound", RunDatacheck);

int RunDatacheck(const VyrToolArguments& arguments) {
  VYR_TRACE();
  if (arguments.size() != 1) return VyrToolUsageError(datacheckCommand);
  const std::string& folder = arguments[0];
  if (!VyrToolInputFolder(datacheckCommand, folder) || !VyrToolHasInstallation(datacheckCommand, folder, false)) {
    return VyrToolFailed;
  }
  VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
  callbacks.CloseErrorLog = CountCriticals;
  criticalCount = 0;
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, callbacks));

  int failedSteps = 0;
  // Every step runs, so that one bad file does not hide what the others hold.
  for (const InitStep& step : InitSteps) {
    const int result = step.run(*data, folder.c_str());
    if (result == 0) continue;
    // After a bad file the later ones may fail for want of what it holds;
    // only damage of their own is worth a line.
    if (++failedSteps == 1 || !VyrToolBundleProblem(InitPath(folder.c_str(), step.file)).empty()) {
      VyrToolInstallationStepError(datacheckCommand, folder, step.file, result);
    }
  }
  printf("unique IDs %d (sorted %d)\n", data->uniqueIds.count, data->uniqueIds.sortedCount);
  printf("tiles %d\ninterface elements %d\nbitmaps %d\nsounds %d\n", data->tiles.count, data->interfaces.count,
         data->bitmaps.count, data->sounds.count);
  printf("actions %d\nmethods %d\nobjects %d\nspells %d\n", data->actions.count, data->methods.count,
         data->objects.count, data->spells.count);
  int unbound = 0;
  unbound += ReportSlots("action slots", data->actionSlots, ActionSlotNames, ActionSlotCount);
  unbound += ReportSlots("special objects", data->specialObjects, SpecialObjectNames, SpecialObjectCount);
  unbound += ReportSlots("tiles", data->wellKnownTiles, WellKnownTileNames, WellKnownTileCount);
  unbound += ReportSlots("sounds", data->wellKnownSounds, WellKnownSoundNames, WellKnownSoundCount);
  unbound += ReportSlots("intro elements", data->introElements, IntroElementNames, IntroElementCount);
  unbound += ReportSlots("mouse pointers", data->mousePointers, MousePointerNames, MousePointerCount);
  printf("critical messages %d\n", criticalCount);
  if (failedSteps > 0) return VyrToolFailed;
  if (unbound > 0 || criticalCount > 0) {
    return VyrToolError(datacheckCommand, folder,
                        std::to_string(unbound) + " slots unbound, " + std::to_string(criticalCount) +
                            " critical messages");
  }
  return VyrToolDone;
}

}  // namespace
