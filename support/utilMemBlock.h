// The growable byte buffer in which every record that goes to or comes from a
// file is assembled or parsed, field by field, little-endian, at a cursor.
#pragma once

#include <cstdint>

class utilMemBlock {
 public:
  static constexpr uint32_t DefaultCapacity = 1000;

  utilMemBlock();
  explicit utilMemBlock(uint32_t capacity);
  virtual ~utilMemBlock();
  utilMemBlock(const utilMemBlock&) = delete;
  utilMemBlock& operator=(const utilMemBlock&) = delete;

  // Frees the buffer; length and capacity 0, the failure flag cleared.
  void Destroy();
  // Both act only on an empty block (length 0); a block holding data is left unchanged.
  void CreateFromMemory(const void* bytes, uint32_t n);
  void CreateBlank(uint32_t n);
  // Pack and unpack the whole contents in place. False (and the failure flag
  // set) when memory runs out or the packed form is refused; the contents are
  // then unchanged (Pack) or empty (Expand).
  bool Pack();
  bool Expand();

  // An offset past the length sets the failure flag and puts the cursor at the end.
  void SetPosition(uint32_t offset);
  uint32_t GetPosition() const { return cursor_; }

  // Writers append at the cursor and grow the buffer by doubling. A growth
  // that cannot be had drops the write and sets the failure flag.
  void WriteBool(bool value);
  void WriteByte(int8_t value);
  void WriteShort(int16_t value);
  void WriteInt(int32_t value);
  void WriteString(const char* text);
  void WriteBytes(const void* bytes, uint32_t n);
  // Leaves 4 bytes to be patched by WriteIntAt; returns their offset.
  uint32_t ReserveInt();
  // Cursor and length stay as they were; an offset outside the data sets the failure flag.
  void WriteIntAt(uint32_t offset, int32_t value);

  // Readers never go past the length: a read that would sets the sticky
  // failure flag and yields 0, false, an empty text or null.
  bool ReadBool();
  int8_t ReadByte();
  int16_t ReadShort();
  int32_t ReadInt();
  // Points into the buffer; valid while the block lives unchanged.
  const char* ReadString();
  const unsigned char* ReadBytes(uint32_t n);

  bool Failed() const { return failed_; }
  const unsigned char* GetStart() const { return start_; }
  uint32_t GetLength() const { return length_; }
  uint32_t GetCapacity() const { return capacity_; }

 private:
  bool IncreaseLength(uint32_t n);
  unsigned char* WriteSpace(uint32_t n);
  const unsigned char* ReadSpace(uint32_t n);
  void Adopt(unsigned char* buffer, uint32_t size, uint32_t cursor);

  unsigned char* start_ = nullptr;
  uint32_t length_ = 0;
  uint32_t cursor_ = 0;
  uint32_t capacity_ = 0;
  bool failed_ = false;
};
