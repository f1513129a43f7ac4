/*
 * Fills in missing item identifiers after a load, walking the item table once and taking each
 * position from the module.
 */
#include "editor/core/VyrEditLoad.h"

#include "editor/textwriter/VyrEditIdentifiers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditLoad")

void EnsureItemIdentifiers(VyrModule& module) {
  VYR_TRACE();
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    const ItemRecord& record = module.items[slot];
    if (record.object == -1 || record.identifier != nullptr) continue;
    const int16_t item = static_cast<int16_t>(slot);
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t level = 0;
    // The three zeros are the position reported for an item found on no cell, which the test of x
    // below relies on.
    module.GetItemXYZ(item, x, y, level, 0, 0, 0, false);
    // Inner cells begin at the border, so x 0 means the item lies on none.
    if (x != 0) {
      EnsureValidIdentifier(module, item, x, y, level);
    } else {
      EnsureValidIdentifier(module, item, CoordinateNone, CoordinateNone, CoordinateNone);
    }
  }
}
