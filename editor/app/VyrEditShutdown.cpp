#include "editor/app/VyrEditShutdown.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloopsrc.h>
#include <wx/timer.h>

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

sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

// Never runs while the signals are held back: it only keeps an "ignore"
// inherited from the shell (a job started with &) from dropping them, and
// the sound device's library from taking them as nobody's.
void HeldSignal(int) {}

// Reads every signal waiting in the signal file, on the thread of the loop.
class SignalReader : public wxEventLoopSourceHandler {
 public:
  SignalReader(int file, std::function<void(int)> take) : file_(file), take_(std::move(take)) {}
  void OnReadWaiting() override {
    VYR_TRACE(file_);
    signalfd_siginfo signal;
    while (read(file_, &signal, sizeof signal) == static_cast<ssize_t>(sizeof signal)) {
      take_(static_cast<int>(signal.ssi_signo));
    }
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

 private:
  int file_;
  std::function<void(int)> take_;
};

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
  const sigset_t signals = EndingSignals();
  signalFile_ = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (signalFile_ >= 0) {
    reader_ = std::make_unique<SignalReader>(signalFile_, OnSignal);
    source_.reset(wxEventLoopBase::AddSourceForFD(signalFile_, reader_.get(), wxEVENT_SOURCE_INPUT));
  }
  if (source_ == nullptr) {
    // Without a signal file the toolkit's handlers take them, on this
    // thread alone: they note the signal and wake the loop.
    wxTheApp->SetSignalHandler(SIGINT, OnSignal);
    wxTheApp->SetSignalHandler(SIGTERM, OnSignal);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  }
}

VyrEditShutdown::~VyrEditShutdown() {
  VYR_TRACE();
  steps_->Stop();
  source_.reset();
  reader_.reset();
  if (signalFile_ >= 0) close(signalFile_);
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
  if (EndModalWindowsStep()) return;
  steps_->Stop();
  // Before the main loop has started the application sees Begun() instead.
  wxTheApp->ExitMainLoop();
}

void VyrEditHoldSignals() {
  VYR_TRACE();
  const sigset_t signals = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  struct sigaction action = {};
  action.sa_handler = HeldSignal;
  action.sa_mask = signals;
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool VyrEditShuttingDown() { return installed != nullptr && installed->Begun(); }
