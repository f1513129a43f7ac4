// A saved game of the sample whose member holds an object of the
// installation's types: a cloud or footprints in a slot, which the tick
// leaves as they are while held, load there as a standard object does, and
// the file is kept as it was.
#include <gtest/gtest.h>

#include <string>

#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

class StarterHeldObjectsTest : public StarterCompileFixture {};

TEST_F(StarterHeldObjectsTest, ASavedGameWithACloudOrFootprintsInASlotLoads) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  const std::string compiled = folder / "Sample.VYR";
  ASSERT_EQ(0, module->SaveModuleFile(compiled.c_str()));
  for (const char* type :
       {"CLOUD_FIREBALL", "CLOUD_POISON", "CLOUD_WAMNI", "FLOORITEM_FOOTPRINTS", "FOOD_BREAD"}) {
    SCOPED_TRACE(type);
    utilTrackedPtr<VyrModule> game(
        utilNewTracked<VyrModule>("StarterHeldObjectsTest", "game", __LINE__, data.get(), uint8_t{1}));
    ASSERT_EQ(0, game->LoadModule(compiled.c_str()));
    const int16_t number = data->converter->GetObjectFromUniqueID(type);
    ASSERT_GE(number, 0);
    const int16_t held = game->CreateNewItem(data->objects.records[number]);
    ASSERT_NE(game->party.members[0], nullptr);
    game->party.members[0]->slots[13] = held;
    const std::string saved = folder / "Sample.SV0";
    ASSERT_EQ(0, game->SaveGameFile(saved.c_str()));
    const std::string bytes = TempFolder::Read(saved);
    ASSERT_EQ(0, game->LoadSavedGame(saved.c_str()));
    ASSERT_NE(game->party.members[0], nullptr);
    EXPECT_EQ(game->party.members[0]->slots[13], held);
    EXPECT_EQ(game->items[held].object, number);
    EXPECT_EQ(bytes, TempFolder::Read(saved));
  }
}

}  // namespace
