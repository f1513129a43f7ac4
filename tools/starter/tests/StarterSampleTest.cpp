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

  VyrDataRecordingHost host;
  utilTrackedPtr<VyrData> data;
};

TEST_F(StarterSampleTest, TheSampleDungeonCompilesWithoutCriticalErrors) {
  ASSERT_EQ(0, InitAll(*data, Installation().c_str()));
  utilTrackedPtr<VyrModule> module(utilNewTracked<VyrModule>(
      "StarterSampleTest", "StarterSampleTest", __LINE__, data.get(), uint8_t{1}));
  data->converter->OpenErrorLog("sample.log", true);
  host.Clear();
  const std::string path = std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt";
  ASSERT_EQ(0, ParseDungeonTextFile(module.get(), path.c_str()));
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

}  // namespace
