// Compiles an arbitrary dungeon text against the starter installation, as
// the game does, with every log message laid out as the log would show it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "module/VyrModuleParse.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

VYR_TRACE_MODULE("VyrModuleParseFuzz")

namespace {

VyrModule* compiling = nullptr;

void LayOut(int32_t severity, int32_t line, int32_t item, const char* text) {
  const std::string laidOut = CompileLogLine(compiling, severity, line, item, text);
  if (laidOut.empty()) abort();
}

std::string TemporaryPath(const char* pattern) {
  std::string path = pattern;
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) abort();
  close(descriptor);
  return path;
}

// The starter installation: the folder VYR_FUZZ_DATA names (make fuzz writes
// it once with the build), else one written now into a temporary folder,
// which takes most of a minute in a fuzz build.
VyrData* Installation() {
  VYR_TRACE();
  VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
  callbacks.MakeErrorLog = LayOut;
  VyrData* data = VYR_NEW(VyrData, callbacks);
  const char* given = getenv("VYR_FUZZ_DATA");
  std::string folder = given != nullptr ? given : "";
  if (folder.empty()) {
    char temporary[] = "/tmp/vyrparsefuzz-XXXXXX";
    if (mkdtemp(temporary) == nullptr) abort();
    folder = temporary;
    std::string error;
    if (!StarterWriteInstallation(folder, &error)) {
      fprintf(stderr, "no starter installation: %s\n", error.c_str());
      abort();
    }
  }
  if (InitAll(*data, folder.c_str()) != 0) {
    fprintf(stderr, "the installation in \"%s\" does not load\n", folder.c_str());
    abort();
  }
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrData* data = Installation();
  static const std::string path = TemporaryPath("/tmp/vyrparsefuzz-XXXXXX");
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0 && fwrite(bytes, 1, size, file) != size) abort();
  fclose(file);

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
