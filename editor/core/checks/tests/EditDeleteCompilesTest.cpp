// A delete never leaves a dungeon that no longer compiles: on the sample
// dungeon of the starter installation, each thing the compile needs named
// (a character's bones and weapon hand, a wallset's shading and map icons,
// a shop front's shop, the party's levels) keeps what it names. Each case
// deletes, saves, and compiles the saved text without a critical error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/core/managers/VyrEditDlgNewBitmap.h"
#include "editor/core/managers/VyrEditDlgNewBitmaps.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"
#include "platform/PlatformSnapshot.h"

namespace {

using Strings = std::vector<std::string>;

// Two plain levels of one open row: a shop, its front and counter on the
// first, another front of it on the second.
const std::string shopLevels = "[Layout]\n" + PlainLevel("upper") + PlainLevel("lower") + R"([Items]
shop	WALLITEM_SHOP	3	0	0	SOUTH
front	WALLITEM_SHOP_FRONT_PICTURE	4	0	0	SOUTH	SHOP=(shop)
counter	FLOORITEM_SHOP_COUNTER_BUY	5	1	0	SHOP=(shop)
far_front	WALLITEM_SHOP_FRONT_PRICE	4	0	1	SOUTH	SHOP=(shop)
)";

class DeleteCompilesTest : public EditModuleDialogsTest {
 protected:
  // The view's dungeon saved under the name; the saved file's path.
  std::string Save(const std::string& name) {
    const std::string saved = folder / name;
    prompt.files = {saved};
    EXPECT_TRUE(view->SaveFileAs());
    return saved;
  }
  // The critical errors of a compile of the text, as the game compiles it.
  static int32_t Criticals(const std::string& path) {
    utilTrackedPtr<VyrData> data(utilNewTracked<VyrData>("test", "Criticals", __LINE__, VyrDataNullHost::Callbacks()));
    if (InitAll(*data, VYR_TEST_INSTALLATION) != 0) return -1;
    utilTrackedPtr<VyrModule> module(utilNewTracked<VyrModule>("test", "Criticals", __LINE__, data.get(), uint8_t{0}));
    if (module->LoadModule(path.c_str()) != 0) return -1;
    return module->compileCriticals;
  }
  // Saved and compiled: no critical error.
  void ExpectCompiles(const std::string& name) {
    const std::string saved = Save(name);
    EXPECT_EQ(Criticals(saved), 0) << TempFolder::Read(saved);
  }
  CharacterRecord& Pooled(const char* id) {
    for (int16_t i = 0; i < view->module->characterCount; ++i) {
      CharacterRecord* character = view->module->characters[i];
      if (character != nullptr && EditUniqueIDName(character->uniqueId) == id) return *character;
    }
    ADD_FAILURE() << id << " is in no pool slot";
    return *view->module->characters[0];
  }
  CharacterRecord& Member(int32_t slot) { return *view->module->party.members[slot]; }
  // The sample's location hints, which stand on its first two levels, moved
  // onto the level, where they keep no other level from being deleted.
  void HintsOnLevel(uint8_t level) {
    for (int32_t i = 0; i < view->module->locationHintCount; ++i) view->module->locationHints[i]->level = level;
  }
  int16_t Item(const char* identifier) const {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* named = view->module->items[item].identifier;
      if (view->module->items[item].object != -1 && named != nullptr && std::string(named) == identifier) return item;
    }
    return 0;
  }

  // A module bitmap of one colour at the size, added in the bitmap manager.
  int16_t AddBitmap(const std::string& file, int32_t width, int32_t height) {
    EditPixmap picture;
    picture.Make(width, height);
    picture.Fill(0x40A060);
    const std::vector<unsigned char> bytes = PlatformSurfaceEncodePNG(picture);
    const std::string path = folder.Write(file, std::string(bytes.begin(), bytes.end()));
    CDlgNewBitmaps manager(*view->data, *view->module);
    manager.OnInitDialog();
    Answer<CDlgNewBitmap>([path, this](CDlgNewBitmap& editor) {
      prompt.files.push_back(path);
      editor.own.Field(editor.own.FindField("File Name:")).changed();
      return EditDialogResult::Ok;
    });
    Answer<CDlgEditUniqueID>([](CDlgEditUniqueID&) { return EditDialogResult::Ok; });
    manager.Press("Add Bitmap");
    return view->data->GetBitmapNo(manager.current);
  }
  // The manager's Delete on the bitmap: the texts it showed.
  Strings DeleteBitmap(int16_t number) {
    CDlgNewBitmaps manager(*view->data, *view->module);
    manager.OnInitDialog();
    prompt.shown.clear();
    EXPECT_TRUE(manager.Choose(EditUniqueIDName(view->data->bitmaps.records[number]->uniqueId)));
    manager.Press("Delete");
    return prompt.Texts();
  }
  // A clone of MISC_BONES named "My bones": MISC_MY_BONES.
  int16_t CloneBones() {
    CDlgNewObjects manager;
    manager.data = view->data;
    manager.module = view->module;
    manager.OnInitDialog();
    EXPECT_TRUE(manager.Choose("MISC_BONES"));
    Answer<CDlgNewObject>([](CDlgNewObject& editor) {
      editor.own.Field(editor.displayName).text = "My bones";
      return EditDialogResult::Ok;
    });
    Answer<CDlgEditUniqueID>([](CDlgEditUniqueID&) { return EditDialogResult::Ok; });
    manager.OnButtonClone();
    return static_cast<int16_t>(VyrEditCommon::GetObjectFromUniqueID("MISC_MY_BONES"));
  }
};

TEST_F(DeleteCompilesTest, ATypeACharacterHasAsBonesIsKept) {
  const int16_t bones = CloneBones();
  ASSERT_GE(bones, 0);
  Pooled("CHARACTER_BRYN").bones = bones;
  Member(0).bones = bones;
  // The manager's Delete, as the Objects command runs it: refused, and the
  // dungeon saved just before is as it was, though the manager's OK marks it.
  Save("Before.txt");
  ASSERT_EQ(view->modified, 0);
  const std::string before = SMTModuleText(*view->module);
  prompt.shown.clear();
  Answer<CDlgNewObjects>([](CDlgNewObjects& manager) {
    EXPECT_TRUE(manager.Choose("MISC_MY_BONES"));
    manager.OnButtonDelete();
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdResourceObjects);
  EXPECT_EQ(prompt.Texts(),
            (Strings{"Character CHARACTER_BRYN uses the object type you are\ntrying to delete as its bones.\n\n"
                     "Please give this character other bones before attempting\nto delete this object.",
                     "Character CHARACTER_ARDEN uses the object type you are\ntrying to delete as its bones.\n\n"
                     "Please give this character other bones before attempting\nto delete this object.",
                     "This object has not been deleted."}));
  EXPECT_EQ(SMTModuleText(*view->module), before) << "a refused delete changed nothing";
  EXPECT_EQ(view->modified, 1);
  EXPECT_NE(view->data->objects.records[bones], nullptr);
  ExpectCompiles("Bones.txt");
}

TEST_F(DeleteCompilesTest, APoolCharactersWeaponHandIsKeptItsMouseHandIsNot) {
  const int16_t hand = AddBitmap("hand.png", 32, 32);
  ASSERT_GE(hand, 0);
  Pooled("CHARACTER_BRYN").handWeaponBitmap = hand;
  const Strings texts = DeleteBitmap(hand);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0],
            "This bitmap is currently being used by\nthe character \"CHARACTER_BRYN\".\n\n"
            "Please remove the reference to this bitmap before\nattempting to delete it.");
  EXPECT_EQ(texts[1], "This bitmap has not been deleted.");
  ExpectCompiles("Hand.txt");

  // A mouse hand may be none: the bitmap goes, and the text still compiles.
  Pooled("CHARACTER_BRYN").handWeaponBitmap = Pooled("CHARACTER_CALLA").handWeaponBitmap;
  Pooled("CHARACTER_BRYN").handMouseBitmap = hand;
  EXPECT_EQ(DeleteBitmap(hand), Strings{});
  EXPECT_EQ(view->data->bitmaps.records[hand], nullptr);
  ExpectCompiles("Mouse.txt");
}

TEST_F(DeleteCompilesTest, AWallsetsShadingAndMapIconsKeepTheirBitmaps) {
  struct Case {
    const char* name;
    int32_t width, height;
    int32_t slot;
    int16_t WallsetDefinition::*field;
  };
  const Case cases[] = {
      {"shade", 1, 1, WallsetSlotShadeBitmap, &WallsetDefinition::shadeBitmap},
      {"wall icon", 14, 14, WallsetSlotMapIconWall, &WallsetDefinition::mapIconWalls},
      {"floor icon", 14, 14, WallsetSlotMapIconFloor, &WallsetDefinition::mapIconFloors},
  };
  const int16_t tower = static_cast<int16_t>(VyrEditCommon::GetWallsetFromUniqueID("WALLSET_TOWER"));
  ASSERT_GE(tower, 0);
  WallsetDefinition& wallset = *view->data->wallsets.records[tower];
  ModuleWallsetRecord& record = *view->module->addedWallsets[0];
  ASSERT_EQ(record.slots[0], wallset.uniqueId);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const int16_t bitmap = AddBitmap(std::string(test.name) + ".png", test.width, test.height);
    const int16_t kept = wallset.*test.field;
    wallset.*test.field = record.slots[test.slot] = bitmap;
    const Strings texts = DeleteBitmap(bitmap);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "This bitmap is currently being used in\nthe wallset \"WALLSET_TOWER\".\n\n"
              "Please remove the reference to this bitmap before\nattempting to delete it.");
    EXPECT_NE(view->data->bitmaps.records[bitmap], nullptr);
    ExpectCompiles(std::string(test.name) + ".txt");
    wallset.*test.field = record.slots[test.slot] = kept;
  }
}

// A shop's fronts and counters name it: it goes only with them.
TEST_F(DeleteCompilesTest, AShopIsKeptWhileAFrontOrCounterElsewhereNamesIt) {
  OpenSampleWith(shopLevels, "Shops.txt");
  const int16_t shop = Item("shop");
  ASSERT_NE(shop, 0);
  const std::string front =
      "An item on level 0 belongs to a shop you are trying to delete.\n\n\tItem reference: front\n\tItem object: "
      "WALLITEM_SHOP_FRONT_PICTURE\n\tItem location: 4,0,0\n\tShop item reference: shop\n\nPlease delete this "
      "item before attempting to delete\nthe shop.";

  // The map's Delete on the shop's tile.
  Hover(Cell{3 + LevelBorder, LevelBorder});
  view->OnEditDelete();
  Strings texts = prompt.Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], front);
  EXPECT_NE(texts[1].find("Item reference: counter"), std::string::npos) << texts[1];
  EXPECT_NE(texts[2].find("Item reference: far_front"), std::string::npos) << texts[2];
  EXPECT_EQ(texts[3], "This tile has not been deleted.");
  EXPECT_EQ(Item("shop"), shop);
  EXPECT_EQ(view->modified, 0);

  // Tile Contents' Delete: no "delete it anyway" follows.
  prompt.shown.clear();
  CDlgEdit tile;
  tile.data = view->data;
  tile.module = view->module;
  tile.x = 3 + LevelBorder;
  tile.y = LevelBorder;
  tile.level = 0;
  tile.OnInitDialog();
  tile.OnItemchangedEditList(0);
  tile.OnButtonDelete();
  texts = prompt.Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3], "This item has not been deleted.");
  EXPECT_FALSE(tile.changed);
  EXPECT_EQ(Item("shop"), shop);

  // The first level goes only with the front on the second that names its
  // shop (the party and the hints wait on the second).
  view->module->party.level = view->module->importTo.level = 1;
  HintsOnLevel(1);
  prompt.shown.clear();
  view->currentLevel = 0;
  view->OnLevelsDelete();
  texts = prompt.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find("Item reference: far_front"), std::string::npos) << texts[0];
  EXPECT_EQ(texts[1], "This level has not been deleted.");
  ExpectCompiles("ShopKept.txt");

  // With its fronts and counter gone, the shop goes, and the text compiles.
  for (const char* part : {"far_front", "front", "counter"}) {
    uint8_t x = 0, y = 0, level = 0;
    view->module->GetItemXYZ(Item(part), x, y, level, 0, 0, 0, false);
    view->currentLevel = level;
    Hover(Cell{x, y});
    view->OnEditDelete();
  }
  view->currentLevel = 0;
  Hover(Cell{3 + LevelBorder, LevelBorder});
  prompt.shown.clear();
  view->OnEditDelete();
  EXPECT_EQ(prompt.Texts(), Strings{});
  EXPECT_EQ(Item("shop"), 0);
  ExpectCompiles("ShopGone.txt");
}

// Three plain levels; the party starts and is imported on the last, the
// hints stand on the second.
TEST_F(DeleteCompilesTest, ThePartysLevelIsKeptAndLevelsBelowItRenumberIt) {
  OpenSampleWith("[Layout]\n" + PlainLevel("first") + PlainLevel("second") + PlainLevel("third") + "[Items]\n",
                 "Levels.txt");
  ASSERT_EQ(view->module->levelCount, 3);
  view->module->party.level = 2;
  view->module->party.y = LevelBorder + 1;
  view->module->importTo.level = 2;
  view->module->importTo.y = LevelBorder + 1;
  HintsOnLevel(1);

  view->currentLevel = 2;
  view->OnLevelsDelete();
  EXPECT_EQ(prompt.Texts(), (Strings{"The party starts on the level you are trying to delete.\n\nPlease move the "
                                     "party's starting location before\nattempting to delete this level.",
                                     "The party is imported to the level you are trying to delete.\n\nPlease move "
                                     "the party's import location before\nattempting to delete this level.",
                                     "This level has not been deleted."}));
  EXPECT_EQ(view->module->levelCount, 3);

  // A level below the party's goes, and the party keeps its level.
  prompt.shown.clear();
  view->currentLevel = 0;
  view->OnLevelsDelete();
  EXPECT_EQ(prompt.Texts(), Strings{});
  ASSERT_EQ(view->module->levelCount, 2);
  EXPECT_EQ(view->module->party.level, 1);
  EXPECT_EQ(view->module->importTo.level, 1);
  EXPECT_STREQ(view->module->levels[1]->itemPrefix, "third");
  ExpectCompiles("Renumbered.txt");
}

}  // namespace
