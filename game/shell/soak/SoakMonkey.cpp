#include "game/shell/soak/SoakMonkey.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <random>

#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/soak/SoakScreen.h"
#include "game/shell/soak/SoakScreenNames.h"
#include "game/shell/states/ProgStates.h"
#include "module/GameTickLength.h"
#include "module/VyrModuleRecords.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("SoakMonkey")

namespace {

using namespace SoakScreen;

constexpr int QuittingTemperOneIn = 20;
constexpr int PartySize = 4;
constexpr int DoorWaits = 40;  // of 10 frames: the doors take about 200 at 16 ms

// Keys a player's hands reach: Return, Tab, Backspace, Space, the arrows and
// the block above them, digits, letters, the keypad and F1 to F12. Esc
// pauses, but on the lost game's picture it closes the window: it is
// pressed blind only by a temper that may quit.
struct KeyList {
  std::array<int, 72> keys{};
  size_t count = 0;
};
constexpr KeyList PlainKeyList = [] {
  KeyList list;
  for (const int key : {KeyReturn, KeyTab, KeyBackspace, KeySpace, KeyLeft, KeyUp, KeyRight, KeyDown, KeyPageUp,
                        KeyPageDown, KeyEnd, KeyHome, KeyInsert, KeyDelete}) {
    list.keys[list.count++] = key;
  }
  const auto run = [&list](uint32_t first, uint32_t last) {
    for (uint32_t key = first; key <= last; ++key) list.keys[list.count++] = static_cast<int>(key);
  };
  run(KeyDigit0, KeyDigit9);
  run(KeyLetterA, KeyLetterZ);
  run(KeyPad0, KeyPad9);
  run(KeyF1, KeyF12);
  return list;
}();
// A list shorter than its size would press key 0; longer fails to compile.
static_assert(PlainKeyList.count == PlainKeyList.keys.size(), "PlainKeys: the list and its size differ");
constexpr std::array<int, 72> PlainKeys = PlainKeyList.keys;
// With Ctrl: record, save, a screenshot and two that mean nothing (Ctrl+Q
// quits: only a quitting temper presses it).
const int CtrlKeys[] = {KeyLetterR, KeyLetterS, KeyLetterP, KeyLetterA, KeyLetterZ};
constexpr int CtrlQuitOneIn = 3000;
// Movement, with the keys a player is told of: forward, back and the turns
// on the cursor keys and on the keypad, and the keypad's steps aside.
const int WalkKeys[] = {KeyUp,   KeyUp,   KeyUp,   KeyDown, KeyLeft, KeyRight,
                        KeyPad1, KeyPad3, KeyPad4, KeyPad6, KeyPad5, KeyPad2};
// The runes 5 to 9 and 0.
const int RuneKeys[] = {KeyDigit5, KeyDigit6, KeyDigit7, KeyDigit8, KeyDigit9, KeyDigit0};
// The mirror screens' endings: resurrect, reincarnate, and the cancelling
// roads (the lower area, the exit, the reincarnation screen's exit).
enum MirrorEnding {
  EndResurrect,
  EndReincarnate,
  EndCancel,
  EndExit,
  EndReincarnationExit,
  MirrorEndingCount
};
constexpr int32_t LastBackpackBox = CharacterSlotCount - 1;
// Every third visit to the sheet ends by taking something out of a
// container; its choices come from a generator of their own.
constexpr int64_t ContainerSheetEvery = 3;
constexpr uint32_t ContainerSeedMix = 0x9e3779b9u;
constexpr int ContainerWait = 4, ContainerSettle = 40;
// Where a container comes from: the corner at the party's feet on the
// left or the right, the sheath (None), or drawn.
enum class Feet { Left, Right, None, Drawn };

// The longest frame is just over one tick of the world, so that each frame
// runs a tick (the time over a tick is dropped).
constexpr int LongestFrameMilliseconds = 170;
static_assert(LongestFrameMilliseconds > TickMilliseconds);
const int FrameMilliseconds[] = {16, 50, 100, LongestFrameMilliseconds};

MonkeyTemper DrawTemper(std::mt19937& random) {
  MonkeyTemper temper;
  temper.mayQuit = random() % QuittingTemperOneIn == 0;
  temper.frameMs = FrameMilliseconds[random() % std::size(FrameMilliseconds)];
  return temper;
}

class Monkey {
 public:
  explicit Monkey(uint32_t seed)
      : random_(seed), temper_(DrawTemper(random_)), containerRandom_(seed ^ ContainerSeedMix) {}

  std::string Script(uint32_t seed, int64_t frames) {
    VYR_TRACE(seed);
    script_ = utilFormat("# soak seed %u, %lld frames of %d ms%s\n", seed,
                         static_cast<long long>(frames), temper_.frameMs,
                         temper_.mayQuit ? ", may quit" : "");
    Enter();
    // Early and by the menu key, so that a lost game can be restarted.
    Save(true);
    // Then what lies at the party's feet, on either side, into the action
    // hand and out of it, while the party is still on the entrance, once
    // the save's screens have closed.
    Wait(ContainerSettle);
    Key(KeyF1);
    Wait(ContainerWait);
    TakeFromContainer(Feet::Left);
    TakeFromContainer(Feet::Right);
    InState(StateInCharacter, [&] { Click(SheetExit); });
    Wait(ContainerWait);
    while (frames_ < frames) Episode();
    return script_;
  }

 private:
  // --- Draws --------------------------------------------------------------
  int Below(int limit) { return static_cast<int>(random_() % static_cast<uint32_t>(limit)); }
  int Between(int least, int most) { return least + Below(most - least + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, size_t N>
  const T& Pick(const T (&choices)[N]) {
    return choices[Below(static_cast<int>(N))];
  }
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return choices[Below(static_cast<int>(N))];
  }
  SoakPoint AnyPoint() { return SoakPoint{Below(GameAreaWidth), Below(GameAreaHeight)}; }
  SoakPoint PointIn(const SoakArea& area) {
    return SoakPoint{Between(area.left, area.right - 1), Between(area.top, area.bottom - 1)};
  }

  // --- Script lines ---------------------------------------------------------
  // One event a pass: a line is a frame, a wait of N frames N + 1.
  void Line(const std::string& line, int64_t frames = 1) {
    script_ += line + "\n";
    ++events_;
    frames_ += frames;
  }
  void Wait(int frames) { Line(utilFormat("wait %d", frames), frames + 1); }
  void Key(int code) {
    Line(utilFormat("key %d", code));
    Line(utilFormat("keyup %d", code));
  }
  // A key pressed whatever the screen. Return on the notice that the saved
  // game to restart is gone closes the game: its OK is pressed first.
  void BlindKey(int code) {
    if (code == KeyReturn && !temper_.mayQuit) {
      InState(StateCantResumeEnd, [&] { Click(CentredOk); });
    }
    Key(code);
  }
  void Move(SoakPoint point) { Line(SoakMove(point)); }
  void Click(SoakPoint point) {
    Move(point);
    Line("ldown");
    Line("lup");
  }
  void Ctrl(int code) {
    Line(utilFormat("key %d", KeyCtrl));
    Key(code);
    Line(utilFormat("keyup %d", KeyCtrl));
  }
  // The events written by steps happen only in the program state given.
  // Guarded events are not counted as frames: mostly they are skipped.
  void InState(int32_t state, const std::function<void()>& steps) {
    const size_t at = script_.size();
    const int64_t eventsBefore = events_;
    const int64_t framesBefore = frames_;
    steps();
    script_.insert(at, utilFormat("ifstate %d %lld\n", state,
                                  static_cast<long long>(events_ - eventsBefore)));
    ++events_;  // the test itself, for a test around this one
    frames_ = framesBefore;
  }
  // Presses where the game could end it are made only in the state given,
  // where they cannot (unless the temper may quit).
  void Risking(bool quitPlace, int32_t safeState, const std::function<void()>& presses) {
    if (quitPlace && !temper_.mayQuit) {
      InState(safeState, presses);
    } else {
      presses();
    }
  }
  void SafeClick(SoakPoint point, int32_t safeState) {
    Risking(InQuitArea(point), safeState, [&] {
      Move(point);
      Line("ldown");
      if (Chance(20)) Wait(Between(1, 4));  // held a moment
      Line("lup");
    });
  }
  // Picked up here, put down there.
  void SafeDrag(SoakPoint from, SoakPoint to, int32_t safeState) {
    Risking(InQuitArea(from) || InQuitArea(to), safeState, [&] {
      Move(from);
      Line("ldown");
      Move(to);
      Line("lup");
    });
  }

  // --- What a player does ---------------------------------------------------
  // From the entrance into the dungeon, now and then after a look at the
  // saved games (there are none yet) or at the scroll's credits.
  void Enter() {
    Line(utilFormat("state %d", StateEntrace));
    Wait(Between(5, 40));
    const int road = Below(10);
    if (road == 0) {
      Click(EntranceResume);
      Wait(40);
      InState(StateCantResume, [&] { Key(KeyReturn); });
      Wait(30);
    } else if (road == 1) {
      Click(EntranceScroll);
      Wait(60);
      InState(StateUtility, [&] { Click(TabletCredits); });
      for (int screen = 0; screen < 3; ++screen) {  // description, hall, credits: any click
        Wait(Between(40, 120));
        Click(TabletCredits);
      }
      Wait(60);
      InState(StateUtility, [&] { Click(TabletEntrance); });
      Wait(60);
    } else if (road == 2) {
      Click(EntranceEnter);
    }
    InState(StateEntrace, [&] { Key(KeyReturn); });
    // While the doors open, and not a frame longer: at a slow pace a blind
    // wait let the party die before its first save, and without a saved
    // game a lost game can only be quit.
    Wait(2);
    for (int i = 0; i < DoorWaits; ++i) InState(StateEntranceEnter, [&] { Wait(10); });
  }

  void Episode() {
    const int roll = Below(100);
    if (roll < 25) {
      Chaos(Between(3, 20), false);
    } else if (roll < 40) {
      Walk(Between(3, 25));
    } else if (roll < 50) {
      Mirror();
    } else if (roll < 58) {
      Fight(Between(2, 10));
    } else if (roll < 66) {
      Sheet();
    } else if (roll < 71) {
      Save();
    } else if (roll < 78) {
      Idle(Between(200, 2500));
    } else if (roll < 82) {
      Sleep();
    } else if (roll < 87) {
      HoldCtrl();
    } else if (roll < 90) {
      Pause();
    } else if (roll < 94) {
      VisitMenu();
    } else if (roll < 96) {
      SoundLevels();
    } else {
      Record();
    }
    WatchTheEnd();
    if (Chance(50)) BackToPlay();
  }

  void Chaos(int actions, bool ctrlHeld) {
    for (int i = 0; i < actions; ++i) {
      ChaosAction(ctrlHeld);
      WatchTheEnd();
    }
  }

  void ChaosAction(bool ctrlHeld) {
    if (temper_.mayQuit && Below(CtrlQuitOneIn) == 0) {
      Ctrl(KeyLetterQ);
      return;
    }
    const int roll = Below(100);
    if (roll < 25) {
      SafeClick(AnyPoint(), StateInDungeon);
    } else if (roll < 35) {
      SafeDrag(AnyPoint(), AnyPoint(), StateInDungeon);
    } else if (roll < 42) {
      Move(AnyPoint());
      Line("rdown");
    } else if (roll < 67) {
      int key = Pick(PlainKeys);
      if (ctrlHeld && key == KeyLetterQ && !temper_.mayQuit) key = KeyLetterR;
      if (temper_.mayQuit && Below(40) == 0) key = KeyEscape;
      BlindKey(key);
    } else if (roll < 72) {
      if (ctrlHeld) {
        Key(Pick(CtrlKeys));
      } else {
        Ctrl(Pick(CtrlKeys));
      }
    } else {
      Wait(roll < 95 ? Between(1, 10) : Between(1, 120));
    }
  }

  void Walk(int steps) {
    for (int i = 0; i < steps; ++i) {
      if (Chance(70)) {
        Key(Pick(WalkKeys));
      } else {
        Click(Pick(Arrows));
      }
      Wait(Between(3, 20));
      WatchTheEnd();
    }
  }

  // Weapons and their attacks, the caster and the runes, cast or taken back.
  void Fight(int turns) {
    for (int i = 0; i < turns; ++i) {
      const int roll = Below(3);
      if (roll == 0) {
        SafeClick(PointIn(HandsArea), StateInDungeon);
        Wait(Between(1, 6));
        SafeClick(PointIn(HandsArea), StateInDungeon);
      } else if (roll == 1) {
        Key(KeyDigit1 + Below(PartySize));
        for (int rune = Between(1, 4); rune > 0; --rune) Key(Pick(RuneKeys));
        BlindKey(Chance(80) ? KeyReturn : KeyBackspace);
      } else {
        Click(PointIn(SpellArea));
      }
      Wait(Between(5, 40));
      WatchTheEnd();
    }
  }

  void OpenSheet() {
    const int roll = Below(4);
    if (roll == 0) {
      Key(KeyTab);
    } else if (roll == 1) {
      Click(PointIn(PortraitArea));
    } else {
      Key(KeyF1 + Below(PartySize));
    }
    Wait(Between(3, 10));
  }

  // The first member is always there.
  void OpenLeaderSheet() {
    Key(KeyF1);
    Wait(Between(3, 10));
  }

  void LeaveSheet() {
    InState(StateInCharacter, [&] { Click(SheetExit); });
    Wait(Between(2, 8));
  }

  // The party's things: worn, held, eaten, moved about, taken out of a
  // container.
  void Sheet() {
    OpenSheet();
    for (int i = Between(2, 15); i > 0; --i) {
      const int roll = Below(10);
      if (roll < 4) {
        SafeClick(PointIn(SheetArea), StateInCharacter);
      } else if (roll < 7) {
        SafeDrag(PointIn(SheetArea), PointIn(SheetArea), StateInCharacter);
      } else if (roll < 8) {
        SafeDrag(PointIn(SheetArea), SheetBox(SheetMouthBox), StateInCharacter);
      } else if (roll < 9) {
        Move(PointIn(SheetArea));
        Line("rdown");
      } else {
        Key(KeyF1 + Below(PartySize));
      }
      Wait(Between(2, 12));
      WatchTheEnd();
    }
    if (++sheets_ % ContainerSheetEvery == 0) TakeFromContainer();
    LeaveSheet();
  }

  // A container into the action hand, where its places show: what lies at
  // the party's feet (a trial dungeon's held container lies there), picked
  // up off the sheet, or the sheath's; then one of its places clicked (what
  // it holds into the mouse hand) and that put into one of the member's
  // places, or, off the sheet, laid down at the party's feet or thrown, the
  // leader's sheet opened again. Its choices and waits draw nothing from
  // the script's generator, so that the rest of a seed's script is what it
  // was without it. From the sheet, to the sheet.
  void TakeFromContainer(Feet feet = Feet::Drawn) {
    const auto below = [this](int32_t limit) {
      return static_cast<int32_t>(containerRandom_() % static_cast<uint32_t>(limit));
    };
    const auto chance = [&below] { return below(2) == 0; };
    const auto leaveSheet = [this] {
      InState(StateInCharacter, [&] { Click(SheetExit); });
      Wait(ContainerWait);
    };
    const auto openLeaderSheet = [this] {
      Key(KeyF1);
      Wait(ContainerWait);
    };
    if (feet == Feet::Drawn) feet = chance() ? (chance() ? Feet::Left : Feet::Right) : Feet::None;
    if (feet != Feet::None) {
      leaveSheet();
      // The left or the right corner at the party's feet.
      const int32_t x = feet == Feet::Left ? ViewFloor.left + 84 : ViewFloor.right - 84;
      InState(StateInDungeon, [&] { Click(SoakPoint{x, ViewFloor.top + 4}); });
      Wait(ContainerWait);
      openLeaderSheet();
      InState(StateInCharacter, [&] { Click(SheetBox(SlotActionHand)); });
    } else {
      InState(StateInCharacter, [&] {
        Click(SheetBox(SlotSheath));
        Click(SheetBox(SlotActionHand));
      });
    }
    const int32_t place = SheetContainerBox + below(SheetBoxCount - SheetContainerBox);
    const int32_t slot = below(CharacterSlotCount);
    const bool intoSlot = chance();
    InState(StateInCharacter, [&] {
      Click(SheetBox(place));
      if (intoSlot) Click(SheetBox(slot));
    });
    if (intoSlot || chance()) return;
    const SoakArea& where = chance() ? ViewFloor : ViewAir;
    const int32_t x = where.left + below(where.right - where.left);
    const int32_t y = where.top + below(where.bottom - where.top);
    leaveSheet();
    InState(StateInDungeon, [&] { Click(SoakPoint{x, y}); });
    Wait(ContainerWait);
    openLeaderSheet();
  }

  // Champions woken one after another from the mirror the party faces, or
  // from one it turns to: each one's things moved among its places, hands
  // and containers and looked at with the eye, then one of the endings.
  void Mirror() {
    for (int round = Between(1, 3); round > 0; --round) {
      for (int attempt = 0; attempt < 3; ++attempt) {
        InState(StateInDungeon, [&] {
          if (attempt > 0 || Chance(40)) {
            Key(Chance(50) ? KeyLeft : KeyRight);
            Wait(Between(2, 6));
          }
          Click(MirrorFace);
          Wait(Between(2, 6));
        });
      }
      for (int i = Between(0, 12); i > 0; --i) {
        InState(StateInMirror, [&] {
          MirrorMove();
          Wait(Between(1, 4));
        });
      }
      LeaveMirror(Below(MirrorEndingCount));
    }
  }

  // A click on one of the candidate's places, a container's place, the eye
  // or the mouth; now and then the sheath's container taken into the
  // action hand, where its places show.
  void MirrorMove() {
    const int roll = Below(100);
    if (roll < 45) {
      Click(SheetBox(Below(CharacterSlotCount)));
    } else if (roll < 65) {
      Click(SheetBox(SheetContainerBox + Below(SheetBoxCount - SheetContainerBox)));
    } else if (roll < 80) {
      Click(SheetBox(SheetEyeBox));
    } else if (roll < 85) {
      Click(SheetBox(SheetMouthBox));
    } else {
      Click(SheetBox(SlotSheath));
      Click(SheetBox(SlotActionHand));
    }
  }

  // The mirror screens left by an ending: the decision area and the exit
  // answer only an empty hand, and a container in the action hand covers
  // the area, so the hand is emptied into the backpack's last places and
  // the action hand's object put there first, again until the screens
  // close. A name typed on the reincarnation screen, by its keys or the
  // keyboard, is taken or left by its exit.
  void LeaveMirror(int ending) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      InState(StateInMirror, [&] {
        Click(SheetBox(LastBackpackBox - 2 * attempt));
        Click(SheetBox(SlotActionHand));
        Click(SheetBox(LastBackpackBox - 2 * attempt - 1));
        switch (ending) {
          case EndResurrect: Click(MirrorResurrect); break;
          case EndCancel: Click(MirrorCancel); break;
          case EndExit: Click(SheetExit); break;
          default: Click(MirrorReincarnate); break;
        }
        Wait(Between(1, 4));
      });
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
      InState(StateInReincarnate, [&] {
        TypeName();
        // A resurrection asked of a mirror that only reincarnates is taken
        // as a reincarnation.
        if (ending == EndReincarnate || ending == EndResurrect) {
          if (Chance(70)) {
            Click(ReincarnationDone);
          } else {
            Key(KeyReturn);
          }
        } else {
          Click(SheetExit);
        }
        Wait(Between(1, 4));
      });
    }
  }

  void TypeName() {
    for (int i = Between(1, 12); i > 0; --i) {
      const int roll = Below(10);
      if (roll < 6) {
        Click(SoakPoint{ReincarnationKey0.x + ReincarnationKeyStep * Below(ReincarnationKeyColumns),
                        ReincarnationKey0.y + ReincarnationKeyStep * Below(ReincarnationKeyRows)});
      } else if (roll < 8) {
        Key(KeyLetterA + Below(26));
      } else if (roll < 9) {
        Click(ReincarnationDelete);
      } else {
        Key(Chance(50) ? KeyTab : KeyBackspace);
      }
    }
    // At least one letter, so that DONE takes the name.
    Click(ReincarnationKey0);
  }

  // Into a slot, mostly one of the first three, under a typed name; the
  // menu opened by its key or from the leader's sheet. The first save is
  // never cancelled: a lost game never saved can only be quit.
  void Save(bool first = false) {
    if (first || Chance(70)) {
      Ctrl(KeyLetterS);
    } else {
      OpenLeaderSheet();
      InState(StateInCharacter, [&] { Click(SheetSave); });
    }
    Wait(Between(3, 10));
    InState(StateMenu, [&] { Click(MenuSaveGame); });
    Wait(Between(3, 8));
    const int slot = Chance(70) ? Below(3) : Below(SaveSlotCount);
    InState(StateSavingDisplay, [&] {
      Click(SoakPoint{SaveSlotLine0.x, SaveSlotLine0.y + SaveSlotLineStep * slot});
    });
    for (int i = Chance(50) ? Between(1, 10) : 0; i > 0; --i) {
      InState(StateSavingDisplay, [&] { Key(KeyBackspace); });
    }
    for (int i = Between(1, 8); i > 0; --i) {
      InState(StateSavingDisplay, [&] { Key(KeyLetterA + Below(26)); });
    }
    if (first || Chance(90)) {
      InState(StateSavingDisplay, [&] { Key(KeyReturn); });
      Wait(Between(20, 40));
      InState(StateSaved, [&] {
        if (Chance(50)) {
          Key(KeyReturn);
        } else {
          Click(SavedOk);
        }
      });
    } else {
      InState(StateSavingDisplay, [&] { Click(SaveCancel); });
      Wait(Between(3, 8));
    }
    // Where saving was refused the menu is still open.
    InState(StateMenu, [&] { Click(MenuCancel); });
    Wait(Between(2, 6));
    LeaveSheet();
  }

  // Long waits in which monsters come; a lost game is restarted between.
  void Idle(int frames) {
    while (frames > 0) {
      const int chunk = std::min(frames, Between(60, 250));
      Wait(chunk);
      frames -= chunk;
      WatchTheEnd();
    }
  }

  // After a lost game: RESTART THIS GAME and, once it is loaded, OK. Looked
  // for after every action: at a slow pace the end screen shows for a few
  // dozen frames only, between its credits. Where the restored game's file
  // is missing, its notice's OK leads to the credits.
  void WatchTheEnd() {
    if (Chance(10)) {  // first a look at the hints (left with DONE)
      InState(StateEndOfGame2, [&] {
        Click(EndOracle);
        Wait(Between(40, 200));
      });
    }
    InState(StateEndOfGame2, [&] {
      Click(EndRestart);
      Wait(Between(20, 60));
    });
    InState(StateResume, [&] {
      if (Chance(50)) {
        Key(KeyReturn);
      } else {
        Click(CentredOk);
      }
    });
    InState(StateCantResumeEnd, [&] { Click(CentredOk); });
  }

  // A player who finds a screen open goes back to play: the menus closed,
  // the pause ended, the oracle and the scroll left, now and then the
  // sheet too. Each acts in its state only, one after another.
  void BackToPlay() {
    InState(StateSavingDisplay, [&] { Click(SaveCancel); });
    InState(StateMenu, [&] { Click(MenuCancel); });
    InState(StateSaved, [&] { Key(KeyReturn); });
    InState(StateSound, [&] { Key(KeyReturn); });
    for (const int32_t paused : {StatePauseDungeon, StatePauseCharacter, StatePauseSleep}) {
      InState(paused, [&] { Key(KeyLetterA + Below(26)); });
    }
    InState(StateCantResume, [&] { Key(KeyReturn); });
    InState(StateUtilityOracleDisplay, [&] { Click(OracleSlotsCancel); });
    for (const int32_t oracle : {StateUtilityOracle, StateUtilityOracleDisplayHint}) {
      InState(oracle, [&] {
        Click(OracleDone);
        Wait(40);
      });
    }
    for (const int32_t scroll : {StateUtilityDescription, StateUtilityHall, StateUtilityCredits}) {
      InState(scroll, [&] {
        Click(TabletCredits);
        Wait(40);
      });
    }
    InState(StateUtility, [&] {
      Click(TabletEntrance);
      Wait(40);
    });
    InState(StateEntrace, [&] { Key(KeyReturn); });
    if (Chance(30)) LeaveSheet();
    LeaveMirror(Below(MirrorEndingCount));
  }

  void Sleep() {
    OpenLeaderSheet();
    InState(StateInCharacter, [&] { Click(SheetSleep); });
    Idle(Between(60, 400));
    if (Chance(30)) {  // a pause in the sleep
      InState(StateSleep, [&] { Key(KeyEscape); });
      Wait(Between(10, 100));
      InState(StatePauseSleep, [&] { Key(KeySpace); });
    }
    Idle(Between(60, 1200));
    InState(StateSleep, [&] {
      if (Chance(50)) {
        Key(KeySpace);
      } else {
        Click(PointIn(SheetArea));
      }
    });
    LeaveSheet();
  }

  // Ctrl held across other keys and clicks.
  void HoldCtrl() {
    Line(utilFormat("key %d", KeyCtrl));
    Chaos(Between(2, 10), true);
    Line(utilFormat("keyup %d", KeyCtrl));
  }

  void Pause() {
    const bool onSheet = Chance(30);
    if (onSheet) OpenSheet();
    const int32_t state = onSheet ? StateInCharacter : StateInDungeon;
    InState(state, [&] { Key(KeyEscape); });
    Wait(Between(10, 300));
    Key(KeyLetterA + Below(26));
    if (onSheet) LeaveSheet();
  }

  // The game menu opened and left, or its save slots looked at.
  void VisitMenu() {
    Ctrl(KeyLetterS);
    Wait(Between(3, 30));
    if (Chance(50)) {
      InState(StateMenu, [&] { Click(MenuSaveGame); });
      Wait(Between(3, 30));
      InState(StateSavingDisplay, [&] { Click(SaveCancel); });
      Wait(Between(3, 10));
    }
    InState(StateMenu, [&] { Click(MenuCancel); });
    Wait(Between(2, 6));
  }

  void SoundLevels() {
    OpenLeaderSheet();
    InState(StateInCharacter, [&] { Click(SheetSound); });
    Wait(Between(3, 10));
    for (int i = Between(1, 4); i > 0; --i) {
      const int level = Below(8);
      const int column = Below(2) * SoundMusicColumn;
      InState(StateSound, [&] {
        Click(SoakPoint{SoundLevel0.x + column, SoundLevel0.y - SoundLevelStep * level});
      });
      Wait(Between(2, 10));
    }
    InState(StateSound, [&] { Key(KeyReturn); });
    Wait(Between(2, 6));
    LeaveSheet();
  }

  // A recording, which starts from the game saved and loaded again.
  void Record() {
    Ctrl(KeyLetterR);
    Walk(Between(2, 10));
    Ctrl(KeyLetterR);
  }

  std::mt19937 random_;
  MonkeyTemper temper_;
  std::mt19937 containerRandom_;
  int64_t sheets_ = 0;
  std::string script_;
  int64_t frames_ = 0;
  int64_t events_ = 0;
};

}  // namespace

MonkeyTemper MonkeyTemperOf(uint32_t seed) {
  std::mt19937 random(seed);
  return DrawTemper(random);
}

std::string MonkeyScript(uint32_t seed, int64_t frames) {
  VYR_TRACE(seed);
  return Monkey(seed).Script(seed, frames);
}
