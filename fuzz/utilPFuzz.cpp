// LZARI: unpacking arbitrary data never overruns, both compiled copies of
// the unpacking loop give the same bytes, and packing then unpacking gives
// the input back.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "support/utilMemory.h"
#include "support/utilP.h"

VYR_TRACE_MODULE("utilPFuzz")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const uint32_t n = static_cast<uint32_t>(size);
  utilTrackedPtr<utilP> coder(VYR_NEW(utilP));

  // Keep one input quick: the stated size is allocated in full before its
  // code is read.
  if (utilP::StatedSize(data, n) <= (1u << 16)) {
    uint32_t unpackedSize = 0;
    unsigned char* unpacked = coder->E(data, n, &unpackedSize);
    if (unpacked != nullptr && unpackedSize != utilP::StatedSize(data, n)) abort();
    uint32_t plainSize = 0;
    unsigned char* plain = coder->E(data, n, &plainSize, utilP::UnpackCopy::Plain);
    if (plainSize != unpackedSize || (plainSize > 0 && memcmp(plain, unpacked, plainSize) != 0)) abort();
    utilFree(plain, 0);
    utilFree(unpacked, 0);
  }

  uint32_t packedSize = 0;
  unsigned char* packed = coder->P(data, n, &packedSize);
  if ((packed == nullptr) != (n == 0)) abort();
  if (packed == nullptr) return 0;
  uint32_t roundSize = 0;
  unsigned char* round = coder->E(packed, packedSize, &roundSize);
  if (round == nullptr || roundSize != n || memcmp(round, data, n) != 0) abort();
  utilFree(round, 0);
  utilFree(packed, 0);
  return 0;
}
