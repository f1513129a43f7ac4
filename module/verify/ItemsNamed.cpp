#include "module/verify/ItemsNamed.h"

#include "data/ObjectDefinitionFlags.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ItemsNamed")

// Asked for every item of the table: no trace.
std::vector<int16_t> ItemsNamedBy(const VyrModule& module, int16_t item) {
  std::vector<int16_t> named;
  const ObjectDefinition* object = module.ItemObject(item);
  const ItemRecord& record = module.items[item];
  if (object == nullptr || record.data == nullptr) return named;
  auto names = [&named, item](int32_t other) {
    if (other > 0 && other < ItemTableSize && other != item) named.push_back(static_cast<int16_t>(other));
  };
  if (const TriggerRecord* trigger = module.ItemTrigger(item)) {
    for (const int16_t target : trigger->targets) names(target);
    if (trigger->conditionKindA == OperandValue) names(trigger->conditionValueA);
    if (trigger->conditionKindB == OperandValue) names(trigger->conditionValueB);
  }
  if (object->kind == ObjectKindWall && IsShopFront(object)) names(record.Wall()->shop);
  if (object->kind == ObjectKindFloor && (HasFlag(*object, FlagShopCounter) || HasFlag(*object, FlagShopCounter2))) {
    names(record.Floor()->shop);
  }
  return named;
}
