/*
 * Connects menu commands on the frame to the map view. Commands with a handler of their own come
 * from a table that pairs each identifier with a model method; the module dialogs, whose list the
 * model supplies, share one handler that is told the command. The frame is the target because menu
 * events arrive there, not at the view.
 */
#include "editor/app/VyrEditViewCommands.h"

#include <wx/event.h>

#include "editor/app/VyrEditIds.h"
#include "editor/app/VyrEditView.h"
#include "editor/core/app/VyrEditCommands.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditViewCommands")

namespace {

// The handler is a pointer to a method of the model base, callable on the view because the view
// derives from it.
struct ViewCommand {
  int32_t command;
  void (EditMapModel::*handler)();
};

// A new command that takes no arguments needs only a row here, provided its method has this plain
// signature.
const ViewCommand viewCommands[] = {
    {EditCmdLevelsUp, &EditMapModel::OnLevelsUp},
    {EditCmdLevelsDown, &EditMapModel::OnLevelsDown},
    {EditCmdLevelsSelect, &EditMapModel::OnLevelsSelect},
    {EditCmdLevelsEdit, &EditMapModel::OnLevelsEdit},
    {EditCmdLevelsAdd, &EditMapModel::OnLevelsAdd},
    {EditCmdLevelsAddRandom, &EditMapModel::OnLevelsAddRandom},
    {EditCmdLevelsVerify, &EditMapModel::OnLevelsVerify},
    {EditCmdLevelsFind, &EditMapModel::OnLevelsFind},
    {EditCmdLevelsShiftUp, &EditMapModel::OnLevelsShiftU},
    {EditCmdLevelsShiftDown, &EditMapModel::OnLevelsShiftD},
    {EditCmdLevelsShiftNorth, &EditMapModel::OnLevelsShiftN},
    {EditCmdLevelsShiftEast, &EditMapModel::OnLevelsShiftE},
    {EditCmdLevelsShiftSouth, &EditMapModel::OnLevelsShiftS},
    {EditCmdLevelsShiftWest, &EditMapModel::OnLevelsShiftW},
    {EditCmdLevelsDelete, &EditMapModel::OnLevelsDelete},
    {EditCmdEditCut, &EditMapModel::OnEditCut},
    {EditCmdEditCopy, &EditMapModel::OnEditCopy},
    {EditCmdEditPaste, &EditMapModel::OnEditPaste},
    {EditCmdEditDelete, &EditMapModel::OnEditDelete},
    {EditCmdEditEdit, &EditMapModel::OnEditEdit},
    {EditCmdSetupMain, &EditMapModel::OnSetupMain},
    {EditCmdSetupDescription, &EditMapModel::OnSetupDescription},
};

}  // namespace

// The bound functions keep the bare view pointer, so the view must exist for as long as the frame
// can deliver these commands.
void VyrEditBindViewCommands(wxEvtHandler& frame, CVyrEditView* view) {
  VYR_TRACE();
  for (const ViewCommand& entry : viewCommands) {
    const auto handler = entry.handler;
    frame.Bind(wxEVT_MENU, [view, handler](wxCommandEvent&) { (view->*handler)(); }, WxId(entry.command));
  }
  for (int32_t command : EditMapModel::ModuleDialogCommands()) {
    frame.Bind(wxEVT_MENU, [view, command](wxCommandEvent&) { view->OnModuleDialog(command); }, WxId(command));
  }
}
