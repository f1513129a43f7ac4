// The role table: one stored index per role of a kind, the kind asked
// first, unions, fields and the wildcards by identity.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/ObjectRoles.h"
#include "data/VyrDataSlots.h"
#include "data/tests/VyrDataFixture.h"

namespace {

// Types of a catalogue, with only the fields the role tests read.
class ObjectRolesTest : public VyrDataFixture {
 protected:
  // The record belongs to the catalogue, so the tests only borrow the pointer. It has no unique
  // ID, and a flag below 0 sets none: the default of -1 makes a plain object of its kind, since 0
  // is itself a valid flag index.
  ObjectDefinition* MakeObject(ObjectKind kind, int flag = -1) {
    ObjectDefinition* type = data->CreateNewObject(-1);
    type->kind = kind;
    if (flag >= 0) type->flags[flag] = 1;
    return type;
  }
};

TEST(ObjectRoles, NoTwoStoredFlagRolesOfOneKindShareAnIndex) {
  // The loop takes the first and last kind of the enum as its bounds, so a kind placed outside
  // them would go unchecked.
  for (int kind = ObjectKindMonster; kind <= ObjectKindOperatedBy; ++kind) {
    // The map starts empty for each kind, so one index may serve a wall role and a floor role but
    // not two roles of the same kind.
    std::map<int, std::string> owners;
    for (const ObjectRoleDefinition& d : ObjectRoles) {
      if (d.test != RoleTest::Flag || (d.kinds & RoleKind(static_cast<ObjectKind>(kind))) == 0)
        continue;
      // This is an assertion rather than an expectation because the next line reads the only index
      // of the role.
      ASSERT_EQ(d.indexCount, 1) << d.name;
      const int index = d.indices[0];
      EXPECT_LT(index, ObjectFlagCount) << d.name;
      // On a taken index emplace inserts nothing and keeps the first owner, so the message can
      // name both roles.
      EXPECT_TRUE(owners.emplace(index, d.name).second)
          << "kind " << kind << ": " << d.name << " and " << owners[index] << " share " << index;
    }
  }
}

TEST(ObjectRoles, NamesAreUniqueAndUnionsUseTheirKindsFlags) {
  std::set<std::string> names;
  for (const ObjectRoleDefinition& d : ObjectRoles) {
    // FindStoredFlagRole looks roles up by name, so a repeated name would make its answer
    // ambiguous.
    EXPECT_TRUE(names.insert(d.name).second) << d.name;
    if (d.test != RoleTest::AnyFlag) continue;
    for (int i = 0; i < d.indexCount; ++i) {
      bool named = false;
      for (const ObjectRoleDefinition& member : ObjectRoles) {
        // The member must cover all kinds of the union, not just overlap them. With union kinds
        // 110 and member kinds 010 in binary, the masked value 010 differs from 110 and the member
        // does not count.
        named = named || (member.test == RoleTest::Flag && member.indices[0] == d.indices[i] &&
                          (member.kinds & d.kinds) == d.kinds);
      }
      EXPECT_TRUE(named) << d.name << " index " << int(d.indices[i]);
    }
  }
}

TEST(ObjectRoles, StoredFlagRolesAreFoundByNameForTheirKindsOnly) {
  // Asserted first, since the next line reads through the returned pointer.
  ASSERT_NE(FindStoredFlagRole("potion", ObjectKindStandard), nullptr);
  EXPECT_EQ(FindStoredFlagRole("potion", ObjectKindStandard)->role, ObjectRole::Potion);
  EXPECT_EQ(FindStoredFlagRole("potion", ObjectKindFloor), nullptr);
  // One stored role may cover several kinds: walls and floors both lead to the same entry here.
  EXPECT_EQ(FindStoredFlagRole("any_tile", ObjectKindWall)->role, ObjectRole::AnyTile);
  EXPECT_EQ(FindStoredFlagRole("any_tile", ObjectKindFloor)->role, ObjectRole::AnyTile);
  EXPECT_EQ(FindStoredFlagRole("reflector", ObjectKindFloor), nullptr);  // a union
  EXPECT_EQ(FindStoredFlagRole("flying", ObjectKindMonster), nullptr);   // a field
  EXPECT_EQ(FindStoredFlagRole("nothing", ObjectKindMonster), nullptr);
}

TEST_F(ObjectRolesTest, TheKindComesFirst) {
  // Index 0 is an alcove on a wall and a constant-weight holder on the floor.
  ObjectDefinition* wall = MakeObject(ObjectKindWall, FlagAlcove);
  // The same flag index as on the wall, so only the kind can make the two answers differ.
  ObjectDefinition* floor = MakeObject(ObjectKindFloor, FlagAlcove);
  ObjectDefinition* monster = MakeObject(ObjectKindMonster, FlagAlcove);
  EXPECT_TRUE(HasRole(data.get(), wall, ObjectRole::Alcove));
  EXPECT_FALSE(HasRole(data.get(), wall, ObjectRole::ConstantWeightHolder));
  EXPECT_TRUE(HasRole(data.get(), floor, ObjectRole::ConstantWeightHolder));
  EXPECT_FALSE(HasRole(data.get(), floor, ObjectRole::Alcove));
  EXPECT_FALSE(HasRole(data.get(), monster, ObjectRole::Alcove));
  // A null object has no role, and the query must not read through it.
  EXPECT_FALSE(HasRole(data.get(), nullptr, ObjectRole::Alcove));
  // A stored index of one kind's role means another role on another kind.
  ObjectDefinition* potion =
      MakeObject(ObjectKindStandard, RoleDefinition(ObjectRole::Potion).indices[0]);
  // Both indices come from the role table itself, so the check still holds when a role moves to
  // another index.
  ObjectDefinition* fooled =
      MakeObject(ObjectKindMonster, RoleDefinition(ObjectRole::FooledByInvisibility).indices[0]);
  EXPECT_TRUE(HasRole(data.get(), potion, ObjectRole::Potion));
  EXPECT_FALSE(HasRole(data.get(), potion, ObjectRole::FooledByInvisibility));
  EXPECT_TRUE(HasRole(data.get(), fooled, ObjectRole::FooledByInvisibility));
  EXPECT_FALSE(HasRole(data.get(), fooled, ObjectRole::Potion));
}

TEST_F(ObjectRolesTest, UnionsAndFields) {
  struct Case {
    ObjectDefinition* type;
    ObjectRole role;
    bool expected;
  };
  // One flag out of a union is enough for the union's role, but it does not grant the roles of the
  // other flags.
  ObjectDefinition* reflectorB = MakeObject(ObjectKindFloor, FlagReflector2);
  ObjectDefinition* quiver = MakeObject(ObjectKindStandard);
  // The container role comes from the capacity field; no flag is set on this object.
  quiver->capacity = 4;
  ObjectDefinition* arrow = MakeObject(ObjectKindStandard, FlagDarts);
  // One flag and two shape bits together let three roles hold for the same object.
  arrow->shape = ShapeMissile | ShapeRemovable;
  ObjectDefinition* grate = MakeObject(ObjectKindDoor);
  // The grate and the door below differ only in shape, which decides whether missiles pass.
  grate->shape = 1;
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  ObjectDefinition* fire = MakeObject(ObjectKindSpell);
  fire->subType = 1;
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  // The same subtype as the fire spell on another kind, which must not make the cloud a fire
  // spell.
  cloud->subType = 1;
  ObjectDefinition* mirror = MakeObject(ObjectKindWall, FlagMirror);
  // The flag makes it a mirror and the style picks which one: 1 is resurrect only.
  mirror->style = 1;
  ObjectDefinition* ghost = MakeObject(ObjectKindMonster);
  ghost->ghostly = true;
  ghost->attacksParty = 1;
  const Case cases[] = {
      {reflectorB, ObjectRole::Reflector, true},
      {reflectorB, ObjectRole::DiagonalReflectorA, false},
      {quiver, ObjectRole::Container, true},
      {arrow, ObjectRole::Container, false},
      {arrow, ObjectRole::Ammunition, true},
      {arrow, ObjectRole::EquippedOnMissile, true},
      {arrow, ObjectRole::Removable, true},
      {grate, ObjectRole::MissilesPass, true},
      {door, ObjectRole::MissilesPass, false},
      {fire, ObjectRole::SpellFire, true},
      {fire, ObjectRole::SpellLightning, false},
      {cloud, ObjectRole::SpellFire, false},  // the kind comes first
      {mirror, ObjectRole::ResurrectOnlyMirror, true},
      {mirror, ObjectRole::ReincarnateOnlyMirror, false},
      {ghost, ObjectRole::Ghostly, true},
      {ghost, ObjectRole::AttacksParty, true},
      {ghost, ObjectRole::Flying, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasRole(data.get(), c.type, c.role), c.expected) << RoleDefinition(c.role).name;
  }
}

TEST_F(ObjectRolesTest, WildcardsByTheIdentityOfTheCatalogueEntry) {
  ObjectDefinition* party = MakeObject(ObjectKindOperatedBy);
  // The lookalike has the same kind and fields as the party and differs only in its address.
  ObjectDefinition* lookalike = MakeObject(ObjectKindOperatedBy);
  data->specialObjects[SpecialObjectParty] = party;
  EXPECT_TRUE(HasRole(data.get(), party, ObjectRole::WildcardParty));
  EXPECT_FALSE(HasRole(data.get(), lookalike, ObjectRole::WildcardParty));
  // Being one wildcard does not make an object another, as each has its own special entry.
  EXPECT_FALSE(HasRole(data.get(), party, ObjectRole::WildcardAll));
  EXPECT_FALSE(HasRole(nullptr, party, ObjectRole::WildcardParty));  // no catalogue, no wildcards
  // The entry was set by hand, so it is cleared again before the fixture destroys the catalogue.
  data->specialObjects[SpecialObjectParty] = nullptr;
}

}  // namespace
