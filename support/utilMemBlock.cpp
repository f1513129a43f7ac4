/*
 * Keeps one owned buffer with a length and a cursor that never passes the length. Writers get
 * their room from WriteSpace, which grows the buffer when needed, and readers get their bytes from
 * ReadSpace, which checks the bounds. Operations that replace the whole contents build the new
 * buffer first and hand it to Adopt. Errors collect in failed_, which only Destroy clears, so a
 * caller can process a whole record and test Failed once at the end.
 */
#include "support/utilMemBlock.h"

#include <cstring>

#include "support/utilMemory.h"
#include "support/utilP.h"

VYR_TRACE_MODULE("utilMemBlock")

namespace {
// Growth doubles the length, so a block stays below 2 GiB.
constexpr uint32_t maxLength = 0x7FFFFFFFu / 2;
}  // namespace

utilMemBlock::utilMemBlock() : utilMemBlock(DefaultCapacity) {}

utilMemBlock::utilMemBlock(uint32_t capacity) {
  VYR_TRACE(capacity);
  VYR_MALLOC(start_, capacity, 0);
  capacity_ = start_ == nullptr ? 0 : capacity;
}

utilMemBlock::~utilMemBlock() {
  VYR_TRACE();
  Destroy();
}

void utilMemBlock::Destroy() {
  VYR_TRACE();
  VYR_FREE(start_, 0);
  length_ = 0;
  cursor_ = 0;
  capacity_ = 0;
  failed_ = false;
}

// Takes ownership of buffer, which is later freed with VYR_FREE under category 0 and so must have
// been allocated that way. The failure flag is left alone, so an earlier error outlives the
// exchange.
void utilMemBlock::Adopt(unsigned char* buffer, uint32_t size, uint32_t cursor) {
  VYR_TRACE(buffer, size, cursor);
  VYR_FREE(start_, 0);
  start_ = buffer;
  length_ = size;
  capacity_ = size;
  cursor_ = cursor;
}

void utilMemBlock::CreateFromMemory(const void* bytes, uint32_t n) {
  VYR_TRACE(bytes, n);
  if (length_ != 0) return;
  unsigned char* copy = nullptr;
  VYR_MALLOC(copy, n, 0);
  if (copy == nullptr) {
    failed_ = true;
    return;
  }
  if (n > 0) memcpy(copy, bytes, n);
  Adopt(copy, n, 0);
}

void utilMemBlock::CreateBlank(uint32_t n) {
  VYR_TRACE(n);
  if (length_ != 0) return;
  unsigned char* blank = nullptr;
  VYR_MALLOC(blank, n, 0);
  if (blank == nullptr) {
    failed_ = true;
    return;
  }
  Adopt(blank, 0, 0);
  // Adopt has just set the capacity to the length, 0, so the real room is recorded afterwards.
  capacity_ = n;
}

bool utilMemBlock::Pack() {
  VYR_TRACE();
  if (length_ == 0) return true;
  utilTrackedPtr<utilP> packer(VYR_NEW(utilP));
  uint32_t packedSize = 0;
  unsigned char* packed = packer->P(start_, length_, &packedSize);
  if (packed == nullptr) {
    failed_ = true;
    return false;
  }
  // The cursor goes to the end of the packed bytes, so that further writes follow them.
  Adopt(packed, packedSize, packedSize);
  return true;
}

bool utilMemBlock::Expand() {
  VYR_TRACE();
  if (length_ == 0) return true;
  // A packed form that states 0 bytes expands to nothing; one without a full
  // header, or one the unpacker refuses, is an error.
  bool expanded = length_ >= utilP::HeaderSize;
  uint32_t size = 0;
  unsigned char* unpacked = nullptr;
  if (expanded && utilP::StatedSize(start_, length_) != 0) {
    utilTrackedPtr<utilP> unpacker(VYR_NEW(utilP));
    unpacked = unpacker->E(start_, length_, &size);
    expanded = unpacked != nullptr;
  }
  if (!expanded) failed_ = true;
  // The old buffer is the unpacker's input, so it is released only now. After a refusal unpacked
  // is null and size 0, which empties the block.
  Adopt(unpacked, size, 0);
  return expanded;
}

void utilMemBlock::SetPosition(uint32_t offset) {
  VYR_TRACE(offset);
  if (offset > length_) {
    failed_ = true;
    offset = length_;
  }
  cursor_ = offset;
}

// Expects length_ to include the n new bytes already, and copies only the older ones. With 998
// bytes in a block of 1000, a 4-byte write makes length_ 1002: the new capacity is 2004 and 998
// bytes are copied.
bool utilMemBlock::IncreaseLength(uint32_t n) {
  VYR_TRACE(n);
  uint32_t capacity = length_ == 0 ? 1 : 2 * length_;
  unsigned char* grown = nullptr;
  VYR_MALLOC(grown, capacity, 0);
  if (grown == nullptr) return false;
  uint32_t written = length_ - n;
  if (written > 0) memcpy(grown, start_, written);
  VYR_FREE(start_, 0);
  start_ = grown;
  capacity_ = capacity;
  return true;
}

// Room for n bytes at the cursor, or null (failure flag set) when the block cannot grow.
unsigned char* utilMemBlock::WriteSpace(uint32_t n) {
  // Compares n with the room left, because length_ + n could wrap for a large n.
  if (n > maxLength - length_) {
    failed_ = true;
    return nullptr;
  }
  // IncreaseLength sizes the new buffer from the raised length, so the length is raised first and
  // put back if growth fails. A block that becomes exactly full grows too.
  length_ += n;
  if (length_ >= capacity_ && !IncreaseLength(n)) {
    length_ -= n;
    failed_ = true;
    return nullptr;
  }
  unsigned char* at = start_ + cursor_;
  cursor_ += n;
  return at;
}

// The next n bytes at the cursor, or null (failure flag set) when they are not all there.
const unsigned char* utilMemBlock::ReadSpace(uint32_t n) {
  // After one failure every later read fails as well, so a parser cannot pick up again at a wrong
  // offset. The subtraction cannot wrap, as the cursor is at most length_.
  if (failed_ || n > length_ - cursor_) {
    failed_ = true;
    return nullptr;
  }
  const unsigned char* at = start_ + cursor_;
  cursor_ += n;
  return at;
}

namespace {
// Storing byte by byte makes the result independent of the machine's byte order and of alignment:
// 0x01020304 becomes 04 03 02 01.
void StoreInt(unsigned char* at, uint32_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
  at[2] = static_cast<unsigned char>(value >> 16);
  at[3] = static_cast<unsigned char>(value >> 24);
}
}  // namespace

// The fixed-size readers and writers run once per field of every record
// (three times per cell of a level): byte I/O, left untraced.
void utilMemBlock::WriteBool(bool value) {
  WriteByte(value ? 1 : 0);
}

void utilMemBlock::WriteByte(int8_t value) {
  if (unsigned char* at = WriteSpace(1)) at[0] = static_cast<unsigned char>(value);
}

void utilMemBlock::WriteShort(int16_t value) {
  if (unsigned char* at = WriteSpace(2)) {
    uint16_t bits = static_cast<uint16_t>(value);
    at[0] = static_cast<unsigned char>(bits);
    at[1] = static_cast<unsigned char>(bits >> 8);
  }
}

void utilMemBlock::WriteInt(int32_t value) {
  if (unsigned char* at = WriteSpace(4)) StoreInt(at, static_cast<uint32_t>(value));
}

void utilMemBlock::WriteString(const char* text) {
  VYR_TRACE(text);
  size_t size = strlen(text) + 1;
  // Tested while still a size_t, since the cast to 32 bits below would cut off a larger size. The
  // size counts the terminator, so an empty text takes one byte.
  if (size > maxLength) {
    failed_ = true;
    return;
  }
  WriteBytes(text, static_cast<uint32_t>(size));
}

void utilMemBlock::WriteBytes(const void* bytes, uint32_t n) {
  VYR_TRACE(bytes, n);
  unsigned char* at = WriteSpace(n);
  if (at != nullptr && n > 0) memcpy(at, bytes, n);
}

uint32_t utilMemBlock::ReserveInt() {
  VYR_TRACE();
  uint32_t offset = cursor_;
  if (unsigned char* at = WriteSpace(4)) memset(at, 0, 4);
  return offset;
}

// Does not go through WriteSpace, which would lengthen the block and move the cursor. With 10
// bytes of data, offset 6 is the last one accepted.
void utilMemBlock::WriteIntAt(uint32_t offset, int32_t value) {
  VYR_TRACE(offset, value);
  if (offset > length_ || length_ - offset < 4) {
    failed_ = true;
    return;
  }
  StoreInt(start_ + offset, static_cast<uint32_t>(value));
}

bool utilMemBlock::ReadBool() {
  return ReadByte() != 0;
}

int8_t utilMemBlock::ReadByte() {
  const unsigned char* at = ReadSpace(1);
  return at == nullptr ? 0 : static_cast<int8_t>(at[0]);
}

int16_t utilMemBlock::ReadShort() {
  const unsigned char* at = ReadSpace(2);
  if (at == nullptr) return 0;
  // The bytes are joined unsigned and then reinterpreted, so FF FF reads as -1.
  return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

int32_t utilMemBlock::ReadInt() {
  const unsigned char* at = ReadSpace(4);
  if (at == nullptr) return 0;
  // Each byte is widened before its shift; as a plain int, a high top byte would be shifted into
  // the sign bit.
  uint32_t value = static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                   (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
  return static_cast<int32_t>(value);
}

const char* utilMemBlock::ReadString() {
  VYR_TRACE();
  if (!failed_ && cursor_ < length_) {
    // The search stops at the end of the data, so a text without a terminator counts as a failure
    // and the cursor stays where it was.
    const void* end = memchr(start_ + cursor_, 0, length_ - cursor_);
    if (end != nullptr) {
      uint32_t size = static_cast<uint32_t>(static_cast<const unsigned char*>(end) - (start_ + cursor_)) + 1;
      return reinterpret_cast<const char*>(ReadSpace(size));
    }
  }
  failed_ = true;
  return "";
}

// Returns a pointer into the buffer, not a copy: growth, Pack, Expand or Destroy leaves it
// dangling.
const unsigned char* utilMemBlock::ReadBytes(uint32_t n) {
  VYR_TRACE(n);
  return ReadSpace(n);
}
