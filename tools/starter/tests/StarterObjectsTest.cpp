/*
 * Checks the starter object list, first as a text format and then as a web of references.
 * Hand-written lines exercise the parser and its error messages; the built-in list is then
 * compared with the picture and sound inventory, with the view geometry and with fixed lists of
 * required IDs and flags. The cross-checks index both lists by ID and follow each link through
 * those maps, asserting that an ID exists before using its entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/ObjectRoles.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterObjects.h"
#include "tools/starter/StarterViewGeometry.h"

namespace {

TEST(StarterObjects, ReadsALineOfEveryColumn) {
  std::string text =
      "# comment\n"
      "THING\tSTANDARD\tTHING\t1,60\t0:B,3:C\tI,-,MI,MJ\t0:S\tM1,M2\tweight=3,shape=body\t11:X/S/A/-/-/5,8:-/-/-/-/-/0\n"
      "M1\tMETHOD\tHIT\t-\t-\t-\t-\t-\tclass=FIGHTER\t-\n";
  std::vector<StarterObjectLine> lines;
  std::string error;
  ASSERT_TRUE(StarterParseObjects(text, &lines, &error)) << error;
  ASSERT_EQ(lines.size(), 2u);
  const StarterObjectLine& thing = lines[0];
  EXPECT_EQ(thing.line, 2);
  EXPECT_EQ(thing.kind, StarterObjectKind::Standard);
  EXPECT_EQ(thing.flags, (std::vector<int>{1, 60}));
  // Pictures are stored as pairs of slot and ID, not in an array indexed by slot. "0:B,3:C" gives
  // two entries, and the one at index 1 belongs to slot 3.
  ASSERT_EQ(thing.pictures.size(), 2u);
  EXPECT_EQ(thing.pictures[1].first, 3);
  EXPECT_EQ(thing.pictures[1].second, "C");
  EXPECT_EQ(thing.icon, "I");
  // An unused icon is kept as the text "-", not as an empty string, and the checks on the built-in
  // list rely on that.
  EXPECT_EQ(thing.alternateIcon, "-");
  EXPECT_EQ(thing.mapIcon, "MI");
  EXPECT_EQ(thing.alternateMapIcon, "MJ");
  EXPECT_EQ(thing.methods.size(), 2u);
  // A property that the line does not set comes back as a null pointer, so the pointer is tested
  // before it is read.
  ASSERT_NE(thing.Property("shape"), nullptr);
  EXPECT_EQ(*thing.Property("shape"), "body");
  EXPECT_EQ(thing.Property("size"), nullptr);
  ASSERT_EQ(thing.conversions.size(), 2u);
  // "11:X/S/A/-/-/5" reads as slot 11, new object X, sound S, action A, no first or second object,
  // and strength 5.
  EXPECT_EQ(thing.conversions[0].slot, 11);
  EXPECT_EQ(thing.conversions[0].newObject, "X");
  EXPECT_EQ(thing.conversions[0].strength, 5);
  EXPECT_FALSE(lines[1].IsObjectType());
}

// Numbers and role names may be mixed in one flags column, and each name becomes the first index
// of its role's table entry. Expected values are taken from that table, so renumbering a role does
// not break the test. The order of the column is kept: "60,potion" gives FlagFlasks first, then
// the potion index.
TEST(StarterObjects, FlagsByRoleNameTakeTheRoleTableIndexOfTheKind) {
  std::vector<StarterObjectLine> lines;
  std::string error;
  ASSERT_TRUE(StarterParseObjects("P\tSTANDARD\tP\t60,potion\t-\t-\t-\t-\t-\t-\n"
                                  "M\tMONSTER\tM\tfire_heals\t-\t-\t-\t-\t-\t-\n"
                                  "F\tFLOOR\tF\tpit,escape\t-\t-\t-\t-\t-\t-\n",
                                  &lines, &error))
      << error;
  EXPECT_EQ(lines[0].flags, (std::vector<int>{FlagFlasks, RoleDefinition(ObjectRole::Potion).indices[0]}));
  EXPECT_EQ(lines[1].flags, (std::vector<int>{RoleDefinition(ObjectRole::FireHeals).indices[0]}));
  EXPECT_EQ(lines[2].flags, (std::vector<int>{FlagPit, RoleDefinition(ObjectRole::Escape).indices[0]}));
}

TEST(StarterObjects, RejectsFaultyLinesNamingTheLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"A\tSTANDARD\tA\t-\t-\t-\t-\t-\t-", "line 1: expected 10 tab-separated columns"},
      {"A\tROCK\tA\t-\t-\t-\t-\t-\t-\t-", "line 1: unknown kind \"ROCK\""},
      {"A\tDOOR\tA VERY LONG DOOR\t-\t-\t-\t-\t-\t-\t-", "line 1: names of object types have 14 characters or fewer"},
      {"A\tDOOR\tA\t93\t-\t-\t-\t-\t-\t-",
       "line 1: flag \"93\" is neither a number from 0 to 92 nor a role DOOR types store"},
      {"A\tDOOR\tA\tpotion\t-\t-\t-\t-\t-\t-",
       "line 1: flag \"potion\" is neither a number from 0 to 92 nor a role DOOR types store"},
      {"A\tDOOR\tA\t-\t75:B\t-\t-\t-\t-\t-", "line 1: pictures are slot:ID with slots 0 to 74"},
      {"A\tDOOR\tA\t-\t-\tI\t-\t-\t-\t-", "line 1: icons are MAIN,ALTERNATE[,MAP,MAP_ALTERNATE]"},
      {"A\tDOOR\tA\t-\t-\tI,-,M\t-\t-\t-\t-", "line 1: icons are MAIN,ALTERNATE[,MAP,MAP_ALTERNATE]"},
      {"A\tDOOR\tA\t-\t-\t-\t13:S\t-\t-\t-", "line 1: sounds are slot:ID with slots 0 to 12"},
      {"A\tSTANDARD\tA\t-\t-\t-\t-\tM,M,M,M\t-\t-", "line 1: too many attack methods"},
      {"A\tDOOR\tA\t-\t-\t-\t-\t-\tweight=3\t-", "line 1: property \"weight\" does not belong to DOOR"},
      {"A\tFLOOR\tA\t-\t-\t-\t-\t-\tkind=3\t-", "line 1: property \"kind\" does not belong to FLOOR"},
      {"A\tDOOR\tA\t-\t-\t-\t-\t-\tstyle\t-", "line 1: properties are key=value"},
      {"A\tDOOR\tA\t-\t-\t-\t-\t-\t-\t2:X/-/-/-/0", "line 1: conversions are slot:object/sound/action/object1/object2/strength"},
      {"A\tMETHOD\tA\t1\t-\t-\t-\t-\t-\t-", "line 1: methods and spells carry only properties"},
  };
  for (const Case& c : cases) {
    std::vector<StarterObjectLine> lines;
    std::string error;
    EXPECT_FALSE(StarterParseObjects(std::string(c.line) + "\n", &lines, &error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

// What the compiler checks of every object type's pictures: the scaling
// count of its icons and of the first pictures of its table, by kind.
int ExpectedScalings(StarterObjectKind kind, int slot) {
  switch (kind) {
    case StarterObjectKind::Monster:
    case StarterObjectKind::Standard:
    case StarterObjectKind::Spell:
      return slot < 4 ? 6 : 0;
    case StarterObjectKind::Door:
      return slot < 1 ? 3 : 0;
    case StarterObjectKind::Wall:
      return slot < 4 ? 3 : 0;
    case StarterObjectKind::Cloud:
      return slot < 1 ? 6 : 1;
    case StarterObjectKind::Floor:
      return 1;
    default:
      return 0;
  }
}

TEST(StarterObjects, BuiltInListRefersOnlyToWhatTheInstallationHolds) {
  std::vector<StarterObjectLine> lines;
  std::string error;
  ASSERT_TRUE(StarterParseObjects(StarterObjectsText(), &lines, &error)) << error;
  ASSERT_EQ(StarterObjects().size(), lines.size());
  std::map<std::string, const StarterAsset*> assets;
  // Only pointers are stored, so the list behind StarterInventory() has to stay in place for the
  // rest of the test.
  for (const StarterAsset& asset : StarterInventory()) assets[asset.uniqueId] = &asset;
  std::map<std::string, const StarterObjectLine*> byId;
  for (const StarterObjectLine& line : lines) {
    EXPECT_TRUE(byId.emplace(line.uniqueId, &line).second) << "duplicate " << line.uniqueId;
    // Objects and assets share one set of IDs; a name used in both lists would be ambiguous.
    EXPECT_EQ(assets.count(line.uniqueId), 0u) << line.uniqueId << " is also a picture or sound";
  }
  // Accepts "-" as no object. The count is tested before operator[], which would otherwise insert
  // a null entry for an unknown ID and then dereference it. Methods and other lines that are not
  // object types are refused even when the ID exists.
  auto isObject = [&](const std::string& id) {
    return id == "-" || (byId.count(id) == 1 && byId[id]->IsObjectType());
  };
  // Playlists pass as well as single sounds, since IsSound() holds for both.
  auto isSound = [&](const std::string& id) { return id == "-" || (assets.count(id) == 1 && assets[id]->IsSound()); };
  for (const StarterObjectLine& line : lines) {
    for (const auto& picture : line.pictures) {
      ASSERT_EQ(assets.count(picture.second), 1u) << line.uniqueId << " " << picture.second;
      const StarterAsset& asset = *assets[picture.second];
      EXPECT_TRUE(asset.IsPicture()) << picture.second;
      // The slot number decides, not the position in the list, because slots may be left out.
      int expected = ExpectedScalings(line.kind, picture.first);
      if (expected != 0) {
        EXPECT_EQ(asset.scalings, expected) << line.uniqueId << " slot " << picture.first;
      }
    }
    for (const std::string& icon : {line.icon, line.alternateIcon}) {
      if (icon == "-") continue;
      ASSERT_EQ(assets.count(icon), 1u) << line.uniqueId << " " << icon;
      EXPECT_EQ(assets[icon]->scalings, 1) << icon;
    }
    // The magic map draws 14-pixel cells.
    for (const std::string& icon : {line.mapIcon, line.alternateMapIcon}) {
      if (icon == "-") continue;
      ASSERT_EQ(assets.count(icon), 1u) << line.uniqueId << " " << icon;
      EXPECT_EQ(assets[icon]->width, 14) << icon;
      EXPECT_EQ(assets[icon]->height, 14) << icon;
    }
    // Only object types need a main icon; other lines, such as methods, may leave it as "-".
    if (line.IsObjectType()) {
      EXPECT_NE(line.icon, "-") << line.uniqueId;
    }
    for (const auto& sound : line.sounds) EXPECT_TRUE(isSound(sound.second)) << line.uniqueId << " " << sound.second;
    for (const std::string& method : line.methods) {
      if (method == "-") continue;  // a gap among a monster's nine
      ASSERT_EQ(byId.count(method), 1u) << line.uniqueId << " " << method;
      // Existing is not enough: an object or spell with that ID would still be the wrong kind.
      EXPECT_EQ(byId[method]->kind, StarterObjectKind::Method) << method;
    }
    for (const StarterConversion& conversion : line.conversions) {
      EXPECT_TRUE(isObject(conversion.newObject)) << line.uniqueId;
      EXPECT_TRUE(isSound(conversion.sound)) << line.uniqueId;
      EXPECT_TRUE(isObject(conversion.object1) && isObject(conversion.object2)) << line.uniqueId;
    }
    // These properties hold object IDs. A line without the key is skipped, and a value of "-"
    // passes as no object.
    for (const char* key : {"object1", "object2", "ceiling"}) {
      const std::string* value = line.Property(key);
      if (value != nullptr) {
        EXPECT_TRUE(isObject(*value)) << line.uniqueId << " " << *value;
      }
    }
    // Handled like the properties above, except that the values must name sounds.
    for (const char* key : {"success", "failure"}) {
      const std::string* value = line.Property(key);
      if (value != nullptr) {
        EXPECT_TRUE(isSound(*value)) << line.uniqueId << " " << *value;
      }
    }
  }
}

// A ladder is fixed to the wall from the floor to the ceiling: its front
// picture, centred on the fitting's row of the face one tile ahead and moved
// by its wall offset, covers that face's rows exactly.
TEST(StarterObjects, LaddersReachFromTheFloorToTheCeilingOfTheFaceAhead) {
  // Walls are indexed in groups of StarterWallFaces, so this is the first record after the first
  // group.
  const StarterWallRecord& ahead = StarterGeometry().walls[StarterWallFaces];
  std::map<std::string, const StarterAsset*> assets;
  for (const StarterAsset& asset : StarterInventory()) assets[asset.uniqueId] = &asset;
  int ladders = 0;
  for (const StarterObjectLine& line : StarterObjects()) {
    if (line.uniqueId.rfind("WALLITEM_LADDER_", 0) != 0) continue;
    ++ladders;
    ASSERT_FALSE(line.pictures.empty()) << line.uniqueId;
    ASSERT_EQ(line.pictures[0].first, 0) << line.uniqueId;
    // Uses at(), which throws on an unknown ID instead of adding a null pointer that would then be
    // dereferenced.
    const StarterAsset& front = *assets.at(line.pictures[0].second);
    // itemY is the row of the picture's centre before its own offset. With itemY 80, offset 5 and
    // height 100, the top is 80 + 5 - 50 = 35 and the picture ends before row 135. Integer
    // division rounds half an odd height down, so the spare row falls below the centre.
    const int top = ahead.itemY + front.y - front.height / 2;
    EXPECT_EQ(top, ahead.y) << line.uniqueId;
    EXPECT_EQ(top + front.height, ahead.y + ahead.height) << line.uniqueId;
  }
  // The loop picks ladders by ID prefix, so renaming them would leave it with nothing to check;
  // the exact count catches that. Adding a ladder means raising it.
  EXPECT_EQ(ladders, 2);
}

// One pass over the list gathers the IDs, the flags used by each kind and the sizes of monster
// groups; the rest compares these with fixed lists. An ID must belong to a line of the right kind,
// but a flag may come from any line of its kind.
TEST(StarterObjects, HoldsTheTypesTheSystemNamesAndOneOfEveryRole) {
  std::map<std::string, const StarterObjectLine*> byId;
  std::map<StarterObjectKind, std::set<int>> flagsByKind;
  std::set<int> groupSizes;
  for (const StarterObjectLine& line : StarterObjects()) {
    byId[line.uniqueId] = &line;
    // Flags are kept apart by kind because the same number can be required of several: 50 and 54
    // appear in both the floor and the wall list below, and one must not stand in for the other.
    flagsByKind[line.kind].insert(line.flags.begin(), line.flags.end());
    const std::string* number = line.Property("number");
    // std::stoi throws if the text does not begin with a number, which fails the test.
    if (line.kind == StarterObjectKind::Monster && number != nullptr) groupSizes.insert(std::stoi(*number));
  }
  const char* const special[] = {"ALL", "PARTY", "PARTY_EMPTY", "MONSTER", "OBJECT", "SPELL", "PARTY_OR_MONSTER",
                                 "PARTY_OR_OBJECT", "PARTY_OR_SPELL", "PARTY_OR_MONSTER_OR_OBJECT",
                                 "PARTY_OR_MONSTER_OR_SPELL", "PARTY_OR_OBJECT_OR_SPELL", "MONSTER_OR_OBJECT",
                                 "MONSTER_OR_SPELL", "MONSTER_OR_OBJECT_OR_SPELL", "OBJECT_OR_SPELL",
                                 "MOVABLE_FLOORITEM", "MOUSE", "HAND", "HAND_EMPTY", "EACH_PARTY_MEMBER",
                                 "EACH_LIVING_PARTY_MEMBER", "EACH_DEAD_PARTY_MEMBER"};
  for (const char* id : special) {
    ASSERT_EQ(byId.count(id), 1u) << id;
    EXPECT_EQ(byId[id]->kind, StarterObjectKind::Special) << id;
  }
  const std::pair<const char*, StarterObjectKind> named[] = {
      {"DOOR_WOODEN", StarterObjectKind::Door},           {"FLOORITEM_DOORFRAME", StarterObjectKind::Floor},
      {"FLOORITEM_DOORBUTTON", StarterObjectKind::Floor}, {"FLOORITEM_FOOTPRINTS", StarterObjectKind::Floor},
      {"WALLITEM_PARTYS_TILE", StarterObjectKind::Wall},  {"MISC_BONES", StarterObjectKind::Standard},
      {"ATTACK_METHOD_PUNCH", StarterObjectKind::Method}, {"ATTACK_METHOD_KICK", StarterObjectKind::Method},
      {"ATTACK_METHOD_WAR_CRY", StarterObjectKind::Method}, {"CLOUD_FIREBALL", StarterObjectKind::Cloud},
      {"CLOUD_POISON", StarterObjectKind::Cloud},
  };
  for (const auto& entry : named) {
    ASSERT_EQ(byId.count(entry.first), 1u) << entry.first;
    EXPECT_EQ(byId[entry.first]->kind, entry.second) << entry.first;
  }
  // Compares whole sets, so a missing size fails and so does an extra one, such as a group of 3.
  EXPECT_EQ(groupSizes, (std::set<int>{1, 2, 4}));
  // Floor: door frame, door button, plate/trigger, pit, stairs up and down,
  // teleporter, text, damager, secret, generator, haze, footprints, wallset,
  // pillar, a fitting with a strength, attractor, sound, fake, illusory and
  // invisible wall, shop counters.
  for (int flag : {15, 16, 36, 7, 5, 6, 37, 34, 40, 43, 35, 17, 47, 54, 18, 64, 65, 50, 38, 39, 42, 81, 82}) {
    EXPECT_EQ(flagsByKind[StarterObjectKind::Floor].count(flag), 1u) << "floor flag " << flag;
  }
  // Wall: alcove, relay, counter, shooter, text, mirror, action, sound, info
  // screen, party's tile, speech, wallset and the shop's parts.
  for (int flag : {0, 29, 30, 31, 25, 14, 49, 50, 89, 88, 56, 54, 71, 72, 73, 74, 77, 79}) {
    EXPECT_EQ(flagsByKind[StarterObjectKind::Wall].count(flag), 1u) << "wall flag " << flag;
  }
  // Things: arrow, torch, scroll, map, rune book, key, flask, coin, bones.
  for (int flag : {1, 9, 10, 19, 20, 22, 57, 60, 61, 48}) {
    EXPECT_EQ(flagsByKind[StarterObjectKind::Standard].count(flag), 1u) << "thing flag " << flag;
  }
}

}  // namespace
