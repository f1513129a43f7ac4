#include "editor/textwriter/VyrEditStartRecords.h"

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/VyrModuleItemFields.h"
#include "module/parse/VyrModuleParseItems.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditStartRecords")

namespace {

constexpr uint8_t alwaysProbability = 100;
// The operated-by type of the party, which the floor dialogs offer.
constexpr const char* partyOperator = "PARTY";
// A generator's mask of groups of one monster.
constexpr uint8_t groupsOfOne = 1;

// The object type of the unique ID as the reader finds it, -1 when the
// catalogue has none; an ID it does not hold is not reported.
int16_t OperatorNamed(VyrConvertText* converter, const char* uniqueId) {
  VYR_TRACE(uniqueId);
  if (converter == nullptr || converter->GetUIDFromString(uniqueId) < 0) return -1;
  return converter->GetObjectFromUniqueID(uniqueId);
}

int16_t PartyOperator(VyrModule& module) { return OperatorNamed(module.converter, partyOperator); }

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

// Not zero in the fields the relay, counter and mirror dialogs do not edit:
// their line carries no operated-by, direction, on or over, and no sound for
// the first two, so zero (the catalogue's first object, from the north, on
// nothing, its first sound) would be held in the editor and lost on its way
// through the text; operated by nothing, Verify flagged a fault the author,
// with no Operated By to choose, could not clear, and which the reopened
// dungeon did not have. The new trigger starts as its saved line reads back.
TriggerRecord EditStartTriggerWithoutOpBy(const VyrData& data) {
  VYR_TRACE();
  TriggerRecord trigger = EditStartTrigger();
  trigger.operatedBy = OperatorNamed(data.converter, TriggerOperatedByAll);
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

namespace {

void CompleteRandomFloor(VyrModule& module, const ObjectDefinition& object, FloorItemData& floor, uint8_t x,
                         uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (HasFlag(object, FlagMonsterGenerator)) {
    if (floor.generatorNumbers == 0) floor.generatorNumbers = groupsOfOne;
  } else if (HasFlag(object, FlagFloorTrigger) && floor.trigger == nullptr) {
    VYR_MALLOC(floor.trigger, sizeof(TriggerRecord), VyrCategoryItemData);
    *floor.trigger = EditStartTrigger();
    floor.trigger->operatedBy = PartyOperator(module);
  } else if (HasFlag(object, FlagTeleporter) && floor.teleporter == nullptr) {
    VYR_MALLOC(floor.teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
    *floor.teleporter = EditStartTeleporter(x, y, level);
    floor.teleporter->operatedBy = PartyOperator(module);
  }
}

// Whether the line of the wall type is a relay's or a counter's: the first
// role the reader tests, in its order, decides what the line carries.
bool CarriesHiddenTrigger(const ObjectDefinition& object) {
  for (const ObjectFlag earlier : {FlagWallText, FlagSpeech, FlagInformationScreen, FlagMirror}) {
    if (HasFlag(object, earlier)) return false;
  }
  return HasFlag(object, FlagRelay) || (HasFlag(object, FlagCounter) && !HasFlag(object, FlagWallAction));
}

void CompleteRandomWall(const VyrModule& module, const ObjectDefinition& object, WallItemData& wall) {
  VYR_TRACE();
  // Its reader takes a shooter's strength from 1 to 100 and its dialog asks
  // for one; made where no dialog asks, a shooter of none would be saved as a
  // line that does not compile, with nothing for Verify to name.
  if (HasFlag(object, FlagShooter) && (wall.shooterStrength < ShooterStrengthLowest ||
                                        wall.shooterStrength > ShooterStrengthHighest)) {
    wall.shooterStrength = ShooterStrengthLowest;
  }
  if (!CarriesHiddenTrigger(object) || wall.trigger != nullptr) return;
  VYR_MALLOC(wall.trigger, sizeof(TriggerRecord), VyrCategoryItemData);
  *wall.trigger = EditStartTriggerWithoutOpBy(*module.data);
}

}  // namespace

void EditCompleteRandomItem(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  if (item <= 0 || item >= ItemTableSize || module.items[item].data == nullptr) return;
  const ObjectDefinition* object = module.ItemObject(item);
  if (object == nullptr) return;
  if (object->kind == ObjectKindFloor) CompleteRandomFloor(module, *object, *module.items[item].Floor(), x, y, level);
  if (object->kind == ObjectKindWall) CompleteRandomWall(module, *object, *module.items[item].Wall());
}
