#include "support/utilMemBlock.h"

#include <cstring>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilMemBlock")

void utilMemBlock::CreateFromMemory(const void* bytes, uint32_t n) {
  VYR_TRACE(n);
  if (!bytes_.empty()) return;
  const auto* p = static_cast<const unsigned char*>(bytes);
  bytes_.assign(p, p + n);
  cursor_ = 0;
}

void utilMemBlock::SetPosition(uint32_t offset) {
  if (offset > bytes_.size()) {
    failed_ = true;
    offset = static_cast<uint32_t>(bytes_.size());
  }
  cursor_ = offset;
}

void utilMemBlock::WriteBool(bool value) { WriteByte(value ? 1 : 0); }
void utilMemBlock::WriteByte(int8_t value) {
  bytes_.insert(bytes_.begin() + cursor_, static_cast<unsigned char>(value));
  ++cursor_;
}
void utilMemBlock::WriteShort(int16_t value) {
  WriteByte(static_cast<int8_t>(value & 0xff));
  WriteByte(static_cast<int8_t>((value >> 8) & 0xff));
}
void utilMemBlock::WriteInt(int32_t value) {
  WriteShort(static_cast<int16_t>(value & 0xffff));
  WriteShort(static_cast<int16_t>((static_cast<uint32_t>(value) >> 16) & 0xffff));
}
void utilMemBlock::WriteString(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) WriteByte(static_cast<int8_t>(*c));
  WriteByte(0);
}

uint32_t utilMemBlock::ReadRaw(int n) {
  if (failed_ || bytes_.size() - cursor_ < static_cast<uint32_t>(n)) {
    failed_ = true;
    return 0;
  }
  uint32_t value = 0;
  for (int i = 0; i < n; ++i) value |= static_cast<uint32_t>(bytes_[cursor_ + i]) << (8 * i);
  cursor_ += n;
  return value;
}

bool utilMemBlock::ReadBool() { return ReadRaw(1) != 0; }
int8_t utilMemBlock::ReadByte() { return static_cast<int8_t>(ReadRaw(1)); }
int16_t utilMemBlock::ReadShort() { return static_cast<int16_t>(ReadRaw(2)); }
int32_t utilMemBlock::ReadInt() { return static_cast<int32_t>(ReadRaw(4)); }

const char* utilMemBlock::ReadString() {
  if (!failed_ && cursor_ < bytes_.size()) {
    const void* end = std::memchr(bytes_.data() + cursor_, 0, bytes_.size() - cursor_);
    if (end != nullptr) {
      const char* text = reinterpret_cast<const char*>(bytes_.data() + cursor_);
      cursor_ = static_cast<uint32_t>(static_cast<const unsigned char*>(end) - bytes_.data()) + 1;
      return text;
    }
  }
  failed_ = true;
  return "";
}
