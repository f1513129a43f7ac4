// The editor's application: start-up and exit, the settings kept between
// runs, the recent-file list, and the splash window's first look at every
// event. The frame reaches the map view through this object.
#pragma once

#include <wx/app.h>
#include <wx/filehistory.h>

#include <memory>

#include "editor/core/app/EditSettings.h"
#include "editor/dialogs/VyrEditDialogView.h"

class wxFileConfig;
class CMainFrame;
class CTileView;
class CVyrEditView;
class VyrEditScript;
class VyrEditWxPainter;
class VyrEditWxPrompt;
class VyrEditCommandDialogs;
class VyrEditModalDialogs;
class VyrEditShutdown;

class CVyrEditApp : public wxApp {
 public:
  CVyrEditApp();
  ~CVyrEditApp() override;

  bool OnInit() override;
  int OnRun() override;
  int OnExit() override;
  int FilterEvent(wxEvent& event) override;

  // Entry index of the recent-file list, empty when there is none.
  wxString GetMRUString(int index) const;
  // The map view's font, with which the renderers write.
  const VyrEditWxPainter& TextPainter() const { return *painter_; }

  // Set by the views as they are made.
  CVyrEditView* mapView = nullptr;
  CTileView* tileView = nullptr;
  CMainFrame* mainFrame = nullptr;
  // The scale and the view switches between runs of the map view.
  EditSettings settings;
  wxFileHistory recentFiles;
  // The test hook's script, when one runs.
  VyrEditScript* script = nullptr;

 private:
  void ReadProfile();
  void WriteProfile();

  std::unique_ptr<wxFileConfig> profile_;
  std::unique_ptr<VyrEditWxPrompt> prompt_;
  // The settings and level dialogs not built yet, answered by the test hook.
  std::unique_ptr<VyrEditCommandDialogs> commandDialogs_;
  // The pickers and sub-dialogs as windows.
  VyrEditWxDialogs dialogs_;
  std::unique_ptr<VyrEditWxPainter> painter_;
  std::unique_ptr<VyrEditScript> script_;
  // The modal dialogs that are up, and how a signal ends the editor.
  std::unique_ptr<VyrEditModalDialogs> modalDialogs_;
  std::unique_ptr<VyrEditShutdown> shutdown_;
};

wxDECLARE_APP(CVyrEditApp);
