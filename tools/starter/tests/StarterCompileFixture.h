// The installation the test run writes (vyrtool mkdata into
// VYR_TEST_INSTALLATION; without it, the program writes its own once), and a
// fixture that compiles dungeon texts on it with the log open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataRecordingHost.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

inline const std::string& Installation() {
  static TempFolder own;
  static const std::string folder = [] {
    const std::string given = VYR_TEST_INSTALLATION;
    if (std::filesystem::exists(given + "/Data/Objects.dat")) return given;
    std::string error;
    EXPECT_TRUE(StarterWriteInstallation(own.Path(), &error)) << error;
    return own.Path();
  }();
  return folder;
}

class StarterCompileFixture : public ::testing::Test {
 protected:
  StarterCompileFixture()
      : data(utilNewTracked<VyrData>("StarterCompileFixture", "StarterCompileFixture", __LINE__,
                                     VyrDataRecordingHost::Callbacks())) {}

  // The messages of one severity, each with its line of the text.
  std::vector<std::string> Messages(int severity) const {
    std::vector<std::string> lines;
    for (const auto& message : host.messages) {
      if (message.severity == severity) {
        lines.push_back(std::to_string(message.line) + ": " + message.text);
      }
    }
    return lines;
  }

  // Compiles the text on the installation (loaded on the first compile)
  // with the log open.
  void Compile(const std::string& path) {
    if (data->objects.count == 0) {
      ASSERT_EQ(0, InitAll(*data, Installation().c_str()));
    }
    module.reset(utilNewTracked<VyrModule>("StarterCompileFixture", "StarterCompileFixture",
                                           __LINE__, data.get(), uint8_t{1}));
    data->converter->OpenErrorLog("sample.log", true);
    host.Clear();
    ASSERT_EQ(0, ParseDungeonTextFile(module.get(), path.c_str()));
  }

  // Writes a text into the temporary folder and compiles it.
  void CompileText(const std::string& text) { Compile(folder.Write("dungeon.txt", text)); }

  VyrDataRecordingHost host;
  utilTrackedPtr<VyrData> data;
  TempFolder folder;
  // Declared last: freed before the catalogue it lives in.
  utilTrackedPtr<VyrModule> module;
};
