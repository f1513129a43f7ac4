/*
 * Manages the packed output's buffer: Start allocates it, the inline bit writer calls Grow when
 * whole bytes no longer fit, and Finish flushes the last bits and hands it to the caller.
 */
#include "support/utilPCoder.h"

#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilPCoder")

namespace utilPCoder {

Encoder::~Encoder() { VYR_FREE(out_, 0); }

unsigned char* Encoder::Start(uint32_t capacity) {
  VYR_TRACE(capacity);
  VYR_MALLOC(out_, capacity, 0);
  capacity_ = out_ == nullptr ? 0 : capacity;
  return out_;
}

unsigned char* Encoder::Finish(uint32_t* size) {
  VYR_TRACE(size);
  shifts_++;
  const int bit = low_ < Q1 ? 0 : 1;
  PutBits(static_cast<uint32_t>(bit), 1);
  PutRun(!bit, shifts_);
  // Seven zeros complete any partial byte: with 3 bits pending, 5 fill it and 2 are never written.
  PutBits(0, 7);
  unsigned char* packed = out_;
  out_ = nullptr;
  if (failed_) {
    VYR_FREE(packed, 0);
    return nullptr;
  }
  *size = size_;
  return packed;
}

bool Encoder::Grow(uint32_t needed) {
  VYR_TRACE(capacity_, needed);
  uint64_t capacity = std::max<uint64_t>(capacity_, 1);
  while (capacity < uint64_t{size_} + needed) capacity *= 2;
  unsigned char* grown = nullptr;
  if (!failed_ && capacity <= 0xFFFFFFFFu) VYR_MALLOC(grown, static_cast<size_t>(capacity), 0);
  if (grown == nullptr) {
    // Failure sticks: PutBits drops the bytes that did not fit, so Finish must return null.
    failed_ = true;
    return false;
  }
  memcpy(grown, out_, size_);
  VYR_FREE(out_, 0);
  out_ = grown;
  capacity_ = static_cast<uint32_t>(capacity);
  return true;
}

}  // namespace utilPCoder
