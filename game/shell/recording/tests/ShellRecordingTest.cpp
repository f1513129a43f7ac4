// Recording a game in progress: the file's name, its head and the events
// the writers append, with the sample loaded headless.
#include "game/shell/recording/ShellRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/recording/RecordingFile.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/states/ShellFrame.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilText.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ShellRecordingTest : public ShellFixture {
 protected:
  void TearDown() override {
    CloseRecordingFiles();
    ShellFixture::TearDown();
  }
  // Loads the sample and records it, Ctrl going down 100 ms in.
  void RecordTheSampleWithCtrlDown(ShellInstallation& installation) {
    LoadSample(installation, 7);
    SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.VYR");
    RecordStart();
    Shell.FrameClock = 100;
    KeyPressed(Shell.MainWindow, KeyCtrl);
  }
  static Bytes Read(const std::string& path) {
    const std::string text = TempFolder::Read(path);
    return Bytes(text.begin(), text.end());
  }
};

TEST(RecordingBaseNameTest, IsTheFileNameUpToItsFirstFullStop) {
  const struct {
    const char* path;
    const char* base;
  } cases[] = {
      {"Modules/Tower.VYR", "Tower"},   {"Modules\\Tower.VYR", "Tower"},
      {"My.Dungeon.txt", "My"},         {"Modules/Deeper/Vault", "Vault"},
      {"Modules\\a.b/c.d.VYR", "c"},    {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.base, RecordingBaseName(c.path)) << c.path;
}

TEST_F(ShellRecordingTest, ARecordingOpensWithItsHeadAndThePointerThenTakesEachEvent) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Tower.VYR");
  const ScreenPoint area = ScreenLayout.GameArea;
  Mouse.PointerX = area.x + 12;
  Mouse.PointerY = area.y + 34;
  Shell.FrameClock = 5000;

  RecordStart();
  ASSERT_TRUE(FileExists("VyrRecording_Tower_0000.rec"));
  EXPECT_FALSE(FileExists(RecordingTempFile));
  EXPECT_EQ(0u, Shell.FrameClock);
  const uint32_t randomState = RandGetSeed();

  Shell.FrameClock = 239;
  RecordFrame();
  Shell.FrameClock += 240;
  RecordFrame();
  Shell.FrameClock += 255;
  RecordMouseMove();
  Shell.FrameClock += 256;
  RecordMouseMove();
  RecordCtrlRelease();
  Shell.FrameClock += 7;  // Ctrl's release leaves the time of the event before
  RecordKey(0x41);
  Shell.FrameClock += 70000;
  RecordLButtonDown();
  RecordEnd();
  RecordLButtonUp();  // nothing: the recording has ended

  const Bytes file = Read(installation / "VyrRecording_Tower_0000.rec");
  RecordingReader reader(file.data(), file.size());
  RecordingHead head;
  std::string reason;
  ASSERT_TRUE(reader.ReadHead(&head, &reason)) << reason;
  EXPECT_EQ("Modules/Tower.VYR", head.modulePath);
  EXPECT_EQ(randomState, head.randomState);
  EXPECT_GT(head.savedGameLength, 0u);

  const Bytes events(file.begin() + static_cast<long>(reader.Offset()), file.end());
  const Bytes expected = {
      0x06, 0x00, 0, 0, 0, 12, 0, 0, 0, 34,         // the pointer, at once
      0xFF,                                         // a frame 239 ms later
      0x07, 0x00, 0xF0,                             // 240 ms
      0x06, 0xFF, 0, 0, 0, 12, 0, 0, 0, 34,         // a move 255 ms
      0x05, 0x01, 0x00, 0, 0, 0, 12, 0, 0, 0, 34,   // 256 ms
      0x08,                                         // Ctrl released
      0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x41,     // A, 7 ms after the move
      0x02, 0x11, 0x70,                             // 70000 ms: the low 16 bits
  };
  EXPECT_EQ(expected, events);

  // The next recording of the module takes the next number.
  RecordStart();
  EXPECT_TRUE(FileExists("VyrRecording_Tower_0001.rec"));
  HotKeyRecord();  // ends it
  HotKeyRecord();  // and starts a third
  EXPECT_TRUE(FileExists("VyrRecording_Tower_0002.rec"));
}

// Only the player's saves and loads offer RESTART THIS GAME at the end.
TEST_F(ShellRecordingTest, ARecordingLeavesTheGamesMarkOfASaveAsItWas) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Tower.VYR");
  for (const uint8_t mark : {uint8_t{0}, uint8_t{1}}) {
    GameModule->loadedFromSave = mark;
    RecordStart();
    EXPECT_TRUE(FileExists(mark == 0 ? "VyrRecording_Tower_0000.rec" : "VyrRecording_Tower_0001.rec"));
    EXPECT_EQ(GameModule->loadedFromSave, mark);
    RecordEnd();
  }
}

std::string Capitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(toupper(c)); });
  return text;
}

// The newest message lines, oldest first.
std::vector<std::string> NewestMessages(int count) {
  std::vector<std::string> lines;
  for (int slot = MessageSlotCount - count; slot < MessageSlotCount; ++slot) {
    lines.push_back(utilTextOrEmpty(MessageQueue.slots[slot].text));
  }
  return lines;
}

// The module path as a playback reads it from a recording's head, or why
// it refuses it.
std::string PlayedModulePath(const std::string& path) {
  Bytes file(1, static_cast<uint8_t>(path.size()));
  file.insert(file.end(), path.begin(), path.end());
  file.insert(file.end(), 8, 0);  // no saved game, the random state
  RecordingReader reader(file.data(), file.size());
  RecordingHead head;
  std::string reason;
  return reader.ReadHead(&head, &reason) ? head.modulePath : "refused: " + reason;
}

// Mended: a game whose module lies outside "Modules/" announced its
// recording, which its playback then refused. The start refuses, and says
// so, every path the playback would not play as that same path: outside
// the folder, climbing out of it, absolute even into the installation's
// own folder, or with a '\' the playback reads as '/'.
TEST_F(ShellRecordingTest, AStartRecordsOnlyAModulePathItsPlaybackPlaysAsItself) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  const struct {
    std::string path;
    bool recorded;
  } cases[] = {
      {"Modules/Sample.VYR", true},
      {"Modules/Campaigns/Tower.VYR", true},
      {"Sample.VYR", false},
      {"../Modules/Sample.VYR", false},
      {"Modules/../Sample.VYR", false},
      {installation / "Modules/Sample.VYR", false},
      {"/tmp/Modules/Sample.VYR", false},
      {"Modules\\Sample.VYR", false},
      {"Modules/Campaigns\\Tower.VYR", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string played = PlayedModulePath(c.path);
    EXPECT_EQ(c.recorded, played == c.path) << played;
    SetOwnedText(&Shell.DungeonFilePath, c.path.c_str());
    RecordStart();
    const std::string name = "VyrRecording_" + RecordingBaseName(c.path.c_str()) + "_0000.rec";
    EXPECT_EQ(c.recorded, FileExists(name.c_str()));
    if (c.recorded) {
      EXPECT_EQ(NewestMessages(1), std::vector<std::string>{"RECORDING TO " + Capitals(name)});
      RecordEnd();
      std::filesystem::remove(name);
    } else {
      std::string shown = Capitals(c.path);
      std::replace(shown.begin(), shown.end(), '\\', '/');
      EXPECT_EQ(NewestMessages(2),
                (std::vector<std::string>{"RECORDING NOT STARTED: NOT A MODULE UNDER MODULES/", shown}));
    }
  }
}

// Mended: a recording took the frames of a terminal error's countdown (as
// of memory that runs out after its head), and its playback played them as
// the game's own. The recording ends before them, quietly, with the game's
// events whole.
TEST_F(ShellRecordingTest, ATerminalErrorEndsTheRecordingBeforeItsCountdown) {
  ShellInstallation installation;
  RecordTheSampleWithCtrlDown(installation);
  // The audio device's thread would not survive the fork of the death test.
  Shell.GameAudio->Destroy();
  EXPECT_EXIT(TerminalError(TerminalOutOfMemory, ""), ::testing::ExitedWithCode(TerminalErrorExitCode),
              "ATTEMPTING TO TERMINATE|Terminating Program");
  const Bytes file = Read(installation / "VyrRecording_Sample_0000.rec");
  RecordingReader reader(file.data(), file.size());
  RecordingHead head;
  std::string reason;
  ASSERT_TRUE(reader.ReadHead(&head, &reason)) << reason;
  std::vector<uint8_t> codes;
  RecordingEvent event;
  while (reader.NextEvent(&event)) codes.push_back(event.code);
  EXPECT_EQ(codes, (std::vector<uint8_t>{RecordingMouseMoveShort, RecordingKeyPressed}));
}

TEST_F(ShellRecordingTest, AModulePathOver255BytesStartsNoRecording) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  const std::string path = "Modules/" + std::string(248, 'x') + ".VYR";  // 260 bytes
  SetOwnedText(&Shell.DungeonFilePath, path.c_str());
  RecordStart();
  RecordFrame();
  for (const auto& entry : std::filesystem::directory_iterator(installation.Path())) {
    EXPECT_NE(0u, entry.path().filename().string().rfind("VyrRecording", 0)) << entry.path();
  }
}

TEST_F(ShellRecordingTest, PlaybackLetsCtrlGoWhereTheRecordingDidAndGoesOnFromItsClock) {
  ShellInstallation installation;
  RecordTheSampleWithCtrlDown(installation);
  OnWMKeyUp(Shell.MainWindow, KeyCtrl);
  Shell.FrameClock = 1300;
  RecordFrame();
  RecordEnd();
  Keyboard.CtrlDown = false;

  SetOwnedText(&Shell.PlaybackFilePath, "VyrRecording_Sample_0000.rec");
  PlaybackInit();
  EXPECT_STREQ("Modules/Sample.VYR", Shell.DungeonFilePath);
  ASSERT_TRUE(FileExists(RecordingTempFile));
  PlaybackLoadSavedGame();
  EXPECT_FALSE(FileExists(RecordingTempFile));
  PlaybackStart();
  ASSERT_TRUE(PlaybackActive);
  EXPECT_EQ(0u, Shell.FrameClock);
  int events = 0;
  while (PlaybackActive && events < 10) {
    Playback();
    ++events;
  }
  // The pointer, Ctrl down and up, a frame, and the end.
  EXPECT_EQ(5, events);
  EXPECT_FALSE(Keyboard.CtrlDown);
  EXPECT_EQ(1300u, Shell.FrameClock);
  EXPECT_EQ(1300u, ReadFrameClock());
}

// The unused codes 9 to 15 are played as nothing: Ctrl stays down and the
// clock stays with the events around them.
TEST_F(ShellRecordingTest, PlaybackPassesOverTheUnusedCodes) {
  ShellInstallation installation;
  RecordTheSampleWithCtrlDown(installation);
  RecordEnd();
  Keyboard.CtrlDown = false;
  {
    std::ofstream file(installation / "VyrRecording_Sample_0000.rec",
                       std::ios::binary | std::ios::app);
    for (char code = 9; code <= 15; ++code) file.put(code);
    file.write("\x07\x04\xB0", 3);  // a frame 1200 ms after the Ctrl key
  }

  SetOwnedText(&Shell.PlaybackFilePath, "VyrRecording_Sample_0000.rec");
  PlaybackInit();
  PlaybackLoadSavedGame();
  PlaybackStart();
  ASSERT_TRUE(PlaybackActive);
  const int32_t state = Shell.CurrentProgState;
  int events = 0;
  while (PlaybackActive && events < 20) {
    Playback();
    ++events;
    if (events == 2) {
      EXPECT_TRUE(Keyboard.CtrlDown);
    }
  }
  // The pointer, Ctrl, seven unused codes, the frame, and the end.
  EXPECT_EQ(11, events);
  EXPECT_TRUE(Keyboard.CtrlDown);
  EXPECT_EQ(1300u, Shell.FrameClock);
  EXPECT_EQ(state, Shell.CurrentProgState);
}

}  // namespace
