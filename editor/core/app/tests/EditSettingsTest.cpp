/*
 * Tests how settings are read and written through an in-memory store, how stored scales are
 * rounded to the table, and how the file path follows the environment. The store stands in for the
 * configuration file, so only the path test touches anything outside the test: it changes
 * environment variables and puts them back.
 */
#include "editor/core/app/EditSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "editor/core/app/VyrEditCommands.h"
#include "support/utilText.h"

namespace {

// Keys are held as strings, so they match by their text and not by the address of the constant
// passed in.
class MapStore : public EditSettingsStore {
 public:
  bool Read(const char* key, long* value) override {
    // Looks the key up with find, as operator[] would insert a 0 and make a missing key seem
    // present.
    const auto found = values.find(key);
    if (found == values.end()) return false;
    *value = found->second;
    return true;
  }
  void Write(const char* key, long value) override { values[key] = value; }
  std::map<std::string, long> values;
};

TEST(EditSettingsTest, AFreshStoreGivesTheDefaultsAndKeepsThemWhenWritten) {
  MapStore store;
  const EditSettings settings = EditReadSettings(store);
  EXPECT_EQ(settings.scale, 0.6666);
  EXPECT_TRUE(settings.recurseTargets);
  EXPECT_FALSE(settings.highlightItems);
  EXPECT_TRUE(settings.drawIcons);
  EXPECT_FALSE(settings.labelCoordinates);
  EditWriteSettings(store, settings);
  const std::map<std::string, long> expected = {{"Scale", 6666},          {"Recurse Targets", 1},
                                                {"Highlight Items", 0},   {"Draw Icons", 1},
                                                {"Label Coordinates", 0}};
  // Comparing the whole map also catches a key written in addition to the five.
  EXPECT_EQ(store.values, expected);
}

TEST(EditSettingsTest, StoredValuesAreReadAsSwitchesAndTheNearestScale) {
  MapStore store;
  // 100 means 0.01, below the smallest scale, and must give 0.1666. The 7 and -1 show that any
  // nonzero number switches on.
  store.values = {{"Scale", 100}, {"Recurse Targets", 0}, {"Highlight Items", 7}, {"Draw Icons", 0},
                  {"Label Coordinates", -1}};
  const EditSettings settings = EditReadSettings(store);
  EXPECT_EQ(settings.scale, 0.1666);
  EXPECT_FALSE(settings.recurseTargets);
  EXPECT_TRUE(settings.highlightItems);
  EXPECT_FALSE(settings.drawIcons);
  EXPECT_TRUE(settings.labelCoordinates);
}

TEST(EditSettingsTest, EveryStoredScaleReadsAsOneOfTheSixWithWholeTiles) {
  const struct {
    long stored;
    double scale;
  } cases[] = {{-5, 0.1666},  {0, 0.1666},    {207, 0.1666},  {1666, 0.1666}, {2100, 0.25},
               {3333, 0.3333}, {4000, 0.3333}, {5000, 0.5},    {6666, 0.6666}, {8500, 1.0},
               {10000, 1.0},   {99999, 1.0}};
  // For example 8500 is 0.85, which is 0.15 from 1.0 and 0.1834 from 0.6666, so 1.0 is expected.
  // Exact equality holds because the function returns a table entry itself.
  for (const auto& c : cases) EXPECT_EQ(EditScaleFromStored(c.stored), c.scale) << c.stored;
  // Each of the six survives being stored.
  for (const EditScale& scale : EditScales) {
    EXPECT_EQ(EditScaleFromStored(EditScaleToStored(scale.scale)), scale.scale) << scale.scale;
  }
  EXPECT_EQ(EditScaleToStored(0.3333), 3333);
  EXPECT_EQ(EditScaleToStored(0.1666), 1666);
}

TEST(EditSettingsTest, EachScaleHasItsCommand) {
  EXPECT_EQ(EditScales[0].command, EditCmdView100);
  EXPECT_EQ(EditScales[1].command, EditCmdView66);
  EXPECT_EQ(EditScales[5].command, EditCmdView16);
}

TEST(EditSettingsTest, TheFileLiesInTheUsersConfigurationFolder) {
  const std::string home = getenv("HOME") != nullptr ? getenv("HOME") : "";
  const char* xdg = getenv("XDG_CONFIG_HOME");
  // Copied, because the setenv calls below may invalidate the pointer from getenv. After them the
  // pointer is only compared with null, to tell whether the variable was set.
  const std::string savedXdg = utilTextOrEmpty(xdg);
  setenv("HOME", "/home/author", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
  EXPECT_EQ(EditSettingsPath(), "/tmp/config/Vellicor/Vyr Editor.conf");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: not used
  EXPECT_EQ(EditSettingsPath(), "/home/author/.config/Vellicor/Vyr Editor.conf");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(EditSettingsPath(), "/home/author/.config/Vellicor/Vyr Editor.conf");
  unsetenv("HOME");
  EXPECT_EQ(EditSettingsPath(), "");
  // A HOME that was unset comes back as an empty one, which EditSettingsPath treats alike.
  setenv("HOME", home.c_str(), 1);
  if (xdg != nullptr) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

}  // namespace
