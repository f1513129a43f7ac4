#include "editor/textwriter/VyrEditStartRecords.h"

#include "data/ObjectDefinitionFlags.h"
#include "data/convert/VyrConvertText.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "module/VyrModuleItemFields.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditStartRecords")

namespace {

constexpr uint8_t alwaysProbability = 100;
// The operated-by type of the party, which the floor dialogs offer.
constexpr const char* partyOperator = "PARTY";
// A generator's mask of groups of one monster.
constexpr uint8_t groupsOfOne = 1;

int16_t PartyOperator(VyrModule& module) {
  VYR_TRACE();
  VyrConvertText* converter = module.converter;
  if (converter == nullptr || converter->GetUIDFromString(partyOperator) < 0) return -1;
  return converter->GetObjectFromUniqueID(partyOperator);
}

// The kinds of damage a damager's dialog offers.
bool IsOfferedDamage(uint8_t kind) {
  return kind == FloorDamageHealth || kind == FloorDamageStamina || kind == FloorDamageMana ||
         kind == FloorDamagePoison;
}

}  // namespace

TriggerRecord EditStartTrigger() {
  VYR_TRACE();
  TriggerRecord trigger{};
  trigger.operatedBy = -1;
  trigger.sound = -1;
  trigger.direction = DirectionAny;
  trigger.on = 1;
  trigger.probability = alwaysProbability;
  ItemFields::SetDefaultCondition(trigger);
  return trigger;
}

TeleporterRecord EditStartTeleporter(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  TeleporterRecord teleporter{};
  teleporter.sound = -1;
  teleporter.operatedBy = -1;
  teleporter.probability = alwaysProbability;
  teleporter.destX = x;
  teleporter.destY = y;
  teleporter.destLevel = level;
  return teleporter;
}

void EditCompleteRandomFloor(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  if (item <= 0 || item >= ItemTableSize) return;
  const ObjectDefinition* object = module.ItemObject(item);
  FloorItemData* floor = module.items[item].Floor();
  if (object == nullptr || object->kind != ObjectKindFloor || floor == nullptr) return;
  if (HasFlag(*object, FlagMonsterGenerator)) {
    if (floor->generatorNumbers == 0) floor->generatorNumbers = groupsOfOne;
  } else if (HasFlag(*object, FlagDamager)) {
    if (!IsOfferedDamage(floor->subState)) floor->subState = FloorDamageHealth;
  } else if (HasFlag(*object, FlagFloorTrigger) && floor->trigger == nullptr) {
    VYR_MALLOC(floor->trigger, sizeof(TriggerRecord), VyrCategoryItemData);
    *floor->trigger = EditStartTrigger();
    floor->trigger->operatedBy = PartyOperator(module);
  } else if (HasFlag(*object, FlagTeleporter) && floor->teleporter == nullptr) {
    VYR_MALLOC(floor->teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
    *floor->teleporter = EditStartTeleporter(x, y, level);
    floor->teleporter->operatedBy = PartyOperator(module);
  }
}
