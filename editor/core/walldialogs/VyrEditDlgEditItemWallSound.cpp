/*
 * Lays out the ambient sound dialog: the sound, whether it loops and how far it is scoped. Rows
 * are laid out in the order of the calls, so the group calls must stay around the Loop row.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallSound")

CDlgEditItemWallSound::CDlgEditItemWallSound(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Wall Sound") {
  VYR_TRACE(setup.item);
  table.Boxed(table.AddReference("Sound", EditItemReferenceKind::Sound, SoundPickerAll,
                                 EditItemField(&ItemRecord::Wall, &WallItemData::sound),
                                 EditItemStore(&ItemRecord::Wall, &WallItemData::sound)));
  // Loop goes on in the sound's box.
  page.BeginGroup("Sound");
  table.AddCheck("Loop", EditItemField(&ItemRecord::Wall, &WallItemData::soundLoops),
                 EditItemStore(&ItemRecord::Wall, &WallItemData::soundLoops));
  page.EndGroup();
  // The field is a flag in the form of a code: 0 is Dungeon and 1 is Level, matching the two
  // labels by position.
  table.AddCodes("Scope", {"Dungeon", "Level"}, {0, 1},
                 EditItemField(&ItemRecord::Wall, &WallItemData::soundScopeLevel),
                 EditItemStore(&ItemRecord::Wall, &WallItemData::soundScopeLevel));
}
