// Edit Level and Add Random Level through the Levels commands on the
// sample dungeon: the size and light rules, shrinking past items, the
// border after a resize, renumbered identifiers and the generated maze.
#include <gtest/gtest.h>

#include <cstdint>

#include "editor/core/media/EditPixmap.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"
#include "support/utilMaths.h"

namespace {

using LevelDialogsTest = EditModuleDialogsTest;

// Edit Level answered with the boxes typed and OK.
std::function<EditDialogResult(CDlgEditLevel&)> Typed(std::vector<std::pair<std::string, std::string>> boxes) {
  return [boxes](CDlgEditLevel& dialog) {
    for (const auto& box : boxes) {
      const int32_t field = dialog.own.FindField(box.first);
      EXPECT_GE(field, 0) << box.first;
      if (field >= 0) dialog.own.Field(field).text = box.second;
    }
    return EditDialogResult::Ok;
  };
}

TEST_F(LevelDialogsTest, SizeAndLightRulesRefuseWithTheirMessages) {
  const std::string before = Saved();
  for (const char* width : {"0", "201"}) {
    prompt.shown.clear();
    Answer<CDlgEditLevel>(Typed({{"Width:", width}}));
    view->OnLevelsEdit();
    ASSERT_EQ(prompt.shown.size(), 1u) << width;
    EXPECT_EQ(prompt.shown[0].text, "Level must be between 1 and 200 tiles in size.");
    EXPECT_EQ(prompt.shown[0].caption, "Edit Level");
    EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Information);
  }
  prompt.shown.clear();
  Answer<CDlgEditLevel>(Typed({{"Width:", "0"}, {"Ambient:", "1001"}}));
  view->OnLevelsEdit();
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Level must be between 1 and 200 tiles in size.",
                                                      "Light level must be between 1 and 1000."}));
  // A shrink that would cut off the items on the right is refused silently.
  prompt.shown.clear();
  Answer<CDlgEditLevel>(Typed({{"Width:", "10"}}));
  view->OnLevelsEdit();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(view->modified, 0);

  Answer<CDlgEditLevel>(Typed({{"Ambient:", "0"}, {"Description:", "The dry cellars"}}));
  view->OnLevelsEdit();
  EXPECT_EQ(view->module->levels[0]->lightAmbient, 0);
  EXPECT_NE(Saved().find("(The dry cellars)"), std::string::npos);
  EXPECT_EQ(view->modified, 1);
}

// Every size, offset and light box takes digits only; the offsets alone
// also a minus sign in front, within what the text keeps of an offset. What
// comes into a box other than by its keys is read with the box's own
// message, one for each refusal.
TEST_F(LevelDialogsTest, TheOffsetsTakeAMinusSignInFrontOfTheirDigits) {
  LevelRecord& level = *view->module->levels[0];
  struct Case {
    const char* box;
    bool positive;
    const char* message;
  };
  const Case boxes[] = {
      {"Width:", true, "Please enter a positive integer."},
      {"Length:", true, "Please enter a positive integer."},
      {"Offset Width:", false, "Please enter an integer."},
      {"Offset Length:", false, "Please enter an integer."},
      {"Ambient:", true, "Please enter a positive integer."},
      {"Minimum:", true, "Please enter a positive integer."},
      {"Maximum:", true, "Please enter a positive integer."},
  };
  for (const Case& c : boxes) {
    for (const char* typed : {"abc", "-1"}) {
      prompt.shown.clear();
      Answer<CDlgEditLevel>([&c, typed](CDlgEditLevel& dialog) {
        EditField& field = dialog.own.Field(dialog.own.FindField(c.box));
        EXPECT_TRUE(field.digitsOnly) << c.box;
        EXPECT_EQ(field.positive, c.positive) << c.box;
        field.text = typed;
        return EditDialogResult::Ok;
      });
      view->OnLevelsEdit();
      // A signed offset of -1 is kept.
      const bool kept = !c.positive && std::string(typed) == "-1";
      EXPECT_EQ(prompt.Texts(), kept ? std::vector<std::string>{} : std::vector<std::string>{c.message})
          << c.box << " " << typed;
    }
  }
  EXPECT_EQ(level.offsetX, -1 + LevelBorder);
  EXPECT_EQ(level.offsetY, -1 + LevelBorder);

  // The least and the largest offset, shown as typed, are taken; one beyond
  // either is refused with the range's one message, the level unchanged.
  const std::string range = "Please enter an integer between -32767 and 32762.";
  const struct {
    const char* typed;
    int32_t stored;  // the offset stored after OK
    bool refused;
  } offsets[] = {
      {"-32767", -32762, false},
      {"-32768", -32762, true},
      {"32762", 32767, false},
      {"32763", 32767, true},
  };
  for (const char* box : {"Offset Width:", "Offset Length:"}) {
    for (const auto& c : offsets) {
      prompt.shown.clear();
      Answer<CDlgEditLevel>(Typed({{box, c.typed}}));
      view->OnLevelsEdit();
      EXPECT_EQ(prompt.Texts(), c.refused ? std::vector<std::string>{range} : std::vector<std::string>{})
          << box << " " << c.typed;
      EXPECT_EQ(std::string(box) == "Offset Width:" ? level.offsetX : level.offsetY, c.stored)
          << box << " " << c.typed;
    }
  }
}

// A text's offset of -5 shows as it is, and OK, Save and a compile keep it.
TEST_F(LevelDialogsTest, AnOffsetOfMinusFiveIsKeptThroughOkSaveAndACompile) {
  const std::string text = TempFolder::Read(sample);
  const size_t offset = text.find("OFFSET");
  ASSERT_NE(offset, std::string::npos);
  const size_t end = text.find('\n', offset);
  Open(folder.Write("Minus.txt", text.substr(0, offset) + "OFFSET=(-5,3)" + text.substr(end)));
  Answer<CDlgEditLevel>([](CDlgEditLevel& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.offsetX).text, "-5");
    EXPECT_EQ(dialog.own.Field(dialog.offsetY).text, "3");
    dialog.own.Field(dialog.ambient).text = "40";
    return EditDialogResult::Ok;
  });
  view->OnLevelsEdit();
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts()[0];
  ASSERT_TRUE(view->SaveFile());
  EXPECT_EQ(SavedLines("OFFSET")[0], "OFFSET=(-5,3)");
  // Opened again, the saved text compiles to the offset and the light.
  Open(view->path);
  EXPECT_EQ(view->module->compileCriticals, 0);
  EXPECT_EQ(view->module->levels[0]->offsetX, -5 + LevelBorder);
  EXPECT_EQ(view->module->levels[0]->offsetY, 3 + LevelBorder);
  EXPECT_EQ(view->module->levels[0]->lightAmbient, 40);
}

TEST_F(LevelDialogsTest, NoWallsetChosenEmptiesTheBoxAndOkAsksForOne) {
  const std::string before = Saved();
  Answer<CDlgEditLevel>([](CDlgEditLevel& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.wallset).text, "WALLSET_TOWER");
    Press(dialog.own, "Wallset:");
    EXPECT_EQ(dialog.own.Field(dialog.wallset).text, "");
    EXPECT_EQ(dialog.wallsetNumber, -1);
    return EditDialogResult::Ok;
  });
  Answer<CDlgSelectWallset>([](CDlgSelectWallset& picker) {
    EXPECT_NE(picker.choice, nullptr);
    picker.choice = nullptr;
    return EditDialogResult::Ok;
  });
  view->OnLevelsEdit();
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"A wallset must be specified."}));
  EXPECT_EQ(Saved(), before);
}

TEST_F(LevelDialogsTest, NewLevelsTakeAnySizeFromOneToTwoHundred) {
  for (const char* width : {"1", "200"}) {
    Answer<CDlgEditLevel>(Typed({{"Width:", width}, {"Length:", width}}));
    view->OnLevelsAdd();
  }
  ASSERT_EQ(view->module->levelCount, 4);
  EXPECT_EQ(view->module->levels[2]->width, 11);
  EXPECT_EQ(view->module->levels[3]->height, 210);
  const std::vector<std::string> sizes = SavedLines("SIZE");
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_NE(sizes[2].find("(1,1)"), std::string::npos) << sizes[2];
  EXPECT_NE(sizes[3].find("(200,200)"), std::string::npos) << sizes[3];
}

TEST_F(LevelDialogsTest, TheSameSeedMakesTheSameMazeAndAShrinkKeepsTheBorderSolid) {
  std::vector<std::vector<uint8_t>> mazes;
  for (int run = 0; run < 2; ++run) {
    RandSetSeed(1234);
    Answer<CDlgEditLevelRandom>([](CDlgEditLevelRandom& dialog) {
      EXPECT_EQ(dialog.generations, 1);
      EXPECT_EQ(dialog.Caption(), "Add Random Level - " + std::to_string(dialog.module->levelCount));
      return EditDialogResult::Ok;
    });
    view->OnLevelsAddRandom();
    const LevelRecord& level = *view->module->levels[view->module->levelCount - 1];
    ASSERT_EQ(level.width, 42);
    ASSERT_EQ(level.height, 42);
    mazes.emplace_back(level.solid, level.solid + 42 * 42);
  }
  EXPECT_EQ(mazes[0], mazes[1]);
  EXPECT_NE(std::count(mazes[0].begin(), mazes[0].end(), 0), 0);

  // The last level shrunk to 20 by 20: its new border is solid in both maps.
  view->currentLevel = view->module->levelCount - 1;
  Answer<CDlgEditLevel>(Typed({{"Width:", "20"}, {"Length:", "20"}}));
  view->OnLevelsEdit();
  const LevelRecord& level = *view->module->levels[view->currentLevel];
  ASSERT_EQ(level.width, 30);
  for (int32_t y = 0; y < 30; ++y) {
    for (int32_t x = 0; x < 30; ++x) {
      const bool edge = x < 5 || y < 5 || x >= 25 || y >= 25;
      const size_t cell = static_cast<size_t>(y) * 30 + x;
      if (edge) {
        EXPECT_EQ(level.solid[cell], 1) << x << "," << y;
        EXPECT_EQ(level.drawn[cell], 1) << x << "," << y;
      } else {
        EXPECT_EQ(level.solid[cell], mazes[0][static_cast<size_t>(y) * 42 + x]) << x << "," << y;
      }
    }
  }
}

// The preview shows the record's maze: one grey pixel for each open cell
// when the frame leaves one pixel a cell.
void ExpectMazeShown(CDlgEditLevelRandom& dialog, const char* when) {
  EditPixmap picture;
  picture.Make(33, 33);
  dialog.DrawPreview(picture);
  int32_t open = 0;
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 32; ++x) {
      const bool grey = picture.GetPixel(x, y) == EditRgb(180, 180, 180);
      if (grey) ++open;
      EXPECT_EQ(grey, dialog.OpenCell(x, y)) << when << ": " << x << "," << y;
    }
  }
  EXPECT_GT(open, 0) << when;
}

TEST_F(LevelDialogsTest, RandomParametersAreCheckedAndOkKeepsTheLastMaze) {
  Answer<CDlgEditLevelRandom>([this](CDlgEditLevelRandom& dialog) {
    dialog.own.Field(dialog.branching).text = "101";
    dialog.own.Field(dialog.roomSize).text = "3";
    Press(dialog.own, "Generate Again");
    EXPECT_EQ(dialog.generations, 1);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Characteristics must be between 0 and 100%.",
                                                        "Average room size must be 4 or more."}));
    // A failed check leaves the previous maze in the record and in view.
    ExpectMazeShown(dialog, "after the failed check");
    dialog.own.Field(dialog.branching).text = "5x";
    ExpectMazeShown(dialog, "while a box holds no number");
    dialog.own.Field(dialog.branching).text = "50";
    dialog.own.Field(dialog.roomSize).text = "4";
    dialog.own.Field(dialog.width).text = "10";
    // The boxes pass the check; the preview draws the maze of the record,
    // still 32 by 32.
    ExpectMazeShown(dialog, "with a size typed");
    return EditDialogResult::Ok;
  });
  view->OnLevelsAddRandom();
  EXPECT_EQ(view->module->levels[view->module->levelCount - 1]->width, 42);
}

// The seven boxes take digits only; what comes into one other than by its
// keys is read as an unsigned box's, and the rules refuse the rest.
TEST_F(LevelDialogsTest, RandomNumbersTakeDigitsOnlyAndTheirRulesRefuse) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Number:", "-1", "Please enter a positive integer."},
      // Each room searches the whole level: more would freeze the editor.
      {"Number:", "1001", "Number of rooms must be between 0 and 1000."},
      {"Number:", "2000000000", "Number of rooms must be between 0 and 1000."},
      {"Branching:", "-1", "Please enter a positive integer."},
      {"Twisting:", "101", "Characteristics must be between 0 and 100%."},
      {"Width:", "0", "Level must be between 1 and 200 tiles in size."},
      {"Length:", "-3", "Please enter a positive integer."},
      {"Average Size:", "3", "Average room size must be 4 or more."},
      {"Looping:", "x", "Please enter a positive integer."},
  };
  for (const Case& c : cases) {
    prompt.shown.clear();
    Answer<CDlgEditLevelRandom>([&c](CDlgEditLevelRandom& dialog) {
      for (int32_t box : {dialog.width, dialog.length, dialog.branching, dialog.twisting, dialog.looping,
                          dialog.rooms, dialog.roomSize}) {
        EXPECT_TRUE(dialog.own.Field(box).digitsOnly) << dialog.own.Field(box).label;
      }
      dialog.own.Field(dialog.own.FindField(c.box)).text = c.text;
      Press(dialog.own, "Generate Again");
      EXPECT_EQ(dialog.generations, 1) << c.box;
      return EditDialogResult::Cancel;
    });
    view->OnLevelsAddRandom();
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{c.message})) << c.box;
  }
  // Generate Again reads the boxes each time it is pressed.
  Answer<CDlgEditLevelRandom>([](CDlgEditLevelRandom& dialog) {
    dialog.own.Field(dialog.width).text = "x";
    Press(dialog.own, "Generate Again");
    dialog.own.Field(dialog.width).text = "12";
    Press(dialog.own, "Generate Again");
    EXPECT_EQ(dialog.generations, 2);
    return EditDialogResult::Ok;
  });
  view->OnLevelsAddRandom();
  EXPECT_EQ(view->module->levels[view->module->levelCount - 1]->width, 22);
}

// The rules without the dialog, as a maze's maker outside it checks them.
TEST_F(LevelDialogsTest, RandomLevelRulesAreAPlainFunction) {
  const int32_t good[EditRandomParmCount] = {32, 32, 85, 100, 75, 0, 4};
  EXPECT_TRUE(EditRandomLevelFaults(good).empty());
  const int32_t most[EditRandomParmCount] = {200, 200, 85, 100, 75, 1000, 4};
  EXPECT_TRUE(EditRandomLevelFaults(most).empty());
  const int32_t bad[EditRandomParmCount] = {201, 32, 85, 101, 75, -1, 3};
  const std::vector<const char*> found = EditRandomLevelFaults(bad);
  const std::vector<std::string> faults(found.begin(), found.end());
  EXPECT_EQ(faults, (std::vector<std::string>{"Level must be between 1 and 200 tiles in size.",
                                              "Characteristics must be between 0 and 100%.",
                                              "Number of rooms must be between 0 and 1000.",
                                              "Average room size must be 4 or more."}));
  for (int32_t rooms : {1001, 10000000, INT32_MAX}) {
    const int32_t many[EditRandomParmCount] = {32, 32, 85, 100, 75, rooms, 4};
    const std::vector<const char*> refused = EditRandomLevelFaults(many);
    ASSERT_EQ(refused.size(), 1u) << rooms;
    EXPECT_STREQ(refused[0], "Number of rooms must be between 0 and 1000.") << rooms;
  }
}

TEST_F(LevelDialogsTest, ApplyRenumbersWithThePrefixStoredInTheRecord) {
  Answer<CDlgEditLevel>([](CDlgEditLevel& dialog) {
    dialog.own.Field(dialog.prefix).text = "cellar";
    Press(dialog.own, "Apply To Existing Items");
    return EditDialogResult::Ok;
  });
  view->OnLevelsEdit();
  EXPECT_TRUE(SavedLines("hall_").empty());
  EXPECT_FALSE(SavedLines("tower").empty());
  EXPECT_TRUE(SavedLines("cellar").empty());
  Answer<CDlgEditLevel>([](CDlgEditLevel& dialog) {
    Press(dialog.own, "Apply To Existing Items");
    return EditDialogResult::Cancel;
  });
  view->modified = 0;
  view->OnLevelsEdit();
  EXPECT_TRUE(SavedLines("tower").empty());
  EXPECT_FALSE(SavedLines("cellar").empty());
  // Cancel keeps the renumbering, so the dungeon is marked.
  EXPECT_EQ(view->modified, 1);
  // Cancelled with nothing applied, nothing is marked.
  Answer<CDlgEditLevel>([](CDlgEditLevel&) { return EditDialogResult::Cancel; });
  view->modified = 0;
  view->OnLevelsEdit();
  EXPECT_EQ(view->modified, 0);
}

}  // namespace
