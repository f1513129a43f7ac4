// A game recorded by the real program headless and played back by it: the
// played-back game ends in the state the recorded one did, byte for byte, and a
// damaged recording is refused or ends early, never read past its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/shell/tests/ShellFixture.h"
#include "game/shell/tests/GameRun.h"
#include "support/tests/TempFolder.h"

namespace {

const char* const baseConfig = "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\nKEY_VIEW_CHAR_1\t1\n";

// Into the sample, a few steps, then Ctrl+R.
const char* const roadToRecording =
    "state 9\nkey 13\nstate 12\nkey 13\nstate 50\nwait 5\n"
    "key 38\nwait 12\nkey 39\nwait 12\nkey 17\nkey 82\n";

// About 2000 frames of play: walking, turning, the pointer and its
// buttons, a character sheet opened and closed, a pause; Ctrl goes down
// and up again before S, Q and P, which must not act as Ctrl+S (save),
// Ctrl+Q (quit) or Ctrl+P (screenshot).
std::string RecordedPlay() {
  std::string play = "keyup 17\n";
  for (int round = 0; round < 10; ++round) {
    play +=
        "key 38\nwait 20\nkey 39\nwait 15\nmove 320 150\nwait 5\nldown\nwait 3\nlup\nwait 20\n"
        "key 49\nwait 30\nkey 49\nwait 20\nkey 27\nwait 30\nkey 27\nwait 20\n"
        "move 600 380\nwait 10\nrdown\nwait 10\nkey 37\nwait 15\n";
  }
  play += "key 17\nwait 2\nkeyup 17\nwait 2\nkey 83\nwait 10\nkey 81\nwait 10\nkey 80\nwait 10\n";
  return play;
}

class ShellPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override { installation.AddModule("Sample.txt"); }
  GameRun Start(const std::string& script, const std::string& hooks,
                const std::string& arguments = "") {
    folder.Write("input.txt", script);
    std::filesystem::remove_all(folder / "snap");
    return RunGame(folder, "VYR_INPUT=input.txt VYR_FRAME_MS=16 VYR_SEED=7 " + hooks + " timeout 300",
                   arguments);
  }
  // Plays the recording named by "PLAYBACK" to its end.
  GameRun Play(const std::string& recording) {
    folder.Write("config.txt", std::string(baseConfig) + "PLAYBACK\t" + recording + "\n");
    return Start("state 118\nkey 13\n", "VYR_EXIT_AFTER=playback");
  }
  std::string Read(const std::string& name) { return TempFolder::Read(folder / name); }
  std::string Dump(const std::string& recording) {
    const std::string command = "cd '" + folder.Path() + "' && '" + VYR_TOOL + "' recdump " +
                                recording + " > dump.txt 2>&1";
    EXPECT_EQ(0, system(command.c_str()));
    return Read("dump.txt");
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder / name); }
  ShellInstallation installation{baseConfig};
  const TempFolder& folder = installation.Folder();
};

TEST_F(ShellPlaybackTest, APlayedBackGameEndsExactlyWhereTheRecordedOneDid) {
  GameRun run = Start(roadToRecording + RecordedPlay() + "exit\n", "VYR_EXIT_AFTER=20000",
                      "Modules/Sample.txt");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  ASSERT_TRUE(Exists("VyrRecording_Sample_0000.rec"));
  EXPECT_FALSE(Exists("$VyrRecordingTemp.sav"));
  const std::string recordedState = Read("snap/state.sav");
  ASSERT_FALSE(recordedState.empty());
  const std::string recordedFrame = Read("snap/frame.png");
  EXPECT_FALSE(Exists("Screens"));

  const std::string dump = Dump("VyrRecording_Sample_0000.rec");
  EXPECT_EQ(0u, dump.find("module Modules/Sample.VYR\n")) << dump.substr(0, 200);
  EXPECT_NE(std::string::npos, dump.find("\n0 move ")) << dump.substr(0, 200);
  EXPECT_NE(std::string::npos, dump.find(" keyup 17\n"));
  EXPECT_EQ(std::string::npos, dump.find("ends inside"));

  run = Play("VyrRecording_Sample_0000.rec");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  EXPECT_EQ(std::string::npos, run.errors.find("leak")) << run.errors;
  EXPECT_FALSE(Exists("$VyrRecordingTemp.sav"));
  // An S or Q taken for Ctrl+S or Ctrl+Q would have left the dungeon, a P
  // taken for Ctrl+P would have written a screenshot.
  EXPECT_EQ("50\n", Read("snap/progstate.txt"));
  EXPECT_FALSE(Exists("Screens"));
  EXPECT_TRUE(recordedState == Read("snap/state.sav"));
  EXPECT_TRUE(recordedFrame == Read("snap/frame.png"));
  EXPECT_FALSE(Exists("VyrRecording_Sample_0001.rec"));
}

TEST_F(ShellPlaybackTest, ARecordingStoppedByCtrlREndsWithTheRAndPlaysBackWithoutANewOne) {
  GameRun run = Start(std::string(roadToRecording) + "wait 30\nkey 38\nwait 30\nkey 17\nkey 82\n" +
                          "wait 20\nexit\n",
                      "VYR_EXIT_AFTER=20000", "Modules/Sample.txt");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  const std::string dump = Dump("VyrRecording_Sample_0000.rec");
  ASSERT_GT(dump.size(), 7u);
  EXPECT_EQ(" key 82\n", dump.substr(dump.size() - 8)) << dump;

  run = Play("VyrRecording_Sample_0000.rec");
  EXPECT_EQ(0, run.exitCode) << run.errors;
  EXPECT_FALSE(Exists("VyrRecording_Sample_0001.rec"));
}

TEST_F(ShellPlaybackTest, ADamagedRecordingIsRefusedOrEndsAfterTheEventItIsCutInside) {
  GameRun run = Start(std::string(roadToRecording) + "wait 40\nexit\n", "VYR_EXIT_AFTER=20000",
                      "Modules/Sample.txt");
  ASSERT_EQ(0, run.exitCode) << run.errors;
  const std::string good = Read("VyrRecording_Sample_0000.rec");
  const size_t pathLength = static_cast<uint8_t>(good[0]);
  const std::string rest = good.substr(1 + pathLength);  // from the saved game's length
  auto withPath = [&rest](const std::string& path) {
    return std::string(1, static_cast<char>(path.size())) + path + rest;
  };
  std::string beyond = good;
  beyond.replace(1 + pathLength, 4, std::string("\x7F\xFF\xFF\xF0", 4));
  std::string spoiled = good;
  spoiled.replace(1 + pathLength + 4 + 100, 300, std::string(300, '\xFF'));

  const char* const unusable = "Can't load recording file:\ndamaged.rec";
  const struct {
    const char* name;
    std::string file;
    int exitCode;
    const char* told;  // the terminal error's words
  } cases[] = {
      {"a path that climbs out", withPath("../x.VYR"), 1, unusable},
      {"an absolute path", withPath(folder / "Modules/Sample.VYR"), 1, unusable},
      {"a saved game longer than the file", beyond, 1, unusable},
      {"cut inside the head", good.substr(0, 1 + pathLength + 4 + 10), 1, unusable},
      // Named by the recording, never by the temporary it passes through.
      {"a saved game that does not load", spoiled, 1, "File corrupt:\ndamaged.rec\n"},
      {"cut inside an event", good + std::string("\x00\x00\x01", 3), 0, nullptr},
  };
  for (const auto& c : cases) {
    folder.Write("damaged.rec", c.file);
    run = Play("damaged.rec");
    EXPECT_EQ(c.exitCode, run.exitCode) << c.name << "\n" << run.errors;
    EXPECT_FALSE(Exists("$VyrRecordingTemp.sav")) << c.name;
    if (c.exitCode == 1) {
      EXPECT_NE(std::string::npos, run.errors.find(c.told)) << c.name << "\n" << run.errors;
    } else {
      EXPECT_EQ("50\n", Read("snap/progstate.txt")) << c.name;
    }
    EXPECT_EQ(std::string::npos, run.errors.find("ERROR: AddressSanitizer")) << c.name;
  }

  // A frame the file ends inside runs, its missing time byte 0: the game
  // ends as after the whole frame of 256 ms, a tick later than without it.
  const struct {
    const char* name;
    std::string file;
  } endings[] = {
      {"whole", good},
      {"a frame cut inside its time", good + std::string("\x07\x01", 2)},
      {"the same frame whole", good + std::string("\x07\x01\x00", 3)},
  };
  std::string states[3];
  for (int i = 0; i < 3; ++i) {
    folder.Write("damaged.rec", endings[i].file);
    run = Play("damaged.rec");
    ASSERT_EQ(0, run.exitCode) << endings[i].name << "\n" << run.errors;
    EXPECT_EQ("50\n", Read("snap/progstate.txt")) << endings[i].name;
    states[i] = Read("snap/state.sav");
    ASSERT_FALSE(states[i].empty()) << endings[i].name;
  }
  EXPECT_TRUE(states[1] == states[2]);
  EXPECT_FALSE(states[1] == states[0]);
}

}  // namespace
