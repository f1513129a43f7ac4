// A base for item dialog views laid out by hand: each helper binds one
// control to a member of the model and keeps it in step. The model changes
// on every user action; ShowModel shows it again afterwards, with the
// enabling each control asks for. The test hook reaches radio groups by
// caption, check boxes and lists by label, buttons by label.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/VyrEditDialogView.h"
#include "editor/dialogs/VyrEditRadioGroup.h"

class EditTargetRows;
struct ItemRecord;

class VyrEditItemFormView : public VyrEditDialogView {
 public:
  VyrEditItemFormView(wxWindow* parent, EditDialogModel& model) : VyrEditDialogView(parent, model) {}

  bool ScriptSet(const std::string& label, const std::string& value) override;
  void ScriptState() const override;

 protected:
  using Enabled = std::function<bool()>;

  // A radio group bound to an index, so many buttons across (0: all on one
  // line); -1 shows no button checked until the user picks one.
  void AddRadio(wxWindow* parent, wxSizer* sizer, const std::string& caption, const std::vector<std::string>& buttons,
                int32_t* index, int across = 0, Enabled enabled = nullptr);
  // A read-only box showing a reference beside its "..." button.
  void AddReference(wxWindow* parent, wxSizer* sizer, const std::string& label, const std::string* text,
                    std::function<void()> pick, Enabled enabled = nullptr);
  // An edit box bound to a text (numbers are read by the model on OK).
  void AddEdit(wxWindow* parent, wxSizer* sizer, const std::string& label, std::string* value,
               Enabled enabled = nullptr);
  void AddCheck(wxWindow* parent, wxSizer* sizer, const std::string& label, bool* value, Enabled enabled = nullptr);
  // A drop-down list of lines bound to the selected one (-1 none).
  void AddChoice(wxWindow* parent, wxSizer* sizer, const std::string& label, const std::vector<std::string>* lines,
                 int32_t* choice);
  // The eight target rows: the box, A (E while the row holds an item) and D.
  void AddTargetRows(wxWindow* parent, wxSizer* sizer, EditTargetRows& rows, const ItemRecord& own,
                     std::function<bool(int)> addEnabled, std::function<bool(int)> deleteEnabled);
  // The nine tile positions as a picture of the tile; the disallowed ones disabled.
  void AddTilePosition(wxWindow* parent, wxSizer* sizer, int32_t* position, const bool* allowed);

  // Ends the layout: OK and Cancel below the columns, the model shown.
  void Finish(wxSizer* columns);
  void ShowModel();

 private:
  struct Radio {
    std::string caption;
    std::unique_ptr<VyrEditRadioGroup> group;
    int32_t* index;
    Enabled enabled;
  };
  struct Check {
    std::string label;
    wxCheckBox* box;
    bool* value;
    Enabled enabled;
  };
  struct Text {
    wxTextCtrl* box;
    const std::string* text;
    bool editable;
  };
  struct Choice {
    std::string label;
    wxChoice* box;
    const std::vector<std::string>* lines;
    int32_t* choice;
  };
  struct Enabling {
    wxWindow* window;
    Enabled enabled;
  };
  struct TargetRows {
    EditTargetRows* rows;
    std::vector<wxTextCtrl*> boxes;
    std::vector<wxButton*> adds;
    std::vector<wxButton*> deletes;
    std::function<bool(int)> addEnabled;
    std::function<bool(int)> deleteEnabled;
  };
  struct PositionPicture {
    std::vector<wxRadioButton*> buttons;
    int32_t* position;
  };

  // Runs a handler of the user's, then shows the model again.
  std::function<void()> Acting(std::function<void()> handler);

  std::vector<Radio> radios_;
  std::vector<Check> checks_;
  std::vector<Text> texts_;
  std::vector<Choice> choices_;
  std::vector<Enabling> enablings_;
  std::vector<TargetRows> targets_;
  std::vector<PositionPicture> positions_;
  bool showing_ = false;
};
