/*
 * Writes and reads the bytes of a recorded game: a head with the module's path, the saved game and
 * the random state, then events of a code, a time difference and a payload. ShapeOf gives both
 * sides the same widths. Reading goes through RecordGetBytes, whose failure flag stays set once
 * the bytes run out. ReadHead must come first, then NextEvent until it returns false.
 */
#include "game/shell/recording/RecordingFile.h"

#include <algorithm>

#include "game/shell/load/ShellDiscovery.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("RecordingFile")

namespace {

// Codes from RecordingFrameShort to 255 carry the time difference themselves, so a frame with a
// difference of 0 to 239 takes a single byte.
constexpr uint32_t shortFrameLimit = 256 - RecordingFrameShort;  // 240
constexpr uint32_t shortMoveLimit = 256;

// The payload's length after the time, and the time's width, of a code.
struct CodeShape {
  size_t timeBytes;
  size_t payloadBytes;
};

CodeShape ShapeOf(uint8_t code) {
  switch (code) {
    case RecordingKeyPressed:
      return {2, 4};
    case RecordingMouseMove:
      return {2, 8};
    case RecordingMouseMoveShort:
      return {1, 8};
    case RecordingLButtonUp:
    case RecordingLButtonDown:
    case RecordingTimeOnly:
    case RecordingRButtonDown:
    case RecordingFrame:
      return {2, 0};
    default:  // the unused codes, Ctrl's release and the short frames
      return {0, 0};
  }
}

}  // namespace

// The cursor moves on by one; the caller must have room there, as the end is not known here.
void RecordPutByte(uint8_t** cursor, uint32_t value) { *(*cursor)++ = static_cast<uint8_t>(value); }

// The high byte goes first, as RecordGetNumber expects: 0x1234 is written as 12, 34.
void RecordPutWord(uint8_t** cursor, uint32_t value) {
  RecordPutByte(cursor, value >> 8);
  RecordPutByte(cursor, value);
}

void RecordPutLong(uint8_t** cursor, uint32_t value) {
  RecordPutWord(cursor, value >> 16);
  RecordPutWord(cursor, value);
}

// Picks the shortest form and returns the code really written. A frame after 5 becomes the one
// byte 16 + 5 = 21; after 240 it takes three bytes. The payload is left to the caller, and a
// difference must fit in 16 bits.
uint8_t RecordPutEvent(uint8_t** cursor, uint8_t code, uint32_t difference) {
  if (code == RecordingFrame && difference < shortFrameLimit) {
    code = static_cast<uint8_t>(RecordingFrameShort + difference);
  } else if (code == RecordingMouseMove && difference < shortMoveLimit) {
    code = RecordingMouseMoveShort;
  }
  RecordPutByte(cursor, code);
  const CodeShape shape = ShapeOf(code);
  if (shape.timeBytes == 2) RecordPutWord(cursor, difference);
  if (shape.timeBytes == 1) RecordPutByte(cursor, difference);
  return code;
}

bool RecordingModulePathAllowed(const std::string& path) {
  VYR_TRACE(path.c_str());
  const std::string folder = ModulesFolder;
  if (path.compare(0, folder.size(), folder) != 0 || path.size() == folder.size()) return false;
  // A '\' is read as '/', which names another file; a NUL ends the path.
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
  // No part of it may climb out of the folder.
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Whole parts are compared, so a name such as a..b is allowed.
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

uint8_t RecordingReader::RecordGetByte() { return static_cast<uint8_t>(RecordGetNumber(1)); }

uint32_t RecordingReader::RecordGetWord() { return RecordGetNumber(2); }

uint32_t RecordingReader::RecordGetLong() { return RecordGetNumber(4); }

// Missing bytes count as 0 but keep their place: a word cut off after 0x12 reads as 0x1200.
uint32_t RecordingReader::RecordGetNumber(size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    const uint8_t* byte = RecordGetBytes(1);
    value = (value << 8) | (byte != nullptr ? *byte : 0u);
  }
  return value;
}

const uint8_t* RecordingReader::RecordGetBytes(size_t n) {
  // Comparing with the bytes left, rather than adding n to the offset, cannot overflow. After a
  // failure even a shorter read gets nothing.
  if (failed_ || n > size_ - offset_) {
    failed_ = true;
    return nullptr;
  }
  const uint8_t* bytes = bytes_ + offset_;
  offset_ += n;
  return bytes;
}

bool RecordingReader::ReadHead(RecordingHead* head, std::string* reason) {
  VYR_TRACE(size_);
  const uint8_t pathLength = RecordGetByte();
  const uint8_t* path = RecordGetBytes(pathLength);
  // Also catches a missing length byte, since the failure flag is then already set.
  if (path == nullptr) {
    *reason = "the file ends inside its head";
    return false;
  }
  head->modulePath.assign(reinterpret_cast<const char*>(path), pathLength);
  // Must come before the check, which refuses any backslash.
  std::replace(head->modulePath.begin(), head->modulePath.end(), '\\', '/');
  // Refused, not played: the game would write beside and into that file.
  if (!RecordingModulePathAllowed(head->modulePath)) {
    *reason = "the module is not a file under Modules/";
    return false;
  }
  head->savedGameLength = RecordGetLong();
  if (!failed_ && head->savedGameLength > size_ - offset_) {
    *reason = "the saved game is longer than the file";
    return false;
  }
  // This points into the reader's own bytes, which must outlive the head.
  head->savedGame = RecordGetBytes(head->savedGameLength);
  head->randomState = RecordGetLong();
  // The flag stays set, so one test covers the reads since the path.
  if (failed_) {
    *reason = "the file ends inside its head";
    return false;
  }
  return true;
}

bool RecordingReader::NextEvent(RecordingEvent* event) {
  if (failed_ || offset_ >= size_) return false;
  *event = RecordingEvent();
  event->code = RecordGetByte();
  const CodeShape shape = ShapeOf(event->code);
  // An event the file ends inside is read with the bytes there are, the
  // missing ones 0; the failure flag then ends the events at the next read.
  if (shape.timeBytes == 2) event->difference = RecordGetWord();
  if (shape.timeBytes == 1) event->difference = RecordGetByte();
  // A short frame has no time bytes; code 21 gives back 5. The code itself is left as read.
  if (event->code >= RecordingFrameShort) event->difference = event->code - RecordingFrameShort;
  if (event->code == RecordingKeyPressed) event->key = RecordGetLong();
  if (shape.payloadBytes == 8) {
    event->x = static_cast<int32_t>(RecordGetLong());
    event->y = static_cast<int32_t>(RecordGetLong());
  }
  return true;
}
