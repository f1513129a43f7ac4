/*
 * Checks how the text of config.txt becomes settings. The parsers for screen modes, integers and
 * key names are called alone first, then whole files go through InitFile. Results are read from
 * the GameSettings and Shell globals, which the base fixture renews for each test. Errors that end
 * the program are run as exit tests, in a process of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ShellConfig.h"
#include "game/shell/ShellCrashReport.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

// InitFile opens its file by a relative name, so each test works inside its own temporary folder.
// The old working folder is restored in TearDown, before the member folder is destroyed.
class ShellConfigTest : public ShellFixture {
 protected:
  // Reads the configuration text as the game's "config.txt".
  void Read(const std::string& text) {
    folder.Write("config.txt", text);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(0, InitFile());
  }
  void SetUp() override {
    ShellFixture::SetUp();
    previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
  }
  void TearDown() override {
    std::filesystem::current_path(previous);
    ShellFixture::TearDown();
  }
  TempFolder folder;
  std::filesystem::path previous;
};

TEST_F(ShellConfigTest, ScreenModesPrintBackExactlyOrAreRefused) {
  // The order matters: refused texts follow good ones, so the -1 values must overwrite an earlier
  // size. "0800" is refused because 800 prints back without the zero, while a capital X is
  // accepted.
  const struct {
    const char* text;
    int32_t width, height, bits;
  } cases[] = {
      {"800x600x16", 800, 600, 16}, {"1024X768x32", 1024, 768, 32}, {"0800x600x16", -1, -1, -1},
      {"800 x600x16", -1, -1, -1},  {"800x600", -1, -1, -1},        {"800x600x16bpp", -1, -1, -1},
      {"-1x-1x-1", -1, -1, -1},     {"x600x16", -1, -1, -1},
  };
  for (const auto& c : cases) {
    ParseScreenMode(c.text);
    EXPECT_EQ(c.width, GameSettings.screenWidth) << c.text;
    EXPECT_EQ(c.height, GameSettings.screenHeight) << c.text;
    EXPECT_EQ(c.bits, GameSettings.screenBitsPerPixel) << c.text;
  }
}

TEST_F(ShellConfigTest, IntegersStopAtTheFirstCharacterThatIsNoDigit) {
  // Leading blanks and one sign are taken, no digits at all give 0, and numbers beyond 32 bits
  // stop at the nearest limit.
  const std::pair<const char*, int32_t> cases[] = {
      {" -3x", -3},
      {"+12", 12},
      {"7 8", 7},
      {"x7", 0},
      {"", 0},
      {"-", 0},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(value, ConfigInteger(text)) << text;
}

TEST_F(ShellConfigTest, KeyNamesGiveTheirCodes) {
  const std::pair<std::string, uint8_t> cases[] = {
      {"return", 13},   {"a", 65},        {"Z", 90},        {"0", 48},    {"9", 57},
      {"NumPad0", 96},  {"numpad9", 105}, {"f1", 112},      {"F12", 123}, {"INSERT", 45},
      {"home", 36},     {"PageUp", 33},   {"delete", 46},   {"end", 35},  {"pagedown", 34},
      {"backspace", 8}, {"tab", 9},       {"spacebar", 32}, {",", 188},   {".", 190},
      {"/", 191},       {";", 186},       {"'", 192},       {"#", 222},   {"[", 219},
      {"]", 221},       {"-", 189},       {"=", 187},       {"\\", 220},  {"`", 223},
  };
  // The pair is copied, not referenced, because ParseKey takes writable text and turns it into
  // capitals, as the error for "Enter" shows.
  for (auto [name, code] : cases) EXPECT_EQ(code, ParseKey(name.data())) << name;
}

TEST_F(ShellConfigTest, AnUnknownKeyNameIsATerminalError) {
  char name[] = "Enter";
  EXPECT_EXIT(ParseKey(name), ::testing::ExitedWithCode(1),
              "Critical Error - Terminating Program\n\nCan't parse config file:\nKey value "
              "\"ENTER\" not recognised.\n\nAttempting to terminate now.");
}

TEST_F(ShellConfigTest, DefaultsHoldWithoutTheirKeys) {
  Read("");
  EXPECT_EQ(640, GameSettings.screenWidth);
  EXPECT_EQ(-1, GameSettings.screenBitsPerPixel);
  EXPECT_TRUE(GameSettings.fullScreen);
  EXPECT_EQ(7, GameSettings.media.soundLevel);
  EXPECT_EQ(5, GameSettings.media.musicLevel);
  // The keys are compared as KeyBindingCount raw bytes. The expected literal is split before
  // "1234567890" because a hex escape swallows every hex digit that follows it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(GameSettings.keys), KeyBindingCount),
            std::string("\x65\x62\x64\x66\x61\x63"
                        "1234567890\x08\x0d\x09\x70\x71\x72\x73"));
  EXPECT_EQ(nullptr, Shell.DungeonFilePath);
}

TEST_F(ShellConfigTest, KeysAreExactAndSwitchesAreOnOnlyForYES) {
  // Tabs separate key and value. Several lines are meant to have no effect, so their settings must
  // keep the defaults, while the sound level 0 differs from its default of 7 and proves that the
  // line was read.
  Read(
      "; a comment\n"
      "/ another\n"
      "fullscreen\tNO\n"
      "TRANSPARENCY\tyes\n"
      "FOOTSTEPS\tYES\textra tokens\n"
      "CACHE\n"
      "DIFFICULTY\t -3x\n"
      "SOUND_LEVEL\t0\t\n"
      "POINTER\tAMIGA\n"
      "SCREENSHOTS\tWHOLE\n"
      "KEY_RUNE_CAST\treturn\n"
      "KEY_STEP_FORWARD\tw\n"
      "UNKNOWN_KEY\t1\n");
  EXPECT_TRUE(GameSettings.fullScreen);           // the key is case-sensitive
  EXPECT_FALSE(GameSettings.media.transparency);  // "yes" is not "YES"
  EXPECT_TRUE(GameSettings.footsteps);
  EXPECT_TRUE(GameSettings.media.cache);  // a key without a value is skipped
  EXPECT_EQ(-3, GameSettings.difficulty);
  EXPECT_EQ(0, GameSettings.media.soundLevel);
  EXPECT_EQ(PointerAmiga, GameSettings.pointer);
  EXPECT_FALSE(GameSettings.screenshotsNormal);
  EXPECT_EQ(13, GameSettings.keys[KeyRuneCast]);
  EXPECT_EQ('W', GameSettings.keys[KeyStepForward]);
}

TEST_F(ShellConfigTest, TheLastDungeonPathWinsAndTestStaysOn) {
  Read("TEST\tModules/First.txt\nCOMPILE\tModules/Second Dungeon.txt\nPLAYBACK\tgame.rec\n");
  // The space in the name survives, since only a tab ends a value. COMPILE replaces the path given
  // by TEST but does not switch the test setting off.
  EXPECT_STREQ("Modules/Second Dungeon.txt", Shell.DungeonFilePath);
  EXPECT_EQ("Modules/Second Dungeon.txt", DungeonFileName());
  EXPECT_TRUE(GameSettings.test);
  EXPECT_STREQ("game.rec", Shell.PlaybackFilePath);
  // A second read starts afresh: the test setting and the playback path of the first file are
  // gone.
  Read("COMPILE\tModules/Only.txt\n");
  EXPECT_FALSE(GameSettings.test);
  EXPECT_EQ(nullptr, Shell.PlaybackFilePath);
}

TEST_F(ShellConfigTest, AMissingFileIsATerminalError) {
  // No config.txt was written into this test's folder, so opening it fails.
  EXPECT_EXIT(InitFile(), ::testing::ExitedWithCode(1), "Can't open file:\nconfig.txt");
}

}  // namespace
