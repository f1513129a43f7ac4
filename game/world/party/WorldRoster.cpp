#include "game/world/party/WorldRoster.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNewGame.h"
#include "game/world/WorldNumbers.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldState.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldRoster")

namespace {

constexpr int32_t PitFallBlow = 300;
constexpr int32_t PitLoadDivisorBase = 15;
constexpr int ShovePassesWithoutKill = 16;

// The module's texts of the roster's messages.
constexpr int TextReincarnated = 40;
constexpr int TextResurrected = 41;
constexpr int TextJoined = 42;
constexpr int TextLeft = 43;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < PartySlotCount; }

// The states in which the game is ending its own way: a won fuse or escape,
// an end under way, a quit.
bool EndsTheGame(int32_t state) {
  return state == FuseEndingState || state == EscapeEndingState || state == EndOfGameState ||
         state == QuitCreditsState;
}

// A party with no living member left ends as a dead party does, unless the
// state it was left in ends the game its own way.
void EndDeadPartyUnlessEnding(VyrModule& module, int32_t state) {
  if (!EndsTheGame(state)) EndGameIfPartyDead(module);
}

int32_t PartySizeLimit(const VyrModule& module) {
  return std::clamp(module.maxPartySize, 0, PartySlotCount);
}

// A copy of the character with its own texts and portrait references.
CharacterRecord* CopyCharacter(const CharacterRecord& source) {
  VYR_TRACE(&source);
  CharacterRecord* copy = nullptr;
  VYR_MALLOC(copy, sizeof(CharacterRecord), VyrCategoryCharacter);
  if (copy == nullptr) return nullptr;
  *copy = source;
  copy->name = nullptr;
  copy->title = nullptr;
  if (source.name != nullptr) VYR_STRALLOC(copy->name, source.name, VyrCategoryCharacter);
  if (source.title != nullptr) VYR_STRALLOC(copy->title, source.title, VyrCategoryCharacter);
  GameData->CopyTilePointer(&copy->mirrorPortrait, source.mirrorPortrait);
  GameData->CopyTilePointer(&copy->partyPortrait, source.partyPortrait);
  return copy;
}

// The mirror's wall data, while the item is a mirror.
WallItemData* MirrorData(const VyrModule& module, int16_t mirror) {
  const ObjectDefinition* type = module.ItemObject(mirror);
  if (type == nullptr || type->kind != ObjectKindWall || module.items[mirror].data == nullptr) {
    return nullptr;
  }
  return module.items[mirror].Wall();
}

WorldPlace PlaceOf(VyrModule& module, int16_t item) {
  WorldPlace cell = {};
  module.GetItemXYZ(item, cell.x, cell.y, cell.level, 0, 0, 0, false);
  return cell;
}

int16_t ItemNumber(const VyrModule& module, const ItemRecord* record) {
  if (record == nullptr || record < module.items || record >= module.items + ItemTableSize) return 0;
  return static_cast<int16_t>(record - module.items);
}

// A part of the typed text, blanks and underscores cut from its end.
void SetTypedText(char*& text, const char* typed, int length) {
  std::string part(typed, strnlen(typed, length));
  while (!part.empty() && (part.back() == '_' || part.back() == ' ')) part.pop_back();
  VYR_FREE(text, VyrCategoryCharacter);
  VYR_STRALLOC(text, part.c_str(), VyrCategoryCharacter);
}

void Reincarnate(VyrModule& module, CharacterRecord& member) {
  VYR_TRACE(&member);
  const char* typed = Roster.ReincarnationName;
  SetTypedText(member.name, typed, ReincarnationTitleStart);
  SetTypedText(member.title, typed + ReincarnationTitleStart,
               ReincarnationNameLength - ReincarnationTitleStart);
  for (int skill = 0; skill < SkillCount; ++skill) {
    member.experience[skill] = 0;
    member.levels[skill] = 0;
    member.levelGained[skill] = 0;
    member.levelLost[skill] = 0;
  }
  for (int n = 0; n < StatisticCount; ++n) {
    const bool mana = BaseStatistics[n] == &CharacterRecord::mana;
    ReincarnateAdjustStat(member.*BaseStatistics[n], member.*BaseStatisticMaxima[n],
                          mana ? 0 : LeastHealthOrStamina, MostHealthStaminaMana,
                          module.reincarnateStats);
  }
  for (int n = 0; n < AttributeCount; ++n) {
    ReincarnateAdjustStat(member.*BaseAttributes[n], member.*BaseAttributeMaxima[n], LeastAttribute,
                          MostAttribute, module.reincarnateAttrs);
  }
}

void SayInColourOf(const VyrModule& module, int text, const CharacterRecord& member, int slot) {
  const std::string message = ModuleFormatString(ModuleGetString(&module, text),
                                                 {utilTextOrEmpty(member.name)});
  GetWorldHost().AddMessage(message.c_str(), MessageColourFirstMember + slot);
}

// The mirror's trigger, fired from the party's tile at the given position.
void FireMirror(VyrModule& module, int16_t mirror, uint8_t position) {
  WallItemData* wall = MirrorData(module, mirror);
  if (wall == nullptr || wall->trigger == nullptr) return;
  VYR_TRACE(mirror, position);
  const PartyRecord& party = module.party;
  PlaySoundAt(TableRecord(module.data->sounds, wall->trigger->sound), party.x, party.y,
              party.level);
  const TriggerSource source = {nullptr, 0, nullptr, party.x, party.y, party.level, position,
                                party.facing};
  ActivateTrigger(mirror, source, true);
}

void CloseWeaponMenu(PartyRecord& party) {
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
}

bool HasActivePit(VyrModule& module, const WorldPlace& cell) {
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(cell.x, cell.y, cell.level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ItemRecord& record = module.items[item];
    if (record.object == -1) break;
    if (HasRole(GameData, module.ItemObject(item), ObjectRole::Pit) && record.data != nullptr &&
        record.Floor()->inactive == 0) {
      return true;
    }
  }
  return false;
}

void HurtByLanding(VyrModule& module) {
  VYR_TRACE(Roster.PitFallCount);
  for (CharacterRecord* member : module.party.members) {
    if (member == nullptr || member->health <= 0) continue;
    const int64_t share =
        int64_t{member->load} * PitLoadDivisorBase /
        std::max<int64_t>(1, int64_t{member->effLevels[ExperienceClassNinja - 1]} +
                                 PitLoadDivisorBase);
    const int64_t blow = share + int64_t{Roster.PitFallCount} * PitFallBlow;
    DamageMemberHealth(member, utilSaturate(blow), DamageFall, nullptr);
  }
  Roster.PitFallCount = 0;
}

}  // namespace

int32_t GetSparePartySlot() {
  VYR_TRACE();
  const VyrModule* module = GameModule;
  if (module == nullptr) return -1;
  for (int32_t slot = 0; slot < PartySizeLimit(*module); ++slot) {
    if (module->party.members[slot] == nullptr) return slot;
  }
  return -1;
}

void PrepareCharacterFromMirror(int16_t mirror) {
  VYR_TRACE(mirror, Roster.MirrorSlot);
  VyrModule* module = GameModule;
  const int32_t slot = Roster.MirrorSlot;
  const WallItemData* wall = module != nullptr ? MirrorData(*module, mirror) : nullptr;
  if (wall == nullptr || !ValidSlot(slot) || module->party.members[slot] != nullptr) return;
  const int16_t pool = wall->mirrorCharacter;
  if (pool < 0 || pool >= module->characterCount || module->characters[pool] == nullptr) return;
  // One seating at a time: the record of an open one would be overwritten,
  // its objects lost and its champion never made final.
  CancelCharacterFromMirror();
  if (module->party.members[slot] != nullptr) return;
  Roster.MirrorItem = &module->items[mirror];
  CharacterRecord* member = CopyCharacter(*module->characters[pool]);
  if (member == nullptr) return;
  member->partyPosition = -1;
  std::fill(std::begin(member->slots), std::end(member->slots), int16_t{0});
  module->party.members[slot] = member;
  SeatMirrorObjects(mirror, slot);
  DrawStartFoodAndWater(member);
  GetWorldHost().DrawCharacterColourColumn(member, slot);
  InitCharacter(slot);
}

void TakeCharacterFromMirror(bool reincarnate, bool joinedByAction, int32_t percent) {
  VYR_TRACE(reincarnate, joinedByAction, percent, Roster.MirrorSlot);
  VyrModule* module = GameModule;
  const int32_t slot = Roster.MirrorSlot;
  CharacterRecord* seated = MirrorSeatingCandidate();
  if (module == nullptr || !ValidSlot(slot) || seated == nullptr ||
      seated != module->party.members[slot]) {
    return;
  }
  // A champion that died on the mirror screens is no choice to make.
  if (Roster.Seating.candidateDied) {
    CancelCharacterFromMirror();
    return;
  }
  PartyRecord& party = module->party;
  CharacterRecord& member = *seated;

  CharacterRecord* byPosition[PartySlotCount];
  module->GetMemberPositions(byPosition);
  member.partyPosition = PartySlotCount - 1;
  for (int32_t place = 0; place < PartySlotCount - 1; ++place) {
    if (byPosition[place] == nullptr || byPosition[place] == &member) {
      member.partyPosition = place;
      break;
    }
  }
  if (reincarnate) Reincarnate(*module, member);
  const int text = joinedByAction ? TextJoined : reincarnate ? TextReincarnated : TextResurrected;
  SayInColourOf(*module, text, member, slot);

  const int16_t mirror = ItemNumber(*module, Roster.MirrorItem);
  WallItemData* wall = MirrorData(*module, mirror);
  if (wall != nullptr) {
    const int16_t pool = wall->mirrorCharacter;
    if (pool >= 0 && pool < module->characterCount) module->FreeCharacter(module->characters[pool]);
    wall->mirrorCharacter = -1;
    GetWorldHost().DropMirrorPortraits();
  }
  // What the champion holds left the mirror's tile when it was seated: there
  // is nothing left to unlink.
  EndMirrorSeating(true);
  // The mirror's trigger fires after the champion's stats and the leading
  // are set, not before them: it may send the new champion into a mirror
  // (its plate's targets act on each member), and the stats and the leading
  // were then written into a record that had left play, the party led by
  // it. The trigger's source keeps the leader's position of before.
  const uint8_t position = static_cast<uint8_t>(module->GetMemberTilePosition(party.leader));
  for (int n = 0; n < StatisticCount; ++n) {
    member.*BaseStatistics[n] = utilSaturate(int64_t{percent} * (member.*BaseStatisticMaxima[n]) / Percent);
  }
  for (int n = 0; n < AttributeCount; ++n) {
    member.*BaseAttributes[n] = utilSaturate(int64_t{percent} * (member.*BaseAttributeMaxima[n]) / Percent);
  }
  module->CalculateAllStats(&member);
  if (party.hasLeader == 0) {
    party.leader = &member;
    party.caster = &member;
    party.positionChangeMember = nullptr;
    party.hasLeader = 1;
  }
  FireMirror(*module, mirror, position);
  CloseWeaponMenu(party);
}

void CancelCharacterFromMirror() {
  VYR_TRACE(Roster.Seating.slot);
  VyrModule* module = GameModule;
  CharacterRecord* candidate = MirrorSeatingCandidate();
  if (module == nullptr || candidate == nullptr) return;
  const CharacterDeparture departure =
      DepartureTo(Roster.Seating.cell, Roster.Seating.position, false);
  const int32_t slot = Roster.Seating.slot;
  // Freeing the champion alone would leave the objects it took from the
  // mirror nowhere, and lose what a conversion made of them.
  EndMirrorSeating(false);
  FreePartyMember(module->party.members[slot], departure);
  CloseWeaponMenu(module->party);
  // FreePartyMember has let the sheet and the leading go of the champion.
  WorldHost& host = GetWorldHost();
  const int32_t state = host.CurrentProgState();
  if (state == MirrorState || state == ReincarnationState) host.ChangeProgState(InDungeonState);
  // The party's last member may have died while the champion waited for the
  // choice, which kept the game from ending then. A road that ends the game
  // its own way goes on as it would; any other (the dungeon, the menu, where
  // a game with no living member could be saved) ends the dead party.
  EndDeadPartyUnlessEnding(*module, state);
}

void SettleMirrorSeating() {
  VYR_TRACE();
  if (MirrorSeatingCandidate() == nullptr) return;
  const int32_t state = GetWorldHost().CurrentProgState();
  const bool shown = state == MirrorState || state == ReincarnationState;
  if (shown && !Roster.Seating.candidateDied) return;
  CancelCharacterFromMirror();
}

void ReincarnateAdjustStat(int32_t& value, int32_t& copy, int32_t minimum, int32_t maximum,
                           int32_t rule) {
  VYR_TRACE(value, minimum, maximum, rule);
  const int32_t v = value;
  int64_t adjusted = v;
  switch (rule) {
    case 1: adjusted = v / 2; break;
    case 2: adjusted = int64_t{v} - RandNormal(v / 5, v / 2); break;
    case 3: adjusted = int64_t{v} - RandNormal(v / 10, v / 5); break;
    case 4: adjusted = int64_t{v} - RandNormal(0, v / 10); break;
    case 6: adjusted = int64_t{v} + RandNormal(0, v / 10); break;
    case 7: adjusted = int64_t{v} + RandNormal(v / 10, v / 5); break;
    case 8: adjusted = int64_t{v} + RandNormal(v / 5, v / 2); break;
    case 9: adjusted = int64_t{v} * 2; break;
    default: break;
  }
  adjusted = std::max<int64_t>(std::min<int64_t>(adjusted, maximum), minimum);
  value = static_cast<int32_t>(adjusted);
  copy = value;
}

void AddCharacterToMirror(CharacterRecord* member, int16_t mirror, bool withItems) {
  VYR_TRACE(member, mirror, withItems);
  VyrModule* module = GameModule;
  if (module == nullptr || member == nullptr) return;
  PartyRecord& party = module->party;
  const int slot = module->GetSafeMemberNo(member);
  WallItemData* wall = MirrorData(*module, mirror);
  if (slot < 0 || wall == nullptr) return;
  // The champion seated at a mirror is no member before its choice: sent
  // back meanwhile, its objects would lie before two mirrors at once and the
  // mirror screen would be left without its champion.
  if (member == MirrorSeatingCandidate()) return;
  // A member goes back only into a free pool entry.
  int16_t entry = -1;
  for (int16_t i = 0; i < module->characterCount && entry < 0; ++i) {
    if (module->characters[i] == nullptr) entry = i;
  }
  if (entry < 0) return;

  const uint8_t corner = FormationCorner(party.facing, member->partyPosition);
  const WorldPlace cell = PlaceOf(*module, mirror);
  const uint8_t mirrorPosition = module->items[mirror].position;
  // A reaction of the tile an object lands on may send the member into a
  // mirror itself, with the rest of its objects.
  for (int32_t place = 0; place < CharacterSlotCount && !IsGone(member); ++place) {
    const int16_t item = member->slots[place];
    if (item == 0) continue;
    member->slots[place] = 0;
    if (withItems) {
      Vyr::AddItemToTile(item, cell.x, cell.y, cell.level, mirrorPosition);
    } else {
      Vyr::AddItemToTile(item, party.x, party.y, party.level, corner);
    }
  }
  if (IsGone(member)) return;

  party.members[slot] = nullptr;
  party.positionChangeMember = nullptr;
  CloseWeaponMenu(party);
  // The leader's mouse hand stays with the party; freeing the member hands
  // the leading to another.
  if (party.leader == member && party.mouseItem != 0) {
    const int16_t held = party.mouseItem;
    party.mouseItem = 0;
    Vyr::AddItemToTile(held, party.x, party.y, party.level, corner);
  }

  module->characters[entry] = CopyCharacter(*member);
  if (module->characters[entry] != nullptr) wall->mirrorCharacter = entry;
  SayInColourOf(*module, TextLeft, *member, slot);
  const CharacterDeparture departure =
      withItems ? DepartureTo(cell, mirrorPosition, true)
                : DepartureTo({party.x, party.y, party.level}, corner, true);
  FreePartyMember(member, departure);
  // The last living member sent away while the others lie dead leaves a
  // dead party, which played on: it ends as a party whose last member died
  // does. Also when the member leaves as it dies, from its dropped
  // belongings' conversions or reactions, which leave the death unfinished.
  EndDeadPartyUnlessEnding(*module, GetWorldHost().CurrentProgState());
}

void FallDownPit() {
  VYR_TRACE(Roster.PitFallCount);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  CloseTempMenu();
  PartyRecord& party = module->party;
  WorldHost& host = GetWorldHost();
  const WorldPlace landing = CellOnNextLevel(party.x, party.y, party.level, LevelBelow);
  if (landing.x == 0) {
    // Nothing below: the party stays where it is.
    if (host.CurrentProgState() == FallDownPitState) host.ChangeProgState(InDungeonState);
    return;
  }
  ++Roster.PitFallCount;
  if (!HasActivePit(*module, landing)) HurtByLanding(*module);
  ++party.counters[CounterPitsFallen];
  if (host.CurrentProgState() == FallDownPitState) {
    host.ChangeProgState(InDungeonState);
    ChangePartyLocation(landing.x, landing.y, landing.level, party.facing, party.facing, true);
  } else {
    party.x = landing.x;
    party.y = landing.y;
    party.level = landing.level;
  }
}

void MonsterAndPartyOnSameSquare(bool kill) {
  VYR_TRACE(kill);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  // A kill may make a monster that is killed here again, in a nested call
  // or a later pass: the kills of one arrival share one budget, past which
  // the newest monster stays on the party's tile.
  static int depth = 0;
  static int kills = 0;
  if (depth == 0) kills = 0;
  const NestingLevel nesting(depth);
  const auto killAt = [module, &kill](int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
    if (!kill || kills >= PartyTileKillCap) return false;
    ++kills;
    DamageMonster(monster, module->items[monster].Monster()->health, x, y, level, DamageInternal);
    return true;
  };
  PartyRecord& party = module->party;
  constexpr uint8_t shoveOrder[Directions][Directions] = {
      {0, 1, 3, 2}, {1, 0, 2, 3}, {2, 3, 1, 0}, {3, 2, 0, 1}};
  for (int pass = 1;; ++pass) {
    const uint8_t x = party.x;
    const uint8_t y = party.y;
    const uint8_t level = party.level;
    const int16_t monster = module->GetTopMonster(x, y, level, TilePositionCentre, false);
    if (monster == 0 || (!kill && pass == ShovePassesWithoutKill)) return;
    const int16_t object = module->items[monster].object;
    // A shove's reactions may end the monster, and another take its slot.
    const ItemHandle shoved(*module, monster);
    if (party.freezeLifeTimer != 0) {
      if (!killAt(monster, x, y, level) && kill) return;
    } else {
      const uint8_t position = module->items[monster].position;
      Vyr::RemoveItemFromTile(shoved, x, y, level);
      bool moved = false;
      for (const uint8_t direction : shoveOrder[party.facing % Directions]) {
        uint8_t toX = x;
        uint8_t toY = y;
        StepInDirection(direction, toX, toY);
        if (shoved.StillThere() && TryMonsterOnTile(monster, toX, toY, level)) {
          moved = true;
          break;
        }
      }
      if (!moved) {
        Vyr::AddItemToTile(shoved, x, y, level, position);
        if (StillHolds(shoved, object) && !killAt(monster, x, y, level) && kill) {
          return;
        }
      }
    }
    // A monster that can neither go nor die would hold the loop for ever.
    if (kill && module->GetTopMonster(x, y, level, TilePositionCentre, false) == monster &&
        StillHolds(shoved, object)) {
      return;
    }
  }
}

bool TryMonsterOnTile(int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  VyrModule* module = GameModule;
  ObjectDefinition* type = module != nullptr ? module->ItemObject(monster) : nullptr;
  if (type == nullptr) return false;
  const uint8_t size = type->numberPerTile;
  const auto firstFree = [&](uint8_t first, uint8_t last) -> int32_t {
    for (uint8_t position = first; position <= last; ++position) {
      if (module->IsTileFreeForMonster(type, x, y, level, position, size)) return position;
    }
    return -1;
  };
  int32_t position = -1;
  switch (size) {
    case 1: position = firstFree(TilePositionCentre, TilePositionCentre); break;
    case 2: position = firstFree(TilePositionNorth, TilePositionWest); break;
    case 4: position = firstFree(TilePositionNorthwest, TilePositionSouthwest); break;
    default: break;
  }
  if (position < 0) return false;
  Vyr::AddItemToTile(monster, x, y, level, static_cast<uint8_t>(position));
  return true;
}
