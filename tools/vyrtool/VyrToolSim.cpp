// vyrtool sim MODULE --data DIR --ticks N --seed S [--after-setup] [--script FILE]
// [--draws] [--save FILE]: plays a module or saved game headless for N steps
// of the in-dungeon states and prints what the world asked of its host, the
// world's state and the module as vyrtool dump prints it. The seed is set
// before the load (which draws once per item), or with --after-setup once
// the new game is set up (or the saved game resumed).
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/harness/WorldRunner.h"
#include "game/world/harness/WorldValueNames.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleDump.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolSim")

namespace {

int RunSim(const VyrToolArguments& arguments);

const VyrToolCommand simCommand(
    "sim",
    "MODULE --data DIR --ticks N --seed S [--after-setup] [--script FILE] [--draws] [--save FILE]",
    "plays a module or saved game headless for N ticks and prints the host calls, the world's "
    "state and the module; --after-setup seeds once the new game is set up, not before the load; "
    "--draws logs every random draw with the function that drew",
    RunSim);

struct SimOptions {
  std::string module, data, script, save;
  int ticks = 0;
  uint32_t seed = 0;
  bool afterSetup = false;
  bool draws = false;
};

void PrintRun(const WorldRecordingHost& host, const WorldRunner& runner, VyrModule& module) {
  VYR_TRACE();
  printf("host:\n");
  for (const std::string& line : host.log) printf("%s\n", line.c_str());
  for (const auto& count : host.counts) printf("calls %s %d\n", count.first.c_str(), count.second);
  printf("state:\nsteps %d\n", runner.Steps());
  if (!runner.Ended().empty()) printf("ended %s\n", runner.Ended().c_str());
  VyrToolPrint(DumpWorldState());
  printf("module:\n");
  VyrToolPrint(DumpModule(module));
}

int RunSim(const VyrToolArguments& arguments) {
  VYR_TRACE();
  SimOptions options;
  const int read = VyrToolOptions(simCommand)
                       .Word("MODULE", VyrToolPath(&options.module))
                       .Data(&options.data, VyrToolOptions::Required)
                       .Option("--ticks", "N", VyrToolInteger(0, INT32_MAX, &options.ticks), VyrToolOptions::Required)
                       .Option("--seed", "S", VyrToolSeed(&options.seed), VyrToolOptions::Required)
                       .Flag("--after-setup", &options.afterSetup)
                       .Option("--script", "FILE", VyrToolPath(&options.script))
                       .Flag("--draws", &options.draws)
                       .Option("--save", "FILE", VyrToolPath(&options.save))
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  const int checked = VyrToolRunFiles(simCommand)
                          .MaybeSavedGame(options.module)
                          .Input(options.script)
                          .Installation(options.data)
                          .Output(options.save)
                          .Check();
  if (checked != VyrToolDone) return checked;

  WorldRecordingHost host;
  WorldRunner runner(host);
  std::string error;
  std::string script;
  if (!options.script.empty() && !FileReadAllText(options.script.c_str(), &script)) {
    return VyrToolError(simCommand, options.script, "cannot be read");
  }
  if (!runner.SetScript(script, &error)) {
    return VyrToolError(simCommand, options.script, error);
  }

  if (!options.afterSetup) RandSetSeed(options.seed);
  runner.LogDraws(options.draws);
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  if (!VyrToolLoadInstallation(simCommand, *data, options.data, true)) return VyrToolFailed;
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  bool savedGame = false;
  if (!VyrToolLoadDungeon(simCommand, *module, options.module.c_str(), &savedGame)) {
    return VyrToolFailed;
  }
  runner.Start(data.get(), module.get(), savedGame);
  if (options.afterSetup) RandSetSeed(options.seed);
  runner.Run(options.ticks);
  runner.LogDraws(false);
  // The report only once the saved game is written: a run that fails prints its error alone.
  if (!options.save.empty()) {
    const FileAtWork saving(options.save.c_str());
    if (module->SaveGameFile(options.save.c_str()) != 0) {
      return VyrToolError(simCommand, options.save, VyrToolCannotBeWritten(module->saveError));
    }
  }
  PrintRun(host, runner, *module);
  return VyrToolDone;
}

}  // namespace
