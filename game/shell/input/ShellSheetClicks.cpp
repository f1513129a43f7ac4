/*
 * Carries out clicks on the character sheet, the mirror screen and the reincarnation keyboard.
 * Each handler compares the pointer in Mouse with bitmap areas and sheet points, then moves items,
 * changes the sheet member or leader, or switches the program state. One press may run through
 * several tests, and an early step can change the state or the member, so the handlers check both
 * again before going on. Items travel between party.mouseItem and a slot or container, followed by
 * new stats. The mirror leads to an immediate resurrection, to the keyboard or to CancelMirror.
 */
#include "game/shell/input/ShellSheetClicks.h"

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataSheetBoxes.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEquipment.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/VyrMediaSound.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/panels/ShellCharacterSheet.h"
#include "game/shell/input/ShellDungeonClicks.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/panels/ShellModuleSounds.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/panels/ShellTexts.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellSheetClicks")

namespace {

constexpr int32_t HandFittedSlots = 13;  // the slots 0-12 take only what fits them
constexpr int32_t SlottedCapacity = 8;
constexpr int32_t FoodBonus = 0, WaterBonus = 1;
constexpr int CannotSleepString = 100;
// Free-form containers: how far inside the area a drop must be, how far
// for a pick, the drop's stored offsets and the drawn icon's box.
constexpr int32_t DropInset = 28, PickInset = 12;
constexpr int32_t DropOffsetX = -67, DropOffsetY = 79;
constexpr int32_t IconLeft = 307, IconRight = 339, IconTop = 161, IconBottom = 193;
// Map buttons of the item view.
constexpr int32_t MapButtonLeft = 38, MapButtonStep = 30, MapButtonWidth = 14;
constexpr int32_t MapButtonTop = 126, MapButtonBottom = 140;
constexpr int32_t MarkedMappingTimer = 3;
// The mirror's decision area and the reincarnation keyboard.
constexpr int32_t DecisionSplitY = 120, ResurrectSplitX = 115;
constexpr int32_t FullPower = 100;
constexpr int32_t DoneLeft = 186, DoneRight = 224, ButtonTop = 124, ButtonBottom = 142;
constexpr int32_t DeleteRight = 144, KeysLeft = 6, KeysRight = 224, KeysTop = 62, KeysBottom = 120;
constexpr int32_t KeySize = 20, NextFieldColumn = 10;
constexpr const char* ThirdRowKeys = "VWXYZ,.;: ";

struct Area {
  int32_t left, top, right, bottom;  // right and bottom exclusive
  bool Holds(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// A bitmap of the sheet where it is drawn: at its own offsets from the
// view's corner.
Area BitmapArea(BitmapDefinition* bitmap) {
  // The empty area holds no point, so a bitmap that is not there cannot be hit.
  if (bitmap == nullptr) return Area{0, 0, 0, 0};
  const int32_t left = ScreenLayout.DungeonView.x + BitmapOffsetX(bitmap);
  const int32_t top = ScreenLayout.DungeonView.y + BitmapOffsetY(bitmap);
  return Area{left, top, left + BitmapWidth(bitmap), top + BitmapHeight(bitmap)};
}

bool OnBitmap(InventoryGraphic which) {
  return BitmapArea(InventoryBitmap(which)).Holds(Mouse.PointerX, Mouse.PointerY);
}

bool OnSheetPoint(int32_t index) { return SheetPointHolds(index, Mouse.PointerX, Mouse.PointerY); }

// What a member carries and who leads can both affect stats, so the current leader is worked out
// along with the given member. Either may be null.
void RecalculateWithLeader(VyrModule& module, CharacterRecord* member) {
  if (member != nullptr) module.CalculateAllStats(member);
  if (module.party.leader != nullptr) module.CalculateAllStats(module.party.leader);
}

ObjectDefinition* ActionHandType(const VyrModule& module, const CharacterRecord* member) {
  return module.ItemObject(member->slots[SlotActionHand]);
}

// The equipment boxes of the sheet member: an object in the hand goes only
// into a box it fits.
bool ClickOnEquipment(VyrModule& module, CharacterRecord* member) {
  const int16_t held = module.party.mouseItem;
  for (int32_t slot = 0; slot < CharacterSlotCount; ++slot) {
    if (!OnSheetPoint(slot)) continue;
    // Slots from 13 up take any object, and an empty hand passes every box, which is how an item
    // is taken out. A misfit leaves hand and slot as they were.
    if (held > 0 && slot < HandFittedSlots && !ObjectFitsSlot(slot, module.ItemObject(held)))
      continue;
    BackpackSwapWithMouse(member, slot);
    // Stopping at the first box that takes the click keeps one press to one swap.
    return true;
  }
  return false;
}

void ClickOnSpellBook(VyrModule& module, CharacterRecord* member) {
  PartyRecord& party = module.party;
  if (party.mouseItem <= 0 || !OnBitmap(InventoryViewItem)) return;
  StandardItemData* book = StandardDataOf(member->slots[SlotActionHand]);
  const StandardItemData* runes = StandardDataOf(party.mouseItem);
  if (book == nullptr || runes == nullptr) return;
  const int32_t before = book->runes;
  // The runes are merged bit by bit and the held item stays in the hand: a book with 5 and an item
  // with 3 give 7. The sound plays only if the book gained a rune, so a repeat is silent.
  book->runes |= runes->runes;
  if (book->runes != before) MakeSoundCentre(module.audioMisc[MiscSoundAddRune]);
}

// Button k starts at 38 + 30 * k from the view's left edge and is 14 wide. An x of 70 lies in 68
// to 81 and so hits button 1; an x of 60 falls in the gap and hits none.
void ClickOnMapButtons(VyrModule& module) {
  const Area view = BitmapArea(InventoryBitmap(InventoryViewItem));
  const int32_t x = Mouse.PointerX - view.left, y = Mouse.PointerY - view.top;
  if (y < MapButtonTop || y >= MapButtonBottom) return;
  PartyRecord& party = module.party;
  for (int32_t k = 0; k < MappingTimerCount; ++k) {
    const int32_t left = MapButtonLeft + MapButtonStep * k;
    if (x < left || x >= left + MapButtonWidth) continue;
    int32_t& timer = party.mappingTimers[k];
    // Any value other than 0 counts as on and is switched off; 0 becomes -1.
    timer = timer == 0 ? -1 : 0;
    // Only switching this button on stores the party's place and facing. Switching it off leaves
    // the mark as it was.
    if (k == MarkedMappingTimer && timer == -1) {
      party.markedPosition = MarkedPosition{party.x, party.y, party.level, party.facing};
    }
  }
}

// The object in the action hand decides what the view beside the boxes responds to. The roles are
// tried in order, so an object with two of them acts as the first.
void ClickOnActionHand(VyrModule& module, CharacterRecord* member) {
  const int16_t item = member->slots[SlotActionHand];
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr) return;
  if (HasRole(GameData, type, ObjectRole::Container)) {
    if (OnBitmap(InventoryViewStats)) MouseLButtonDownInContainer(item);
  } else if (HasRole(GameData, type, ObjectRole::SpellBook)) {
    ClickOnSpellBook(module, member);
  } else if (HasRole(GameData, type, ObjectRole::MappingDevice)) {
    ClickOnMapButtons(module);
  }
}

bool SleepPrevented(VyrModule& module) {
  const PartyRecord& party = module.party;
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(party.x, party.y, party.level); item > 0;
       item = module.NextOnChain(item, steps)) {
    const ItemRecord& record = module.items[item];
    // The role is tested before Floor() reads the data, so that only an object with this role is
    // read as a floor record. An inactive one does not keep the party awake.
    if (record.data != nullptr &&
        HasRole(GameData, module.ItemObject(item), ObjectRole::PreventsSleep) &&
        record.Floor()->inactive == 0) {
      return true;
    }
  }
  return false;
}

// A refused sleep gives only the message: the state, the weapon menu and the count of sleeps
// change only when the party really goes to sleep.
void Sleep(VyrModule& module) {
  VYR_TRACE();
  if (SleepPrevented(module)) {
    AddMessage(GetString(CannotSleepString), MessageColourAction);
    return;
  }
  const PartyRecord& party = module.party;
  MakeSoundXYZ(module.audioParty[AudioSleep], party.x, party.y, party.level, false, false, 0,
               nullptr, false);
  ChangeProgState(StateSleep);
  module.party.weaponMenuMember = nullptr;
  ++module.party.counters[CounterSleeps];
}

void ClickOnMouth(VyrModule& module) {
  const ObjectDefinition* type = module.ItemObject(module.party.mouseItem);
  // An empty hand presses the mouth, and the flag lasts until the button is released.
  if (type == nullptr) {
    Mouse.MouthPressed = true;
    return;
  }
  // An object with neither bonus is not edible and the click has no effect.
  if (type->bonuses[FoodBonus] == 0 && type->bonuses[WaterBonus] == 0) return;
  // The timer is reset before the change of state, so that consuming starts from its beginning. An
  // object with both bonuses above 0 counts as food.
  Shell.StateTimer = 0;
  ChangeProgState(type->bonuses[FoodBonus] > 0 ? StateConsumeFood : StateConsumeWater);
}

// The party boxes on the sheet: the portrait side closes the sheet or
// shows another member; the sheet member's name side makes it the leader.
bool ClickOnPartyBox(VyrModule& module) {
  int32_t offset = 0;
  const int32_t box = PartyBoxUnderPointer(&offset);
  if (box < 0) return false;
  CharacterRecord* member = module.party.members[box];
  // An empty place or a member without health does not react to a click.
  if (!HasHealth(member)) return false;
  if (offset > PortraitFrom) {
    if (member == Shell.SheetMember) {
      ChangeProgState(StateInDungeon);
    } else {
      Shell.SheetMember = member;
    }
    return true;
  }
  if (member != Shell.SheetMember) return false;
  // The former leader is kept because both members' stats need working out: the old one is passed
  // on, and the new one is reached through party.leader.
  CharacterRecord* old = module.party.leader;
  module.party.leader = member;
  RecalculateWithLeader(module, old);
  return true;
}

// Leaving the mirror undecided: the provisional member goes, the mirror and
// its objects stay as they were.
void CancelMirror(VyrModule& module) {
  VYR_TRACE();
  PartyRecord& party = module.party;
  // The references to the provisional member are cleared after the removal and before the state
  // changes, so that the dungeon state does not start with a member who is gone.
  CancelCharacterFromMirror();
  Shell.SheetMember = nullptr;
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
  ChangeProgState(StateInDungeon);
}

// Roster.MirrorItem is used unchecked; MouseLButtonDownInMirror makes sure that it is set. Below
// the split line, from 121 down, the click declines the choice.
void ClickOnDecision(VyrModule& module) {
  const Area area = BitmapArea(InventoryBitmap(InventoryViewStats));
  const int32_t rx = Mouse.PointerX - area.left, ry = Mouse.PointerY - area.top;
  if (ry > DecisionSplitY) {
    CancelMirror(module);
    return;
  }
  // Only a mirror that offers both splits the area.
  const ObjectDefinition* mirror = module.ItemObject(Roster.MirrorItem->number);
  // A mirror with a single offer gives it over the whole upper part, wherever the click falls.
  // With both on offer, rx 100 resurrects and rx 115 reincarnates.
  const bool resurrect =
      HasRole(GameData, mirror, ObjectRole::ResurrectOnlyMirror) ||
      (!HasRole(GameData, mirror, ObjectRole::ReincarnateOnlyMirror) && rx < ResurrectSplitX);
  if (resurrect) {
    TakeCharacterFromMirror(false, false, FullPower);
    ChangeProgState(StateInDungeon);
    return;
  }
  // The name is emptied before the keyboard opens, so that letters typed at an earlier mirror do
  // not remain.
  ClearReincarnationName();
  ChangeProgState(StateInReincarnate);
}

}  // namespace

void MouseLButtonDownInCharacter(PlatformWindow*) {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  VyrModule* module = GameModule;
  CharacterRecord* member = Shell.SheetMember;
  if (module == nullptr || GameData == nullptr) return;
  RunPanelChecks();
  // The state is read after the panel checks, so a check that leaves the sheet also ends the
  // click.
  if (member == nullptr || Shell.CurrentProgState != StateInCharacter) return;
  ClickOnEquipment(*module, member);
  ClickOnPartyBox(*module);
  // A party box or an object's action can close the sheet; the icons below must not act on a
  // screen that is no longer shown.
  if (Shell.CurrentProgState != StateInCharacter) return;
  // A conversion's action may have sent the member into a mirror.
  member = Shell.SheetMember;
  if (member == nullptr) return;
  ClickOnActionHand(*module, member);
  // From here on the tests exclude one another, so a press changes the state at most once even if
  // areas overlap.
  if (OnBitmap(InventoryIconExit)) {
    ChangeProgState(StateInDungeon);
  } else if (OnBitmap(InventoryIconSound)) {
    ChangeProgState(StateSound);
  } else if (OnBitmap(InventoryIconSleep)) {
    Sleep(*module);
  } else if (OnBitmap(InventoryIconSave)) {
    ChangeProgState(StateMenu);
  } else if (OnSheetPoint(EyePoint)) {
    MouseLButtonDownExamine();
  } else if (OnSheetPoint(MouthPoint)) {
    ClickOnMouth(*module);
  }
}

void MouseRButtonDownInCharacter(PlatformWindow*) {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  // Turning a marching figure comes first and uses up the click, else the same press would also
  // close the sheet.
  if (TurnMarchingFigureUnderPointer()) return;
  int32_t offset = 0;
  const int32_t box = PartyBoxUnderPointer(&offset);
  CharacterRecord* member = box >= 0 ? module->party.members[box] : nullptr;
  // Another living member's box switches the sheet to that member. The shown member's own box, an
  // empty one or any other place closes it.
  if (HasHealth(member) && member != Shell.SheetMember) {
    Shell.SheetMember = member;
  } else {
    ChangeProgState(StateInDungeon);
  }
}

void MouseLButtonUpInCharacter(PlatformWindow*) {
  VYR_TRACE();
  CharacterRecord* member = Shell.SheetMember;
  // Only the release that ends a look through the eye clears the level marks, so they stay visible
  // for as long as the button is held.
  if (!Mouse.ExaminePressed || member == nullptr) return;
  for (uint8_t& flag : member->levelGained) flag = 0;
  for (uint8_t& flag : member->levelLost) flag = 0;
}

void MouseLButtonDownExamine() {
  VYR_TRACE();
  Mouse.ExaminePressed = true;
  ExamineMouseItem(Shell.SheetMember);
}

void MouseLButtonDownInContainer(int16_t container) {
  VYR_TRACE(container);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(container) : nullptr;
  StandardItemData* data = StandardDataOf(container);
  // Objects without standard data, contents or capacity cannot be opened, and the click is
  // ignored.
  if (data == nullptr || data->contents == nullptr || type->capacity <= 0) return;
  PartyRecord& party = module->party;
  const int32_t x = Mouse.PointerX, y = Mouse.PointerY;
  // Containers with exactly eight places show fixed boxes; other sizes show their contents freely
  // placed in the area.
  if (type->capacity == SlottedCapacity) {
    for (int32_t box = 0; box < SlottedCapacity; ++box) {
      if (!OnSheetPoint(ContainerFirstPoint + box)) continue;
      if (party.mouseItem > 0 && !module->DoesItemFitInContainer(party.mouseItem, container))
        continue;
      // One exchange serves all cases: an empty hand takes the item out, an empty box receives the
      // held one, and two items change places.
      const int16_t held = party.mouseItem;
      party.mouseItem = data->contents[box];
      data->contents[box] = held;
      RecalculateWithLeader(*module, Shell.SheetMember);
    }
    return;
  }
  const Area area = BitmapArea(InventoryBitmap(InventoryViewStats));
  const int32_t viewX = ScreenLayout.DungeonView.x, viewY = ScreenLayout.DungeonView.y;
  if (party.mouseItem > 0) {
    // The margin keeps a dropped icon well within the picture: an area from 200 to 400 takes drops
    // from 228 to 372.
    if (x < area.left + DropInset || x > area.right - DropInset || y < area.top + DropInset ||
        y > area.bottom - DropInset) {
      return;
    }
    if (!module->DoesItemFitInContainer(party.mouseItem, container)) return;
    // The item goes into the first free place. If there is none, it stays in the hand.
    for (int32_t slot = 0; slot < type->capacity; ++slot) {
      if (data->contents[slot] != 0) continue;
      // Only a standard object has display offsets: another kind's record
      // would be written over.
      StandardItemData* item = StandardDataOf(party.mouseItem);
      if (item != nullptr) {
        // The offsets rely on the narrowing to eight bits. A drop 323 across and 98 down from the
        // view's corner gives 256 and 177, stored as 0 and -79. The pick below then looks between
        // 307 and 339 across and 82 and 114 down, with the drop point in the middle. This holds
        // for drops 195 to 450 across and 49 to 304 down.
        item->pixelX = static_cast<int8_t>(x - viewX + DropOffsetX);
        item->pixelY = static_cast<int8_t>(y - viewY + DropOffsetY);
      }
      data->contents[slot] = party.mouseItem;
      party.mouseItem = 0;
      RecalculateWithLeader(*module, Shell.SheetMember);
      return;
    }
    return;
  }
  if (x < area.left + PickInset || x > area.right - PickInset || y < area.top + PickInset ||
      y > area.bottom - PickInset) {
    return;
  }
  // The search runs from the last slot down, so where icons overlap, the item in the higher slot
  // is taken.
  for (int32_t slot = type->capacity - 1; slot >= 0; --slot) {
    const int16_t item = data->contents[slot];
    // Empty places are passed over; taking an item out leaves a gap that the next drop fills.
    if (module->ItemObject(item) == nullptr) continue;
    // A content of another kind lies at the picture's origin, where it shows.
    const StandardItemData* content = StandardDataOf(item);
    const int32_t dx = content != nullptr ? content->pixelX : 0,
                  dy = content != nullptr ? content->pixelY : 0;
    if (x > viewX + dx + IconLeft && x < viewX + dx + IconRight && y > viewY + dy + IconTop &&
        y < viewY + dy + IconBottom) {
      party.mouseItem = item;
      data->contents[slot] = 0;
      RecalculateWithLeader(*module, Shell.SheetMember);
      return;
    }
  }
}

void MouseLButtonDownInMirror(PlatformWindow*) {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  VyrModule* module = GameModule;
  CharacterRecord* member = Shell.SheetMember;
  if (module == nullptr || GameData == nullptr || member == nullptr) return;
  // A conversion's action may take the game off the mirror screen (save,
  // quit, the fuse's ending) or end the seating: no choice follows then.
  const auto stillSeated = [member] {
    // The candidate is compared with the member the press began with, so a seating that has passed
    // to someone else also counts as ended.
    return Shell.CurrentProgState == StateInMirror && MirrorSeatingCandidate() == member &&
           !Roster.Seating.candidateDied;
  };
  ClickOnEquipment(*module, member);
  if (!stillSeated()) return;
  // Read after the equipment click, so that an object just put into the action hand already counts
  // for the area below.
  const ObjectDefinition* held = ActionHandType(*module, member);
  const bool onArea = OnBitmap(InventoryViewStats);
  if (HasRole(GameData, held, ObjectRole::Container) && onArea) {
    MouseLButtonDownInContainer(member->slots[SlotActionHand]);
  }
  if (OnSheetPoint(EyePoint)) MouseLButtonDownExamine();
  if (!stillSeated()) return;
  // On this screen the mouth is only pressed; a held object is not consumed.
  if (OnSheetPoint(MouthPoint)) Mouse.MouthPressed = true;
  // An object with a view of its own lies over the decision area, so a click there belongs to the
  // object and makes no choice.
  const bool covered = held != nullptr && held->inventoryView != -1;
  // An item still in the mouse hand blocks both the choice and the exit, so it must be put down
  // first. ClickOnDecision also needs the mirror item tested here.
  if (module->party.mouseItem != 0 || Roster.MirrorItem == nullptr) return;
  if (!covered && onArea) {
    ClickOnDecision(*module);
  } else if (OnBitmap(InventoryIconExit)) {
    CancelMirror(*module);
  }
}

void MouseLButtonDownInReincarnate(PlatformWindow*) {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const Area area = BitmapArea(InventoryBitmap(InventoryViewStats));
  const int32_t rx = Mouse.PointerX - area.left, ry = Mouse.PointerY - area.top;
  char* name = Roster.ReincarnationName;
  int32_t& typed = Keyboard.ReincarnationNameTyped;
  // Unused places hold an underscore, so the first character tells whether a first name was begun.
  // A title alone is not enough for the done button.
  const bool anyTyped = name[0] != '_';
  if (rx > DoneLeft && rx < DoneRight && ry > ButtonTop && ry < ButtonBottom) {
    if (!anyTyped) return;
    TakeCharacterFromMirror(true, false, FullPower);
    ChangeProgState(StateInDungeon);
    return;
  }
  if (rx > KeysLeft) {
    if (rx < DeleteRight && ry > ButtonTop && ry < ButtonBottom) {
      // The count is lowered first, because it points at the next free place: with 3 typed,
      // name[2] is blanked and 2 remain.
      if (typed > 0) name[--typed] = '_';
      return;
    }
    if (rx < KeysRight && ry > KeysTop && ry < KeysBottom && typed < ReincarnationNameLength) {
      // A click at rx 50, ry 90 gives row 28 / 20 = 1 and column 44 / 20 = 2, the letter N. The
      // strict limits keep the row at 2 or less and the column at 10 or less.
      const int32_t row = (ry - KeysTop) / KeySize, column = (rx - KeysLeft) / KeySize;
      char key = 0;
      if (row == 0) {
        // The first row uses all eleven columns, A to K. In the other two the last column is the
        // key for the next field.
        key = static_cast<char>('A' + column);
      } else if (column == NextFieldColumn) {
        // The jump only goes forward; the places skipped keep their underscores, and a press
        // within the title changes nothing.
        if (typed < ReincarnationTitleStart) typed = ReincarnationTitleStart;
        return;
      } else if (row == 1) {
        key = static_cast<char>('L' + column);
      } else {
        // Column 10 has returned above, so the index stays within the ten characters of the row.
        key = ThirdRowKeys[column];
      }
      name[typed++] = key;
      return;
    }
  }
  // Reached when no button or key took the click, and also from the keys themselves once the name
  // is full.
  if (OnBitmap(InventoryIconExit)) CancelMirror(*module);
}

// The box is a square from the stored point, moved by the view's corner. GameData is read
// unchecked, so the data must be loaded and the index must be a valid sheet point.
bool SheetPointHolds(int32_t index, int32_t x, int32_t y) {
  const ViewGeometry::Point& point = GameData->view.sheetPoints[index];
  const int32_t left = ScreenLayout.DungeonView.x + point.x;
  const int32_t top = ScreenLayout.DungeonView.y + point.y;
  return Area{left, top, left + SheetBoxSize, top + SheetBoxSize}.Holds(x, y);
}
