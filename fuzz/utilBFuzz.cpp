// Bundle loading: the input is taken both as a plain payload (the structure a
// matching checksum lets through) and as a whole file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzTemporaryFile.h"
#include "support/utilB.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilBFuzz")

namespace {

// A payload that loads must save and load again to the same blocks.
void CheckResave(const utilB& parsed, const std::string& path) {
  if (parsed.SaveToFile(path.c_str()) != 0) abort();
  utilB again;
  if (again.Create(path.c_str()) != utilBLoaded || again.GetCount() != parsed.GetCount()) abort();
  for (int slot = 0; slot < parsed.GetCount(); ++slot) {
    const utilMemBlock* a = parsed.GetBlock(slot);
    const utilMemBlock* b = again.GetBlock(slot);
    if (strcmp(parsed.GetName(slot), again.GetName(slot)) != 0 || a->GetLength() != b->GetLength() ||
        (a->GetLength() > 0 && memcmp(a->GetStart(), b->GetStart(), a->GetLength()) != 0)) {
      abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzTemporaryFile::File file("");
  static const FuzzTemporaryFile::File resave("");
  if (size > (1u << 20)) return 0;

  utilB parsed;
  if (parsed.ReadPayload(data, static_cast<uint32_t>(size)) == utilBLoaded) CheckResave(parsed, resave.path);

  FuzzTemporaryFile::Write(file.path, data, size);
  utilB loaded;
  loaded.Create(file.path.c_str());
  return 0;
}
