// The stored fields of an item's per-kind data, listed once for every
// direction: the writer, the reader and the dump each pass an IO object that
// writes, reads or prints a field (Byte, SignedByte, Bool, Short, Int, Item,
// Text, Ref), answers a presence flag (Flag), makes an owned record
// (Allocate) and tells whether its version stores a field (Stored). A reader
// of an older version reads its bytes and 16-bit fields 32-bit wide.
#pragma once

#include <cstdint>

#include "data/ObjectDefinition.h"
#include "data/ObjectDefinitionFlags.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModuleItemRecords.h"

namespace ItemFields {

enum class RefKind { Object, Sound, Bitmap, Action, Wallset, Character };

// A condition operand of this kind names an object.
inline constexpr uint8_t conditionKindObject = OperandObject;
// One constant serves both the setter and the test, so that what a file leaves out as default
// comes back with the same values. The braces zero the fields not named here.
inline constexpr TriggerRecord defaultCondition = [] {
  TriggerRecord record{};
  record.conditionKindA = 1;
  record.conditionValueA = 1;
  record.conditionOperator = 0;
  record.conditionKindB = 1;
  record.conditionValueB = 1;
  return record;
}();

// The fields as the current version stores them: the writer's and the dump's view.
struct CurrentVersionFields {
  // Answers for ModuleFileVersion alone, so an IO that uses it does not ask about older layouts.
  static bool Stored(VersionedField field) { return StoredIn(field, ModuleFileVersion); }
};

inline bool IsShopWall(const ObjectDefinition& object) {
  return HasFlagInRange(object, FlagShop, FlagShopFrontConditional);
}

// Decides the presence flag before an array. With a count of 0 it is false without touching
// values.
inline bool AnyNonZero(const int16_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (values[i] != 0) return true;
  }
  return false;
}

// The door strengths of older files, on the scale of a member's strength.
inline uint8_t OlderDoorStrength(int32_t stored) {
  constexpr int32_t storedFull = DoorFullStrengthInTenths;
  const int32_t clamped = stored < 0 ? 0 : stored > storedFull ? storedFull : stored;
  // Multiplied before dividing, since dividing first would turn everything below full strength
  // into 0. A stored 0 stays 0, storedFull becomes DoorFullStrength and the rest rounds down.
  return static_cast<uint8_t>(clamped * DoorFullStrength / storedFull);
}

inline void SetDefaultCondition(TriggerRecord& t) {
  t.conditionKindA = defaultCondition.conditionKindA;
  t.conditionValueA = defaultCondition.conditionValueA;
  t.conditionOperator = defaultCondition.conditionOperator;
  t.conditionKindB = defaultCondition.conditionKindB;
  t.conditionValueB = defaultCondition.conditionValueB;
}

// Has to cover each field that SetDefaultCondition sets: a condition that differed only in a field
// not compared here would be flagged as default and lost on writing.
inline bool IsDefaultCondition(const TriggerRecord& t) {
  return t.conditionKindA == defaultCondition.conditionKindA &&
         t.conditionValueA == defaultCondition.conditionValueA &&
         t.conditionOperator == defaultCondition.conditionOperator &&
         t.conditionKindB == defaultCondition.conditionKindB &&
         t.conditionValueB == defaultCondition.conditionValueB;
}

template <typename IO>
void ConditionValue(IO& io, uint8_t kind, int32_t& value) {
  // Other kinds hold a plain number and pass as an integer, as do objects in versions before the
  // reference form. The kind has to be known by now.
  if (kind != conditionKindObject || !io.Stored(VersionedField::TriggerConditionObjectIds)) {
    io.Int(value);
    return;
  }
  // Ref works on a 16-bit number, so the value goes through a local; the copy back is what
  // delivers it when reading.
  int16_t object = static_cast<int16_t>(value);
  io.Ref(object, RefKind::Object);
  value = object;
}

template <typename IO>
void ConditionFields(IO& io, TriggerRecord& t) {
  // The layout has three stages: no condition, five fields in each trigger, and five fields behind
  // a flag that is false for the default. Where nothing is stored the default is set, so the
  // condition is filled in each case.
  if (!io.Stored(VersionedField::TriggerCondition)) {
    SetDefaultCondition(t);
    return;
  }
  // Stored is asked first, so in versions without the flag nothing is read for it and the fields
  // follow at once.
  if (io.Stored(VersionedField::TriggerConditionFlag) && !io.Flag(!IsDefaultCondition(t))) {
    SetDefaultCondition(t);
    return;
  }
  // Each kind goes before its value, because ConditionValue picks the value's form by it.
  io.Byte(t.conditionKindA);
  ConditionValue(io, t.conditionKindA, t.conditionValueA);
  io.Byte(t.conditionOperator);
  io.Byte(t.conditionKindB);
  ConditionValue(io, t.conditionKindB, t.conditionValueB);
}

template <typename IO>
void TriggerFields(IO& io, TriggerRecord*& trigger) {
  // Without a trigger the flag is the whole entry. Allocate has to succeed before the pointer is
  // dereferenced, since a reader may start without a record.
  if (!io.Flag(trigger != nullptr)) return;
  if (!io.Allocate(trigger)) return;
  TriggerRecord& t = *trigger;
  const bool storeAndAlter = io.Stored(VersionedField::TriggerStoreAndAlter);
  io.Ref(t.operatedBy, RefKind::Object);
  io.Byte(t.direction);
  io.Byte(t.operation);
  // The order of the calls is the file's layout, and writer and reader share it; fields can change
  // places only with a new version.
  for (uint8_t* value : {&t.constantWeight, &t.weightState, &t.destroyItem}) io.Bool(*value);
  if (storeAndAlter) {
    io.Bool(t.storeItem);
    io.Short(t.workingValue);
  }
  for (uint8_t* value : {&t.disableSelf, &t.on, &t.over}) io.Bool(*value);
  io.Int(t.count);
  io.Short(t.delay);
  io.Byte(t.probability);
  // Comes with the same version step as storeItem above, but has its place here, after
  // probability.
  if (storeAndAlter) io.Byte(t.alterLocation);
  io.Ref(t.sound, RefKind::Sound);
  for (int16_t& target : t.targets) io.Item(target);
  ConditionFields(io, t);
}

template <typename IO>
void TeleporterFields(IO& io, TeleporterRecord*& teleporter) {
  if (!io.Flag(teleporter != nullptr)) return;
  if (!io.Allocate(teleporter)) return;
  TeleporterRecord& t = *teleporter;
  io.Ref(t.sound, RefKind::Sound);
  io.Ref(t.operatedBy, RefKind::Object);
  for (uint8_t* value : {&t.rotation, &t.probability, &t.destX, &t.destY, &t.destLevel}) {
    io.Byte(*value);
  }
}

// Older files also keep the drawing state of a monster, in record order.
template <typename IO>
void MonsterFields(IO& io, MonsterItemData& m) {
  const bool older = !io.Stored(VersionedField::ItemNarrowData);
  const bool timers = io.Stored(VersionedField::MonsterHealthMaxAndTimers);
  if (older) io.Byte(m.mirrored);
  io.Short(m.fear);
  io.Byte(m.facing);
  if (older) {
    io.SignedByte(m.idleOffsetX);
    io.SignedByte(m.idleOffsetY);
  }
  io.Int(m.health);
  if (timers) {
    io.Int(m.healthMax);
  } else {
    // Without a stored maximum the health read just above serves as both: 120 gives 120 of 120.
    m.healthMax = m.health;
  }
  io.Short(m.attackTimer);
  io.Short(m.cooldownTimer);
  if (timers) {
    io.Short(m.reactionTimer);
    io.Short(m.invisibleTimer);
  }
  for (int16_t* timer : {&m.moveTimer, &m.idleTimer, &m.flipTimer, &m.scareTimer}) {
    io.Short(*timer);
  }
  if (io.Stored(VersionedField::MonsterAttackMethod)) io.Byte(m.attackMethod);
  // A monster that carries nothing costs just the flag; otherwise the whole array goes, empty
  // places included.
  if (io.Flag(AnyNonZero(m.carried, MonsterCarriedCount))) {
    for (int16_t& carried : m.carried) io.Item(carried);
  }
}

template <typename IO>
void DoorFields(IO& io, DoorItemData& door) {
  io.Byte(door.state);
  io.Byte(door.axis);
  if (io.Stored(VersionedField::ItemNarrowData)) {
    io.Byte(door.bashStrength);
    io.Byte(door.fireStrength);
    return;
  }
  for (uint8_t* strength : {&door.bashStrength, &door.fireStrength}) {
    // Serves reading: the integer is scaled into the record, and the record's own value is not
    // handed to io.
    int32_t stored = 0;
    io.Int(stored);
    *strength = OlderDoorStrength(stored);
  }
}

// 32-bit, but 16-bit in the versions between the narrow data and the wide health.
template <typename IO>
void GeneratorHealthField(IO& io, int32_t& health) {
  // The width goes from 32 to 16 and back to 32 bits with rising version, so two tests are needed:
  // the short applies just where the data is narrow and the wide health is not yet in.
  if (io.Stored(VersionedField::GeneratorHealthWide) ||
      !io.Stored(VersionedField::ItemNarrowData)) {
    io.Int(health);
    return;
  }
  int16_t narrow = static_cast<int16_t>(health);
  io.Short(narrow);
  health = narrow;
}

template <typename IO>
void FloorFields(IO& io, const ObjectDefinition& object, FloorItemData& f) {
  if (!io.Stored(VersionedField::ItemNarrowData)) {
    io.Byte(f.driftX);
    io.Byte(f.driftY);
  }
  io.Bool(f.inactive);
  io.Byte(f.subState);
  io.Int(f.strength);
  // From here the object's flags decide which parts exist, and the item's data does not say which
  // were written, so reader and writer have to see the same flags for the object.
  if (HasFlag(object, FlagMonsterGenerator)) {
    io.Ref(f.linkedObject, RefKind::Object);
    GeneratorHealthField(io, f.generatorHealth);
    io.Byte(f.generatorNumbers);
    if (io.Stored(VersionedField::GeneratorTotal)) io.Short(f.generatorTotal);
    io.Short(f.generatorRecharge);
    io.Short(f.rechargeTime);
  }
  if (HasFlag(object, FlagSoundFitting)) {
    io.Bool(f.soundLoops);
    if (io.Stored(VersionedField::ItemSoundBuffer)) io.Byte(f.soundBuffer);
  }
  if (HasFlag(object, FlagWallsetChange)) io.Ref(f.wallset, RefKind::Wallset);
  if (HasAnyFlag(object, {FlagShopCounter, FlagShopCounter2})) io.Short(f.shop);
  // Uses the same member as the generator's link above; for an object with both flags the
  // reference is stored twice.
  if (HasFlag(object, FlagMonsterAttractor) && io.Stored(VersionedField::FloorAttractor)) {
    io.Ref(f.linkedObject, RefKind::Object);
  }
  TriggerFields(io, f.trigger);
  TeleporterFields(io, f.teleporter);
  io.Text(f.text);
  if (io.Stored(VersionedField::FloorDiscovery)) {
    io.Text(f.discoveryText);
    io.Ref(f.sound, RefKind::Sound);
  }
}

// Before the text state was gated, every wall kept seven values in its place:
// the five text-state values (the first also the shooter's strength), one
// unused, then the shooter's charge.
template <typename IO>
void OlderWallValues(IO& io, WallItemData& w) {
  int32_t values[WallTextStateCount] = {};
  for (int32_t& value : values) io.Int(value);
  for (int i = 0; i < WallTextStateCount; ++i) w.textState[i] = static_cast<uint8_t>(values[i]);
  // The first value serves twice, cut to a byte for the text state and to 16 bits for the shooter:
  // 300 gives 44 in textState[0] and 300 here.
  w.shooterStrength = static_cast<int16_t>(values[0]);
  int32_t unused = 0;
  // Has to be consumed although nothing keeps it, or the charge would be taken from the wrong
  // place.
  io.Int(unused);
  int32_t charge = 0;
  io.Int(charge);
  w.shooterCharge = static_cast<int16_t>(charge);
}

template <typename IO>
void ShooterFields(IO& io, WallItemData& w) {
  io.Ref(w.shoots, RefKind::Object);
  if (io.Stored(VersionedField::ShooterTypeByte)) {
    io.Byte(w.shooterType);
  } else {
    constexpr uint8_t shooterDouble = 3;
    // The older layout only tells type 3 from the rest: a stored 1 becomes 3 and a stored 0
    // becomes 0.
    uint8_t isDouble = w.shooterType == shooterDouble ? 1 : 0;
    io.Bool(isDouble);
    w.shooterType = isDouble != 0 ? shooterDouble : 0;
  }
  if (io.Stored(VersionedField::ShooterRecharge)) {
    io.Short(w.shooterRecharge);
    io.Short(w.shooterRechargeTime);
  }
  // In older files both were already taken by OlderWallValues, which WallFields runs before this;
  // reading them again would shift what follows.
  if (io.Stored(VersionedField::WallTextStateGated)) {
    io.Short(w.shooterCharge);
    io.Short(w.shooterStrength);
  }
  if (io.Stored(VersionedField::ShooterSound)) io.Ref(w.sound, RefKind::Sound);
}

template <typename IO>
void InfoScreenFields(IO& io, WallItemData& w) {
  constexpr int olderScreenBitmaps = 1;
  constexpr int olderActionSlots = 5;
  const int bitmaps =
      io.Stored(VersionedField::InfoScreenBitmaps) ? WallScreenBitmapCount : olderScreenBitmaps;
  for (int i = 0; i < bitmaps; ++i) io.Ref(w.screenBitmaps[i], RefKind::Bitmap);
  io.Byte(w.showMouse);
  for (int16_t* value : {&w.fadeIn, &w.fadeOut, &w.timeout}) io.Short(*value);
  // With the older 5 slots the loop leaves the later places of the arrays as they were.
  const int slots =
      io.Stored(VersionedField::InfoScreenSlots) ? WallActionSlotCount : olderActionSlots;
  for (int slot = 0; slot < slots; ++slot) {
    // The fields go slot by slot, not array by array.
    io.Ref(w.buttonBitmaps[slot], RefKind::Bitmap);
    io.Ref(w.actions[slot], RefKind::Action);
    io.Ref(w.actionObjectsA[slot], RefKind::Object);
    io.Ref(w.actionObjectsB[slot], RefKind::Object);
    io.Int(w.actionStrengths[slot]);
  }
}

template <typename IO>
void ShopWallFields(IO& io, WallItemData& w) {
  io.Short(w.shop);
  io.Ref(w.shopObject, RefKind::Object);
  io.Int(w.valueBuy);
  io.Int(w.valueSell);
  if (io.Stored(VersionedField::ShopHaggle)) {
    io.Int(w.valueHaggle);
  } else {
    // Without a stored haggling price the buying price stands in, so valueBuy has to be read
    // before.
    w.valueHaggle = w.valueBuy;
  }
  io.Short(w.numberInStock);
}

template <typename IO>
void WallFields(IO& io, const ObjectDefinition& object, WallItemData& w) {
  io.Bool(w.inactive);
  // The byte after inactive holds the switch state, so levers keep it.
  io.Byte(w.switched);
  if (!io.Stored(VersionedField::WallTextStateGated)) {
    OlderWallValues(io, w);
  } else if (HasFlag(object, FlagWallText)) {
    for (uint8_t& state : w.textState) io.Byte(state);
  }
  if (HasFlag(object, FlagMirror)) {
    // A character of -1 means none, and then the reference is left out.
    if (io.Flag(w.mirrorCharacter != -1)) io.Ref(w.mirrorCharacter, RefKind::Character);
  }
  if (HasFlag(object, FlagShooter)) ShooterFields(io, w);
  if (HasFlag(object, FlagWallAction)) {
    // A wall action uses place 0 of the arrays that an information screen fills slot by slot.
    io.Ref(w.actions[0], RefKind::Action);
    io.Ref(w.actionObjectsA[0], RefKind::Object);
    io.Ref(w.actionObjectsB[0], RefKind::Object);
    io.Int(w.actionStrengths[0]);
  }
  if (HasAnyFlag(object, {FlagSoundFitting, FlagScopedWallSound})) {
    io.Ref(w.sound, RefKind::Sound);
    io.Bool(w.soundLoops);
    io.Byte(w.soundScopeLevel);
    if (io.Stored(VersionedField::ItemSoundBuffer)) io.Byte(w.soundBuffer);
  }
  if (HasFlag(object, FlagSpeech)) io.Byte(w.speechType);
  if (HasFlag(object, FlagInformationScreen)) InfoScreenFields(io, w);
  if (HasFlag(object, FlagWallsetChange)) io.Ref(w.wallset, RefKind::Wallset);
  if (IsShopWall(object)) ShopWallFields(io, w);
  io.Text(w.text);
  TriggerFields(io, w.trigger);
}

// Kept apart from the flight because StandardFields calls the two in opposite order depending on
// the version.
template <typename IO>
void LifetimeToRunes(IO& io, StandardItemData& s) {
  if (io.Stored(VersionedField::StandardLifetime)) io.Short(s.lifetime);
  io.Short(s.charge);
  io.Short(s.spare);
  io.Int(s.runes);
}

template <typename IO>
void FlightFields(IO& io, StandardItemData& s) {
  // The range left doubles as the sign of flight: at 0 the flag is false and no other flight value
  // is stored.
  if (io.Flag(s.rangeLeft != 0)) {
    io.Short(s.rangeLeft);
    io.Short(s.rangeInitial);
    if (io.Stored(VersionedField::FlightMember)) io.Short(s.throwerMember);
    if (io.Stored(VersionedField::FlightSource)) io.Ref(s.launcherObject, RefKind::Object);
    io.Byte(s.flightDirection);
    io.Short(s.impact);
  } else if (IO::reading) {
    // A reader resets the flight of a resting item, so nothing from before remains; other
    // directions leave the item untouched.
    s.rangeLeft = s.rangeInitial = 0;
    s.throwerMember = s.launcherObject = -1;
    s.flightDirection = 0;
    s.impact = 0;
  }
}

// Older files put the flight first and keep no drawing offsets.
template <typename IO>
void StandardFields(IO& io, const ObjectDefinition& object, StandardItemData& s) {
  if (io.Stored(VersionedField::ItemNarrowData)) {
    io.SignedByte(s.pixelX);
    io.SignedByte(s.pixelY);
    LifetimeToRunes(io, s);
    FlightFields(io, s);
  } else {
    FlightFields(io, s);
    LifetimeToRunes(io, s);
  }
  if (object.containerKind != 0) {
    // The room comes from the object's definition but counts as 0 without an array, so contents
    // has to be in place before reading.
    const int capacity = s.contents != nullptr ? object.capacity : 0;
    if (io.Flag(capacity >= 1 && AnyNonZero(s.contents, capacity))) {
      // The flag announces contents that have no place to go. How many numbers follow is not known
      // here, so reading cannot go on in step.
      if (capacity < 1) {
        io.Fail();
        return;
      }
      for (int i = 0; i < capacity; ++i) io.Item(s.contents[i]);
    }
  }
  io.Text(s.text);
}

template <typename IO>
void SpellFields(IO& io, SpellItemData& s) {
  io.Short(s.powerLeft);
  io.Short(s.powerInitial);
  if (io.Stored(VersionedField::FlightMember)) io.Short(s.casterMember);
  if (io.Stored(VersionedField::FlightSource)) io.Ref(s.sourceObject, RefKind::Object);
  io.Byte(s.direction);
  io.Short(s.power);
}

// Older files also keep a cloud's drawing state, and no life.
template <typename IO>
void CloudFields(IO& io, CloudItemData& c) {
  if (io.Stored(VersionedField::ItemNarrowData)) {
    io.Short(c.strength);
    io.Short(c.life);
    return;
  }
  io.Byte(c.driftX);
  io.Byte(c.driftY);
  io.Short(c.strength);
  io.Byte(c.frameToggle);
}

// The kind picks the accessor and its result is dereferenced, so the item's data has to be set up
// for object.kind beforehand. A kind not listed stores nothing.
template <typename IO>
void ItemDataFields(IO& io, const ObjectDefinition& object, ItemRecord& item) {
  switch (object.kind) {
    case ObjectKindMonster:
      MonsterFields(io, *item.Monster());
      break;
    case ObjectKindDoor:
      DoorFields(io, *item.Door());
      break;
    case ObjectKindFloor:
      FloorFields(io, object, *item.Floor());
      break;
    case ObjectKindWall:
      WallFields(io, object, *item.Wall());
      break;
    case ObjectKindStandard:
      StandardFields(io, object, *item.Standard());
      break;
    case ObjectKindSpell:
      SpellFields(io, *item.Spell());
      break;
    case ObjectKindCloud:
      CloudFields(io, *item.Cloud());
      break;
    default:
      break;
  }
}

}  // namespace ItemFields
