#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallShooter")

namespace {

constexpr int32_t selectShootable = 31;
constexpr int32_t shooterDouble = 3;

}  // namespace

CDlgEditItemWallShooter::CDlgEditItemWallShooter(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Shooter") {
  VYR_TRACE(setup.item);
  table.AddTilePosition(allowed);
  // A type past the four opens as Double, and is stored as such.
  table.AddCodes(
      "Type", {"Single", "Left", "Right", "Double"}, {0, 1, 2, shooterDouble},
      [](const ItemRecord& item) {
        return item.Wall()->shooterType < shooterDouble ? item.Wall()->shooterType : shooterDouble;
      },
      EditItemStore(&ItemRecord::Wall, &WallItemData::shooterType));
  const int32_t shoots = table.Boxed(table.AddReference("Shoots", EditItemReferenceKind::Object, selectShootable,
                                                        EditItemField(&ItemRecord::Wall, &WallItemData::shoots),
                                                        EditItemStore(&ItemRecord::Wall, &WallItemData::shoots)));
  const int32_t strength =
      table.Boxed(table.AddNumber("Strength", true, 1, EditItemField(&ItemRecord::Wall, &WallItemData::shooterStrength),
                                  EditItemStore(&ItemRecord::Wall, &WallItemData::shooterStrength)));
  // A value the box accepted must be the value stored and compiled: the
  // reader takes a charge and a recharge time of 0 to 32767, where keeping
  // the low 16 bits of a larger one would store another.
  table.Boxed(table.AddNumber("Charge", true, EditRangeShortPositive, 1,
                              EditItemField(&ItemRecord::Wall, &WallItemData::shooterCharge),
                              EditItemStore(&ItemRecord::Wall, &WallItemData::shooterCharge)));
  table.Boxed(table.AddNumber("Recharge", true, EditRangeShortPositive, 1,
                              EditItemField(&ItemRecord::Wall, &WallItemData::shooterRechargeTime),
                              EditItemStore(&ItemRecord::Wall, &WallItemData::shooterRechargeTime)));
  table.Boxed(table.AddReference("Sound", EditItemReferenceKind::Sound, SoundPickerAll,
                                 EditItemField(&ItemRecord::Wall, &WallItemData::sound),
                                 EditItemStore(&ItemRecord::Wall, &WallItemData::sound)));
  table.AddRule([this, shoots] { return table.Target(shoots) != nullptr; }, "A Shooter must shoot something.", true);
  // The reader takes strengths of 1 to 100 only.
  const auto carried = [this, strength] {
    return table.Number(strength) >= ShooterStrengthLowest && table.Number(strength) <= ShooterStrengthHighest;
  };
  table.AddRule(carried, "Shooter strength must be between 1 and 100.");
}
