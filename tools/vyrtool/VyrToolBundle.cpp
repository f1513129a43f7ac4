// vyrtool bundle: lists, extracts and creates bundle files.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "support/utilB.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "tools/vyrtool/VyrToolCommand.h"

VYR_TRACE_MODULE("VyrToolBundle")

namespace {

const char* const loadMessages[] = {"loaded", "cannot open the file", "out of memory",
                                    "damaged file or not a bundle"};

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

bool WriteWholeFile(const char* path, const utilMemBlock& block) {
  VYR_TRACE(path, &block);
  return utilSafeFileWriteAll(path, block.GetStart(), block.GetLength());
}

// Loads the bundle, or reports why not and returns false.
bool Load(utilB& bundle, const std::string& path) {
  VYR_TRACE(&bundle, path);
  int result = bundle.Create(path.c_str());
  if (result == utilBLoaded) return true;
  fprintf(stderr, "vyrtool bundle: %s: %s\n", path.c_str(), loadMessages[result]);
  return false;
}

int List(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  utilB bundle;
  if (!Load(bundle, arguments[1])) return 1;
  printf("identifier %s\nblocks %d\n", bundle.GetIdentifier(), bundle.GetCount());
  for (int slot = 0; slot < utilBMaxBlocks; ++slot) {
    if (const utilMemBlock* block = bundle.GetBlock(slot)) {
      printf("%s\t%u\n", bundle.GetName(slot), block->GetLength());
    }
  }
  return 0;
}

int Extract(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  utilB bundle;
  if (!Load(bundle, arguments[1])) return 1;
  utilMemBlock* block = bundle.FindBlock(arguments[2].c_str());
  if (block == nullptr) {
    fprintf(stderr, "vyrtool bundle: no block \"%s\" in %s\n", arguments[2].c_str(), arguments[1].c_str());
    return 1;
  }
  if (arguments.size() == 5 && !block->Expand()) {
    fprintf(stderr, "vyrtool bundle: block \"%s\" is not packed data\n", arguments[2].c_str());
    return 1;
  }
  if (!WriteWholeFile(arguments[3].c_str(), *block)) {
    fprintf(stderr, "vyrtool bundle: cannot write %s\n", arguments[3].c_str());
    return 1;
  }
  return 0;
}

// NAME=FILE or NAME=FILE:packed into the bundle; false with a message when it cannot.
bool AddFromFile(utilB& bundle, const std::string& argument) {
  VYR_TRACE(&bundle, argument);
  size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0) {
    fprintf(stderr, "vyrtool bundle: \"%s\" is not NAME=FILE[:packed]\n", argument.c_str());
    return false;
  }
  std::string name = argument.substr(0, equals);
  std::string path = argument.substr(equals + 1);
  const std::string packedSuffix = ":packed";
  bool pack = path.size() > packedSuffix.size() &&
              path.compare(path.size() - packedSuffix.size(), packedSuffix.size(), packedSuffix) == 0;
  if (pack) path.resize(path.size() - packedSuffix.size());
  if (bundle.GetCount() == utilBMaxBlocks) {
    fprintf(stderr, "vyrtool bundle: a bundle holds at most %d blocks\n", utilBMaxBlocks);
    return false;
  }
  utilMemBlock block;
  if (!ReadWholeFile(path.c_str(), block) || (pack && !block.Pack())) {
    fprintf(stderr, "vyrtool bundle: cannot read %s\n", path.c_str());
    return false;
  }
  bundle.AddBlock(block, name.c_str());
  return true;
}

int CreateBundle(const VyrToolArguments& arguments) {
  VYR_TRACE(static_cast<int>(arguments.size()));
  utilB bundle;
  for (size_t i = 2; i < arguments.size(); ++i) {
    if (arguments[i] == "--id" && i + 1 < arguments.size()) {
      bundle.SetIdentifier(arguments[++i].c_str());
    } else if (!AddFromFile(bundle, arguments[i])) {
      return 1;
    }
  }
  if (bundle.SaveToFile(arguments[1].c_str()) != 0) {
    fprintf(stderr, "vyrtool bundle: cannot write %s\n", arguments[1].c_str());
    return 1;
  }
  return 0;
}

int RunBundle(const VyrToolArguments& arguments);

const VyrToolCommand bundleCommand(
    "bundle", "list FILE | extract FILE BLOCK OUT [--unpack] | create OUT [--id TEXT] NAME=FILE[:packed]...",
    "lists, extracts (optionally unpacking) and creates bundle files", RunBundle);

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
