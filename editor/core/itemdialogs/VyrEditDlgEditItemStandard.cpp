#include "editor/core/itemdialogs/VyrEditDlgEditItemStandards.h"

#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemStandard")

namespace {

constexpr int32_t runesPerLine = 6;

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
  table.Boxed(table.AddNumber("Charge", true, 1,
                              EditItemUnsigned16(EditItemField(&ItemRecord::Standard, &StandardItemData::charge)),
                              EditItemStore(&ItemRecord::Standard, &StandardItemData::charge)));
  table.Boxed(table.AddNumber("Lifetime", true, 1,
                              EditItemUnsigned16(EditItemField(&ItemRecord::Standard, &StandardItemData::lifetime)),
                              EditItemStore(&ItemRecord::Standard, &StandardItemData::lifetime)));
  text = table.Boxed(table.AddText("Additional Descriptive Text", ItemTextSize.lines, ItemTextSize.lineChars,
                                   [](ItemRecord& item) -> char*& { return item.Standard()->text; }));
  table.Row(text).emptyIsNone = true;
}
