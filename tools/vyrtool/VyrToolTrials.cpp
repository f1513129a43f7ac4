// vyrtool trials IN.txt OUT.txt --seed N [--objects N] [--held-one-in N]
// [--data DIR]: writes the trial dungeon of a dungeon text, as the world's
// random driver makes one for a seed (game/world/harness/WorldTrialDungeon.h):
// trial object types of every kind that has conversions, whose every
// conversion runs one of the catalogue's actions, a handful of them laid
// around the party and at its mirrors, plates under the party's cells that
// set off walls' actions, now and then with a container of an object of
// every other kind. Its text is placed at the run's end, as every output.
#include <climits>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "game/world/harness/WorldTrialDungeon.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolTrials")

namespace {

int RunTrials(const VyrToolArguments& arguments);

const VyrToolCommand trialsCommand(
    "trials", "IN.txt OUT.txt --seed N [--objects N] [--held-one-in N] [--data DIR]",
    "writes OUT.txt, the dungeon text IN.txt with N trial objects drawn by the seed (default 12): "
    "object types of every kind that has conversions, whose every conversion runs one action of "
    "the catalogue with object types of one kind, standard objects laid at its mirrors (or on its "
    "entrance and in front of the party), monsters, doors, floor and wall items around the party; "
    "and plates under the party's cells, operated by the bones, the party and the trials, that set "
    "off walls' actions; one seed in --held-one-in (default 8, 0 never) also lays a container of "
    "an object of every other kind; against the "
    "installation in DIR (default: here); exit 1 when IN.txt or OUT.txt does not compile",
    RunTrials);

int RunTrials(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string in, out;
  std::string folder = ".";
  WorldTrialChoices choices;
  const int read = VyrToolOptions(trialsCommand)
                       .Word("IN.txt", VyrToolPath(&in))
                       .Word("OUT.txt", VyrToolPath(&out))
                       .Data(&folder)
                       .Option("--objects", "N", VyrToolInteger(0, INT_MAX, &choices.objects))
                       .Option("--held-one-in", "N", VyrToolInteger(0, INT_MAX, &choices.heldOneIn))
                       .Seed(&choices.seed, VyrToolOptions::Required)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  const int checked = VyrToolCheckTextFiles(trialsCommand, in, out, folder);
  if (checked != VyrToolDone) return checked;
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  if (!VyrToolLoadInstallation(trialsCommand, *data, folder, true)) return VyrToolFailed;
  utilTrackedPtr<VyrModule> loaded;
  WorldTrialFault fault;
  if (!MakeWorldTrialDungeon(*data, in, out, choices, &loaded, &fault)) {
    return VyrToolError(trialsCommand, fault.file, fault.what);
  }
  return VyrToolDone;
}

}  // namespace
