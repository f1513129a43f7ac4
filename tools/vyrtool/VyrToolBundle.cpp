// vyrtool bundle: lists, extracts and creates bundle files.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/utilB.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolBundle")

namespace {

struct FileCloser {
  void operator()(FILE* file) const { fclose(file); }
};

// The whole file into an empty block; false when it cannot be read.
bool ReadWholeFile(const char* path, utilMemBlock& block) {
  VYR_TRACE(path, &block);
  std::unique_ptr<FILE, FileCloser> file(fopen(path, "rb"));
  if (file == nullptr) return false;
  char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    block.WriteBytes(buffer, static_cast<uint32_t>(got));
  }
  return ferror(file.get()) == 0 && !block.Failed();
}

int RunBundle(const VyrToolArguments& arguments);

const VyrToolCommand bundleCommand(
    "bundle", "list FILE | extract FILE BLOCK OUT [--unpack] | create OUT [--id TEXT] NAME=FILE[:packed]...",
    "lists, extracts (optionally unpacking) and creates bundle files", RunBundle);

// Loads the bundle, or says why not and returns false.
bool Load(utilB& bundle, const std::string& path) {
  VYR_TRACE(&bundle, path);
  if (!VyrToolInputFile(bundleCommand, path)) return false;
  if (bundle.Create(path.c_str()) == utilBLoaded) return true;
  VyrToolError(bundleCommand, path, VyrToolBundleProblem(path));
  return false;
}

int List(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  utilB bundle;
  if (!Load(bundle, arguments[1])) return VyrToolFailed;
  printf("identifier %s\nblocks %d\n", bundle.GetIdentifier(), bundle.GetCount());
  for (int slot = 0; slot < utilBMaxBlocks; ++slot) {
    if (const utilMemBlock* block = bundle.GetBlock(slot)) {
      printf("%s\t%u\n", bundle.GetName(slot), block->GetLength());
    }
  }
  return VyrToolDone;
}

int Extract(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  const std::string& path = arguments[1];
  const std::string& name = arguments[2];
  const std::string& out = arguments[3];
  utilB bundle;
  if (!VyrToolOutputFile(bundleCommand, out) || !Load(bundle, path)) return VyrToolFailed;
  utilMemBlock* block = bundle.FindBlock(name.c_str());
  if (block == nullptr) return VyrToolError(bundleCommand, path, "no block \"" + name + "\"");
  if (arguments.size() == 5 && !block->Expand()) {
    return VyrToolError(bundleCommand, path, "block \"" + name + "\" is not packed data");
  }
  if (!utilSafeFileWriteAll(out.c_str(), block->GetStart(), block->GetLength())) {
    return VyrToolError(bundleCommand, out, "cannot be written");
  }
  return VyrToolDone;
}

// One NAME=FILE[:packed] argument.
struct BlockSource {
  std::string name;
  std::string path;
  bool pack = false;
};

bool ParseBlockSource(const std::string& argument, BlockSource& source) {
  VYR_TRACE(argument);
  const size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0 || equals + 1 == argument.size()) return false;
  source.name = argument.substr(0, equals);
  source.path = argument.substr(equals + 1);
  const std::string packedSuffix = ":packed";
  source.pack = source.path.size() > packedSuffix.size() &&
                source.path.compare(source.path.size() - packedSuffix.size(), packedSuffix.size(),
                                    packedSuffix) == 0;
  if (source.pack) source.path.resize(source.path.size() - packedSuffix.size());
  return true;
}

int CreateBundle(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  const std::string& out = arguments[1];
  std::string identifier;
  std::vector<BlockSource> sources;
  for (size_t i = 2; i < arguments.size(); ++i) {
    BlockSource source;
    if (arguments[i] == "--id" && i + 1 < arguments.size()) {
      identifier = arguments[++i];
    } else if (ParseBlockSource(arguments[i], source)) {
      sources.push_back(source);
    } else {
      return VyrToolUsageError(bundleCommand, "\"" + arguments[i] + "\" is not NAME=FILE[:packed]");
    }
  }
  if (sources.size() > static_cast<size_t>(utilBMaxBlocks)) {
    return VyrToolUsageError(bundleCommand, "a bundle holds at most " + std::to_string(utilBMaxBlocks) + " blocks");
  }
  if (!VyrToolOutputFile(bundleCommand, out)) return VyrToolFailed;
  utilB bundle;
  if (!identifier.empty()) bundle.SetIdentifier(identifier.c_str());
  for (const BlockSource& source : sources) {
    if (!VyrToolInputFile(bundleCommand, source.path)) return VyrToolFailed;
    utilMemBlock block;
    if (!ReadWholeFile(source.path.c_str(), block)) return VyrToolError(bundleCommand, source.path, "cannot be read");
    if (source.pack && !block.Pack()) return VyrToolError(bundleCommand, source.path, "cannot be packed");
    bundle.AddBlock(block, source.name.c_str());
  }
  if (bundle.SaveToFile(out.c_str()) != 0) return VyrToolError(bundleCommand, out, "cannot be written");
  return VyrToolDone;
}

int RunBundle(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  const std::string action = arguments.empty() ? "" : arguments[0];
  if (action == "list" && arguments.size() == 2) return List(arguments);
  if (action == "extract" && (arguments.size() == 4 || (arguments.size() == 5 && arguments[4] == "--unpack"))) {
    return Extract(arguments);
  }
  if (action == "create" && arguments.size() >= 2) return CreateBundle(arguments);
  return VyrToolUsageError(bundleCommand);
}

}  // namespace
