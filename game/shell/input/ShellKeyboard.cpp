/*
 * Turns key codes into state changes for the screens of the shell. A press is filtered and
 * recorded first, then updates the Ctrl state and goes to the handler found for the current
 * program state. The two list functions move a selection in MenuList or Discovery and answer true
 * when Return accepts an entry, so the caller decides what accepting means. The name functions
 * keep a text padded with underscores and its typed length in step; both must change together.
 */
#include "game/shell/input/ShellKeyboard.h"

#include <algorithm>
#include <cstring>

#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/world/WorldState.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellKeyboard")

KeyboardValues Keyboard;

namespace {

constexpr int32_t lastLine = MenuListLines - 1;

// Keys the game never sees: the Shift, Ctrl, Alt and browser keys of the
// left and right hands, Scroll Lock, and the OEM range.
bool IgnoredKey(uint32_t key) {
  return (key >= KeyLeftShift && key <= KeyVolumeUp) || key == KeyScrollLock || key >= KeyOemFirst;
}

// An index outside the list, or a list without items, counts as not selectable, so callers may
// pass a selection of -1 from an empty list.
bool Selectable(int32_t index) {
  const MenuListValues& list = MenuList;
  return list.MenuItems != nullptr && index >= 0 && index < list.MenuItemCount &&
         list.MenuItems[index].selectable;
}

// The step of the page keys: one line less while both scroll marks show.
int32_t PageStep() {
  const MenuListValues& list = MenuList;
  return list.MenuTop + MenuListLines != list.MenuItemCount && list.MenuTop != 0 ? 7 : 8;
}

// Keeps the selection off the upper scroll mark.
void KeepBelowUpperMark() {
  // While the list is scrolled down, the mark covers the first visible line. With MenuTop 5 and
  // selection 5, MenuTop becomes 4 and the selection shows on the second line.
  MenuListValues& list = MenuList;
  if (list.MenuTop != 0 && list.MenuSelection < list.MenuTop + 1) {
    list.MenuTop = list.MenuSelection - 1;
  }
}

// Keeps the selection off the lower scroll mark.
void KeepAboveLowerMark() {
  // A list shorter than the window also passes the first test, but its last index is at most
  // lastLine - 1, so the second test fails and MenuTop stays.
  MenuListValues& list = MenuList;
  if (list.MenuTop + MenuListLines != list.MenuItemCount &&
      list.MenuTop + (lastLine - 1) < list.MenuSelection) {
    list.MenuTop = list.MenuSelection - (lastLine - 1);
  }
}

bool Labelled(int32_t slot) {
  return slot >= 0 && slot < SaveSlotCount && Discovery.SaveSlotLabels[slot] != nullptr;
}

// The nearest labelled slot from `from` in steps of `step`; -1 none.
int32_t NextLabelled(int32_t from, int32_t step) {
  // A start outside the slots ends the loop at once, so callers can pass the selection plus or
  // minus one unchecked.
  for (int32_t slot = from; slot >= 0 && slot < SaveSlotCount; slot += step) {
    if (Labelled(slot)) return slot;
  }
  return -1;
}

}  // namespace

void KeyPressed(PlatformWindow* window, uint32_t key) {
  VYR_TRACE(key);
  if (IgnoredKey(key)) return;
  // Recorded before the handler runs; ignored keys have already returned and do not enter the
  // recording.
  RecordKey(key);
  if (key == KeyCtrl) {
    Keyboard.CtrlDown = true;
  } else if (key == KeyLetterP && Keyboard.CtrlDown) {
    // The P still goes on to the state's handler below.
    Shell.ScreenshotRequested = true;
  }
  if (KeyHandler handler = FindKeyHandler(Shell.CurrentProgState)) handler(window, key);
  Shell.RedrawRequested = true;
}

int32_t OnWMKeyUp(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyCtrl) {
    // Recorded, so that a playback does not keep Ctrl down and take a later
    // S, Q or P for Ctrl+S, Ctrl+Q or Ctrl+P.
    RecordCtrlRelease();
    Keyboard.CtrlDown = false;
  }
  return 1;
}

bool KeyPressMenu(uint32_t key) {
  VYR_TRACE(key);
  MenuListValues& list = MenuList;
  const int32_t count = list.MenuItemCount;
  switch (key) {
    case KeyReturn:
      return Selectable(list.MenuSelection);
    case KeyHome:
      list.MenuSelection = 0;
      list.MenuTop = 0;
      break;
    case KeyEnd:
      // An empty list gives -1 here, which Selectable refuses.
      list.MenuSelection = count - 1;
      if (list.MenuSelection >= list.MenuTop + lastLine) list.MenuTop = count - MenuListLines;
      break;
    case KeyPageUp: {
      // Taken before MenuTop changes, because the step depends on it. Moving selection and top by
      // the same step keeps the selection on its line until one of them is clamped at 0.
      const int32_t step = PageStep();
      list.MenuSelection -= step;
      list.MenuTop -= step;
      if (list.MenuSelection < 0) list.MenuSelection = 0;
      if (list.MenuTop < 0) {
        list.MenuTop = 0;
      } else {
        KeepBelowUpperMark();
      }
      KeepAboveLowerMark();
      break;
    }
    case KeyPageDown: {
      list.MenuSelection += PageStep();
      if (list.MenuSelection > count - 1) list.MenuSelection = count - 1;
      // Scrolls just enough to show the selection on the last line; if entries remain below,
      // KeepAboveLowerMark then scrolls one line more.
      if (list.MenuSelection >= list.MenuTop + lastLine)
        list.MenuTop = list.MenuSelection - lastLine;
      KeepBelowUpperMark();
      KeepAboveLowerMark();
      break;
    }
    case KeyUp:
    case KeyPad8:
      for (int32_t index = list.MenuSelection - 1; index >= 0; --index) {
        if (!Selectable(index)) continue;
        list.MenuSelection = index;
        // Leaves the loop, not the switch, so the mark is still checked. If no entry above is
        // selectable, the selection stays.
        break;
      }
      KeepBelowUpperMark();
      break;
    case KeyDown:
    case KeyPad2:
      for (int32_t index = list.MenuSelection + 1; index < count; ++index) {
        if (!Selectable(index)) continue;
        list.MenuSelection = index;
        break;
      }
      KeepAboveLowerMark();
      break;
    default:
      break;
  }
  return false;
}

bool KeyPressSlotList(uint32_t key) {
  VYR_TRACE(key);
  int32_t& selected = Discovery.SelectedSaveSlot;
  int32_t found = -1;
  switch (key) {
    case KeyHome:
    case KeyPageUp:
      found = NextLabelled(0, 1);
      break;
    case KeyEnd:
    case KeyPageDown:
      found = NextLabelled(SaveSlotCount - 1, -1);
      break;
    case KeyUp:
    case KeyPad8:
      found = NextLabelled(selected - 1, -1);
      break;
    case KeyDown:
    case KeyPad2:
      found = NextLabelled(selected + 1, 1);
      break;
    case KeyReturn:
      if (!Labelled(selected)) return false;
      SetOwnedText(&Shell.SaveFilePath, Discovery.SaveSlotPaths[selected]);
      return true;
    default:
      break;
  }
  // With no labelled slot in that direction the selection stays as it was.
  if (found >= 0) selected = found;
  return false;
}

// The label "ABC" gives "ABC" and 29 underscores with SaveNameTyped 3. A slot without a label, or
// out of range, gives an empty name; a label over 32 characters is cut.
void SelectSaveSlot(int32_t slot) {
  VYR_TRACE(slot);
  Discovery.SelectedSaveSlot = slot;
  const char* label = slot >= 0 && slot < SaveSlotCount ? Discovery.SaveSlotLabels[slot] : nullptr;
  const size_t length = label != nullptr ? std::min(strlen(label), size_t{SaveNameLength}) : 0;
  memset(Keyboard.SaveName, '_', SaveNameLength);
  if (length > 0) memcpy(Keyboard.SaveName, label, length);
  Keyboard.SaveName[SaveNameLength] = '\0';
  Keyboard.SaveNameTyped = static_cast<int32_t>(length);
}

void ClearReincarnationName() {
  VYR_TRACE();
  memset(Roster.ReincarnationName, '_', ReincarnationNameLength);
  Roster.ReincarnationName[ReincarnationNameLength] = '\0';
  Keyboard.ReincarnationNameTyped = 0;
}
