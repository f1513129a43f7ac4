// vyrtool resave IN.txt OUT.txt [--data DIR] [--seed N] [--exclude ID,...]
// [--force]: loads a dungeon text as the editor does (every item without
// identifier gets one) and saves it again as the editor's text writer
// writes it, leaving out the named items. A text with critical errors, or
// one that written would have more, is written only with --force: what the
// reader made of it.
#include <string>
#include <vector>

#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolResave")

namespace {

int RunResave(const VyrToolArguments& arguments);

const VyrToolCommand resaveCommand(
    "resave", "IN.txt OUT.txt [--data DIR] [--seed N] [--exclude ID,...] [--force]",
    "loads a dungeon text as the editor does against the installation in DIR (default: here) "
    "and writes it again as OUT.txt without the items named; a text with critical errors, or one "
    "that written would have more, is written only with --force, as what could be read of it, "
    "which may change again when saved again; exit 1 when nothing was written",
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
  std::string in;
  std::string out;
  std::string folder = ".";
  std::string excluded;
  uint32_t seed = VyrToolDefaultSeed;
  bool force = false;
  const int read = VyrToolOptions(resaveCommand)
                       .Word("IN.txt", VyrToolPath(&in))
                       .Word("OUT.txt", VyrToolPath(&out))
                       .Data(&folder)
                       .Seed(&seed)
                       .Option("--exclude", "ID,...", VyrToolText(&excluded))
                       .Flag("--force", &force)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  const int checked = VyrToolCheckTextFiles(resaveCommand, in, out, folder);
  if (checked != VyrToolDone) return checked;

  VyrToolEditorDungeon dungeon;
  if (!VyrToolOpenAsEditor(resaveCommand, dungeon, folder, in, seed, force)) return VyrToolFailed;
  std::vector<int16_t> exclusions;
  for (const std::string& identifier : excluded.empty() ? std::vector<std::string>() : VyrToolSplitList(excluded)) {
    const int16_t item = ItemWithIdentifier(*dungeon.module, identifier);
    if (item == 0) {
      return VyrToolUsageError(resaveCommand, "--exclude " + excluded + ": no item has the identifier \"" +
                                                  identifier + "\"");
    }
    exclusions.push_back(item);
  }
  // The writer keeps only what a cell reaches and what other items name: a
  // clean text must stay clean.
  if (!force && exclusions.empty()) {
    const int kept = VyrToolCheckWrittenAgain(resaveCommand, dungeon, folder, out, seed);
    if (kept != VyrToolDone) return kept;
  }
  return VyrToolWriteDungeon(resaveCommand, dungeon, out, exclusions);
}

}  // namespace
