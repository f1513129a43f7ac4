// The editor's list of dungeon items and findings: a report list drawn by
// the editor under a header, with three kinds of selection highlight, a
// text shown while it is empty, a state image a click toggles, and columns
// the header may let the user drag to a new place (every dialog turns that
// off). The texts live in an EditListColumns.
#pragma once

#include <wx/headerctrl.h>
#include <wx/imaglist.h>
#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/forms/EditListColumns.h"

class CCheckListBody;

// The header: lets a column be dragged only while drag is enabled, and
// reports a drop as (source column, drop boundary).
class CDragHeaderCtrl : public wxHeaderCtrlSimple {
 public:
  explicit CDragHeaderCtrl(wxWindow* parent);
  // The previous setting.
  bool EnableColumnDrag(bool on);
  bool ColumnDragEnabled() const { return dragEnabled_; }
  std::function<void(int32_t from, int32_t drop)> columnMoved;

 private:
  void OnEndReorder(wxHeaderCtrlEvent& event);
  bool dragEnabled_ = false;
};

class CCheckListCtrl : public wxPanel {
 public:
  CCheckListCtrl(wxWindow* parent, wxWindowID id);

  // 0 the first column's text, 1 all columns, 2 the whole row; the
  // previous mode. A mode above 2 changes nothing.
  int32_t SetRowHighlight(int32_t mode);
  int32_t RowHighlight() const { return highlight_; }
  bool EnableColumnDrag(bool on) { return header_->EnableColumnDrag(on); }
  bool ColumnDragEnabled() const { return header_->ColumnDragEnabled(); }
  // Lists are borrowed; the image lists stay the caller's.
  void SetSmallImages(wxImageList* images) { smallImages_ = images; }
  void SetStateImages(wxImageList* images) { stateImages_ = images; }

  // The texts: change them, then call Rebuild.
  EditListColumns& List() { return list_; }
  const EditListColumns& List() const { return list_; }
  void Rebuild();
  // Fills the list with the headings and the rows, each column as wide as
  // its widest text (heading included) and a margin; the first column gets
  // firstExtra instead, when above 0 (room for an image).
  void Fill(const std::vector<std::string>& headings, const std::vector<EditListRow>& rows, int32_t firstExtra);
  // Moves a column as a header drop does.
  void MoveColumn(int32_t from, int32_t drop);

  int32_t Selection() const { return selected_; }
  void Select(int32_t row);
  // A double click on the row, as the user makes it.
  void Activate(int32_t row);

  wxString emptyText;
  bool alwaysShowSelection = false;
  std::function<void(int32_t row)> onSelect;
  std::function<void(int32_t row)> onActivate;

 private:
  friend class CCheckListBody;
  EditListColumns list_;
  CDragHeaderCtrl* header_;
  CCheckListBody* body_;
  wxImageList* smallImages_ = nullptr;
  wxImageList* stateImages_ = nullptr;
  int32_t highlight_ = 0;
  int32_t selected_ = -1;
};
