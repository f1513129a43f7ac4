// The game program itself, run headless in copies of the starter
// installation through its test hooks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "platform/PlatformSurface.h"
#include "platform/PlatformSystemCall.h"
#include "game/shell/tests/GameRun.h"
#include "game/shell/tests/SnapshotPicture.h"
#include "game/shell/tests/planted/PlantedLeak.h"
#include "support/tests/TempFolder.h"
#include "support/utilFile.h"

namespace {

class ShellProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data", folder / "Data",
                          std::filesystem::copy_options::recursive);
    folder.Write("Modules/Sample.txt",
                 TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
    folder.Write("config.txt", TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/config.txt"));
  }
  // Runs the game in the folder with the hooks and arguments given.
  GameRun Start(const std::string& hooks, const std::string& arguments = "Modules/Sample.txt") {
    return RunGame(folder, hooks, arguments);
  }
  // The last frame: its size, and whether all of it is black.
  std::string Frame() {
    PlatformSurface surface;
    if (!ReadSnapshotPicture(folder / "snap/frame.png", surface)) return "none";
    bool black = true;
    for (int32_t y = 0; y < surface.Height(); ++y) {
      for (int32_t x = 0; x < surface.Width(); ++x) black = black && (surface.GetPixel(x, y) & 0xFFFFFF) == 0;
    }
    return std::to_string(surface.Width()) + "x" + std::to_string(surface.Height()) + (black ? " black" : " drawn");
  }
  // The program in a window on a virtual X server, with input that exits.
  // The window system's drivers keep thread-local blocks of their own,
  // which the sanitizers' runtime (GCC to 13, Clang to 16) can misread as
  // blocks of another layout and scan from a wild address: the leak check's
  // tracer then crashes now and then, by where those blocks happen to lie.
  // The leak check needs them left unscanned, which can only add reports,
  // never hide one.
  GameRun RunWindowed(const std::string& program) {
    folder.Write("input.txt", "exit\n");
    GameRun run{-1, ""};
    // Parallel runs can race for one display number; a server that did not
    // start is tried again on another.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::string command =
          "cd '" + folder.Path() +
          "' && ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0\" "
          "SDL_AUDIODRIVER=dummy VYR_INPUT=input.txt xvfb-run -a -n " +
          std::to_string(200 + rand() % 800) +
          " -s '-screen 0 1024x768x24 -nolisten tcp' env -u SDL_VIDEODRIVER -u VYR_HEADLESS '" +
          program + "' Modules/Sample.txt > /dev/null 2> errors.txt";
      const int status = system(command.c_str());
      run = GameRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    TempFolder::Read(folder / "errors.txt")};
      if (run.errors.find("Xvfb failed to start") == std::string::npos) break;
    }
    return run;
  }
  TempFolder folder;
};

TEST_F(ShellProgramTest, ANormalRunEndsCleanlyWithABlackFrameOfTheScreensSize) {
  // Three frames: the boot screen, the start-up, and the intro's first
  // step, which draws nothing yet.
  const struct {
    const char* mode;
    const char* arguments;
    const char* frame;
  } runs[] = {
      {"640x400x32", "", "640x400 black"},
      {"1024x768x32", "Modules/Sample.txt", "1024x768 black"},
  };
  for (const auto& r : runs) {
    folder.Write("config.txt", std::string("FULLSCREEN\tNO\nSCREEN_MODE\t") + r.mode + "\n");
    const GameRun run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3", r.arguments);
    EXPECT_EQ(0, run.exitCode) << run.errors;
    EXPECT_EQ(r.frame, Frame());
    EXPECT_EQ("3\n", TempFolder::Read(folder / "snap/progstate.txt"));
    EXPECT_FALSE(FileExists((folder / "snap/state.sav").c_str()));  // no module loaded yet
  }
}

TEST_F(ShellProgramTest, ABrokenInstallationEndsBeforeAnyScreen) {
  const std::string unreadable = "Critical Error - Terminating Program\n\nFile can not be read:\n";
  const std::string terminate = "\n\nAttempting to terminate now.\n";
  // Init.dat missing.
  std::filesystem::rename(folder / "Data/Init.dat", folder / "Init.dat");
  GameRun run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.errors.find(unreadable + "Data/Init.dat" + terminate))
      << run.errors;
  std::filesystem::rename(folder / "Init.dat", folder / "Data/Init.dat");
  // A byte of Sounds.dat flipped.
  std::string sounds = TempFolder::Read(folder / "Data/Sounds.dat");
  sounds[sounds.size() / 2] = static_cast<char>(sounds[sounds.size() / 2] ^ 0x40);
  folder.Write("Data/Sounds.dat", sounds);
  run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.errors.find(unreadable + "Data/Sounds.dat" + terminate))
      << run.errors;
  // Mended: a config.txt or installation file that was a FIFO was waited on
  // for good; each is a file that cannot be read (a game that waits is ended).
  std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data/Sounds.dat",
                        folder / "Data/Sounds.dat",
                        std::filesystem::copy_options::overwrite_existing);
  std::filesystem::rename(folder / "config.txt", folder / "config.kept");
  ASSERT_EQ(mkfifo((folder / "config.txt").c_str(), 0644), 0);
  run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3 timeout -k 5 60");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.errors.find("Can't open file:\nconfig.txt" + terminate)) << run.errors;
  std::filesystem::remove(folder / "config.txt");
  std::filesystem::rename(folder / "config.kept", folder / "config.txt");
  std::filesystem::rename(folder / "Data/Sounds.dat", folder / "Sounds.dat");
  ASSERT_EQ(mkfifo((folder / "Data/Sounds.dat").c_str(), 0644), 0);
  run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3 timeout -k 5 60");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.errors.find(unreadable + "Data/Sounds.dat" + terminate)) << run.errors;
  std::filesystem::remove(folder / "Data/Sounds.dat");
  std::filesystem::rename(folder / "Sounds.dat", folder / "Data/Sounds.dat");
  // No configuration.
  std::filesystem::remove(folder / "config.txt");
  std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data/Sounds.dat",
                        folder / "Data/Sounds.dat",
                        std::filesystem::copy_options::overwrite_existing);
  run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos, run.errors.find(unreadable + "config.txt" + terminate))
      << run.errors;
  // No shutdown ran, so no snapshot was taken.
  EXPECT_FALSE(std::filesystem::exists(folder / "snap"));
}

TEST_F(ShellProgramTest, AScreenThatCannotBeMadeEndsTheStartUpWithAFailure) {
  // No headless screen offers 640 x 400 in full screen.
  folder.Write("config.txt", "FULLSCREEN\tYES\nSCREEN_MODE\t640x400x32\n");
  const GameRun run = Start("VYR_FRAME_MS=16 VYR_EXIT_AFTER=3");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_NE(std::string::npos,
            run.errors.find("Failed to initialise VYR graphics.\nFailed to create window."))
      << run.errors;
}

TEST_F(ShellProgramTest, AHookWithoutANumberIsRefused) {
  const GameRun run = Start("VYR_FRAME_MS=fast");
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.errors.find("VYR_FRAME_MS=fast")) << run.errors;
}

TEST_F(ShellProgramTest, AnInterruptOrTerminateSignalEndsTheGameAsClosingItsWindowDoes) {
  for (const int signalNumber : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signalNumber));
    std::filesystem::remove_all(folder / "snap");
    std::filesystem::remove(folder / "Modules/Sample.VYR");
    // Into the dungeon, whose first frame there is kept as a picture; the
    // game then plays on with no end of its own, each frame quick.
    folder.Write("road.txt", "state 9\nkey 13\nstate 12\nkey 13\nstate 50\nsnap inplay\n");
    const pid_t game = fork();
    ASSERT_NE(game, -1);
    if (game == 0) {
      if (chdir(folder.Path().c_str()) != 0 || freopen("errors.txt", "w", stderr) == nullptr) _exit(127);
      setenv("VYR_HEADLESS", "1", 1);
      setenv("VYR_FRAME_MS", "16", 1);
      setenv("VYR_SNAPSHOT", "snap", 1);
      setenv("VYR_INPUT", "road.txt", 1);
      execl(VYR_GAME, VYR_GAME, "Modules/Sample.txt", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The signal comes once the game plays, past its load: a game busy for
    // longer than the request's grace ends by the signal itself (the test
    // below), however loaded the machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    bool ended = false;
    while (!std::filesystem::exists(folder / "snap/inplay.png") && std::chrono::steady_clock::now() < deadline &&
           !(ended = waitpid(game, &status, WNOHANG) == game)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(ended) << TempFolder::Read(folder / "errors.txt");
    ASSERT_EQ(kill(game, signalNumber), 0);
    while (!(ended = waitpid(game, &status, WNOHANG) == game) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
      kill(game, SIGKILL);
      waitpid(game, &status, 0);
    }
    ASSERT_TRUE(ended) << "the game did not end";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << TempFolder::Read(folder / "errors.txt");
    // The normal shutdown ran: its snapshot of the loaded game is there, and
    // nothing half written was left.
    EXPECT_FALSE(TempFolder::Read(folder / "snap/progstate.txt").empty());
    EXPECT_TRUE(FileExists((folder / "snap/state.sav").c_str()));
    EXPECT_EQ(Frame().rfind("640x400 ", 0), 0u) << Frame();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.rfind("Diags-", 0), std::string::npos) << name;
      // A file being written has a temporary name beside its own.
      EXPECT_LE(std::count(name.begin(), name.end(), '.'), 1) << name;
    }
  }
}

// A game whose frame does not come back to read the request (here the
// start-up, reading its input from a pipe that never ends) still ends by
// the signal, leaving no temporary file, where before it ran on until
// killed.
TEST_F(ShellProgramTest, ASignalEndsABusyGameByTheSignalItself) {
  for (const int signalNumber : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signalNumber));
    const std::string pipe = folder / "input.pipe";
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const pid_t game = fork();
    ASSERT_NE(game, -1);
    if (game == 0) {
      if (chdir(folder.Path().c_str()) != 0 || freopen("errors.txt", "w", stderr) == nullptr) _exit(127);
      setenv("VYR_HEADLESS", "1", 1);
      setenv("VYR_INPUT", "input.pipe", 1);
      execl(VYR_GAME, VYR_GAME, "Modules/Sample.txt", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The pipe opens for writing once the game reads it, past the catching
    // of signals; kept open, it keeps the game waiting for more.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int writer = -1;
    int status = 0;
    bool ended = false;
    while ((writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0 &&
           std::chrono::steady_clock::now() < deadline &&
           !(ended = waitpid(game, &status, WNOHANG) == game)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(ended) << TempFolder::Read(folder / "errors.txt");
    ASSERT_GE(writer, 0) << "the game never read its input";
    ASSERT_EQ(kill(game, signalNumber), 0);
    while (!(ended = waitpid(game, &status, WNOHANG) == game) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    close(writer);
    if (!ended) {
      kill(game, SIGKILL);
      waitpid(game, &status, 0);
    }
    ASSERT_TRUE(ended) << "the game did not end";
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".vyrtmp-"), std::string::npos) << name;
    }
  }
}

// In a window on a virtual X server: the window system's libraries and
// drivers keep allocations of their own to the end, which the sanitized
// build does not count as the game's.
TEST_F(ShellProgramTest, AWindowedRunThatOnlyStartsAndExitsEndsCleanly) {
  const GameRun run = RunWindowed(VYR_GAME);
  EXPECT_EQ(0, run.exitCode) << run.errors;
  EXPECT_EQ(std::string::npos, run.errors.find("LeakSanitizer")) << run.errors;
}

// A leak of the game's own still fails that run, and is the only one named.
TEST_F(ShellProgramTest, AWindowedRunThatLeaksABlockOfItsOwnFailsWithItsReport) {
#ifndef VYR_LEAK_CHECKED
  GTEST_SKIP() << "no leak check in this build";
#endif
  const GameRun run = RunWindowed(VYR_PLANTED_LEAK_GAME);
  EXPECT_NE(0, run.exitCode) << run.errors;
  EXPECT_NE(std::string::npos, run.errors.find("SUMMARY: AddressSanitizer: " + std::to_string(PlantedLeakBytes) +
                                               " byte(s) leaked in 1 allocation(s).\n"))
      << run.errors;
}

}  // namespace
