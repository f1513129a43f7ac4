// Keyboard dispatch: the filter and the shortcuts of every state, the list
// menu's keys, the typed save name, the dungeon's bindings, the cheat
// phrase and the input queue's limit.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/load/ShellDiscoveryLists.h"
#include "game/shell/input/ShellKeyHandlers.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"

namespace {

class ShellKeyboardTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Keyboard = KeyboardValues();
    InputQueueClear();
    World.MoveCountdown = -1;
  }
  void TearDown() override {
    FreeMenuItems();
    Keyboard = KeyboardValues();
    InputQueueClear();
    ShellFixture::TearDown();
  }
  void Press(uint32_t key) { KeyPressed(nullptr, key); }
  void Type(const std::string& text) {
    for (char c : text) Press(static_cast<uint8_t>(c));
  }
};

TEST_F(ShellKeyboardTest, TheListMenuKeys) {
  const struct {
    int32_t count, selection, top;
    int32_t unselectable;  // -1 none; else this entry and the next
    uint32_t key;
    int32_t selectionAfter, topAfter;
    bool result;
  } cases[] = {
      {20, 0, 0, -1, KeyEnd, 19, 10, false},
      {20, 15, 8, -1, KeyHome, 0, 0, false},
      // Ten or fewer entries: the page keys step 8 and clamp.
      {10, 0, 0, -1, KeyPageDown, 8, 0, false},
      {10, 8, 0, -1, KeyPageDown, 9, 0, false},
      {10, 9, 0, -1, KeyPageUp, 1, 0, false},
      {6, 5, 0, -1, KeyPageUp, 0, 0, false},
      // With both marks showing the step is 7.
      {20, 8, 0, -1, KeyPageDown, 16, 8, false},
      {20, 16, 8, -1, KeyPageUp, 9, 1, false},
      // Up and Down skip entries that cannot be chosen, or stay.
      {10, 4, 0, 2, KeyUp, 1, 0, false},
      {10, 1, 0, 2, KeyPad2, 4, 0, false},
      {10, 7, 0, 8, KeyDown, 7, 0, false},
      {20, 9, 1, -1, KeyDown, 10, 2, false},
      {20, 2, 2, -1, KeyPad8, 1, 0, false},
      // Return only on an entry that can be chosen.
      {10, 3, 0, -1, KeyReturn, 3, 0, true},
      {10, 2, 0, 2, KeyReturn, 2, 0, false},
      {10, 3, 0, -1, 'X', 3, 0, false},
  };
  for (const auto& c : cases) {
    AllocateMenuItems(c.count);
    for (int32_t i = 0; i < c.count; ++i) {
      MenuList.MenuItems[i] =
          MenuItem{"ENTRY", c.unselectable < 0 || (i != c.unselectable && i != c.unselectable + 1)};
    }
    MenuList.MenuSelection = c.selection;
    MenuList.MenuTop = c.top;
    EXPECT_EQ(KeyPressMenu(c.key), c.result) << c.count << " " << c.selection << " " << c.key;
    EXPECT_EQ(MenuList.MenuSelection, c.selectionAfter)
        << c.count << " " << c.selection << " " << c.key;
    EXPECT_EQ(MenuList.MenuTop, c.topAfter) << c.count << " " << c.selection << " " << c.key;
  }
}

TEST_F(ShellKeyboardTest, TheFilterAndTheShortcutsOfEveryState) {
  // Never recorded nor dispatched: nothing asks for a redraw.
  for (uint32_t key : {145u, 160u, 167u, 175u, 224u, 255u}) {
    Shell.RedrawRequested = false;
    Press(key);
    EXPECT_FALSE(Shell.RedrawRequested) << key;
  }
  Shell.RedrawRequested = false;
  Press(159);
  EXPECT_TRUE(Shell.RedrawRequested);

  // Ctrl+P takes a screenshot in any state; P alone does not.
  for (int32_t state : {0, 9, 50, 115, 218, 666}) {
    Shell.CurrentProgState = state;
    Shell.ScreenshotRequested = false;
    Press(KeyLetterP);
    EXPECT_FALSE(Shell.ScreenshotRequested) << state;
    Press(KeyCtrl);
    Press(KeyLetterP);
    EXPECT_TRUE(Shell.ScreenshotRequested) << state;
    EXPECT_EQ(OnWMKeyUp(nullptr, KeyCtrl) & 0xFF, 1);
    EXPECT_FALSE(Keyboard.CtrlDown);
  }
}

TEST_F(ShellKeyboardTest, TheDungeonsBindingsQueueMoves) {
  Shell.CurrentProgState = StateInDungeon;
  // S without Ctrl reaches a binding of its code.
  GameSettings.keys[KeyStepForward] = KeyLetterS;
  Press(KeyLetterS);
  ASSERT_EQ(InputQueue.count, 1);
  EXPECT_EQ(InputQueue.entries[0].kind, InputMove);
  EXPECT_EQ(InputQueue.entries[0].a, MoveForward);
  // A cursor key works beside its binding; the keypad's step left has none.
  Press(KeyLeft);
  Press(GameSettings.keys[KeyStepLeft]);
  ASSERT_EQ(InputQueue.count, 3);
  EXPECT_EQ(InputQueue.entries[1].a, MoveTurnLeft);
  EXPECT_EQ(InputQueue.entries[2].a, MoveLeft);
  // The 101st pending move is lost.
  for (int i = 0; i < 120; ++i) Press(KeyUp);
  EXPECT_EQ(InputQueue.count, InputQueueCapacity);
  EXPECT_EQ(InputQueue.entries[InputQueueCapacity - 1].a, MoveForward);
  // Esc pauses, and the pause keeps the queue.
  Shell.ResultsText = "LEFT OVER";
  Press(KeyEscape);
  EXPECT_EQ(Shell.CurrentProgState, StatePauseDungeon);
  EXPECT_EQ(Shell.ResultsText, "");
  EXPECT_EQ(InputQueue.count, InputQueueCapacity);
}

TEST_F(ShellKeyboardTest, TheCheatPhraseInLowerCaseAcrossTwoPauses) {
  std::string phrase = CheatPhrase;
  for (char& c : phrase) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  ChangeProgState(StatePauseDungeon);
  Type(phrase.substr(0, 10));
  EXPECT_EQ(Shell.CurrentProgState, StatePauseDungeon);
  // Left with the mouse: the matched part stays for the next pause.
  ChangeProgState(StateInDungeon);
  ChangeProgState(StatePauseDungeon);
  Type(phrase.substr(10));
  EXPECT_EQ(Shell.CurrentProgState, StatePauseDungeon);
  EXPECT_EQ(std::string(Keyboard.CheatBuffer), phrase);
  // The next key is a mismatch and resumes play.
  Press('A');
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  EXPECT_EQ(std::string(Keyboard.CheatBuffer), "");
  // A wrong key resumes at once.
  ChangeProgState(StatePauseDungeon);
  Press('Q');
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
}

TEST_F(ShellKeyboardTest, TypingTheReincarnatedName) {
  Shell.CurrentProgState = StateInReincarnate;
  ClearReincarnationName();
  EXPECT_EQ(std::string(Roster.ReincarnationName), std::string(26, '_'));
  // Tab starts the title; digits and '?' are not taken; Backspace takes back.
  Type("ANA");
  Press(KeyTab);
  Type("SEER9?");
  Press(KeyBackspace);
  EXPECT_EQ(std::string(Roster.ReincarnationName), "ANA____SEE" + std::string(16, '_'));
  EXPECT_EQ(Keyboard.ReincarnationNameTyped, 10);
  // A Tab within the title does nothing; 26 characters at most.
  Press(KeyTab);
  Type(std::string(30, 'X'));
  EXPECT_EQ(std::string(Roster.ReincarnationName), "ANA____SEE" + std::string(16, 'X'));
  EXPECT_EQ(Shell.CurrentProgState, StateInReincarnate);
}

TEST_F(ShellKeyboardTest, TypingTheSaveName) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  MakeSaveSlotPaths();
  DiscoveryFreeText(Discovery.SaveSlotLabels[2]);
  Discovery.SaveSlotLabels[2] = DiscoveryCopyText("OLD NAME");
  Shell.CurrentProgState = StateSavingDisplay;
  SelectSaveSlot(0);
  EXPECT_EQ(std::string(Keyboard.SaveName), std::string(32, '_'));

  // Moving onto a labelled slot loads its label.
  Press(KeyDown);
  Press(KeyDown);
  EXPECT_EQ(Discovery.SelectedSaveSlot, 2);
  EXPECT_EQ(std::string(Keyboard.SaveName), "OLD NAME" + std::string(24, '_'));
  EXPECT_EQ(Keyboard.SaveNameTyped, 8);
  // Backspace, then characters the name takes and some it does not.
  Press(KeyBackspace);
  Press(KeyBackspace);
  Press(KeyBackspace);
  Press(KeyBackspace);
  Type("NEW");
  Press('9');
  Press('?');
  Press('+');
  Press(KeyTab);
  EXPECT_EQ(std::string(Keyboard.SaveName), "OLD NEW9?" + std::string(23, '_'));
  // Never more than 32 characters.
  Type(std::string(40, 'Z'));
  EXPECT_EQ(Keyboard.SaveNameTyped, 32);
  EXPECT_EQ(std::string(Keyboard.SaveName), "OLD NEW9?" + std::string(23, 'Z'));
  for (int i = 0; i < 24; ++i) Press(KeyBackspace);
  Type("AB");
  EXPECT_EQ(std::string(Keyboard.SaveName), "OLD NEW9AB" + std::string(22, '_'));
  // Home and End go to the first and last slot.
  Press(KeyEnd);
  EXPECT_EQ(Discovery.SelectedSaveSlot, 7);
  Press(KeyDown);
  EXPECT_EQ(Discovery.SelectedSaveSlot, 7);
  Press(KeyHome);
  EXPECT_EQ(Discovery.SelectedSaveSlot, 0);
  EXPECT_EQ(Keyboard.SaveNameTyped, 0);
  // Return with nothing typed does nothing.
  Press(KeyReturn);
  EXPECT_EQ(Shell.CurrentProgState, StateSavingDisplay);
  // Return saves under the name, cut at its first underscore.
  Type("KEEP");
  Press(KeyReturn);
  EXPECT_EQ(Shell.CurrentProgState, StateSavingInit);
  EXPECT_EQ(std::string(GameModule->saveDescription), "KEEP");
  EXPECT_EQ(std::string(Shell.SaveFilePath), std::string(Discovery.SaveSlotPaths[0]));
}

TEST_F(ShellKeyboardTest, TheCharacterSheetKeys) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  PartyRecord& party = GameModule->party;
  // The sample starts with one champion.
  ASSERT_NE(party.members[0], nullptr);
  ASSERT_GT(party.members[0]->health, 0);
  ASSERT_EQ(party.members[1], nullptr);
  Shell.CurrentProgState = StateInDungeon;
  Press(GameSettings.keys[KeyViewCycle]);
  EXPECT_EQ(Shell.CurrentProgState, StateInCharacter);
  EXPECT_EQ(Shell.SheetMember, party.members[0]);
  // Tab on the last living member closes the sheet.
  Press(GameSettings.keys[KeyViewCycle]);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  // A member's own key opens the sheet and, pressed again, closes it; an
  // empty slot's key does nothing.
  Press(GameSettings.keys[KeyViewChar2]);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  Press(GameSettings.keys[KeyViewChar1]);
  EXPECT_EQ(Shell.CurrentProgState, StateInCharacter);
  Press(GameSettings.keys[KeyViewChar2]);
  EXPECT_EQ(Shell.CurrentProgState, StateInCharacter);
  Press(GameSettings.keys[KeyViewChar1]);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  // The caster keys choose a living member only.
  party.caster = nullptr;
  Press(GameSettings.keys[KeyRuneChar2]);
  EXPECT_EQ(party.caster, nullptr);
  Press(GameSettings.keys[KeyRuneChar1]);
  EXPECT_EQ(party.caster, party.members[0]);
}

}  // namespace
