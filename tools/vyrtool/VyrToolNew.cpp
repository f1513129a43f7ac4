// vyrtool new OUT.txt [--data DIR]: writes the dungeon text of a new dungeon,
// as the editor's File New makes it and its Save writes it.
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "editor/textwriter/VyrEditNewDungeon.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolFindings.h"

VYR_TRACE_MODULE("VyrToolNew")

namespace {

int RunNew(const VyrToolArguments& arguments);

const VyrToolCommand newCommand(
    "new", "OUT.txt [--data DIR]",
    "writes the dungeon text of a new dungeon, made as the editor makes one against the "
    "installation in DIR (default: here); exit 1 when nothing was written",
    RunNew);

int RunNew(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::vector<std::string> files;
  std::string folder = ".";
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--data" && i + 1 < arguments.size()) {
      folder = arguments[++i];
    } else if (argument.rfind("--", 0) != 0) {
      files.push_back(argument);
    } else {
      return VyrToolUsageError(newCommand);
    }
  }
  if (files.size() != 1) return VyrToolUsageError(newCommand);
  if (!VyrToolOutputFile(newCommand, files[0])) return VyrToolFailed;

  VyrToolFindings findings;
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrToolFindings::Callbacks()));
  if (!VyrToolLoadInstallation(newCommand, *data, folder, true)) return VyrToolFailed;
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{0}));
  findings.module = module.get();
  NewModule(*module);
  findings.Print();
  if (SaveModuleText(*module, files[0].c_str(), 0, nullptr) != 0) {
    return VyrToolError(newCommand, files[0], "cannot be written");
  }
  return VyrToolDone;
}

}  // namespace
