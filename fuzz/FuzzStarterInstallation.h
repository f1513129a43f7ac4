// What the fuzz targets that compile dungeon texts share: the starter
// installation, written once into a temporary folder and loaded, and a
// temporary file for each input.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

namespace FuzzStarterInstallation {

// A catalogue over the callbacks holding the starter installation: the
// folder VYR_FUZZ_DATA names (make fuzz writes it once with the build), else
// one written now into a temporary folder, which takes most of a minute in a
// fuzz build.
inline VyrData* Load(const VyrDataCallbacks& callbacks) {
  VyrData* data = utilNewTracked<VyrData>("FuzzStarterInstallation", __func__, __LINE__, callbacks);
  const char* given = getenv("VYR_FUZZ_DATA");
  std::string folder = given != nullptr ? given : "";
  if (folder.empty()) {
    char temporary[] = "/tmp/vyrfuzz-XXXXXX";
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

// A new empty file whose name ends in the suffix.
inline std::string TemporaryPath(const char* suffix) {
  std::string path = std::string("/tmp/vyrfuzz-XXXXXX") + suffix;
  const int descriptor = mkstemps(path.data(), static_cast<int>(std::string(suffix).size()));
  if (descriptor < 0) abort();
  close(descriptor);
  return path;
}

inline void WriteFile(const std::string& path, const void* bytes, size_t size) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0 && fwrite(bytes, 1, size, file) != size) abort();
  fclose(file);
}

}  // namespace FuzzStarterInstallation
