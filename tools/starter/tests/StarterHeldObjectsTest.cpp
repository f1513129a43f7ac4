// A saved game of the sample whose member holds an object of the
// installation's types: the clouds and footprints, which the tick would
// free while the slot still names them, are refused at load and the file
// is kept as it was; a standard object loads.
#include <gtest/gtest.h>

#include <string>

#include "support/utilB.h"
#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

class StarterHeldObjectsTest : public StarterCompileFixture {};

TEST_F(StarterHeldObjectsTest, ASavedGameWithACloudOrFootprintsInASlotIsRefused) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  const std::string compiled = folder / "Sample.VYR";
  ASSERT_EQ(0, module->SaveModuleFile(compiled.c_str()));
  const struct {
    const char* type;
    int result;
  } cases[] = {
      {"CLOUD_FIREBALL", utilBCorrupt}, {"CLOUD_POISON", utilBCorrupt},
      {"CLOUD_WAMNI", utilBCorrupt},    {"FLOORITEM_FOOTPRINTS", utilBCorrupt},
      {"FOOD_BREAD", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    utilTrackedPtr<VyrModule> game(
        utilNewTracked<VyrModule>("StarterHeldObjectsTest", "game", __LINE__, data.get(), uint8_t{1}));
    ASSERT_EQ(0, game->LoadModule(compiled.c_str()));
    const int16_t type = data->converter->GetObjectFromUniqueID(c.type);
    ASSERT_GE(type, 0);
    const int16_t held = game->CreateNewItem(data->objects.records[type]);
    ASSERT_NE(game->party.members[0], nullptr);
    game->party.members[0]->slots[13] = held;
    const std::string saved = folder / "Sample.SV0";
    ASSERT_EQ(0, game->SaveGameFile(saved.c_str()));
    const std::string bytes = TempFolder::Read(saved);
    EXPECT_EQ(c.result, game->LoadSavedGame(saved.c_str()));
    EXPECT_EQ(bytes, TempFolder::Read(saved));
  }
}

}  // namespace
