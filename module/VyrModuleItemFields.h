// The stored fields of an item's per-kind data, listed once for every
// direction: the writer, the reader and the dump each pass an IO object that
// writes, reads or prints a field (Byte, SignedByte, Bool, Short, Int, Item,
// Text, Ref), answers a presence flag (Flag) and makes an owned record
// (Allocate).
#pragma once

#include <cstdint>

#include "data/ObjectDefinition.h"
#include "module/VyrModuleItemRecords.h"

namespace ItemFields {

enum class RefKind { Object, Sound, Bitmap, Action, Wallset, Character };

// A condition operand of this kind names an object.
inline constexpr uint8_t conditionKindObject = 6;
inline constexpr TriggerRecord defaultCondition = [] {
  TriggerRecord record{};
  record.conditionKindA = 1;
  record.conditionValueA = 1;
  record.conditionOperator = 0;
  record.conditionKindB = 1;
  record.conditionValueB = 1;
  return record;
}();

inline bool HasFlag(const ObjectDefinition& object, ObjectFlag flag) { return object.flags[flag] != 0; }

inline bool IsShopWall(const ObjectDefinition& object) {
  for (int flag = FlagShop; flag <= FlagShopFrontConditional; ++flag) {
    if (object.flags[flag] != 0) return true;
  }
  return false;
}

inline bool AnyNonZero(const int16_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (values[i] != 0) return true;
  }
  return false;
}

template <typename IO>
void ConditionValue(IO& io, uint8_t kind, int32_t& value) {
  if (kind != conditionKindObject) {
    io.Int(value);
    return;
  }
  int16_t object = static_cast<int16_t>(value);
  io.Ref(object, RefKind::Object);
  value = object;
}

template <typename IO>
void TriggerFields(IO& io, TriggerRecord*& trigger) {
  if (!io.Flag(trigger != nullptr)) return;
  if (!io.Allocate(trigger)) return;
  TriggerRecord& t = *trigger;
  io.Ref(t.operatedBy, RefKind::Object);
  io.Byte(t.direction);
  io.Byte(t.operation);
  for (uint8_t* value : {&t.constantWeight, &t.weightState, &t.destroyItem, &t.storeItem}) {
    io.Bool(*value);
  }
  io.Short(t.workingValue);
  for (uint8_t* value : {&t.disableSelf, &t.on, &t.over}) io.Bool(*value);
  io.Int(t.count);
  io.Short(t.delay);
  io.Byte(t.probability);
  io.Byte(t.alterLocation);
  io.Ref(t.sound, RefKind::Sound);
  for (int16_t& target : t.targets) io.Item(target);
  const bool isDefault = t.conditionKindA == defaultCondition.conditionKindA &&
                         t.conditionValueA == defaultCondition.conditionValueA &&
                         t.conditionOperator == defaultCondition.conditionOperator &&
                         t.conditionKindB == defaultCondition.conditionKindB &&
                         t.conditionValueB == defaultCondition.conditionValueB;
  if (!io.Flag(!isDefault)) {
    t.conditionKindA = defaultCondition.conditionKindA;
    t.conditionValueA = defaultCondition.conditionValueA;
    t.conditionOperator = defaultCondition.conditionOperator;
    t.conditionKindB = defaultCondition.conditionKindB;
    t.conditionValueB = defaultCondition.conditionValueB;
    return;
  }
  io.Byte(t.conditionKindA);
  ConditionValue(io, t.conditionKindA, t.conditionValueA);
  io.Byte(t.conditionOperator);
  io.Byte(t.conditionKindB);
  ConditionValue(io, t.conditionKindB, t.conditionValueB);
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

template <typename IO>
void MonsterFields(IO& io, MonsterItemData& m) {
  io.Short(m.fear);
  io.Byte(m.facing);
  io.Int(m.health);
  io.Int(m.healthMax);
  for (int16_t* timer : {&m.attackTimer, &m.cooldownTimer, &m.reactionTimer, &m.invisibleTimer,
                         &m.moveTimer, &m.idleTimer, &m.flipTimer, &m.scareTimer}) {
    io.Short(*timer);
  }
  io.Byte(m.attackMethod);
  if (io.Flag(AnyNonZero(m.carried, MonsterCarriedCount))) {
    for (int16_t& carried : m.carried) io.Item(carried);
  }
}

template <typename IO>
void FloorFields(IO& io, const ObjectDefinition& object, FloorItemData& f) {
  io.Bool(f.inactive);
  io.Byte(f.subState);
  io.Int(f.strength);
  if (HasFlag(object, FlagMonsterGenerator)) {
    io.Ref(f.linkedObject, RefKind::Object);
    io.Int(f.generatorHealth);
    io.Byte(f.generatorNumbers);
    for (int16_t* value : {&f.generatorTotal, &f.generatorRecharge, &f.rechargeTime}) {
      io.Short(*value);
    }
  }
  if (HasFlag(object, FlagSoundFitting)) {
    io.Bool(f.soundLoops);
    io.Byte(f.soundBuffer);
  }
  if (HasFlag(object, FlagWallsetChange)) io.Ref(f.wallset, RefKind::Wallset);
  if (HasFlag(object, FlagShopCounter) || HasFlag(object, FlagShopCounter2)) io.Short(f.shop);
  if (HasFlag(object, FlagMonsterAttractor)) io.Ref(f.linkedObject, RefKind::Object);
  TriggerFields(io, f.trigger);
  TeleporterFields(io, f.teleporter);
  io.Text(f.text);
  io.Text(f.discoveryText);
  io.Ref(f.sound, RefKind::Sound);
}

template <typename IO>
void WallFields(IO& io, const ObjectDefinition& object, WallItemData& w) {
  io.Bool(w.inactive);
  // The byte after inactive holds the switch state, so levers keep it.
  io.Byte(w.switched);
  if (HasFlag(object, FlagWallText)) {
    for (uint8_t& state : w.textState) io.Byte(state);
  }
  if (HasFlag(object, FlagMirror)) {
    if (io.Flag(w.mirrorCharacter != -1)) io.Ref(w.mirrorCharacter, RefKind::Character);
  }
  if (HasFlag(object, FlagShooter)) {
    io.Ref(w.shoots, RefKind::Object);
    io.Byte(w.shooterType);
    for (int16_t* value : {&w.shooterRecharge, &w.shooterRechargeTime, &w.shooterCharge,
                           &w.shooterStrength}) {
      io.Short(*value);
    }
    io.Ref(w.sound, RefKind::Sound);
  }
  if (HasFlag(object, FlagWallAction)) {
    io.Ref(w.actions[0], RefKind::Action);
    io.Ref(w.actionObjectsA[0], RefKind::Object);
    io.Ref(w.actionObjectsB[0], RefKind::Object);
    io.Int(w.actionStrengths[0]);
  }
  if (HasFlag(object, FlagSoundFitting) || HasFlag(object, FlagScopedWallSound)) {
    io.Ref(w.sound, RefKind::Sound);
    io.Bool(w.soundLoops);
    io.Byte(w.soundScopeLevel);
    io.Byte(w.soundBuffer);
  }
  if (HasFlag(object, FlagSpeech)) io.Byte(w.speechType);
  if (HasFlag(object, FlagInformationScreen)) {
    for (int16_t& bitmap : w.screenBitmaps) io.Ref(bitmap, RefKind::Bitmap);
    io.Byte(w.showMouse);
    for (int16_t* value : {&w.fadeIn, &w.fadeOut, &w.timeout}) io.Short(*value);
    for (int slot = 0; slot < WallActionSlotCount; ++slot) {
      io.Ref(w.buttonBitmaps[slot], RefKind::Bitmap);
      io.Ref(w.actions[slot], RefKind::Action);
      io.Ref(w.actionObjectsA[slot], RefKind::Object);
      io.Ref(w.actionObjectsB[slot], RefKind::Object);
      io.Int(w.actionStrengths[slot]);
    }
  }
  if (HasFlag(object, FlagWallsetChange)) io.Ref(w.wallset, RefKind::Wallset);
  if (IsShopWall(object)) {
    io.Short(w.shop);
    io.Ref(w.shopObject, RefKind::Object);
    for (int32_t* value : {&w.valueBuy, &w.valueSell, &w.valueHaggle}) io.Int(*value);
    io.Short(w.numberInStock);
  }
  io.Text(w.text);
  TriggerFields(io, w.trigger);
}

template <typename IO>
void StandardFields(IO& io, const ObjectDefinition& object, StandardItemData& s) {
  io.SignedByte(s.pixelX);
  io.SignedByte(s.pixelY);
  for (int16_t* value : {&s.lifetime, &s.charge, &s.spare}) io.Short(*value);
  io.Int(s.runes);
  if (io.Flag(s.rangeLeft != 0)) {
    for (int16_t* value : {&s.rangeLeft, &s.rangeInitial, &s.throwerMember}) io.Short(*value);
    io.Ref(s.launcherObject, RefKind::Object);
    io.Byte(s.flightDirection);
    io.Short(s.impact);
  } else if (IO::reading) {
    s.rangeLeft = s.rangeInitial = 0;
    s.throwerMember = s.launcherObject = -1;
    s.flightDirection = 0;
    s.impact = 0;
  }
  if (object.containerKind != 0) {
    const int capacity = s.contents != nullptr ? object.capacity : 0;
    if (io.Flag(capacity >= 1 && AnyNonZero(s.contents, capacity))) {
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
  for (int16_t* value : {&s.powerLeft, &s.powerInitial, &s.casterMember}) io.Short(*value);
  io.Ref(s.sourceObject, RefKind::Object);
  io.Byte(s.direction);
  io.Short(s.power);
}

template <typename IO>
void ItemDataFields(IO& io, const ObjectDefinition& object, ItemRecord& item) {
  switch (object.kind) {
    case ObjectKindMonster:
      MonsterFields(io, *item.Monster());
      break;
    case ObjectKindDoor: {
      DoorItemData& door = *item.Door();
      for (uint8_t* value : {&door.state, &door.axis, &door.bashStrength, &door.fireStrength}) {
        io.Byte(*value);
      }
      break;
    }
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
      io.Short(item.Cloud()->strength);
      io.Short(item.Cloud()->life);
      break;
    default:
      break;
  }
}

}  // namespace ItemFields
