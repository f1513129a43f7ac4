// What every picker shares: a sheet of tabs made when the dialog opens, the
// read-only property boxes beside it, the previews drawn at the preview
// timer's tick, and the choice a wrapper reads after OK.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/EditDialogs.h"
#include "editor/core/pickers/VyrEditDlgSelectPage.h"
#include "platform/PlatformSurface.h"
#include "support/utilMemory.h"

struct BitmapDefinition;

// A sheet whose tabs are filled from the catalogue, with the name to select.
class CDlgSelectFilledSheet : public CDlgSelectSheet {
 public:
  using CDlgSelectSheet::CDlgSelectSheet;
  virtual void RePopulate(const std::string& name) = 0;
};

struct SelectField {
  SelectField() = default;
  SelectField(std::string label, std::string value, int32_t besideOf = -1, std::string group = {})
      : label(std::move(label)), value(std::move(value)), besideOf(besideOf), group(std::move(group)) {}
  std::string label;
  std::string value;
  // The field whose line the box stands on, after it; -1: a line of its own.
  int32_t besideOf = -1;
  // The caption of the box it stands in with the fields next to it of the
  // same group; empty for none.
  std::string group;
};

// A framed picture of the dialog: its group caption and what it shows.
struct SelectPreview {
  std::string caption;
  BitmapDefinition* bitmap = nullptr;
  PlatformRect frame{0, 0, 0, 0};  // set by the view to its frame's size
};

class CDlgSelect : public EditDialogModel {
 public:
  CDlgSelect();
  ~CDlgSelect() override;
  // Made by OnInitDialog; null before.
  CDlgSelectSheet* Sheet() const { return sheet_.get(); }
  void OnInitDialog() override;
  // Advances the tick; true when a preview shows an animation.
  bool OnTimer() override;
  // Selects the entry of the name on the tab that lists it, as a click
  // would (for scripts); false when no tab lists it.
  bool Choose(const std::string& name);
  // The user picked another tab.
  void OnTabChange(int32_t page);
  // Buttons beyond OK and Cancel, by their labels, and their action.
  virtual std::vector<std::string> Buttons() const { return {}; }
  virtual void OnButton(const std::string&) {}
  // The caption of the group of those buttons; empty: they stand in no box.
  virtual std::string ButtonsCaption() const { return "Preview"; }
  // A double click on an entry: as OK.
  virtual void OnDblclk() { RequestOk(); }
  // The managers: a button may wait for a fitting selection, Escape may
  // run a button (by its label; empty: it cancels), the close box may
  // confirm as OK does or do what Escape does, and there may be no Cancel.
  virtual bool ButtonEnabled(const std::string&) const { return true; }
  std::string escapeButton;
  bool closeConfirms = false;
  bool closeRunsEscape = false;
  bool hasCancel = true;

  std::vector<SelectField> fields;
  std::vector<SelectPreview> previews;
  uint32_t tick = 0;

 protected:
  virtual utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() = 0;
  // The unique-ID name the dialog opens on ("NULL" for none).
  virtual std::string CurrentName() const = 0;
  virtual void OnSelchange(const std::string& text) = 0;
  // "Preview (n%)" for the bitmap fitted into the preview's frame at the
  // current tick, "Preview" without one.
  void SetPreview(size_t preview, BitmapDefinition* bitmap) { SetPreview(preview, bitmap, bitmap, tick); }
  // The same measured at the time given, of a bitmap that may be another
  // than the one drawn.
  void SetPreview(size_t preview, BitmapDefinition* bitmap, BitmapDefinition* measured, uint32_t time);

 private:
  utilTrackedPtr<CDlgSelectFilledSheet> sheet_;
};
