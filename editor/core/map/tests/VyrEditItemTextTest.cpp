/*
 * Checks the line of text that GetItemText gives for an item. Each case makes an item on a small
 * level, sets fields in its record and reads the text twice, with and without references, meaning
 * what the item points to, such as the monster a generator makes or a teleporter's destination.
 * The mirror has a test of its own, since its text comes from a character held by the module
 * rather than from the item's record.
 */
#include "editor/core/map/VyrEditItemText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "data/ObjectRoles.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/tests/NewTestRecord.h"

namespace {

class VyrEditItemTextTest : public EditCoreFixture {
 protected:
  // The level has to be there before Made can place an item on it.
  VyrEditItemTextTest() { AddLevel(20, 20); }

  // A new item of a new type of the kind, with the flag (or none).
  int16_t Made(ObjectKind kind, int flag = -1) {
    // A negative flag stands for none. Every item lands on the same cell, so the pile there grows
    // from case to case; the texts are asked for by item number and must not pick up anything from
    // the neighbours.
    ObjectDefinition* object = flag < 0 ? MakeObject(kind) : MakeObject(kind, flag);
    object->uniqueId = Id(("TYPE_" + std::to_string(data->objects.count)).c_str());
    return Place(object, 6, 6);
  }
  // Takes the item's own pointer by reference, so the new record hangs on the item at once, and
  // returns it for further fields, as the counter case does with its count.
  TriggerRecord* Trigger(TriggerRecord*& slot, uint8_t operation) {
    slot = NewTestTrigger();
    slot->operatedBy = -1;
    slot->operation = operation;
    return slot;
  }
  // The default category suits strings of item records; a character's name and title must be given
  // the character category instead.
  void Text(char*& slot, const char* text, utilMemoryCategory category = VyrCategoryItemData) {
    utilStralloc(&slot, text, category, "VyrEditItemTextTest", __func__, __LINE__);
  }
  ItemRecord& Record(int16_t item) { return module->items[item]; }
  // Makes a type without placing an item of it, and returns the object number, which is what
  // linkedObject, shoots and shopObject hold.
  int16_t Named(const char* id, ObjectKind kind = ObjectKindMonster) {
    ObjectDefinition* object = MakeObject(kind);
    object->uniqueId = Id(id);
    return data->GetObjectNo(object);
  }
  std::string TextOf(int16_t item, bool withReferences) {
    // Starts from a word no case expects, so an empty result proves that GetItemText cleared the
    // string and did not merely leave it alone.
    std::string text = "unchanged";
    GetItemText(item, module->ItemObject(item), text, withReferences);
    return text;
  }
};

struct Case {
  const char* name;
  // A function, so that each item is made only when the loop reaches its case.
  std::function<int16_t()> make;
  const char* without;  // without references
  const char* with;     // with them
};

TEST_F(VyrEditItemTextTest, EveryKindSaysWhatItIs) {
  // Made once, ahead of the table, as both the generator and the shooter refer to it.
  const int16_t troll = Named("MONSTER_TROLL");
  const Case cases[] = {
      {"weak monster",
       [&] {
         const int16_t item = Made(ObjectKindMonster);
         // Health is shown in tenths but not as 0 here: 5 gives 1, while 250 in the next case
         // gives 25.
         Record(item).Monster()->health = 5;
         return item;
       },
       "Health: 1", "Health: 1"},
      {"monster",
       [&] {
         const int16_t item = Made(ObjectKindMonster);
         Record(item).Monster()->health = 250;
         return item;
       },
       "Health: 25", "Health: 25"},
      {"hacked door",
       [&] {
         const int16_t item = Made(ObjectKindDoor);
         Record(item).Door()->state = DoorStateHacked;
         return item;
       },
       "Hacked", "Hacked"},
      {"moving door",
       [&] {
         const int16_t item = Made(ObjectKindDoor);
         // Of the door's states only some have a word; this one leaves the line empty.
         Record(item).Door()->state = 3;
         return item;
       },
       "", ""},
      {"generator",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagMonsterGenerator);
         // What is generated counts as a reference, so without references the line is empty.
         Record(item).Floor()->linkedObject = troll;
         return item;
       },
       "", "Generates: MONSTER_TROLL"},
      {"attractor of every type", [&] { return Made(ObjectKindFloor, FlagMonsterAttractor); }, "", ""},
      {"invisible floor text",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagFloorText);
         // The same inactive field is worded by the kind of floor item: Invisible for a text or
         // pillar, Inactive for a damager, light or teleporter, Closed for a pit. It comes first
         // in the line.
         Record(item).Floor()->inactive = 1;
         Text(Record(item).Floor()->text, "Mind the step");
         return item;
       },
       "Invisible, Text: Mind the step", "Invisible, Text: Mind the step"},
      {"inactive damager",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagDamager);
         Record(item).Floor()->subState = FloorDamageStamina;
         // Damage is shown in tenths with the rest dropped: 25 gives 2.
         Record(item).Floor()->strength = 25;
         Record(item).Floor()->inactive = 1;
         return item;
       },
       "Inactive, Stamina: 2", "Inactive, Stamina: 2"},
      {"poison damager",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagDamager);
         Record(item).Floor()->subState = FloorDamagePoison;
         return item;
       },
       "", ""},
      {"glowstone",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagStrengthFitting);
         // A light's strength is shown as stored, not in tenths like damage.
         Record(item).Floor()->strength = 80;
         return item;
       },
       "Strength: 80", "Strength: 80"},
      // The other two light flags give the same line.
      {"inactive luminous floor",
       [&] {
         // The flag is taken from the role's definition, where a role may list its flags by index.
         const int16_t item = Made(ObjectKindFloor, RoleDefinition(ObjectRole::Luminous).indices[0]);
         Record(item).Floor()->strength = 40;
         Record(item).Floor()->inactive = 1;
         return item;
       },
       "Inactive, Strength: 40", "Inactive, Strength: 40"},
      {"light floor",
       [&] {
         const int16_t item = Made(ObjectKindFloor, RoleDefinition(ObjectRole::Light).indices[0]);
         Record(item).Floor()->strength = 5;
         return item;
       },
       "Strength: 5", "Strength: 5"},
      {"silent floor sound", [&] { return Made(ObjectKindFloor, FlagSoundFitting); }, "", ""},
      {"release plate",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagFloorTrigger);
         Trigger(Record(item).Floor()->trigger, TriggerRelease);
         return item;
       },
       "Action: Release", "Action: Release"},
      {"plate without trigger", [&] { return Made(ObjectKindFloor, FlagFloorTrigger); }, "", ""},
      {"inactive teleporter",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagTeleporter);
         Record(item).Floor()->inactive = 1;
         // The teleporter's record is separate from the item and must be allocated before it is
         // filled. Its target 8,9 on level 1 reads 3,4,1, as the text counts cells from inside the
         // border of five and leaves the level number as it is.
         Allocate(Record(item).Floor()->teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
         *Record(item).Floor()->teleporter = TeleporterRecord{-1, -1, 0, 100, 8, 9, 1};
         return item;
       },
       "Inactive", "Inactive, Destination: 3,4,1"},
      {"closed pit",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagPit);
         Record(item).Floor()->inactive = 1;
         return item;
       },
       "Closed", "Closed"},
      {"invisible pillar",
       [&] {
         const int16_t item = Made(ObjectKindFloor, FlagPillar);
         Record(item).Floor()->inactive = 1;
         return item;
       },
       "Invisible", "Invisible"},
      {"toggle switch",
       [&] {
         const int16_t item = Made(ObjectKindWall);
         Trigger(Record(item).Wall()->trigger, TriggerToggle);
         return item;
       },
       "Action: Toggle", "Action: Toggle"},
      {"invisible toggle switch",
       [&] {
         const int16_t item = Made(ObjectKindWall);
         Record(item).Wall()->inactive = 1;
         Trigger(Record(item).Wall()->trigger, TriggerToggle);
         return item;
       },
       "Invisible, Action: Toggle", "Invisible, Action: Toggle"},
      {"left shooter",
       [&] {
         const int16_t item = Made(ObjectKindWall, FlagShooter);
         Record(item).Wall()->shooterType = ShooterLeft;
         Record(item).Wall()->shooterStrength = 30;
         // With references the thing shot comes first, ahead of the side and the strength; without
         // them only those two remain.
         Record(item).Wall()->shoots = troll;
         return item;
       },
       "Left, Strength: 30", "Shoots: MONSTER_TROLL, Left, Strength: 30"},
      {"counter",
       [&] {
         const int16_t item = Made(ObjectKindWall, FlagCounter);
         // A count below zero is shown with its sign, ahead of the action.
         Trigger(Record(item).Wall()->trigger, TriggerActivate)->count = -2;
         return item;
       },
       "Count: -2, Action: Activate", "Count: -2, Action: Activate"},
      {"stock",
       [&] {
         const int16_t item = Made(ObjectKindWall, FlagShopStock);
         WallItemData& wall = *Record(item).Wall();
         // Unlike a generator's monster or a shooter's missile, the goods are named even without
         // references.
         wall.shopObject = Named("FOOD_BREAD", ObjectKindStandard);
         wall.valueBuy = 10;
         wall.valueHaggle = 8;
         wall.valueSell = 5;
         return item;
       },
       "Stock: FOOD_BREAD (Buy: 10, Haggle: 8, Sell: 5)", "Stock: FOOD_BREAD (Buy: 10, Haggle: 8, Sell: 5)"},
      {"empty mirror",
       [&] {
         const int16_t item = Made(ObjectKindWall, FlagMirror);
         // No character is set, so the mirror reads Empty, after the word for its inactive state.
         Record(item).Wall()->inactive = 1;
         return item;
       },
       "Invisible, Empty", "Invisible, Empty"},
      {"scroll",
       [&] {
         const int16_t item = Made(ObjectKindStandard, FlagScroll);
         Text(Record(item).Standard()->text, "THE WAY");
         return item;
       },
       "Text: THE WAY", "Text: THE WAY"},
      {"torch",
       [&] {
         const int16_t item = Made(ObjectKindStandard);
         Record(item).Standard()->charge = 50;
         return item;
       },
       "Charge: 50", "Charge: 50"},
      {"spell", [&] { return Made(ObjectKindSpell); }, "", ""},
  };
  for (const Case& c : cases) {
    // Made once and read twice, so the two texts can differ only by the references asked for.
    const int16_t item = c.make();
    EXPECT_EQ(TextOf(item, false), c.without) << c.name;
    EXPECT_EQ(TextOf(item, true), c.with) << c.name;
  }
  // Item 0 means no item, and must give an empty line rather than fail.
  EXPECT_EQ(TextOf(0, true), "");
}

TEST_F(VyrEditItemTextTest, AMirrorNamesTheCharacterItHolds) {
  CharacterRecord* character = NewTestCharacter();
  Text(character->name, "Kol", VyrCategoryCharacter);
  // Room for a single pointer, so characterCount below has to be 1 to match it.
  Allocate(module->characters, sizeof(CharacterRecord*), VyrCategoryCharacter);
  module->characters[0] = character;
  module->characterCount = 1;
  const int16_t mirror = Made(ObjectKindWall, FlagMirror);
  Record(mirror).Wall()->mirrorCharacter = 0;
  // No title is set yet, so the name must stand without a trailing space.
  EXPECT_EQ(TextOf(mirror, false), "Holds: Kol");
  Text(character->title, "the Bold", VyrCategoryCharacter);
  EXPECT_EQ(TextOf(mirror, false), "Holds: Kol the Bold");
  // Index 1 is just past the only character, so the mirror must read Empty instead of reaching
  // beyond the array.
  Record(mirror).Wall()->mirrorCharacter = 1;
  EXPECT_EQ(TextOf(mirror, false), "Empty");
}

}  // namespace
