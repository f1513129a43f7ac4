// The drawn menus: what the list window shows, the save rule of the game
// menu, and golden pictures of the screens (hashes in data/MenuGoldens.txt;
// with VYR_TEST_IMAGES=DIR each is also written as DIR/menu-NAME.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/load/ShellDiscoveryLists.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "platform/PlatformSnapshot.h"
#include "platform/tests/GoldenHashes.h"
#include "support/utilVersion.h"

namespace {

// FillList reads one text for each item it makes, so a list may hold at most these twelve.
const char* const itemTexts[] = {"ZERO", "ONE",   "TWO",   "THREE", "FOUR", "FIVE",
                                 "SIX",  "SEVEN", "EIGHT", "NINE",  "TEN",  "ELEVEN"};

class ShellMenusTest : public ShellFixture {
 protected:
  // The log is detached first, since the list window's test leaves it set to a vector that has
  // gone out of scope by now. The menu list, slot labels and keyboard are globals shared with the
  // next test, so they are emptied here.
  void TearDown() override {
    MediaDrawLogSet(nullptr);
    FreeMenuItems();
    for (int slot = 0; slot < SaveSlotCount; ++slot)
      DiscoveryFreeText(Discovery.SaveSlotLabels[slot]);
    Keyboard = KeyboardValues();
    ShellFixture::TearDown();
  }
  // A menu list of count items, the one at unselectable not selectable.
  void FillList(int32_t count, int32_t top, int32_t selection, int32_t unselectable = -1) {
    AllocateMenuItems(count);
    // The default unselectable of -1 equals no index, so such a list can be selected throughout.
    for (int32_t i = 0; i < count; ++i)
      MenuList.MenuItems[i] = MenuItem{itemTexts[i], i != unselectable};
    MenuList.MenuTop = top;
    MenuList.MenuSelection = selection;
  }
  // The texts drawn, each as "line:text:colour" from the list's lines.
  std::vector<std::string> Lines(const std::vector<MediaDrawCall>& log, int32_t originY) {
    std::vector<std::string> lines;
    for (const MediaDrawCall& call : log) {
      if (call.kind != MediaDrawKind::Text || call.mode != 0) continue;
      // The first list line is 24 below the box's origin and the lines are 16 apart: a text at
      // originY + 56 gives (56 - 24) / 16 = 2. The division drops a remainder, so a text a few
      // pixels too low keeps its line number; the golden picture has to show that.
      lines.push_back(std::to_string((call.y - originY - 24) / 16) + ":" + call.text + ":" +
                      std::to_string(call.slot));
    }
    return lines;
  }
  // The picture is written before the hash is compared, so a mismatch still leaves the PNG to look
  // at. The hash covers the whole back buffer, which is why callers clear it before they draw.
  void Expect(const std::string& name) {
    const PlatformSurface& picture = *Shell.GameGraphics->BackBuffer->Pixels();
    if (const char* folder = getenv("VYR_TEST_IMAGES")) {
      PlatformSurfaceSavePNG(picture, (std::string(folder) + "/menu-" + name + ".png").c_str());
    }
    ExpectGoldenHash(VYR_TEST_DATA_DIR "/MenuGoldens.txt", name, SurfaceHash24(picture));
  }
  void Clear() { Shell.GameGraphics->SurfaceFill(Shell.GameGraphics->BackBuffer, 1); }
};

TEST_F(ShellMenusTest, TheListWindowShowsItsScrollMarks) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  const int32_t y = MenuOrigin(MenuPlacementCentred).y;
  const std::string up = std::string(MenuScrollUpMark) + ":22";
  const std::string down = std::string(MenuScrollDownMark) + ":22";
  std::vector<MediaDrawCall> log;
  MediaDrawLogSet(&log);

  // Eleven items from the second: the upper mark, items 2 to 10.
  FillList(11, 1, 3, 5);
  DrawMenuModule();
  EXPECT_EQ(Lines(log, y), (std::vector<std::string>{
                               "0:" + up, "1:TWO:22", "2:THREE:23", "3:FOUR:22", "4:FIVE:25",
                               "5:SIX:22", "6:SEVEN:22", "7:EIGHT:22", "8:NINE:22", "9:TEN:22"}));
  Clear();
  DrawMenuModule();
  Expect("list-11-top-1");

  // Nine items: all of them and the lower mark.
  log.clear();
  FillList(9, 0, 0);
  DrawMenuModule();
  const std::vector<std::string> nine = Lines(log, y);
  // Nine items and the mark. The indexes below need this size, so a shorter list must stop the
  // test here.
  ASSERT_EQ(nine.size(), 10u);
  EXPECT_EQ(nine[0], "0:ZERO:23");
  EXPECT_EQ(nine[8], "8:EIGHT:22");
  EXPECT_EQ(nine[9], "9:" + down);
  Clear();
  DrawMenuModule();
  Expect("list-9");
}

TEST_F(ShellMenusTest, WithoutAModuleTheBoxesUseTheInstallationAndThePlainColours) {
  ShellInstallation installation;
  StartUp();
  ASSERT_EQ(GameModule, nullptr);
  ASSERT_EQ(Media.GameFont, nullptr);
  // The backslash breaks the line inside one text, so the two lines make one draw call and three
  // colours are expected: version, results, button caption.
  Shell.ResultsText = "WARNINGS:     3\\CRITICAL ERRORS:     1";
  std::vector<MediaDrawCall> log;
  MediaDrawLogSet(&log);
  Clear();
  DrawMenuCompileResults();
  MediaDrawLogSet(nullptr);
  // Main text 22 and the enabled caption 26 become 7, the version 24 becomes 4.
  std::vector<int32_t> colours;
  for (const MediaDrawCall& call : log) {
    if (call.kind == MediaDrawKind::Text) colours.push_back(call.slot);
  }
  EXPECT_EQ(colours, (std::vector<int32_t>{4, 7, 7}));
  Expect("compile-results-no-module");
}

TEST_F(ShellMenusTest, TheScreensOfTheGame) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  // A null label stands for an empty slot. The loop indexes this array up to SaveSlotCount, so a
  // larger count needs more entries here.
  const char* labels[] = {"FIRST SAVE", nullptr, "BEFORE THE DOOR", nullptr,
                          nullptr,      nullptr, nullptr,           "LAST ONE"};
  for (int slot = 0; slot < SaveSlotCount; ++slot) {
    Discovery.SaveSlotLabels[slot] = DiscoveryCopyText(labels[slot]);
  }
  Discovery.NoSavedGames = false;
  Discovery.SelectedSaveSlot = 2;
  Clear();
  DrawMenuLoad();
  Expect("load-slots");

  // The save display: an empty slot selected, a name typed.
  SelectSaveSlot(3);
  // Written straight into the name buffer in place of key presses, with SaveNameTyped moving on by
  // one for each character. TearDown takes the name away again.
  for (char c : std::string("MY GAME")) Keyboard.SaveName[Keyboard.SaveNameTyped++] = c;
  Clear();
  DrawMenuSavingDisplay();
  Expect("save-typed");

  GameSettings.media.soundLevel = 5;
  GameSettings.media.musicLevel = 0;
  Clear();
  DrawMenuSound();
  Expect("sound-levels");

  Clear();
  DrawMenuCantResume();
  Expect("cant-resume");

  // A save that failed says so in the same box.
  for (const bool failed : {false, true}) {
    Shell.SaveFailed = failed;
    std::vector<MediaDrawCall> log;
    MediaDrawLogSet(&log);
    Clear();
    DrawMenuSaved();
    MediaDrawLogSet(nullptr);
    std::vector<std::string> texts;
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Text) texts.push_back(call.text);
    }
    // The texts come in drawing order: version, message, button. The version is part of the box,
    // so a change of VYR_VERSION can change the golden pictures too.
    EXPECT_EQ(texts, (std::vector<std::string>{"V" VYR_VERSION, failed ? "GAME NOT SAVED" : "GAME SAVED", "OK"}));
    Expect(failed ? "save-failed" : "saved");
  }
  Shell.SaveFailed = false;
}

// The checks build on one another: a change to the module or the settings stays in force until a
// later line takes it back, so the order of the blocks matters.
TEST_F(ShellMenusTest, TheGameMenuSaysWhereSavingIsAllowed) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  VyrModule& module = *GameModule;
  const std::string name = module.name;
  std::string status;
  EXPECT_TRUE(MenuSaveAllowed(&status));
  EXPECT_EQ(status, name + "\\GAME PAUSED - READY TO SAVE");

  module.restrictSaves = 1;
  EXPECT_FALSE(MenuSaveAllowed(&status));
  EXPECT_EQ(status, name + "\\THIS GAME CAN NOT BE SAVED HERE");

  // A floor item on the party's tile that permits saving, while active; one
  // that forbids it wins whatever the rule.
  ObjectDefinition* type = nullptr;
  // Takes the first floor type that does not forbid saving already, as a ban would hide the
  // permission tested below. Table records may be null.
  for (int i = 0; i < GameData->objects.count && type == nullptr; ++i) {
    ObjectDefinition* object = TableRecord(GameData->objects, i);
    if (object != nullptr && object->kind == ObjectKindFloor &&
        !HasRole(GameData, object, ObjectRole::ForbidsSaving))
      type = object;
  }
  ASSERT_NE(type, nullptr);
  // The definition belongs to the loaded data and is shared by the items of its type, so the old
  // value is kept and put back below.
  const uint8_t permits = type->flags[FlagRock];
  type->flags[FlagRock] = 1;
  const int16_t item = module.CreateNewItem(type);
  ASSERT_GT(item, 0);
  module.CreateNewItemData(item);
  const PartyRecord& party = module.party;
  module.AddItemToTile(item, party.x, party.y, party.level, 8, false);
  // restrictSaves is still 1, so this yes comes from the item; switching the item inactive brings
  // the refusal back.
  EXPECT_TRUE(MenuSaveAllowed(&status));
  module.items[item].Floor()->inactive = 1;
  EXPECT_FALSE(MenuSaveAllowed(&status));
  module.items[item].Floor()->inactive = 0;
  module.restrictSaves = 0;
  // FlagRock is still 1 and the module's restriction is off, so the refusal shows that a
  // forbidding flag outweighs both a permitting one and the module's leave.
  type->flags[FlagArrow] = 1;
  EXPECT_FALSE(MenuSaveAllowed(&status));
  type->flags[FlagArrow] = 0;
  type->flags[FlagRock] = permits;

  GameSettings.test = true;
  EXPECT_FALSE(MenuSaveAllowed(&status));
  EXPECT_EQ(status, name + "\\CAN'T SAVE - TEST GAME");

  // GameSettings.test is still true: when both reasons hold, the compile errors are the one named.
  module.compileCriticals = 1;
  EXPECT_FALSE(MenuSaveAllowed(&status));
  EXPECT_EQ(status, name + "\\CAN'T SAVE DUE TO COMPILE ERRORS");
}

// The text lines of a font text; empty ones left out when asked.
std::vector<std::string> TextLines(const std::string& text, bool empty) {
  std::vector<std::string> lines;
  size_t from = 0;
  // Goes round once more after the last backslash to take the remaining text, and returns from
  // inside. Two backslashes in a row make an empty line between them; an empty text is one empty
  // line, or none when empty is false.
  for (size_t end = text.find('\\'); ; end = text.find('\\', from)) {
    const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (empty || !line.empty()) lines.push_back(line);
    if (end == std::string::npos) return lines;
    from = end + 1;
  }
}

// Results that tell a log and a module not written ran into the OK button:
// the box keeps every line of words above it, giving up empty lines, the
// first (under the heading's rule) first. (With VYR_TEST_IMAGES=DIR each box is DIR/menu-NAME.png.)
TEST_F(ShellMenusTest, TheLongestCompileResultsStayAboveTheButton) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  const std::string log = "Modules/Deeper/Second.log:\nNo space left on device";
  const std::string module = "Modules/Deeper/Second.VYR:\nNo space left on device";
  // More lines of words leave less room for spacing: the three texts keep 3, 2 and 1 empty lines
  // in the same box.
  const struct {
    const char* name;
    std::string text;
    size_t emptyLinesShown;
  } cases[] = {
      {"compile-results-log-not-written", CompileResultsText(12, 0, "", log), 3},
      {"compile-results-log-not-written-too-many-errors", CompileResultsText(12, 1, "", log), 2},
      {"compile-results-log-and-module-not-written", CompileResultsText(12, 0, module, log), 1},
  };
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  const VyrFont& font = *Media.GameFont;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shell.ResultsText = c.text;
    std::vector<MediaDrawCall> log;
    MediaDrawLogSet(&log);
    Clear();
    DrawMenuCompileResults();
    MediaDrawLogSet(nullptr);
    const PlatformSurface& picture = *Shell.GameGraphics->BackBuffer->Pixels();
    if (const char* folder = getenv("VYR_TEST_IMAGES")) {
      PlatformSurfaceSavePNG(picture, (std::string(folder) + "/menu-" + c.name + ".png").c_str());
    }
    const MediaDrawCall* results = nullptr;
    // The results text is found by its height, 37 below the box's origin, as the box draws other
    // texts too.
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Text && call.y == at.y + 37) results = &call;
    }
    ASSERT_NE(results, nullptr);
    const std::vector<std::string> shown = TextLines(results->text, true);
    EXPECT_EQ(TextLines(results->text, false), TextLines(c.text, false));
    EXPECT_EQ(shown.size() - TextLines(results->text, false).size(), c.emptyLinesShown);
    // The top of the last line: n lines span n - 1 steps, a step being the glyph height plus the
    // gap. One more glyph height gives the bottom edge, which may touch the button's top but not
    // pass it.
    const int32_t lastTop = results->y + static_cast<int32_t>(shown.size() - 1) * (font.glyphHeight + font.gaps[0]);
    EXPECT_LE(lastTop + font.glyphHeight, at.y + MenuButtonTop(MenuButtonSingle));
  }
  // The back buffer still holds the last case drawn, so the name here must be that of the last
  // entry in cases.
  ExpectGoldenHash(VYR_TEST_DATA_DIR "/MenuGoldens.txt", "compile-results-log-and-module-not-written",
                   SurfaceHash24(*Shell.GameGraphics->BackBuffer->Pixels()));
}

}  // namespace
