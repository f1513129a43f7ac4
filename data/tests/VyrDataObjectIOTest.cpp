/*
 * Writes object definitions into a memory block and reads them back, checking bytes, numbers and
 * reported messages. WTMO and RFMO handle the property part, WTMOR and RFMOR the reference part,
 * and the parts have to be read in the order they were written, because reading goes on from the
 * block's current position. References are stored as ID texts and looked up again on reading, so
 * several tests reset the catalogue between the two steps. The kind travels in the property part
 * alone; a test that reads a reference part by itself sets the kind beforehand.
 */
#include "data/VyrDataObjectIO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tests/ObjectRecordFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Property part and reference part of one definition, one after the other.
Bytes WriteBoth(const VyrData& data, const ObjectDefinition& d) {
  utilMemBlock block;
  WTMO(block, d);
  WTMOR(data, block, d);
  return BlockBytes(block);
}

Bytes WriteReferencePart(const VyrData& data, const ObjectDefinition& d) {
  utilMemBlock block;
  WTMOR(data, block, d);
  return BlockBytes(block);
}

void Load(utilMemBlock& block, const Bytes& bytes) {
  block.CreateFromMemory(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// A definition of the kind whose every reference is -1.
ObjectDefinition MakeEmpty(int32_t kind) {
  // Zeroing is not enough: 0 is a real reference number (OBJECT_0 exists in the fixture), so each
  // reference below is overwritten with -1. A reference field added to the definition needs the
  // same treatment here.
  ObjectDefinition d{};
  d.kind = kind;
  // The name points at a string literal; it must be neither freed nor written through.
  d.name = const_cast<char*>("E");
  for (auto& array : d.bitmaps) {
    for (int16_t& entry : array) entry = -1;
  }
  d.icon = d.alternateIcon = d.inventoryView = d.alternateInventoryView = -1;
  d.mapIcons[0] = d.mapIcons[1] = -1;
  for (int16_t& m : d.methods) m = -1;
  for (int16_t& p : d.bodyParts) p = -1;
  d.ceilingObject = -1;
  // Order of the fields: new object, sound, action, first and second action object, strength. The
  // strength is a plain number, so its empty value is 0 and not -1.
  for (ConversionRecord& c : d.conversions) c = {-1, -1, -1, -1, -1, 0};
  for (int16_t& s : d.sounds) s = -1;
  d.defaultWallset = -1;
  return d;
}

// Texts are stored with their terminating zero and without a length, so "-" takes two bytes.
Bytes Text(const std::string& text) {
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const int32_t AllKinds[] = {ObjectKindMonster, ObjectKindDoor,     ObjectKindFloor, ObjectKindWall,
                            ObjectKindStandard, ObjectKindSpell, ObjectKindCloud};

}  // namespace

// Seven kinds, each with and without texts, make fourteen passes. Comparing the fields shows that
// nothing was lost in reading; writing the result again shows that the same definition gives the
// same bytes.
TEST_F(ObjectRecordTest, EveryKindRoundTripsWithIdenticalBytes) {
  for (int32_t kind : AllKinds) {
    for (bool withTexts : {true, false}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + (withTexts ? " with texts" : " without texts"));
      const ObjectDefinition original = MakeFull(kind, withTexts);
      const Bytes first = WriteBoth(Data(), original);

      utilMemBlock block;
      Load(block, first);
      ReadDefinition read;
      ASSERT_TRUE(RFMO(block, &read.d, ObjectRecordVersion));
      ASSERT_TRUE(RFMOR(Converter(), block, &read.d, nullptr, ObjectRecordVersion));
      // Both readers together must use up exactly what the writers produced. A byte left over
      // would shift everything behind it when several records share a block.
      EXPECT_EQ(block.GetLength(), block.GetPosition());

      // What the kind does not store reads back as none.
      ObjectDefinition expected = original;
      for (int s = 0; s < ObjectConversionCount; ++s) {
        if (!KindStoresConversion(kind, s)) expected.conversions[s] = {-1, -1, -1, -1, -1, 0};
      }
      // Sounds 0 and 1 are stored for every kind, so only the entries from 2 on are expected to be
      // lost.
      if (!KindStoresAllSounds(kind)) {
        for (int i = 2; i < ObjectSoundCount; ++i) expected.sounds[i] = -1;
      }
      ExpectSameDefinition(expected, read.d);
      EXPECT_EQ(first, WriteBoth(Data(), read.d));
    }
  }
  EXPECT_TRUE(Criticals().empty());
}

// An empty array costs one count byte of 0 and an absent single reference costs the text "-". For
// a cloud that gives 5 + 6 * 2 + 2 + 2 + 4 + 2 = 27 bytes; no conversion flags appear among them.
TEST_F(ObjectRecordTest, EmptyBitmapArraysWriteZeroCountsAndReadBackAsNone) {
  const ObjectDefinition empty = MakeEmpty(ObjectKindCloud);
  const Bytes dash = Text("-");
  const Bytes expected = Concat({{0, 0, 0, 0, 0},                        // five bitmap counts
                                 dash, dash, dash, dash, dash, dash,      // icons, map icons, views
                                 {0}, {0},                                // methods, body parts
                                 dash,                                    // ceiling object
                                 dash, dash,                              // sounds 0 and 1
                                 dash});                                  // wallset
  const Bytes written = WriteReferencePart(Data(), empty);
  EXPECT_EQ(expected, written);

  // Starts from a filled definition so that the -1 entries below prove that the reader overwrites
  // old values, even where the stored count is 0.
  ObjectDefinition read = MakeFull(ObjectKindCloud, false);
  utilMemBlock block;
  Load(block, written);
  ASSERT_TRUE(RFMOR(Converter(), block, &read, nullptr, ObjectRecordVersion));
  for (const auto& array : read.bitmaps) {
    for (int16_t entry : array) EXPECT_EQ(-1, entry);
  }
}

// A conversion slot starts with a flag byte. 1 is followed by five texts and a four-byte strength,
// 0 by nothing, so the fourteen unused slots of this kind take fourteen bytes.
TEST_F(ObjectRecordTest, StandardObjectWithOneConversionWritesItAndFourteenAbsentOnes) {
  ObjectDefinition d = MakeEmpty(ObjectKindStandard);
  // Four different bytes in the strength make the byte order visible: 0x01020304 is stored lowest
  // byte first, as 04 03 02 01.
  d.conversions[ConvertUse] = {3, 2, 1, -1, 4, 0x01020304};
  const Bytes dash = Text("-");
  const Bytes expected =
      Concat({{0, 0, 0, 0, 0}, dash, dash, dash, dash, dash, dash, {0}, {0}, dash,
              {1}, Text("OBJECT_3"), Text("SOUND_2"), Text("ACTION_1"), dash, Text("OBJECT_4"),
              {0x04, 0x03, 0x02, 0x01},
              Bytes(14, 0),
              dash, dash, dash});
  EXPECT_EQ(expected, WriteReferencePart(Data(), d));
}

// All sounds are set before writing, and the target is filled as well. The reader therefore has to
// clear entries 2 and up; leaving them untouched would keep the old numbers.
TEST_F(ObjectRecordTest, WallItemKeepsOnlyItsFirstTwoSounds) {
  ObjectDefinition d = MakeEmpty(ObjectKindWall);
  for (int i = 0; i < ObjectSoundCount; ++i) d.sounds[i] = 1;
  utilMemBlock block;
  Load(block, WriteReferencePart(Data(), d));
  ObjectDefinition read = MakeFull(ObjectKindWall, false);
  ASSERT_TRUE(RFMOR(Converter(), block, &read, nullptr, ObjectRecordVersion));
  EXPECT_EQ(1, read.sounds[0]);
  EXPECT_EQ(1, read.sounds[1]);
  for (int i = 2; i < ObjectSoundCount; ++i) EXPECT_EQ(-1, read.sounds[i]) << i;
}

// The names exist while writing and are gone when reading. A name that is not found is no read
// error: RFMOR still returns true, stores -1 and reports one message for it.
TEST_F(ObjectRecordTest, UnknownReferencesBecomeNoneWithTheirKindsMessage) {
  ObjectDefinition d = MakeEmpty(ObjectKindStandard);
  d.icon = Add(ObjectRefKind::Bitmap, "BITMAP_GONE");
  // The text "NULL" also reads back as -1 but is accepted silently, which is why seven lost
  // references give only six messages below.
  d.alternateIcon = Add(ObjectRefKind::Bitmap, "NULL");
  d.methods[0] = Add(ObjectRefKind::Method, "METHOD_GONE");
  d.ceilingObject = Add(ObjectRefKind::Object, "OBJECT_GONE");
  d.conversions[ConvertUse] = {1, 1, Add(ObjectRefKind::Action, "ACTION_GONE"), -1, -1, 0};
  d.sounds[0] = Add(ObjectRefKind::Sound, "SOUND_GONE");
  d.defaultWallset = Add(ObjectRefKind::Wallset, "WALLSET_GONE");
  const Bytes written = WriteReferencePart(Data(), d);

  ResetCatalogue();  // the same entries, without those
  utilMemBlock block;
  Load(block, written);
  ObjectDefinition read{};
  // The reference part does not say which kind it belongs to, yet the kind decides which
  // conversions and sounds follow in the bytes. With a wrong kind the reader would take later
  // fields for something else.
  read.kind = ObjectKindStandard;
  ASSERT_TRUE(RFMOR(Converter(), block, &read, nullptr, ObjectRecordVersion));
  EXPECT_EQ(-1, read.icon);
  EXPECT_EQ(-1, read.alternateIcon);
  EXPECT_EQ(-1, read.methods[0]);
  EXPECT_EQ(-1, read.ceilingObject);
  EXPECT_EQ(-1, read.conversions[ConvertUse].action);
  // A missing action leaves its neighbours in the same conversion alone.
  EXPECT_EQ(1, read.conversions[ConvertUse].newObject);
  EXPECT_EQ(-1, read.sounds[0]);
  EXPECT_EQ(-1, read.defaultWallset);
  const std::vector<std::string> expected = {
      "Bitmap not found - BITMAP_GONE", "Method not found - METHOD_GONE",
      "Object not found - OBJECT_GONE", "Action not found - ACTION_GONE",
      "Sound not found - SOUND_GONE",   "Wallset not found - WALLSET_GONE"};
  // The comparison includes the order, so messages have to come in the order in which the
  // references are stored.
  EXPECT_EQ(expected, Criticals());
}

// Passing a text record instead of nullptr switches off the lookup of objects: the number stays -1
// and the stored name is handed over for resolving later. Bitmaps, methods, sounds and actions are
// still looked up during the read.
TEST_F(ObjectRecordTest, SideRecordKeepsObjectReferencesAsTexts) {
  ObjectDefinition d = MakeFull(ObjectKindMonster, false);
  d.bodyParts[5] = -1;
  d.conversions[ConvertDeath] = {Add(ObjectRefKind::Object, "OBJECT_LATER"), 2, 3, -1, 5, 77};
  const Bytes written = WriteReferencePart(Data(), d);

  ResetCatalogue();  // OBJECT_LATER does not exist yet
  utilMemBlock block;
  Load(block, written);
  ObjectDefinition read{};
  read.kind = ObjectKindMonster;
  OwnedRefTexts texts;
  ASSERT_TRUE(RFMOR(Converter(), block, &read, &texts.t, ObjectRecordVersion));
  // OBJECT_LATER is unknown at this point, but object names are not looked up here, so nothing is
  // reported.
  EXPECT_TRUE(Criticals().empty());

  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(-1, read.bodyParts[i]);
    EXPECT_STREQ(("OBJECT_" + std::to_string(i)).c_str(), texts.t.bodyParts[i]);
  }
  // A stored "-" gives a null text, which tells "no object" apart from "object still to be
  // resolved"; the number is -1 in both cases.
  EXPECT_EQ(nullptr, texts.t.bodyParts[5]);
  EXPECT_EQ(-1, read.ceilingObject);
  EXPECT_STREQ("OBJECT_7", texts.t.ceilingObject);

  const ConversionRecord& death = read.conversions[ConvertDeath];
  const ConversionRefTexts& deathTexts = texts.t.conversions[ConvertDeath];
  EXPECT_EQ(-1, death.newObject);
  EXPECT_STREQ("OBJECT_LATER", deathTexts.newObject);
  EXPECT_EQ(nullptr, deathTexts.actionObject1);
  EXPECT_STREQ("OBJECT_5", deathTexts.actionObject2);
  // Sounds and actions are resolved at once.
  EXPECT_EQ(2, death.sound);
  EXPECT_EQ(3, death.action);
  EXPECT_EQ(77, death.strength);
  EXPECT_EQ(d.sounds[4], read.sounds[4]);
  EXPECT_EQ(d.methods[2], read.methods[2]);
  EXPECT_EQ(nullptr, texts.t.conversions[ConvertUse].newObject);  // not a monster's slot
}

// A list holds all property parts first and all reference parts after them. Each object can so be
// entered in the catalogue before the first reference is looked up, and the first object may refer
// to the second.
TEST_F(ObjectRecordTest, ListReadPropertiesFirstResolvesObjectsDefinedLater) {
  ObjectDefinition first = MakeEmpty(ObjectKindStandard);
  ObjectDefinition second = MakeEmpty(ObjectKindStandard);
  first.name = const_cast<char*>("First");
  second.name = const_cast<char*>("Second");
  first.conversions[ConvertUse].newObject = Add(ObjectRefKind::Object, "OBJECT_SECOND");
  utilMemBlock out;
  WTMO(out, first);
  WTMO(out, second);
  WTMOR(Data(), out, first);
  WTMOR(Data(), out, second);

  ResetCatalogue();
  utilMemBlock block;
  Load(block, BlockBytes(out));
  ReadDefinition a, b;
  ASSERT_TRUE(RFMO(block, &a.d, ObjectRecordVersion));
  Add(ObjectRefKind::Object, "OBJECT_FIRST");
  ASSERT_TRUE(RFMO(block, &b.d, ObjectRecordVersion));
  // The names are entered in another order than during writing, so this number need not be the old
  // one. The check below passes only if the reference is resolved by name.
  const int16_t secondNumber = Add(ObjectRefKind::Object, "OBJECT_SECOND");
  ASSERT_TRUE(RFMOR(Converter(), block, &a.d, nullptr, ObjectRecordVersion));
  ASSERT_TRUE(RFMOR(Converter(), block, &b.d, nullptr, ObjectRecordVersion));
  EXPECT_EQ(secondNumber, a.d.conversions[ConvertUse].newObject);
  EXPECT_STREQ("Second", b.d.name);
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(ObjectRecordTest, CountsLargerThanTheirArraysAreRefused) {
  // Reference part of an empty cloud: five bitmap counts at 0 to 4, six "-"
  // texts, the method count at 17 and the body-part count at 18.
  const Bytes valid = WriteReferencePart(Data(), MakeEmpty(ObjectKindCloud));
  // The offsets follow from the layout: five count bytes, then six texts of two bytes, so 5 + 12 =
  // 17. Refusing 16, 10 and 7 means at most 15 bitmaps per array, 9 methods and 6 body parts. 255
  // is tried too because it would be -1 as a signed byte and pass a check of the upper limit
  // alone.
  const struct {
    size_t offset;
    unsigned char count;
  } cases[] = {{0, 16}, {2, 16}, {4, 255}, {17, 10}, {17, 255}, {18, 7}, {18, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count) + " at " + std::to_string(c.offset));
    Bytes bytes = valid;
    bytes[c.offset] = c.count;
    bytes.resize(bytes.size() + 600, 'A');  // enough text to fill far past any array
    utilMemBlock block;
    Load(block, bytes);
    ObjectDefinition read = MakeEmpty(ObjectKindCloud);
    EXPECT_FALSE(RFMOR(Converter(), block, &read, nullptr, ObjectRecordVersion));
    EXPECT_EQ(-1, read.icon);  // read no further
  }
  // The largest counts that fit are taken.
  utilMemBlock block;
  Load(block, WriteReferencePart(Data(), MakeFull(ObjectKindCloud, false)));
  ObjectDefinition read{};
  read.kind = ObjectKindCloud;
  EXPECT_TRUE(RFMOR(Converter(), block, &read, nullptr, ObjectRecordVersion));
}

// Every proper prefix of both parts is tried, from no bytes up to one byte short. A name cut in
// the middle has to fail for its missing terminator before it is looked up; otherwise "OBJECT_"
// would be reported as not found.
TEST_F(ObjectRecordTest, TruncatedPartsAreRefusedWithoutMessages) {
  const ObjectDefinition d = MakeFull(ObjectKindMonster, true);
  utilMemBlock properties;
  WTMO(properties, d);
  const Bytes propertyBytes = BlockBytes(properties);
  const Bytes referenceBytes = WriteReferencePart(Data(), d);
  for (size_t n = 0; n < propertyBytes.size(); ++n) {
    utilMemBlock block;
    // For length 0 the block is never filled, so the readers also have to refuse a block without
    // contents.
    if (n > 0) block.CreateFromMemory(propertyBytes.data(), static_cast<uint32_t>(n));
    ReadDefinition read;
    EXPECT_FALSE(RFMO(block, &read.d, ObjectRecordVersion)) << n;
  }
  for (size_t n = 0; n < referenceBytes.size(); ++n) {
    utilMemBlock block;
    if (n > 0) block.CreateFromMemory(referenceBytes.data(), static_cast<uint32_t>(n));
    ObjectDefinition read{};
    read.kind = d.kind;
    EXPECT_FALSE(RFMOR(Converter(), block, &read, nullptr, ObjectRecordVersion)) << n;
  }
  EXPECT_TRUE(Criticals().empty());
}

// Takes the nearest version on either side of the accepted range. Each reader gets the version as
// an argument and has to refuse it on its own.
TEST_F(ObjectRecordTest, UnknownVersionsAreRefused) {
  const Bytes written = WriteBoth(Data(), MakeFull(ObjectKindDoor, false));
  for (int32_t version : {ObjectRecordOldestVersion - 1, ObjectRecordVersion + 1}) {
    utilMemBlock block;
    Load(block, written);
    ReadDefinition read;
    EXPECT_FALSE(RFMO(block, &read.d, version)) << version;
    EXPECT_FALSE(RFMOR(Converter(), block, &read.d, nullptr, version)) << version;
  }
}

TEST_F(ObjectRecordTest, NumbersNamingNoEntryWithAnIDAreWrittenAsNone) {
  // The count before the call is the number the new entry will get, since entries are appended.
  const int16_t withoutId = data->bitmaps.count;
  data->CreateNewBitmap(-1);
  const int16_t deleted = Add(ObjectRefKind::Bitmap, "BITMAP_DELETED");
  data->DeleteBitmapNo(deleted);
  // In turn: the usual none, an entry without an ID, a deleted entry, a number past the end and a
  // negative number other than -1.
  for (int16_t number : {int16_t{-1}, withoutId, deleted, int16_t{9999}, int16_t{-5}}) {
    utilMemBlock block;
    WTMBitmapNo(Data(), block, number);
    EXPECT_EQ(Text("-"), BlockBytes(block)) << number;
  }
  utilMemBlock block;
  WTMWallsetNo(Data(), block, 3);
  EXPECT_EQ(Text("WALLSET_3"), BlockBytes(block));
}
