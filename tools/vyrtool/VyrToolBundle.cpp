// vyrtool bundle: lists, extracts and creates bundle files.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/utilB.h"
#include "support/utilFile.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolBundle")

namespace {

// The whole file into an empty block; false when it cannot be read.
bool ReadWholeFile(const char* path, utilMemBlock& block) {
  VYR_TRACE(path, &block);
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  if (!FileReadAll(path, &bytes, &size, utilMemoryCategory{0})) return false;
  // Takes ownership right after the read succeeds, so the buffer is freed on every way out; the
  // block is filled from it by WriteBytes.
  const utilBlockPtr<uint8_t> owned(bytes, utilBlockFree{0});
  // An empty file writes nothing and still counts as read, leaving the block empty.
  if (size > 0) block.WriteBytes(bytes, size);
  return !block.Failed();
}

// Declared ahead because the command below holds its address, while its body in turn needs the
// command to parse and report.
int RunBundle(const VyrToolArguments& arguments);

const VyrToolCommand bundleCommand(
    "bundle", "list FILE | extract FILE BLOCK OUT [--unpack] | create OUT [--id TEXT] NAME=FILE[:packed]...",
    "lists, extracts (optionally unpacking) and creates bundle files", RunBundle);

// Loads the bundle (a file its run checked), or says why not and returns false.
bool Load(utilB& bundle, const std::string& path) {
  VYR_TRACE(&bundle, path);
  // Any result other than utilBLoaded counts as failure; the reason shown is then worked out from
  // the path, not from this result.
  if (bundle.Create(path.c_str()) == utilBLoaded) return true;
  VyrToolError(bundleCommand, path, VyrToolBundleProblem(path));
  return false;
}

int List(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  std::string path;
  const int read = VyrToolOptions(bundleCommand).Word("FILE", VyrToolPath(&path)).Read(arguments);
  // Any value but VyrToolDone ends the run here and becomes the result of the subcommand; the
  // later checks follow the same pattern.
  if (read != VyrToolDone) return read;
  const int checked = VyrToolRunFiles(bundleCommand).Input(path).Check();
  if (checked != VyrToolDone) return checked;
  utilB bundle;
  if (!Load(bundle, path)) return VyrToolFailed;
  printf("identifier %s\nblocks %d\n", bundle.GetIdentifier(), bundle.GetCount());
  // Goes through every slot and skips those without a block, so it doesn't rely on the blocks
  // filling the first GetCount() slots.
  for (int slot = 0; slot < utilBMaxBlocks; ++slot) {
    if (const utilMemBlock* block = bundle.GetBlock(slot)) {
      printf("%s\t%u\n", bundle.GetName(slot), block->GetLength());
    }
  }
  return VyrToolDone;
}

int Extract(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  std::string path, name, out;
  bool unpack = false;
  const int read = VyrToolOptions(bundleCommand)
                       .Word("FILE", VyrToolPath(&path))
                       .Word("BLOCK", VyrToolText(&name))
                       .Word("OUT", VyrToolPath(&out))
                       .Flag("--unpack", &unpack)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  // Input and output are checked together before the bundle is loaded, so a refused path ends the
  // run before any block is looked up or written.
  const int checked = VyrToolRunFiles(bundleCommand).Input(path).Output(out).Check();
  if (checked != VyrToolDone) return checked;
  utilB bundle;
  if (!Load(bundle, path)) return VyrToolFailed;
  utilMemBlock* block = bundle.FindBlock(name.c_str());
  if (block == nullptr) return VyrToolError(bundleCommand, path, "no block \"" + name + "\"");
  // Without --unpack the block is written just as the bundle holds it. Expand works on the loaded
  // block itself, so the start and length must be read after it, as the write below does. The
  // bundle is never saved here.
  if (unpack && !block->Expand()) {
    return VyrToolError(bundleCommand, path, "block \"" + name + "\" does not unpack: damaged, or not packed data");
  }
  if (!utilSafeFileWriteAll(out.c_str(), block->GetStart(), block->GetLength())) {
    return VyrToolError(bundleCommand, out, VyrToolCannotBeWritten());
  }
  return VyrToolDone;
}

// One NAME=FILE[:packed] argument.
struct BlockSource {
  std::string name;
  std::string path;
  bool pack = false;
};

// The reader keeps the pointer and appends one entry per accepted argument, so the vector must
// outlive the parsing and keeps the order of the command line. A returned text is the complaint;
// an empty one means accepted.
VyrToolReader BlockSourceReader(std::vector<BlockSource>* sources) {
  return [sources](const std::string& argument) {
    // The first equals sign splits the argument, so a path may contain more of them:
    // "A=b=c:packed" gives the name "A", the path "b=c" and packing. An empty name or an empty
    // path is refused.
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == argument.size()) {
      return std::string("must be NAME=FILE or NAME=FILE:packed");
    }
    BlockSource source;
    source.name = argument.substr(0, equals);
    source.path = argument.substr(equals + 1);
    const std::string packedSuffix = ":packed";
    // The path must be longer than the suffix, so that removing it never leaves an empty path:
    // "A=:packed" names a file called ":packed" and asks for no packing.
    source.pack = source.path.size() > packedSuffix.size() &&
                  source.path.compare(source.path.size() - packedSuffix.size(), packedSuffix.size(),
                                      packedSuffix) == 0;
    if (source.pack) source.path.resize(source.path.size() - packedSuffix.size());
    sources->push_back(source);
    return std::string();
  };
}

int CreateBundle(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  std::string out;
  std::string identifier;
  std::vector<BlockSource> sources;
  const int read = VyrToolOptions(bundleCommand)
                       .Word("OUT", VyrToolPath(&out))
                       .Option("--id", "TEXT", VyrToolText(&identifier))
                       .Words("NAME=FILE[:packed]", BlockSourceReader(&sources))
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  if (sources.size() > static_cast<size_t>(utilBMaxBlocks)) {
    return VyrToolUsageError(bundleCommand, "a bundle holds at most " + std::to_string(utilBMaxBlocks) + " blocks");
  }
  VyrToolRunFiles files(bundleCommand);
  // Every input is registered before the single Check, so one bad path stops the run before any
  // source is read.
  for (const BlockSource& source : sources) files.Input(source.path);
  const int checked = files.Output(out).Check();
  if (checked != VyrToolDone) return checked;
  utilB bundle;
  if (!identifier.empty()) bundle.SetIdentifier(identifier.c_str());
  for (const BlockSource& source : sources) {
    // A new block for each source, because ReadWholeFile expects an empty one.
    utilMemBlock block;
    if (!ReadWholeFile(source.path.c_str(), block)) return VyrToolError(bundleCommand, source.path, "cannot be read");
    // A source that fails to read or pack ends the run before SaveToFile, so no partly filled
    // bundle is written.
    if (source.pack && !block.Pack()) return VyrToolError(bundleCommand, source.path, "cannot be packed");
    bundle.AddBlock(block, source.name.c_str());
  }
  // Success is 0 here, unlike the bool results of the other file helpers.
  if (bundle.SaveToFile(out.c_str()) != 0) return VyrToolError(bundleCommand, out, VyrToolCannotBeWritten());
  return VyrToolDone;
}

struct Subcommand {
  const char* name;
  int (*run)(const VyrToolArguments& arguments);
};
// A new subcommand needs its entry here, and its name also in the complaint of SubcommandReader
// and in the usage text of bundleCommand.
constexpr Subcommand subcommands[] = {{"list", List}, {"extract", Extract}, {"create", CreateBundle}};

// The chosen pointer refers to an entry of the static table, so it stays valid after parsing.
VyrToolReader SubcommandReader(const Subcommand** chosen) {
  return [chosen](const std::string& name) {
    for (const Subcommand& subcommand : subcommands) {
      if (name != subcommand.name) continue;
      *chosen = &subcommand;
      return std::string();
    }
    return std::string("must be list, extract or create");
  };
}

int RunBundle(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  const Subcommand* chosen = nullptr;
  VyrToolArguments rest;
  const int read =
      VyrToolOptions(bundleCommand).Word("SUBCOMMAND", SubcommandReader(&chosen)).Rest(&rest).Read(arguments);
  if (read != VyrToolDone) return read;
  // chosen is set only when the reader accepts a name, so this call must stay behind the check of
  // read.
  return chosen->run(rest);
}

}  // namespace
