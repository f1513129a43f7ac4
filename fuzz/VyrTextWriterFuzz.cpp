// Loads an arbitrary dungeon text as the editor does and, when it loads
// without a critical error, writes it (W1), loads W1 and writes it again
// (W2): the writer's text must come back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "fuzz/FuzzStarterInstallation.h"
#include "fuzz/FuzzTemporaryFile.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrTextWriterFuzz")

namespace {

constexpr uint32_t seed = 1;

// The text the module loaded from the file writes, or nothing (and false)
// when the load failed or found a critical error. The catalogue is given
// back as it was.
bool LoadAndWrite(VyrData* data, const std::string& path, std::string& text) {
  RandSetSeed(seed);
  VyrModule* module = VYR_NEW(VyrModule, data, uint8_t{0});
  const bool loaded = EditLoadDungeonText(*module, path.c_str()) == 0 && module->compileCriticals == 0;
  if (loaded) text = SMTModuleText(*module);
  VYR_DELETE(module);
  return loaded;
}

// Where the two texts first part.
void ReportDifference(const std::string& first, const std::string& second) {
  size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  const size_t line = first.rfind('\n', at) == std::string::npos ? 0 : first.rfind('\n', at) + 1;
  fprintf(stderr, "W1: %s\nW2: %s\n", first.substr(line, first.find('\n', at) - line).c_str(),
          second.substr(line, second.find('\n', at) - line).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrData* data = FuzzStarterInstallation::Load(VyrDataNullHost::Callbacks());
  static const FuzzTemporaryFile::File input(".txt");
  const std::string& path = input.path;
  FuzzTemporaryFile::Write(path, bytes, size);
  std::string first;
  if (!LoadAndWrite(data, path, first)) return 0;
  FuzzTemporaryFile::Write(path, first.data(), first.size());
  std::string second;
  LoadAndWrite(data, path, second);
  if (second != first) {
    ReportDifference(first, second);
    abort();
  }
  return 0;
}
