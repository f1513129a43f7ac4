// The game's screens that name a file and why (the compile results, the
// hall of fame's place, the terminal error) keep every line inside their
// box at any length of the path. With VYR_TEST_IMAGES=DIR each screen is
// also written as DIR/path-SCREEN-PATH.png, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/VyrModuleCompileLog.h"
#include "platform/PlatformSnapshot.h"

namespace {

// The boxes as the starter installation draws them: the frame of a menu box
// and the line under its version string; the parchment of the great hall's
// banner on the game area, down to where its lower edge starts.
constexpr int32_t MenuFrame = 6, MenuVersionBottom = 18;
constexpr int32_t BannerLeft = 46, BannerRight = 594, BannerBottom = 352;

// Paths a player may play from: the nested one a campaign makes, one
// nested deeper, which wraps on every screen and fills the terminal error's
// box to its last line, one of many folders, and one whose file name alone
// is longer than a line. Each
// screen shows the end of the file's name; the nested paths are shown
// whole, wrapped, where the screen names the folders and has lines to
// spare.
struct PathCase {
  const char* name;
  std::string path;
  std::string end;    // in the text drawn, its lines joined
  std::string whole;  // the same, where the screen has lines to spare
};
std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}
const PathCase pathCases[] = {
    {"nested", "Modules/Campaigns/The Sunken Vault/Second attempt/Way", "WAY.",
     "MODULES/CAMPAIGNS/THE SUNKEN VAULT/SECOND ATTEMPT/WAY."},
    {"wrapped", "Modules/Campaigns/The Sunken Vault/Second attempt/Third try/The last/Way", "WAY.",
     "MODULES/CAMPAIGNS/THE SUNKEN VAULT/SECOND ATTEMPT/THIRD TRY/THE LAST/WAY."},
    {"deep", "Modules/" + Repeated("Another folder of the campaign/", 14) + "Way", "WAY.", ""},
    {"long-name", "Modules/Campaigns/" + Repeated("TheLongestNameOfAll", 8) + "Way", "ALLWAY.",
     ""},
};

// A screen that names the path: how it is drawn, whether it shows the
// nested path whole (it names the folders and has lines to spare), the
// height at which its text that names the path is drawn, and the edges of
// the box the text must keep inside, on the screen.
struct ScreenCase {
  const char* name;
  std::function<void(const std::string& path)> draw;
  bool showsWholePath;
  int32_t textY;
  int32_t left, top, right, bottom;
};

class ShellPathTextsTest : public ShellFixture {
 protected:
  void TearDown() override {
    MediaDrawLogSet(nullptr);
    ShellFixture::TearDown();
  }
};

// Every line of the text that names the path lies inside the box: its
// glyphs between the edges, its top and bottom between top and bottom; and
// the text shows what it must of the path.
void ExpectInside(const std::vector<MediaDrawCall>& log, const ScreenCase& screen,
                  const PathCase& path) {
  int texts = 0;
  for (const MediaDrawCall& call : log) {
    if (call.kind != MediaDrawKind::Text || call.y != screen.textY) continue;
    ++texts;
    const auto* font = static_cast<const VyrFont*>(call.record);
    std::string joined;
    for (char c : call.text) {
      if (c != '\\') joined += c;
    }
    EXPECT_NE(joined.find(path.end), std::string::npos) << call.text;
    if (screen.showsWholePath && !path.whole.empty()) {
      EXPECT_NE(joined.find(path.whole), std::string::npos) << call.text;
    }
    std::vector<std::string> lines(1);
    for (char c : call.text) {
      if (c == '\\') {
        lines.emplace_back();
      } else {
        lines.back() += c;
      }
    }
    const int32_t step = font->glyphHeight + font->gaps[0];
    int32_t y = call.y;
    if (call.mode == FontAlignCentreBoth) y -= static_cast<int32_t>(lines.size()) * step / 2;
    for (const std::string& line : lines) {
      const int32_t width = static_cast<int32_t>(line.size()) * font->glyphWidth;
      int32_t left = call.x;
      if (call.mode == FontAlignRight) left -= width;
      if (call.mode == FontAlignCentre || call.mode == FontAlignCentreBoth) left -= width / 2;
      EXPECT_GE(left, screen.left) << line;
      EXPECT_LE(left + width, screen.right) << line;
      EXPECT_GE(y, screen.top) << line;
      EXPECT_LE(y + font->glyphHeight, screen.bottom) << line;
      y += step;
    }
  }
  EXPECT_EQ(texts, 1);
}

TEST_F(ShellPathTextsTest, EveryScreenThatNamesAFileKeepsItInsideItsBox) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  const ScreenPoint box = MenuOrigin(MenuPlacementCentred);
  const ScreenPoint area = ScreenLayout.GameArea;
  const ScreenCase screens[] = {
      {"log-not-written",
       [](const std::string& path) {
         Shell.ResultsText = CompileResultsText(3, 0, "", path + ".log:\nIs a directory");
         DrawMenuCompileResults();
       },
       true, box.y + 37, box.x + MenuFrame, box.y + MenuFrame, box.x + MenuBoxWidth - MenuFrame,
       box.y + MenuButtonTop(MenuButtonSingle)},
      {"log-and-module-not-written",
       [](const std::string& path) {
         Shell.ResultsText = CompileResultsText(3, 0, path + ".VYR:\nNo space left on device",
                                                path + ".log:\nIs a directory");
         DrawMenuCompileResults();
       },
       false, box.y + 37, box.x + MenuFrame, box.y + MenuFrame, box.x + MenuBoxWidth - MenuFrame,
       box.y + MenuButtonTop(MenuButtonSingle)},
      {"hall-not-this-games",
       [](const std::string& path) {
         Shell.HallOfFameNotStored =
             path + ".VYR:\nnot this game's module:\nchanged since this game read or wrote it";
         DrawHallOfFameChanged();
       },
       true, area.y + 150, area.x + BannerLeft, area.y, area.x + BannerRight, area.y + BannerBottom},
      {"hall-congratulation",
       [](const std::string& path) {
         Shell.HallOfFameNotStored.clear();
         SetOwnedText(&Shell.DungeonFilePath, (path + ".VYR").c_str());
         DrawHallOfFameChanged();
       },
       false, area.y + 150, area.x + BannerLeft, area.y, area.x + BannerRight, area.y + BannerBottom},
      {"terminal-error",
       [](const std::string& path) {
         Shell.ResultsText = TerminalCountdownText(
             TerminalErrorMessage(TerminalReadOnly, (path + ".VYR").c_str()), 9);
         DrawMenuTerminalError();
       },
       true, box.y + 69, box.x + MenuFrame, box.y + MenuVersionBottom, box.x + MenuBoxWidth - MenuFrame,
       box.y + MenuButtonTop(MenuButtonSingle)},
  };
  for (const ScreenCase& screen : screens) {
    for (const PathCase& path : pathCases) {
      SCOPED_TRACE(std::string(screen.name) + " " + path.name);
      std::vector<MediaDrawCall> log;
      MediaDrawLogSet(&log);
      Shell.GameGraphics->SurfaceFill(Shell.GameGraphics->BackBuffer, 1);
      screen.draw(path.path);
      MediaDrawLogSet(nullptr);
      if (const char* images = getenv("VYR_TEST_IMAGES")) {
        const std::string picture =
            std::string(images) + "/path-" + screen.name + "-" + path.name + ".png";
        PlatformSurfaceSavePNG(*Shell.GameGraphics->BackBuffer->Pixels(), picture.c_str());
      }
      ExpectInside(log, screen, path);
    }
  }
}

}  // namespace
