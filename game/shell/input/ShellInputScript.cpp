/*
 * Reads a test script into a list of steps and plays those steps into the window procedure.
 * ReadInputScript passes each line to ParseLine, which checks it against one table of words, and
 * the first bad line fails the read. InputScriptPass works through ShellInput, which holds what
 * has to last between calls: the next step, the frames waited and whether the focus message went.
 * Apart from the state tests in front of an event, a pass handles one step, and an unfinished wait
 * keeps its place.
 */
#include "game/shell/input/ShellInputScript.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellMain.h"
#include "game/shell/ShellTestHooks.h"
#include "platform/PlatformWindow.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellInputScript")

InputScript ShellInput;

namespace {

struct Word {
  const char* name;
  InputScriptStep::Kind kind;
  // How many integers follow the word, read into a and then b. A snap's name is not counted here,
  // as ParseLine reads it separately.
  int numbers;
};
const Word words[] = {
    {"state", InputScriptStep::WaitState, 1}, {"ifstate", InputScriptStep::IfState, 2},
    {"wait", InputScriptStep::WaitFrames, 1},
    {"key", InputScriptStep::KeyDown, 1},     {"keyup", InputScriptStep::KeyUp, 1},
    {"move", InputScriptStep::Move, 2},       {"ldown", InputScriptStep::LeftDown, 0},
    {"lup", InputScriptStep::LeftUp, 0},      {"rdown", InputScriptStep::RightDown, 0},
    {"exit", InputScriptStep::Exit, 0},       {"snap", InputScriptStep::Snap, 0},
};

// Takes the next word as a whole decimal number. "12x" fails because strtol stops at the x, and a
// value outside 32 bits fails before the cast could cut it short.
bool ReadNumber(std::istringstream& line, int32_t* value) {
  std::string text;
  if (!(line >> text)) return false;
  char* end = nullptr;
  const long number = strtol(text.c_str(), &end, 10);
  if (*end != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

// A snapshot's name: a plain file name, never a path.
bool ReadName(std::istringstream& line, std::string* name) {
  if (!(line >> *name)) return false;
  // Dots and slashes fail this test, so "../a" is refused and the name cannot lead to another
  // directory.
  return std::all_of(name->begin(), name->end(),
                     [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

// One line as a step; false for a line that is none.
bool ParseLine(const std::string& text, InputScriptStep* step, bool* empty) {
  std::istringstream line(text);
  std::string name;
  *empty = !(line >> name) || name[0] == '#';
  // A blank or comment line succeeds with empty set; the caller must test that flag, since the
  // step was not filled in.
  if (*empty) return true;
  for (const Word& word : words) {
    if (name != word.name) continue;
    step->kind = word.kind;
    if (word.numbers >= 1 && !ReadNumber(line, &step->a)) return false;
    if (word.numbers >= 2 && !ReadNumber(line, &step->b)) return false;
    // Skipping backwards would never end.
    if (word.kind == InputScriptStep::IfState && step->b < 0) return false;
    if (word.kind == InputScriptStep::Snap && !ReadName(line, &step->name)) return false;
    std::string rest;
    // Nothing but a comment may follow the arguments: "wait 5 # pause" is accepted, "wait 5 6" is
    // not.
    return !(line >> rest) || rest[0] == '#';
  }
  return false;
}

// Calls the window procedure directly, so the message has been handled by the time this returns.
void Send(uint32_t message, uint32_t wparam, int32_t x = 0, int32_t y = 0) {
  WndProc(Shell.MainWindow, PlatformMessage{message, wparam, x, y});
}

}  // namespace

bool ReadInputScript(const char* path, InputScript* script, std::string* error) {
  VYR_TRACE(path);
  *script = InputScript();
  std::string text;
  if (!FileReadAllText(path, &text)) {
    *error = utilFormat("VYR_INPUT=%s: cannot be read", path);
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Scripts with CRLF line ends leave a carriage return here, which would otherwise end up in
    // the error text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The kind has no default, so Exit only fills the place until ParseLine sets the real one.
    InputScriptStep step{InputScriptStep::Exit, 0, 0, {}};
    bool empty = false;
    if (!ParseLine(line, &step, &empty)) {
      *error =
          utilFormat("VYR_INPUT=%s line %d: not an input event: %s", path, number, line.c_str());
      return false;
    }
    if (!empty) script->steps.push_back(step);
  }
  return true;
}

void InputScriptPass() {
  InputScript& script = ShellInput;
  if (script.steps.empty() || Shell.MainWindow == nullptr) return;
  VYR_TRACE(script.next);
  // The focus message takes a pass of its own; the first step has to wait for the next one.
  if (!script.focused) {
    script.focused = true;
    Send(PlatformMsgActivateApp, 1);
    return;
  }
  // A test of the state and the event it guards go in the same pass, so
  // that no frame runs between them.
  while (script.next < script.steps.size() &&
         script.steps[script.next].kind == InputScriptStep::IfState) {
    const InputScriptStep& test = script.steps[script.next];
    // A match goes on to the guarded events and a mismatch jumps over them. With the test at index
    // 4 and b = 2, next becomes 5 or 7. A count that runs past the end is caught by the size check
    // below.
    script.next += 1 + (Shell.CurrentProgState == test.a ? 0 : static_cast<size_t>(test.b));
  }
  if (script.next >= script.steps.size()) return;
  const InputScriptStep& step = script.steps[script.next];
  const ScreenPoint area = ScreenLayout.GameArea;
  switch (step.kind) {
    case InputScriptStep::WaitState:
      if (Shell.CurrentProgState != step.a) return;
      break;
    case InputScriptStep::IfState:  // taken above
      break;
    case InputScriptStep::WaitFrames:
      // "wait 2" returns in two passes while waited goes from 0 to 2, and the third pass resets
      // the count and advances. The reset matters because the next wait step uses the same
      // counter.
      if (script.waited++ < step.a) return;
      script.waited = 0;
      break;
    case InputScriptStep::KeyDown:
      Send(PlatformMsgKeyDown, static_cast<uint32_t>(step.a));
      break;
    case InputScriptStep::KeyUp:
      Send(PlatformMsgKeyUp, static_cast<uint32_t>(step.a));
      break;
    case InputScriptStep::Move:
      // Script coordinates count from the game area's corner, so the area's position is added to
      // get window coordinates.
      Send(PlatformMsgMouseMove, 0, area.x + step.a, area.y + step.b);
      break;
    case InputScriptStep::LeftDown:
      Send(PlatformMsgLButtonDown, 0);
      break;
    case InputScriptStep::LeftUp:
      Send(PlatformMsgLButtonUp, 0);
      break;
    case InputScriptStep::RightDown:
      Send(PlatformMsgRButtonDown, 0);
      break;
    case InputScriptStep::Exit:
      // The close message is posted to the window instead of going through Send like the input
      // events.
      Shell.MainWindow->PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
      break;
    case InputScriptStep::Snap:
      WriteShellFrame(step.name.c_str());
      break;
  }
  // Reached only by steps that are done; the waits return above and so meet the same step in the
  // next pass.
  ++script.next;
}
