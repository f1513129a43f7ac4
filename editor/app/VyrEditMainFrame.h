// The editor's main window: its menus, toolbar, accelerators and status
// bar, and a splitter with the tile pane on the left and the map view on
// the right. Almost every command goes on to the map view.
#pragma once

#include <wx/frame.h>

#include <cstdint>

class wxSplitterWindow;
class CVyrEditApp;

class CMainFrame : public wxFrame {
 public:
  explicit CMainFrame(CVyrEditApp* app);

  // The window's text: the product, the dungeon's file and a mark for changes.
  void UpdateTitle();
  // The File menu's recent files, after the list changed.
  void ShowRecentFiles();
  // Runs a command as its menu entry would, when its rule offers it; false
  // when it is not offered.
  bool RunCommand(int32_t command);
  // Whether the command is offered and ticked now; false for a number
  // that is no command of the editor's.
  bool CommandState(int32_t command, bool* enabled, bool* ticked);
  // The map view is the pane that has the keyboard.
  bool MapViewActive() const { return mapViewActive_; }
  void SetMapViewActive(bool active) { mapViewActive_ = active; }

 private:
  void CreateMenus();
  void CreateToolBarButtons();
  void CreateAccelerators();
  void KeepLeastSize();
  void BindCommands();

  void OnFileCommand(int32_t command);
  void OnFileRecent(wxCommandEvent& event);
  void OnAbout();
  void OnSwitchPane();
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnIdleStatus(wxIdleEvent& event);

  CVyrEditApp* app_;
  wxSplitterWindow* splitter_ = nullptr;
  // The least client area: a scroll bar at its shortest in each pane.
  wxSize leastClient_;
  bool mapViewActive_ = true;
};
