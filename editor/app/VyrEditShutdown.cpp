#include "editor/app/VyrEditShutdown.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <csignal>
#include <functional>

#include "editor/app/VyrEditModalDialog.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/EditPrompt.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditShutdown")

namespace {

// How often the loop looks whether the next dialog may be cancelled, in ms:
// a dialog's loop returns to its caller between two looks.
constexpr int stepMs = 10;

VyrEditShutdown* installed = nullptr;

class StepTimer : public wxTimer {
 public:
  explicit StepTimer(std::function<void()> step) : step_(std::move(step)) {}
  void Notify() override { step_(); }

 private:
  std::function<void()> step_;
};

}  // namespace

VyrEditShutdown::VyrEditShutdown(VyrEditModalDialogs& dialogs)
    : dialogs_(dialogs), steps_(std::make_unique<StepTimer>([this] { Step(); })) {
  VYR_TRACE();
  installed = this;
  // The toolkit's handlers only note the signal and wake the loop, which
  // then calls OnSignal.
  wxTheApp->SetSignalHandler(SIGINT, OnSignal);
  wxTheApp->SetSignalHandler(SIGTERM, OnSignal);
}

VyrEditShutdown::~VyrEditShutdown() {
  VYR_TRACE();
  steps_->Stop();
  installed = nullptr;
}

void VyrEditShutdown::Finish() {
  VYR_TRACE();
  steps_->Stop();
}

void VyrEditShutdown::OnSignal(int number) {
  VYR_TRACE(number);
  if (installed != nullptr && !installed->begun_) installed->Begin();
}

void VyrEditShutdown::Begin() {
  VYR_TRACE();
  begun_ = true;
  // From now on nobody answers: no dialog shows, every question gets the
  // answer that does nothing, every file dialog is cancelled.
  dialogs_.RefuseAll();
  EditSetPrompt(nullptr);
  EditSetDialogs(nullptr);
  steps_->Start(stepMs);
  Step();
}

void VyrEditShutdown::Step() {
  VYR_TRACE();
  // What the toolkit shows of its own is innermost of all.
  if (EndToolkitOwnWindows() || InnermostModalDialogEnding()) return;
  if (wxDialog* dialog = InnermostModalDialog()) {
    EndModalDialog(dialog);
    return;
  }
  steps_->Stop();
  // Before the main loop has started the application sees Begun() instead.
  wxTheApp->ExitMainLoop();
}

bool VyrEditShuttingDown() { return installed != nullptr && installed->Begun(); }
