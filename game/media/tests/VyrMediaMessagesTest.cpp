/*
 * Checks the on-screen message queue: how text is split into lines, how lines age and where they
 * are drawn. AddMessage fills the slots of the global MessageQueue, UpdateMessageQueue counts
 * their ticks down, and DrawMessageQueue is observed through a log of draw calls. As queue, host
 * and log outlive a test, the fixture empties or restores them around each one.
 */
#include <string>
#include <vector>

#include "game/media/MediaDrawLog.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/tests/MediaFixture.h"
#include "support/utilMemory.h"

namespace {

class MessagesTest : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    FreeMessageTexts();
    previous = MediaHostInstalled();
    MediaHost host;
    // The host gets the addresses of fixture members, so TearDown must reinstall the previous host
    // before the fixture is destroyed.
    host.GameGraphics = &graphicsPointer;
    host.ViewOriginX = &viewX;
    host.ViewOriginY = &viewY;
    MediaHostInstall(host);
    graphics.SurfaceCreate(&graphics.BackBuffer, 640, 400);
  }
  void TearDown() override {
    FreeMessageTexts();
    MediaDrawLogSet(nullptr);
    MediaHostInstall(previous);
    MediaFixture::TearDown();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // Empty slots are skipped; the rest come oldest first, since new lines enter at the last slot.
    for (const MessageSlot& slot : MessageQueue.slots) {
      if (slot.text != nullptr) lines.push_back(slot.text);
    }
    return lines;
  }

  MediaHost previous;
  VyrMediaGraphics* graphicsPointer = &graphics;
  int16_t viewX = 0, viewY = 66;  // the messages lie at (0, 346)
};

TEST_F(MessagesTest, BackslashesSplitLinesAndTheQueueKeepsTheLastFour) {
  AddMessage("ONE\\TWO\\THREE", 31);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ONE", "TWO", "THREE"}));
  // Each added line raises the scroll by 100, so three pieces give 300.
  EXPECT_EQ(MessageQueue.scroll, 300);
  EXPECT_EQ(MessageQueue.slots[3].ticks, 90);
  EXPECT_EQ(MessageQueue.slots[3].colour, 31);
  FreeMessageTexts();
  for (const char* text : {"A", "B", "C", "D", "E"}) AddMessage(text, 32);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"B", "C", "D", "E"}));
}

TEST_F(MessagesTest, AnAtSignStartingAPieceEndsTheMessage) {
  AddMessage("@HIDDEN", 31);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(MessageQueue.scroll, 0);
  // The sign ends the message instead of hiding one piece, so NEVER is lost too.
  AddMessage("SHOWN\\@CUT\\NEVER", 31);
  EXPECT_EQ(Lines(), std::vector<std::string>{"SHOWN"});
}

TEST_F(MessagesTest, AMessageOfAnyLengthIsTakenWhole) {
  const std::string longText(20000, 'X');
  AddMessage(longText.c_str(), 31);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], longText);
}

TEST_F(MessagesTest, LinesAgeOutAfterTheirTicks) {
  AddMessage("OLD", 31);
  // A line starts with 90 ticks; 90 updates bring it to 0 and the 91st removes it.
  for (int tick = 0; tick < 90; ++tick) UpdateMessageQueue();
  EXPECT_EQ(Lines().size(), 1u);  // 0 ticks left: still shown
  UpdateMessageQueue();
  EXPECT_TRUE(Lines().empty());
}

TEST_F(MessagesTest, TheNewestLineScrollsUpIntoPlace) {
  const struct {
    int32_t scroll;
    bool drawn;
    // The last of four lines rests 3 * 14 = 42 below the first. A scroll of 100 is one line
    // height, so 50 draws it 50 * 14 / 100 = 7 lower.
    int32_t y;
  } cases[] = {{100, true, 346 + 42 + 14}, {50, true, 346 + 42 + 7}, {0, true, 346 + 42}};
  for (const auto& c : cases) {
    FreeMessageTexts();
    for (const char* text : {"A", "B", "C", "D"}) AddMessage(text, 31);
    // Set after the lines are added, because adding them raises the scroll.
    MessageQueue.scroll = c.scroll;
    std::vector<MediaDrawCall> log;
    MediaDrawLogSet(&log);
    DrawMessageQueue();
    MediaDrawLogSet(nullptr);
    int32_t newest = -1;
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Text && call.text == "D") newest = call.y;
    }
    EXPECT_EQ(newest, c.y) << "scroll " << c.scroll;
  }
}

}  // namespace
