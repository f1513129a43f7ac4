// The shell on its own, headless: fresh shell values and settings, the
// hook's clock (no sleeping), the shell's hosts; and, for the tests that
// start the game, a copy of the starter installation as the working folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/shell/ProgState.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellHosts.h"
#include "game/shell/ShellTestHooks.h"
#include "support/tests/TempFolder.h"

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
  std::string operator/(const std::string& name) const { return folder_ / name; }
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};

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
    RemoveShellHosts();
    ProgStateChanges = ShellProgStateChangeCalls;
    SetOwnedText(&Shell.DungeonFilePath, nullptr);
    SetOwnedText(&Shell.PlaybackFilePath, nullptr);
    SetOwnedText(&Shell.SaveFilePath, nullptr);
  }
};
