// The recording file: a head (the module path, the saved game of the moment
// the recording began, the random state) and then timed input events to the
// end of the file. Every number is big-endian. Writers build one event at a
// time in a small buffer; the reader works over the whole file in memory
// with a sticky failure flag, so that a damaged file is refused or ends
// early but is never read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum RecordingCode : uint8_t {
  RecordingKeyPressed = 0,
  RecordingLButtonUp = 1,
  RecordingLButtonDown = 2,
  RecordingTimeOnly = 3,  // never written
  RecordingRButtonDown = 4,
  RecordingMouseMove = 5,
  RecordingMouseMoveShort = 6,
  RecordingFrame = 7,
  // The Ctrl key went up: no time and no payload. Older files never hold it.
  // Without it Ctrl stayed down through a whole playback once pressed, so a
  // recorded Ctrl+P and a later S replayed as Ctrl+S.
  RecordingCtrlReleased = 8,
  // 16 + the difference (0 to 239): a frame in one byte.
  RecordingFrameShort = 16,
};

// The longest event: a pointer move with a two-byte time.
constexpr size_t RecordingEventMaxSize = 11;
// The module path's length is one byte.
constexpr size_t RecordingPathMaxLength = 255;

// Each stores its value and moves the cursor on.
void RecordPutByte(uint8_t** cursor, uint32_t value);
// The low 16 bits.
void RecordPutWord(uint8_t** cursor, uint32_t value);
void RecordPutLong(uint8_t** cursor, uint32_t value);
// The code and the time difference in the code's form. A frame or a pointer
// move takes its short form when the difference fits; answers the code
// stored.
uint8_t RecordPutEvent(uint8_t** cursor, uint8_t code, uint32_t difference);

struct RecordingEvent {
  uint8_t code = 0;
  uint32_t difference = 0;  // milliseconds since the event before
  uint32_t key = 0;         // a key press
  int32_t x = 0, y = 0;     // a pointer move, in the game area
};

struct RecordingHead {
  std::string modulePath;  // with '/' where the file has '\'
  const uint8_t* savedGame = nullptr;  // inside the reader's bytes
  uint32_t savedGameLength = 0;
  uint32_t randomState = 0;
};

// A module path a recording may name: relative, under "Modules/", the
// folder the game's module list searches, with '/' separators and no
// "..". The recorded path becomes the dungeon file the game compiles beside
// and stores a won game's hall of fame into, so a recording naming any
// other place could make the game write outside its installation. An
// absolute path is refused even where it leads into the installation's
// own folder: a playback cannot tell the installation the game was
// recorded in from its own. A recording's start refuses what its playback
// would.
bool RecordingModulePathAllowed(const std::string& path);

class RecordingReader {
 public:
  // The bytes are not copied and must outlive the reader.
  RecordingReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  // A number the file ends inside is made of the bytes there are, the
  // missing ones read as 0, and sets the failure flag for good.
  uint8_t RecordGetByte();
  uint32_t RecordGetWord();
  uint32_t RecordGetLong();
  // n bytes in place; null when fewer are left.
  const uint8_t* RecordGetBytes(size_t n);

  // The whole head; false, with the reason, when the file is cut inside it,
  // its saved game is longer than what is left, or its module path (a '\'
  // in it read as '/') is not allowed.
  bool ReadHead(RecordingHead* head, std::string* reason);
  // The next event; false at the end of the file. An event the file ends
  // inside is answered with its missing bytes 0, and the read after it is
  // false.
  bool NextEvent(RecordingEvent* event);

  bool Failed() const { return failed_; }
  size_t Offset() const { return offset_; }

 private:
  // width bytes, most significant first.
  uint32_t RecordGetNumber(size_t width);

  const uint8_t* bytes_;
  size_t size_;
  size_t offset_ = 0;
  bool failed_ = false;
};
