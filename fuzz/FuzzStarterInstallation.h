// What the fuzz targets that compile dungeon texts share: the starter
// installation, written once into a temporary folder and loaded.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "tools/starter/StarterInstall.h"

namespace FuzzStarterInstallation {

// A catalogue over the callbacks holding the starter installation: the
// folder VYR_FUZZ_DATA names (make fuzz writes it once with the build), else
// one written now into a temporary folder, which takes most of a minute in a
// fuzz build.
inline VyrData* Load(const VyrDataCallbacks& callbacks) {
  VyrData* data = utilNewTracked<VyrData>("FuzzStarterInstallation", __func__, __LINE__, callbacks);
  const char* given = getenv("VYR_FUZZ_DATA");
  std::string folder = utilTextOrEmpty(given);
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

}  // namespace FuzzStarterInstallation
