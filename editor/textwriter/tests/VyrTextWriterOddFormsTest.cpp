// What the writer writes for values that have no word of their own (a
// spell's missing rune or class, a resource without file, a portrait or a
// condition operand of no kind, a mirror holding a party member): forms
// that the compile reports when the text is read again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "support/VyrErrorLog.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"
#include "support/utilText.h"

namespace {

// The log callback gets no pointer to the fixture, so the texts it keeps stand here, outside the
// class. Loaded empties the list before it reads a file, so it holds what was logged since the
// latest load began.
std::vector<std::string> criticals;

void KeepCritical(int32_t severity, int32_t, int32_t, const char* text) {
  if (severity == VyrErrorLogCritical) criticals.emplace_back(utilTextOrEmpty(text));
}

VyrDataCallbacks KeepingCriticals() {
  VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
  callbacks.MakeErrorLog = KeepCritical;
  return callbacks;
}

class VyrTextWriterOddFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture names its pictures and sounds relative to its folder.
    ASSERT_EQ(chdir(VYR_TEST_DATA_DIR), 0);
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
  }
  // The working folder belongs to the whole process: without this, later tests would start in the
  // fixture's data folder.
  void TearDown() override { std::filesystem::current_path(startFolder); }

  utilTrackedPtr<VyrModule> Loaded(const std::string& path) {
    criticals.clear();
    utilTrackedPtr<VyrModule> loaded(utilNewTracked<VyrModule>("test", "Loaded", __LINE__, data.get(), uint8_t{0}));
    // EXPECT and not ASSERT, because an ASSERT can't leave a function that returns a value. The
    // load must return 0 even for the odd text: its critical messages come by way of the log, not
    // by the result.
    EXPECT_EQ(EditLoadDungeonText(*loaded, path.c_str()), 0);
    return loaded;
  }

  static int16_t ItemNamed(const VyrModule& module, const std::string& identifier) {
    // The search starts at 1, so that 0 can stand for "not found". Slots whose object is -1 are
    // passed over before their identifier is compared.
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* own = module.items[item].identifier;
      if (module.items[item].object != -1 && own != nullptr && identifier == own) return item;
    }
    return 0;
  }

  // Taken while the fixture is constructed, which is before SetUp changes the folder.
  const std::filesystem::path startFolder = std::filesystem::current_path();
  utilTrackedPtr<VyrData> data{utilNewTracked<VyrData>("test", "data", __LINE__, KeepingCriticals())};
  TempFolder folder;
};

TEST_F(VyrTextWriterOddFormsTest, TheCompileReportsEveryFormWithoutAWord) {
  utilTrackedPtr<VyrModule> module = Loaded(std::string(VYR_TEST_DATA_DIR) + "/allkinds.txt");
  // The unchanged module must load without a critical message, or the forms below would not be the
  // only cause of what the second load reports.
  ASSERT_TRUE(criticals.empty()) << criticals[0];
  // A case changes the module, names the text expected in the saved file, and names a part of the
  // message expected when that file is loaded again.
  struct Case {
    const char* what;
    std::function<void(VyrModule&)> change;
    std::string written;
    std::string reported;
  };
  // Rune codes take 4 bits each, the first place lowest: 2 << 4 is 0x20, so the first place is 0
  // and the second is 2, NI.
  constexpr int32_t niInSecondPlace = 2 << 4;
  constexpr int heldCount = 17;
  const Case cases[] = {
      {"a container holding more than a list takes",
       [](VyrModule& m) {
         // The quiver's type takes 17 items, and it holds as many.
         ItemRecord& quiver = m.items[ItemNamed(m, "quiver")];
         ObjectDefinition& type = *m.data->objects.records[quiver.object];
         StandardItemData& held = *quiver.Standard();
         int16_t* contents = nullptr;
         utilMallocTyped(contents, sizeof(int16_t) * heldCount, VyrCategoryItemData, "test", __func__, __LINE__);
         for (int i = 0; i < heldCount; ++i) {
           // Items within the old capacity are kept, and empty places get new items of the first
           // item's kind. That is why the capacity is raised only after the loop, and the old list
           // is freed only once it has been read.
           const bool kept = i < type.capacity && held.contents[i] != 0;
           contents[i] = kept ? held.contents[i] : m.CreateNewItem(m.ItemObject(held.contents[0]));
         }
         utilFree(held.contents, VyrCategoryItemData);
         held.contents = contents;
         type.capacity = heldCount;
       },
       "HOLDS=(arrow_1,arrow_2,refxx250250-", "String \"HOLDS=(arrow_1,arrow_2,refxx250250-"},
      {"a spell without its first rune", [](VyrModule& m) { m.addedSpells[0]->runes = niInSecondPlace; },
       "RUNES=(,NI)", "RUNE string \"RUNES=(,NI)\" not supported."},
      {"a spell of no class", [](VyrModule& m) { m.addedSpells[0]->type = 0; }, "TYPE=(?\?\?)", "Action type \"?\?\?\" not supported."},
      {"a sound without file",
       [](VyrModule& m) {
         // The path goes back under the category of the sounds, and is then cleared so that the
         // writer sees no path instead of a freed one.
         utilFree(m.addedSounds[0]->path, VyrCategorySound);
         m.addedSounds[0]->path = nullptr;
       },
       "FILE=(?)", "Could not open sound file \"?\"."},
      {"a portrait of no bitmap", [](VyrModule& m) { m.characters[0]->mirrorPortraitBitmap = -1; },
       "PORTRAIT_MIRROR:???", "Bitmap not found - ???"},
      {"a condition operand of no kind",
       [](VyrModule& m) { m.items[ItemNamed(m, "relay_number")].Wall()->trigger->conditionKindA = 9; },
       "CONDITION=(???", "Condition type \"???\" not supported."},
  };
  // All changes go into one module before the single save and reload, so a case must not undo
  // another: the two spell cases share a spell but set different fields.
  for (const Case& c : cases) c.change(*module);
  const std::string path = folder / "odd.txt";
  ASSERT_EQ(SaveModuleText(*module, path.c_str(), 0, nullptr), 0);
  module.reset();  // the catalogue takes one module at a time
  const std::string text = TempFolder::Read(path);
  const utilTrackedPtr<VyrModule> again = Loaded(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(text.find(c.written), std::string::npos);
    bool reported = false;
    // It is enough that one message contains the expected part; the order of the messages and
    // other criticals don't matter.
    for (const std::string& message : criticals) reported = reported || message.find(c.reported) != std::string::npos;
    EXPECT_TRUE(reported) << c.reported;
  }
}

}  // namespace
