// The recording file's writers and its one reader, without a game.
#include "game/shell/recording/RecordingFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Holds only what RecordPutEvent itself stores, the code and its time; a key or a position would
// be the caller's to add. The cursor ends just past the last byte stored, so the result's length
// shows which form was chosen.
Bytes Event(uint8_t code, uint32_t difference) {
  uint8_t buffer[RecordingEventMaxSize];
  uint8_t* cursor = buffer;
  RecordPutEvent(&cursor, code, difference);
  return Bytes(buffer, cursor);
}

// A head naming path, with a saved game of `saved` bytes, the random state
// 0x01020304, and the events after it.
Bytes File(const std::string& path, const Bytes& saved, uint32_t statedLength,
           const Bytes& events = {}) {
  // The length is a single byte, so a path over 255 bytes would wrap here and the head would no
  // longer match its path.
  Bytes file{static_cast<uint8_t>(path.size())};
  file.insert(file.end(), path.begin(), path.end());
  uint8_t numbers[4];
  uint8_t* cursor = numbers;
  // The stated length is written apart from saved.size(), so that a case can claim more bytes than
  // it supplies. The cursor moves on, which is why the insert below reads from numbers.
  RecordPutLong(&cursor, statedLength);
  file.insert(file.end(), numbers, numbers + 4);
  file.insert(file.end(), saved.begin(), saved.end());
  for (uint8_t b : {1, 2, 3, 4}) file.push_back(b);
  file.insert(file.end(), events.begin(), events.end());
  return file;
}

TEST(RecordingFileTest, FramesAndPointerMovesTakeTheirShortFormWhileTheTimeFits) {
  // Cases sit on both sides of each limit. A frame after 239 ms is 16 + 239 = 255, the last value
  // a byte holds, so 240 needs code 7 and a two-byte time. 70000 is 0x11170, of which 0x1170 is
  // stored. The Ctrl release drops its 500 altogether.
  const struct {
    uint8_t code;
    uint32_t difference;
    Bytes bytes;
  } cases[] = {
      {RecordingFrame, 0, {0x10}},
      {RecordingFrame, 239, {0xFF}},
      {RecordingFrame, 240, {0x07, 0x00, 0xF0}},
      {RecordingFrame, 70000, {0x07, 0x11, 0x70}},  // the low 16 bits
      {RecordingMouseMove, 0, {0x06, 0x00}},
      {RecordingMouseMove, 255, {0x06, 0xFF}},
      {RecordingMouseMove, 256, {0x05, 0x01, 0x00}},
      {RecordingLButtonDown, 3, {0x02, 0x00, 0x03}},
      {RecordingKeyPressed, 0, {0x00, 0x00, 0x00}},
      {RecordingCtrlReleased, 500, {0x08}},
  };
  for (const auto& c : cases) {
    // int{} makes the code print as a number; a uint8_t would be streamed as a character.
    EXPECT_EQ(c.bytes, Event(c.code, c.difference)) << int{c.code} << " after " << c.difference;
  }
}

TEST(RecordingFileTest, EveryEventReadsBackAsWritten) {
  Bytes events;
  auto add = [&events](uint8_t code, uint32_t difference, uint32_t a = 0, uint32_t b = 0) {
    uint8_t buffer[RecordingEventMaxSize];
    uint8_t* cursor = buffer;
    // The payload goes by the code stored, not the one asked for, since a pointer move may have
    // become its short form. Both forms carry the same two four-byte numbers.
    const uint8_t written = RecordPutEvent(&cursor, code, difference);
    if (written == RecordingKeyPressed) RecordPutLong(&cursor, a);
    if (written == RecordingMouseMove || written == RecordingMouseMoveShort) {
      RecordPutLong(&cursor, a);
      RecordPutLong(&cursor, b);
    }
    events.insert(events.end(), buffer, cursor);
  };
  add(RecordingMouseMove, 0, 639, 399);
  add(RecordingFrame, 16);
  add(RecordingKeyPressed, 300, 0x12345678);
  add(RecordingCtrlReleased, 0);
  // -5 is stored as 0xFFFFFFFB and must come back as a signed -5. The 1000 ms do not fit one byte,
  // so this move keeps code 5, while the first one above turns into 6.
  add(RecordingMouseMove, 1000, static_cast<uint32_t>(-5), 7);
  add(RecordingFrame, 4000);
  add(RecordingRButtonDown, 1);
  add(RecordingLButtonUp, 2);
  add(RecordingTimeOnly, 9);
  // head.savedGame will point into these bytes, so file has to outlive both the reader and the
  // head.
  const Bytes file = File("Modules/Sample.VYR", Bytes{9, 8, 7}, 3, events);

  RecordingReader reader(file.data(), file.size());
  RecordingHead head;
  std::string reason;
  ASSERT_TRUE(reader.ReadHead(&head, &reason)) << reason;
  EXPECT_EQ("Modules/Sample.VYR", head.modulePath);
  EXPECT_EQ(Bytes({9, 8, 7}), Bytes(head.savedGame, head.savedGame + head.savedGameLength));
  EXPECT_EQ(0x01020304u, head.randomState);

  std::vector<std::string> read;
  RecordingEvent e;
  // One event object serves every read. The zeros expected after the key press and after the moves
  // hold only if NextEvent clears what the event before left.
  while (reader.NextEvent(&e)) {
    read.push_back(std::to_string(e.code) + "/" + std::to_string(e.difference) + "/" +
                   std::to_string(e.key) + "/" + std::to_string(e.x) + "," + std::to_string(e.y));
  }
  // Ending exactly between two events is a normal end and does not set the failure flag.
  EXPECT_FALSE(reader.Failed());
  const std::vector<std::string> expected = {
      "6/0/0/639,399",   "32/16/0/0,0", "0/300/305419896/0,0", "8/0/0/0,0",
      "5/1000/0/-5,7",   "7/4000/0/0,0", "4/1/0/0,0",          "1/2/0/0,0",
      "3/9/0/0,0",
  };
  EXPECT_EQ(expected, read);
}

// Codes 8 to 15 are one byte each, with no time and no payload, so the key
// after one still reads whole: Ctrl's release (8) and the unused 9 to 15.
TEST(RecordingFileTest, Codes8To15AreOneByteEventsWithNothingAfterThem) {
  const Bytes key{0x00, 0x01, 0x2C, 0x00, 0x00, 0x00, 0x53};  // S, 300 ms after
  for (uint8_t code = RecordingCtrlReleased; code < RecordingFrameShort; ++code) {
    // The braces make a vector of one byte with this value; parentheses would make one of that
    // many zero bytes.
    Bytes events{code};
    events.insert(events.end(), key.begin(), key.end());
    const Bytes file = File("Modules/Sample.VYR", Bytes{}, 0, events);
    RecordingReader reader(file.data(), file.size());
    RecordingHead head;
    std::string reason;
    ASSERT_TRUE(reader.ReadHead(&head, &reason)) << reason;
    RecordingEvent e;
    ASSERT_TRUE(reader.NextEvent(&e)) << int{code};
    EXPECT_EQ(code, e.code);
    EXPECT_EQ(0u, e.difference) << int{code};
    EXPECT_EQ(0u, e.key) << int{code};
    // Had the code before taken a two-byte time, it would have swallowed 0x00 0x01 and this read
    // would start at 0x2C, a short frame.
    ASSERT_TRUE(reader.NextEvent(&e)) << int{code};
    EXPECT_EQ(RecordingKeyPressed, e.code) << int{code};
    EXPECT_EQ(300u, e.difference) << int{code};
    EXPECT_EQ(0x53u, e.key) << int{code};
    EXPECT_FALSE(reader.NextEvent(&e)) << int{code};
    EXPECT_FALSE(reader.Failed()) << int{code};
  }
}

TEST(RecordingFileTest, ADamagedHeadIsRefusedAndAnEventCutShortIsStillRead) {
  const Bytes saved{1, 2, 3, 4, 5};
  // 32 bytes: 1 for the length, 18 of path, 4 of saved-game length, 5 of saved game and 4 of
  // random state. Its first five bytes therefore end after "Modu".
  const Bytes whole = File("Modules/Sample.VYR", saved, 5);
  const Bytes keyEvent{0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x41};
  const struct {
    const char* name;
    Bytes file;
    const char* reason;  // empty: the head is read
    // Events NextEvent answers, a cut one included: 0x20 is a whole frame and 0x00 0x00 0x10 a key
    // press without its key, which makes 2. The stated length 0xFFFFFFF0 tests for wrapping: added
    // in 32 bits to the saved game's offset, 23, it gives 7, which would look in range.
    size_t events;
  } cases[] = {
      {"a path that climbs out", File("../x.VYR", saved, 5), "the module is not a file under Modules/", 0},
      {"a climb inside Modules", File("Modules/../../x.VYR", saved, 5),
       "the module is not a file under Modules/", 0},
      {"an absolute path", File("/tmp/Modules/x.VYR", saved, 5),
       "the module is not a file under Modules/", 0},
      {"the folder alone", File("Modules/", saved, 5), "the module is not a file under Modules/", 0},
      {"a saved game beyond the file", File("Modules/Sample.VYR", saved, 0xFFFFFFF0u),
       "the saved game is longer than the file", 0},
      {"cut inside the path", Bytes(whole.begin(), whole.begin() + 5),
       "the file ends inside its head", 0},
      {"cut inside the random state", Bytes(whole.begin(), whole.end() - 1),
       "the file ends inside its head", 0},
      {"empty", Bytes{}, "the file ends inside its head", 0},
      {"cut inside an event", File("Modules/Sample.VYR", saved, 5, {0x20, 0x00, 0x00, 0x10}), "",
       2},
      {"a whole key event", File("Modules/Sample.VYR", saved, 5, keyEvent), "", 1},
      {"a backslash path", File("Modules\\Deeper\\x.VYR", saved, 5), "", 0},
  };
  for (const auto& c : cases) {
    RecordingReader reader(c.file.data(), c.file.size());
    RecordingHead head;
    std::string reason;
    EXPECT_EQ(*c.reason == '\0', reader.ReadHead(&head, &reason)) << c.name;
    // Also checks that a head that is read leaves the reason empty, which the next line relies on.
    EXPECT_EQ(c.reason, reason) << c.name;
    if (!reason.empty()) continue;
    size_t events = 0;
    RecordingEvent e;
    while (reader.NextEvent(&e)) ++events;
    EXPECT_EQ(c.events, events) << c.name;
    EXPECT_LE(reader.Offset(), c.file.size()) << c.name;
  }
}

// An event the file ends inside is read with the bytes there are, the
// missing ones 0, and is the last: the read after it finds nothing.
TEST(RecordingFileTest, AnEventCutShortReadsItsMissingBytesAsZero) {
  // Each expected event lists code, difference, key, x, y. Missing bytes are the low ones, so a
  // time cut after 0x01 reads as 0x100, not 1, and a key cut after 0x00 0x00 0x01 as 0x100 too.
  const struct {
    const char* name;
    Bytes event;
    RecordingEvent read;
  } cases[] = {
      {"a key cut inside its time", {0x00, 0x01}, {RecordingKeyPressed, 0x100, 0, 0, 0}},
      {"a key cut inside its code", {0x00, 0x00, 0x10, 0x00, 0x00, 0x01},
       {RecordingKeyPressed, 16, 0x100, 0, 0}},
      {"a frame cut inside its time", {0x07, 0x01}, {RecordingFrame, 0x100, 0, 0, 0}},
      {"a move cut inside y", {0x05, 0x00, 0x20, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00},
       {RecordingMouseMove, 32, 0, 5, 0}},
      {"a short move cut inside x", {0x06, 0x09, 0x00, 0x00, 0x01},
       {RecordingMouseMoveShort, 9, 0, 0x100, 0}},
      {"a button with no time", {0x02}, {RecordingLButtonDown, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes events{0x20};  // a whole frame first
    events.insert(events.end(), c.event.begin(), c.event.end());
    const Bytes file = File("Modules/Sample.VYR", Bytes{}, 0, events);
    RecordingReader reader(file.data(), file.size());
    RecordingHead head;
    std::string reason;
    ASSERT_TRUE(reader.ReadHead(&head, &reason)) << reason;
    RecordingEvent e;
    ASSERT_TRUE(reader.NextEvent(&e));
    EXPECT_EQ(0x20, e.code);
    ASSERT_TRUE(reader.NextEvent(&e));
    EXPECT_EQ(c.read.code, e.code);
    EXPECT_EQ(c.read.difference, e.difference);
    EXPECT_EQ(c.read.key, e.key);
    EXPECT_EQ(c.read.x, e.x);
    EXPECT_EQ(c.read.y, e.y);
    // The cut event was still answered with true, so only this flag tells it from a whole one.
    EXPECT_TRUE(reader.Failed());
    EXPECT_FALSE(reader.NextEvent(&e));
    // The offset stops at the file's end, even after the further read that found nothing.
    EXPECT_EQ(file.size(), reader.Offset());
  }
}

}  // namespace
