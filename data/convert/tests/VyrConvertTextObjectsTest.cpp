/*
 * Runs the converters that fill an object definition from options such as "BITMAPS=(FRONT:B1)",
 * and compares chosen fields and the reported messages with the expected ones. On() joins a
 * converter with a function that shows fields as text, and resets the shared definition before
 * each case, so that cases don't affect one another. Bitmaps, sounds, actions and wallsets are
 * turned into numbers during conversion, while names of other objects are held as text in a
 * separate ObjectRefTexts. Both structures can own allocated text, so they are released before
 * they are cleared.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/VyrDataObjectIO.h"
#include "data/convert/tests/ConvertResourceTable.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrConvertTextObjectsTest")

namespace {

// Each case starts from a cloned definition whose bitmaps and sounds are 99
// and whose other fields are 0.
class VyrConvertTextObjects : public ConvertResourceTable {
 protected:
  // Frees what the last case left behind; the earlier ones were released by the Fresh call of the
  // case after them.
  void TearDown() override { Release(); }

  // Also runs before the first case, when the pointers are still null. It doesn't reset the other
  // fields, so a new case needs Fresh and not just this.
  void Release() {
    VYR_FREE(definition.name, VyrCategoryObject);
    VYR_FREE(definition.firstInfoText, VyrCategoryObject);
    VYR_FREE(definition.secondInfoText, VyrCategoryObject);
    FreeObjectRefTexts(&texts);
  }

  void Fresh() {
    // Has to come before the memset calls: once the pointers are zeroed, the text they held can no
    // longer be freed.
    Release();
    memset(&definition, 0, sizeof definition);
    memset(&texts, 0, sizeof texts);
    // Zero would not do as the starting value, because it is a valid index, and -1 is what NULL
    // and names not found are stored as. With 99, a slot that was never written stands out.
    for (auto& set : definition.bitmaps) {
      for (int16_t& slot : set) slot = 99;
    }
    // S0 is stored as 0 and NULL as -1, so sounds need a starting value apart from both as well.
    for (int16_t& sound : definition.sounds) sound = 99;
  }

  // A converter that runs on a fresh definition and shows some of its fields.
  ConvertCase::Converter On(const char* name,
                            std::function<void(const char*, ObjectDefinition*)> convert,
                            std::function<std::string(const ObjectDefinition&)> show) {
    // The two functions are captured by value, since the parameters of On are gone by the time a
    // case runs. The order matters too: Fresh first, so that a converter lambda may then preset
    // fields of its own before it calls the converter.
    return {name, [this, convert, show](const char* token) {
              Fresh();
              convert(token, &definition);
              return show(definition);
            }};
  }

  // Shows the first slots of the main set. A count one larger than the number of slots an option
  // can write also shows that nothing was written just past them.
  static std::string Main(const ObjectDefinition& d, int count = ObjectBitmapCount) {
    return List(d.bitmaps[BitmapsMain], count);
  }
  // Its signature fits the show parameter of On, so the sound converters pass it directly instead
  // of a lambda.
  static std::string Sounds(const ObjectDefinition& d) { return List(d.sounds, ObjectSoundCount); }
  // Makes a null pointer visible as "none", which keeps it apart from the text "NULL" that an
  // option may hold. A std::string can't be built from a null pointer, so shown text fields go
  // through here.
  static std::string Held(const char* text) { return text == nullptr ? "none" : text; }

  // Zeroed from the start, because the first Fresh calls Release before it clears anything.
  ObjectDefinition definition{};
  ObjectRefTexts texts{};
};

using Definition = ObjectDefinition*;
using Shown = const ObjectDefinition&;

// Covers how an option's brackets are split. Commas separate values in a name, icon or map icon
// option, but belong to the text in an info text.
TEST_F(VyrConvertTextObjects, NamesTextsAndIcons) {
  const auto name = On(
      "CTOptionCloneName",
      [&](const char* t, Definition d) {
        // A text already present shows what a refused option does: "Old" stays when the number of
        // strings is wrong, and is replaced otherwise.
        VYR_STRALLOC(d->name, "Old", VyrCategoryObject);
        convert->CTOptionCloneName(t, d);
      },
      [](Shown d) { return Held(d.name); });
  // Both info texts are shown, so a converter that wrote to the wrong one would be noticed.
  const auto info1 = On(
      "CTOptionCloneTextInfo1",
      [&](const char* t, Definition d) {
        // With "Old" in place, empty brackets are seen to remove the text: the result is "none",
        // not "Old".
        VYR_STRALLOC(d->firstInfoText, "Old", VyrCategoryObject);
        convert->CTOptionCloneTextInfo1(t, d);
      },
      [](Shown d) { return Held(d.firstInfoText) + "|" + Held(d.secondInfoText); });
  // The first text should stay "none" here. Blanks inside the brackets are kept, so "( spaced )"
  // gives " spaced " with both blanks.
  const auto info2 = On(
      "CTOptionCloneTextInfo2",
      [&](const char* t, Definition d) { convert->CTOptionCloneTextInfo2(t, d); },
      [](Shown d) { return Held(d.firstInfoText) + "|" + Held(d.secondInfoText); });
  // B1 becomes index 1 and NULL becomes -1. With one part instead of two neither field is written,
  // so both keep the 0 from Fresh.
  const auto icons = On(
      "CTOptionCloneIcons", [&](const char* t, Definition d) { convert->CTOptionCloneIcons(t, d); },
      [](Shown d) { return Text(d.icon) + "," + Text(d.alternateIcon); });
  // Three parts are refused as a whole; the first two are not taken, and both fields stay 0.
  const auto mapIcons = On(
      "CTMapIcons", [&](const char* t, Definition d) { convert->CTMapIcons(t, d); },
      [](Shown d) { return List(d.mapIcons, ObjectMapIconCount); });
  // A name longer than 14 characters is reported but stored in full, so that message does not mean
  // the name was rejected. An option without brackets gives the text "NULL_STRING" along with the
  // message for a malformed option.
  RunCases({
      {name, "NAME=(Short Sword)", "Short Sword", {}},
      {name,
       "NAME=(Extremely long name)",
       "Extremely long name",
       {"Found 19 characters of text in the name \"Extremely long name\". Expected 14 characters "
        "or fewer.\n"}},
      {name,
       "NAME=(Sword, sharp)",
       "Old",
       {"Found 2 strings. Expecting 1 string containing the name of this new object."}},
      {name,
       "NAME=()",
       "Old",
       {"Found 0 strings. Expecting 1 string containing the name of this new object."}},
      {info1, "TEXT_INFO1=(A blade, sharp.)", "A blade, sharp.|none", {}},
      {info1, "TEXT_INFO1=()", "none|none", {}},
      {info1, "TEXT_INFO1", "NULL_STRING|none", {Malformed("TEXT_INFO1", "TEXT_INFO1")}},
      {info2, "TEXT_INFO2=( spaced )", "none| spaced ", {}},
      {icons, "ICONS=(B1,NULL)", "1,-1", {}},
      {icons,
       "ICONS=(B1)",
       "0,0",
       {"Cloned icon string \"ICONS=(B1)\" not supported. Expecting two bitmaps identifiers for "
        "the "
        "main icon and an alternate (or NULL). e.g. ICONS=(BITMAP_ICON_MAIN,BITMAP_ICON_ALT)."}},
      {mapIcons, "MAP_ICONS=(B3,B4)", "3,4", {}},
      {mapIcons,
       "MAP_ICONS=(B3,B4,B5)",
       "0,0",
       {"Magic map icons string \"MAP_ICONS=(B3,B4,B5)\" not supported. Expecting 2 parameters "
        "e.g. MAP_ICONS=(bbb,bbb) where bbb is a bitmap or NULL."}},
  });
}

// Fixes which slot each bitmap option writes. The slot numbers are shared between kinds of object:
// slot 0 holds FRONT for monsters, doors, clouds and walls, while slot 1 holds BACK for a monster
// and SIDE for a wall.
TEST_F(VyrConvertTextObjects, Bitmaps) {
  // FRONT, BACK, SIDE and ATTACK go to slots 0 to 3; the fifth slot shown must stay 99.
  const auto monster = On(
      "CTOptionCloneMonsterBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterBitmaps(t, d); },
      [](Shown d) { return Main(d, 5); });
  // All 15 slots are shown, since these three bitmaps go to slots 10 to 12, after those for the
  // other attacks.
  const auto attackMovement = On(
      "CTOptionCloneMonsterBitmapsAttackMovement",
      [&](const char* t, Definition d) {
        convert->CTOptionCloneMonsterBitmapsAttackMovement(t, d);
      },
      [](Shown d) { return Main(d); });
  // The slots shown include 4 to 6, those of the close attack, which a refused ranged option must
  // leave alone. This option needs exactly three bitmaps; with two, none is stored.
  const auto attackRanged = On(
      "CTOptionCloneMonsterBitmapsAttackRanged",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterBitmapsAttackRanged(t, d); },
      [](Shown d) { return Main(d, 7); });
  // A door takes FRONT alone, in slot 0; slot 1 is shown to prove that SIDE is refused without
  // being stored.
  const auto door = On(
      "CTOptionCloneDoorBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneDoorBitmaps(t, d); },
      [](Shown d) { return Main(d, 2); });
  // FRONT goes to slot 0 and HAZE_1 to HAZE_3 go to the slots of the same numbers.
  const auto cloud = On(
      "CTOptionCloneCloudBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneCloudBitmaps(t, d); },
      [](Shown d) { return Main(d, 5); });
  // The three flying views go to slots 1 to 3. Slot 0 stays 99, because a spell has no FRONT
  // option.
  const auto spell = On(
      "CTOptionCloneSpellBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneSpellBitmaps(t, d); },
      [](Shown d) { return Main(d, 5); });
  // DUNGEON fills slots 0 to 3 with one bitmap, and a flying option replaces its own slot:
  // DUNGEON:B5 with FLYING_TO:B1 gives 5,5,1,5. The inventory view is a separate field, which
  // starts at 0 and not at 99.
  const auto standard = On(
      "CTOptionCloneStandardBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneStandardBitmaps(t, d); },
      [](Shown d) { return Main(d, 5) + "|" + Text(d.inventoryView); });
  // Slots 0 to 5 take FRONT, SIDE, FRONTALT, SIDEALT, RIGHT and RIGHTALT in that order, which is
  // not the order of the message. The two inventory views are fields outside the table.
  const auto wall = On(
      "CTOptionCloneWallBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneWallBitmaps(t, d); },
      [](Shown d) {
        return Main(d, 7) + "|" + Text(d.inventoryView) + "," + Text(d.alternateInventoryView);
      });
  // One SIDE option fills two slots, because the same bitmap serves left and right: SIDE0 goes to
  // 12 and 14, SIDE1 to 9 and 11, SIDE3 to 2 and 4. FRONT1 to FRONT3 go to slots 10, 7 and 3.
  const auto floor = On(
      "CTOptionCloneFloorBitmaps",
      [&](const char* t, Definition d) { convert->CTOptionCloneFloorBitmaps(t, d); },
      [](Shown d) { return Main(d); });
  // This converter gets one set of the table instead of the definition, and the option name as an
  // argument. Left and right are separate here: LEFT3 goes to slot 2 and RIGHT3 to slot 4, the two
  // that SIDE3 fills together. The value after the bar is slot 0 of the main set, which must stay
  // 99.
  const auto west = On(
      "CTOptionCloneFloorBitmapsAsymmetric BITMAPS_WEST",
      [&](const char* t, Definition d) {
        convert->CTOptionCloneFloorBitmapsAsymmetric("BITMAPS_WEST", t, d->bitmaps[BitmapsWest]);
      },
      [](Shown d) { return List(d.bitmaps[BitmapsWest], ObjectBitmapCount) + "|" + Main(d, 1); });
  // The message quotes the one option that was refused. Options before it are kept, so FRONT:B1 is
  // still stored as 1.
  const std::string monsterMessage =
      "Cloned monster bitmap option \"TOP:B2\" not supported. Expecting one or more of FRONT:bbb, "
      "BACK:bbb, SIDE:bbb and ATTACK:bbb where bbb is a bitmap Unique Identifier.";
  const std::string floorMessage =
      "Cloned floor object bitmap option \"LEFT0:B1\" not supported. Expecting one or more of "
      "FRONT0:bbb, FRONT1:bbb, FRONT2:bbb, FRONT3:bbb, SIDE0:bbb, SIDE1:bbb, SIDE2:bbb and "
      "SIDE3:bbb where bbb is a bitmap Unique Identifier.";
  // Repeated options are reported in a list of their own, after the list of refused input, and the
  // later one wins: FRONT:B1,FRONT:B2 leaves 2. A bitmap name that isn't found is stored as -1, so
  // the slot does not keep its earlier value.
  RunCases({
      {monster, "BITMAPS=(FRONT:B1,BACK:B2,SIDE:B3,ATTACK:B4)", "1,2,3,4,99", {}},
      {monster, "BITMAPS=(FRONT:B1,TOP:B2)", "1,99,99,99,99", {monsterMessage}},
      {monster, "BITMAPS=(FRONT:B1,FRONT:B2)", "2,99,99,99,99", {}, {Duplicate("FRONT")}},
      {monster, "BITMAPS=(FRONT:NO_SUCH)", "-1,99,99,99,99", {NotFound("Bitmap", "NO_SUCH")}},
      {attackMovement,
       "BITMAPS_ATTACK_MOVEMENT=(B1,B2,B3)",
       "99,99,99,99,99,99,99,99,99,99,1,2,3,99,99",
       {}},
      {attackRanged,
       "BITMAPS_ATTACK_RANGED=(B1,B2)",
       "99,99,99,99,99,99,99",
       {"Expecting a 3 bitmap unique identifiers. For example, "
        "BITMAPS_ATTACK_RANGED=(xxx,xxx,xxx)."}},
      {door, "BITMAPS=(FRONT:B1)", "1,99", {}},
      {door,
       "BITMAPS=(SIDE:B1)",
       "99,99",
       {"Cloned door bitmap option \"SIDE:B1\" not supported. Expecting FRONT:bbb where bbb is a "
        "bitmap Unique Identifier."}},
      {cloud, "BITMAPS=(FRONT:B1,HAZE_1:B2,HAZE_2:B3,HAZE_3:B4)", "1,2,3,4,99", {}},
      {cloud,
       "BITMAPS=(HAZE:B1)",
       "99,99,99,99,99",
       {"Cloned cloud bitmap option \"HAZE:B1\" not supported. Expecting one or more of FRONT:bbb, "
        "HAZE_1:bbb, HAZE_2:bbb and HAZE_3:bbb where bbb is a bitmap Unique Identifier."}},
      {spell, "BITMAPS=(FLYING_FROM:B1,FLYING_TO:B2,FLYING_SIDE:B3)", "99,1,2,3,99", {}},
      {spell,
       "BITMAPS=(FRONT:B1)",
       "99,99,99,99,99",
       {"Cloned spell bitmap option \"FRONT:B1\" not supported. Expecting one or more of "
        "FLYING_FROM:bbb, FLYING_TO:bbb and FLYING_SIDE:bbb where bbb is a bitmap Unique "
        "Identifier."}},
      {standard, "BITMAPS=(DUNGEON:B5,INVENTORY_VIEW:B6)", "5,5,5,5,99|6", {}},
      {standard, "BITMAPS=(DUNGEON:B5,FLYING_TO:B1)", "5,5,1,5,99|0", {}},
      {standard,
       "BITMAPS=(FRONT:B1,FLYING_FROM:B2,FLYING_TO:B3,FLYING_SIDE:B4,SIDE:B5)",
       "1,2,3,4,99|0",
       {"Cloned standard object bitmap option \"SIDE:B5\" not supported. Expecting one of either "
        "(DUNGEON:bbb and INVENTORY_VIEW:bbb) or (FRONT:bbb, FLYING_FROM:bbb, FLYING_TO:bbb, "
        "FLYING_SIDE:bbb and INVENTORY_VIEW:bbb) where bbb is a bitmap Unique Identifier."}},
      {wall,
       "BITMAPS=(FRONT:B1,SIDE:B2,FRONTALT:B3,SIDEALT:B4,RIGHT:B5,RIGHTALT:B6,INVENTORY_VIEW:B7,"
       "INVENTORY_VIEW_ALT:B8)",
       "1,2,3,4,5,6,99|7,8",
       {}},
      {wall,
       "BITMAPS=(LEFT:B1)",
       "99,99,99,99,99,99,99|0,0",
       {"Cloned wall object bitmap option \"LEFT:B1\" not supported. Expecting one or more of "
        "FRONT:bbb, SIDE:bbb, RIGHT:bbb, FRONTALT:bbb, SIDEALT:bbb, RIGHTALT:bbb, "
        "INVENTORY_VIEW:bbb or INVENTORY_VIEW_ALT:bbb where bbb is a bitmap Unique Identifier."}},
      // Slots 13 and 0 for the nearest front view, 6 and 8 for the sides of row 2.
      {floor, "BITMAPS=(FRONT0:B1,SIDE2:B2)", "1,99,99,99,99,99,2,99,2,99,99,99,99,1,99", {}},
      {floor,
       "BITMAPS=(FRONT1:B1,FRONT2:B2,FRONT3:B3,SIDE0:B4,SIDE1:B5,SIDE3:B6)",
       "99,99,6,3,6,99,99,2,99,5,1,5,4,99,4",
       {}},
      {floor, "BITMAPS=(LEFT0:B1)", "99,99,99,99,99,99,99,99,99,99,99,99,99,99,99", {floorMessage}},
      // Slot 69 of the whole table: the west set begins at slot 60.
      {west, "BITMAPS_WEST=(LEFT1:B3)", "99,99,99,99,99,99,99,99,99,3,99,99,99,99,99|99", {}},
      {west,
       "BITMAPS_WEST=(FRONT0:B1,RIGHT3:B2,LEFT3:B4,FRONT2:B5)",
       "1,99,4,99,2,99,99,5,99,99,99,99,99,1,99|99",
       {}},
      {west,
       "BITMAPS_WEST=(SIDE0:B1)",
       "99,99,99,99,99,99,99,99,99,99,99,99,99,99,99|99",
       {"Cloned floor object asymmetric bitmap option \"SIDE0:B1\" not supported. Expecting one or "
        "more of FRONT0:bbb, FRONT1:bbb, FRONT2:bbb, FRONT3:bbb, LEFT0:bbb, LEFT1:bbb, LEFT2:bbb, "
        "LEFT3:bbb, RIGHT0:bbb, RIGHT1:bbb, RIGHT2:bbb and RIGHT3:bbb where bbb is a bitmap Unique "
        "Identifier."}},
  });
}

// Runs two converters on the same definition without a reset between them, to show that neither
// writes over the other: close attacks use slots 4 to 6, ranged ones 7 to 9.
TEST_F(VyrConvertTextObjects, CloseAndRangedAttackBitmapsKeepTheirOwnSlots) {
  // Needed here because the converters are called directly and not through On, which would
  // otherwise do the reset.
  Fresh();
  convert->CTOptionCloneMonsterBitmapsAttackClose("BITMAPS_ATTACK_CLOSE=(B1,B2,B3)", &definition);
  EXPECT_EQ(Main(definition, 10), "99,99,99,99,1,2,3,99,99,99");
  convert->CTOptionCloneMonsterBitmapsAttackRanged("BITMAPS_ATTACK_RANGED=(B4,B5,B6)", &definition);
  // The first three bitmaps are checked again, as the second converter could have overwritten
  // them.
  EXPECT_EQ(Main(definition, 10), "99,99,99,99,1,2,3,4,5,6");
  // Matching slots are not enough: RunCases is not used here, so reported messages have to be
  // checked by hand.
  EXPECT_TRUE(Criticals().empty());
}

// The hit sounds have the same slots for doors and monsters, while slot 0 depends on the kind of
// object: OPEN for a door, MOVE for a monster and HIT for a standard object.
TEST_F(VyrConvertTextObjects, Sounds) {
  // OPEN, OBSTRUCTED and HIT_BY_FORCE go to slots 0 to 2, BLUNT to LIGHT to slots 3 to 10, and
  // POISON and WAMNI to 11 and 12. Two cases cover them all, because slots left at 99 in one are
  // filled in the other.
  const auto door = On(
      "CTOptionCloneDoorSound",
      [&](const char* t, Definition d) { convert->CTOptionCloneDoorSound(t, d); }, Sounds);
  // MOVE and ATTACK take the slots that OPEN and OBSTRUCTED have on a door, so a door's option has
  // to be refused here instead of landing in a monster's slot.
  const auto monster = On(
      "CTOptionCloneMonsterSounds",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterSounds(t, d); }, Sounds);
  // A standard object has the single sound HIT; even the hit sounds of doors and monsters are
  // refused.
  const auto standard = On(
      "CTOptionCloneStandardSounds",
      [&](const char* t, Definition d) { convert->CTOptionCloneStandardSounds(t, d); }, Sounds);
  // A spell accepts no sounds. A repeated option is still noticed as a duplicate, and both copies
  // are refused with their own message.
  const auto spell = On(
      "CTOptionCloneSpellSounds",
      [&](const char* t, Definition d) { convert->CTOptionCloneSpellSounds(t, d); }, Sounds);
  // One 99 for each of the 13 sound slots; it has to grow if ObjectSoundCount does.
  const std::string untouched = "99,99,99,99,99,99,99,99,99,99,99,99,99";
  RunCases({
      {door,
       "SOUNDS=(OPEN:S1,OBSTRUCTED:S2,HIT_BY_FORCE:S3,HIT_BY_POISON:S4,HIT_BY_WAMNI:S5)",
       "1,2,3,99,99,99,99,99,99,99,99,4,5",
       {}},
      {door,
       "SOUNDS=(HIT_BY_BLUNT:S1,HIT_BY_SHARP:S2,HIT_BY_SKILL:S3,HIT_BY_SMITE:S4,HIT_BY_MAGIC:S5,"
       "HIT_BY_GHOST:S6,HIT_BY_FIRE:NULL,HIT_BY_LIGHT:S0)",
       "99,99,99,1,2,3,4,5,6,-1,0,99,99",
       {}},
      {door,
       "SOUNDS=(MOVE:S1)",
       untouched,
       {"Cloned door sound option \"MOVE:S1\" not supported. Expecting one or more of OPEN:sss, "
        "HIT_BY_FORCE:sss, HIT_BY_BLUNT:sss, HIT_BY_SHARP:sss, HIT_BY_SKILL:sss, HIT_BY_SMITE:sss, "
        "HIT_BY_MAGIC:sss, HIT_BY_GHOST:sss, HIT_BY_FIRE:sss, HIT_BY_LIGHT:sss, HIT_BY_POISON:sss "
        "or HIT_BY_WAMNI:sss, where sss is a sound Unique Identifier."}},
      {monster,
       "SOUNDS=(MOVE:S1,ATTACK:S2,HIT_BY_SMITE:S3)",
       "1,2,99,99,99,99,3,99,99,99,99,99,99",
       {}},
      {monster,
       "SOUNDS=(OPEN:S1)",
       untouched,
       {"Cloned monster sound option \"OPEN:S1\" not supported. Expecting one or more of MOVE:sss, "
        "ATTACK:xxx, HIT_BY_FORCE:sss, HIT_BY_BLUNT:sss, HIT_BY_SHARP:sss, HIT_BY_SKILL:sss, "
        "HIT_BY_SMITE:sss, HIT_BY_MAGIC:sss, HIT_BY_GHOST:sss, HIT_BY_FIRE:sss, HIT_BY_LIGHT:sss, "
        "HIT_BY_POISON:sss or HIT_BY_WAMNI:sss, where sss is a sound Unique Identifier."}},
      {standard, "SOUNDS=(HIT:S2)", "2,99,99,99,99,99,99,99,99,99,99,99,99", {}},
      {standard,
       "SOUNDS=(HIT_BY_FORCE:S2)",
       untouched,
       {"Cloned standard object sound option \"HIT_BY_FORCE:S2\" not supported. Expecting HIT:sss "
        "where sss is a sound Unique Identifier."}},
      {spell,
       "SOUNDS=(HIT:S1,HIT:S2)",
       untouched,
       {"Cloned spell sounds option \"HIT:S1\" not supported. Not expecting any additional "
        "sounds.",
        "Cloned spell sounds option \"HIT:S2\" not supported. Not expecting any additional "
        "sounds."},
       {Duplicate("HIT")}},
  });
}

// Several stored values here are 0, the same as a cleared field. The lambdas therefore preset such
// fields to 9 after Fresh, so that a stored 0 differs from no change.
TEST_F(VyrConvertTextObjects, DoorFloorAndWallProperties) {
  const auto opens = On(
      "CTOptionCloneDoorStyle",
      [&](const char* t, Definition d) {
        // UP is stored as 0, so without this preset the case for UP would pass even if nothing
        // were written. The 9 also shows that an unknown style, or two styles at once, leaves the
        // field alone.
        d->style = 9;
        convert->CTOptionCloneDoorStyle(t, d);
      },
      [](Shown d) { return Text(d.style); });
  // The state is stored as 8 for OPEN, 0 for CLOSED and 255 for HACKED. Strengths are held within
  // 0 to 100, so 150 is reported and stored as 100.
  const auto door = On(
      "CTOptionCloneDoorProperties",
      [&](const char* t, Definition d) {
        // BLOCKS_MISSILES:TRUE is stored in shape as 0, which a cleared field would already show.
        d->shape = 9;
        d->doorDefaultState = 9;
        convert->CTOptionCloneDoorProperties(t, d);
      },
      [](Shown d) {
        return Text(d.shape) + "," + Text(d.doorDefaultState) + "," + Text(d.bashStrength) + "," +
               Text(d.fireStrength);
      });
  // The ceiling object is held by name in texts and is not looked up, so LATER_OBJECT gives no
  // message. The wallset is looked up at once: NULL gives -1 without a message, and an unknown
  // name gives -1 with one.
  const auto floor = On(
      "CTOptionCloneFloorProperties",
      [&](const char* t, Definition d) {
        // MOVABLE:FALSE is stored as 0, so the preset tells it apart from MOVABLE:YES, which is
        // refused and leaves the 9.
        d->flags[FlagMovable] = 9;
        convert->CTOptionCloneFloorProperties(t, d, &texts);
      },
      [&](Shown d) {
        return Held(texts.ceilingObject) + "," + Text(d.defaultWallset) + "," +
               Text(d.defaultStrength) + "," + Text(d.flags[FlagMovable]);
      });
  // FOUNTAIN_GULP is stored in sound slot 0 and MIRROR_TYPE in style, the field that holds the
  // opening style of a door.
  const auto wall = On(
      "CTOptionCloneWallProperties",
      [&](const char* t, Definition d) {
        // RESURRECT_OR_REINCARNATE is stored as 0, RESURRECT_ONLY as 1 and REINCARNATE_ONLY as 2;
        // the 9 keeps the first of them apart from a refused type.
        d->style = 9;
        convert->CTOptionCloneWallProperties(t, d);
      },
      [](Shown d) {
        return Text(d.sounds[0]) + "," + Text(d.defaultWallset) + "," + Text(d.style);
      });
  // The order of the words matches the stored numbers seen in the cases: UP is 0, LEFTANDRIGHT is
  // 5 and FADE is 7.
  const std::string doorStyleMessage =
      "Cloned door properties option \"SIDEWAYS\" not supported. Expecting one of UP, DOWN, "
      "UPANDDOWN, LEFT, RIGHT, LEFTANDRIGHT, QUARTERS or FADE.";
  const std::string doorMessage =
      "Cloned door properties option \"DEFAULT_STATE:AJAR\" not supported. Expecting "
      "BLOCKS_MISSILES:bbb, DEFAULT_STATE:ddd, DEFAULT_STRENGTH_BASH:iii or "
      "DEFAULT_STRENGTH_FIRE:iii where bbb is either TRUE or FALSE, ddd is one of OPEN, CLOSED or "
      "HACKED and iii is an integer.";
  const std::string floorMessage =
      "Cloned floor properties option \"MOVABLE:YES\" not supported. Expecting one or more of "
      "CEILING:ooo or DEFAULT_WALLSET:www where ooo is an object Unique Identifier and www is a "
      "wallset Unique Identifier.";
  const std::string wallMessage =
      "Cloned wall properties option \"MIRROR_TYPE:NONE\" not supported. Expecting one or more of "
      "FOUNTAIN_GULP:sss, DEFAULT_WALLSET:www or MIRROR_TYPE:ttt where sss is a sound Unique "
      "Identifier, www is a wallset Unique Identifier, and ttt is RESURRECT_OR_REINCARNATE, "
      "RESURRECT_ONLY or REINCARNATE_ONLY.";
  // Numbers are read from their leading digits, so DEFAULT_STRENGTH:12abc is stored as 12 without
  // a message. A refused option does not stop the ones beside it: with MOVABLE:YES refused, the
  // wallset is still written.
  RunCases({
      {opens, "OPENS=(LEFTANDRIGHT)", "5", {}},
      {opens, "OPENS=(UP)", "0", {}},
      {opens, "OPENS=(FADE)", "7", {}},
      {opens, "OPENS=(SIDEWAYS)", "9", {doorStyleMessage}},
      {opens,
       "OPENS=(UP,DOWN)",
       "9",
       {"Found 2 strings. Expecting 1 string containing the opening style of the door."}},
      // The field says whether missiles pass.
      {door, "PROPERTIES=(BLOCKS_MISSILES:TRUE)", "0,9,0,0", {}},
      {door, "PROPERTIES=(BLOCKS_MISSILES:FALSE,DEFAULT_STATE:HACKED)", "1,255,0,0", {}},
      {door, "PROPERTIES=(DEFAULT_STATE:OPEN)", "9,8,0,0", {}},
      {door, "PROPERTIES=(DEFAULT_STATE:CLOSED)", "9,0,0,0", {}},
      {door,
       "PROPERTIES=(DEFAULT_STRENGTH_BASH:40,DEFAULT_STRENGTH_FIRE:150)",
       "9,9,40,100",
       {"String \"150\" not supported. Expecting an integer in the range 0 to 100."}},
      {door, "PROPERTIES=(DEFAULT_STATE:AJAR)", "9,9,0,0", {doorMessage}},
      {floor,
       "PROPERTIES=(CEILING:LATER_OBJECT,DEFAULT_WALLSET:W1,DEFAULT_STRENGTH:12abc,MOVABLE:TRUE)",
       "LATER_OBJECT,1,12,1",
       {}},
      {floor, "PROPERTIES=(MOVABLE:FALSE,DEFAULT_WALLSET:NULL)", "none,-1,0,0", {}},
      {floor,
       "PROPERTIES=(DEFAULT_WALLSET:NO_SUCH,MOVABLE:YES)",
       "none,-1,0,9",
       {"Wallset not found - NO_SUCH", floorMessage}},
      {wall, "PROPERTIES=(FOUNTAIN_GULP:S2,MIRROR_TYPE:REINCARNATE_ONLY)", "2,0,2", {}},
      {wall, "PROPERTIES=(DEFAULT_WALLSET:W1,MIRROR_TYPE:RESURRECT_ONLY)", "99,1,1", {}},
      {wall, "PROPERTIES=(MIRROR_TYPE:RESURRECT_OR_REINCARNATE)", "99,0,0", {}},
      {wall, "PROPERTIES=(MIRROR_TYPE:NONE)", "99,0,9", {wallMessage}},
  });
}

// Covers properties that are scaled or limited when stored. Weight and health are kept in tenths,
// and both stop at the largest int instead of overflowing.
TEST_F(VyrConvertTextObjects, StandardMonsterCloudAndSpellProperties) {
  // The fraction beyond tenths is cut off, not rounded: 2.55 becomes 25. Text that is no number
  // counts as 0 and gives no message.
  const auto standard = On(
      "CTOptionCloneStandardProperties",
      [&](const char* t, Definition d) { convert->CTOptionCloneStandardProperties(t, d); },
      [](Shown d) {
        return Text(d.weight) + "," + Text(d.defaultCharge) + "," + Text(d.defaultLifetime) + "," +
               Text(d.drag) + "," + Text(d.defence) + "," + Text(d.lightMinimum) + "," +
               Text(d.lightMaximum);
      });
  // Health is written in whole points and stored in tenths, so 25 becomes 250. A leading zero
  // doesn't change the base, and trailing letters are ignored: 025x gives 250 too.
  const auto monster = On(
      "CTOptionCloneMonsterProperties",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterProperties(t, d); },
      [](Shown d) { return Text(d.defaultStrength); });
  // A cloud accepts no properties, not even the health a monster has. Empty brackets are fine and
  // give no message.
  const auto cloud = On(
      "CTOptionCloneCloudProperties",
      [&](const char* t, Definition d) { convert->CTOptionCloneCloudProperties(t, d); },
      [](Shown d) { return Text(d.defaultStrength); });
  // An option without a colon is refused with the same kind of message as a complete one, and the
  // strength stays 0.
  const auto spell = On(
      "CTOptionCloneSpellProperties",
      [&](const char* t, Definition d) { convert->CTOptionCloneSpellProperties(t, d); },
      [](Shown d) { return Text(d.defaultStrength); });
  // A message doesn't mean the value was dropped. A lifetime of 40000 is reported and then stored
  // in 16 bits, which gives 40000 - 65536 = -25536, and a drag of -1 is reported and stored as -1.
  // Callers can't take a stored value as proof of good input.
  RunCases({
      {standard, "PROPERTIES=(WEIGHT:2.55)", "25,0,0,0,0,0,0", {}},
      {standard, "PROPERTIES=(WEIGHT:3)", "30,0,0,0,0,0,0", {}},
      {standard, "PROPERTIES=(WEIGHT:heavy)", "0,0,0,0,0,0,0", {}},
      // A weight beyond the int range stops at the largest.
      {standard, "PROPERTIES=(WEIGHT:1e300)", "2147483647,0,0,0,0,0,0", {}},
      {standard,
       "PROPERTIES=(DEFAULT_CHARGE:3,DEFAULT_LIFETIME:40000,DRAG:-1,DEFENCE:7,LIGHTMIN:1,"
       "LIGHTMAX:2)",
       "0,3,-25536,-1,7,1,2",
       {"String \"40000\" not supported. Expecting a integer between 32767 and -32767.",
        "String \"-1\" not supported. Expecting an integer with a value 0 or greater."}},
      {standard,
       "PROPERTIES=(HEAVY:1)",
       "0,0,0,0,0,0,0",
       {"Cloned standard object properties option \"HEAVY:1\" not supported. Expecting one or "
        "more of WEIGHT:nnn, DEFAULT_CHARGE:iii, DEFAULT_LIFETIME:iii, DRAG:iii, DEFENCE:iii, "
        "LIGHTMIN:iii and LIGHTMAX:iii where nnn is a floating point number and iii is an "
        "integer."}},
      {monster, "PROPERTIES=(DEFAULT_HEALTH:25)", "250", {}},
      {monster, "PROPERTIES=(DEFAULT_HEALTH:025x)", "250", {}},
      // Health beyond the int range in tenths stops at the largest.
      {monster, "PROPERTIES=(DEFAULT_HEALTH:999999999999)", "2147483647", {}},
      {monster,
       "PROPERTIES=(HEALTH:25)",
       "0",
       {"Cloned monster properties option \"HEALTH:25\" not supported. Expecting "
        "DEFAULT_HEALTH:iii where iii is an integer."}},
      {cloud,
       "PROPERTIES=(DEFAULT_HEALTH:25)",
       "0",
       {"Cloned cloud object properties option \"DEFAULT_HEALTH:25\" not supported. None "
        "expected."}},
      {cloud, "PROPERTIES=()", "0", {}},
      {spell,
       "PROPERTIES=(X)",
       "0",
       {"Cloned spell properties option \"X\" not supported. Not expecting any additional "
        "properties."}},
  });
}

// Numbers out of range are reported and pulled to the nearest limit here, and the options around
// them are still converted.
TEST_F(VyrConvertTextObjects, MonsterDamageStatsAndBody) {
  // The factors are stored in the order BLUNT, SHARP, FIREBALL, LIGHTNING, POISONCLOUD,
  // POISONBLOB, WAMNI, whatever order the text uses. The accepted word is FIREBALL; FIRE is
  // refused.
  const auto damagedBy = On(
      "CTOptionCloneMonsterDamagedBy",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterDamagedBy(t, d); },
      [](Shown d) { return List(d.damageFactors, ObjectDamageFactorCount); });
  // Numbers stand before the bar and the TRUE or FALSE fields after it, without commas, so
  // "1111111" means that all seven are set.
  const auto stats = On(
      "CTOptionCloneMonsterStats",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterStats(t, d); },
      [](Shown d) {
        // Movement may be -1, so its range is -1 to 9999 and -2 becomes -1. The number per tile
        // has the range 1 to 4, so 5 becomes 4, but it stays 0 when the option doesn't name it.
        return List(&d.movement, 1) + "," + Text(d.jiggle) + "," + Text(d.flip) + "," +
               Text(d.numberPerTile) + "," + Text(d.viewRange) + "," + Text(d.attackRange) + "," +
               Text(d.height) + "," + Text(d.poisonousness) + "," + Text(d.fearfulness) + "|" +
               Text(d.flying) + Text(d.ghostly) + Text(d.softBody) + Text(d.invincible) +
               Text(d.evadesFlyingItems) + Text(d.attacksParty) + Text(d.attacksMonsters);
      });
  // The six body parts are object names and go to texts, while the minimum and maximum go to the
  // definition, so the converter needs both.
  const auto body = On(
      "CTOptionCloneMonsterBody",
      [&](const char* t, Definition d) { convert->CTOptionCloneMonsterBody(t, d, &texts); },
      [&](Shown d) {
        // NULL, "-" and names that aren't defined are held as written, and the same object may be
        // named twice. A part never set shows as "none".
        std::string parts;
        for (const char* part : texts.bodyParts) parts += Held(part) + ",";
        return parts + Text(d.bodyMinimum) + "," + Text(d.bodyMaximum);
      });
  const std::string damagedMessage =
      "Cloned monster damaged option \"FIRE:5\" not supported. Expecting one or more of BLUNT:nnn, "
      "SHARP:nnn, FIRE:nnn, LIGHTNING:nnn, POISONCLOUD:nnn, POISONBLOB:nnn, WAMNI:nnn where nnn "
      "is a integer from 0 to 9999.";
  const std::string statsMessage =
      "Cloned monster damaged option \"SPEED:3\" not supported. Expecting one or more of "
      "MOVEMENT:nnn, JIGGLE:nnn, FLIP:nnn, NUMBER:nnn, VIEWRANGE:nnn, ATTACKRANGE:nnn, "
      "HEIGHT:nnn, FEARFULNESS:nnn, POISONOUSNESS:nnn, FLYING:bbb, SOFTBODY:bbb, INVINCIBLE:bbb, "
      "ATTACKS_PARTY:bbb, ATTACKS_MONSTERS:bbb or GHOSTLY:bbb where nnn is a integer and bbb is "
      "either TRUE or FALSE.";
  // The option has no names for its values, so their positions count: six objects first, then the
  // two integers. With four values there is no telling what is missing, and nothing is stored.
  const std::string bodyMessage =
      "Expecting 6 Unique Identifiers of objects that make up the monsters body followed by 2 "
      "integers; the minimum and maximum numbers of each body part dropped on the monsters death.";
  // The two refused cases with several messages list them in the order of the options in the text,
  // the out-of-range numbers first and the unknown word last.
  RunCases({
      {damagedBy,
       "DAMAGEDBY=(BLUNT:1,SHARP:2,FIREBALL:3,LIGHTNING:4,POISONCLOUD:5,POISONBLOB:6,WAMNI:7)",
       "1,2,3,4,5,6,7",
       {}},
      {damagedBy,
       "DAMAGEDBY=(WAMNI:10000,FIRE:5)",
       "0,0,0,0,0,0,9999",
       {"String \"10000\" not supported. Expecting an integer in the range 0 to 9999.",
        damagedMessage}},
      {stats,
       "STATS=(MOVEMENT:-1,JIGGLE:20,FLIP:9999,NUMBER:3,VIEWRANGE:4,ATTACKRANGE:1,HEIGHT:2,"
       "POISONOUSNESS:8,FEARFULNESS:6)",
       "-1,20,9999,3,4,1,2,8,6|0000000",
       {}},
      {stats,
       "STATS=(FLYING:TRUE,GHOSTLY:TRUE,SOFTBODY:TRUE,INVINCIBLE:TRUE,EVADES_FLYING_ITEMS:TRUE,"
       "ATTACKS_PARTY:TRUE,ATTACKS_MONSTERS:TRUE)",
       "0,0,0,0,0,0,0,0,0|1111111",
       {}},
      {stats,
       "STATS=(NUMBER:5,MOVEMENT:-2,SPEED:3)",
       "-1,0,0,4,0,0,0,0,0|0000000",
       {"String \"5\" not supported. Expecting an integer in the range 1 to 4.",
        "String \"-2\" not supported. Expecting an integer in the range -1 to 9999.",
        statsMessage}},
      {body, "BODY=(O0,O1,LATER,NULL,-,O0,1,3)", "O0,O1,LATER,NULL,-,O0,1,3", {}},
      {body, "BODY=(O0,O1,1,3)", "none,none,none,none,none,none,0,0", {bodyMessage}},
  });
}

// Two kinds of storage are checked: a mask in which options change single bits, and arrays in
// which options own fixed ranges of slots.
TEST_F(VyrConvertTextObjects, ShapeAndBonuses) {
  const auto shape = On(
      "CTShape (bits 0x20 and 0x100 set)",
      [&](const char* t, Definition d) {
        // Bits set beforehand show that the converter changes just the bits of the options named,
        // instead of building the mask anew. Adding EQUIPPED_ON_NECK, bit 0x10, to 0x120 gives
        // 0x130.
        d->shape = 0x120;
        convert->CTShape(t, d);
      },
      [](Shown d) {
        // Sixteen characters are enough for a 32-bit value in this format: "0x", eight digits and
        // the closing zero make eleven.
        char mask[16];
        snprintf(mask, sizeof mask, "%#x", static_cast<unsigned>(d.shape));
        return std::string(mask) + "," + Text(d.size) + "," + Text(d.containerKind) + "," +
               Text(d.capacity);
      });
  // The three bonus lists share one array of 15: stats use slots 2 to 4, experience 5 to 8 and
  // attributes 9 to 14. The whole array is shown, so a value in a neighbour's range would be seen.
  const auto stats = On(
      "CTBonusStats", [&](const char* t, Definition d) { convert->CTBonusStats(t, d); },
      [](Shown d) { return List(d.bonuses, ObjectBonusCount); });
  // Needs exactly four values, and they may be negative: -4 is stored in slot 8 without a message.
  const auto experience = On(
      "CTBonusExp", [&](const char* t, Definition d) { convert->CTBonusExp(t, d); },
      [](Shown d) { return List(d.bonuses, ObjectBonusCount); });
  // Six values fill slots 9 to 14, the end of the array. A seventh would lie past it, so seven
  // values are refused as a whole.
  const auto attributes = On(
      "CTBonusAttrs", [&](const char* t, Definition d) { convert->CTBonusAttrs(t, d); },
      [](Shown d) { return List(d.bonuses, ObjectBonusCount); });
  // These options are spread over four places: FOOD and WATER take slots 0 and 1 of the bonuses,
  // POISON and ATTACK have fields of their own, and the other six fill furtherBonuses.
  const auto other = On(
      "CTBonusOther", [&](const char* t, Definition d) { convert->CTBonusOther(t, d); },
      [](Shown d) {
        return List(d.bonuses, 2) + "|" + Text(d.poison) + "|" +
               List(d.furtherBonuses, ObjectFurtherBonusCount) + "|" + Text(d.attack);
      });
  // YES is not taken as TRUE: the option is refused and its bit stays as it was.
  const std::string shapeMessage =
      "Shape option \"EQUIPPED_ON_HEAD:YES\" not supported. Expecting one or more of SIZE:sss, "
      "EQUIPPED_ON_HEAD:bbb, EQUIPPED_ON_BODY:bbb, EQUIPPED_ON_LEGS:bbb, EQUIPPED_ON_FEET:bbb, "
      "EQUIPPED_ON_NECK:bbb, EQUIPPED_ON_HAND_LEFT:bbb, EQUIPPED_ON_HAND_RIGHT:bbb, "
      "EQUIPPED_ON_SHEATH:bbb, EQUIPPED_ON_MISSILE:bbb, REMOVABLE:bbb, CONTAINER:ccc or "
      "CAPACITY:nnn.";
  // Ten options set to TRUE supply the ten bits that 0x120 lacks, which gives 0xfff. Where an
  // option is given as TRUE and then FALSE, the later one counts and the mask is 0x120 again. A
  // capacity of -2 is reported but still stored.
  RunCases({
      {shape,
       "SHAPE=(EQUIPPED_ON_HEAD:TRUE,EQUIPPED_ON_HEAD:FALSE)",
       "0x120,0,0,0",
       {},
       {Duplicate("EQUIPPED_ON_HEAD")}},
      {shape,
       "SHAPE=(EQUIPPED_ON_HEAD:TRUE,EQUIPPED_ON_BODY:TRUE,EQUIPPED_ON_LEGS:TRUE,EQUIPPED_ON_FEET:"
       "TRUE,EQUIPPED_ON_NECK:TRUE,EQUIPPED_ON_SHEATH:TRUE,EQUIPPED_ON_MISSILE:TRUE,EQUIPPED_ON_"
       "HAND_LEFT:TRUE,EQUIPPED_ON_HAND_RIGHT:TRUE,REMOVABLE:TRUE)",
       "0xfff,0,0,0",
       {}},
      {shape, "SHAPE=(REMOVABLE:FALSE,EQUIPPED_ON_NECK:TRUE)", "0x130,0,0,0", {}},
      {shape, "SHAPE=(SIZE:HUGE,CONTAINER:STARS,CAPACITY:12)", "0x120,5,8,12", {}},
      {shape, "SHAPE=(SIZE:TINY,CONTAINER:ROCKS)", "0x120,1,9,0", {}},
      {shape, "SHAPE=(CONTAINER:VALUABLES)", "0x120,0,16,0", {}},
      {shape,
       "SHAPE=(EQUIPPED_ON_HEAD:YES,CAPACITY:-2)",
       "0x120,0,0,-2",
       {shapeMessage,
        "String \"-2\" not supported. Expecting an integer with a value 0 or greater."}},
      {stats, "BONUS_STATS=(1,2,3)", "0,0,1,2,3,0,0,0,0,0,0,0,0,0,0", {}},
      {stats,
       "BONUS_STATS=(1,2)",
       "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
       {"Bonus stats string \"BONUS_STATS=(1,2)\" not supported. Expecting 3 parameters e.g. "
        "BONUS_STATS=(nnn,nnn,nnn) where nnn is an integer."}},
      {experience, "BONUS_EXP=(1,2,3,-4)", "0,0,0,0,0,1,2,3,-4,0,0,0,0,0,0", {}},
      {experience,
       "BONUS_EXP=(1)",
       "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
       {"Bonus experience string \"BONUS_EXP=(1)\" not supported. Expecting 4 parameters e.g. "
        "BONUS_EXP=(nnn,nnn,nnn,nnn) where nnn is an integer."}},
      {attributes, "BONUS_ATTRS=(1,2,3,4,5,6)", "0,0,0,0,0,0,0,0,0,1,2,3,4,5,6", {}},
      {attributes,
       "BONUS_ATTRS=(1,2,3,4,5,6,7)",
       "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
       {"Bonus attributes string \"BONUS_ATTRS=(1,2,3,4,5,6,7)\" not supported. Expecting 6 "
        "parameters e.g. BONUS_ATTRS=(nnn,nnn,nnn,nnn,nnn,nnn) where nnn is an integer."}},
      {other,
       "BONUS_OTHER=(FOOD:1,WATER:2,POISON:3,ANTIHUNGER:4,ANTITHIRST:5,ANTIPOISON:6,LUCK:7,"
       "RECOVERY_AWAKE:8,RECOVERY_ASLEEP:9,ATTACK:10)",
       "1,2|3|4,5,6,7,8,9|10",
       {}},
      {other,
       "BONUS_OTHER=(HUNGER:1)",
       "0,0|0|0,0,0,0,0,0|0",
       {"Bonus other option \"HUNGER:1\" not supported. Expecting one or more of FOOD:nnn, "
        "WATER:nnn, POISON:nnn, ATTACK:nnn, ANTIHUNGER:nnn, ANTITHIRST:nnn, ANTIPOISON:nnn, "
        "LUCK:nnn, RECOVERY_AWAKE:nnn or RECOVERY_ASLEEP:nnn (where nnn is an integer)."}},
  });
}

// Checks that a conversion is split in two: sound, action and strength go to the record as
// numbers, and the three object names go to the held texts.
TEST_F(VyrConvertTextObjects, Conversions) {
  const auto conversion = On(
      "CTObjectConvert CONVERT_USE",
      [&](const char* t, Definition d) {
        ConversionRecord& record = d->conversions[ConvertUse];
        // The record is preset after Fresh has zeroed it, so that all six fields show whether they
        // were written. The object fields must still be 9 afterwards, even if the option names
        // objects.
        record = {9, 9, 9, 9, 9, 9};
        // The option name is passed along with the text and has to match its start. CONVERT_DEATH
        // text given to a converter for CONVERT_USE is reported as malformed, and nothing is
        // stored.
        convert->CTObjectConvert("CONVERT_USE", t, &record, &texts.conversions[ConvertUse]);
      },
      [&](Shown d) {
        // Numbers stand before the bar and held names after it. NEW_OBJECT:LATER therefore shows
        // as 9 in front and LATER behind.
        const ConversionRecord& r = d.conversions[ConvertUse];
        const ConversionRefTexts& held = texts.conversions[ConvertUse];
        return Text(r.newObject) + "," + Text(r.sound) + "," + Text(r.action) + "," +
               Text(r.actionObject1) + "," + Text(r.actionObject2) + "," + Text(r.strength) + "|" +
               Held(held.newObject) + "," + Held(held.actionObject1) + "," +
               Held(held.actionObject2);
      });
  // An object given as NULL is held as the text "NULL", while one not mentioned stays a null
  // pointer and shows as "none". Of two NEW_OBJECT options the later name is held, and the repeat
  // is reported in the list for duplicates.
  RunCases({
      {conversion,
       "CONVERT_USE=(NEW_OBJECT:LATER,SOUND:S1,ACTION:A1,ACTION_OBJECT1:O0,ACTION_OBJECT2:NULL,"
       "ACTION_STRENGTH:40)",
       "9,1,1,9,9,40|LATER,O0,NULL",
       {}},
      {conversion,
       "CONVERT_USE=(NEW_OBJECT:A,NEW_OBJECT:B)",
       "9,9,9,9,9,9|B,none,none",
       {},
       {Duplicate("NEW_OBJECT")}},
      {conversion,
       "CONVERT_USE=(OBJECT:O1)",
       "9,9,9,9,9,9|none,none,none",
       {"Cloned object properties convert option \"OBJECT:O1\" not supported. Expecting one or "
        "more of NEW_OBJECT:ooo, SOUND:sss, ACTION:aaa, ACTION_OBJECT1:ooo, ACTION_OBJECT2:ooo and "
        "ACTION_STRENGTH:iii where ooo is an object Unique Identifier, sss is a sound Unique "
        "Identifier, aaa is an action Unique Identifier, and iii is an integer."}},
      {conversion,
       "CONVERT_DEATH=(SOUND:S1)",
       "9,9,9,9,9,9|none,none,none",
       {Malformed("CONVERT_DEATH=(SOUND:S1)", "CONVERT_USE")}},
  });
}

}  // namespace
