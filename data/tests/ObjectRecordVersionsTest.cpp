// Object records of older format versions, built from the layout tables and
// read back to the fields each version holds.
#include <gtest/gtest.h>

#include <string>

#include "data/VyrDataObjectIO.h"
#include "data/tests/ObjectRecordBuilder.h"
#include "data/tests/ObjectRecordFixture.h"

namespace {

// What a slot holds after reading when its version or kind stores nothing for it: no references
// and strength 0.
const ConversionRecord NoConversion = {-1, -1, -1, -1, -1, 0};

// What reading definition `f` as stored by `version` gives.
ObjectDefinition ExpectedAt(const ObjectDefinition& f, int32_t version) {
  // Starts with everything kept and then takes away what the version lacks. The conditions add up:
  // version 30 passes through every "less than" block from 35 to 45, and a later block may narrow
  // what an earlier one left.
  ObjectDefinition e = f;
  if (version < 29) e.secondInfoText = nullptr;
  if (version < 35) {
    e.subType = 0;
    e.mapIcons[0] = e.mapIcons[1] = -1;
    e.inventoryView = -1;
    for (int16_t& sound : e.sounds) sound = -1;
  }
  if (version < 36) {
    e.doorDefaultState = 0;
    e.defaultStrength = 100;
    e.bashStrength = 100;
    e.fireStrength = 100;
    for (int a = BitmapsNorth; a <= BitmapsWest; ++a) {
      for (int16_t& entry : e.bitmaps[a]) entry = -1;
    }
  }
  if (version < 38) {
    // Old records have no removable bit, so reading them adds it to the shape whatever the kind.
    e.shape |= ShapeRemovable;
    e.size = 3;
    // Just a yes or no was stored, so any container comes back as kind 3 with 8 places; the 12 and
    // 6 of MakeFull are lost.
    e.containerKind = f.containerKind != 0 ? 3 : 0;
    e.capacity = f.containerKind != 0 ? 8 : 0;
    for (int32_t& bonus : e.furtherBonuses) bonus = 0;
    e.invincible = 0;
    // The three stored methods fill places 0 to 2 and are repeated in 3 to 5, so method 3 equals
    // method 0.
    for (int i = 0; i < 3; ++i) e.methods[3 + i] = f.methods[i];
    for (int i = 6; i < ObjectMethodCount; ++i) e.methods[i] = -1;
    for (int i = 2; i < ObjectSoundCount; ++i) e.sounds[i] = -1;
  }
  // Version 38 already stores the container kind but not yet the capacity, which stays 0.
  if (version == 38) e.capacity = 0;
  if (version < 39) {
    e.attacksParty = 1;
    e.attacksMonsters = 0;
    e.alternateInventoryView = -1;
    e.defaultWallset = -1;
  }
  if (version < 41) e.evadesFlyingItems = 0;
  if (version < 45) {
    // Without an attack range of its own, the record gives the view range for both: 5 instead of
    // the 3 set by MakeFull.
    e.attackRange = f.viewRange;
    e.defaultRunes = 0;
  }
  // These steps must agree with ObjectRecordBuilder::FlagCount; flags beyond the count read back
  // as 0.
  const int flagCount = version >= 45   ? 93
                        : version >= 42 ? 89
                        : version >= 41 ? 88
                        : version >= 39 ? 83
                        : version >= 38 ? 60
                        : version >= 36 ? 56
                        : version >= 35 ? 54
                                        : 41;
  for (int i = flagCount; i < ObjectFlagCount; ++i) e.flags[i] = 0;

  for (int s = 0; s < ObjectConversionCount; ++s) {
    // What decides over a conversion changes with the version: its kind from 41 on, the slot
    // number alone before that, and before 36 just the new object survives.
    ConversionRecord& c = e.conversions[s];
    if (version >= 41) {
      if (!KindStoresConversion(f.kind, s)) c = NoConversion;
    } else if (version >= 36) {
      const int last = version >= 39 ? 26 : version >= 38 ? 18 : 13;
      if (s > last) c = NoConversion;
    } else {
      const int last = version >= 35 ? 9 : 8;
      c = NoConversion;
      if (s <= last) c.newObject = f.conversions[s].newObject;
    }
  }
  if (version >= 41 && !KindStoresAllSounds(f.kind)) {
    for (int i = 2; i < ObjectSoundCount; ++i) e.sounds[i] = -1;
  }
  return e;
}

class ObjectRecordVersionsTest : public ObjectRecordTest {
 protected:
  // The name function keeps a pointer to the fixture and looks up its current catalogue, so a
  // builder must not be used after the catalogue it was meant for is replaced.
  ObjectRecordBuilder Builder(int32_t version) {
    return ObjectRecordBuilder(version, [this](ObjectRefKind kind, int16_t number) {
      return std::string(ObjectRefUniqueID(Data(), kind, number));
    });
  }

  // Builds both parts at `version` and reads them into `read`.
  void BuildAndRead(const ObjectDefinition& f, int32_t version, ObjectDefinition* read,
                    ObjectRefTexts* texts = nullptr) {
    ObjectRecordBuilder builder = Builder(version);
    builder.PropertyPart(f);
    builder.ReferencePart(f);
    utilMemBlock block;
    block.CreateFromMemory(builder.Bytes().data(), static_cast<uint32_t>(builder.Bytes().size()));
    // Both readers work on the same block, the second going on where the first stopped, so their
    // order cannot be changed.
    ASSERT_TRUE(RFMO(block, read, version));
    ASSERT_TRUE(RFMOR(Converter(), block, read, texts, version));
    // The whole record must be used up. This catches a reader that leaves out the last fields,
    // which the comparison of values might not show.
    EXPECT_EQ(block.GetLength(), block.GetPosition());
  }
};

TEST_F(ObjectRecordVersionsTest, EveryVersionReadsBackTheFieldsItStores) {
  for (int32_t version = ObjectRecordOldestVersion; version <= ObjectRecordVersion; ++version) {
    for (int32_t kind : {ObjectKindMonster, ObjectKindStandard, ObjectKindWall}) {
      SCOPED_TRACE("version " + std::to_string(version) + " kind " + std::to_string(kind));
      ObjectDefinition f = MakeFull(kind, true);
      if (kind == ObjectKindWall) f.containerKind = 0;  // no container flag in old files
      ReadDefinition read;
      // No side texts are passed, so object references are resolved to numbers at once and can be
      // compared with those of the original.
      BuildAndRead(f, version, &read.d);
      ExpectSameDefinition(ExpectedAt(f, version), read.d);
    }
  }
  // The skipped texts are never looked up.
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(ObjectRecordVersionsTest, WritersProduceTheCurrentLayout) {
  // Info texts are given to every other kind, so both the present and the missing form are
  // written.
  for (int32_t kind = ObjectKindMonster; kind <= ObjectKindCloud; ++kind) {
    const ObjectDefinition f = MakeFull(kind, kind % 2 == 0);
    ObjectRecordBuilder builder = Builder(ObjectRecordVersion);
    builder.PropertyPart(f);
    builder.ReferencePart(f);
    utilMemBlock block;
    // The writers are called in the same order as the builder's parts, so the whole record can be
    // compared byte for byte, including the counts and the entries left out for the kind.
    WTMO(block, f);
    WTMOR(Data(), block, f);
    EXPECT_EQ(builder.Bytes(), BlockBytes(block)) << "kind " << kind;
  }
}

TEST_F(ObjectRecordVersionsTest, FieldsAtTheBoundaryVersions) {
  const ObjectDefinition f = MakeFull(ObjectKindMonster, true);
  // The rows stand on both sides of the versions where a field changes: 37 and 38 for the
  // container kind, 38 and 39 for the capacity, 44 and 45 for the attack range.
  const struct {
    int32_t version;
    uint8_t attackRange;
    int32_t containerKind, capacity;
    bool removableAdded;
    int16_t method3;
  } cases[] = {
      // version, attack range, container kind and capacity, removable bit added, method 3
      {37, f.viewRange, 3, 8, true, f.methods[0]},
      {38, f.viewRange, f.containerKind, 0, false, f.methods[3]},
      {39, f.viewRange, f.containerKind, f.capacity, false, f.methods[3]},
      {40, f.viewRange, f.containerKind, f.capacity, false, f.methods[3]},
      {44, f.viewRange, f.containerKind, f.capacity, false, f.methods[3]},
      {45, f.attackRange, f.containerKind, f.capacity, false, f.methods[3]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    ReadDefinition read;
    BuildAndRead(f, c.version, &read.d);
    EXPECT_EQ(c.attackRange, read.d.attackRange);
    EXPECT_EQ(c.containerKind, read.d.containerKind);
    EXPECT_EQ(c.capacity, read.d.capacity);
    EXPECT_EQ(c.removableAdded ? (f.shape | ShapeRemovable) : f.shape, read.d.shape);
    EXPECT_EQ(c.method3, read.d.methods[3]);
  }
}

TEST_F(ObjectRecordVersionsTest, OldVersionsKeepObjectReferencesAsSideTexts) {
  const ObjectDefinition f = MakeFull(ObjectKindMonster, false);
  // Versions 35 and 36 lie on either side of the change from bare new objects to full conversion
  // records.
  for (int32_t version : {22, 35, 36, 40}) {
    SCOPED_TRACE("version " + std::to_string(version));
    ReadDefinition read;
    OwnedRefTexts texts;
    BuildAndRead(f, version, &read.d, &texts.t);
    // With side texts given, an object reference keeps the number -1 and its unique ID is kept as
    // text.
    EXPECT_EQ(-1, read.d.ceilingObject);
    EXPECT_STREQ("OBJECT_7", texts.t.ceilingObject);
    EXPECT_STREQ("OBJECT_3", texts.t.bodyParts[3]);
    EXPECT_EQ(-1, read.d.conversions[ConvertBreak].newObject);
    EXPECT_STREQ("OBJECT_0", texts.t.conversions[ConvertBreak].newObject);  // 8 % 8
    if (version >= 36) {
      EXPECT_STREQ("OBJECT_3", texts.t.conversions[ConvertUse].actionObject1);
      // Sounds are not held back like objects: their numbers are filled in during the same read.
      EXPECT_EQ(f.conversions[ConvertUse].sound, read.d.conversions[ConvertUse].sound);
    } else {
      // Before version 36 a conversion has no action objects, so no text is left for them.
      EXPECT_EQ(nullptr, texts.t.conversions[ConvertUse].actionObject1);
    }
  }
  EXPECT_TRUE(Criticals().empty());
}

}  // namespace
