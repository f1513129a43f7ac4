// The fixture text of every kind of item, loaded against the starter
// installation as the editor loads it and written again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "module/VyrModuleDump.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"

namespace {

const std::string fixturePath = std::string(VYR_TEST_DATA_DIR) + "/allkinds.txt";

// The lines of a section: its header block, its body and the blank line
// that ends it, up to the next header block or the end.
std::string Section(const std::string& text, const std::string& title) {
  const std::string star = "/" + std::string(78, '*') + "/\n";
  const size_t header = text.find("\n[" + title + "]\n");
  if (header == std::string::npos) return "(no [" + title + "])";
  const size_t start = text.rfind(star, text.rfind(star, header) - 1);
  const size_t end = text.find(star, header);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

class VyrTextWriterAllKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    module.reset(utilNewTracked<VyrModule>("test", "SetUp", __LINE__, data.get(), uint8_t{0}));
    ASSERT_EQ(module->LoadModule(fixturePath.c_str()), 0);
  }

  int16_t ItemNamed(const char* identifier) const {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* own = module->items[item].identifier;
      if (module->items[item].object != -1 && own != nullptr && strcmp(own, identifier) == 0) return item;
    }
    return 0;
  }

  // Saves without the named items and answers the text written.
  std::string SavedWithout(std::vector<int16_t> pile) {
    const std::string path = folder / "w1.txt";
    EXPECT_EQ(SaveModuleText(*module, path.c_str(), static_cast<int32_t>(pile.size()), pile.data()), 0);
    return TempFolder::Read(path);
  }

  utilTrackedPtr<VyrData> data{utilNewTracked<VyrData>("test", "data", __LINE__, VyrDataNullHost::Callbacks())};
  utilTrackedPtr<VyrModule> module;
  TempFolder folder;
};

TEST_F(VyrTextWriterAllKindsTest, LayoutAndItemsAreWrittenExactlyAsTheFixtureHoldsThem) {
  EXPECT_EQ(module->compileCriticals, 0);
  const std::string fixture = TempFolder::Read(fixturePath);
  const std::string written = SMTModuleText(*module);
  EXPECT_EQ(Section(written, "Layout"), Section(fixture, "Layout"));
  EXPECT_EQ(Section(written, "Items"), Section(fixture, "Items"));
  for (const char* line :
       {"WALLSET......=(WALLSET_DEFAULT)", "OFFSET.......=(0,0)", "SIZE.........=(32,32)",
        "door1\tDOOR_WOODEN\t\t\t\t\t0\t0\t0\t\t\tSTATE=(CLOSED)\tSTRENGTH=(BASH:100,FIRE:50)"}) {
    EXPECT_TRUE(HasLine(written, line)) << line;
  }
}

TEST_F(VyrTextWriterAllKindsTest, ASaveWithoutPiledItemsChangesNothingInTheModule) {
  const std::string before = DumpModule(*module);
  const std::string text = SavedWithout({ItemNamed("chest_key"), ItemNamed("door1"), ItemNamed("door_open"),
                                         ItemNamed("arrow_2")});
  EXPECT_EQ(DumpModule(*module), before);
  EXPECT_EQ(module->writerExclusions, nullptr);
  EXPECT_EQ(text.find("chest_key\t"), std::string::npos);
  EXPECT_EQ(text.find("\ndoor1\t"), std::string::npos);
  EXPECT_TRUE(HasLine(text, "troll_chest\tCONTAINER_CHEST\t\t\t-1\t-1\t-1\tNORTHWEST"));
  EXPECT_TRUE(HasLine(text, "quiver\tCONTAINER_QUIVER\t\t\t4\t4\t0\tNORTHEAST\tHOLDS=(arrow_1)"));
  EXPECT_TRUE(HasLine(text, "relay_number\tWALLITEM_RELAY\t\t7\t2\t0\tSOUTH\t\t"
                            "CONDITION=(NUMBER:1,GREATER_THAN,NUMBER:1)\tACTION=(ACTIVATE)\tTARGET=(NULL)"));
  // Other mentions of a piled item stay: the condition still names what it reads.
  const int16_t counter = ItemNamed("counter");
  const std::string kept = SavedWithout({counter});
  EXPECT_NE(kept.find("CONDITION=(VALUE:counter,"), std::string::npos);
}

}  // namespace
