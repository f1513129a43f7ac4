// Compiles an arbitrary dungeon text against the starter installation, as
// the game does, with every log message laid out as the log would show it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "fuzz/FuzzStarterInstallation.h"
#include "fuzz/FuzzTemporaryFile.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "module/parse/VyrModuleParse.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrModuleParseFuzz")

namespace {

VyrModule* compiling = nullptr;

void LayOut(int32_t severity, int32_t line, int32_t item, const char* text) {
  const std::string laidOut = CompileLogLine(compiling, severity, line, item, text);
  if (laidOut.empty()) abort();
}

VyrData* Installation() {
  VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
  callbacks.MakeErrorLog = LayOut;
  return FuzzStarterInstallation::Load(callbacks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrData* data = Installation();
  static const FuzzTemporaryFile::File input("");
  const std::string& path = input.path;
  FuzzTemporaryFile::Write(path, bytes, size);

  RandSetSeed(1);
  VyrModule* module = VYR_NEW(VyrModule, data, uint8_t{1});
  compiling = module;
  data->converter->OpenErrorLog(nullptr, true);
  ParseDungeonTextFile(module, path.c_str());
  data->converter->CloseErrorLog();
  compiling = nullptr;
  // Freeing the module gives the catalogue back as it was.
  VYR_DELETE(module);
  return 0;
}
