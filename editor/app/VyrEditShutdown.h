// How SIGINT and SIGTERM end the editor: at once, asking nothing and saving
// nothing, whatever dialogs are open. Both are held back in every thread
// from the first line of main on, so that no thread of the toolkit or the
// sound device is ever interrupted by one, and one that comes during the
// start-up waits; the loop that runs, the main one or a dialog's, reads
// them on the main thread. From there the dialogs are cancelled
// one at a time, innermost first, each back in the code that showed it
// before the next, and the main loop ends once none is left. Only then,
// with nothing of the windows left on the stack, the application destroys
// them.
#pragma once

#include <memory>

class wxEventLoopSource;
class wxEventLoopSourceHandler;
class wxTimer;
class VyrEditModalDialogs;

// Holds SIGINT and SIGTERM back: first thing in main, before anything can
// start a thread, as every thread inherits it.
void VyrEditHoldSignals();

class VyrEditShutdown {
 public:
  // From now on the loops read SIGINT and SIGTERM, first any that came
  // during the start-up.
  explicit VyrEditShutdown(VyrEditModalDialogs& dialogs);
  ~VyrEditShutdown();
  bool Begun() const { return begun_; }
  // The main loop has ended (or never ran): nothing more to wait for.
  void Finish();

 private:
  static void OnSignal(int number);
  void Begin();
  // Closes the toolkit's own menus and questions, then cancels the
  // innermost dialog once the one inside it has returned; ends the main
  // loop once none is left.
  void Step();

  VyrEditModalDialogs& dialogs_;
  std::unique_ptr<wxTimer> steps_;
  bool begun_ = false;
  // The signals as the loop reads them.
  int signalFile_ = -1;
  std::unique_ptr<wxEventLoopSourceHandler> reader_;
  std::unique_ptr<wxEventLoopSource> source_;
};

// A signal is ending the editor: nothing more is to start.
bool VyrEditShuttingDown();
