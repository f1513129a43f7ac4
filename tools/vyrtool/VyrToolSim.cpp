// vyrtool sim MODULE --data DIR --ticks N --seed S [--script FILE] [--draws]
// [--save FILE]: plays a module or saved game headless for N steps of the
// in-dungeon states and prints what the world asked of its host, the
// world's state and the module as vyrtool dump prints it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/world/WorldRecordingHost.h"
#include "game/world/WorldRunner.h"
#include "game/world/WorldValueNames.h"
#include "module/VyrModule.h"
#include "module/VyrModuleDump.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"

VYR_TRACE_MODULE("VyrToolSim")

namespace {

int RunSim(const VyrToolArguments& arguments);

const VyrToolCommand simCommand(
    "sim", "MODULE --data DIR --ticks N --seed S [--script FILE] [--draws] [--save FILE]",
    "plays a module or saved game headless for N ticks and prints the host calls, the world's "
    "state and the module",
    RunSim);

struct SimOptions {
  std::string module, data, script, save;
  long ticks = -1;
  long seed = -1;
  bool draws = false;
};

bool ReadCount(const std::string& text, long* value) {
  char* end = nullptr;
  const long number = strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < 0) return false;
  *value = number;
  return true;
}

bool ReadOptions(const VyrToolArguments& arguments, SimOptions* options) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--draws") {
      options->draws = true;
    } else if (argument == "--data" && hasValue) {
      options->data = arguments[++i];
    } else if (argument == "--script" && hasValue) {
      options->script = arguments[++i];
    } else if (argument == "--save" && hasValue) {
      options->save = arguments[++i];
    } else if (argument == "--ticks" && hasValue) {
      if (!ReadCount(arguments[++i], &options->ticks)) return false;
    } else if (argument == "--seed" && hasValue) {
      if (!ReadCount(arguments[++i], &options->seed)) return false;
    } else if (options->module.empty() && argument.rfind("--", 0) != 0) {
      options->module = argument;
    } else {
      return false;
    }
  }
  return !options->module.empty() && !options->data.empty() && options->ticks >= 0 &&
         options->seed >= 0;
}

int RunSim(const VyrToolArguments& arguments) {
  VYR_TRACE();
  SimOptions options;
  if (!ReadOptions(arguments, &options)) return VyrToolUsageError(simCommand);
  std::string script;
  if (!options.script.empty()) {
    std::ifstream file(options.script);
    if (!file) {
      fprintf(stderr, "vyrtool sim: cannot read the script %s\n", options.script.c_str());
      return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    script = text.str();
  }

  RandSetSeed(static_cast<uint32_t>(options.seed));
  WorldRecordingHost host;
  WorldRunner runner(host);
  std::string error;
  if (!runner.SetScript(script, &error)) {
    fprintf(stderr, "vyrtool sim: %s: %s\n", options.script.c_str(), error.c_str());
    return 1;
  }
  runner.LogDraws(options.draws);
  if (!runner.Load(options.data, options.module, &error)) {
    fprintf(stderr, "vyrtool sim: %s\n", error.c_str());
    return 1;
  }
  if (runner.Module()->compileCriticals > 0) {
    fprintf(stderr, "vyrtool sim: %s compiled with %d critical errors\n", options.module.c_str(),
            runner.Module()->compileCriticals);
  }
  runner.Run(static_cast<int32_t>(options.ticks));
  runner.LogDraws(false);

  printf("host:\n");
  for (const std::string& line : host.log) printf("%s\n", line.c_str());
  for (const auto& count : host.counts) printf("calls %s %d\n", count.first.c_str(), count.second);
  printf("state:\nsteps %d\n", runner.Steps());
  if (!runner.Ended().empty()) printf("ended %s\n", runner.Ended().c_str());
  const std::string state = DumpWorldState();
  fwrite(state.data(), 1, state.size(), stdout);
  printf("module:\n");
  const std::string dump = DumpModule(*runner.Module());
  fwrite(dump.data(), 1, dump.size(), stdout);

  if (!options.save.empty() && runner.Module()->SaveGameFile(options.save.c_str()) != 0) {
    fprintf(stderr, "vyrtool sim: cannot write %s\n", options.save.c_str());
    return 1;
  }
  return 0;
}

}  // namespace
