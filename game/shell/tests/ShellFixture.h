// The shell on its own, headless: fresh shell values and settings, the
// hook's clock (no sleeping), the shell's hosts; and, for the tests that
// start the game, a copy of the starter installation as the working folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/shell/states/ProgState.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellHosts.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTestHooks.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformWindow.h"
#include "support/tests/TempFolder.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

// A copy of the test run's starter installation with a configuration,
// the working folder while it lives.
class ShellInstallation {
 public:
  explicit ShellInstallation(
      const std::string& config = "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n") {
    std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data", folder_ / "Data",
                          std::filesystem::copy_options::recursive);
    folder_.Write("config.txt", config);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
  }
  ~ShellInstallation() { std::filesystem::current_path(previous_); }
  ShellInstallation(const ShellInstallation&) = delete;
  ShellInstallation& operator=(const ShellInstallation&) = delete;

  const std::string& Path() const { return folder_.Path(); }
  // A copy of a dungeon of content/Modules/ in the installation's Modules/.
  void AddModule(const std::string& name) const {
    folder_.Write("Modules/" + name,
                  TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/" + name));
  }
  std::string operator/(const std::string& name) const { return folder_ / name; }
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};

// Every tracked block and object there is.
inline int TrackedCount() {
  int count = utilMemoryCountObjects();
  for (int category = 0; category < utilMemoryCategoryCount; ++category) {
    count += utilMemoryCountBlocks(static_cast<utilMemoryCategory>(category));
  }
  return count;
}

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VYR_HEADLESS", "1", 1);
    Shell = ShellValues();
    GameSettings = GameSettingValues();
    ShellHooks = ShellTestHookValues();
    ShellHooks.frameMs = 16;
    InstallShellHosts();
  }
  void TearDown() override {
    // A test that started the game ends it as a close does, without the
    // leak checks: the test's own objects are still alive.
    if (Shell.MainWindow != nullptr) Vyr_DeInit(false);
    RemoveShellHosts();
    ProgStateChanges = ShellProgStateChangeCalls;
    SetOwnedText(&Shell.DungeonFilePath, nullptr);
    SetOwnedText(&Shell.PlaybackFilePath, nullptr);
    SetOwnedText(&Shell.SaveFilePath, nullptr);
  }

  // The game's start-up up to the intro, on a screen of width x height.
  void StartUp(int32_t width = 640, int32_t height = 400) {
    GameSettings.fullScreen = false;
    GameSettings.screenWidth = width;
    GameSettings.screenHeight = height;
    Shell.MainWindow = utilNewTracked<PlatformWindow>("ShellFixture", __func__, __LINE__);
    ASSERT_TRUE(Vyr_Init());
    ASSERT_TRUE(InitInit());
    ASSERT_TRUE(InitPrimary());
  }
  // The game up to the entrance with the sample chosen, loaded with the seed.
  void LoadSample(ShellInstallation& installation, uint32_t seed) {
    installation.AddModule("Sample.txt");
    StartUp();
    SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.txt");
    RandSetSeed(seed);
    ASSERT_TRUE(InitSecondary());
  }
  // A new game of the dungeon text, written as Modules/NAME.txt and begun
  // with seed 1, then saved as Modules/NAME.SV0, whose path goes to saved:
  // each case can load the game as it began.
  void StartSavedGame(ShellInstallation& installation, const std::string& name,
                      const std::string& text, std::string* saved) {
    installation.Folder().Write("Modules/" + name + ".txt", text);
    StartUp();
    SetOwnedText(&Shell.DungeonFilePath, ("Modules/" + name + ".txt").c_str());
    RandSetSeed(1);
    ASSERT_TRUE(InitSecondary());
    *saved = installation / ("Modules/" + name + ".SV0");
    ASSERT_EQ(GameModule->SaveGameFile(saved->c_str()), 0);
  }
};
