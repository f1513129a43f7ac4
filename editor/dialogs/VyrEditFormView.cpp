#include "editor/dialogs/VyrEditFormView.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include "editor/core/forms/EditForm.h"
#include "editor/dialogs/VyrEditDigitsBox.h"
#include "editor/dialogs/VyrEditRadioGroup.h"
#include "editor/pickers/VyrEditPreviewPanel.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditFormView")

namespace {

constexpr int formScrollStep = 12;
// What a dialog needs on the screen beside its controls: its title bar,
// the row of OK and Cancel and the margins around them.
constexpr int windowRoom = 120;
// The height of a sheet's tab row, and the width its notebook needs
// beside it within the dialog.
constexpr int tabRowHeight = 40;
constexpr int notebookRoom = 24;
constexpr int formLabelWidth = 110;
// The room between two columns of controls.
constexpr int columnGap = 16;

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// The test hook's handle of a control: its name when its label repeats.
std::string Handle(const EditField& field) { return field.name.empty() ? field.label : field.name; }

// Where a reference row's "..." stands among its windows.
constexpr size_t pickControl = 1;

// A reference row's button, by the row's label, for the test hook.
std::string PickButtonLabel(const EditField& field) { return Handle(field) + " ..."; }

// The test hook's handle of a button: its own, or a reference row's; none
// for a control of another kind.
std::string PressHandle(const EditField& field) {
  if (field.kind == EditFieldKind::Button) return Handle(field);
  if (field.kind == EditFieldKind::Reference) return PickButtonLabel(field);
  return std::string();
}

class VyrEditFormView : public VyrEditDialogView {
 public:
  VyrEditFormView(wxWindow* parent, EditFormDialog& model)
      : VyrEditFormView(parent, model, model.own, model.sheet, &model) {}

  // Any dialog that keeps its controls on one page: OK and, where it has
  // one, Cancel; Escape and the close box cancel.
  VyrEditFormView(wxWindow* parent, EditDialogModel& model, EditFormPage& page, bool hasCancel)
      : VyrEditFormView(parent, model, page, nullptr, nullptr, hasCancel) {}

  VyrEditFormView(wxWindow* parent, EditDialogModel& model, EditFormPage& own, EditFormSheet* sheet,
                  EditFormDialog* form, bool pageHasCancel = true)
      : VyrEditDialogView(parent, model), own_(own), sheet_(sheet), form_(form) {
    const bool hasCancel = form_ != nullptr ? form_->hasCancel : pageHasCancel;
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* ownSizer = new wxBoxSizer(wxVERTICAL);
    // Every control in sight: a page flows into columns rather than grow
    // past the screen's height.
    const wxSize room = VyrEditDialogRoom(*this);
    Build(this, own_, ownSizer, sheet_ == nullptr ? room.GetHeight() - windowRoom : INT_MAX);
    outer->Add(ownSizer, 0, wxEXPAND | wxALL, 4);
    if (sheet_ != nullptr) {
      notebook_ = new wxNotebook(this, wxID_ANY);
      const int pageHeightLimit = room.GetHeight() - windowRoom - tabRowHeight - ownSizer->GetMinSize().GetHeight();
      int widestPage = 0;
      for (EditFormPage* page : sheet_->pages) {
        // A page taller than the screen allows, which no columns can help,
        // scrolls.
        wxScrolledWindow* panel = new wxScrolledWindow(notebook_);
        panel->SetScrollRate(0, formScrollStep);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        Build(panel, *page, sizer, pageHeightLimit);
        panel->SetSizer(sizer);
        // Its scrolled area holds the whole page from the start: laid out
        // in a smaller one first, a framed group's rows would get no height.
        panel->FitInside();
        const wxSize needed = sizer->GetMinSize();
        panel->SetMinSize(wxSize(needed.x + VyrEditScrollBarRoom, std::min(needed.y, pageHeightLimit)));
        widestPage = std::max(widestPage, needed.x + VyrEditScrollBarRoom);
        notebook_->AddPage(panel, VyrEditWx(page->caption));
      }
      // Wide enough for its widest page and every tab title, as far as the
      // screen allows.
      const int tabsWidth = std::min(TabRowWidth(notebook_, *sheet_), room.GetWidth() - notebookRoom);
      notebook_->SetMinSize(wxSize(std::max(widestPage, tabsWidth), -1));
      notebook_->SetSelection(static_cast<size_t>(sheet_->activePage));
      notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        if (event.GetSelection() >= 0) sheet_->activePage = event.GetSelection();
      });
      outer->Add(notebook_, 1, wxEXPAND | wxALL, 6);
    }
    outer->Add(MakeButtons(hasCancel), 0, wxALIGN_RIGHT | wxALL, 4);
    if (!hasCancel) buttons_.erase("Cancel");
    SetSizerAndFit(outer);
    ShowModel();
    if (form_ != nullptr && form_->previewTimer) {
      timer_.SetOwner(this);
      Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (form_->OnTimer()) Refresh();
      });
      timer_.Start(EditPreviewTickMs);
    }
  }

  bool ScriptSet(const std::string& label, const std::string& value) override {
    Bound* bound = Find(label, Handle);
    if (bound == nullptr) return false;
    EditField& field = bound->Field();
    switch (field.kind) {
      case EditFieldKind::Text:
      case EditFieldKind::Number:
        // SetValue notifies, as typing would.
        static_cast<wxTextCtrl*>(bound->controls[0])->SetValue(VyrEditWx(value));
        return true;
      case EditFieldKind::Check:
        static_cast<wxCheckBox*>(bound->controls[0])->SetValue(value == "1");
        break;
      case EditFieldKind::Radio: {
        size_t button = 0;
        while (button < field.items.size() && field.items[button] != value) ++button;
        if (button == field.items.size()) return false;
        static_cast<wxRadioButton*>(bound->controls[button])->SetValue(true);
        Clicked(*bound, static_cast<int32_t>(button));
        return true;
      }
      case EditFieldKind::List:
      case EditFieldKind::Combo: {
        auto line = std::find(field.items.begin(), field.items.end(), value);
        if (line == field.items.end()) return false;
        const int index = static_cast<int>(line - field.items.begin());
        if (field.kind == EditFieldKind::List) {
          static_cast<wxListBox*>(bound->controls[0])->SetSelection(index);
        } else {
          static_cast<wxChoice*>(bound->controls[0])->SetSelection(index);
        }
        break;
      }
      default:
        return false;
    }
    Clicked(*bound, -1);
    return true;
  }

  wxTextCtrl* ScriptBox(const std::string& label) override {
    Bound* bound = Find(label, Handle);
    if (bound == nullptr) return nullptr;
    const EditFieldKind kind = bound->Field().kind;
    if (kind != EditFieldKind::Text && kind != EditFieldKind::Number) return nullptr;
    return static_cast<wxTextCtrl*>(bound->controls[0]);
  }

  bool ScriptDoubleClick() override {
    for (Bound& bound : bound_) {
      if (bound.Field().kind != EditFieldKind::List || bound.Field().choice < 0) continue;
      DoubleClicked(bound);
      return true;
    }
    return false;
  }

  bool ScriptPress(const std::string& label) override {
    Bound* bound = label.empty() ? nullptr : Find(label, PressHandle);
    if (bound == nullptr) return VyrEditDialogView::ScriptPress(label);
    Pressed(*bound);
    return true;
  }

  bool ScriptTab(const std::string& caption) override {
    if (notebook_ == nullptr) return false;
    for (size_t n = 0; n < sheet_->pages.size(); ++n) {
      if (!TabTitled(sheet_->pages[n]->caption, caption)) continue;
      notebook_->SetSelection(n);
      return true;
    }
    // A page's own notebook.
    for (const InnerSheet& inner : inner_) {
      for (size_t n = 0; n < inner.sheet->pages.size(); ++n) {
        if (!TabTitled(inner.sheet->pages[n]->caption, caption)) continue;
        inner.notebook->SetSelection(n);
        return true;
      }
    }
    return false;
  }

  void ScriptState() const override {
    PrintHeading();
    const EditFormPage* page = nullptr;
    for (const Bound& bound : bound_) {
      if (bound.page != page) {
        page = bound.page;
        if (page != &own_) printf("page %s%s\n", page->caption.c_str(), Active(page) ? " (active)" : "");
      }
      const EditField& field = bound.Field();
      const char* disabled = field.enabled ? "" : " (disabled)";
      switch (field.kind) {
        case EditFieldKind::Check:
          printf("check %s %d%s\n", Handle(field).c_str(), field.checked ? 1 : 0, disabled);
          break;
        case EditFieldKind::Radio: {
          // As the buttons show it.
          std::string checked;
          for (size_t n = 0; n < field.items.size(); ++n) {
            if (!static_cast<wxRadioButton*>(bound.controls[n])->GetValue()) continue;
            checked += (checked.empty() ? "" : ",") + field.items[n];
          }
          printf("radio %s %s%s\n", Handle(field).c_str(), checked.empty() ? "none" : checked.c_str(), disabled);
          break;
        }
        case EditFieldKind::List:
        case EditFieldKind::Combo:
          printf("%s %s %s%s\n", field.kind == EditFieldKind::List ? "list" : "combo", Handle(field).c_str(),
                 field.choice >= 0 ? field.items[static_cast<size_t>(field.choice)].c_str() : "none", disabled);
          break;
        case EditFieldKind::Button: {
          // A button whose name does not begin with its words (A reading E) shows them too.
          const std::string& handle = Handle(field);
          const bool named = handle == field.label || handle.rfind(field.label + " ", 0) == 0;
          printf("button %s%s%s\n", handle.c_str(), named ? "" : (" " + field.label).c_str(), disabled);
          break;
        }
        case EditFieldKind::Label:
          break;
        case EditFieldKind::Picture:
          printf("picture %s%s\n", field.label.c_str(), field.picture != nullptr ? "" : " (empty)");
          break;
        case EditFieldKind::Reference:
          printf("field %s %s%s\n", Handle(field).c_str(), field.text.c_str(), disabled);
          printf("button %s%s\n", PickButtonLabel(field).c_str(), ControlEnabled(field, pickControl) ? "" : " (disabled)");
          break;
        default:
          printf("field %s %s%s\n", Handle(field).c_str(), field.text.c_str(), disabled);
      }
    }
    fflush(stdout);
  }

 protected:
  void OnEscapeKey() override {
    if (form_ != nullptr && form_->OnEscape()) {
      ShowModel();
      FollowOkRequest();
    } else {
      Cancel();
    }
  }
  void OnCloseBox() override {
    if (form_ != nullptr && form_->closeConfirms) {
      Confirm();
    } else {
      Cancel();
    }
  }

 private:
  // A control of the model and the windows that show it (a radio group's
  // buttons in order; a reference row's box and button).
  struct Bound {
    EditFormPage* page;
    int32_t index;
    std::vector<wxWindow*> controls;
    VyrEditRadioGroup* radio = nullptr;
    EditField& Field() const { return page->Field(index); }
  };

  bool Active(const EditFormPage* page) const {
    const auto& pages = sheet_->pages;
    return pages[static_cast<size_t>(sheet_->activePage)] == page;
  }

  // A notebook of a page's own pages, and the page it stands on.
  struct InnerSheet {
    const EditFormPage* owner;
    EditFormSheet* sheet;
    wxNotebook* notebook;
  };

  // The page is in sight: the dialog's own, or the page in front of its
  // notebook, whose own page is in sight.
  bool Shown(const EditFormPage* page) const {
    if (page == &own_) return true;
    auto inFront = [page](const EditFormSheet& sheet, const wxNotebook& notebook) {
      const int selection = notebook.GetSelection();
      return selection >= 0 && static_cast<size_t>(selection) < sheet.pages.size() &&
             sheet.pages[static_cast<size_t>(selection)] == page;
    };
    if (sheet_ != nullptr && inFront(*sheet_, *notebook_)) return true;
    for (const InnerSheet& inner : inner_) {
      if (inFront(*inner.sheet, *inner.notebook)) return Shown(inner.owner);
    }
    return false;
  }

  // The control of the test hook's handle: the one in sight where pages
  // repeat a label (a person reaches no other), else the first of all.
  Bound* Find(const std::string& label, std::string (*handleOf)(const EditField&)) {
    Bound* first = nullptr;
    for (Bound& bound : bound_) {
      if (handleOf(bound.Field()) != label) continue;
      if (Shown(bound.page)) return &bound;
      if (first == nullptr) first = &bound;
    }
    return first;
  }

  // Builds the page's controls into the sizer. A page taller than the
  // height given flows into columns side by side, whole group boxes and
  // lines in their order, unless it sets its own columns.
  void Build(wxWindow* parent, EditFormPage& page, wxSizer* sizer, int heightLimit = INT_MAX) {
    VYR_TRACE(page.caption);
    if (page.columns > 1) return BuildColumns(parent, page, sizer);
    const std::vector<Block> blocks = BuildBlocks(parent, page);
    if (std::any_of(blocks.begin(), blocks.end(), [](const Block& block) { return block.newColumn; })) {
      std::vector<size_t> starts;
      for (size_t n = 0; n < blocks.size(); ++n) {
        if (n == 0 || blocks[n].newColumn) starts.push_back(n);
      }
      PlaceColumns(blocks, starts, sizer);
    } else {
      PlaceColumns(blocks, FlowColumns(blocks, heightLimit), sizer);
    }
    if (page.innerSheet != nullptr && !page.innerSheet->pages.empty()) BuildInner(parent, page, sizer);
  }

  // A part of a page that stays whole in one column: a group's box with
  // its controls, or a line of controls outside any group.
  struct Block {
    wxSizer* sizer;
    int border;
    bool newColumn;
    int Height() const { return sizer->GetMinSize().GetHeight() + 2 * border; }
  };

  // The page's controls, block by block. Neighbouring controls of one
  // group share a box under its caption; a control beside another stays
  // within the other's box and on its line.
  std::vector<Block> BuildBlocks(wxWindow* parent, EditFormPage& page) {
    std::vector<Block> blocks;
    wxStaticBoxSizer* box = nullptr;
    std::string boxed;
    line_ = nullptr;
    for (size_t n = 0; n < page.fields.size(); ++n) {
      const EditField& field = page.fields[n];
      const bool column = field.newColumn && n > 0;
      if (column || field.group != boxed || blocks.empty()) {
        line_ = nullptr;
        box = nullptr;
        boxed = field.group;
        if (!field.group.empty()) {
          box = new wxStaticBoxSizer(wxVERTICAL, parent, VyrEditWx(field.group));
          blocks.push_back(Block{box, 3, column});
        }
      }
      if (box == nullptr && (!field.beside || line_ == nullptr)) {
        // A line of its own, which Line opens in it.
        blocks.push_back(Block{new wxBoxSizer(wxVERTICAL), 0, column});
        line_ = nullptr;
      }
      bound_.push_back(Bound{&page, static_cast<int32_t>(n), {}});
      if (box != nullptr) {
        Place(box->GetStaticBox(), bound_.size() - 1, box);
      } else {
        Place(parent, bound_.size() - 1, blocks.back().sizer);
      }
      // The controls a radio group's buttons stand beside are placed with it.
      if (field.kind == EditFieldKind::Radio && field.buttonRows) n += field.items.size();
    }
    line_ = nullptr;
    return blocks;
  }

  // Where each column begins: one column when the blocks fit the height,
  // else the fewest columns that hold them, as even in height as their
  // order allows.
  static std::vector<size_t> FlowColumns(const std::vector<Block>& blocks, int heightLimit) {
    std::vector<int> heights;
    int total = 0;
    int tallest = 0;
    for (const Block& block : blocks) {
      heights.push_back(block.Height());
      total += heights.back();
      tallest = std::max(tallest, heights.back());
    }
    if (total <= heightLimit || blocks.size() < 2) return {0};
    // The columns filled in order, none past the height.
    auto fill = [&heights](int height) {
      std::vector<size_t> starts{0};
      int used = 0;
      for (size_t n = 0; n < heights.size(); ++n) {
        if (n > 0 && used + heights[n] > height) {
          starts.push_back(n);
          used = 0;
        }
        used += heights[n];
      }
      return starts;
    };
    // A block taller than the limit takes a column of its own.
    const size_t fewest = fill(std::max(heightLimit, tallest)).size();
    int low = tallest;
    int high = std::max(heightLimit, tallest);
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (fill(middle).size() <= fewest) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return fill(low);
  }

  // The blocks in columns side by side, each column opened at a start.
  static void PlaceColumns(const std::vector<Block>& blocks, const std::vector<size_t>& starts, wxSizer* sizer) {
    wxSizer* column = sizer;
    wxBoxSizer* across = nullptr;
    if (starts.size() > 1) {
      across = new wxBoxSizer(wxHORIZONTAL);
      sizer->Add(across, 0, wxEXPAND);
    }
    for (size_t n = 0; n < blocks.size(); ++n) {
      if (across != nullptr && std::find(starts.begin(), starts.end(), n) != starts.end()) {
        column = new wxBoxSizer(wxVERTICAL);
        across->Add(column, 0, wxEXPAND | (n > 0 ? wxLEFT : 0), n > 0 ? columnGap : 0);
      }
      column->Add(blocks[n].sizer, 0, wxEXPAND | wxALL, blocks[n].border);
    }
  }

  // A page of rows in columns, filled row by row, each column as wide as
  // its widest control.
  void BuildColumns(wxWindow* parent, EditFormPage& page, wxSizer* sizer) {
    wxFlexGridSizer* grid = new wxFlexGridSizer(page.columns, 0, columnGap);
    for (int32_t column = 0; column < page.columns; ++column) grid->AddGrowableCol(static_cast<size_t>(column), 1);
    for (size_t n = 0; n < page.fields.size(); ++n) {
      wxBoxSizer* cell = new wxBoxSizer(wxVERTICAL);
      grid->Add(cell, 1, wxEXPAND);
      line_ = nullptr;
      bound_.push_back(Bound{&page, static_cast<int32_t>(n), {}});
      Place(parent, bound_.size() - 1, cell);
    }
    line_ = nullptr;
    sizer->Add(grid, 0, wxEXPAND | wxALL, 2);
  }

  // The notebook of a page's own pages.
  void BuildInner(wxWindow* parent, const EditFormPage& owner, wxSizer* sizer) {
    EditFormSheet& inner = *owner.innerSheet;
    wxNotebook* notebook = new wxNotebook(parent, wxID_ANY);
    for (EditFormPage* page : inner.pages) {
      wxPanel* panel = new wxPanel(notebook);
      wxBoxSizer* pageSizer = new wxBoxSizer(wxVERTICAL);
      Build(panel, *page, pageSizer);
      panel->SetSizer(pageSizer);
      notebook->AddPage(panel, VyrEditWx(page->caption));
    }
    // Sized for its pages now: made empty, it would keep the size of no
    // pages until its own page is first laid out, below the toolkit's least.
    // Wide enough for every tab title where the screen allows it.
    notebook->SetInitialSize();
    const wxSize pages = notebook->GetEffectiveMinSize();
    const int tabsWidth = std::min(TabRowWidth(notebook, inner), VyrEditDialogRoom(*this).GetWidth() - 2 * notebookRoom);
    notebook->SetMinSize(wxSize(std::max(pages.GetWidth(), tabsWidth), pages.GetHeight()));
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&inner](wxBookCtrlEvent& event) {
      if (event.GetSelection() >= 0) inner.activePage = event.GetSelection();
    });
    inner_.push_back({&owner, &inner, notebook});
    sizer->Add(notebook, 1, wxEXPAND | wxALL, 4);
  }

  static int TabRowWidth(const wxNotebook* notebook, const EditFormSheet& sheet) {
    std::vector<wxString> captions;
    for (const EditFormPage* page : sheet.pages) captions.push_back(VyrEditWx(page->caption));
    return VyrEditTabRowWidth(*notebook, captions);
  }

  // The line of a control: a new one, or the line before for a control
  // laid out beside the one before it.
  wxBoxSizer* Line(wxSizer* sizer, const EditField& field) {
    if (!field.beside || line_ == nullptr) {
      line_ = new wxBoxSizer(wxHORIZONTAL);
      sizer->Add(line_, 0, wxEXPAND | wxALL, 2);
    }
    return line_;
  }

  wxBoxSizer* Row(wxWindow* parent, wxSizer* sizer, const EditField& field) {
    wxBoxSizer* row = Line(sizer, field);
    // A row without a label is named by its group; it takes no room for one.
    if (!field.label.empty()) {
      // Labels line up at one width; a longer one takes the room it needs.
      wxStaticText* label = new wxStaticText(parent, wxID_ANY, VyrEditWx(field.label));
      if (!field.beside) label->SetMinSize(wxSize(std::max(formLabelWidth, label->GetBestSize().GetWidth()), -1));
      row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    }
    return row;
  }

  // Builds the control of bound_[which]; handlers find it again by index,
  // since the vector grows while the view is built.
  void Place(wxWindow* parent, size_t which, wxSizer* sizer) {
    EditField& field = bound_[which].Field();
    std::vector<wxWindow*>& controls = bound_[which].controls;
    switch (field.kind) {
      case EditFieldKind::Text:
      case EditFieldKind::Number: {
        wxBoxSizer* row = Row(parent, sizer, field);
        const long style = (field.readOnly ? wxTE_READONLY : 0) | (field.lines > 1 ? wxTE_MULTILINE : 0);
        // A read-only box shows a name and what it names, which runs longer;
        // one beside another box shows a word about it.
        const bool word = field.readOnly && field.beside;
        const int width = !field.readOnly ? 200 : word ? 130 : 280;
        wxTextCtrl* box = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition,
                                         wxSize(width, field.lines > 1 ? 18 * field.lines : -1), style);
        box->Bind(wxEVT_TEXT, [this, which](wxCommandEvent&) { Clicked(bound_[which], -1); });
        if (field.digitsOnly) VyrEditTakeDigitsOnly(*box, !field.positive);
        // The box it stands beside takes the room to spare.
        row->Add(box, word ? 0 : 1, wxEXPAND);
        controls.push_back(box);
        break;
      }
      case EditFieldKind::Reference: {
        wxBoxSizer* row = Row(parent, sizer, field);
        wxTextCtrl* box = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(200, -1), wxTE_READONLY);
        wxButton* pick = new wxButton(parent, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        pick->Bind(wxEVT_BUTTON, [this, which](wxCommandEvent&) { Pressed(bound_[which]); });
        row->Add(box, 1, wxEXPAND);
        row->Add(pick, 0, wxLEFT, 2);
        // The box, then the button at pickControl.
        controls = {box, pick};
        break;
      }
      case EditFieldKind::Check: {
        wxCheckBox* box = new wxCheckBox(parent, wxID_ANY, VyrEditWx(field.label));
        box->Bind(wxEVT_CHECKBOX, [this, which](wxCommandEvent&) { Clicked(bound_[which], -1); });
        Line(sizer, field)->Add(box, 0, wxALL, 1);
        controls.push_back(box);
        break;
      }
      case EditFieldKind::Radio: {
        if (field.buttonRows) return PlaceButtonRows(parent, which, sizer);
        std::vector<VyrEditRadioGroup::Box> boxes;
        for (const EditRadioSection& section : field.sections) {
          boxes.push_back({section.caption, static_cast<size_t>(std::max(section.buttons, 0))});
        }
        auto group = std::make_unique<VyrEditRadioGroup>(
            parent, field.label, field.items, field.across, [this, which](int n) { Clicked(bound_[which], n); },
            std::move(boxes));
        controls.assign(group->Buttons().begin(), group->Buttons().end());
        bound_[which].radio = group.get();
        // A grid of buttons keeps its own width.
        Line(sizer, field)->Add(group->Sizer(), field.across > 0 ? 0 : 1, wxEXPAND | wxALL, 1);
        radioGroups_.push_back(std::move(group));
        break;
      }
      case EditFieldKind::List: {
        wxBoxSizer* row = Row(parent, sizer, field);
        wxListBox* list = new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 90));
        list->Bind(wxEVT_LISTBOX, [this, which](wxCommandEvent&) { Clicked(bound_[which], -1); });
        list->Bind(wxEVT_LISTBOX_DCLICK, [this, which](wxCommandEvent&) { DoubleClicked(bound_[which]); });
        row->Add(list, 1, wxEXPAND);
        controls.push_back(list);
        break;
      }
      case EditFieldKind::Combo: {
        wxBoxSizer* row = Row(parent, sizer, field);
        wxChoice* combo = new wxChoice(parent, wxID_ANY);
        combo->Bind(wxEVT_CHOICE, [this, which](wxCommandEvent&) { Clicked(bound_[which], -1); });
        row->Add(combo, 1, wxEXPAND);
        controls.push_back(combo);
        break;
      }
      case EditFieldKind::Button: {
        // A button beside a box is one of its small ones (E, A, D).
        wxButton* button = new wxButton(parent, wxID_ANY, VyrEditWx(field.label), wxDefaultPosition,
                                        field.beside ? wxSize(30, -1) : wxDefaultSize,
                                        field.beside ? wxBU_EXACTFIT : 0);
        button->Bind(wxEVT_BUTTON, [this, which](wxCommandEvent&) { Pressed(bound_[which]); });
        Line(sizer, field)->Add(button, 0, wxALL, 1);
        controls.push_back(button);
        break;
      }
      case EditFieldKind::Label: {
        wxStaticText* label = new wxStaticText(parent, wxID_ANY, VyrEditWx(field.label));
        // A label of the control beside it lines up with the rows' labels.
        const Bound& bound = bound_[which];
        const size_t next = static_cast<size_t>(bound.index) + 1;
        if (!field.beside && next < bound.page->fields.size() && bound.page->fields[next].beside) {
          label->SetMinSize(wxSize(std::max(formLabelWidth, label->GetBestSize().GetWidth()), -1));
          Line(sizer, field)->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
        } else {
          Line(sizer, field)->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        }
        controls.push_back(label);
        break;
      }
      case EditFieldKind::Picture: {
        // The frame's caption tells the shrink, so it is the group's.
        wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, parent, VyrEditWx(field.label));
        const PlatformRect frame{0, 0, field.pictureWidth, field.pictureHeight};
        VyrEditPreviewPanel* panel = new VyrEditPreviewPanel(
            group->GetStaticBox(), frame, [this, which] { return bound_[which].Field().picture; },
            form_ != nullptr ? form_->tick : stillTick_);
        group->Add(panel, 0, wxALL | wxALIGN_CENTER, 4);
        Line(sizer, field)->Add(group, 1, wxALL, 1);
        controls = {group->GetStaticBox(), panel};
        break;
      }
    }
  }

  // A radio group whose buttons each open the line of the control after it
  // that the button's words name.
  void PlaceButtonRows(wxWindow* parent, size_t which, wxSizer* sizer) {
    EditFormPage* page = bound_[which].page;
    const int32_t index = bound_[which].index;
    const EditField& field = page->Field(index);
    auto group = std::make_unique<VyrEditRadioGroup>(parent, std::string(), field.items, -1,
                                                     [this, which](int n) { Clicked(bound_[which], n); });
    bound_[which].controls.assign(group->Buttons().begin(), group->Buttons().end());
    bound_[which].radio = group.get();
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, columnGap / 4);
    grid->AddGrowableCol(1, 1);
    Line(sizer, field)->Add(grid, 1, wxEXPAND | wxALL, 1);
    for (size_t n = 0; n < field.items.size(); ++n) {
      grid->Add(group->Buttons()[n], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
      wxBoxSizer* cell = new wxBoxSizer(wxVERTICAL);
      grid->Add(cell, 1, wxEXPAND);
      line_ = nullptr;
      bound_.push_back(Bound{page, index + 1 + static_cast<int32_t>(n), {}});
      Place(parent, bound_.size() - 1, cell);
    }
    line_ = nullptr;
    radioGroups_.push_back(std::move(group));
  }

  // The control's state into the model (button: the radio button clicked),
  // then its handler, then the dialog shown again.
  void Clicked(Bound& bound, int32_t button) {
    if (showing_) return;
    EditField& field = bound.Field();
    switch (field.kind) {
      case EditFieldKind::Text:
      case EditFieldKind::Number:
        field.text = Utf8(static_cast<wxTextCtrl*>(bound.controls[0])->GetValue());
        break;
      case EditFieldKind::Check:
        field.checked = static_cast<wxCheckBox*>(bound.controls[0])->GetValue();
        break;
      case EditFieldKind::Radio:
        field.choice = button;
        break;
      case EditFieldKind::List:
        field.choice = static_cast<wxListBox*>(bound.controls[0])->GetSelection();
        break;
      case EditFieldKind::Combo:
        field.choice = static_cast<wxChoice*>(bound.controls[0])->GetSelection();
        break;
      default:
        break;
    }
    if (field.changed) field.changed();
    ShowModel();
  }

  // Whether the control of the field's windows in place n may be used: a
  // radio group's button as its own enabling says, a reference row's "..."
  // as its pick's, each within the field's.
  static bool ControlEnabled(const EditField& field, size_t n) {
    if (!field.enabled) return false;
    if (field.kind == EditFieldKind::Radio && n < field.buttonsEnabled.size()) return field.buttonsEnabled[n];
    if (field.kind == EditFieldKind::Reference && n == pickControl) return field.pickEnabled;
    return true;
  }

  void Pressed(Bound& bound) {
    VYR_TRACE(bound.Field().label);
    const size_t button = bound.Field().kind == EditFieldKind::Reference ? pickControl : 0;
    if (!ControlEnabled(bound.Field(), button) || !bound.Field().changed) return;
    bound.Field().changed();
    ShowModel();
    FollowOkRequest();
  }

  void DoubleClicked(Bound& bound) {
    if (bound.Field().doubleClicked) bound.Field().doubleClicked();
    ShowModel();
    FollowOkRequest();
  }

  static void ShowLines(wxItemContainer* control, const std::vector<std::string>& items) {
    bool same = control->GetCount() == items.size();
    for (size_t n = 0; same && n < items.size(); ++n) same = Utf8(control->GetString(static_cast<unsigned>(n))) == items[n];
    if (same) return;
    wxArrayString lines;
    for (const std::string& item : items) lines.Add(VyrEditWx(item));
    control->Set(lines);
  }

  // The model into every control; the notifications this sends are not the user's.
  void ShowModel() {
    showing_ = true;
    for (Bound& bound : bound_) {
      const EditField& field = bound.Field();
      for (size_t n = 0; n < bound.controls.size(); ++n) bound.controls[n]->Enable(ControlEnabled(field, n));
      switch (field.kind) {
        case EditFieldKind::Text:
        case EditFieldKind::Number:
        case EditFieldKind::Reference: {
          wxTextCtrl* box = static_cast<wxTextCtrl*>(bound.controls[0]);
          if (Utf8(box->GetValue()) != field.text) box->ChangeValue(VyrEditWx(field.text));
          break;
        }
        case EditFieldKind::Check:
          static_cast<wxCheckBox*>(bound.controls[0])->SetValue(field.checked);
          break;
        case EditFieldKind::Radio:
          bound.radio->Show(field.choice);
          break;
        case EditFieldKind::List: {
          wxListBox* list = static_cast<wxListBox*>(bound.controls[0]);
          ShowLines(list, field.items);
          if (field.choice >= 0 && static_cast<size_t>(field.choice) < field.items.size()) {
            list->SetSelection(field.choice);
          } else {
            list->SetSelection(wxNOT_FOUND);
          }
          break;
        }
        case EditFieldKind::Combo: {
          wxChoice* combo = static_cast<wxChoice*>(bound.controls[0]);
          ShowLines(combo, field.items);
          combo->SetSelection(field.choice >= 0 && static_cast<size_t>(field.choice) < field.items.size()
                                  ? field.choice
                                  : wxNOT_FOUND);
          break;
        }
        case EditFieldKind::Button:
          if (static_cast<wxButton*>(bound.controls[0])->GetLabel() != VyrEditWx(field.label)) {
            static_cast<wxButton*>(bound.controls[0])->SetLabel(VyrEditWx(field.label));
          }
          break;
        case EditFieldKind::Label:
          static_cast<wxStaticText*>(bound.controls[0])->SetLabel(VyrEditWx(field.label));
          break;
        case EditFieldKind::Picture:
          if (bound.controls[0]->GetLabel() != VyrEditWx(field.label)) bound.controls[0]->SetLabel(VyrEditWx(field.label));
          bound.controls[1]->Refresh(false);
          break;
      }
    }
    showing_ = false;
  }

  EditFormPage& own_;
  EditFormSheet* sheet_;
  EditFormDialog* form_;  // null for a dialog of one page outside the form frame
  wxBoxSizer* line_ = nullptr;
  wxNotebook* notebook_ = nullptr;
  wxTimer timer_;
  std::vector<Bound> bound_;
  std::vector<std::unique_ptr<VyrEditRadioGroup>> radioGroups_;
  std::vector<InnerSheet> inner_;
  bool showing_ = false;
  // The time of the pictures of a dialog without a preview timer.
  const uint32_t stillTick_ = 0;
};

}  // namespace

VyrEditDialogView* VyrEditMakeFormView(wxWindow* parent, EditFormDialog& model) {
  return new VyrEditFormView(parent, model);
}

VyrEditDialogView* VyrEditMakePageView(wxWindow* parent, EditDialogModel& model, EditFormPage& page, bool hasCancel) {
  return new VyrEditFormView(parent, model, page, hasCancel);
}
