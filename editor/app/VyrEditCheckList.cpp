/*
 * Shows rows in columns under a header whose columns can be resized and dragged, with optional
 * state images, icons and a choice of highlight. The control keeps the columns and rows in
 * `list_`; the header and the scrolled body are two views of it. A header resize writes the new
 * width into the list and resizes the body, while a drag is vetoed in the header, carried out in
 * the list and shown by a rebuild. Clicks and keys in the body go back to the control's Select and
 * Activate, which call the owner's callbacks. After a change to columns, rows or images the body
 * must be resized, since its scroll range is derived from them.
 */
#include "editor/app/VyrEditCheckList.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditCheckList")

namespace {

// The empty-list text stands this far below the header.
constexpr int emptyTextGap = 10;
constexpr int rowPadding = 4;
// Serves as the width of a state image, the width of the area that reacts to a click on it, and
// the least height of a row before padding.
constexpr int smallImageSize = 16;
// What a column gets beyond its widest text.
constexpr int32_t columnMargin = 12;

// Gives the horizontal part only; the row drawing adds the vertical centring.
wxAlignment Alignment(EditColumnAlign align) {
  switch (align) {
    case EditColumnAlign::Right:
      return wxALIGN_RIGHT;
    case EditColumnAlign::Centre:
      return wxALIGN_CENTRE_HORIZONTAL;
    default:
      return wxALIGN_LEFT;
  }
}

// The text cut to the width with an ellipsis.
wxString Fitted(wxDC& dc, const wxString& text, int width) {
  // A column narrower than its margins gives a negative width, for instance 10 - 2 * 8 = -6, which
  // is raised to 0.
  return wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, std::max(width, 0));
}

}  // namespace

// The rows below the header, scrolled in pixels.
class CCheckListBody : public wxScrolled<wxWindow> {
 public:
  // wxWANTS_CHARS lets Return reach OnKey; in a dialog it could otherwise go to the default
  // button.
  explicit CCheckListBody(CCheckListCtrl* owner)
      : wxScrolled<wxWindow>(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
        owner_(owner) {
    // OnPaint clears the background itself, so the system need not erase it first, which would
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // One pixel per step sideways and one row per step down. FollowHeader relies on the first, as
    // it reads the view start as pixels.
    SetScrollRate(1, RowHeight());
    Bind(wxEVT_PAINT, &CCheckListBody::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CCheckListBody::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CCheckListBody::OnDoubleClick, this);
    // The highlight and the focus frame depend on the focus, so both focus events repaint; Skip
    // leaves the toolkit its own handling.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) { Refresh(); event.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { Refresh(); event.Skip(); });
    Bind(wxEVT_KEY_DOWN, &CCheckListBody::OnKey, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CCheckListBody::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CCheckListBody::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CCheckListBody::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CCheckListBody::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CCheckListBody::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CCheckListBody::OnScroll, this);
  }

  // The tallest of font, icon and state image, plus padding: a font of 17 without icons gives 17 +
  // 4 = 21. Painting, hit testing and scrolling all use this value, so they agree on where a row
  // lies.
  int RowHeight() const { return std::max(GetCharHeight(), std::max(IconSize().y, smallImageSize)) + rowPadding; }
  // The small images' size: the list's own, or none without one.
  wxSize IconSize() const { return owner_->smallImages_ != nullptr ? owner_->smallImages_->GetSize() : wxSize(0, 0); }
  int TotalWidth() const {
    int width = 0;
    for (const EditListColumn& column : owner_->list_.Columns()) width += column.width;
    return width;
  }
  // Call this after the rows, the widths or the images change. The step is set again because new
  // images can change the row height.
  void Resize() {
    SetScrollRate(1, RowHeight());
    SetVirtualSize(TotalWidth(), RowHeight() * static_cast<int>(owner_->list_.Rows().size()));
    Refresh();
  }
  // The header follows the horizontal scrolling.
  void FollowHeader() {
    const int x = GetViewStart().x;
    // Moves the header by the difference only: going from 0 to 30 shifts it by -30. When the
    // offset is unchanged nothing moves, so extra calls do no harm.
    if (x != headerX_) owner_->header_->ScrollWindow(headerX_ - x, 0);
    headerX_ = x;
  }

 private:
  // Gives the row under a point in window coordinates, or -1 below the last row. With rows 21
  // high, an unscrolled y of 50 is row 2.
  int RowAt(const wxPoint& client) const {
    const wxPoint at = CalcUnscrolledPosition(client);
    const int row = at.y / RowHeight();
    return row >= 0 && row < static_cast<int>(owner_->list_.Rows().size()) ? row : -1;
  }

  void OnScroll(wxScrollWinEvent& event) {
    event.Skip();
    // The window scrolls only after this handler has returned, so the header is moved later, when
    // the new position can be read.
    CallAfter([this] { FollowHeader(); });
  }

  void OnLeftDown(wxMouseEvent& event) {
    const int row = RowAt(event.GetPosition());
    const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
    // A state of 0 means that the row has no box to toggle. The toggle comes before Select, so the
    // repaint and the selection callback already see the new state.
    if (row >= 0 && owner_->list_.Rows()[row].state > 0 && at.x < smallImageSize) owner_->list_.ToggleState(row);
    SetFocus();
    // A click below the rows passes -1, which clears the selection.
    owner_->Select(row);
  }

  void OnDoubleClick(wxMouseEvent& event) {
    const int row = RowAt(event.GetPosition());
    if (row >= 0) owner_->Activate(row);
  }

  void OnKey(wxKeyEvent& event) {
    const int rows = static_cast<int>(owner_->list_.Rows().size());
    int row = owner_->selected_;
    if (event.GetKeyCode() == WXK_DOWN) {
      // With nothing selected the row is -1, so Down gives 0, as Up does through its lower bound.
      // At the ends the selection stays where it is.
      row = std::min(row + 1, rows - 1);
    } else if (event.GetKeyCode() == WXK_UP) {
      row = std::max(row - 1, 0);
    } else if (event.GetKeyCode() == WXK_RETURN && row >= 0) {
      owner_->Activate(row);
      return;
    } else {
      // Keys not used here, and Return without a selection, go on to the toolkit.
      event.Skip();
      return;
    }
    // In an empty list the bounds above yield -1 or 0, neither of them a row.
    if (rows > 0) owner_->Select(row);
  }

  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(window));
    dc.Clear();
    dc.SetFont(GetFont());
    const std::vector<EditListRow>& rows = owner_->list_.Rows();
    if (rows.empty()) {
      dc.SetTextForeground(text);
      // Drawn before DoPrepareDC, so the text is centred in the visible area and does not move
      // with the scrolling.
      const wxRect area(0, emptyTextGap, client.x, client.y - emptyTextGap);
      dc.DrawLabel(owner_->emptyText, area, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
      return;
    }
    // From here on drawing uses unscrolled coordinates, in which row n starts at n times the row
    // height.
    DoPrepareDC(dc);
    const wxPoint corner = CalcUnscrolledPosition(wxPoint(0, 0));
    const int height = RowHeight();
    // Only the rows in view are drawn. Scrolled down by 42 with rows 21 high and a window 100
    // high, these are rows 2 to 142 / 21 = 6, or fewer when the list ends sooner.
    const int first = std::max(corner.y / height, 0);
    const int last = std::min(static_cast<int>(rows.size()) - 1, (corner.y + client.y) / height);
    for (int row = first; row <= last; ++row) DrawRow(dc, row, wxRect(0, row * height, TotalWidth(), height),
                                                      corner.x + client.x);
  }

  // Paints in layers: first the highlight, then the images and the first text, then the other
  // columns, and last the focus frame. `clientRight` is the window's right edge in the same
  // unscrolled coordinates as `bounds`.
  void DrawRow(wxDC& dc, int n, const wxRect& bounds, int clientRight) {
    const EditListRow& row = owner_->list_.Rows()[n];
    const std::vector<EditListColumn>& columns = owner_->list_.Columns();
    const int margin = 2 * dc.GetTextExtent(" ").GetWidth();
    const bool focused = HasFocus();
    // Without the focus the selected row is marked only if the owner asked for that.
    const bool highlighted = n == owner_->selected_ && (focused || owner_->alwaysShowSelection);
    const int firstWidth = columns.empty() ? 0 : columns[0].width;
    // The icon, then the label.
    const bool hasState = row.state > 0 && owner_->stateImages_ != nullptr;
    const int iconLeft = bounds.x + (hasState ? smallImageSize : 0);
    const int iconWidth = IconSize().x;
    // What the first column has left after the images: 100 wide with a state image and an icon of
    // 16 each leaves 68. A narrow column leaves 0, not a negative width.
    const wxRect label(iconLeft + iconWidth, bounds.y, std::max(firstWidth - (iconLeft - bounds.x) - iconWidth, 0),
                       bounds.height);
    const wxString firstText = row.texts.empty() ? wxString() : wxString::FromUTF8(row.texts[0]);
    wxRect highlight = label;
    // Mode 0 marks the first column's text, mode 1 runs on to the end of the last column, and mode
    // 2 reaches at least the window's right edge.
    if (owner_->highlight_ == 0) {
      highlight.width = std::min(dc.GetTextExtent(firstText).GetWidth() + margin, label.width);
    } else {
      // GetRight names the last pixel inside the row, hence the 1 added to get a width.
      highlight.width = bounds.GetRight() + 1 - label.x;
      if (owner_->highlight_ == 2) highlight.width = std::max(highlight.width, clientRight - label.x);
    }
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour windowText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour mark = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour markText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(highlighted ? mark : window));
    dc.DrawRectangle(highlight);
    dc.SetTextForeground(highlighted ? markText : windowText);
    {
      // Keeps the images and the text inside a narrowed first column. The inner block ends the
      // clipping before the other columns are drawn.
      wxDCClipper clip(dc, wxRect(bounds.x, bounds.y, firstWidth, bounds.height));
      const int stateTop = bounds.y + (bounds.height - smallImageSize) / 2;
      // States count from 1 and images from 0.
      if (hasState) owner_->stateImages_->Draw(row.state - 1, dc, bounds.x, stateTop, wxIMAGELIST_DRAW_TRANSPARENT);
      if (owner_->smallImages_ != nullptr && row.image >= 0) {
        const int iconTop = bounds.y + (bounds.height - IconSize().y) / 2;
        owner_->smallImages_->Draw(row.image, dc, iconLeft, iconTop, wxIMAGELIST_DRAW_TRANSPARENT);
      }
      const wxRect textBox(label.x + margin / 2, label.y, label.width - margin - margin / 2, label.height);
      dc.DrawLabel(Fitted(dc, firstText, textBox.width), textBox, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    }
    // In mode 0 the mark covers the first text alone, so the other columns return to the normal
    // text colour to stay readable.
    if (owner_->highlight_ == 0) dc.SetTextForeground(windowText);
    int left = bounds.x + firstWidth;
    for (size_t column = 1; column < columns.size(); ++column) {
      const wxRect box(left, bounds.y, columns[column].width, bounds.height);
      left += columns[column].width;
      // A row may have fewer texts than there are columns. `left` has already moved on, so
      // skipping a cell does not shift those after it.
      if (column >= row.texts.size() || row.texts[column].empty()) continue;
      const wxRect textBox(box.x + margin, box.y, box.width - 2 * margin, box.height);
      wxDCClipper clip(dc, box);
      const wxString text = wxString::FromUTF8(row.texts[column]);
      dc.DrawLabel(Fitted(dc, text, textBox.width), textBox, Alignment(columns[column].align) | wxALIGN_CENTRE_VERTICAL);
    }
    if (n == owner_->selected_ && focused) {
      wxRendererNative::Get().DrawFocusRect(this, dc, highlight);
    }
  }

  CCheckListCtrl* owner_;
  // The horizontal offset the header was last moved to, in pixels.
  int headerX_ = 0;
};

CDragHeaderCtrl::CDragHeaderCtrl(wxWindow* parent) : wxHeaderCtrlSimple(parent, wxID_ANY) {
  Bind(wxEVT_HEADER_END_REORDER, &CDragHeaderCtrl::OnEndReorder, this);
  Bind(wxEVT_HEADER_BEGIN_REORDER, [this](wxHeaderCtrlEvent& event) {
    if (!dragEnabled_) event.Veto();
  });
}

// Sets both the flag that the begin-drag handler checks and the header's own style, and returns
// the earlier setting so that a caller can restore it.
bool CDragHeaderCtrl::EnableColumnDrag(bool on) {
  const bool previous = dragEnabled_;
  dragEnabled_ = on;
  SetWindowStyleFlag(on ? GetWindowStyleFlag() | wxHD_ALLOW_REORDER : GetWindowStyleFlag() & ~wxHD_ALLOW_REORDER);
  return previous;
}

void CDragHeaderCtrl::OnEndReorder(wxHeaderCtrlEvent& event) {
  VYR_TRACE(event.GetColumn(), event.GetNewOrder());
  // The list moves the column itself; the header's own order stays plain.
  event.Veto();
  const int32_t from = event.GetColumn();
  const int32_t place = static_cast<int32_t>(event.GetNewOrder());
  // The header reports the place the column will have after the move; the list wants the gap it
  // drops into, counted while the column is still there. Column 1 going to place 3 drops at 4, and
  // column 3 going to place 0 drops at 0.
  const int32_t drop = place > from ? place + 1 : place;
  // Put off because the move rebuilds the header and deletes its columns, which must not happen
  // while the header is still handling this event.
  if (columnMoved) CallAfter([this, from, drop] { columnMoved(from, drop); });
}

CCheckListCtrl::CCheckListCtrl(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  VYR_TRACE();
  header_ = new CDragHeaderCtrl(this);
  header_->columnMoved = [this](int32_t from, int32_t drop) { MoveColumn(from, drop); };
  body_ = new CCheckListBody(this);
  header_->Bind(wxEVT_HEADER_RESIZING, [this](wxHeaderCtrlEvent& event) {
    const int column = event.GetColumn();
    if (column >= 0 && column < static_cast<int>(list_.Columns().size())) {
      // Stores the width while the edge is being dragged, so the rows follow at once and a later
      // Rebuild keeps it.
      list_.Columns()[column].width = event.GetWidth();
    }
    body_->Resize();
    event.Skip();
  });
  wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(header_, 0, wxEXPAND);
  sizer->Add(body_, 1, wxEXPAND);
  SetSizer(sizer);
}

int32_t CCheckListCtrl::SetRowHighlight(int32_t mode) {
  const int32_t previous = highlight_;
  // A mode outside 0 to 2 is ignored, so such a call merely reports the current one.
  if (mode >= 0 && mode <= 2) highlight_ = mode;
  body_->Refresh();
  return previous;
}

// Makes the header anew from the list, then brings the body and its scrolling into line. Needed
// when columns are added, removed or reordered.
void CCheckListCtrl::Rebuild() {
  VYR_TRACE();
  header_->DeleteAllColumns();
  for (const EditListColumn& column : list_.Columns()) {
    header_->AppendColumn(
        wxHeaderColumnSimple(wxString::FromUTF8(column.heading), column.width, Alignment(column.align)));
  }
  // A selection whose row no longer exists is dropped without a callback.
  if (selected_ >= static_cast<int32_t>(list_.Rows().size())) selected_ = -1;
  body_->Resize();
  // Comes after Resize, which may have changed the horizontal position.
  body_->FollowHeader();
  Layout();
}

// Replaces the contents and makes each column as wide as its widest text, heading included. A
// positive `firstExtra` takes the place of the usual margin in the first column, leaving room for
// images.
void CCheckListCtrl::Fill(const std::vector<std::string>& headings, const std::vector<EditListRow>& rows,
                          int32_t firstExtra) {
  VYR_TRACE(headings.size(), rows.size(), firstExtra);
  list_.Clear();
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  auto width = [&dc](const std::string& text) { return dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth(); };
  std::vector<int32_t> widest;
  for (const std::string& heading : headings) {
    list_.AddColumn(EditListColumn{heading, 0, EditColumnAlign::Left});
    widest.push_back(width(heading));
  }
  for (const EditListRow& row : rows) {
    // Texts beyond the last heading have no column and are not measured.
    for (size_t column = 0; column < row.texts.size() && column < widest.size(); ++column) {
      widest[column] = std::max(widest[column], width(row.texts[column]));
    }
    list_.AddRow(row.texts, row.image);
  }
  // The list keeps twice a blank clear on each side of a text; where the
  // font's blank is wider than the margin allows, the margin grows with it.
  const int32_t margins = std::max(columnMargin, 4 * dc.GetTextExtent(" ").GetWidth());
  for (size_t column = 0; column < widest.size(); ++column) {
    // With a widest text of 80 and a blank of 4 the margin is max(12, 16) = 16 and the column 96;
    // a `firstExtra` of 40 makes the first column 120 instead.
    list_.Columns()[column].width = widest[column] + (column == 0 && firstExtra > 0 ? firstExtra : margins);
  }
  Rebuild();
}

void CCheckListCtrl::MoveColumn(int32_t from, int32_t drop) {
  VYR_TRACE(from, drop);
  // The header is rebuilt only if the list accepted the move.
  if (list_.MoveColumn(from, drop)) Rebuild();
}

// A row out of range clears the selection without a callback. Selecting the current row again does
// call `onSelect`.
void CCheckListCtrl::Select(int32_t row) {
  selected_ = row >= 0 && row < static_cast<int32_t>(list_.Rows().size()) ? row : -1;
  body_->Refresh();
  if (selected_ >= 0 && onSelect) onSelect(selected_);
}

void CCheckListCtrl::Activate(int32_t row) {
  VYR_TRACE(row);
  Select(row);
  // Looks at `selected_` again, since Select may have refused the row. `onSelect` therefore runs
  // before `onActivate`.
  if (selected_ >= 0 && onActivate) onActivate(selected_);
}
