// A catalogue with a few named entries of every kind an object record refers
// to, and definitions that set every stored field to something other than
// its default.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/ObjectDefinition.h"
#include "data/VyrDataObjectIO.h"
#include "data/VyrDataObjectRefs.h"
#include "data/VyrDataRecords.h"
#include "data/tests/VyrDataFixture.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"

// A definition that owns the texts a reader gave it.
struct ReadDefinition {
  // Zeroed at the start, so the text pointers are null until a reader sets them and the destructor
  // can run after a read that failed early.
  ObjectDefinition d{};
  ReadDefinition() = default;
  // A copy would hold the same text pointers, and both destructors would free them.
  ReadDefinition(const ReadDefinition&) = delete;
  ReadDefinition& operator=(const ReadDefinition&) = delete;
  ~ReadDefinition() {
    for (char* text : {d.name, d.firstInfoText, d.secondInfoText}) {
      if (text != nullptr) utilFree(text, VyrCategoryObject);
    }
  }
};

// Side-record texts freed with the test.
struct OwnedRefTexts {
  // Zeroed for the same reason as in ReadDefinition: the destructor hands the texts over for
  // freeing even if no reader filled them.
  ObjectRefTexts t{};
  OwnedRefTexts() = default;
  OwnedRefTexts(const OwnedRefTexts&) = delete;
  OwnedRefTexts& operator=(const OwnedRefTexts&) = delete;
  ~OwnedRefTexts() { FreeObjectRefTexts(&t); }
};

// Takes the whole block from its start, regardless of how far it has been read or written.
inline std::vector<unsigned char> BlockBytes(const utilMemBlock& block) {
  return std::vector<unsigned char>(block.GetStart(), block.GetStart() + block.GetLength());
}

// Each test starts with a catalogue in which the numbers 0 to 7 are valid for every kind, which is
// what the references set by MakeFull rely on.
class ObjectRecordTest : public VyrDataFixture {
 protected:
  // MakeFull wraps most references at this count, but also uses fixed numbers up to 7, such as the
  // ceiling object. Fewer than 8 entries would leave these pointing at nothing.
  static constexpr int EntriesPerKind = 8;

  void SetUp() override { ResetCatalogue(); }

  // A fresh catalogue holding EntriesPerKind entries of every kind, named
  // BITMAP_0, OBJECT_0, METHOD_0, SOUND_0, ACTION_0, WALLSET_0 and so on,
  // with an open log whose messages the host keeps.
  void ResetCatalogue() {
    data.reset(utilNewTracked<VyrData>("ObjectRecordTest", __func__, __LINE__,
                                       VyrDataRecordingHost::Callbacks()));
    // The converter belongs to the catalogue just replaced, so the pointer must be taken anew
    // before Add uses it.
    convert = data->converter;
    host.Clear();
    OpenLog();
    // The position in this list is cast to ObjectRefKind below, so the prefixes must stand in the
    // order of its enumerators.
    static const char* const prefixes[] = {"BITMAP_", "OBJECT_", "METHOD_", "SOUND_", "ACTION_", "WALLSET_"};
    for (int kind = 0; kind < 6; ++kind) {
      for (int i = 0; i < EntriesPerKind; ++i) {
        Add(static_cast<ObjectRefKind>(kind), prefixes[kind] + std::to_string(i));
      }
    }
  }

  // A new catalogue entry of the kind under the unique ID; its number.
  int16_t Add(ObjectRefKind kind, const std::string& uniqueId) {
    // The ID has to be registered first, because the entry is created under the number this
    // returns.
    const int16_t id = convert->AddUniqueID(uniqueId.c_str(), -1);
    switch (kind) {
      // A new entry goes to the end of its list, so its number is the new count less one.
      case ObjectRefKind::Bitmap: data->CreateNewBitmap(id); return data->bitmaps.count - 1;
      case ObjectRefKind::Object: data->CreateNewObject(id); return data->objects.count - 1;
      case ObjectRefKind::Method: data->CreateNewMethod(id); return data->methods.count - 1;
      case ObjectRefKind::Sound: data->CreateNewSound(id); return data->sounds.count - 1;
      case ObjectRefKind::Action: data->CreateNewAction(id); return data->actions.count - 1;
      case ObjectRefKind::Wallset: data->CreateNewWallset(id); return data->wallsets.count - 1;
    }
    return -1;
  }
  VyrConvertText* Converter() { return convert; }
  const VyrData& Data() const { return *data; }

  // Every stored field of the kind set, each to a value that differs from the
  // reset and default values and, where it can, from its neighbours.
  static ObjectDefinition MakeFull(int32_t kind, bool withInfoTexts) {
    ObjectDefinition d{};
    d.uniqueId = 7;
    d.kind = kind;
    d.subType = 11;
    // These texts are literals, cast only to fit the field type. They must not be written to or
    // freed, so a definition made here must never be put into a ReadDefinition.
    d.name = const_cast<char*>("Test object");
    d.firstInfoText = withInfoTexts ? const_cast<char*>("First\\info") : nullptr;
    d.secondInfoText = withInfoTexts ? const_cast<char*>("Second info") : nullptr;
    d.typeFlag = true;
    for (int a = 0; a < ObjectBitmapArrayCount; ++a) {
      // Each array starts one number later than the one before: 0, 1, 2 and then 1, 2, 3. Arrays
      // read in the wrong order therefore do not compare equal.
      for (int i = 0; i < ObjectBitmapCount; ++i) d.bitmaps[a][i] = static_cast<int16_t>((a + i) % EntriesPerKind);
    }
    d.icon = 1;
    d.alternateIcon = 2;
    // The largest value a byte holds shows whether it is widened without a sign.
    d.doorDefaultState = 255;
    d.defaultStrength = 1234;
    d.bashStrength = 55;
    d.fireStrength = 66;
    // A negative number shows whether the sign survives both the two-byte and the four-byte form.
    d.defaultLifetime = -300;
    d.defaultCharge = 12;
    d.defaultRunes = 0x123456;
    d.weight = 45;
    d.defence = 8;
    d.drag = 3;
    d.shape = ShapeHead | ShapeLeftHand;
    d.size = 4;
    // Kind 12 and capacity 6 differ from the 3 and 8 that readers put in for versions before 38,
    // so a stored value cannot be mistaken for a substituted one.
    d.containerKind = 12;
    d.capacity = 6;
    d.style = 5;
    for (int i = 0; i < 9; ++i) d.methods[i] = static_cast<int16_t>(i % EntriesPerKind);
    d.mapIcons[0] = 3;
    d.mapIcons[1] = 4;
    d.inventoryView = 5;
    d.alternateInventoryView = 6;
    for (int i = 0; i < ObjectBonusCount; ++i) d.bonuses[i] = 100 + i;
    d.poison = -17;
    for (int i = 0; i < ObjectFurtherBonusCount; ++i) d.furtherBonuses[i] = 200 + i;
    for (int i = 0; i < ObjectSoundCount; ++i) d.sounds[i] = static_cast<int16_t>(i % EntriesPerKind);
    d.defaultWallset = 1;
    d.movement = 900;
    d.jiggle = 40;
    d.flip = 41;
    d.numberPerTile = 2;
    d.viewRange = 5;
    d.attackRange = 3;
    // These numbers are not wrapped, so there must be no more body parts than EntriesPerKind.
    for (int i = 0; i < ObjectBodyPartCount; ++i) d.bodyParts[i] = static_cast<int16_t>(i);
    d.bodyMinimum = 1;
    d.bodyMaximum = 4;
    d.flying = true;
    d.height = 2;
    d.ghostly = true;
    d.poisonousness = 33;
    d.softBody = 1;
    d.invincible = 1;
    d.evadesFlyingItems = 1;
    // These two are the opposite of what versions before 39 read back, 1 for the party and 0 for
    // monsters.
    d.attacksParty = 0;
    d.attacksMonsters = 1;
    for (int i = 0; i < ObjectDamageFactorCount; ++i) d.damageFactors[i] = 50 + i;
    d.fearfulness = 9;
    // The pattern 1, 0, 1 repeats every three flags, so flags read one or two places off do not
    // match.
    for (int i = 0; i < ObjectFlagCount; ++i) d.flags[i] = (i % 3 != 1) ? 1 : 0;
    d.lightMaximum = 90;
    d.lightMinimum = 10;
    d.attack = 150;
    d.ceilingObject = 7;
    for (int s = 0; s < ObjectConversionCount; ++s) {
      // The five references of a slot are consecutive numbers, wrapped at 8: slot 6 gets 6, 7, 0,
      // 1, 2. Two references swapped within a record thus show up.
      ConversionRecord& c = d.conversions[s];
      c.newObject = static_cast<int16_t>(s % EntriesPerKind);
      c.sound = static_cast<int16_t>((s + 1) % EntriesPerKind);
      c.action = static_cast<int16_t>((s + 2) % EntriesPerKind);
      c.actionObject1 = static_cast<int16_t>((s + 3) % EntriesPerKind);
      c.actionObject2 = static_cast<int16_t>((s + 4) % EntriesPerKind);
      // The strength is not wrapped and so tells apart slots with equal references, such as 0 and
      // 8, which get 1000 and 1008.
      c.strength = 1000 + s;
    }
    return d;
  }
};

// The conversion slots and sounds a kind keeps in the current format.
inline bool KindStoresConversion(int32_t kind, int slot) {
  // This repeats the slot lists of ObjectRecordBuilder::CompactReferencePart as a test, and the
  // two must change together. Slots from 19 on have no upper bound here, so callers pass only
  // slots below ObjectConversionCount.
  switch (kind) {
    case ObjectKindStandard:
      return slot == 0 || slot == 1 || (slot >= 4 && slot <= 8) || (slot >= 10 && slot <= 12) ||
             (slot >= 14 && slot <= 18);
    case ObjectKindDoor: return slot == 2 || slot == 3;
    case ObjectKindSpell: return slot == 13;
    case ObjectKindMonster:
    case ObjectKindFloor: return slot == 9 || slot >= 19;
    case ObjectKindWall: return slot >= 19;
    default: return false;
  }
}
// The other kinds keep just their first two sounds.
inline bool KindStoresAllSounds(int32_t kind) {
  return kind == ObjectKindMonster || kind == ObjectKindDoor;
}

// A missing text and an empty one are different: two nulls match, but null against "" fails.
inline void ExpectText(const char* expected, const char* actual, const char* what) {
  if (expected == nullptr || actual == nullptr) {
    EXPECT_EQ(expected == nullptr, actual == nullptr) << what;
  } else {
    EXPECT_STREQ(expected, actual) << what;
  }
}

// Both macros work only where the two definitions are called `expected` and `actual`. The field
// name goes into the message, since the values alone would not tell which field differs.
#define EXPECT_FIELD(field) EXPECT_EQ(expected.field, actual.field) << #field
// The size is that of the member itself, so this is for true arrays and not for pointers. A
// failure names the array but not the entry.
#define EXPECT_ARRAY(field)                                                              \
  EXPECT_EQ(0, std::memcmp(expected.field, actual.field, sizeof expected.field)) << #field

// Every field compared (texts by content); a test that does not compare
// fields a kind leaves out brings both sides into line first.
inline void ExpectSameDefinition(const ObjectDefinition& expected, const ObjectDefinition& actual) {
  // The unique ID is not compared: neither part of a record stores it, so there is nothing read
  // back to hold against the 7 of MakeFull.
  EXPECT_FIELD(kind);
  EXPECT_FIELD(subType);
  ExpectText(expected.name, actual.name, "name");
  ExpectText(expected.firstInfoText, actual.firstInfoText, "firstInfoText");
  ExpectText(expected.secondInfoText, actual.secondInfoText, "secondInfoText");
  EXPECT_FIELD(typeFlag);
  EXPECT_ARRAY(bitmaps);
  EXPECT_FIELD(icon);
  EXPECT_FIELD(alternateIcon);
  EXPECT_FIELD(doorDefaultState);
  EXPECT_FIELD(defaultStrength);
  EXPECT_FIELD(bashStrength);
  EXPECT_FIELD(fireStrength);
  EXPECT_FIELD(defaultLifetime);
  EXPECT_FIELD(defaultCharge);
  EXPECT_FIELD(defaultRunes);
  EXPECT_FIELD(weight);
  EXPECT_FIELD(defence);
  EXPECT_FIELD(drag);
  EXPECT_FIELD(shape);
  EXPECT_FIELD(size);
  EXPECT_FIELD(containerKind);
  EXPECT_FIELD(capacity);
  EXPECT_FIELD(style);
  EXPECT_ARRAY(methods);
  EXPECT_ARRAY(mapIcons);
  EXPECT_FIELD(inventoryView);
  EXPECT_FIELD(alternateInventoryView);
  EXPECT_ARRAY(bonuses);
  EXPECT_FIELD(poison);
  EXPECT_ARRAY(furtherBonuses);
  EXPECT_ARRAY(sounds);
  EXPECT_FIELD(defaultWallset);
  EXPECT_FIELD(movement);
  EXPECT_FIELD(jiggle);
  EXPECT_FIELD(flip);
  EXPECT_FIELD(numberPerTile);
  EXPECT_FIELD(viewRange);
  EXPECT_FIELD(attackRange);
  EXPECT_ARRAY(bodyParts);
  EXPECT_FIELD(bodyMinimum);
  EXPECT_FIELD(bodyMaximum);
  EXPECT_FIELD(flying);
  EXPECT_FIELD(height);
  EXPECT_FIELD(ghostly);
  EXPECT_FIELD(poisonousness);
  EXPECT_FIELD(softBody);
  EXPECT_FIELD(invincible);
  EXPECT_FIELD(evadesFlyingItems);
  EXPECT_FIELD(attacksParty);
  EXPECT_FIELD(attacksMonsters);
  EXPECT_ARRAY(damageFactors);
  EXPECT_FIELD(fearfulness);
  EXPECT_ARRAY(flags);
  EXPECT_FIELD(lightMaximum);
  EXPECT_FIELD(lightMinimum);
  EXPECT_FIELD(attack);
  EXPECT_FIELD(ceilingObject);
  // Compared member by member so that a failure names both the slot and the reference.
  for (int s = 0; s < ObjectConversionCount; ++s) {
    const ConversionRecord& e = expected.conversions[s];
    const ConversionRecord& a = actual.conversions[s];
    EXPECT_EQ(e.newObject, a.newObject) << "conversion " << s;
    EXPECT_EQ(e.sound, a.sound) << "conversion " << s;
    EXPECT_EQ(e.action, a.action) << "conversion " << s;
    EXPECT_EQ(e.actionObject1, a.actionObject1) << "conversion " << s;
    EXPECT_EQ(e.actionObject2, a.actionObject2) << "conversion " << s;
    EXPECT_EQ(e.strength, a.strength) << "conversion " << s;
  }
}

#undef EXPECT_FIELD
#undef EXPECT_ARRAY
