#include "module/verify/ItemsNamed.h"

#include "data/ObjectDefinitionFlags.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ItemsNamed")

namespace {

// Calls visit on each place of the item's line that names an item, in the
// order its line names them; the place may be read or, given a module that
// may change, cleared.
template <typename Module, typename Visit>
void VisitNamingPlaces(Module& module, int16_t item, Visit visit) {
  const ObjectDefinition* object = module.ItemObject(item);
  const ItemRecord& record = module.items[item];
  if (object == nullptr || record.data == nullptr) return;
  if (TriggerRecord* trigger = module.ItemTrigger(item)) {
    for (int16_t& target : trigger->targets) visit(target);
    if (trigger->conditionKindA == OperandValue) visit(trigger->conditionValueA);
    if (trigger->conditionKindB == OperandValue) visit(trigger->conditionValueB);
  }
  if (object->kind == ObjectKindWall && IsShopFront(object)) visit(record.Wall()->shop);
  if (object->kind == ObjectKindFloor && (HasFlag(*object, FlagShopCounter) || HasFlag(*object, FlagShopCounter2))) {
    visit(record.Floor()->shop);
  }
}

bool IsOtherItem(int32_t named, int16_t item) { return named > 0 && named < ItemTableSize && named != item; }

}  // namespace

// Asked for every item of the table: no trace.
std::vector<int16_t> ItemsNamedBy(const VyrModule& module, int16_t item) {
  std::vector<int16_t> named;
  VisitNamingPlaces(module, item, [&named, item](const auto& place) {
    if (IsOtherItem(place, item)) named.push_back(static_cast<int16_t>(place));
  });
  return named;
}

void ForgetItemsNamed(VyrModule& module, const std::vector<bool>& gone) {
  VYR_TRACE(gone.size());
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (module.items[item].object == -1) continue;
    VisitNamingPlaces(module, item, [&gone, item](auto& place) {
      if (IsOtherItem(place, item) && static_cast<size_t>(place) < gone.size() && gone[place]) place = 0;
    });
  }
}
