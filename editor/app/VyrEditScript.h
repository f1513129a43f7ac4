// The test hook VYREDITOR_SCRIPT=FILE: the real editor driven by a script,
// one command a line, run one at a time when the editor is idle. Messages
// and file dialogs are answered from the script (VyrEditWxPrompt), the
// splash stays until a key or a button, and menus are listed instead of
// shown. Commands (map pixels for X Y; '#' starts a comment):
//   open [FILE]       File Open, choosing FILE in its dialog
//   new               File New
//   command ID        runs a menu command by its number, when offered
//   key [MOD+]NAME    a key to the main window: Up Down Left Right PageUp
//                     PageDown Home End Plus Minus Return Delete Insert
//                     Back F6, or one character, held with any of Ctrl+
//                     Shift+ Alt+; a menu's key runs its command, any
//                     other goes to the map view
//   hover X Y, click X Y, rclick X Y
//   frame WIDTH HEIGHT  sizes the main window as a drag of its edge would
//   wmframe WIDTH HEIGHT  asks the window manager to size the main window,
//                     as its own resize would; it keeps to the size hints.
//                     The script goes on once the size changed
//   wheel DELTA [sideways]  a turn of the mouse wheel over the map view
//                     near its top left corner, through the X server as a
//                     hand's turn, in whole notches of 120, up or left
//                     positive; the script goes on once the map view has
//                     had the whole turn
//   menu NAME         opens the menu bar's menu NAME ("File") as a person
//                     would, Alt and its letter through the window system,
//                     and leaves it open once it is on the screen: only a
//                     person, a signal or the script's end ends it
//   answer TEXT       the reply to the next question (OK, Cancel, Yes, No)
//                     or file dialog (a path, or Cancel)
//   expect TEXT       a message box showed TEXT after the one the last
//                     expect found
//   verify-rows       the verify dialog's title and rows, on stdout
//   verify-open ROW   a double click on a row of the verify dialog
//   find-rows         the Find dialog's rows, on stdout
//   find-open ROW     a double click on a row of the Find dialog
//   snap FILE.png     the main window as a picture
//   state             the title, the modified flag, the level, the hovered
//                     tile, the scale, the main window's size, the map's
//                     size or the lines shown in its place, the splash,
//                     the keys the map view took, the tile pane's and the map
//                     view's scroll positions (in scroll steps),
//                     the highlight circle and each command's rule, on stdout
//   close             closes the modal dialog that is up, else the window
//   signal TERM|INT   sends the editor that signal and runs nothing more;
//                     a failure when the editor is still open long after
//   wait              once the server has put every window the toolkit
//                     shows on the screen, prints "waiting PID" and runs
//                     nothing more: the editor stays idle, with no event of
//                     the script's own, until something outside (a
//                     signal) ends it
//   native            from here on message boxes, file dialogs and
//                     context menus are shown as without a script, the
//                     queued answers left for later: only a person, a
//                     signal or the script's end ends them
//   crash             a fault, for the crash report
//   and the dialog commands of VyrEditDialogScript.h.
// A command's argument begins after the blanks that follow its name; one
// that names something (key, menu, signal, choose, press, tab, item, and
// pick but for its text) also ends before the blanks at its end.
// A person cannot reach the main window under a modal dialog: open, new,
// command, key, the mouse and the modeless dialogs' rows are then refused
// as a script failure. A line waits until a dialog ended has returned to
// the code that showed it. A line that waits for the window system
// (wmframe, wheel, menu, wait) waits for its answer, never for a time; one that
// does not come within two minutes, which no working run comes near, is a
// script failure. When the script ends the open dialogs end,
// innermost first, each back in the code that showed it before the next
// (the toolkit's menus, questions and file dialogs among them), and then
// the editor closes without asking.
#pragma once

#include <wx/event.h>
#include <wx/longlong.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxMenu;
class wxWindow;
class CVyrEditApp;

class VyrEditScript {
 public:
  // The script the environment names; null without one. A script that
  // cannot be read gives null and the reason.
  static std::unique_ptr<VyrEditScript> FromEnvironment(std::string* problem);
  explicit VyrEditScript(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Starts running at the application's idle time.
  void Start(CVyrEditApp* app);
  // The next queued answer; false when none is queued.
  bool TakeAnswer(std::string* answer);
  // A message box was shown; expect looks for it.
  void NoteMessage(const std::string& text) { messages_.push_back(text); }
  // Reports a failure; the editor then ends with exit code 2.
  void Fail(const std::string& why);
  bool Failed() const { return failed_; }
  // Message boxes, file dialogs and context menus are shown rather than
  // answered or listed.
  bool ShowsNativeDialogs() const { return native_; }
  // Lists a context menu's entries with their state instead of showing it.
  void ShowMenu(wxWindow& owner, wxMenu& menu);

 private:
  void OnIdle(wxIdleEvent& event);
  void Run(const std::string& line);
  void Open(const std::string& file);
  void RunCommand(int32_t command);
  void Key(const std::string& combination);
  void OpenMenu(const std::string& name);
  // The main window's command of a key combination (its accelerators and
  // its menus' shortcuts); 0 when none.
  int32_t MenuKeyCommand(const wxKeyEvent& key) const;
  void Mouse(const std::string& verb, int x, int y);
  void Wheel(const std::string& words);
  // The script's next line waits until answered holds (then runs once it
  // does), at most hangWait.
  void Await(const std::string& what, std::function<bool()> answered, std::function<void()> then = nullptr);
  void SizeFrame(int width, int height);
  void Snap(const std::string& file);
  void State();
  void VerifyRows();
  void VerifyOpen(int row);
  // The Find dialog's rows, and a double click on one.
  void FindRows();
  void FindOpen(int row);
  void Close();
  void Signal(const std::string& name);
  void Finish();
  // One step of the end: the next open dialog ended, or the editor closed
  // once none is left.
  void EndStep(wxIdleEvent& event);

  CVyrEditApp* app_ = nullptr;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool finished_ = false;
  // The main window was told to close.
  bool closed_ = false;
  bool failed_ = false;
  std::deque<std::string> answers_;
  std::vector<std::string> messages_;
  // A picture to take once the windows have drawn.
  std::string snapFile_;
  wxLongLong snapAt_;
  // An answer of the window system the script waits for before its next
  // line, what it is, since when, and what runs once it came.
  std::function<bool()> awaited_;
  std::string awaitedWhat_;
  wxLongLong awaitedSince_ = 0;
  std::function<void()> then_;
  // The map view that tells the wheel's turns, and their rotations so far.
  wxWindow* wheelWatched_ = nullptr;
  long long wheelTurned_ = 0;
  // When a signal was sent, 0 before.
  wxLongLong signalledAt_ = 0;
  // Set by wait: the script leaves the loop idle.
  bool waiting_ = false;
  // Set by native.
  bool native_ = false;
};
