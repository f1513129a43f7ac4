// Little-endian byte output for the starter files. The bundle writer will
// take these bytes through the system's byte buffer; the encoders only need
// somewhere to put them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class StarterBytes {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void U16(uint16_t value) {
    Byte(static_cast<uint8_t>(value & 0xFFu));
    Byte(static_cast<uint8_t>(value >> 8));
  }
  void U32(uint32_t value) {
    U16(static_cast<uint16_t>(value & 0xFFFFu));
    U16(static_cast<uint16_t>(value >> 16));
  }
  void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void Text(const char* fourCharacters) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(fourCharacters[i]));
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};
