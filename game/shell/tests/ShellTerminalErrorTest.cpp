#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "game/media/VyrMediaAudio.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "platform/PlatformWindow.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellTerminalErrorTest")

namespace {

using ShellTerminalErrorTest = ShellFixture;

const std::string heading = "Critical Error - Terminating Program\n\n";

TEST_F(ShellTerminalErrorTest, EachCodeHasItsWords) {
  const struct {
    int32_t code;
    const char* text;
    std::string words;
  } cases[] = {
      {1, "Modules/Pit.txt", "Can't open file:\nModules/Pit.txt"},
      {1, "", "Can't open file:\n"},
      {3, "Data/Sounds.dat", "Data/Sounds.dat"},
      {4, "ignored", "Could not create main window."},
      {8, "Modules/Old.VYR", "Wrong file type:\nModules/Old.VYR"},
      {9, "Dimensions invalid", "Dimensions invalid"},
      {10, "", "Could not find any\nVYR module files."},
      {12, "Data/Init.dat", "File can not be read:\nData/Init.dat"},
      {13, "Modules/Pit.VYR",
       "File is read-only. Please change the file:\n\nModules/Pit.VYR\n\nto allow writing and "
       "try again."},
      {14, "Key value \"X\" not recognised.",
       "Can't parse config file:\nKey value \"X\" not recognised."},
      {15, "game.rec", "Can't load recording file:\ngame.rec"},
      {1392, "", "File corrupt:\n"},
      {1392, "Data/Objects.dat", "File corrupt:\nData/Objects.dat"},
      {77, "anything", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(heading + c.words, TerminalErrorMessage(c.code, c.text)) << c.code;
  }
  EXPECT_EQ(heading + "Could not create main window.", TerminalErrorMessage(4));
}

TEST_F(ShellTerminalErrorTest, TheCountdownShowsTheMessageInCapitals) {
  const std::string message = heading + "File corrupt:\nData\\a.dat";
  EXPECT_EQ(
      "CRITICAL ERROR - TERMINATING PROGRAM\\\\FILE CORRUPT:\\DATA/A.DAT\\\\\\"
      "ATTEMPTING TO TERMINATE IN 10 SECONDS",
      TerminalCountdownText(message, 10));
  EXPECT_EQ("X\\\\\\ATTEMPTING TO TERMINATE IN  0 SECONDS", TerminalCountdownText("x", 0));
}

TEST_F(ShellTerminalErrorTest, WithoutTheBootFontAMessageBoxEndsTheProgram) {
  EXPECT_EXIT(TerminalError(TerminalCorrupt), ::testing::ExitedWithCode(TerminalErrorExitCode),
              "^Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\nFile "
              "corrupt:\n\n\nAttempting to terminate now.\n$");
}

// Each frame of the countdown as the terminal-error screen sees it.
void LogCountdownFrame() {
  static int frame = 0;
  fprintf(stderr, "frame %d state %d: %s\n", ++frame, Shell.CurrentProgState,
          Shell.ResultsText.c_str());
}

// The game as far as its boot font, whose screen shows a terminal error,
// and its shutdown's snapshot in the installation.
bool StartTheGameScreen(const ShellInstallation& installation) {
  ShellHooks.snapshotFolder = installation / "snapshot";
  GameSettings.fullScreen = false;
  Shell.MainWindow = VYR_NEW(PlatformWindow);
  if (!Vyr_Init() || !InitInit() || !InitPrimary()) return false;
  // The audio device's thread would not survive the fork of the death test.
  Shell.GameAudio->Destroy();
  return true;
}

TEST_F(ShellTerminalErrorTest, OnTheGameScreenElevenFramesCountDownThenTheGameShutsDown) {
  ShellInstallation installation;
  ASSERT_TRUE(StartTheGameScreen(installation));
  const ProgStateHandler screen = SetProgStateHandler(StateTerminalError, LogCountdownFrame);
  EXPECT_EXIT(TerminalError(TerminalWrongFileType, "Modules/Old.VYR"),
              ::testing::ExitedWithCode(TerminalErrorExitCode),
              "frame 1 state 666: CRITICAL ERROR - TERMINATING PROGRAM\\\\\\\\WRONG FILE "
              "TYPE:\\\\MODULES/OLD.VYR\\\\\\\\\\\\ATTEMPTING TO TERMINATE IN 10 SECONDS\n"
              "(.*\n){9}"
              "frame 11 state 666: .*ATTEMPTING TO TERMINATE IN  0 SECONDS\n$");
  SetProgStateHandler(StateTerminalError, screen);
  // The shutdown ran: its snapshot holds the terminal-error state.
  EXPECT_EQ("666\n", TempFolder::Read(installation / "snapshot/progstate.txt"));
  Vyr_DeInit(false);
}

void RaiseAnotherTerminalError() { TerminalError(TerminalDimensions, "Dimensions invalid"); }
void RaiseTheSameTerminalError() { TerminalError(TerminalWrongFileType, "Modules/Old.VYR"); }

// Mended: the screen that shows a terminal error raised another from its
// own drawing (a bitmap of its box that did not load), whose display
// started anew, again and again, until the stack ran out. The second is
// shown once, without the screen and without the shutdown (the same
// failure met again, as memory that is still out, is not shown twice),
// and the program ends with exit 1.
TEST_F(ShellTerminalErrorTest, AnErrorMetWhileOneIsShownIsShownOnceWithoutTheScreen) {
  ShellInstallation installation;
  ASSERT_TRUE(StartTheGameScreen(installation));
  const std::string shown =
      "Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\nWrong file type:\nModules/Old.VYR\n";
  const struct {
    void (*screen)();
    std::string then;
  } cases[] = {
      {RaiseAnotherTerminalError,
       "Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\nDimensions invalid\n\nAttempting to "
       "terminate now.\n"},
      {RaiseTheSameTerminalError, ""},
  };
  for (const auto& c : cases) {
    const ProgStateHandler screen = SetProgStateHandler(StateTerminalError, c.screen);
    EXPECT_EXIT(TerminalError(TerminalWrongFileType, "Modules/Old.VYR"),
                ::testing::ExitedWithCode(TerminalErrorExitCode), "^" + shown + c.then + "$");
    SetProgStateHandler(StateTerminalError, screen);
  }
  EXPECT_FALSE(std::filesystem::exists(installation / "snapshot/progstate.txt"));
  Vyr_DeInit(false);
}

// Mended: memory that ran out in a compile ended the game, whose shutdown
// then closed the compile log with the summary of a compile that ended: no
// critical error, and not a word that the module was not created. The log
// stays as far as the compile got.
TEST_F(ShellTerminalErrorTest, ACompileThatATerminalErrorEndsKeepsItsLogAsFarAsItGot) {
  ShellInstallation installation;
  ASSERT_TRUE(StartTheGameScreen(installation));
  std::filesystem::create_directories(installation / "Modules");
  const std::string log = installation / "Modules/Way.log";
  GameData->converter->OpenErrorLog(log.c_str(), true);
  GameData->converter->WriteToErrorLogWarning("a warning before the end");
  EXPECT_EXIT(TerminalError(TerminalOutOfMemory, "Modules/Way.txt"),
              ::testing::ExitedWithCode(TerminalErrorExitCode), "");
  const std::string written = TempFolder::Read(log);
  EXPECT_NE(written.find("a warning before the end\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("Summary"), std::string::npos) << written;
  GameData->converter->CloseErrorLog();
  Vyr_DeInit(false);
}

}  // namespace
