// The floor, door, monster and standard item dialogs on the fixture text of
// every kind of item, opened through EditItem as the editor opens them,
// and what OK and Cancel leave in the module and in the saved text.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemMonster.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemStandards.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/tests/EditAllKindsFixture.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "support/tests/TempFolder.h"

namespace {

using Names = std::vector<std::string>;

// Runs the item dialogs over a module of named items and checks what they leave in the records and
// in the saved text. Most tests go through Edit, which queues a callback for the expected dialog
// and calls EditItem; the callback plays the user up to OK or Cancel. Equal results of Text before
// and after show that a refused or cancelled dialog changed nothing, while Reload shows what
// survives saving and reading. Reload and Load destroy the module, so item references taken before
// them must not be used afterwards.
class VyrEditItemDialogsTest : public EditAllKindsFixture<EditDialogsFixture> {
 protected:
  // Searches from slot 1, so that 0 can mean that no item has the name. Free slots, marked by
  // object -1, are passed over before their identifier is looked at.
  static int16_t Named(const VyrModule& in, const char* identifier) {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* own = in.items[item].identifier;
      if (in.items[item].object != -1 && own != nullptr && strcmp(own, identifier) == 0) return item;
    }
    return 0;
  }
  int16_t Named(const char* identifier) const { return Named(*module, identifier); }
  // The name must exist: for an unknown one Named gives 0, and this returns the record of slot 0.
  ItemRecord& Item(const char* identifier) { return module->items[Named(identifier)]; }
  // Walks the catalogue by number, passing over empty entries and objects whose id is negative
  // before asking for the id's text. An unknown name fails the test and gives null.
  ObjectDefinition* Type(const char* uniqueId) {
    for (int16_t number = 0; number < data->objects.count; ++number) {
      ObjectDefinition* object = data->objects.records[number];
      if (object != nullptr && object->uniqueId >= 0 && strcmp(IdText(object->uniqueId), uniqueId) == 0) return object;
    }
    ADD_FAILURE() << uniqueId;
    return nullptr;
  }

  // Runs the item's dialog as the map's context menu does; answer acts on it.
  template <typename Dialog>
  bool Edit(const char* identifier, std::function<EditDialogResult(Dialog&)> answer) {
    // Queued first because EditItem runs the dialog to its end before it returns. The result is
    // true when an OK was accepted, and false for Cancel or a refused OK.
    Answer<Dialog>(answer);
    const ItemRecord& item = Item(identifier);
    return EditItem(item.number, item.x, item.y, item.level, false);
  }

  // Looks a field up by its label, whereas the Named overload for dialogs goes by the field's own
  // name, such as "Runes 7" or "A 3", which tells the boxes of one row apart.
  static EditField& Control(CDlgEditItemTable& dialog, const std::string& label) {
    const int32_t index = dialog.page.FindField(label);
    EXPECT_GE(index, 0) << label;
    return dialog.page.Field(index);
  }
  // A reference has to refer to something, so after recording the failure it falls back on the
  // first field; the page must therefore have at least one.
  static EditField& Named(CDlgEditItemTable& dialog, const std::string& name) {
    for (EditField& field : dialog.page.fields) {
      if (field.name == name) return field;
    }
    ADD_FAILURE() << name;
    return dialog.page.fields.front();
  }

  // Queues a confirmed object picker. The default mode of -1 leaves the picker's mode unchecked,
  // and a null object stands for OK with nothing chosen.
  void Pick(ObjectDefinition* object, int32_t mode = -1) {
    Answer<CDlgSelectObject>([object, mode](CDlgSelectObject& picker) {
      if (mode >= 0) {
        EXPECT_EQ(picker.mode, mode);
      }
      picker.choice = object;
      return EditDialogResult::Ok;
    });
  }

  std::string Text() { return SMTModuleText(*module); }

  // The module saved and opened again in its place.
  void Reload() {
    const std::string path = folder.Path() + "/saved.txt";
    ASSERT_EQ(SaveModuleText(*module, path.c_str(), 0, nullptr), 0);
    Load(path);
  }
  // The text opened in place of the module: the catalogue takes one module
  // at a time.
  void Load(const std::string& path) {
    // The separate reset matters: in the next line the new module is built before reset would
    // delete the old one, so without this both would exist at once.
    module.reset();
    module.reset(utilNewTracked<VyrModule>("test", "Load", __LINE__, data.get(), uint8_t{0}));
    ASSERT_EQ(EditLoadDungeonText(*module, path.c_str()), 0);
    EXPECT_EQ(module->compileCriticals, 0);
    // The editor's common state was given the old module, which is now gone, so it is set up again
    // with the new one before another dialog opens.
    CommonInit(data.get(), media, module.get(), nullptr);
  }

  // Leaves out slot 0, as Named does. Tests compare the count before and after a dialog to see
  // whether items were created or destroyed.
  int UsedSlots() const {
    int used = 0;
    for (int16_t item = 1; item < ItemTableSize; ++item) used += module->items[item].object != -1 ? 1 : 0;
    return used;
  }

  TempFolder folder;
};

TEST_F(VyrEditItemDialogsTest, EveryFloorDoorMonsterAndStandardItemOpensItsDialog) {
  const struct {
    const char* identifier;
    const char* dialog;
    const char* caption;
  } cases[] = {
      {"fake", "CDlgEditItemFloor", "Edit Floor Item - fake (FLOORITEM_FAKE_WALL)"},
      {"hole", "CDlgEditItemFloorPit", "Edit Floor Item (Pit) - hole (FLOORITEM_PIT)"},
      {"hurt", "CDlgEditItemFloorDamage", "Edit Floor Item (Damager) - hurt (FLOORITEM_DAMAGER)"},
      {"glow", "CDlgEditItemFloorLight", "Edit Floor Item - glow (FLOORITEM_GLOWSTONE)"},
      {"nest", "CDlgEditItemFloorMonGen", "Edit Floor Item (Monster Generator) - nest (FLOORITEM_GENERATOR)"},
      {"lure", "CDlgEditItemFloorMonsterAttractor",
       "Edit Floor Item (Monster Attractor) - lure (FLOORITEM_ATTRACTOR)"},
      {"secret", "CDlgEditItemFloorSecret", "Edit Floor Item (Secret) - secret (FLOORITEM_SECRET)"},
      {"counter_buy", "CDlgEditItemFloorShopCounter",
       "Edit Floor Item (Shop Counter) - counter_buy (FLOORITEM_SHOP_COUNTER_BUY)"},
      {"hum", "CDlgEditItemFloorSound", "Edit Floor Item (Sound) - hum (FLOORITEM_SOUND)"},
      {"portal", "CDlgEditItemFloorTeleporter", "Edit Floor Item (Teleporter) - portal (FLOORITEM_TELEPORTER)"},
      {"words", "CDlgEditItemFloorText", "Edit Floor Item (Text) - words (FLOORITEM_TEXT)"},
      {"moss_floor", "CDlgEditItemFloorWallset", "Edit Floor Item (Wallset) - moss_floor (FLOORITEM_WALLSET)"},
      {"door1", "CDlgEditItemDoor", "Edit Door Item - door1 (DOOR_WOODEN)"},
      {"troll", "CDlgEditItemMonster", "Edit Monster Item - troll (MONSTER_TROLL)"},
      {"torch", "CDlgEditItemStandard", "Edit Standard Item - torch (MISC_TORCH)"},
      {"scroll", "CDlgEditItemStandardScroll", "Edit Standard Item (Scroll) - scroll (MISC_SCROLL)"},
      {"quiver", "CDlgEditItemStandardChest", "Edit Standard Item (Container) - quiver (CONTAINER_QUIVER)"},
  };
  const std::string before = Text();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    const ItemRecord& item = Item(c.identifier);
    // The dialog's type differs from case to case, so the answer goes straight into the queue for
    // the common base class instead of through the typed Answer.
    dialogs.answers.push_back([](EditDialogModel&) { return EditDialogResult::Ok; });
    EditItem(item.number, item.x, item.y, item.level, false);
    EXPECT_EQ(dialogs.opened.back(), c.dialog);
    EXPECT_EQ(dialogs.captions.back(), c.caption);
  }
  // OK on what was shown writes back what was read.
  EXPECT_EQ(Text(), before);
  // Each OK was also accepted, so the stored values of every listed item satisfy the rules of its
  // own dialog.
  EXPECT_EQ(dialogs.refused, 0);
}

TEST_F(VyrEditItemDialogsTest, DamageIsShownInTensAndAnUnknownTypeIsKept) {
  // The last digit cannot be shown: 25 appears as 2, and an OK without any edit writes back 2 * 10
  // = 20.
  Item("hurt").Floor()->strength = 25;
  // No button has the code 99, so none is chosen, and OK leaves the stored code as it is.
  Item("hurt").Floor()->subState = 99;
  EXPECT_TRUE(Edit<CDlgEditItemFloorDamage>("hurt", [](CDlgEditItemFloorDamage& dialog) {
    EXPECT_EQ(Control(dialog, "Damage").text, "2");
    EXPECT_EQ(Control(dialog, "Type").choice, -1);
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(Item("hurt").Floor()->strength, 20);
  EXPECT_EQ(Item("hurt").Floor()->subState, 99);
  EXPECT_TRUE(Edit<CDlgEditItemFloorDamage>("hurt", [](CDlgEditItemFloorDamage& dialog) {
    // A choice is a position among the buttons, not the code itself: position 3 is stored as 7.
    Control(dialog, "Type").choice = 3;
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(Item("hurt").Floor()->subState, 7);
}

TEST_F(VyrEditItemDialogsTest, ADoorKeepsItsAnimationStateAndRefusesStrengthAbove100) {
  // No button of the dialog stands for this state, so the choice shows as -1 and OK must not
  // overwrite it.
  Item("door1").Door()->state = 3;
  EXPECT_TRUE(Edit<CDlgEditItemDoor>("door1", [](CDlgEditItemDoor& dialog) {
    EXPECT_EQ(Control(dialog, "State").choice, -1);
    // 100 is the highest strength accepted; the loop below tries 101 in each box in turn.
    Control(dialog, "Bash:").text = "100";
    Control(dialog, "Fire:").text = "100";
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(Item("door1").Door()->state, 3);
  EXPECT_EQ(Item("door1").Door()->fireStrength, 100);

  const std::string before = Text();
  for (const char* box : {"Bash:", "Fire:"}) {
    EXPECT_FALSE(Edit<CDlgEditItemDoor>("door1", [box](CDlgEditItemDoor& dialog) {
      // A valid change beside the refused strength: the text comparison at the end would show it
      // if OK wrote anything before its checks.
      Control(dialog, "State").choice = 0;
      Control(dialog, box).text = "101";
      return EditDialogResult::Ok;
    }));
  }
  // One message from each pass of the loop, as either box alone is enough for a refusal.
  EXPECT_EQ(prompt.Texts(), (Names(2, "Door strength to bashing and fireballing must be between 0 and 100%.")));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Door");
  EXPECT_EQ(Text(), before);
}

TEST_F(VyrEditItemDialogsTest, TheGeneratorsNumbersFollowTheMonsterType) {
  ObjectDefinition* single = Type("MONSTER_TROLL");
  // With one monster per tile only the first number can be generated, so picking this type must
  // clear and disable boxes 2 to 4.
  single->numberPerTile = 1;
  EXPECT_FALSE(Edit<CDlgEditItemFloorMonGen>("nest_loud", [this, single](CDlgEditItemFloorMonGen& dialog) {
    for (int box = 1; box <= 4; ++box) EXPECT_TRUE(Named(dialog, "Numbers " + std::to_string(box)).checked);
    Pick(single, 5);
    // The pick runs the queued picker and brings the number boxes into line with the new monster
    // by itself.
    dialog.table.Pick(dialog.monster);
    EXPECT_TRUE(Named(dialog, "Numbers 1").checked);
    EXPECT_TRUE(Named(dialog, "Numbers 1").enabled);
    for (int box = 2; box <= 4; ++box) {
      EXPECT_FALSE(Named(dialog, "Numbers " + std::to_string(box)).checked);
      EXPECT_FALSE(Named(dialog, "Numbers " + std::to_string(box)).enabled);
    }
    // No monster at all: every box is off, and both messages follow.
    dialog.table.Row(dialog.monster).target = nullptr;
    // Setting the target directly goes past the picker, so the boxes have to be updated by an
    // explicit call.
    dialog.SetEnabledWindows();
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(prompt.Texts(), (Names{"A monster generator must generate monsters of a given type.",
                                   "A monster generator must generate some monsters."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Monster Generator");
  // 15 is 1 + 2 + 4 + 8, the four boxes ticked at the start: the refused OK left the stored number
  // alone.
  EXPECT_EQ(Item("nest_loud").Floor()->generatorNumbers, 15);
}

TEST_F(VyrEditItemDialogsTest, ATeleporterWithoutRecordStartsOnItsOwnTile) {
  ItemRecord& portal = Item("portal_plain");
  // Without a record the dialog has nothing to read, so what it shows next are its defaults.
  VYR_FREE(portal.Floor()->teleporter, VyrCategoryItemData);
  EXPECT_TRUE(Edit<CDlgEditItemFloorTeleporter>("portal_plain", [this](CDlgEditItemFloorTeleporter& dialog) {
    EXPECT_EQ(Control(dialog, "Probability (%)").text, "100");
    EXPECT_EQ(Control(dialog, "Rotation / Destination").choice, 0);
    EXPECT_EQ(Control(dialog, "Operated By").text, "NULL");
    dialog.table.Row(dialog.table.FindRow("Operated By")).target = Type("PARTY");
    return EditDialogResult::Ok;
  }));
  // OK made a new record. No destination was picked, so it holds the item's own tile and level.
  const TeleporterRecord* teleporter = portal.Floor()->teleporter;
  ASSERT_NE(teleporter, nullptr);
  EXPECT_EQ(teleporter->destX, portal.x);
  EXPECT_EQ(teleporter->destY, portal.y);
  EXPECT_EQ(teleporter->destLevel, portal.level);
  EXPECT_EQ(teleporter->probability, 100);
  EXPECT_EQ(teleporter->operatedBy, data->GetObjectNo(Type("PARTY")));
}

TEST_F(VyrEditItemDialogsTest, TeleporterProbabilityLiesBetween0And100) {
  const struct {
    // The entries are the two bounds, which are accepted, and their nearest neighbours outside,
    // which are not.
    const char* entered;
    bool accepted;
  } cases[] = {{"-1", false}, {"101", false}, {"0", true}, {"100", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    // Messages pile up in the prompt, so they are cleared for each case to be judged by its own.
    prompt.shown.clear();
    const bool accepted = Edit<CDlgEditItemFloorTeleporter>("portal", [&c](CDlgEditItemFloorTeleporter& dialog) {
      Control(dialog, "Probability (%)").text = c.entered;
      return EditDialogResult::Ok;
    });
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(prompt.Texts(), c.accepted ? Names{}
                                         : Names{"The probability of the teleporter operating must be between 0 and 100."});
  }
  // The last accepted entry was 100; the case before it had stored 0.
  EXPECT_EQ(Item("portal").Floor()->teleporter->probability, 100);
}

TEST_F(VyrEditItemDialogsTest, AShopCounterNeedsAShop) {
  EXPECT_FALSE(Edit<CDlgEditItemFloorShopCounter>("counter_buy", [this](CDlgEditItemFloorShopCounter& dialog) {
    EXPECT_EQ(Control(dialog, "Shop").text, "shop (WALLITEM_SHOP)");
    // The picker opens on the counter's level with no tile marked.
    Answer<CDlgSelectLocation>([](CDlgSelectLocation& location) {
      EXPECT_EQ(location.x, 0);
      EXPECT_EQ(location.y, 0);
      EXPECT_EQ(location.level, 0);
      EXPECT_TRUE(location.OnTileClicked(7, 8));  // the damager "hurt"
      return EditDialogResult::Ok;
    });
    Answer<CDlgSelectItem>([](CDlgSelectItem& select) {
      EXPECT_EQ(select.rows.size(), 1u);
      select.OnItemchangedEditList(0);
      return EditDialogResult::Ok;
    });
    // Row 0 is the shop row. Its pick asks for a tile and then for an item on it, which is why two
    // answers are queued above.
    dialog.table.Pick(0);
    // The row takes any item that is picked; whether it is a shop is checked only at OK, which
    // then refuses the damager.
    EXPECT_EQ(Control(dialog, "Shop").text, "hurt (FLOORITEM_DAMAGER)");
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(prompt.Texts(), (Names{"Shop counter must be associated with a shop."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Shop Front");
  // The refused OK leaves the counter with its former shop, not with the item shown last.
  EXPECT_EQ(Item("counter_buy").Floor()->shop, Named("shop"));
}

TEST_F(VyrEditItemDialogsTest, TextsAreNeededWhereTheRulesSaySo) {
  const struct {
    const char* identifier;
    const char* label;
    const char* message;
    const char* caption;
  } cases[] = {
      {"secret", "Description", "Please enter some description text for this item.", "Edit Floor Secret"},
      {"words", "Text", "Please enter some text for this item.", "Edit Floor Text"},
      {"scroll", "Scroll Text", "Please enter some text for the scroll.", "Edit Scroll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    prompt.shown.clear();
    dialogs.answers.push_back([&c](EditDialogModel& model) {
      // Three dialog types pass through here, and each is used through the table base they share.
      // The cast to a reference throws if another kind of dialog opens.
      CDlgEditItemTable& dialog = dynamic_cast<CDlgEditItemTable&>(model);
      // The words are held by the row itself, so clearing the row's text is what the rule sees at
      // OK.
      dialog.table.Row(dialog.table.FindRow(c.label)).text.clear();
      return EditDialogResult::Ok;
    });
    const ItemRecord& item = Item(c.identifier);
    EXPECT_FALSE(EditItem(item.number, item.x, item.y, item.level, false));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, c.message);
    EXPECT_EQ(prompt.shown[0].caption, c.caption);
  }
  // An empty discovery text and no discovery sound are accepted.
  Item("secret").Floor()->sound = -1;
  VYR_FREE(Item("secret").Floor()->discoveryText, VyrCategoryItemData);
  EXPECT_TRUE(Edit<CDlgEditItemFloorSecret>("secret", [](CDlgEditItemFloorSecret&) { return EditDialogResult::Ok; }));
  // The freed text comes back as an empty string, not as null, so this row does not treat empty as
  // none.
  EXPECT_STREQ(Item("secret").Floor()->discoveryText, "");
}

class MonsterDialogTest : public VyrEditItemDialogsTest {
 protected:
  // Reads the stored record, which follows a change of the slots only after an accepted OK; an
  // open dialog's own view is slots.Item.
  int16_t Carried(int slot) { return Item("troll").Monster()->carried[slot]; }
};

TEST_F(MonsterDialogTest, HealthIsShownInTensButOneStaysOne) {
  // A stored 1 is shown and kept as it is. Other values go through tens: 55 shows as 5 and comes
  // back as 50, and an entered 3 is stored as 30.
  const struct {
    int32_t stored;
    const char* shown;
    const char* entered;
    int32_t kept;
  } cases[] = {{1, "1", "1", 1}, {55, "5", "5", 50}, {150, "15", "3", 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Item("troll").Monster()->health = c.stored;
    EXPECT_TRUE(Edit<CDlgEditItemMonster>("troll", [&c](CDlgEditItemMonster& dialog) {
      EXPECT_EQ(Control(dialog, "Health").text, c.shown);
      Control(dialog, "Health").text = c.entered;
      return EditDialogResult::Ok;
    }));
    EXPECT_EQ(Item("troll").Monster()->health, c.kept);
  }
  EXPECT_FALSE(Edit<CDlgEditItemMonster>("troll", [](CDlgEditItemMonster& dialog) {
    // Zero is a valid number but breaks the dialog's own rule, so the message is about health and
    // not about the number's form.
    Control(dialog, "Health").text = "0";
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(prompt.Texts(), (Names{"Monsters must have a health greater than zero."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Monster");
}

TEST_F(MonsterDialogTest, AddThenCancelLeavesTheItemTableAsItWas) {
  const int used = UsedSlots();
  const std::string before = Text();
  EXPECT_FALSE(Edit<CDlgEditItemMonster>("troll", [this, used](CDlgEditItemMonster& dialog) {
    // The first place holds the troll's chest, so nothing can be added there. The third is empty,
    // so it offers Add but not Edit. Names count from 1, slot numbers from 0: "A 3" belongs to
    // slot 2.
    EXPECT_FALSE(Named(dialog, "A 1").enabled);
    EXPECT_TRUE(Named(dialog, "A 3").enabled);
    EXPECT_FALSE(Named(dialog, "E 3").enabled);
    Pick(Type("MISC_KEY_IRON"), 3);
    dialog.slots.OnEditItemAdd(2);
    EXPECT_NE(dialog.slots.Item(2), 0);
    // The new item takes its place in the module at once, not at OK, which is why Cancel has to
    // destroy it again.
    EXPECT_EQ(UsedSlots(), used + 1);
    EXPECT_EQ(module->items[dialog.slots.Item(2)].position, TilePositionCentre);
    EXPECT_NE(module->items[dialog.slots.Item(2)].identifier, nullptr);
    EXPECT_FALSE(Named(dialog, "A 3").enabled);
    EXPECT_TRUE(Named(dialog, "D 3").enabled);
    return EditDialogResult::Cancel;
  }));
  EXPECT_EQ(UsedSlots(), used);
  EXPECT_EQ(Text(), before);
}

TEST_F(MonsterDialogTest, ReleasingAStoredItemDestroysItOnlyOnOk) {
  const int16_t chest = Named("troll_chest");
  const int used = UsedSlots();
  EXPECT_FALSE(Edit<CDlgEditItemMonster>("troll", [](CDlgEditItemMonster& dialog) {
    // For an item that was stored before the dialog opened, this empties the slot in the dialog
    // alone. The item stays in the module until OK, so Cancel can leave the troll as it was.
    dialog.slots.OnEditItemDelete(0);
    EXPECT_EQ(Named(dialog, "Carried Items 1").text, "NULL");
    return EditDialogResult::Cancel;
  }));
  EXPECT_EQ(Carried(0), chest);
  EXPECT_EQ(UsedSlots(), used);
  EXPECT_TRUE(Edit<CDlgEditItemMonster>("troll", [](CDlgEditItemMonster& dialog) {
    dialog.slots.OnEditItemDelete(0);
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(Carried(0), 0);
  EXPECT_EQ(Named("troll_chest"), 0);
  EXPECT_EQ(Named("chest_key"), 0);  // what it held goes with it
  // Two slots become free, one from the chest and one from the key inside it.
  EXPECT_EQ(UsedSlots(), used - 2);
}

TEST_F(MonsterDialogTest, AnItemAddedAndReleasedAgainIsDestroyedAtOnce) {
  const int used = UsedSlots();
  EXPECT_TRUE(Edit<CDlgEditItemMonster>("troll", [this, used](CDlgEditItemMonster& dialog) {
    Pick(Type("FOOD_BREAD"));
    dialog.slots.OnEditItemAdd(4);
    // An item added in this same dialog belongs to no stored record, so releasing it frees its
    // slot at once; the count is checked while the dialog is still open.
    dialog.slots.OnEditItemDelete(4);
    EXPECT_EQ(UsedSlots(), used);
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(UsedSlots(), used);
  EXPECT_EQ(Carried(4), 0);
}

TEST_F(MonsterDialogTest, ACarriedContainerOpensNestedWithOnlyTheCentre) {
  EXPECT_FALSE(Edit<CDlgEditItemMonster>("troll", [this](CDlgEditItemMonster& dialog) {
    // Queued from inside the monster's answer, since the chest's dialog opens within
    // OnEditItemEdit below.
    Answer<CDlgEditItemStandardChest>([](CDlgEditItemStandardChest& chest) {
      const EditField& place = Control(chest, "Tile Position");
      // A carried item has no part of a tile to stand on, so the centre, index 4 of the nine, is
      // the one button enabled.
      EXPECT_EQ(place.buttonsEnabled, (std::vector<bool>{false, false, false, false, true, false, false, false, false}));
      EXPECT_EQ(place.choice, 4);
      // Slot 0 of the chest holds the key, which the chest's own OK then destroys.
      chest.slots.OnEditItemDelete(0);
      return EditDialogResult::Ok;
    });
    dialog.slots.OnEditItemEdit(0);
    return EditDialogResult::Cancel;
  }));
  EXPECT_EQ(dialogs.opened.back(), "CDlgEditItemStandardChest");
  // The nested dialog's OK stands though the monster's was cancelled.
  EXPECT_EQ(Named("chest_key"), 0);
  EXPECT_EQ(Item("troll_chest").Standard()->contents[0], 0);
}

TEST_F(MonsterDialogTest, StoredNumbersNamingNoItemShowEmptyAndAreCleared) {
  Item("troll").Monster()->carried[3] = 25000;  // beyond the item table
  Item("troll").Monster()->carried[4] = 19999;  // a free slot
  EXPECT_TRUE(Edit<CDlgEditItemMonster>("troll", [](CDlgEditItemMonster& dialog) {
    // The names count from 1, so this box shows carried[3] and the next one carried[4].
    EXPECT_EQ(Named(dialog, "Carried Items 4").text, "NULL");
    EXPECT_EQ(Named(dialog, "Carried Items 5").text, "NULL");
    return EditDialogResult::Ok;
  }));
  // What showed as NULL is written back as 0, so OK clears the bad numbers, while the valid chest
  // in slot 0 is kept.
  EXPECT_EQ(Carried(3), 0);
  EXPECT_EQ(Carried(4), 0);
  EXPECT_EQ(Carried(0), Named("troll_chest"));
}

TEST_F(MonsterDialogTest, AFullItemTableRefusesANewItem) {
  ObjectDefinition* bread = Type("FOOD_BREAD");
  // Each call takes one more slot; a result that is not positive means that the table is full.
  while (module->CreateNewItem(bread) > 0) {
  }
  EXPECT_TRUE(Edit<CDlgEditItemMonster>("troll", [this, bread](CDlgEditItemMonster& dialog) {
    Pick(bread);
    dialog.slots.OnEditItemAdd(2);
    // The slot stays empty after the message, and the dialog remains usable: its OK is still
    // accepted.
    EXPECT_EQ(dialog.slots.Item(2), 0);
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(prompt.Texts(), (Names{"There is no room for another item in this dungeon."}));
  EXPECT_EQ(Carried(2), 0);
}

TEST_F(VyrEditItemDialogsTest, ContainersPickByTheirShape) {
  const struct {
    int32_t kind;
    int32_t mode;
  } cases[] = {{6, 15}, {8, 18}, {9, 17}, {1, 10}, {16, 25}};
  ObjectDefinition* quiver = Type("CONTAINER_QUIVER");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    quiver->containerKind = c.kind;
    EXPECT_FALSE(Edit<CDlgEditItemStandardChest>("quiver", [this, &c](CDlgEditItemStandardChest& dialog) {
      EXPECT_EQ(dialog.slots.mode, c.mode);
      // The picker is confirmed with no object, so its mode gets checked without a new item being
      // made.
      Pick(nullptr, c.mode);
      dialog.slots.OnEditItemAdd(2);
      return EditDialogResult::Cancel;
    }));
  }
  // Kinds 0 and 17 lie just outside the 1 to 16 spanned by the cases, and both give mode 0.
  EXPECT_EQ(EditContainerPickerMode(0), 0);
  EXPECT_EQ(EditContainerPickerMode(17), 0);
}

TEST_F(VyrEditItemDialogsTest, AContainerShowsOnlyThePlacesItsTypeHolds) {
  ObjectDefinition* chestType = Type("CONTAINER_CHEST");
  // The dialog has eight places, and a capacity of 4 leaves the last four disabled.
  chestType->capacity = 4;
  int16_t* contents = Item("empty_chest").Standard()->contents;
  contents[5] = Named("arrow_1");  // beyond the capacity: neither shown nor changed
  EXPECT_TRUE(Edit<CDlgEditItemStandardChest>("empty_chest", [this](CDlgEditItemStandardChest& dialog) {
    for (int slot = 1; slot <= 8; ++slot) {
      EXPECT_EQ(Named(dialog, "A " + std::to_string(slot)).enabled, slot <= 4) << slot;
      // This holds for place 6 as well, although contents[5] names an arrow: a place beyond the
      // capacity hides what it stores.
      EXPECT_EQ(Named(dialog, "Held Items " + std::to_string(slot)).text, "NULL");
    }
    Pick(Type("FOOD_BREAD"), 12);
    // Index 3 is the fourth and last usable place. One picker answer is queued for the two calls,
    // as the second opens no picker.
    dialog.slots.OnEditItemAdd(3);
    dialog.slots.OnEditItemAdd(5);  // disabled: nothing
    return EditDialogResult::Ok;
  }));
  EXPECT_NE(contents[3], 0);
  EXPECT_EQ(contents[4], 0);
  EXPECT_EQ(contents[5], Named("arrow_1"));
}

TEST_F(VyrEditItemDialogsTest, RuneBoxesAreBitsLineByLine) {
  EXPECT_TRUE(Edit<CDlgEditItemStandard>("bread", [](CDlgEditItemStandard& dialog) {
    EXPECT_EQ(Control(dialog, "Charge").text, "0");
    // A negative lifetime in the unsigned box comes back unchanged.
    EXPECT_EQ(Control(dialog, "Lifetime").text, "65531");
    EXPECT_EQ(Control(dialog, "Additional Descriptive Text").text, "");
    Named(dialog, "Runes 7").checked = true;
    return EditDialogResult::Ok;
  }));
  // Box 7 is bit 6, counting from 0. The text writes the runes in groups of six, so it becomes the
  // first digit of the second group.
  EXPECT_EQ(Item("bread").Standard()->runes, 1 << 6);
  // The text was none and its box was left empty, so OK does not replace the null pointer with an
  // empty string.
  EXPECT_EQ(Item("bread").Standard()->text, nullptr);
  EXPECT_EQ(Item("bread").Standard()->lifetime, -5);
  EXPECT_NE(Text().find("RUNES=(000000,100000,000000,000000)"), std::string::npos);
}

TEST_F(VyrEditItemDialogsTest, EditsComeBackFromTheSavedText) {
  ObjectDefinition* key = Type("MISC_KEY_IRON");
  EXPECT_TRUE(Edit<CDlgEditItemFloorTeleporter>("portal_turn", [this](CDlgEditItemFloorTeleporter& dialog) {
    Answer<CDlgSelectLocation>([](CDlgSelectLocation& location) {
      EXPECT_TRUE(location.OnTileClicked(4, 5));
      return EditDialogResult::Ok;
    });
    dialog.table.Pick(dialog.destination);
    return EditDialogResult::Ok;
  }));
  // Copied by value, because Reload destroys the module and the teleporter's record with it.
  const EditItemLocation destination = {Item("portal_turn").Floor()->teleporter->destX,
                                        Item("portal_turn").Floor()->teleporter->destY,
                                        Item("portal_turn").Floor()->teleporter->destLevel};
  EXPECT_TRUE(Edit<CDlgEditItemMonster>("troll", [this, key](CDlgEditItemMonster& dialog) {
    Pick(key);
    dialog.slots.OnEditItemAdd(2);
    return EditDialogResult::Ok;
  }));
  EXPECT_TRUE(Edit<CDlgEditItemStandardChest>("empty_chest", [this](CDlgEditItemStandardChest& dialog) {
    Pick(Type("FOOD_BREAD"));
    dialog.slots.OnEditItemAdd(0);
    return EditDialogResult::Ok;
  }));
  EXPECT_TRUE(Edit<CDlgEditItemStandard>("torch", [](CDlgEditItemStandard& dialog) {
    Control(dialog, "Charge").text = "77";
    return EditDialogResult::Ok;
  }));

  // A refused OK changes nothing of the text.
  const std::string before = Text();
  EXPECT_FALSE(Edit<CDlgEditItemMonster>("troll", [](CDlgEditItemMonster& dialog) {
    Control(dialog, "Health").text = "0";
    return EditDialogResult::Ok;
  }));
  EXPECT_EQ(Text(), before);

  Reload();
  const TeleporterRecord* teleporter = Item("portal_turn").Floor()->teleporter;
  EXPECT_EQ(teleporter->destX, destination.x);
  EXPECT_EQ(teleporter->destY, destination.y);
  EXPECT_EQ(teleporter->destLevel, destination.level);
  const int16_t carried = Item("troll").Monster()->carried[2];
  // The slot number is read again from the loaded troll, and the item is recognised by its type,
  // so the test does not depend on items keeping their numbers.
  EXPECT_EQ(module->items[carried].object, data->GetObjectNo(key));
  const int16_t held = Item("empty_chest").Standard()->contents[0];
  EXPECT_EQ(module->items[held].object, data->GetObjectNo(Type("FOOD_BREAD")));
  EXPECT_EQ(Item("torch").Standard()->charge, 77);
}

// The dialog puts a new item in the centre, where no reader leaves it; a
// scroll, whose words no dialog asked for, is blank, as its line must carry
// a text.
TEST_F(VyrEditItemDialogsTest, AContainerWithANewItemIsSavedAsItReadsBack) {
  EXPECT_TRUE(Edit<CDlgEditItemStandardChest>("empty_chest", [this](CDlgEditItemStandardChest& dialog) {
    Pick(Type("FOOD_BREAD"));
    dialog.slots.OnEditItemAdd(0);
    Pick(Type("MISC_SCROLL"));
    dialog.slots.OnEditItemAdd(1);
    return EditDialogResult::Ok;
  }));
  const int16_t scroll = Item("empty_chest").Standard()->contents[1];
  ASSERT_NE(scroll, 0);
  EXPECT_STREQ(module->items[scroll].Standard()->text, "");
  // The module is saved, read and saved once more. Equal texts mean that the reader lost and
  // changed nothing the writer puts out.
  const std::string saved = Text();
  Reload();
  EXPECT_EQ(Text(), saved);
}

// A type may give its items what their line in a text cannot carry: a
// default charge over 100 (its reader takes 1 to 100), or any charge or
// lifetime of a chest or a scroll (their lines take none). Whether the type
// comes from a text or from its own Charge box, an item of it placed on a
// tile shows what it will be saved with, and the saved text compiles.
TEST_F(VyrEditItemDialogsTest, AnItemPlacedFromItsTypeIsSavedAsItStands) {
  std::string text = TempFolder::Read("allkinds.txt");
  const std::string section = "[New - Objects]\n";
  ASSERT_NE(text.find(section), std::string::npos);
  // The lines go in right after the section's heading, so the reader takes them as new object
  // types, each cloned from one it knows.
  text.insert(text.find(section) + section.size(),
              "ADD\t\tWAND_LONG\t\tCLONES=(MISC_WAND)\tPROPERTIES=(DEFAULT_CHARGE:200)\n"
              "ADD\t\tCHEST_CHARGED\t\tCLONES=(CONTAINER_CHEST)\tPROPERTIES=(DEFAULT_CHARGE:5,DEFAULT_LIFETIME:9)\n"
              "ADD\t\tSCROLL_CHARGED\t\tCLONES=(MISC_SCROLL)\tPROPERTIES=(DEFAULT_CHARGE:-1)\n");
  Load(folder.Write("charged.txt", text));
  // The type itself keeps its 200; the limit applies to the items made from it.
  ASSERT_EQ(Type("WAND_LONG")->defaultCharge, 200);

  CDlgNewObjects manager;
  manager.data = data.get();
  manager.module = module.get();
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("MISC_WAND"));
  Answer<CDlgNewObject>([](CDlgNewObject& editor) {
    for (EditFormPage* page : editor.pages.pages) {
      // The box is looked for on the page captioned "Other". 32767 is the largest value a signed
      // 16-bit number can hold.
      if (page->caption == "Other") page->Field(page->FindField("Charge:")).text = "32767";
    }
    return EditDialogResult::Ok;
  });
  std::string boxed;
  Answer<CDlgEditUniqueID>([&boxed](CDlgEditUniqueID& dialog) {
    // The suggested id is accepted as it stands and kept, since the test needs it to find the
    // cloned type afterwards.
    boxed = dialog.suggestion;
    return EditDialogResult::Ok;
  });
  manager.OnButtonClone();
  ASSERT_EQ(Type(boxed.c_str())->defaultCharge, 32767);

  // Charges of 200 and 32767 are both cut to 100, a chest or scroll ends with 0, and the 50 of
  // MISC_WAND is within the range and stays.
  const struct {
    std::string type;
    int16_t charge;
    const char* shown;  // in the item's Charge box; none for a chest or a scroll
  } cases[] = {{"WAND_LONG", 100, "100"}, {boxed, 100, "100"}, {"CHEST_CHARGED", 0, nullptr},
               {"SCROLL_CHARGED", 0, nullptr}, {"MISC_WAND", 50, "50"}};
  // Used just for its tile, on which the new items are placed one after another. The reference
  // ends with the module at Reload.
  const ItemRecord& cell = Item("scroll");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // A new tile dialog for each case, so that changed speaks for this one addition.
    CDlgEdit tile;
    tile.data = data.get();
    tile.module = module.get();
    tile.x = cell.x;
    tile.y = cell.y;
    tile.level = cell.level;
    tile.OnInitDialog();
    Pick(Type(c.type.c_str()));
    dialogs.answers.push_back([&c](EditDialogModel& model) {
      auto& dialog = dynamic_cast<CDlgEditItemTable&>(model);
      const int32_t charge = dialog.page.FindField("Charge");
      if (c.shown == nullptr) {
        // A negative index means that the dialog has no such box, as expected for a chest or a
        // scroll.
        EXPECT_LT(charge, 0);
      } else if (charge < 0) {
        ADD_FAILURE() << "no Charge box";
      } else {
        EXPECT_EQ(dialog.page.Field(charge).text, c.shown);
      }
      if (dynamic_cast<CDlgEditItemStandardScroll*>(&dialog) != nullptr) {
        // A scroll's dialog refuses an empty text, so the new scroll needs words before OK.
        dialog.table.Row(dialog.table.FindRow("Scroll Text")).text = "READ ME";
      }
      return EditDialogResult::Ok;
    });
    tile.OnButtonAdd();
    EXPECT_TRUE(tile.changed);
  }
  // The message after << is evaluated only if the check fails, so front is not called on an empty
  // list.
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();

  Reload();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const int16_t type = data->GetObjectNo(Type(c.type.c_str()));
    int found = 0;
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (module->items[item].object != type) continue;
      ++found;
      EXPECT_EQ(module->items[item].Standard()->charge, c.charge);
      // The charged chest's type has a default lifetime of 9, yet its item has none, as its line
      // cannot carry one.
      EXPECT_EQ(module->items[item].Standard()->lifetime, 0);
    }
    // Exactly one item of each type shows that the addition was saved and that the reader made no
    // second one.
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
