// Bad dungeon texts against the compile logs they must give, word for
// word: each message about a line of the text, with its severity, line and
// item number.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseGoldenTest")

namespace {

class VyrModuleParseGoldenTest : public VyrModuleParseFixture {
 protected:
  VyrModuleParseGoldenTest() {
    data->CreateNewWallset(Id("WALLS"));
    Portrait("FACE", 64, 58);
    Portrait("TALL", 64, 60);
    data->CreateNewMethod(Id("PUNCH"));
    Named(ObjectKindStandard, "BONES");
    Named(ObjectKindStandard, "SWORD");
    ObjectDefinition* chest = Named(ObjectKindStandard, "CHEST");
    chest->containerKind = 1;
    chest->capacity = 2;
  }

  void Portrait(const char* id, int width, int height) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(Id(id));
    bitmap->widths[0] = static_cast<int16_t>(width);
    bitmap->heights[0] = static_cast<int16_t>(height);
    bitmap->slotCount = 1;
  }

  ObjectDefinition* Named(ObjectKind kind, const char* id) {
    ObjectDefinition* object = MakeObject(kind);
    object->uniqueId = Id(id);
    object->bitmaps[BitmapsMain][0] = 0;
    return object;
  }

  static std::string Read(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Compiles the text of the data folder and writes its log in the form
  // of the golden logs.
  std::string CompileLog(const std::string& name) {
    OpenLog();
    host.Clear();
    const std::string path = std::string(VYR_TEST_DATA_DIR) + "/" + name;
    EXPECT_EQ(0, ParseDungeonTextFile(module.get(), path.c_str()));
    std::string log;
    for (const auto& message : host.messages) {
      if (message.line == 0) continue;
      const char* severity = message.severity == VyrErrorLogCritical ? "CRITICAL" : "WARNING";
      log += std::string(severity) + " line " + std::to_string(message.line) + " item " +
             std::to_string(message.item) + ": " + message.text + "\n";
    }
    return log;
  }
};

TEST_F(VyrModuleParseGoldenTest, ABadDungeonGivesItsGoldenLog) {
  const std::string log = CompileLog("BadDungeon.txt");
  EXPECT_EQ(Read(std::string(VYR_TEST_DATA_DIR) + "/BadDungeon.log"), log);
  // What the faults leave behind.
  EXPECT_EQ(1, module->levels[0]->solid[6 * module->levels[0]->width + 6]);
  EXPECT_STREQ("D", IdText(module->party.members[3]->uniqueId));
  EXPECT_NE(nullptr, module->characters[4]);
  EXPECT_NE(nullptr, module->characters[5]);
  EXPECT_EQ(nullptr, module->characters[5]->partyPortrait);
  EXPECT_EQ(0, module->items[1].Standard()->contents[0]);
}

}  // namespace
