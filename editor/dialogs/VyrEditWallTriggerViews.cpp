// The views of the wall item, relay, counter and mirror dialogs: the
// trigger part (targets, action, options, probability, delay) is laid out
// once and each dialog adds its own controls around it.
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "editor/core/walldialogs/VyrEditDlgEditItemWall.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallCounter.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallMirror.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallRelay.h"
#include "editor/dialogs/VyrEditItemFormView.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "support/utilTrace.h"

// These views differ in how the trigger part is switched: the wall and the mirror pass a condition
// that is asked of the model, while the relay and the counter pass none, so their trigger controls
// do not hang on a check box.
VYR_TRACE_MODULE("VyrEditWallTriggerViews")

namespace {

// AddTrigger is the one user of this list, so a change to it reaches the wall, mirror, counter and
// relay dialogs alike.
const std::vector<std::string> actionLabels = {"None", "Activate", "Deactivate", "Toggle", "Release", "Destroy"};

// The base of the four views below. The controls are given addresses of model fields and callbacks
// that refer to the model, so the model has to outlive the view. AddTrigger fills two columns that
// the derived constructor has made: references and the action go left, targets, probability and
// delay go right. It appends to them, so what a constructor adds before the call stands above the
// trigger part and what it adds afterwards stands below.
class WallTriggerView : public VyrEditItemFormView {
 public:
  WallTriggerView(wxWindow* parent, CDlgEditItem& model) : VyrEditItemFormView(parent, model), item_(model) {}

 protected:
  // The trigger part; enabled says whether its controls are usable.
  void AddTrigger(wxSizer* left, wxSizer* right, EditWallTrigger& trigger, uint32_t shows, Enabled enabled,
                  std::function<bool(int)> addEnabled, std::function<bool(int)> deleteEnabled) {
    // The operated-by and sound bits of shows each add one boxed row. A caller that passes 0, as
    // the counter and the relay do, gets neither.
    if (shows & EditShowsOperatedBy) {
      // trigger is itself a reference, so the capture by reference leads to the model's own member
      // and stays valid after AddTrigger has returned.
      AddReference(
          this, Group(left, "Operated By"), "Operated By:", &trigger.operatedByText,
          [&trigger] { trigger.OnOperatedBy(); }, enabled);
    }
    AddRadio(this, left, "Action", actionLabels, &trigger.action, 3, enabled);
    if (shows & EditShowsSound) {
      AddReference(
          this, Group(left, "Sound"), "Sound:", &trigger.soundText, [&trigger] { trigger.OnSound(); }, enabled);
    }
    // item_.item is dereferenced here, during construction, so the model must have its item before
    // the view is made. The two row conditions are moved because this is their last use.
    AddTargetRows(this, right, trigger.targets, *item_.item, std::move(addEnabled), std::move(deleteEnabled));
    AddEdit(this, Group(right, "Probability (%)"), "Probability (%):", &trigger.probability, enabled);
    // As the caption has it, the value counts sixths of a second: 18 stands for three seconds.
    AddEdit(this, Group(right, "Delay (1/6s)"), "Delay (1/6s):", &trigger.delay, enabled);
  }

  // Makes a new captioned box at the end of the sizer and returns the box's inner sizer, to which
  // the caller adds its controls. The outer sizer owns the box. Two calls with one caption make
  // two boxes, so a caller with several controls for a box keeps the result, as the wall view does
  // with its other options.
  wxSizer* Group(wxSizer* sizer, const std::string& caption) {
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, this, VyrEditWx(caption));
    sizer->Add(group, 0, wxEXPAND | wxALL, 3);
    return group;
  }

  // The model that the base class also received, kept under its item type because AddTrigger needs
  // the item for the target rows.
  CDlgEditItem& item_;
};

// The fullest of the four: it alone asks for the operated-by row and offers to destroy or store
// the item.
class WallView : public WallTriggerView {
 public:
  WallView(wxWindow* parent, CDlgEditItemWall& model) : WallTriggerView(parent, model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    AddTilePosition(this, left, &model.position, model.allowed);
    AddRadio(this, left, "State", {"Visible", "Invisible"}, &model.state, 2);
    AddCheck(this, left, "Item Is A Trigger?", &model.isTrigger);
    // A function and not a stored bool, so each call gives the model's present answer. The wall
    // leaves the decision to the model, where the mirror reads its isTrigger field directly.
    const Enabled trigger = [&model] { return model.TriggerControlsEnabled(); };
    AddTrigger(
        left, right, model.trigger,
        EditShowsOperatedBy | EditShowsSound | EditShowsConstantWeight | EditShowsItemOptions, trigger,
        [&model](int row) { return model.AddEnabled(row); }, [&model](int row) { return model.DeleteEnabled(row); });
    wxSizer* other = Group(right, "Other Options");
    AddCheck(this, other, "Destroy Item", &model.trigger.destroyItem, trigger);
    // Store Item is given no condition, so unlike the boxes around it, it is not tied to the
    // trigger predicate.
    AddCheck(this, other, "Store Item", &model.trigger.storeItem);
    AddCheck(this, other, "Constant Weight", &model.trigger.constantWeight, trigger);
    AddCheck(this, other, "Disable Self", &model.trigger.disableSelf, trigger);
    AddCheck(this, other, "Alternate State", &model.alternateState, trigger);
    columns->Add(left, 0, wxEXPAND | wxALL, 3);
    columns->Add(right, 0, wxEXPAND | wxALL, 3);
    Finish(columns);
  }
};

class MirrorView : public WallTriggerView {
 public:
  MirrorView(wxWindow* parent, CDlgEditItemWallMirror& model) : WallTriggerView(parent, model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    AddTilePosition(this, left, &model.position, model.allowed);
    AddRadio(this, left, "State", {"Visible", "Invisible"}, &model.state, 2);
    AddReference(this, Group(left, "Holds"), "Holds:", &model.holdsText, [&model] { model.OnEditItemHoldsBrowse(); });
    AddCheck(this, left, "Item Is A Trigger?", &model.isTrigger);
    // Reads the field that the check box above is bound to, at the time of the call. Capturing the
    // value instead would freeze the state the dialog opened with.
    const Enabled trigger = [&model] { return model.isTrigger; };
    AddTrigger(
        left, right, model.trigger, EditShowsSound | EditShowsConstantWeight, trigger,
        [&model](int row) { return model.AddEnabled(row); }, [&model](int row) { return model.DeleteEnabled(row); });
    wxSizer* other = Group(right, "Other Options");
    AddCheck(this, other, "Disable Self", &model.trigger.disableSelf, trigger);
    AddCheck(this, other, "Constant Weight", &model.trigger.constantWeight, trigger);
    AddCheck(this, other, "Alternate State", &model.alternateState, trigger);
    columns->Add(left, 0, wxEXPAND | wxALL, 3);
    columns->Add(right, 0, wxEXPAND | wxALL, 3);
    Finish(columns);
  }
};

// A counter has no check box that makes it a trigger, so the trigger part gets no condition.
class CounterView : public WallTriggerView {
 public:
  CounterView(wxWindow* parent, CDlgEditItemWallCounter& model) : WallTriggerView(parent, model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    AddEdit(this, Group(left, "Count"), "Count:", &model.count);
    // A target row may be added at any time. Whether one may be deleted is asked of the target
    // list itself, not of the dialog's model as in the wall and mirror views.
    AddTrigger(
        left, right, model.trigger, 0, nullptr, [](int) { return true; },
        [&model](int row) { return model.trigger.targets.DeleteEnabled(row); });
    AddCheck(this, Group(left, "Other Options"), "Disable Self", &model.trigger.disableSelf);
    columns->Add(left, 0, wxEXPAND | wxALL, 3);
    columns->Add(right, 0, wxEXPAND | wxALL, 3);
    Finish(columns);
  }
};

// Three columns instead of two: the left one reads as a calculation, parameter 1, operation,
// parameter 2, and the trigger part takes the middle and right ones.
class RelayView : public WallTriggerView {
 public:
  RelayView(wxWindow* parent, CDlgEditItemWallRelay& model) : WallTriggerView(parent, model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* middle = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    AddParameter(left, model, 0);
    AddChoice(this, left, "Operation:", &model.operation.lines, &model.operation.choice);
    AddParameter(left, model, 1);
    // The labels are copied from the model's static array by its bounds, so a label added there
    // appears here without a count to change.
    AddRadio(this, left, "Alter Triggered Actions Target Location?",
             std::vector<std::string>(std::begin(CDlgEditItemWallRelay::alterLabels),
                                      std::end(CDlgEditItemWallRelay::alterLabels)),
             &model.alterLocation, 4);
    AddTrigger(
        middle, right, model.trigger, 0, nullptr, [](int) { return true; },
        [&model](int row) { return model.trigger.targets.DeleteEnabled(row); });
    AddCheck(this, Group(middle, "Other Options"), "Disable Self", &model.trigger.disableSelf);
    columns->Add(left, 0, wxEXPAND | wxALL, 3);
    columns->Add(middle, 0, wxEXPAND | wxALL, 3);
    columns->Add(right, 0, wxEXPAND | wxALL, 3);
    Finish(columns);
  }

 private:
  // A parameter: its kind beside the six values the kind chooses among,
  // named by the parameter ("Number 1:" and so on).
  void AddParameter(wxSizer* sizer, CDlgEditItemWallRelay& model, int index) {
    RelayParameter& parameter = model.parameters[index];
    // The index counts from 0 and the captions from 1: index 0 gives "Parameter 1" and "Number
    // 1:", index 1 gives "Parameter 2" and "Number 2:". The number keeps the labels of the two
    // parameters apart.
    const std::string n = std::to_string(index + 1);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    AddRadio(this, row, "Parameter " + n,
             std::vector<std::string>(std::begin(CDlgEditItemWallRelay::kindLabels),
                                      std::end(CDlgEditItemWallRelay::kindLabels)),
             &parameter.kind, 1);
    wxBoxSizer* values = new wxBoxSizer(wxVERTICAL);
    AddEdit(this, values, "Number " + n + ":", &parameter.number);
    // index is captured by value because the argument is gone when the button is pressed; the
    // model is captured by reference because the press must act on the dialog's own data.
    AddReference(this, values, "Item " + n + ":", &parameter.itemText,
                 [&model, index] { model.OnParameterItem(index); });
    AddChoice(this, values, "Triggering " + n + ":", &parameter.triggering.lines, &parameter.triggering.choice);
    AddChoice(this, values, "Party " + n + ":", &parameter.party.lines, &parameter.party.choice);
    AddChoice(this, values, "Character " + n + ":", &parameter.character.lines, &parameter.character.choice);
    AddReference(this, values, "Object " + n + ":", &parameter.objectText,
                 [&model, index] { model.OnParameterObject(index); });
    row->Add(values, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 8);
    sizer->Add(row, 0, wxEXPAND);
  }
};

}  // namespace

// The cast is to a reference, so a model of another class throws std::bad_cast and no view is
// made. The three functions below behave the same way.
VyrEditDialogView* VyrEditMakeWallView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new WallView(parent, dynamic_cast<CDlgEditItemWall&>(model));
}

VyrEditDialogView* VyrEditMakeWallRelayView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new RelayView(parent, dynamic_cast<CDlgEditItemWallRelay&>(model));
}

VyrEditDialogView* VyrEditMakeWallCounterView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new CounterView(parent, dynamic_cast<CDlgEditItemWallCounter&>(model));
}

VyrEditDialogView* VyrEditMakeWallMirrorView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new MirrorView(parent, dynamic_cast<CDlgEditItemWallMirror&>(model));
}
