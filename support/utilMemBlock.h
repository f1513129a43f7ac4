// Temporary byte buffer, replaced by the full one when it lands: values
// little-endian at a cursor; reads past the end set a sticky failure flag.
#pragma once

#include <cstdint>
#include <vector>

class utilMemBlock {
 public:
  utilMemBlock() = default;
  virtual ~utilMemBlock() = default;
  utilMemBlock(const utilMemBlock&) = delete;
  utilMemBlock& operator=(const utilMemBlock&) = delete;

  void CreateFromMemory(const void* bytes, uint32_t n);
  void SetPosition(uint32_t offset);
  uint32_t GetPosition() const { return cursor_; }

  void WriteBool(bool value);
  void WriteByte(int8_t value);
  void WriteShort(int16_t value);
  void WriteInt(int32_t value);
  void WriteString(const char* text);

  bool ReadBool();
  int8_t ReadByte();
  int16_t ReadShort();
  int32_t ReadInt();
  const char* ReadString();

  bool Failed() const { return failed_; }
  const unsigned char* GetStart() const { return bytes_.data(); }
  uint32_t GetLength() const { return static_cast<uint32_t>(bytes_.size()); }

 private:
  uint32_t ReadRaw(int n);
  std::vector<unsigned char> bytes_;
  uint32_t cursor_ = 0;
  bool failed_ = false;
};
