// Any blocks of a saved game: refused with the corrupt result or read,
// never a read past a block or a write past a record.
#include "fuzz/VyrModuleFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrModule* const module = VyrModuleFileFuzz::MakeModule("VyrModuleSavedGameFuzz");
  VyrModuleFileFuzz::Load(module, bytes, size, true);
  return 0;
}
