/*
 * Builds the floor secret's dialog: a description, a group with the text and sound of its
 * discovery, and a number kept in strength. Of these only the description is required by a rule
 * here.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorSecret")

CDlgEditItemFloorSecret::CDlgEditItemFloorSecret(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Floor Secret") {
  VYR_TRACE(setup.item);
  // The accessor returns a reference to the item's text pointer rather than a copy, so the table
  // can replace the pointer itself. Line count and line length are limited by the module's text
  // sizes.
  const int32_t description =
      table.Boxed(table.AddText("Description", SecretDescriptionSize.lines, SecretDescriptionSize.lineChars,
                                [](ItemRecord& item) -> char*& { return item.Floor()->text; }));
  page.BeginGroup("Discovery");
  table.AddText("Text:", SecretDiscoverySize.lines, SecretDiscoverySize.lineChars,
                [](ItemRecord& item) -> char*& { return item.Floor()->discoveryText; });
  table.AddReference("Sound:", EditItemReferenceKind::Sound, SoundPickerAll,
                     EditItemField(&ItemRecord::Floor, &FloorItemData::sound),
                     EditItemStore(&ItemRecord::Floor, &FloorItemData::sound));
  page.EndGroup();
  table.Boxed(table.AddNumber("Number", false, 1, EditItemField(&ItemRecord::Floor, &FloorItemData::strength),
                              EditItemStore(&ItemRecord::Floor, &FloorItemData::strength)));
  table.AddRule([this, description] { return !table.Text(description).empty(); },
                "Please enter some description text for this item.");
}
