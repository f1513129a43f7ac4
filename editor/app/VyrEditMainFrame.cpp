#include "editor/app/VyrEditMainFrame.h"

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditIds.h"
#include "editor/app/VyrEditScript.h"
#include "editor/app/VyrEditShutdown.h"
#include "editor/app/VyrEditSplash.h"
#include "editor/app/VyrEditTileView.h"
#include "editor/app/VyrEditView.h"
#include "editor/app/VyrEditViewCommands.h"
#include "editor/core/app/EditSettings.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/resources/VyrEditAbout.h"
#include "editor/resources/VyrEditArt.h"
#include "editor/resources/VyrEditMenus.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditMainFrame")

namespace {

const wxSize frameSize(1024, 768);
constexpr int tilePaneWidth = 200;
constexpr int minimumPane = 20;
// The status bar's fields: the idle text, then caps, num and scroll lock.
const char* const idleText = "Vyrhold Editor by Vellicor";
const char* const lockTexts[] = {"CAP", "NUM", "SCRL"};
const wxKeyCode lockKeys[] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
constexpr int lockFields = 3;
constexpr int lockFieldWidth = 48;
constexpr int32_t recentMost = EditCmdFileRecentLast - EditCmdFileRecentFirst + 1;
const char* const recentPlaceholder = "Recent File";
const char* const recentEntry = "&%d %s";

}  // namespace

CMainFrame::CMainFrame(CVyrEditApp* app) : wxFrame(nullptr, wxID_ANY, EditProductText, wxDefaultPosition, frameSize),
                                           app_(app) {
  VYR_TRACE();
#ifdef __WXGTK__
  // Shown at once rather than when the window manager has told the frame's
  // border: while it waits, the toolkit lays the window out at 2 x 1 pixels,
  // less than its menu bar and toolbar need, and reports both.
  m_deferShow = false;
#endif
  SetIcon(VyrEditIcon());
  CreateMenus();
  CreateToolBarButtons();
  wxStatusBar* status = CreateStatusBar(1 + lockFields);
  const int widths[1 + lockFields] = {-1, lockFieldWidth, lockFieldWidth, lockFieldWidth};
  status->SetStatusWidths(1 + lockFields, widths);
  SetStatusText(idleText, 0);
  CreateAccelerators();
  // The splitter: the tile pane on the left, the map view on the right.
  splitter_ = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
  CTileView* tiles = new CTileView(splitter_, app_);
  CVyrEditView* map = new CVyrEditView(splitter_, app_);
  splitter_->SplitVertically(tiles, map, tilePaneWidth);
  KeepLeastSize();
  BindCommands();
  // A test script meets the splash for sure: it stays until a key or a button.
  CSplashWnd::ShowSplashScreen(this, app_->script == nullptr);
}

// Smaller than this, the toolkit lays a scroll bar out shorter than it can
// be drawn and complains: each pane of the splitter holds one at its
// shortest either way. The frame's least size follows its bars and
// borders, which the window manager tells only once the frame shows.
void CMainFrame::KeepLeastSize() {
  VYR_TRACE();
  wxScrollBar* probe = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  const int shortest = std::max(probe->GetBestSize().y, minimumPane);
  probe->Destroy();
  splitter_->SetMinimumPaneSize(shortest);
  leastClient_ = wxSize(2 * shortest + splitter_->GetSashSize(), shortest);
  SetMinClientSize(leastClient_);
  // In place of the frame's own layout, which fills the client area with
  // the splitter whatever its size.
  Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
    const wxSize least = ClientToWindowSize(leastClient_);
    if (least != GetMinSize()) SetMinSize(least);
    // A window manager that does not keep to the size hints, or none at
    // all, may make the frame smaller still: the splitter keeps its least
    // size, cut off at the frame's edge, rather than have the toolkit lay
    // its scroll bars out shorter than they can be drawn.
    const wxSize client = GetClientSize();
    splitter_->SetSize(0, 0, std::max(client.x, leastClient_.x), std::max(client.y, leastClient_.y));
  });
}

void CMainFrame::CreateMenus() {
  VYR_TRACE();
  SetMenuBar(VyrEditMakeMenuBar());
  ShowRecentFiles();
}

void CMainFrame::ShowRecentFiles() {
  VYR_TRACE();
  // Changed while the menu is closed: entries added to a menu that is
  // opening leave it too short for them, with scroll arrows.
  wxMenu* file = GetMenuBar()->GetMenu(0);
  for (int32_t command = EditCmdFileRecentFirst; command <= EditCmdFileRecentLast; ++command) {
    if (file->FindItem(WxId(command)) != nullptr) file->Delete(WxId(command));
  }
  const int count = static_cast<int>(app_->recentFiles.GetCount());
  if (count == 0) file->Insert(VyrEditRecentAfter + 1, WxId(EditCmdFileRecentFirst), recentPlaceholder);
  for (int i = 0; i < count && i < recentMost; ++i) {
    file->Insert(VyrEditRecentAfter + 1 + i, WxId(EditCmdFileRecentFirst + i),
                 wxString::Format(recentEntry, i + 1, app_->GetMRUString(i)));
  }
}

void CMainFrame::CreateToolBarButtons() {
  VYR_TRACE();
  wxToolBar* toolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP);
  VyrEditAddToolBarButtons(toolBar);
}

void CMainFrame::CreateAccelerators() {
  VYR_TRACE();
  SetAcceleratorTable(VyrEditAccelerators());
}

void CMainFrame::BindCommands() {
  VYR_TRACE();
  CVyrEditView* view = app_->mapView;
  auto bind = [this](int32_t command, const std::function<void()>& handler) {
    Bind(wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, WxId(command));
  };
  for (int32_t command : {EditCmdFileNew, EditCmdFileOpen, EditCmdFileSave, EditCmdFileSaveAs,
                          EditCmdFileExportLevel}) {
    bind(command, [this, command] { OnFileCommand(command); });
  }
  Bind(wxEVT_MENU, &CMainFrame::OnFileRecent, this, WxId(EditCmdFileRecentFirst), WxId(EditCmdFileRecentLast));
  bind(EditCmdAppExit, [this] { Close(); });
  bind(EditCmdAppAbout, [this] { OnAbout(); });
  bind(EditCmdViewTicks, [view] { view->OnViewTicks(); });
  bind(EditCmdViewIcons, [view] { view->OnViewIcons(); });
  bind(EditCmdViewHighlight, [view] { view->OnViewHighlight(); });
  bind(EditCmdViewRecurse, [view] { view->OnViewRecurse(); });
  for (const EditScale& scale : EditScales) {
    const double chosen = scale.scale;
    bind(scale.command, [view, chosen] { view->OnViewScale(chosen); });
  }
  bind(EditCmdViewToolbar, [this] {
    GetToolBar()->Show(!GetToolBar()->IsShown());
    SendSizeEvent();
  });
  bind(EditCmdViewStatusBar, [this] {
    GetStatusBar()->Show(!GetStatusBar()->IsShown());
    SendSizeEvent();
  });
  bind(EditCmdNextPane, [this] { OnSwitchPane(); });
  bind(EditCmdPreviousPane, [this] { OnSwitchPane(); });
  Bind(wxEVT_MENU, [view](wxCommandEvent& event) { view->OnQuickEdit(CommandOf(event.GetId())); },
       WxId(EditCmdQuickEditFirst), WxId(EditCmdQuickEditLast));
  VyrEditBindViewCommands(*this, view);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, WxId(EditCmdView50), WxId(EditCmdViewStatusBar));
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdleStatus, this);
}

void CMainFrame::OnFileCommand(int32_t command) {
  VYR_TRACE(command);
  CVyrEditView* view = app_->mapView;
  switch (command) {
    case EditCmdFileNew:
      view->OnFileNew();
      break;
    case EditCmdFileOpen:
      view->OnFileOpen();
      break;
    case EditCmdFileSave:
      view->SaveFile();
      break;
    case EditCmdFileSaveAs:
      view->SaveFileAs();
      break;
    case EditCmdFileExportLevel:
      view->OnFileExportLevel();
      return;
    default:
      return;
  }
  UpdateTitle();
}

void CMainFrame::OnFileRecent(wxCommandEvent& event) {
  VYR_TRACE(event.GetId());
  app_->mapView->OnFileRecent(CommandOf(event.GetId()));
  UpdateTitle();
}

void CMainFrame::OnAbout() {
  VYR_TRACE();
  CAboutDlg about(this);
  about.ShowModal();
}

void CMainFrame::OnSwitchPane() {
  VYR_TRACE();
  wxWindow* next = mapViewActive_ ? static_cast<wxWindow*>(app_->tileView) : app_->mapView;
  next->SetFocus();
  mapViewActive_ = next == app_->mapView;
}

void CMainFrame::UpdateTitle() {
  VYR_TRACE();
  SetTitle(wxString::FromUTF8(app_->mapView != nullptr ? app_->mapView->TitleText() : EditProductText));
}

bool CMainFrame::CommandState(int32_t command, bool* enabled, bool* ticked) {
  *enabled = false;
  *ticked = false;
  switch (command) {
    case EditCmdViewToolbar:
      *enabled = true;
      *ticked = GetToolBar() != nullptr && GetToolBar()->IsShown();
      return true;
    case EditCmdViewStatusBar:
      *enabled = true;
      *ticked = GetStatusBar() != nullptr && GetStatusBar()->IsShown();
      return true;
    case EditCmdNextPane:
    case EditCmdPreviousPane:
      *enabled = true;
      return true;
    default:
      break;
  }
  if (command >= EditCmdFileRecentFirst && command <= EditCmdFileRecentLast) {
    *enabled = command - EditCmdFileRecentFirst < static_cast<int32_t>(app_->recentFiles.GetCount());
    return true;
  }
  const EditCommandState state = EditCommandRule(command, *app_->mapView, mapViewActive_);
  *enabled = state.enabled;
  *ticked = state.ticked;
  return state.ruled;
}

bool CMainFrame::RunCommand(int32_t command) {
  VYR_TRACE(command);
  bool enabled = false;
  bool ticked = false;
  if (!CommandState(command, &enabled, &ticked) || !enabled) return false;
  wxCommandEvent event(wxEVT_MENU, WxId(command));
  event.SetEventObject(this);
  ProcessWindowEvent(event);
  return true;
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
  bool enabled = false;
  bool ticked = false;
  if (!CommandState(CommandOf(event.GetId()), &enabled, &ticked)) {
    event.Skip();
    return;
  }
  event.Enable(enabled);
  if (event.IsCheckable()) event.Check(ticked);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  VYR_TRACE();
  if (IsBeingDeleted()) return;
  // A signal's shutdown destroys the window itself once its loop has ended.
  if (VyrEditShuttingDown()) {
    if (event.CanVeto()) event.Veto();
    return;
  }
  if (event.CanVeto() && !app_->mapView->CheckForUnsavedChanges()) {
    event.Veto();
    return;
  }
  Destroy();
}

void CMainFrame::OnIdleStatus(wxIdleEvent& event) {
  wxStatusBar* status = GetStatusBar();
  for (int i = 0; status != nullptr && i < lockFields; ++i) {
    const wxString text = wxGetKeyState(lockKeys[i]) ? lockTexts[i] : "";
    if (status->GetStatusText(1 + i) != text) status->SetStatusText(text, 1 + i);
  }
  event.Skip();
}
