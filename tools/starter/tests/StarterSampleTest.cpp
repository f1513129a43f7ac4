// The sample dungeon of the starter installation compiles on the
// installation that vyrtool mkdata writes, with nothing a careful author
// would leave in the compile log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataRecordingHost.h"
#include "module/VyrModule.h"
#include "module/VyrModuleParse.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

namespace {

const std::string& Installation() {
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

class StarterSampleTest : public ::testing::Test {
 protected:
  StarterSampleTest()
      : data(utilNewTracked<VyrData>("StarterSampleTest", "StarterSampleTest", __LINE__,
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

  // Compiles the text on the installation with the log open.
  void Compile(const std::string& path) {
    ASSERT_EQ(0, InitAll(*data, Installation().c_str()));
    module.reset(utilNewTracked<VyrModule>("StarterSampleTest", "StarterSampleTest", __LINE__,
                                           data.get(), uint8_t{1}));
    data->converter->OpenErrorLog("sample.log", true);
    host.Clear();
    ASSERT_EQ(0, ParseDungeonTextFile(module.get(), path.c_str()));
  }

  // Writes a text into the temporary folder and compiles it.
  void CompileText(const std::string& text) {
    Compile(folder.Write("dungeon.txt", text));
  }

  VyrDataRecordingHost host;
  utilTrackedPtr<VyrData> data;
  TempFolder folder;
  // Declared last: freed before the catalogue it lives in.
  utilTrackedPtr<VyrModule> module;
};

TEST_F(StarterSampleTest, TheSampleDungeonCompilesWithoutCriticalErrors) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogCritical));
  EXPECT_EQ(0, module->compileCriticals);
  EXPECT_EQ(2, module->levelCount);
  EXPECT_EQ(8, module->characterCount);
  EXPECT_NE(nullptr, module->party.members[0]);
  // Only the sections the sample leaves to the installation's defaults.
  for (const std::string& warning : Messages(VyrErrorLogWarning)) {
    EXPECT_NE(std::string::npos, warning.find("Using default values.")) << warning;
  }
}

// The default wallset is made after the text is read, so a layout without
// a wallset section of its own can name none: its one fault.
TEST_F(StarterSampleTest, ALayoutAndEmptyItemsCompileOnDefaults) {
  CompileText(
      "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n111\n101\n111\n"
      "[Items]\n");
  EXPECT_EQ(std::vector<std::string>{
                "0: Level 0 has no wallset. Expecting every level to have a wallset."},
            Messages(VyrErrorLogCritical));
  EXPECT_EQ(1, module->compileCriticals);
}

TEST_F(StarterSampleTest, AnEmptyTextGivesTheDefaultsWarningsAndNoLayoutOrItems) {
  CompileText("");
  EXPECT_EQ((std::vector<std::string>{"0: Could not read [Dungeon Layout] successfully.",
                                      "0: Could not read [Dungeon Items] successfully.",
                                      "0: No levels found in dungeon."}),
            Messages(VyrErrorLogCritical));
  std::vector<std::string> warnings;
  for (const char* section :
       {"Main Data", "Description", "Text Strings", "Audio - Party", "Audio - Runes",
        "Audio - Misc", "Graphics - Menus", "Graphics - Fonts", "Graphics - Utility",
        "Graphics - Entrance", "Graphics - Interface", "Graphics - Inventory",
        "Graphics - Inventory Boxes", "Graphics - Misc", "New - Wallsets"}) {
    warnings.push_back(std::string("0: Could not read [") + section +
                       "] successfully. Using default values.");
  }
  warnings.push_back("0: No mirror characters found - Dungeon rating is being set to maximum.");
  EXPECT_EQ(warnings, Messages(VyrErrorLogWarning));
}

}  // namespace
