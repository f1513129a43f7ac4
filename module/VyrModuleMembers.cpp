/*
 * Works out where party members stand and strike, what lies in the cell ahead of them, and what an
 * item can do or fit into. The party's facing and a member's marching position and turn pass
 * through small lookup tables to give a direction and a side, and the searches for a monster,
 * door, pillar or table ahead build on these. Item tests look at the actions bound to an object's
 * methods, or at its size and flags. The remaining code lists the creatures ahead as text and
 * copies high score entries.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleRecordChecks.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleMembers")

namespace {

const char* const NoCreatureText = "NO CREATURE";

// Slots of the actions that make an item a shooting weapon.
constexpr int ActionSlotsShoot[] = {ActionSlotShootArrow, ActionSlotShootRock,
                                    ActionSlotShootDagger, ActionSlotShootDart,
                                    ActionSlotShootStar};

// Attack position by marching position and turn.
constexpr int AttackPositions[4][4] = {
    {0, 2, 3, 1},
    {1, 0, 2, 3},
    {2, 3, 1, 0},
    {3, 1, 0, 2},
};

// Marching position at each corner of the party's cell, by facing.
constexpr int CornerMarching[4][4] = {
    {0, 1, 3, 2},
    {2, 0, 1, 3},
    {3, 2, 0, 1},
    {1, 3, 2, 0},
};

// The corners of the cell ahead that a left and a right member try, by direction.
constexpr uint8_t StrikeOrder[4][2][4] = {
    {{3, 2, 0, 1}, {2, 3, 1, 0}},
    {{0, 3, 1, 2}, {3, 0, 2, 1}},
    {{1, 0, 2, 3}, {0, 1, 3, 2}},
    {{2, 1, 3, 0}, {1, 2, 0, 3}},
};

// The cell next to (x, y) in the direction.
void StepToward(int direction, uint8_t& x, uint8_t& y) {
  // The mask leaves 0 to 3, so the default case can only be west. The coordinates are bytes and
  // change in place: a step down from 0 gives 255.
  switch (direction & 3) {
    case DirectionNorth:
      --y;
      break;
    case DirectionEast:
      ++x;
      break;
    case DirectionSouth:
      ++y;
      break;
    default:
      --x;
      break;
  }
}

}  // namespace

// Indexes the living members by marching position, not by party slot. A position without a living
// member stays null, and a member that is not placed (-1) is left out. If two share a position,
// the one in the later slot wins.
void VyrModule::GetMemberPositions(CharacterRecord* out[PartySlotCount]) {
  VYR_TRACE();
  for (int i = 0; i < PartySlotCount; ++i) out[i] = nullptr;
  for (CharacterRecord* member : party.members) {
    if (!IsLiving(member)) continue;
    if (member->partyPosition >= 0 && member->partyPosition < PartySlotCount) {
      out[member->partyPosition] = member;
    }
  }
}

// Turns a corner of the party's cell into a marching position, then looks up who holds it. With
// the party facing east (1), corner 2, the southeast, gives position 1, front right. Null for a
// corner outside 0 to 3 or one where no living member stands.
CharacterRecord* VyrModule::GetMemberInTilePos(int corner) {
  VYR_TRACE(corner);
  if (corner < 0 || corner > 3) return nullptr;
  CharacterRecord* byPosition[PartySlotCount];
  GetMemberPositions(byPosition);
  return byPosition[CornerMarching[party.facing & 3][corner]];
}

// Compares pointers without reading the record, so a member that left play can be looked up too.
// The search runs from the last slot down, so null finds the highest empty slot; -1 means no slot
// matches.
int VyrModule::GetSafeMemberNo(const CharacterRecord* member) const {
  VYR_TRACE(member);
  for (int slot = PartySlotCount - 1; slot >= 0; --slot) {
    if (party.members[slot] == member) return slot;
  }
  return -1;
}

int VyrModule::GetMemberAttackDirection(const CharacterRecord* member) const {
  VYR_TRACE(member);
  if (member == nullptr) return 0;
  // The second modulo brings a negative sum back into 0 to 3: facing 0 with turn -1 gives -1, then
  // 3, west. Callers index StrikeOrder with the result, so it must stay in that range.
  return ((party.facing + member->turn) % 4 + 4) % 4;
}

// The member's place as seen in the direction it faces after its turn: 0 and 1 are the front row,
// 2 and 3 the back, odd numbers on the right. A front left member (0) with turn 1 gets 2, back
// left.
int VyrModule::GetMemberAttackPosition(const CharacterRecord* member) const {
  VYR_TRACE(member);
  if (member == nullptr) return 0;
  const int32_t marching = member->partyPosition;
  const int32_t turn = member->turn;
  // Values outside the four by four table count as front left instead of being used as indexes.
  // That covers a member not placed (-1).
  if (marching < 0 || marching > 3 || turn < 0 || turn > 3) return 0;
  return AttackPositions[marching][turn];
}

// Gives the leading corner on the member's side, which for the back row is not the corner it
// stands on. With the party facing north and no turn, marching positions 1 and 3 both give 1, the
// northeast.
int VyrModule::GetMemberTilePosition(const CharacterRecord* member) const {
  VYR_TRACE(member);
  const int direction = GetMemberAttackDirection(member);
  const int position = GetMemberAttackPosition(member);
  const bool right = position == 1 || position == 3;
  // Corners are numbered clockwise from the northwest, so the left leading corner has the
  // direction's own number and the right one the next. Facing west (3) on the right gives 4, which
  // wraps to 0, the northwest.
  return (direction + (right ? 1 : 0)) % 4;
}

void VyrModule::GetTileInFront(const CharacterRecord* member, uint8_t& x, uint8_t& y,
                               uint8_t& level) const {
  VYR_TRACE(member);
  x = party.x;
  y = party.y;
  level = party.level;
  // The member's own direction counts here, not just the party's facing. A null member has
  // direction 0, which gives the cell north of the party.
  StepToward(GetMemberAttackDirection(member), x, y);
}

int16_t VyrModule::GetMonsterInFront(const CharacterRecord* member) {
  VYR_TRACE(member);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  GetTileInFront(member, x, y, level);
  const int direction = GetMemberAttackDirection(member);
  const int position = GetMemberAttackPosition(member);
  const bool right = position == 1 || position == 3;
  // The near corners come before the far ones, and in each pair the member's own side comes first.
  // Facing north, a left member tries 3, 2, 0, 1: southwest, southeast, northwest, northeast.
  for (uint8_t corner : StrikeOrder[direction][right ? 1 : 0]) {
    const int16_t monster = GetTopMonster(x, y, level, corner, false);
    if (monster != 0) return monster;
  }
  return 0;
}

int16_t VyrModule::GetDoorInFront(const CharacterRecord* member) {
  VYR_TRACE(member);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  GetTileInFront(member, x, y, level);
  return GetDoor(x, y, level);
}

int16_t VyrModule::GetPillarOrTableInFront(const CharacterRecord* member) {
  VYR_TRACE(member);
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  GetTileInFront(member, x, y, level);
  const int16_t pillar = GetPillar(x, y, level);
  // A pillar takes precedence; the table is looked up only when there is none.
  return pillar != 0 ? pillar : GetTable(x, y, level);
}

namespace {

// Whether one of the item's first three methods is bound to the action of
// one of the slots.
bool HasMethodAction(const VyrData& data, const ObjectDefinition* object, const int* slots,
                     int slotCount) {
  VYR_TRACE(object, slotCount);
  if (object == nullptr) return false;
  for (int i = 0; i < 3; ++i) {
    const int16_t number = object->methods[i];
    // A number outside the catalogue skips this method only, so a later one can still match.
    if (number < 0 || number >= data.methods.count) continue;
    const MethodDefinition* method = data.methods.records[number];
    if (method == nullptr || method->action < 0 || method->action >= data.actions.count) continue;
    const ActionDefinition* action = data.actions.records[method->action];
    for (int s = 0; s < slotCount; ++s) {
      // Actions are matched by address. Without the null check, a null action would match a slot
      // that is null as well.
      if (action != nullptr && data.actionSlots[slots[s]] == action) return true;
    }
  }
  return false;
}

}  // namespace

bool VyrModule::IsItemThrowable(int16_t item) const {
  VYR_TRACE(item);
  const int slots[] = {ActionSlotThrow};
  return HasMethodAction(*data, ItemObject(item), slots, 1);
}

bool VyrModule::DoesItemShoot(int16_t item) const {
  VYR_TRACE(item);
  return HasMethodAction(*data, ItemObject(item), ActionSlotsShoot,
                         static_cast<int>(std::size(ActionSlotsShoot)));
}

const char* VyrModule::GetScrollCreatureText(char* text, size_t size) {
  VYR_TRACE(size);
  if (text == nullptr || size == 0) return text;
  uint8_t x = party.x;
  uint8_t y = party.y;
  StepToward(party.facing, x, y);
  std::vector<const ObjectDefinition*> kinds;
  std::vector<int16_t> numbers;
  int steps = 0;
  // The limit of four kinds applies in chain order, before the sort. With five kinds on the tile,
  // the last one met is dropped, whatever its name.
  for (int16_t item = FirstItemOnTile(x, y, party.level); item != 0 && kinds.size() < 4;
       item = NextOnChain(item, steps)) {
    const ObjectDefinition* object = ItemObject(item);
    if (object == nullptr || object->kind != ObjectKindMonster) continue;
    // Several monsters of one object type are listed once.
    if (std::find(numbers.begin(), numbers.end(), items[item].object) != numbers.end()) continue;
    numbers.push_back(items[item].object);
    kinds.push_back(object);
  }
  if (kinds.empty()) {
    snprintf(text, size, "%s", NoCreatureText);
    return text;
  }
  auto nameOf = [](const ObjectDefinition* object) {
    return utilTextOrEmpty(object->name);
  };
  std::sort(kinds.begin(), kinds.end(), [&](const ObjectDefinition* a, const ObjectDefinition* b) {
    return strcmp(nameOf(a), nameOf(b)) < 0;
  });
  // Keeps the text terminated even if the first write fails.
  text[0] = '\0';
  size_t used = 0;
  for (size_t i = 0; i < kinds.size() && used < size; ++i) {
    const int written = snprintf(text + used, size - used, "%s%s", i == 0 ? "" : "\\\\",
                                 nameOf(kinds[i]));
    if (written < 0) break;
    // snprintf returns the length the whole piece needs, even when it cut it short. A full buffer
    // therefore brings used to size or beyond, and the loop ends before size - used can underflow.
    used += static_cast<size_t>(written);
  }
  return text;
}

void VyrModule::CopyHSTableEntry(HighScoreEntry& destination, const HighScoreEntry& source) {
  VYR_TRACE(&destination, &source);
  // Copying an entry onto itself would free the very strings about to be read.
  if (&destination == &source) return;
  // The old strings are freed before new ones are stored, so the destination's pointers must be
  // valid on entry; an uninitialised entry must not be passed.
  VYR_FREE(destination.name, VyrCategoryModuleText);
  if (source.name != nullptr) VYR_STRALLOC(destination.name, source.name, VyrCategoryModuleText);
  for (int i = 0; i < HighScoreMethodNameCount; ++i) {
    VYR_FREE(destination.methodNames[i], VyrCategoryModuleText);
    if (source.methodNames[i] != nullptr) {
      VYR_STRALLOC(destination.methodNames[i], source.methodNames[i], VyrCategoryModuleText);
    }
  }
  destination.score = source.score;
  destination.gameId = source.gameId;
  destination.scoreFactor = source.scoreFactor;
  destination.secretsPercent = source.secretsPercent;
  std::copy(std::begin(source.scoreInputs), std::end(source.scoreInputs),
            std::begin(destination.scoreInputs));
  destination.steps = source.steps;
  destination.secondsPlayed = source.secondsPlayed;
}

bool VyrModule::DoesItemFitInContainer(int16_t item, int16_t container) const {
  VYR_TRACE(item, container);
  const ObjectDefinition* object = ItemObject(item);
  const ObjectDefinition* holder = ItemObject(container);
  if (object == nullptr || holder == nullptr) return false;
  return DoesObjectFitInContainerKind(*object, holder->containerKind);
}

bool VyrModule::DoesObjectFitInContainerKind(const ObjectDefinition& object, int32_t kind) {
  // Kinds 1 to 5 are size limits: an object of size 3 fits kinds 3, 4 and 5 but not 2. The kinds
  // from 6 on go by flags alone and ignore size; kind 0 accepts nothing.
  if (kind >= 1 && kind <= 5) return object.size <= kind;
  auto has = [&](int flag) { return HasFlag(object, flag); };
  switch (kind) {
    case 6:
      return has(FlagArrow);
    case 7:
      return has(FlagDarts);
    case 8:
      return has(FlagStars);
    case 9:
      return has(FlagRock);
    case 10:
      return has(FlagDaggers);
    case 11:
      return has(FlagKeys);
    case 12:
      return has(FlagScroll) || has(FlagSmallAnchoredMap) || has(FlagCreatureScroll) ||
             has(FlagLargeAnchoredMap);
    case 13:
      return has(FlagFlasks);
    case 14:
      return has(FlagCoins);
    case 15:
      return has(FlagGems);
    case 16:
      return has(FlagValuables);
    default:
      return false;
  }
}
