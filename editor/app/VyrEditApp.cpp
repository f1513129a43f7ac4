#include "editor/app/VyrEditApp.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdio>

#include "editor/app/VyrEditCommandDialogs.h"
#include "editor/app/VyrEditIds.h"
#include "editor/app/VyrEditMainFrame.h"
#include "editor/app/VyrEditModalDialog.h"
#include "editor/app/VyrEditScript.h"
#include "editor/app/VyrEditShutdown.h"
#include "editor/app/VyrEditSplash.h"
#include "editor/app/VyrEditView.h"
#include "editor/app/VyrEditWxPainter.h"
#include "editor/app/VyrEditWxPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/app/VyrEditCrashReport.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditApp")

// The program's main is VyrEditMain.cpp's, apart from the windows' library
// that the tests link.
wxIMPLEMENT_APP_NO_MAIN(CVyrEditApp);

namespace {

const char* const recentGroup = "/Recent File List";
const char* const settingsGroupPath = "/Settings/";
constexpr int recentCount = 4;
// The exit code of a run whose test script failed.
constexpr int scriptFailure = 2;

class ProfileStore : public EditSettingsStore {
 public:
  explicit ProfileStore(wxFileConfig& profile) : profile_(profile) {}
  bool Read(const char* key, long* value) override {
    return profile_.Read(wxString(settingsGroupPath) + key, value);
  }
  void Write(const char* key, long value) override { profile_.Write(wxString(settingsGroupPath) + key, value); }

 private:
  wxFileConfig& profile_;
};

// The toolkit's own checks report on standard error instead of stopping
// the editor with a dialog.
void ReportAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
  fprintf(stderr, "toolkit assertion %s:%d in %s: %s %s\n", file.utf8_str().data(), line,
          function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
}

}  // namespace

CVyrEditApp::CVyrEditApp() : recentFiles(recentCount, WxId(EditCmdFileRecentFirst)) {}

CVyrEditApp::~CVyrEditApp() = default;

bool CVyrEditApp::OnInit() {
  VYR_TRACE();
  EditInstallCrashReport();
  wxSetAssertHandler(ReportAssert);
  modalDialogs_ = std::make_unique<VyrEditModalDialogs>();
  modalDialogs_->Register();
  shutdown_ = std::make_unique<VyrEditShutdown>(*modalDialogs_);
  wxInitAllImageHandlers();
  // A file named on the command line is not opened, so nothing is parsed.
  CSplashWnd::EnableSplashScreen(true);
  std::string problem;
  script_ = VyrEditScript::FromEnvironment(&problem);
  if (!problem.empty()) {
    fprintf(stderr, "%s\n", problem.c_str());
    return false;
  }
  script = script_.get();
  prompt_ = std::make_unique<VyrEditWxPrompt>(script);
  EditSetPrompt(prompt_.get());
  commandDialogs_ = std::make_unique<VyrEditCommandDialogs>();
  EditSetCommandDialogs(commandDialogs_.get());
  EditSetDialogs(&dialogs_);
  painter_ = std::make_unique<VyrEditWxPainter>();
  EditCommonContext.textPainter = painter_.get();
  ReadProfile();
  mainFrame = new CMainFrame(this);
  mapView->InitialUpdate();
  mainFrame->UpdateTitle();
  mainFrame->Show();
  mapView->SetFocus();
  if (script != nullptr) script->Start(this);
  return true;
}

int CVyrEditApp::OnRun() {
  // A signal during start-up ends the editor before its loop runs.
  int result = shutdown_->Begun() ? 0 : wxApp::OnRun();
  if (shutdown_->Begun()) {
    shutdown_->Finish();
    // Every dialog has returned to the code that showed it and the loop has
    // ended: the window goes now, with nothing of it left on the stack.
    if (wxTopLevelWindows.Find(mainFrame) != nullptr) mainFrame->Destroy();
    DeletePendingObjects();
    result = 0;
  }
  return script != nullptr && script->Failed() ? scriptFailure : result;
}

int CVyrEditApp::OnExit() {
  VYR_TRACE();
  // The views are gone by now and have handed their settings back.
  WriteProfile();
  EditSetPrompt(nullptr);
  EditSetCommandDialogs(nullptr);
  EditSetDialogs(nullptr);
  EditCommonContext.textPainter = &EditBuiltInTextPainter();
  painter_.reset();
  prompt_.reset();
  shutdown_.reset();
  modalDialogs_.reset();
  utilVerifyClass();
  utilVerifyMemory();
  return wxApp::OnExit();
}

int CVyrEditApp::FilterEvent(wxEvent& event) {
  return CSplashWnd::PreTranslateAppMessage(event) ? wxEventFilter::Event_Processed : wxEventFilter::Event_Skip;
}

wxString CVyrEditApp::GetMRUString(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= recentFiles.GetCount()) return wxString();
  return recentFiles.GetHistoryFile(static_cast<size_t>(index));
}

void CVyrEditApp::ReadProfile() {
  VYR_TRACE();
  const std::string path = EditSettingsPath();
  if (path.empty()) return;
  wxFileName::Mkdir(wxFileName(wxString::FromUTF8(path)).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  profile_ = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxString::FromUTF8(path), wxEmptyString,
                                            wxCONFIG_USE_LOCAL_FILE);
  ProfileStore store(*profile_);
  settings = EditReadSettings(store);
  profile_->SetPath(recentGroup);
  recentFiles.Load(*profile_);
  profile_->SetPath("/");
}

void CVyrEditApp::WriteProfile() {
  VYR_TRACE();
  if (profile_ == nullptr) return;
  ProfileStore store(*profile_);
  EditWriteSettings(store, settings);
  profile_->SetPath(recentGroup);
  recentFiles.Save(*profile_);
  profile_->SetPath("/");
  profile_->Flush();
  profile_.reset();
}
