#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorMonGen")

namespace {

constexpr int32_t groupSizes = 4;

}  // namespace

CDlgEditItemFloorMonGen::CDlgEditItemFloorMonGen(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Monster Generator") {
  VYR_TRACE(setup.item);
  monster = table.Boxed(table.AddReference("Monster", EditItemReferenceKind::Object, ObjectPickerMonsters,
                                           EditItemField(&ItemRecord::Floor, &FloorItemData::linkedObject),
                                           EditItemStore(&ItemRecord::Floor, &FloorItemData::linkedObject)));
  table.Boxed(table.AddReference("Sound", EditItemReferenceKind::Sound, SoundPickerAll,
                                 EditItemField(&ItemRecord::Floor, &FloorItemData::sound),
                                 EditItemStore(&ItemRecord::Floor, &FloorItemData::sound)));
  // A value the box accepted must be the value stored and compiled: the
  // reader takes a recharge time and a total of 0 to 32767, where keeping
  // the low 16 bits of a larger one would store another.
  table.Boxed(table.AddNumber("Recharge In", true, EditRangeShortPositive, 1,
                              EditItemUnsigned16(EditItemField(&ItemRecord::Floor, &FloorItemData::rechargeTime)),
                              EditItemStore(&ItemRecord::Floor, &FloorItemData::rechargeTime)));
  // Kept in tenths, but a 1 stays 1 as the reader keeps HEALTH=(1): stored
  // as ten it would come back from the saved text as 0.
  const int32_t health = table.Boxed(
      table.AddNumber("Health", true, EditTenths, EditItemField(&ItemRecord::Floor, &FloorItemData::generatorHealth),
                      EditItemStore(&ItemRecord::Floor, &FloorItemData::generatorHealth)));
  table.Row(health).keepOne = true;
  table.Boxed(table.AddNumber("Total", true, EditRangeShortPositive, 1,
                              EditItemUnsigned16(EditItemField(&ItemRecord::Floor, &FloorItemData::generatorTotal)),
                              EditItemStore(&ItemRecord::Floor, &FloorItemData::generatorTotal)));
  numbers = table.AddBits("Numbers", {"1", "2", "3", "4"}, groupSizes,
                          EditItemField(&ItemRecord::Floor, &FloorItemData::generatorNumbers),
                          EditItemStore(&ItemRecord::Floor, &FloorItemData::generatorNumbers));
  table.afterChange = [this] { SetEnabledWindows(); };
  table.AddRule([this] { return table.Target(monster) != nullptr; },
                "A monster generator must generate monsters of a given type.", true);
  table.AddRule(
      [this] {
        for (int32_t bit = 0; bit < groupSizes; ++bit) {
          if (table.Checked(numbers, bit)) return true;
        }
        return false;
      },
      "A monster generator must generate some monsters.", true);
  table.AddRule([this, health] { return table.Number(health) != 0; },
                "Generated monsters must have a health greater than zero.");
  // Ten times a larger health would not fit its 32 bits.
  table.AddRule([this, health] { return table.Number(health) <= EditRangeTenthsPositive.most; },
                EditRangeText({1, EditRangeTenthsPositive.most}));
}

// The boxes a type allows: none without a type, then up to its number
// per tile (three or more allow all four); the others are cleared.
void CDlgEditItemFloorMonGen::SetEnabledWindows() {
  const ObjectDefinition* type = static_cast<const ObjectDefinition*>(table.Target(monster));
  VYR_TRACE(type != nullptr ? type->numberPerTile : -1);
  int32_t usable = 0;
  if (type != nullptr) usable = type->numberPerTile == 1 || type->numberPerTile == 2 ? type->numberPerTile : groupSizes;
  for (int32_t bit = 0; bit < groupSizes; ++bit) table.EnableBit(numbers, bit, bit < usable);
}
