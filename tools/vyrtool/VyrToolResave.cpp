// vyrtool resave IN.txt OUT.txt [--data DIR] [--seed N] [--exclude ID,...]:
// loads a dungeon text as the editor does (every item without identifier
// gets one) and saves it again as the editor's text writer writes it,
// leaving out the named items.
#include <cstring>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "editor/core/VyrEditLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolFindings.h"

VYR_TRACE_MODULE("VyrToolResave")

namespace {

constexpr uint32_t defaultSeed = 1;

int RunResave(const VyrToolArguments& arguments);

const VyrToolCommand resaveCommand(
    "resave", "IN.txt OUT.txt [--data DIR] [--seed N] [--exclude ID,...]",
    "loads a dungeon text as the editor does against the installation in DIR (default: here) "
    "and writes it again as OUT.txt without the items named; exit 1 when nothing was written",
    RunResave);

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma = list.find(','); ; comma = list.find(',', start)) {
    parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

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
  uint32_t seed = defaultSeed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--data" && hasValue) {
      folder = arguments[++i];
    } else if (argument == "--exclude" && hasValue) {
      excluded = arguments[++i];
    } else if (argument == "--seed" && hasValue) {
      if (!VyrToolParseSeed(arguments[++i], &seed)) return VyrToolUsageError(resaveCommand);
    } else if (argument.rfind("--", 0) != 0) {
      files.push_back(argument);
    } else {
      return VyrToolUsageError(resaveCommand);
    }
  }
  if (files.size() != 2) return VyrToolUsageError(resaveCommand);
  if (!IsFileText(files[0].c_str())) {
    return VyrToolUsageError(resaveCommand, files[0] + ": not a dungeon text; resave needs a .txt file");
  }
  if (!VyrToolInputFile(resaveCommand, files[0]) || !VyrToolOutputFile(resaveCommand, files[1])) {
    return VyrToolFailed;
  }

  VyrToolFindings findings;
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrToolFindings::Callbacks()));
  if (!VyrToolLoadInstallation(resaveCommand, *data, folder, true)) return VyrToolFailed;
  RandSetSeed(seed);
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{0}));
  findings.module = module.get();
  const int read = module->LoadModule(files[0].c_str());
  if (read != 0) {
    return VyrToolError(resaveCommand, files[0], "cannot be read (result " + std::to_string(read) + ")");
  }
  findings.PrintCounts();
  EnsureItemIdentifiers(*module);
  std::vector<int16_t> exclusions;
  for (const std::string& identifier : excluded.empty() ? std::vector<std::string>() : SplitList(excluded)) {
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
