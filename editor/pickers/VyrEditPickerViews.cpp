// The registry of the dialogs' views, by the names of the core's dialogs
// (EditDialogNames.h, EditItemDialogTable.h); a form that no row names has
// the shared form view. VyrEditPickerViewsTest ties the two.
#include "editor/core/forms/EditForm.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"
#include "editor/dialogs/VyrEditDialogView.h"
#include "editor/dialogs/VyrEditFormView.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "editor/dialogs/VyrEditModuleViews.h"
#include "editor/pickers/VyrEditDlgSelectLocationView.h"
#include "editor/pickers/VyrEditManagerView.h"
#include "editor/pickers/VyrEditSelectView.h"
#include "support/utilTrace.h"

// A model's class and the view named for it meet only at run time, through the casts below, so a
// wrong pairing in the table still compiles and fails when the dialog is opened.
VYR_TRACE_MODULE("VyrEditPickerViews")

namespace {

// Makes a creating function for a view whose constructor takes the parent and a Model. It spares a
// separate function for each such pair; views whose classes are private to their own source file
// are reached through their VyrEditMake functions instead.
template <typename Model, typename View>
VyrEditViewFactory Factory() {
  return [](wxWindow* parent, EditDialogModel& model) -> VyrEditDialogView* {
    // The cast throws std::bad_cast when the model is not a Model. Model may be a base class: the
    // rows for CDlgSelect serve several dialogs with one view, provided each of their models
    // derives from it.
    return new View(parent, dynamic_cast<Model&>(model));
  };
}

// The shared form view, named for a form that no other view shows.
VyrEditDialogView* FormView(wxWindow* parent, EditDialogModel& model) {
  // The form view's maker wants an EditFormDialog, while the table's functions take the general
  // model, so this wrapper does the conversion. It throws std::bad_cast for a model that is no
  // form.
  return VyrEditMakeFormView(parent, dynamic_cast<EditFormDialog&>(model));
}

}  // namespace

// The key is the dialog's name and the value makes its view. A new dialog with a view of its own
// needs a row here, and its model must be of the class that the row's function casts to. Names
// have to be unique, since the map keeps just one row for a repeated name.
const std::map<std::string, VyrEditViewFactory>& VyrEditDialogViews() {
  // Built on the first call and kept until the program ends, so it does not depend on the order in
  // which other files' globals are initialised. The map sorts by name, so a walk through it, such
  // as the script's list of views, does not follow the order of the rows: "CDlgEdit" comes before
  // "CDlgSelectObject" although it stands further down.
  static const std::map<std::string, VyrEditViewFactory> views = {
      {"CDlgSelectObject", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectBitmap", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectAction", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectMethod", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectSound", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectWallset", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectCharacter", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectText", VyrEditMakePageOwnerView},
      {"CDlgEditUniqueID", VyrEditMakePageOwnerView},
      {"CDlgEdit", VyrEditMakeTileContentsView},
      {"CDlgEditItemFloorTrigger", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloor", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorPit", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorDamage", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorLight", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorMonGen", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorMonsterAttractor", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorSecret", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorShopCounter", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorSound", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorTeleporter", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorText", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorWallset", VyrEditMakePageOwnerView},
      {"CDlgEditItemDoor", VyrEditMakePageOwnerView},
      {"CDlgEditItemMonster", VyrEditMakePageOwnerView},
      {"CDlgEditItemStandard", VyrEditMakePageOwnerView},
      {"CDlgEditItemStandardScroll", VyrEditMakePageOwnerView},
      {"CDlgEditItemStandardChest", VyrEditMakePageOwnerView},
      {"CDlgSelectItem", VyrEditMakeSelectItemView},
      {"CDlgSelectLocation", VyrEditMakeSelectLocationView},
      {"CDlgEditCharacters", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgEditLevelRandom", VyrEditMakeLevelRandomView},
      {"CDlgLevelSelect", VyrEditMakeLevelSelectView},
      {"CDlgNewObjects", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgNewBitmaps", VyrEditMakeManagerView},
      {"CDlgNewSounds", VyrEditMakeManagerView},
      {"CDlgNewMethods", VyrEditMakeManagerView},
      {"CDlgNewSpells", VyrEditMakeManagerView},
      {"CDlgNewWallsets", VyrEditMakeManagerView},
      {"CDlgFormSample", FormView},
      {"CDlgEditItemWall", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallRelay", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallCounter", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallMirror", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallInfoScreen", FormView},
      {"CDlgEditItemWallShop", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShopCurrency", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShopFront", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShopStock", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallAction", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShooter", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallSound", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallSpeech", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallText", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallWallset", VyrEditMakePageOwnerView},
  };
  // Callers share this one map by constant reference and may keep the reference, since nothing
  // here changes the map after it is built.
  return views;
}
