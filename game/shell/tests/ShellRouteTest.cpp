// The route: SampleWin.input plays the sample dungeon in the real program,
// headless, from the first frame to its winning end, in a copy of the
// starter installation played as `make run` plays it. Its first line names
// the seed and the frame time it was made with. A change that breaks it
// changes how the game plays: check the behaviour first, then the route.
// With VYR_TEST_IMAGES=DIR the pictures it takes on the way are copied to
// DIR/route-NAME.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/tests/TempFolder.h"

namespace {

const std::string route = VYR_TEST_DATA_DIR "/../SampleWin.input";

// The hooks the route names in its first line, "# VYR_SEED=N VYR_FRAME_MS=M".
std::string RouteHooks() {
  const std::string text = TempFolder::Read(route);
  std::smatch found;
  const std::string first = text.substr(0, text.find('\n'));
  if (!std::regex_match(first, found, std::regex("# (VYR_SEED=[0-9]+) (VYR_FRAME_MS=[0-9]+)")))
    return "";
  return found[1].str() + " " + found[2].str();
}

TEST(ShellRouteTest, TheSampleIsPlayedFromTheEntranceToItsWinningEnd) {
  const std::string hooks = RouteHooks();
  ASSERT_FALSE(hooks.empty()) << route << ": no seed and frame time in its first line";
  TempFolder folder;
  std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data", folder / "Data",
                        std::filesystem::copy_options::recursive);
  folder.Write("config.txt", TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/config.txt"));
  folder.Write("Modules/Sample.txt",
               TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
  // The frame bound only ends a route that has lost its way.
  const std::string command = "cd '" + folder.Path() +
                              "' && VYR_HEADLESS=1 VYR_SNAPSHOT=snap VYR_EXIT_AFTER=200000 "
                              "VYR_INPUT='" + route + "' " + hooks + " '" + VYR_GAME +
                              "' Modules/Sample.txt 2> errors.txt";
  const int status = system(command.c_str());
  const std::string errors = TempFolder::Read(folder / "errors.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors;
  EXPECT_EQ(errors.find("leak"), std::string::npos) << errors;
  EXPECT_EQ(TempFolder::Read(folder / "snap/progstate.txt"), "205\n");

  // The game was saved on the way, and the won game's hall of fame went
  // into the compiled module.
  EXPECT_TRUE(std::filesystem::exists(folder / "Modules/Sample.SV0"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Modules/Sample.VYR"));
  for (const char* picture : {"menu", "saving", "saved", "stats"}) {
    const std::string taken = folder / ("snap/" + std::string(picture) + ".png");
    EXPECT_TRUE(std::filesystem::exists(taken)) << picture;
    if (const char* images = getenv("VYR_TEST_IMAGES")) {
      std::filesystem::copy_file(taken, std::string(images) + "/route-" + picture + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

}  // namespace
