/*
 * Writes single item sections in the layout of a given version, reads them into the module and
 * checks the resulting records field by field. A test passes Load a function that writes the
 * records; the same function branches on the writer's version, so the bytes and the expected
 * values have to change at the same version numbers. The tested versions lie mostly in pairs
 * around a format change, such as 34 and 35. Where an older layout lacks a field, the tests expect
 * a default or a value derived from another field. The last tests feed item numbers out of range
 * and sections cut short, which the reader has to refuse.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>

#include "data/convert/VyrConvertText.h"
#include "module/save/VyrModuleFile.h"
#include "module/save/tests/VyrModuleOldFileFixture.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleOldItemsTest")

namespace {

using namespace oldfile;

class VyrModuleOldItemsTest : public VyrModuleOldFileFixture {
 protected:
  // SHOOTER is a wall object with the shooter flag, which the shooter sound test needs. The
  // chest's default lifetime of 11 differs from the 50 in the file, so the standard objects test
  // can tell a default from a stored value.
  VyrModuleOldItemsTest() {
    Named(*data, "SHOOTER", ObjectKindWall, {FlagShooter});
    Object("CHEST")->defaultLifetime = 11;
  }

  // Reads a section of the items into the module; false when the reader refuses it.
  bool Load(int version, int32_t count, const Items& items) {
    // The loops load many sections into one module, so the items of the previous round are
    // released first and cannot satisfy the checks of the next.
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldItems(block, version, *data->converter, count, items);
    const bool read = module->DIOLI(block, version);
    if (read) {
      // The reader has to end exactly at the end of the section. A field skipped or read at the
      // wrong width shows up here even if no later check looks at it.
      EXPECT_EQ(block.GetLength(), block.GetPosition());
    }
    return read;
  }

  // The same section cut short at every length.
  void ExpectEveryCutRefused(int version, const Items& items) {
    utilMemBlock whole;
    WriteOldItems(whole, version, *data->converter, 1, items);
    // Runs from an empty section to one byte less than the whole, so the complete section is not
    // among the cuts. The count handed to the writer is 1, so the items given must write a single
    // record.
    for (uint32_t length = 0; length < whole.GetLength(); ++length) {
      module->FreeDungeonData();
      utilMemBlock part;
      part.CreateFromMemory(whole.GetStart(), length);
      part.SetPosition(0);
      EXPECT_FALSE(module->DIOLI(part, version)) << length;
    }
  }

  int16_t Bitmap(const char* uniqueId) const { return convert->GetBitmapFromUniqueID(uniqueId); }
  int16_t Action(const char* uniqueId) const { return convert->GetActionFromUniqueID(uniqueId); }

  // A monster carrying the item numbered in its second slot.
  static void WriteMonster(OldItemWriter& w, int32_t carried = 5) {
    const int v = w.Version();
    w.Header(7, "MONSTER", 3);
    // Before 41 the mirrored flag comes ahead of the fear value, and the two idle offsets follow
    // the facing. Later layouts drop all three, and the test expects them to load as 0.
    if (v < 41) w.Byte(1);
    w.Short(3);
    w.Byte(2);
    if (v < 41) {
      w.Byte(-2);
      w.Byte(1);
    }
    w.Int(250);
    // The maximum differs from the current health on purpose: 300 shows that the field was read,
    // while a layout before 35 has to fall back on the 250.
    if (v >= 35) w.Int(300);
    w.Short(6);
    w.Short(7);
    if (v >= 35) {
      w.Short(4);
      w.Short(5);
    }
    for (int timer : {8, 9, 11, 12}) w.Short(timer);
    if (v >= 38) w.Byte(2);
    w.Bool(true);
    // Slot 1 alone gets the number and the others hold 0, so a slot read out of place is noticed.
    // The range test passes its own number through this parameter.
    for (int slot = 0; slot < MonsterCarriedCount; ++slot) w.Short(slot == 1 ? carried : 0);
  }

  // A plate with every floor group.
  void WritePlate(OldItemWriter& w) const {
    const int v = w.Version();
    w.Header(4, "PLATE", 0);
    if (v < 41) {
      w.Byte(10);
      w.Byte(20);
    }
    w.Bool(true);
    w.Byte(3);
    w.Int(42);
    w.Idx("MONSTER");
    // Versions 41 to 43 hold the generator's health in 16 bits, where 70000 does not fit, so they
    // get -700, which also tests the sign. The versions on either side use 32 bits, and 70000
    // fails if the reader narrows it.
    if (v >= 41 && v < 44) {
      w.Short(-700);
    } else {
      w.Int(70000);
    }
    w.Byte(5);
    if (v >= 27) w.Short(9);
    w.Short(4);
    w.Short(6);
    w.Bool(true);
    if (v >= 41) w.Byte(3);
    w.Idx("WALLSET_A");
    w.Short(2);
    // From 41 a second object is stored here and the test expects it as the linked object, in
    // place of the MONSTER written further up. Older layouts keep the MONSTER.
    if (v >= 41) w.Idx("CLOUD");
    w.Trigger(true, Number("CHEST"));
    // This flag opens the teleporter group. The empty object after the sound has to load as -1,
    // and the 50 among the five bytes is the probability.
    w.Bool(true);
    w.Sound("SOUND_A");
    w.Idx(nullptr);
    for (int value : {1, 50, 6, 7, 1}) w.Byte(value);
    w.Text("Step here");
    if (v >= 35) {
      w.Text("Found it");
      w.Sound("SOUND_B");
    }
  }

  // A lever with every wall group but the mirror; the shooter's charge and
  // strength are 12 and 30 in the older values, 14 and 40 in its own group.
  static void WriteLever(OldItemWriter& w) {
    const int v = w.Version();
    w.Header(5, "LEVER", 0);
    w.Bool(true);
    w.Byte(1);
    // Before 41 these are seven wide values with shared uses: the first, 30, is both the first
    // text state and the shooter's strength, and the seventh, 12, is its charge. From 41 the five
    // text states are bytes and the shooter's numbers have a group of their own below.
    if (v < 41) {
      for (int value : {30, 31, 32, 33, 34, -1, 12}) w.Int(value);
    } else {
      for (int value : {30, 31, 32, 33, 34}) w.Byte(value);
    }
    w.Idx("FIREBALL");
    // Before 45 the shooter type is a flag, and the test expects true to load as type 3. The later
    // byte is 2 so that the two forms cannot be mistaken for each other.
    if (v >= 45) {
      w.Byte(2);
    } else {
      w.Bool(true);
    }
    if (v >= 37) {
      w.Short(20);
      w.Short(25);
    }
    if (v >= 41) {
      w.Short(14);
      w.Short(40);
    }
    // This sound belongs to the shooter group. A lever has to read past it and end up with
    // SOUND_B, stored further down; a wall with the shooter flag keeps the one stored here.
    if (v >= 27) w.Sound("SOUND_A");
    // The wall action's own objects and strength. The test expects ROCK to give way to the CHEST
    // of the info screen's slot 0, so the order in which the reader applies the two groups
    // matters.
    w.Idx("ACTION_A");
    w.Idx("ROCK");
    w.Idx(nullptr);
    w.Int(-5);
    w.Sound("SOUND_B");
    w.Bool(true);
    w.Byte(1);
    if (v >= 41) w.Byte(4);
    w.Byte(2);
    // One bitmap before 46, WallScreenBitmapCount from then on. The first differs from the rest,
    // so a shifted array is seen.
    for (int i = 0; i < (v >= 46 ? WallScreenBitmapCount : 1); ++i) {
      w.Idx(i == 0 ? "BITMAP_A" : "BITMAP_B");
    }
    w.Byte(0);
    for (int value : {7, 8, 40}) w.Short(value);
    for (int slot = 0; slot < (v >= 47 ? WallActionSlotCount : 5); ++slot) {
      w.Idx("BITMAP_B");
      w.Idx("ACTION_A");
      w.Idx("CHEST");
      w.Idx(nullptr);
      // Strengths grow by 10 for each slot, so slot 4 holds 40 and a slot read out of order gives
      // a wrong number.
      w.Int(10 * slot);
    }
    w.Idx("WALLSET_A");
    w.Short(3);
    w.Idx("ROCK");
    w.Int(100);
    w.Int(50);
    // The haggle value of 77 exists from 41. Older layouts have no field for it, and the test
    // expects the buying value, 100, instead.
    if (v >= 41) w.Int(77);
    w.Short(6);
    w.Text("A lever");
    w.Trigger(false, 0);
  }
};

TEST_F(VyrModuleOldItemsTest, ItemAndMonsterOfEveryVersionBoundary) {
  for (int version : {22, 34, 35, 37, 38, 39, 40, 41, 45, 46, 48, 49}) {
    SCOPED_TRACE(version);
    const uint32_t seed = 777;
    // Before 46 the item's random value is not taken from the file but drawn while reading.
    // Seeding, drawing once and seeding again makes the reader's first draw equal the one kept
    // here; a further draw ahead of it in the reader would break the match.
    RandSetSeed(seed);
    const int16_t drawn = static_cast<int16_t>(RandNext());
    RandSetSeed(seed);
    ASSERT_TRUE(Load(version, 1, [](OldItemWriter& w) { WriteMonster(w); }));
    const ItemRecord& item = module->items[7];
    EXPECT_EQ(Number("MONSTER"), item.object);
    // Place and level count from 40; older layouts have to leave them at 0.
    EXPECT_EQ(version >= 40 ? 8 : 0, item.x);
    EXPECT_EQ(version >= 40 ? 9 : 0, item.y);
    EXPECT_EQ(version >= 40 ? 1 : 0, item.level);
    EXPECT_EQ(2, item.position);
    EXPECT_EQ(version >= 46 ? 1234 : drawn, item.randomValue);
    EXPECT_EQ(3, item.next);
    if (version >= 38) {
      EXPECT_STREQ("THING", item.identifier);
    } else {
      EXPECT_EQ(nullptr, item.identifier);
    }
    const MonsterItemData& m = *item.Monster();
    const bool older = version < 41;
    const bool timers = version >= 35;
    EXPECT_EQ(older ? 1 : 0, m.mirrored);
    EXPECT_EQ(3, m.fear);
    EXPECT_EQ(2, m.facing);
    EXPECT_EQ(older ? -2 : 0, m.idleOffsetX);
    EXPECT_EQ(older ? 1 : 0, m.idleOffsetY);
    EXPECT_EQ(250, m.health);
    // Without the extra fields of 35 the maximum health equals the current 250, and the two timers
    // take the defaults 10 and 0.
    EXPECT_EQ(timers ? 300 : 250, m.healthMax);
    EXPECT_EQ(7, m.cooldownTimer);
    EXPECT_EQ(timers ? 4 : 10, m.reactionTimer);
    EXPECT_EQ(timers ? 5 : 0, m.invisibleTimer);
    EXPECT_EQ(8, m.moveTimer);
    EXPECT_EQ(12, m.scareTimer);
    // The attack method is stored from 38; 255 is what an older monster gets.
    EXPECT_EQ(version >= 38 ? 2 : 255, m.attackMethod);
    EXPECT_EQ(5, m.carried[1]);
    EXPECT_EQ(0, m.carried[7]);
  }
}

TEST_F(VyrModuleOldItemsTest, OlderDoorStrengthsAreScaledFromTheirWideRange) {
  struct Case {
    int version;
    int32_t stored;
    uint8_t strength;
  };
  // Older strengths run from 0 to 2550 and become 0 to 100, rounded down: 1275 * 100 / 2550 is 50,
  // while 2549 gives 99.96 and so 99. Values outside the range are held to 0 or 100. The row with
  // 2000000000 also catches a product formed in 32 bits, which would overflow. From 41 the byte is
  // taken as it is, so 60 stays 60.
  for (const Case& c : {Case{40, 0, 0}, Case{40, 1275, 50}, Case{40, 2549, 99},
                        Case{40, 2550, 100}, Case{40, -40, 0}, Case{40, 2000000000, 100},
                        Case{41, 60, 60}}) {
    SCOPED_TRACE(c.version);
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(Load(c.version, 1, [&](OldItemWriter& w) {
      w.Header(6, "DOOR", 0);
      w.Byte(DoorStateOpen);
      w.Byte(1);
      if (c.version >= 41) {
        w.Byte(c.stored);
        w.Byte(100);
      } else {
        w.Int(c.stored);
        w.Int(2550);
      }
    }));
    const DoorItemData& door = *module->items[6].Door();
    EXPECT_EQ(DoorStateOpen, door.state);
    EXPECT_EQ(1, door.axis);
    EXPECT_EQ(c.strength, door.bashStrength);
    // The fire strength is written as the full value in both forms, 2550 or 100, so it has to be
    // 100 in each row.
    EXPECT_EQ(100, door.fireStrength);
  }
}

TEST_F(VyrModuleOldItemsTest, FloorOfEveryVersionBoundary) {
  for (int version : {22, 26, 27, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 48, 49}) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(Load(version, 1, [&](OldItemWriter& w) { WritePlate(w); }));
    const FloorItemData& f = *module->items[4].Floor();
    // The drift bytes exist before 41 only; the later layout leaves both at 0.
    EXPECT_EQ(version < 41 ? 10 : 0, f.driftX);
    EXPECT_EQ(version < 41 ? 20 : 0, f.driftY);
    EXPECT_EQ(1, f.inactive);
    EXPECT_EQ(3, f.subState);
    EXPECT_EQ(42, f.strength);
    EXPECT_EQ(version >= 41 && version < 44 ? -700 : 70000, f.generatorHealth);
    EXPECT_EQ(5, f.generatorNumbers);
    EXPECT_EQ(version >= 27 ? 9 : 0, f.generatorTotal);
    EXPECT_EQ(6, f.rechargeTime);
    EXPECT_EQ(1, f.soundLoops);
    // A plate from before 41 names no sound buffer and gets 255, the same default the wall test
    // expects.
    EXPECT_EQ(version >= 41 ? 3 : 255, f.soundBuffer);
    EXPECT_EQ(data->converter->GetWallsetFromUniqueID("WALLSET_A"), f.wallset);
    EXPECT_EQ(2, f.shop);
    EXPECT_EQ(Number(version >= 41 ? "CLOUD" : "MONSTER"), f.linkedObject);
    EXPECT_STREQ("Step here", f.text);
    if (version >= 35) {
      EXPECT_STREQ("Found it", f.discoveryText);
    } else {
      EXPECT_EQ(nullptr, f.discoveryText);
    }
    EXPECT_EQ(version >= 35 ? Sound("SOUND_B") : -1, f.sound);
    // The teleporter and the trigger are separate records reached by pointer, so the test stops
    // here if one is missing before it reads through it.
    ASSERT_NE(nullptr, f.teleporter);
    EXPECT_EQ(Sound("SOUND_A"), f.teleporter->sound);
    EXPECT_EQ(-1, f.teleporter->operatedBy);
    EXPECT_EQ(50, f.teleporter->probability);
    EXPECT_EQ(1, f.teleporter->destLevel);
    ASSERT_NE(nullptr, f.trigger);
    const TriggerRecord& t = *f.trigger;
    // The trigger grows in two steps: the condition fields arrive in 38, these three in 39.
    // Version 38 therefore has a condition but still 0 for storing, working value and altered
    // location.
    const bool later = version >= 39;
    EXPECT_EQ(Number("ROCK"), t.operatedBy);
    EXPECT_EQ(3, t.operation);
    EXPECT_EQ(1, t.destroyItem);
    EXPECT_EQ(later ? 1 : 0, t.storeItem);
    EXPECT_EQ(later ? -3 : 0, t.workingValue);
    EXPECT_EQ(1, t.on);
    EXPECT_EQ(0, t.over);
    EXPECT_EQ(70000, t.count);
    EXPECT_EQ(12, t.delay);
    EXPECT_EQ(80, t.probability);
    EXPECT_EQ(later ? 9 : 0, t.alterLocation);
    EXPECT_EQ(Sound("SOUND_B"), t.sound);
    EXPECT_EQ(7, t.targets[0]);
    EXPECT_EQ(3, t.targets[7]);
    // Before 38 the condition is filled in as kind 1 with value 1 on both sides and operator 0.
    // The second side's kind is 1 in either case, so its value, 5 or 1, is what tells a stored
    // condition from the default.
    const bool condition = version >= 38;
    EXPECT_EQ(condition ? 6 : 1, t.conditionKindA);
    EXPECT_EQ(condition ? Number("CHEST") : 1, t.conditionValueA);
    EXPECT_EQ(condition ? 2 : 0, t.conditionOperator);
    EXPECT_EQ(1, t.conditionKindB);
    EXPECT_EQ(condition ? 5 : 1, t.conditionValueB);
  }
}

TEST_F(VyrModuleOldItemsTest, WallOfEveryVersionBoundary) {
  for (int version : {22, 26, 27, 34, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 49}) {
    SCOPED_TRACE(version);
    // A version 46 file holds five action slots; slots 5 to 7 keep their defaults.
    ASSERT_TRUE(Load(version, 1, WriteLever));
    const WallItemData& w = *module->items[5].Wall();
    const bool older = version < 41;
    EXPECT_EQ(1, w.inactive);
    EXPECT_EQ(1, w.switched);
    EXPECT_EQ(30, w.textState[0]);
    EXPECT_EQ(34, w.textState[4]);
    EXPECT_EQ(Number("FIREBALL"), w.shoots);
    // The older flag becomes type 3, the later byte stays 2.
    EXPECT_EQ(version >= 45 ? 2 : 3, w.shooterType);
    EXPECT_EQ(version >= 37 ? 20 : 0, w.shooterRecharge);
    EXPECT_EQ(version >= 37 ? 25 : 0, w.shooterRechargeTime);
    EXPECT_EQ(older ? 12 : 14, w.shooterCharge);
    EXPECT_EQ(older ? 30 : 40, w.shooterStrength);
    EXPECT_EQ(Sound("SOUND_B"), w.sound);
    EXPECT_EQ(1, w.soundLoops);
    EXPECT_EQ(1, w.soundScopeLevel);
    EXPECT_EQ(older ? 255 : 4, w.soundBuffer);
    EXPECT_EQ(2, w.speechType);
    EXPECT_EQ(Bitmap("BITMAP_A"), w.screenBitmaps[0]);
    // With a single bitmap in the file, the remaining entries have to be -1 and not 0, which is a
    // separate value from no bitmap.
    for (int i = 1; i < WallScreenBitmapCount; ++i) {
      EXPECT_EQ(version >= 46 ? Bitmap("BITMAP_B") : -1, w.screenBitmaps[i]) << i;
    }
    EXPECT_EQ(0, w.showMouse);
    EXPECT_EQ(7, w.fadeIn);
    EXPECT_EQ(40, w.timeout);
    // The info screen's slot 0 follows the wall action's.
    EXPECT_EQ(Action("ACTION_A"), w.actions[0]);
    EXPECT_EQ(Number("CHEST"), w.actionObjectsA[0]);
    EXPECT_EQ(40, w.actionStrengths[4]);
    // Slots 5 and up are in the file from 47. The defaults differ by field: -1 for bitmaps and
    // objects, 0 for action and strength. The second object is written as empty, so it is -1 with
    // or without a stored slot.
    for (int slot = 5; slot < WallActionSlotCount; ++slot) {
      const bool stored = version >= 47;
      EXPECT_EQ(stored ? Bitmap("BITMAP_B") : -1, w.buttonBitmaps[slot]) << slot;
      EXPECT_EQ(stored ? Action("ACTION_A") : 0, w.actions[slot]) << slot;
      EXPECT_EQ(stored ? Number("CHEST") : -1, w.actionObjectsA[slot]) << slot;
      EXPECT_EQ(-1, w.actionObjectsB[slot]) << slot;
      EXPECT_EQ(stored ? 10 * slot : 0, w.actionStrengths[slot]) << slot;
    }
    EXPECT_EQ(data->converter->GetWallsetFromUniqueID("WALLSET_A"), w.wallset);
    EXPECT_EQ(3, w.shop);
    EXPECT_EQ(Number("ROCK"), w.shopObject);
    EXPECT_EQ(100, w.valueBuy);
    EXPECT_EQ(50, w.valueSell);
    EXPECT_EQ(older ? 100 : 77, w.valueHaggle);
    EXPECT_EQ(6, w.numberInStock);
    EXPECT_STREQ("A lever", w.text);
    ASSERT_NE(nullptr, w.trigger);
    // The lever's trigger is written without a condition, so the defaults have to appear in later
    // versions too, unlike on the plate.
    EXPECT_EQ(1, w.trigger->conditionKindA);
    EXPECT_EQ(1, w.trigger->conditionValueB);
    EXPECT_EQ(0, w.trigger->conditionOperator);
  }
}

TEST_F(VyrModuleOldItemsTest, OlderShooterSoundIsACatalogueNumberOrNone) {
  struct Case {
    int version;
    int32_t stored;  // the catalogue number, before 35
    int16_t sound;
  };
  const int16_t soundB = Sound("SOUND_B");
  // Version 26 has no sound field, so the result is -1. From 27 to 34 the field is a number in the
  // sound catalogue: 99 and -1 match no sound here and give -1. From 35 the sound is named by its
  // unique ID, and the stored number of that row goes unused.
  for (const Case& c : {Case{26, 0, -1}, Case{27, soundB, soundB}, Case{34, soundB, soundB},
                        Case{34, 99, -1}, Case{34, -1, -1}, Case{35, 0, soundB}}) {
    SCOPED_TRACE(c.version);
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(Load(c.version, 1, [&](OldItemWriter& w) {
      // The object's flags decide which groups follow. This record holds the shooter group and
      // none of the action, screen or shop groups the lever carries. The seven wide values suit
      // these rows because all of them are below 41.
      w.Header(5, "SHOOTER", 0);
      w.Bool(false);
      w.Byte(0);
      for (int value = 0; value < 7; ++value) w.Int(value);
      w.Idx("FIREBALL");
      w.Bool(false);
      if (c.version >= 35) {
        w.Idx("SOUND_B");
      } else if (c.version >= 27) {
        w.Int(c.stored);
      }
      w.Text(nullptr);
      w.Bool(false);
    }));
    EXPECT_EQ(c.sound, module->items[5].Wall()->sound);
  }
}

TEST_F(VyrModuleOldItemsTest, StandardObjectsOfEveryVersionBoundary) {
  for (int version : {22, 34, 35, 36, 40, 41, 43, 44, 49}) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(Load(version, 2, WriteStandards));
    const StandardItemData& chest = *module->items[9].Standard();
    EXPECT_EQ(version >= 41 ? -3 : 0, chest.pixelX);
    EXPECT_EQ(version >= 41 ? 2 : 0, chest.pixelY);
    // Before 35 no lifetime is stored, and the chest takes the 11 set up in the constructor.
    EXPECT_EQ(version >= 35 ? 50 : 11, chest.lifetime);
    EXPECT_EQ(7, chest.charge);
    EXPECT_EQ(1, chest.spare);
    EXPECT_EQ(0x10203, chest.runes);
    EXPECT_EQ(4, chest.rangeLeft);
    EXPECT_EQ(6, chest.rangeInitial);
    // The throwing member is known from 36 and the launching object from 44, so versions 36 to 43
    // have the first and still -1 for the second.
    EXPECT_EQ(version >= 36 ? 2 : -1, chest.throwerMember);
    EXPECT_EQ(version >= 44 ? Number("LEVER") : -1, chest.launcherObject);
    EXPECT_EQ(3, chest.flightDirection);
    EXPECT_EQ(9, chest.impact);
    ASSERT_NE(nullptr, chest.contents);
    EXPECT_EQ(11, chest.contents[5]);
    EXPECT_EQ(0, chest.contents[7]);
    EXPECT_STREQ("Old chest", chest.text);
    // The rock follows the chest in the same section. Its values are the same in all versions, and
    // the -1 and null entries show that nothing of the chest is carried over into the next record.
    const StandardItemData& rock = *module->items[10].Standard();
    EXPECT_EQ(0, rock.rangeLeft);
    EXPECT_EQ(-1, rock.throwerMember);
    EXPECT_EQ(-1, rock.launcherObject);
    EXPECT_EQ(7, rock.charge);
    EXPECT_EQ(nullptr, rock.text);
  }
}

TEST_F(VyrModuleOldItemsTest, SpellsAndCloudsOfEveryVersionBoundary) {
  for (int version : {22, 35, 36, 40, 41, 43, 44, 49}) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(Load(version, 2, [](OldItemWriter& w) {
      const int v = w.Version();
      w.Header(12, "FIREBALL", 0);
      w.Short(20);
      w.Short(30);
      // The spell gains its caster in 36 and its source object in 44, both placed before the
      // direction; read at the wrong version, they would shift all that follows.
      if (v >= 36) w.Short(1);
      if (v >= 44) w.Idx("LEVER");
      w.Byte(2);
      w.Short(15);
      w.Header(13, "CLOUD", 0);
      // The cloud changes shape in 41: two drift bytes, the strength and a toggle byte before, the
      // strength and a life value after. Each form lacks what the other has, and the missing
      // fields load as 0.
      if (v >= 41) {
        w.Short(40);
        w.Short(8);
      } else {
        w.Byte(5);
        w.Byte(6);
        w.Short(40);
        w.Byte(1);
      }
    }));
    const SpellItemData& spell = *module->items[12].Spell();
    EXPECT_EQ(20, spell.powerLeft);
    EXPECT_EQ(30, spell.powerInitial);
    EXPECT_EQ(version >= 36 ? 1 : -1, spell.casterMember);
    EXPECT_EQ(version >= 44 ? Number("LEVER") : -1, spell.sourceObject);
    EXPECT_EQ(2, spell.direction);
    EXPECT_EQ(15, spell.power);
    const CloudItemData& cloud = *module->items[13].Cloud();
    const bool older = version < 41;
    EXPECT_EQ(older ? 5 : 0, cloud.driftX);
    EXPECT_EQ(older ? 6 : 0, cloud.driftY);
    EXPECT_EQ(older ? 1 : 0, cloud.frameToggle);
    EXPECT_EQ(40, cloud.strength);
    EXPECT_EQ(older ? 0 : 8, cloud.life);
  }
}

TEST_F(VyrModuleOldItemsTest, OlderWideItemNumbersAreCheckedBeforeNarrowing) {
  struct Case {
    int32_t carried;
    bool accepted;
  };
  // The slots are tried at the last valid number and just outside both ends. 65536 + 7 has 7 in
  // its low 16 bits, so a reader that narrows before checking would accept it as item 7.
  for (const Case& c : {Case{ItemTableSize - 1, true}, Case{-1, false},
                        Case{ItemTableSize, false}, Case{65536 + 7, false}}) {
    SCOPED_TRACE(c.carried);
    EXPECT_EQ(c.accepted, Load(40, 1, [&](OldItemWriter& w) { WriteMonster(w, c.carried); }));
  }
}

TEST_F(VyrModuleOldItemsTest, TruncatedOlderItemsAreRefused) {
  // The two versions have different layouts: 40 has the recharge values, the discovery text and
  // the plate's own sound, 34 has none of them. Lever and plate reach the most optional groups, so
  // the cuts fall inside texts, triggers and arrays as well as between fields.
  for (int version : {34, 40}) {
    SCOPED_TRACE(version);
    ExpectEveryCutRefused(version, WriteLever);
    ExpectEveryCutRefused(version, [&](OldItemWriter& w) { WritePlate(w); });
  }
}

}  // namespace
