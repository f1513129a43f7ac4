// How SIGINT and SIGTERM end the editor: at once, asking nothing and saving
// nothing, whatever dialogs are open. The signal only wakes the loop that
// runs, the main one or a dialog's; from there the dialogs are cancelled
// one at a time, innermost first, each back in the code that showed it
// before the next, and the main loop ends once none is left. Only then,
// with nothing of the windows left on the stack, the application destroys
// them.
#pragma once

#include <memory>

class wxTimer;
class VyrEditModalDialogs;

class VyrEditShutdown {
 public:
  // Takes SIGINT and SIGTERM from now on: made before the first window and
  // the sound device, whose library takes them when nobody has.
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
};

// A signal is ending the editor: nothing more is to start.
bool VyrEditShuttingDown();
