// vyrtool dump FILE [--data DIR] [--seed N]: loads a dungeon text, compiled
// module or saved game and prints every record the compiled files store, in
// a stable text, so that two files can be compared with diff.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "module/VyrModuleDump.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"

VYR_TRACE_MODULE("VyrToolDump")

namespace {

int RunDump(const VyrToolArguments& arguments);

const VyrToolCommand dumpCommand(
    "dump", "FILE [--data DIR] [--seed N]",
    "prints what a dungeon text, compiled module or saved game stores, as stable text", RunDump);

int RunDump(const VyrToolArguments& arguments) {
  VYR_TRACE();
  const char* file = nullptr;
  const char* folder = nullptr;
  const char* seed = nullptr;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if ((argument == "--data" || argument == "--seed") && i + 1 < arguments.size()) {
      (argument == "--data" ? folder : seed) = arguments[++i].c_str();
    } else if (file == nullptr && argument.rfind("--", 0) != 0) {
      file = argument.c_str();
    } else {
      return VyrToolUsageError(dumpCommand);
    }
  }
  if (file == nullptr) return VyrToolUsageError(dumpCommand);
  if (seed != nullptr) {
    char* end = nullptr;
    const unsigned long value = strtoul(seed, &end, 10);
    if (*seed == '\0' || *end != '\0') return VyrToolUsageError(dumpCommand);
    RandSetSeed(static_cast<uint32_t>(value));
  }

  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  if (folder != nullptr) {
    const int loaded = InitAll(*data, folder);
    if (loaded != 0) {
      fprintf(stderr, "vyrtool dump: the installation in %s did not load (%d)\n", folder, loaded);
      return 1;
    }
  }
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  const int result = IsSavedGameFile(file) ? module->LoadSavedGame(file) : module->LoadModule(file);
  if (result != 0) {
    fprintf(stderr, "vyrtool dump: %s did not load (%d)\n", file, result);
    return 1;
  }
  if (module->compileCriticals > 0) {
    fprintf(stderr, "vyrtool dump: %s compiled with %d critical errors\n", file,
            module->compileCriticals);
  }
  const std::string dump = DumpModule(*module);
  fwrite(dump.data(), 1, dump.size(), stdout);
  return 0;
}

}  // namespace
