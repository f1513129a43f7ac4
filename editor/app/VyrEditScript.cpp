#include "editor/app/VyrEditScript.h"

#include <unistd.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditCheckList.h"
#include "editor/app/VyrEditDialogScript.h"
#include "editor/app/VyrEditDlgVerify.h"
#include "editor/app/VyrEditIds.h"
#include "editor/app/VyrEditMainFrame.h"
#include "editor/app/VyrEditModalDialog.h"
#include "editor/app/VyrEditScreenGrab.h"
#include "editor/app/VyrEditShutdown.h"
#include "editor/app/VyrEditSplash.h"
#include "editor/app/VyrEditTileView.h"
#include "editor/app/VyrEditToolkitShown.h"
#include "editor/app/VyrEditView.h"
#include "editor/app/VyrEditXRequests.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/dialogs/VyrEditDlgFind.h"
#include "editor/resources/VyrEditMenus.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditScript")

namespace {

const char* const scriptVariable = "VYREDITOR_SCRIPT";

struct KeyName {
  const char* name;
  int code;
};
const KeyName keyNames[] = {{"Up", WXK_UP},         {"Down", WXK_DOWN},         {"Left", WXK_LEFT},
                            {"Right", WXK_RIGHT},   {"PageUp", WXK_PAGEUP},     {"PageDown", WXK_PAGEDOWN},
                            {"Home", WXK_HOME},     {"End", WXK_END},           {"Plus", '='},
                            {"Minus", '-'},         {"Return", WXK_RETURN},     {"Delete", WXK_DELETE},
                            {"Insert", WXK_INSERT}, {"Back", WXK_BACK},         {"F6", WXK_F6}};
// Held with a key as a prefix: "Ctrl+S".
const KeyName modifierNames[] = {{"Ctrl+", wxMOD_CONTROL}, {"Shift+", wxMOD_SHIFT}, {"Alt+", wxMOD_ALT}};

// One notch of a mouse wheel.
constexpr int wheelNotch = 120;
// The wheel turns this far into the map view, in parts of its width and height.
constexpr int wheelInset = 8;

// How long a snap lets the windows draw first, and how often it looks, in ms.
constexpr int snapSettle = 300;
constexpr int snapPoll = 10;
// How long the script waits for the window system's answer (the window
// manager's resize, a wheel's turn reaching the map view, the toolkit's
// windows on the screen) or for a signal to end the editor, in
// milliseconds: a bound no working run comes near, past which the script
// fails.
constexpr int hangWait = 120000;

// What a person does to the main window and the modeless dialogs, which
// the window system refuses while a modal dialog is up.
const char* const mainWindowVerbs[] = {"open",  "new",  "command",     "key",       "hover", "click",
                                       "rclick", "wheel", "menu", "verify-open", "find-open", "frame", "wmframe"};

bool ForMainWindow(const std::string& verb) {
  return std::find(std::begin(mainWindowVerbs), std::end(mainWindowVerbs), verb) != std::end(mainWindowVerbs);
}

// The commands whose argument names something (a key, a menu, a signal, a
// tab, a button, a list entry, an item, a picker's reference): blanks after
// the name are no part of it, as those before it are not. A value to set,
// a text and an answer keep theirs, and so does a file's name.
const char* const namingVerbs[] = {"key", "menu", "signal", "choose", "press", "tab", "item", "pick"};

bool TakesName(const std::string& verb, const std::string& rest) {
  if (std::find(std::begin(namingVerbs), std::end(namingVerbs), verb) == std::end(namingVerbs)) return false;
  // "pick text LINES CHARS [TEXT]" ends in the text itself.
  return verb != "pick" || rest.compare(0, 5, "text ") != 0;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(" \t") + 1);
  return text;
}

// A fault inside a traced call, so that the report has a stack to show.
void CrashOnRequest(const char* why) {
  VYR_TRACE(why);
  raise(SIGSEGV);
}

}  // namespace

std::unique_ptr<VyrEditScript> VyrEditScript::FromEnvironment(std::string* problem) {
  const char* path = getenv(scriptVariable);
  if (path == nullptr || *path == '\0') return nullptr;
  std::string text;
  if (!FileReadAllText(path, &text)) {
    *problem = std::string("cannot read the script ") + path;
    return nullptr;
  }
  std::istringstream file(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return std::make_unique<VyrEditScript>(std::move(lines));
}

void VyrEditScript::Start(CVyrEditApp* app) {
  VYR_TRACE();
  app_ = app;
  app_->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) { OnIdle(event); });
}

bool VyrEditScript::TakeAnswer(std::string* answer) {
  if (answers_.empty()) return false;
  *answer = answers_.front();
  answers_.pop_front();
  return true;
}

void VyrEditScript::Fail(const std::string& why) {
  fprintf(stderr, "script: %s\n", why.c_str());
  failed_ = true;
}

void VyrEditScript::ShowMenu(wxWindow& owner, wxMenu& menu) {
  VYR_TRACE();
  menu.UpdateUI(&owner);
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) {
      printf("menu -\n");
    } else {
      printf("menu %d %s %s\n", CommandOf(item->GetId()), item->IsEnabled() ? "enabled" : "disabled",
             item->GetItemLabel().utf8_str().data());
    }
  }
  fflush(stdout);
}

void VyrEditScript::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (closed_ || waiting_ || app_->mainFrame == nullptr) return;
  if (finished_) return EndStep(event);
  if (!snapFile_.empty()) {
    // The windows draw themselves while the loop turns; the picture waits for that.
    event.RequestMore();
    if (wxGetLocalTimeMillis() < snapAt_) {
      wxMilliSleep(snapPoll);
      return;
    }
    Snap(snapFile_);
    snapFile_.clear();
    return;
  }
  if (awaited_) {
    // The window system answers in its own time.
    if (!awaited_()) {
      event.RequestMore();
      if (wxGetLocalTimeMillis() - awaitedSince_ < hangWait) {
        wxMilliSleep(snapPoll);
        return;
      }
      Fail("no answer: " + awaitedWhat_);
    }
    awaited_ = nullptr;
    const std::function<void()> then = std::move(then_);
    then_ = nullptr;
    if (then) then();
    event.RequestMore();
    return;
  }
  if (signalledAt_ != 0) {
    // The signal ends the editor; nothing more runs meanwhile.
    if (wxGetLocalTimeMillis() - signalledAt_ < hangWait) {
      event.RequestMore();
      wxMilliSleep(snapPoll);
      return;
    }
    Fail("the editor is still open after the signal");
    Finish();
    event.RequestMore();
    return;
  }
  if (VyrEditShuttingDown()) return;
  // A dialog that has ended returns to the code that showed it before the
  // next line runs, as it would before a person's next click.
  if (InnermostModalDialogEnding()) {
    event.RequestMore();
    return;
  }
  if (next_ >= lines_.size()) {
    Finish();
  } else {
    const std::string line = lines_[next_++];
    Run(line);
  }
  event.RequestMore();
}

void VyrEditScript::EndStep(wxIdleEvent& event) {
  // Each dialog lives on the stack of the code that showed it, with the
  // main window as its parent: the window goes only once every dialog has
  // ended and returned there, innermost first.
  event.RequestMore();
  if (EndModalWindowsStep()) {
    wxMilliSleep(snapPoll);
    return;
  }
  VYR_TRACE();
  closed_ = true;
  app_->mainFrame->Close(true);
}

void VyrEditScript::Run(const std::string& line) {
  VYR_TRACE(line);
  std::istringstream words(line);
  std::string verb;
  if (!(words >> verb) || verb[0] == '#') return;
  std::string rest;
  std::getline(words >> std::ws, rest);
  if (TakesName(verb, rest)) rest = WithoutTrailingBlanks(rest);
  if (ForMainWindow(verb) && InnermostModalDialog() != nullptr) {
    return Fail("refused under a modal dialog: " + line);
  }
  if (verb == "open") {
    Open(rest);
  } else if (verb == "new") {
    RunCommand(EditCmdFileNew);
  } else if (verb == "command") {
    RunCommand(static_cast<int32_t>(atoi(rest.c_str())));
  } else if (verb == "key") {
    Key(rest);
  } else if (verb == "hover" || verb == "click" || verb == "rclick") {
    int x = 0;
    int y = 0;
    if (sscanf(rest.c_str(), "%d %d", &x, &y) != 2) return Fail("no X Y: " + line);
    Mouse(verb, x, y);
  } else if (verb == "wheel") {
    Wheel(rest);
  } else if (verb == "frame" || verb == "wmframe") {
    int width = 0;
    int height = 0;
    if (sscanf(rest.c_str(), "%d %d", &width, &height) != 2) return Fail("no WIDTH HEIGHT: " + line);
    if (verb == "frame") {
      SizeFrame(width, height);
    } else if (ResizeThroughWindowManager(app_->mainFrame->GetTitle(), width, height)) {
      const wxSize from = app_->mainFrame->GetSize();
      Await("the window manager's resize", [this, from] { return app_->mainFrame->GetSize() != from; });
    } else {
      Fail("no main window for the window manager to resize");
    }
  } else if (verb == "menu") {
    OpenMenu(rest);
  } else if (verb == "answer") {
    answers_.push_back(rest);
  } else if (verb == "expect") {
    // The messages up to the one expected are passed over, in order.
    auto shown = std::find(messages_.begin(), messages_.end(), rest);
    if (shown == messages_.end()) return Fail("no message: " + rest);
    messages_.erase(messages_.begin(), shown + 1);
  } else if (verb == "verify-rows") {
    VerifyRows();
  } else if (verb == "verify-open") {
    VerifyOpen(atoi(rest.c_str()));
  } else if (verb == "find-rows") {
    FindRows();
  } else if (verb == "find-open") {
    FindOpen(atoi(rest.c_str()));
  } else if (verb == "snap") {
    if (rest.empty()) return Fail("no file: " + line);
    snapFile_ = rest;
    snapAt_ = wxGetLocalTimeMillis() + snapSettle;
    for (wxWindow* window : wxTopLevelWindows) window->Refresh();
  } else if (verb == "state") {
    State();
  } else if (verb == "close") {
    Close();
  } else if (verb == "signal") {
    Signal(rest);
  } else if (verb == "wait") {
    // Once what it waits under is on the screen.
    Await("the toolkit's windows on the screen", VyrEditToolkitWindowsSettled, [this] {
      printf("waiting %d\n", static_cast<int>(getpid()));
      fflush(stdout);
      waiting_ = true;
    });
  } else if (verb == "native") {
    native_ = true;
  } else if (verb == "crash") {
    CrashOnRequest(line.c_str());
  } else if (std::string problem; VyrEditDialogCommand(verb, rest, &problem)) {
    if (!problem.empty()) Fail(problem);
  } else {
    Fail("unknown command: " + line);
  }
}

void VyrEditScript::Open(const std::string& file) {
  if (!file.empty()) answers_.push_back(file);
  RunCommand(EditCmdFileOpen);
}

void VyrEditScript::RunCommand(int32_t command) {
  if (!app_->mainFrame->RunCommand(command)) printf("command %d not offered\n", command);
  fflush(stdout);
}

void VyrEditScript::OpenMenu(const std::string& name) {
  VYR_TRACE(name);
  const wxMenuBar* bar = app_->mainFrame->GetMenuBar();
  const int index = bar->FindMenu(wxString::FromUTF8(name));
  if (index == wxNOT_FOUND) return Fail("no menu: " + name);
  const wxString label = bar->GetMenuLabel(static_cast<size_t>(index));
  const int mark = label.Find('&');
  if (mark == wxNOT_FOUND || static_cast<size_t>(mark) + 1 >= label.length()) return Fail("no key opens " + name);
  // As a person opens it: Alt and the underlined letter, through the
  // window system's own input, to the main window.
  app_->mainFrame->Raise();
  // The keys reach the toolkit through the server, in its own time. Waited
  // for from before they go: the simulator turns the loop, where the
  // script's next line would otherwise run.
  Await("the menu " + name + " on the screen", VyrEditToolkitMenuShown);
  wxUIActionSimulator().Char(static_cast<int>(wxTolower(label[static_cast<size_t>(mark) + 1])), wxMOD_ALT);
}

void VyrEditScript::Key(const std::string& combination) {
  std::string name = combination;
  int modifiers = wxMOD_NONE;
  for (bool more = true; more;) {
    more = false;
    for (const KeyName& modifier : modifierNames) {
      const size_t length = strlen(modifier.name);
      if (name.size() > length && name.compare(0, length, modifier.name) == 0) {
        modifiers |= modifier.code;
        name.erase(0, length);
        more = true;
      }
    }
  }
  int code = 0;
  for (const KeyName& key : keyNames) {
    if (name == key.name) code = key.code;
  }
  // A letter key reports its capital, as the window system gives it.
  if (code == 0 && name.size() == 1) code = toupper(static_cast<unsigned char>(name[0]));
  if (code == 0) return Fail("unknown key: " + combination);
  CVyrEditView* view = app_->mapView;
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = code;
  key.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
  key.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
  key.SetAltDown((modifiers & wxMOD_ALT) != 0);
  key.SetEventObject(view);
  // A menu's key runs its command as the menu would; the splash takes the
  // first key of all.
  const int32_t command = CSplashWnd::IsSplashUp() ? 0 : MenuKeyCommand(key);
  if (command != 0) return RunCommand(command);
  // As a real key, it meets the application's filter (the splash) first.
  view->ProcessWindowEvent(key);
}

int32_t VyrEditScript::MenuKeyCommand(const wxKeyEvent& key) const {
  CMainFrame* frame = app_->mainFrame;
  const int fromTable = frame->GetAcceleratorTable()->GetCommand(key);
  if (fromTable != -1) return CommandOf(fromTable);
  // The shortcuts written in the menus' entries.
  const wxMenuBar* bar = frame->GetMenuBar();
  std::vector<wxMenu*> menus;
  for (size_t n = 0; n < bar->GetMenuCount(); ++n) menus.push_back(bar->GetMenu(n));
  while (!menus.empty()) {
    wxMenu* menu = menus.back();
    menus.pop_back();
    for (const wxMenuItem* item : menu->GetMenuItems()) {
      if (item->GetSubMenu() != nullptr) menus.push_back(item->GetSubMenu());
      const std::unique_ptr<wxAcceleratorEntry> shortcut(item->GetAccel());
      if (shortcut != nullptr && shortcut->GetFlags() == key.GetModifiers() &&
          shortcut->GetKeyCode() == key.GetKeyCode()) {
        return CommandOf(item->GetId());
      }
    }
  }
  return 0;
}

void VyrEditScript::Mouse(const std::string& verb, int x, int y) {
  CVyrEditView* view = app_->mapView;
  const wxPoint at = view->ClientPoint(wxPoint(x, y));
  auto send = [view, at](wxEventType type) {
    wxMouseEvent mouse(type);
    mouse.SetPosition(at);
    mouse.SetEventObject(view);
    view->ProcessWindowEvent(mouse);
  };
  send(wxEVT_MOTION);
  if (verb == "click") {
    send(wxEVT_LEFT_DOWN);
    send(wxEVT_LEFT_UP);
  } else if (verb == "rclick") {
    // A press the splash takes brings no menu either.
    const bool swallowed = CSplashWnd::IsSplashUp();
    send(wxEVT_RIGHT_DOWN);
    if (swallowed) return;
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, view->GetId(), view->ClientToScreen(at));
    menu.SetEventObject(view);
    view->ProcessWindowEvent(menu);
  }
}

void VyrEditScript::Wheel(const std::string& words) {
  int delta = 0;
  char axis[16] = "";
  if (sscanf(words.c_str(), "%d %15s", &delta, axis) < 1) return Fail("no DELTA: wheel " + words);
  if (delta % wheelNotch != 0) return Fail("not whole notches: wheel " + words);
  // Through the X server, as a person's hand turns it: only such a turn
  // reaches the toolkit's own scrolling once the map view passes it on.
  // Near the view's top left corner, clear of the compile log an open shows
  // in the middle of the main window.
  if (wheelWatched_ != app_->mapView) {
    wheelWatched_ = app_->mapView;
    wheelWatched_->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& turn) {
      wheelTurned_ += std::abs(turn.GetWheelRotation());
      turn.Skip();
    });
  }
  // The server turns it over the window it has on the screen there: once
  // the windows are as the toolkit shows them (the splash sent away gone).
  const bool sideways = strcmp(axis, "sideways") == 0;
  Await("the toolkit's windows on the screen", VyrEditToolkitWindowsSettled, [this, delta, sideways] {
    const wxRect view = app_->mapView->GetScreenRect();
    const wxPoint at(view.x + view.width / wheelInset, view.y + view.height / wheelInset);
    if (!TurnWheelThroughServer(at, delta / wheelNotch, sideways)) return Fail("the X server turns no wheel");
    // The next line reads what the turn did once the map view has had it:
    // the server has taken it, but the editor reads its events in its own
    // time.
    const long long awaited = wheelTurned_ + std::abs(delta);
    Await("the wheel's turn at the map view", [this, awaited] { return wheelTurned_ >= awaited; });
  });
}

void VyrEditScript::Await(const std::string& what, std::function<bool()> answered, std::function<void()> then) {
  awaitedWhat_ = what;
  awaited_ = std::move(answered);
  then_ = std::move(then);
  awaitedSince_ = wxGetLocalTimeMillis();
}

void VyrEditScript::Snap(const std::string& file) {
  VYR_TRACE(file);
  wxWindow* window = InnermostModalDialog();
  if (window == nullptr) window = app_->mainFrame;
  const wxImage picture = GrabScreen(window->GetScreenRect());
  if (!picture.IsOk() || !picture.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG)) {
    Fail("cannot take the picture " + file);
  }
}

void VyrEditScript::SizeFrame(int width, int height) {
  VYR_TRACE(width, height);
  app_->mainFrame->SetSize(width, height);
}

void VyrEditScript::State() {
  VYR_TRACE();
  const CVyrEditView* view = app_->mapView;
  printf("title %s\n", app_->mainFrame->GetTitle().utf8_str().data());
  printf("modified %d\n", view->modified);
  printf("level %d\n", view->currentLevel);
  printf("hovered %d %d\n", view->hoveredX, view->hoveredY);
  printf("scale %.4f\n", view->scale);
  const wxSize frame = app_->mainFrame->GetSize();
  printf("frame %d %d\n", frame.x, frame.y);
  printf("map %d %d\n", view->mapWidth, view->mapHeight);
  for (const EditViewLine& line : view->ViewMessage()) printf("message %s\n", line.text);
  printf("splash %d\n", CSplashWnd::IsSplashUp() ? 1 : 0);
  printf("keys %d\n", view->keysSeen);
  const wxPoint pane = app_->tileView->GetViewStart();
  printf("pane %d %d\n", pane.x, pane.y);
  const wxPoint map = view->GetViewStart();
  printf("view %d %d\n", map.x, map.y);
  printf("circle %d %d %d\n", view->highlightCircle.shown ? 1 : 0, view->highlightCircle.x, view->highlightCircle.y);
  for (int32_t command : VyrEditMenuCommands()) {
    bool enabled = false;
    bool ticked = false;
    app_->mainFrame->CommandState(command, &enabled, &ticked);
    printf("command %d %d %d\n", command, enabled ? 1 : 0, ticked ? 1 : 0);
  }
  fflush(stdout);
}

void VyrEditScript::VerifyRows() {
  VYR_TRACE();
  const CDlgVerify* dialog = app_->mapView->VerifyDialog();
  if (dialog == nullptr || !dialog->IsShown()) {
    printf("verify none\n");
  } else {
    printf("verify %s\n", dialog->GetTitle().utf8_str().data());
    const EditVerifyList& findings = dialog->Findings();
    for (size_t n = 0; n < findings.rows.size(); ++n) {
      std::string line;
      for (const std::string& text : EditVerifyRowTexts(findings.rows[n])) line += (line.empty() ? "" : "|") + text;
      printf("row %zu %s\n", n, line.c_str());
    }
  }
  fflush(stdout);
}

void VyrEditScript::VerifyOpen(int row) {
  VYR_TRACE(row);
  CDlgVerify* dialog = app_->mapView->VerifyDialog();
  if (dialog == nullptr) {
    printf("verify none\n");
    fflush(stdout);
    return;
  }
  dialog->List().Activate(row);
}

void VyrEditScript::FindRows() {
  VYR_TRACE();
  const CDlgFind* dialog = app_->mapView->FindDialog();
  if (dialog == nullptr || !dialog->IsShown()) {
    printf("find none\n");
  } else {
    const EditFindList& found = dialog->Found();
    for (size_t n = 0; n < found.rows.size(); ++n) {
      printf("found %zu %s|%s\n", n, found.rows[n][0].c_str(), found.rows[n][1].c_str());
    }
  }
  fflush(stdout);
}

void VyrEditScript::FindOpen(int row) {
  VYR_TRACE(row);
  CDlgFind* dialog = app_->mapView->FindDialog();
  if (dialog == nullptr) {
    printf("find none\n");
    fflush(stdout);
    return;
  }
  dialog->List().Activate(row);
}

void VyrEditScript::Close() {
  VYR_TRACE();
  wxDialog* dialog = InnermostModalDialog();
  if (dialog != nullptr) {
    EndModalDialog(dialog);
  } else {
    app_->mainFrame->Close();
  }
}

void VyrEditScript::Signal(const std::string& name) {
  VYR_TRACE(name);
  const int number = name == "TERM" ? SIGTERM : name == "INT" ? SIGINT : 0;
  if (number == 0) return Fail("unknown signal: " + name);
  signalledAt_ = wxGetLocalTimeMillis();
  kill(getpid(), number);
}

void VyrEditScript::Finish() {
  VYR_TRACE();
  // The idle time from now on ends the open dialogs and then the editor.
  finished_ = true;
}
