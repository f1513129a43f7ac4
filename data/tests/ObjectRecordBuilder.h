// Builds the property and reference parts of a definition as files of any
// format version laid them out, straight from the layout tables, so that the
// readers can be checked against them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ObjectDefinition.h"
#include "data/VyrDataObjectRefs.h"

// One builder makes one record. PropertyPart and then ReferencePart append to the same buffer, in
// the order the readers expect. The layout has no tags or lengths, so a field written in the wrong
// place or width shifts everything after it.
class ObjectRecordBuilder {
 public:
  using Names = std::function<std::string(ObjectRefKind, int16_t)>;
  // Texts in places that readers skip; never resolved, so never reported.
  static constexpr const char* Skipped = "SKIPPED_NOT_AN_ID";

  // `names` is asked for the unique ID of each reference other than -1, so it must know every
  // number set in the definition.
  ObjectRecordBuilder(int32_t version, Names names) : v_(version), names_(std::move(names)) {}

  // This is the live buffer and not a copy: writing more to the builder may move the bytes, so
  // take pointers into it only after the last part.
  const std::vector<unsigned char>& Bytes() const { return bytes_; }

  void PropertyPart(const ObjectDefinition& d) {
    // Versions before 41 store the small numbers as four bytes, later ones as one or two. A view
    // range of 5 is 05 00 00 00 at version 40 and a single 05 at version 41.
    const bool wide = v_ < 41;
    Text(d.name);
    OptionalText(d.firstInfoText);
    if (v_ >= 29) OptionalText(d.secondInfoText);
    Int(d.kind);
    if (v_ >= 35) Int(d.subType);
    Bool(d.typeFlag);
    if (v_ >= 36) {
      WideOrByte(d.doorDefaultState, wide);
      Int(d.defaultStrength);
      WideOrByte(d.bashStrength, wide);
      WideOrByte(d.fireStrength, wide);
    }
    WideOrShort(d.defaultLifetime, wide);
    WideOrShort(d.defaultCharge, wide);
    if (v_ >= 45) Int(d.defaultRunes);
    Int(d.weight);
    Int(d.drag);
    Int(d.defence);
    Int(d.shape);
    if (v_ >= 38) {
      Int(d.size);
      Int(d.containerKind);
      if (v_ >= 39) Int(d.capacity);
    }
    Int(d.style);
    for (int32_t bonus : d.bonuses) Int(bonus);
    // The negative fillers here and below occupy numbers that have no field in ObjectDefinition.
    // Their odd values make a reader that takes one for a real field fail the comparison.
    if (v_ < 38) Int(-12345);
    Int(d.poison);
    if (v_ < 35) {
      // Versions 27 to 34 hold three such numbers, earlier ones two.
      for (int i = 0; i < (v_ >= 27 ? 3 : 2); ++i) Int(-23456);
    }
    if (v_ >= 38) {
      for (int32_t bonus : d.furtherBonuses) Int(bonus);
    }
    WideOrShort(d.movement, wide);
    WideOrShort(d.jiggle, wide);
    WideOrShort(d.flip, wide);
    WideOrByte(d.numberPerTile, wide);
    WideOrByte(d.viewRange, wide);
    if (v_ >= 45) Byte(d.attackRange);
    WideOrByte(d.bodyMinimum, wide);
    WideOrByte(d.bodyMaximum, wide);
    Bool(d.flying);
    Int(d.height);
    Bool(d.ghostly);
    Int(d.poisonousness);
    Bool(d.softBody);
    if (v_ >= 38) Bool(d.invincible);
    if (v_ >= 41) Bool(d.evadesFlyingItems);
    if (v_ >= 39) {
      Bool(d.attacksParty);
      Bool(d.attacksMonsters);
    }
    for (int32_t factor : d.damageFactors) Int(factor);
    Int(d.fearfulness);
    for (int i = 0; i < FlagCount(); ++i) {
      Bool(d.flags[i]);
      // Before version 38 neither container kind nor capacity is stored, just this yes or no,
      // placed between flags 21 and 22. A kind of 12 is thus reduced to 1, and the reader has to
      // supply the rest.
      if (i == 21 && v_ < 38) Bool(d.containerKind != 0);
    }
    Int(d.lightMaximum);
    Int(d.lightMinimum);
    Int(d.attack);
  }

  void ReferencePart(const ObjectDefinition& d) {
    if (v_ >= 41) {
      CompactReferencePart(d);
      return;
    }
    for (int i = 0; i < ObjectBitmapCount; ++i) {
      // Here the entry number is the outer loop: entry 0 of each array, then entry 1 of each. The
      // compact layout goes array by array instead. Before version 36 just the first array is
      // stored.
      for (int a = 0; a < (v_ >= 36 ? ObjectBitmapArrayCount : 1); ++a) Ref(ObjectRefKind::Bitmap, d.bitmaps[a][i]);
    }
    Ref(ObjectRefKind::Bitmap, d.icon);
    Ref(ObjectRefKind::Bitmap, d.alternateIcon);
    if (v_ >= 35) {
      Ref(ObjectRefKind::Bitmap, d.mapIcons[0]);
      Ref(ObjectRefKind::Bitmap, d.mapIcons[1]);
      if (v_ < 39) {
        Text(Skipped);
        Text(Skipped);
      }
      Ref(ObjectRefKind::Bitmap, d.inventoryView);
      if (v_ >= 39) Ref(ObjectRefKind::Bitmap, d.alternateInventoryView);
    }
    for (int i = 0; i < (v_ >= 38 ? 9 : 3); ++i) Ref(ObjectRefKind::Method, d.methods[i]);
    for (int16_t part : d.bodyParts) Ref(ObjectRefKind::Object, part);
    if (v_ >= 36) {
      Ref(ObjectRefKind::Object, d.ceilingObject);
      WideConversion(d.conversions[0]);
      WideConversion(d.conversions[1]);
      // Two unused records stand between conversions 1 and 2, so every later slot lies two records
      // further on in the file than its number suggests.
      SkippedConversion();
      SkippedConversion();
      const int last = v_ >= 39 ? 26 : v_ >= 38 ? 18 : 13;
      for (int s = 2; s <= last; ++s) WideConversion(d.conversions[s]);
    } else {
      Ref(ObjectRefKind::Object, d.conversions[0].newObject);
      Ref(ObjectRefKind::Object, d.conversions[1].newObject);
      Text(Skipped);
      Text(Skipped);
      // In these versions the ceiling object follows the first two conversions and the skipped
      // texts, whereas from version 36 on it comes before them.
      Ref(ObjectRefKind::Object, d.ceilingObject);
      for (int s = 2; s <= (v_ >= 35 ? 9 : 8); ++s) Ref(ObjectRefKind::Object, d.conversions[s].newObject);
    }
    if (v_ >= 35) {
      Ref(ObjectRefKind::Sound, d.sounds[0]);
      Ref(ObjectRefKind::Sound, d.sounds[1]);
      if (v_ == 35) {
        for (int i = 0; i < 5; ++i) Text(Skipped);
      }
      if (v_ >= 38) {
        for (int i = 2; i < ObjectSoundCount; ++i) Ref(ObjectRefKind::Sound, d.sounds[i]);
      }
    }
    if (v_ >= 39) Ref(ObjectRefKind::Wallset, d.defaultWallset);
  }

 private:
  // Flags are added at the end from version to version, so a count is enough to describe them. The
  // tests run from newest to oldest and the first match wins: version 40 gives 83 and version 43
  // gives 89.
  int FlagCount() const {
    if (v_ >= 45) return 93;
    if (v_ >= 42) return 89;
    if (v_ >= 41) return 88;
    if (v_ >= 39) return 83;
    if (v_ >= 38) return 60;
    if (v_ >= 36) return 56;
    if (v_ >= 35) return 54;
    return 41;
  }

  // From version 41 on, lists are stored with a leading count and without their unused tail, and
  // conversions and sounds depend on the kind.
  void CompactReferencePart(const ObjectDefinition& d) {
    int counts[ObjectBitmapArrayCount];
    for (int a = 0; a < ObjectBitmapArrayCount; ++a) {
      counts[a] = Used(d.bitmaps[a], ObjectBitmapCount);
      // The counts of all bitmap arrays come first and the entries follow in a second pass, so the
      // counts must be kept until then.
      Byte(static_cast<uint8_t>(counts[a]));
    }
    for (int a = 0; a < ObjectBitmapArrayCount; ++a) {
      for (int i = 0; i < counts[a]; ++i) Ref(ObjectRefKind::Bitmap, d.bitmaps[a][i]);
    }
    for (int16_t b : {d.icon, d.alternateIcon, d.mapIcons[0], d.mapIcons[1], d.inventoryView,
                      d.alternateInventoryView}) {
      Ref(ObjectRefKind::Bitmap, b);
    }
    const int methods = Used(d.methods, ObjectMethodCount);
    Byte(static_cast<uint8_t>(methods));
    for (int i = 0; i < methods; ++i) Ref(ObjectRefKind::Method, d.methods[i]);
    const int parts = Used(d.bodyParts, ObjectBodyPartCount);
    Byte(static_cast<uint8_t>(parts));
    for (int i = 0; i < parts; ++i) Ref(ObjectRefKind::Object, d.bodyParts[i]);
    Ref(ObjectRefKind::Object, d.ceilingObject);
    // The slots are written in this order without their numbers. A reader can place them only by
    // knowing the kind, and KindStoresConversion in ObjectRecordFixture.h must list the same
    // slots. Other kinds store none.
    std::vector<int> slots;
    switch (d.kind) {
      case ObjectKindStandard: slots = {0, 1, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18}; break;
      case ObjectKindDoor: slots = {2, 3}; break;
      case ObjectKindSpell: slots = {13}; break;
      case ObjectKindMonster:
      case ObjectKindFloor: slots = {9, 19, 20, 21, 22, 23, 24, 25, 26}; break;
      case ObjectKindWall: slots = {19, 20, 21, 22, 23, 24, 25, 26}; break;
      default: break;
    }
    for (int s : slots) {
      const ConversionRecord& c = d.conversions[s];
      // The strength does not count here: a record whose five references are all -1 becomes a
      // single 0 byte, whatever its strength.
      const bool none = c.newObject == -1 && c.sound == -1 && c.action == -1 &&
                        c.actionObject1 == -1 && c.actionObject2 == -1;
      Byte(none ? 0 : 1);
      if (!none) WideConversion(c);
    }
    const bool allSounds = d.kind == ObjectKindMonster || d.kind == ObjectKindDoor;
    for (int i = 0; i < (allSounds ? ObjectSoundCount : 2); ++i) Ref(ObjectRefKind::Sound, d.sounds[i]);
    Ref(ObjectRefKind::Wallset, d.defaultWallset);
  }

  // Only the tail of -1 entries is cut; gaps before the last used entry stay, since positions
  // matter. {3, -1, 5, -1} gives 3, and a list of nothing but -1 gives 0.
  static int Used(const int16_t* entries, int capacity) {
    while (capacity > 0 && entries[capacity - 1] == -1) --capacity;
    return capacity;
  }

  void WideConversion(const ConversionRecord& c) {
    Ref(ObjectRefKind::Object, c.newObject);
    Ref(ObjectRefKind::Sound, c.sound);
    Ref(ObjectRefKind::Action, c.action);
    Ref(ObjectRefKind::Object, c.actionObject1);
    Ref(ObjectRefKind::Object, c.actionObject2);
    Int(c.strength);
  }
  // It has the same shape as a WideConversion, five texts and a number, so that a reader can step
  // over it like any other record.
  void SkippedConversion() {
    for (int i = 0; i < 5; ++i) Text(Skipped);
    Int(-34567);
  }

  // An absent reference is still stored, as the text "-", because each place in the layout must be
  // filled.
  void Ref(ObjectRefKind kind, int16_t number) { Text(number == -1 ? "-" : names_(kind, number)); }
  // The closing zero byte is the only mark of a text's end; an empty text is that byte alone.
  void Text(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
  }
  // A leading byte tells a missing text (0) from an empty one (1 followed by the closing zero).
  void OptionalText(const char* text) {
    Bool(text != nullptr);
    if (text != nullptr) Text(text);
  }
  void Bool(bool value) { Byte(value ? 1 : 0); }
  void Byte(uint8_t value) { bytes_.push_back(value); }
  // The low byte goes first: -300 is 0xfed4 and becomes d4 fe.
  void Short(int16_t value) {
    Byte(static_cast<uint8_t>(value & 0xff));
    Byte(static_cast<uint8_t>((value >> 8) & 0xff));
  }
  // Shifting the unsigned value keeps the bits of negative numbers as they are. The low byte goes
  // first, so 0x123456 becomes 56 34 12 00.
  void Int(int32_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
  }
  // The wide form keeps the sign: -300 becomes d4 fe ff ff.
  void WideOrShort(int16_t value, bool wide) { wide ? Int(value) : Short(value); }
  // The value is unsigned, so 255 widens to ff 00 00 00 and not to -1.
  void WideOrByte(uint8_t value, bool wide) { wide ? Int(value) : Byte(value); }

  int32_t v_;
  Names names_;
  std::vector<unsigned char> bytes_;
};
