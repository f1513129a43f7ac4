// vyrtool resave IN.txt OUT.txt [--data DIR] [--seed N] [--exclude ID,...]
// [--force]: loads a dungeon text as the editor does (every item without
// identifier gets one) and saves it again as the editor's text writer
// writes it, leaving out the named items. A text with critical errors is
// written only with --force: what the reader made of it.
#include <cstring>
#include <string>
#include <vector>

#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolResave")

namespace {


int RunResave(const VyrToolArguments& arguments);

const VyrToolCommand resaveCommand(
    "resave", "IN.txt OUT.txt [--data DIR] [--seed N] [--exclude ID,...] [--force]",
    "loads a dungeon text as the editor does against the installation in DIR (default: here) "
    "and writes it again as OUT.txt without the items named; a text with critical errors is "
    "written only with --force, as the reader repaired it; exit 1 when nothing was written",
    RunResave);

// The number of the placed item with that identifier, 0 when none has it.
int16_t ItemWithIdentifier(const VyrModule& module, const std::string& identifier) {
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = module.items[item];
    if (record.object != -1 && record.identifier != nullptr && identifier == record.identifier) {
      return item;
    }
  }
  return 0;
}

int RunResave(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::vector<std::string> files;
  std::string folder = ".";
  std::string excluded;
  uint32_t seed = VyrToolDefaultSeed;
  bool force = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--data" && hasValue) {
      folder = arguments[++i];
    } else if (argument == "--exclude" && hasValue) {
      excluded = arguments[++i];
    } else if (argument == "--seed" && hasValue) {
      if (!VyrToolParseSeed(arguments[++i], &seed)) return VyrToolUsageError(resaveCommand);
    } else if (argument == "--force") {
      force = true;
    } else if (argument.rfind("--", 0) != 0) {
      files.push_back(argument);
    } else {
      return VyrToolUsageError(resaveCommand);
    }
  }
  if (files.size() != 2) return VyrToolUsageError(resaveCommand);
  const int checked = VyrToolCheckTextFiles(resaveCommand, files[0], files[1]);
  if (checked != VyrToolDone) return checked;

  VyrToolEditorDungeon dungeon;
  if (!VyrToolOpenAsEditor(resaveCommand, dungeon, folder, files[0], seed, force)) return VyrToolFailed;
  VyrModule* module = dungeon.module.get();
  std::vector<int16_t> exclusions;
  for (const std::string& identifier : excluded.empty() ? std::vector<std::string>() : VyrToolSplitList(excluded)) {
    const int16_t item = ItemWithIdentifier(*module, identifier);
    if (item == 0) {
      return VyrToolUsageError(resaveCommand, "no item has the identifier \"" + identifier + "\"");
    }
    exclusions.push_back(item);
  }
  if (SaveModuleText(*module, files[1].c_str(), static_cast<int32_t>(exclusions.size()), exclusions.data()) !=
      0) {
    return VyrToolError(resaveCommand, files[1], "cannot be written");
  }
  return VyrToolDone;
}

}  // namespace
