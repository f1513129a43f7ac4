/*
 * Turns mouse presses on the dungeon screen into party actions. A left press first runs the panel
 * checks, each of which tests the pointer against its own area, and then acts on the dungeon view
 * or, outside it, on portraits and movement arrows. A right press turns a marching figure or opens
 * a character sheet. The functions share the pointer position in Mouse, the party record and
 * Shell.SheetMember; the object in the hand is party.mouseItem, where 0 means empty. Calls made
 * here can change the hand, so it is read again after them.
 */
#include "game/shell/input/ShellDungeonClicks.h"

#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionThrowing.h"
#include "game/media/VyrMediaSound.h"
#include "game/media/view/VyrMediaView.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellModuleSounds.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/panels/ShellPanels.h"
#include "game/shell/input/ShellWorldClicks.h"
#include "game/world/InputQueue.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/monsters/WorldAttacks.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldSpells.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellDungeonClicks")

namespace {

constexpr int32_t NameBarHeight = 13;
// Both ends belong to the hand box, as Within tests them: rows 20 to 51 and columns 8 to 39 make
// 32 by 32 pixels.
constexpr int32_t HandTop = 20, HandBottom = 51;
constexpr int32_t LeftHandFrom = 8, LeftHandTo = 39, RightHandFrom = 48, RightHandTo = 79;
constexpr int32_t MarchingCellWidth = 38, MarchingCellHeight = 30;
constexpr int32_t WeaponBoxWidth = 44;
constexpr int32_t MethodRowsTop = 18, MethodRowHeight = 24, MethodCloseFrom = 100;
constexpr int32_t ViewLastX = ViewWidth - 1;
constexpr int32_t NinjaClass = 2;
constexpr int32_t ThrowRangePercent = 100;

// Rune panel geometry.
constexpr int32_t CasterTabHeight = 15;
// The row is a little wider than six runes: x from 168 to 173 divides to a seventh, which
// MouseLButtonDownCheckSpells drops.
constexpr int32_t RuneRowTop = 18, RuneRowBottom = 39, RuneRowWidth = 173, RuneWidth = 28;
constexpr int32_t BoxRowTop = 42, BoxRowBottom = 63;
constexpr int32_t DeleteFrom = 144, DeleteTo = 171, CastFrom = 2, CastTo = 141;
constexpr int32_t TabWidth = 24;
// The x of each slot's tab for each caster; -1 for the caster's own (wide) tab.
constexpr int32_t CasterTabX[PartySlotCount][PartySlotCount] = {
    {-1, 94, 122, 150}, {0, -1, 122, 150}, {0, 28, -1, 150}, {0, 28, 56, -1}};

bool Within(int32_t value, int32_t from, int32_t to) { return value >= from && value <= to; }

int32_t PartyBoxWidth() { return BitmapWidth(InterfaceBitmap(InterfaceCharStats)); }
int32_t PartyBoxHeight() { return BitmapHeight(InterfaceBitmap(InterfaceCharStats)); }

void Recalculate(CharacterRecord* member) {
  if (member != nullptr && GameModule != nullptr) GameModule->CalculateAllStats(member);
}

// The party box under the pointer, limited to rows from the top of the box.
int32_t PartyBoxAt(int32_t rows, int32_t* offsetX) {
  const int32_t x = Mouse.PointerX - ScreenLayout.GameArea.x;
  const int32_t y = Mouse.PointerY - ScreenLayout.GameArea.y;
  const int32_t step = PartyBoxWidth() + PanelGap;
  // Negative distances must go before the division, which rounds toward zero and would put them in
  // box 0. The last test rejects a box without width.
  if (x < 0 || y < 0 || y >= rows || step <= PanelGap) return -1;
  // With a step of 70, x = 150 gives box 2 and offset 10. The gap to the right of a box counts as
  // part of it.
  const int32_t box = x / step;
  if (box >= PartySlotCount) return -1;
  *offsetX = x - box * step;
  return *offsetX < step ? box : -1;
}

void OpenSheet(CharacterRecord* member) {
  Shell.SheetMember = member;
  ChangeProgState(StateInCharacter);
}

// Outside the view: a living member's portrait stores the hand's object in
// its pack or opens its sheet; the arrows move the party.
void ClickOutsideView() {
  VYR_TRACE();
  PartyRecord& party = *Party();
  int32_t offset = 0;
  const int32_t box = PartyBoxAt(PartyBoxHeight(), &offset);
  if (box >= 0 && offset > PortraitFrom && HasHealth(party.members[box])) {
    CharacterRecord* member = party.members[box];
    if (party.mouseItem > 0) {
      int16_t item = party.mouseItem;
      // The hand is emptied before the pack is tried, so that anything found in it afterwards was
      // put there by the call.
      party.mouseItem = 0;
      // An equip conversion's action may send the member into a mirror or
      // fill the hand: what is left of the object comes back to the hand.
      if (BackpackAddItem(member, item, true)) return;
      // The pack did not take the object. It returns to the hand if that is still empty; otherwise
      // it is laid down, so neither object is lost.
      if (party.mouseItem == 0) {
        party.mouseItem = item;
      } else {
        LayDownForMember(member, item);
      }
      if (IsGone(member)) return;
    }
    OpenSheet(member);
    return;
  }
  const ScreenPoint arrows = ScreenLayout.MovementArrows;
  const int32_t ax = Mouse.PointerX - arrows.x, ay = Mouse.PointerY - arrows.y;
  // Without this, a pointer just left of or above the arrows would divide to column or row 0.
  if (ax < 0 || ay < 0) return;
  const int32_t column = ax / MovementArrowWidth, row = ay / MovementArrowHeight;
  // The arrows form two rows of three, numbered 0 to 5 row by row: row 1, column 2 is arrow 5.
  if (column <= 2 && row <= 1) ArrowKeyPressed(3 * row + column);
}

// Throws the held object the way the party faces, from the given corner, and credits the
// experience that ThrowItem returns to the leader, if there is one. The hand is cleared only after
// the throw.
void ThrowFromHand(VyrModule& module, uint8_t position) {
  VYR_TRACE(position);
  PartyRecord& party = module.party;
  const int16_t item = party.mouseItem;
  const int32_t experience = ThrowItem(item, party.leader, 0, 0, ThrowRangePercent, party.x,
                                       party.y, party.level, position, party.facing, false);
  party.mouseItem = 0;
  if (party.leader != nullptr) AttackExperience(party.leader, NinjaClass, experience);
  MakeSoundAhead(module.audioMisc[MiscSoundThrowItem]);
}

// The hand is emptied before the tile gets the object, so whatever the call might put into the
// hand is not wiped afterwards.
void PutDownFromHand(VyrModule& module, uint8_t x, uint8_t y, uint8_t position) {
  const int16_t item = module.party.mouseItem;
  module.party.mouseItem = 0;
  Vyr::AddItemToTile(item, x, y, module.party.level, position);
}

// Looks the cell up in the level's drawn map, stored row by row: in a level 32 wide, cell (5, 2)
// is entry 69. A missing level or map, or a cell outside it, counts as not drawn. The coordinates
// are unsigned, so only the upper bounds need a test.
bool IsDrawnAsWall(const VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  if (module.levels == nullptr || level >= module.levelCount) return false;
  const LevelRecord* record = module.levels[level];
  if (record == nullptr || record->drawn == nullptr || x >= record->width || y >= record->height)
    return false;
  return record->drawn[y * record->width + x] != 0;
}

}  // namespace

int32_t PartyBoxUnderPointer(int32_t* offsetX) { return PartyBoxAt(PartyBoxHeight(), offsetX); }

// All five checks run for one press, and each returns by itself when the pointer is outside its
// area.
void RunPanelChecks() {
  MouseLButtonDownCheckPositionChange();
  MouseLButtonDownCheckWeapons();
  MouseLButtonDownCheckLeader();
  MouseLButtonDownCheckHands();
  MouseLButtonDownCheckSpells();
}

// Tries things in a fixed order. An empty hand picks up from the party's own cell, then from the
// cell ahead, and only then works what is built there. A full hand works what is ahead first, and
// throws or puts down its object only if that did not handle the press.
void MouseLButtonDownInDungeon(PlatformWindow*) {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  // Must precede the panel checks: MouseLButtonDownCheckHands skips the sheet's member, and here
  // no sheet is open.
  Shell.SheetMember = nullptr;
  RunPanelChecks();
  const ScreenPoint view = ScreenLayout.DungeonView;
  const ViewWall front = ViewWallRecord(ViewFrontFace);
  const int32_t margin = front.x, height = front.height;
  // vy counts from the top of the front wall face, not of the view. Values from height on are
  // therefore the floor below the face, which stands for the party's own cell.
  const int32_t vx = Mouse.PointerX - view.x, vy = Mouse.PointerY - view.y - front.y;
  if (vx < 0 || vx > ViewLastX || vy < 0 || Mouse.PointerY >= view.y + ViewHeight) {
    ClickOutsideView();
    return;
  }
  PartyRecord& party = module->party;
  const uint8_t f = party.facing & 3, level = party.level;
  uint8_t aheadX = party.x, aheadY = party.y;
  StepInDirection(f, aheadX, aheadY);
  const bool solidAhead = !IsCellOpen(aheadX, aheadY, level);
  const bool tableAhead = module->GetTable(aheadX, aheadY, level) != 0;
  const bool left = vx < front.itemX;
  // ownCorner is on the far side of the party's cell, nearCorner on the near side of the cell
  // ahead. Facing 0, a left press gives 0 and 3, a right one 1 and 2; facing 3, a right press
  // wraps round to 0 and 1.
  const uint8_t ownCorner = static_cast<uint8_t>(left ? f : (f + 1) & 3);
  const uint8_t nearCorner = static_cast<uint8_t>(left ? (f + 3) & 3 : (f + 2) & 3);
  // Sides are numbered 4 to 7, after the corners 0 to 3. This is the side turned toward the party:
  // facing 0 gives 6.
  const uint8_t side = static_cast<uint8_t>(4 + ((f + 2) & 3));
  const bool members = party.hasLeader != 0;
  const bool acrossFace = vx > margin && vx < ViewWidth - margin;
  bool handled = false, reacted = false;

  if (party.mouseItem == 0) {
    // Taken only where the hand is still empty: what a plate put there stays.
    if (members) {
      const int16_t taken = PickUpStdObject(party.x, party.y, level, ownCorner);
      if (taken != 0) party.mouseItem = taken;
    }
    bool done = false;
    if (party.mouseItem == 0 && members && !solidAhead) {
      const int16_t taken = PickUpStdObject(aheadX, aheadY, level, nearCorner);
      if (taken != 0) party.mouseItem = taken;
      // On the face, an object in the hand ends the press. With the hand still empty, an open cell
      // that is drawn as a wall is noted as pressed, and the press goes on to the dungeon item.
      if (vy < height && acrossFace) {
        if (party.mouseItem != 0) {
          done = true;
        } else if (IsDrawnAsWall(*module, aheadX, aheadY, level)) {
          Mouse.WallPressed = true;
        }
      }
    }
    if (!done && party.mouseItem == 0) {
      ClickOnDungeonItem(aheadX, aheadY, level, side, &handled, &reacted);
      if (!handled) {
        if (!members) return;
        if (vy < height / 2 && acrossFace && solidAhead) {
          MakeSoundAhead(module->audioParty[AudioKnockOnWall]);
        }
      }
    }
  } else {
    // Kept to notice a change: the click below may use up the held object or turn it into another
    // type, and then it is neither thrown nor put down.
    const int16_t heldType = module->items[party.mouseItem].object;
    ClickOnDungeonItem(aheadX, aheadY, level, side, &handled, &reacted);
    if (!handled) {
      if (!members) return;
      if (party.mouseItem > 0 && module->items[party.mouseItem].object == heldType) {
        // With a face 100 high and an open cell ahead, 0 to 75 throws, 76 to 99 puts down ahead
        // and 100 on puts down in the party's own cell. A table ahead shrinks the throwing zone to
        // 0 to 25.
        if (vy < height && (vy <= 3 * height / 4 || solidAhead) &&
            (vy <= height / 4 || !tableAhead)) {
          // A solid cell ahead, or a reaction already set off by this press, leaves the object in
          // the hand.
          if (!solidAhead && !reacted) ThrowFromHand(*module, ownCorner);
        } else if (vy < height) {
          PutDownFromHand(*module, aheadX, aheadY, nearCorner);
        } else {
          PutDownFromHand(*module, party.x, party.y, ownCorner);
        }
      }
    }
  }
  // Read again instead of using members, which was set before the press had its effects.
  if (party.hasLeader == 0) return;
  Recalculate(party.leader);
  World.HeldRuneMask = module->CalculateRunesHeld();
  CheckForActivatingObject();
}

void MouseRButtonDownInDungeon(PlatformWindow*) {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  // A press on a figure's cell ends here even if nobody stands in it, so no sheet opens.
  if (TurnMarchingFigureUnderPointer()) return;
  const ScreenPoint panel = ScreenLayout.MarchingOrder;
  if (Mouse.PointerX >= panel.x && Mouse.PointerX < panel.x + 2 * MarchingCellWidth &&
      Mouse.PointerY >= panel.y && Mouse.PointerY < panel.y + 2 * MarchingCellHeight) {
    return;  // the marching order without figures to measure by
  }
  int32_t offset = 0;
  const int32_t box = PartyBoxUnderPointer(&offset);
  // A press anywhere else, or on the box of a member without health, falls back to the leader.
  CharacterRecord* member =
      box >= 0 && HasHealth(party->members[box]) ? party->members[box] : party->leader;
  Shell.SheetMember = member;
  if (party->hasLeader != 0) ChangeProgState(StateInCharacter);
}

// Returns the place from 0 to 3, or -1 outside, and sets rightHalf only on a hit. Cells are
// measured by the figures' own tile, unlike the fixed sizes of the left press. With cells of 38 by
// 30, x = 60 and y = 35 give place 3, right half, since 60 % 38 = 22 is at least 19.
int32_t MarchingCellUnderPointer(bool* rightHalf) {
  if (GameData == nullptr) return -1;
  const InterfaceDefinition* figure = GameData->furtherElements[0];
  const TileDefinition* tile =
      figure != nullptr && figure->cell != nullptr ? figure->cell->tile : nullptr;
  // Without the figures' tile there is no cell size to measure by.
  if (tile == nullptr || tile->cellWidth <= 0 || tile->cellHeight <= 0) return -1;
  const int32_t d = tile->cellWidth, e = tile->cellHeight;
  const int32_t x = Mouse.PointerX - ScreenLayout.MarchingOrder.x;
  const int32_t y = Mouse.PointerY - ScreenLayout.MarchingOrder.y;
  if (x < 0 || y < 0 || x >= 2 * d || y >= 2 * e) return -1;
  *rightHalf = x % d >= d / 2;
  return x / d + 2 * (y / e);
}

bool TurnMarchingFigureUnderPointer() {
  bool rightHalf = false;
  const int32_t place = MarchingCellUnderPointer(&rightHalf);
  if (place < 0) return false;
  TurnMemberAtPlace(place, rightHalf);
  return true;
}

void TurnMemberAtPlace(int32_t place, bool clockwise) {
  VYR_TRACE(place, clockwise);
  if (GameModule == nullptr || place < 0 || place >= PartySlotCount) return;
  CharacterRecord* standing[PartySlotCount] = {};
  GameModule->GetMemberPositions(standing);
  CharacterRecord* member = standing[place];
  if (!HasHealth(member)) return;
  // Turns are quarter steps kept within 0 to 3. Adding 3 is one step back without going negative:
  // 0 becomes 3.
  member->turn = (member->turn + (clockwise ? 1 : 3)) & 3;
}

// Moving a member takes two presses: the first picks up whoever stands at the place, the second
// sets that member down. Someone already at the target swaps places with them. A member without
// health counts as nobody, and a first press on an empty place does nothing.
void MouseLButtonDownCheckPositionChange() {
  PartyRecord* party = Party();
  if (party == nullptr) return;
  const int32_t x = Mouse.PointerX - ScreenLayout.MarchingOrder.x;
  const int32_t y = Mouse.PointerY - ScreenLayout.MarchingOrder.y;
  if (x < 0 || y < 0 || x >= 2 * MarchingCellWidth || y >= 2 * MarchingCellHeight) return;
  VYR_TRACE(x, y);
  const int32_t place = 2 * (y / MarchingCellHeight) + x / MarchingCellWidth;
  CharacterRecord* standing[PartySlotCount] = {};
  GameModule->GetMemberPositions(standing);
  CharacterRecord* there = HasHealth(standing[place]) ? standing[place] : nullptr;
  CharacterRecord* held = party->positionChangeMember;
  if (held != nullptr) {
    // The other member takes the old place first, as the next line overwrites it.
    if (there != nullptr) there->partyPosition = held->partyPosition;
    held->partyPosition = place;
    party->positionChangeMember = nullptr;
  } else if (there != nullptr) {
    party->positionChangeMember = there;
    there->turn = 0;
  }
}

void MouseLButtonDownCheckWeapons() {
  PartyRecord* party = Party();
  if (party == nullptr) return;
  const ScreenPoint panel = ScreenLayout.ActionsPanel;
  BitmapDefinition* boxes = InterfaceBitmap(InterfaceWeaponBoxes);
  const int32_t x = Mouse.PointerX - panel.x, y = Mouse.PointerY - panel.y;
  if (x < 0 || y < 0 || x >= BitmapWidth(boxes) || y >= BitmapHeight(boxes)) return;
  VYR_TRACE(x, y);
  CharacterRecord* member = party->weaponMenuMember;
  // No menu is open, so the press chooses whose menu to open. Once one is open, presses on the
  // panel go to the method rows or the title bar below.
  if (member == nullptr) {
    const int32_t box = x / WeaponBoxWidth;
    if (box >= PartySlotCount) return;
    CharacterRecord* chosen = party->members[box];
    party->weaponMenuObject = nullptr;
    party->weaponMenuUntilMove = 0;
    party->weaponMenuMember = nullptr;
    if (!HasHealth(chosen) || chosen->busy != 0) return;
    const ObjectDefinition* held = GameModule->ItemObject(chosen->slots[SlotActionHand]);
    // An object whose first method is -1 opens no menu. A null definition passes, so the menu
    // opens for it.
    if (held != nullptr && held->methods[0] == -1) return;
    party->weaponMenuMember = chosen;
    return;
  }
  if (y >= MethodRowsTop) {
    // Rows start at 18 and are 24 high: y = 50 gives row 1, the second method. The row must be
    // checked against 2 before it indexes available.
    const int32_t row = (y - MethodRowsTop) / MethodRowHeight;
    MethodDefinition* available[3] = {};
    GetAvailableMethods(member, ListedMethods(*party), available);
    if (row > 2 || available[row] == nullptr) return;
    // The menu is closed before the attack runs, not after, so the attack's own changes to it
    // would stand.
    party->weaponMenuMember = nullptr;
    MemberAttack(member, member->slots[SlotActionHand], available[row]);
  } else if (x > MethodCloseFrom) {
    party->weaponMenuMember = nullptr;
  }
}

void MouseLButtonDownCheckLeader() {
  PartyRecord* party = Party();
  if (party == nullptr) return;
  int32_t offset = 0;
  // The + 1 takes in row 13 too, as PartyBoxAt excludes its limit.
  const int32_t box = PartyBoxAt(NameBarHeight + 1, &offset);
  if (box < 0 || offset >= PortraitFrom || !HasHealth(party->members[box])) return;
  VYR_TRACE(box);
  CharacterRecord* old = party->leader;
  party->leader = party->members[box];
  // Both are recalculated because the leadership left one and reached the other; Recalculate
  // passes over a null old leader.
  Recalculate(old);
  Recalculate(party->leader);
}

void MouseLButtonDownCheckHands() {
  PartyRecord* party = Party();
  if (party == nullptr) return;
  int32_t offset = 0;
  const int32_t box = PartyBoxAt(PartyBoxHeight(), &offset);
  const int32_t y = Mouse.PointerY - ScreenLayout.GameArea.y;
  if (box < 0 || !Within(y, HandTop, HandBottom)) return;
  CharacterRecord* member = party->members[box];
  // While a sheet is open, its member's hands are not swapped through the party box.
  if (!HasHealth(member) || member == Shell.SheetMember) return;
  VYR_TRACE(box, offset);
  if (Within(offset, LeftHandFrom, LeftHandTo)) {
    BackpackSwapWithMouse(member, SlotLeftHand);
  } else if (Within(offset, RightHandFrom, RightHandTo)) {
    BackpackSwapWithMouse(member, SlotActionHand);
  }
}

void MouseLButtonDownCheckSpells() {
  PartyRecord* party = Party();
  if (party == nullptr) return;
  const ScreenPoint panel = ScreenLayout.SpellPanel;
  const int32_t x = Mouse.PointerX - panel.x, y = Mouse.PointerY - panel.y;
  if (x < 0 || y < 0) return;
  int32_t caster = -1;
  // The slot is found before any tab is tested, so changing the caster in the loop below does not
  // change which row of CasterTabX is used.
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    if (party->members[slot] != nullptr && party->members[slot] == party->caster) caster = slot;
  }
  if (y <= CasterTabHeight) {
    if (caster < 0) return;
    for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
      // With the caster in slot 1, x = 130 lies in the tab from 122 to 145 and picks slot 2. The
      // caster's own tab is -1 and is skipped.
      const int32_t tab = CasterTabX[caster][slot];
      if (tab < 0 || x < tab || x >= tab + TabWidth) continue;
      if (HasHealth(party->members[slot])) party->caster = party->members[slot];
    }
    return;
  }
  if (party->caster == nullptr) return;
  VYR_TRACE(x, y);
  if (Within(y, RuneRowTop, RuneRowBottom) && x <= RuneRowWidth) {
    // Runes count from 1: x = 60 gives rune 3.
    const int32_t rune = x / RuneWidth + 1;
    if (rune <= 6) AddRune(party->caster, rune);
  } else if (Within(y, BoxRowTop, BoxRowBottom)) {
    if (Within(x, DeleteFrom, DeleteTo)) {
      RemoveRune(party->caster);
    } else if (Within(x, CastFrom, CastTo)) {
      CastSpell(party->caster);
    }
  }
}
