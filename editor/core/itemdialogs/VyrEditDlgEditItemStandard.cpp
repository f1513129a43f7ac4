#include "editor/core/itemdialogs/VyrEditDlgEditItemStandards.h"

#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemStandard")

namespace {

constexpr int32_t runesPerLine = 6;
constexpr EditNumberRange chargeRange{0, EditItemChargeMost};
constexpr EditNumberRange lifetimeRange{0, UINT16_MAX, INT16_MAX + 1};

}  // namespace

int32_t EditAddStandardRows(EditItemFieldTable& table, const bool* allowed) {
  table.AddTilePosition(allowed);
  return table.AddBits("Runes", std::vector<std::string>(EditRuneCount), runesPerLine,
                       EditItemField(&ItemRecord::Standard, &StandardItemData::runes),
                       EditItemStore(&ItemRecord::Standard, &StandardItemData::runes));
}

CDlgEditItemStandard::CDlgEditItemStandard(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup) {
  VYR_TRACE(setup.item);
  runes = EditAddStandardRows(table, allowed);
  // A value the box accepted must be the value stored and compiled: keeping
  // the low 16 bits of a larger one would store another, and the reader
  // takes a charge of 1 to 100 (0 is written as none) and a lifetime of
  // -32767 to 32767, which the box shows from 0 to 65535 but for 32768.
  table.Boxed(table.AddNumber("Charge", true, chargeRange, 1,
                              EditItemUnsigned16(EditItemField(&ItemRecord::Standard, &StandardItemData::charge)),
                              EditItemStore(&ItemRecord::Standard, &StandardItemData::charge)));
  table.Boxed(table.AddNumber("Lifetime", true, lifetimeRange, 1,
                              EditItemUnsigned16(EditItemField(&ItemRecord::Standard, &StandardItemData::lifetime)),
                              EditItemStore(&ItemRecord::Standard, &StandardItemData::lifetime)));
  text = table.Boxed(table.AddText("Additional Descriptive Text", ItemTextSize.lines, ItemTextSize.lineChars,
                                   [](ItemRecord& item) -> char*& { return item.Standard()->text; }));
  table.Row(text).emptyIsNone = true;
}
