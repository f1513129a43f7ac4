// The world's share of a load and of a new game. The rest of the new game
// set-up (identifier, scaling, statistics, backpacks) are stand-ins that do
// nothing and answer none until they are built.
#include "game/world/WorldNewGame.h"

#include "game/world/InputQueue.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPartyMovement.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldNewGame")

namespace {

constexpr int32_t UnsetFoodOrWater = -1;
constexpr int32_t StartFoodOrWaterBase = 22500;
constexpr int32_t StartFoodOrWaterSpread = 3750;
constexpr int32_t LightLevelAtLoad = 255;
constexpr uint8_t StampBeforeFirstTick = 255;

// A champion without a set value starts with 22500 to 26250, one draw.
void DrawStartValue(int32_t& value) {
  if (value != UnsetFoodOrWater) return;
  value = StartFoodOrWaterBase + RandNext() * StartFoodOrWaterSpread / 32767;
}

}  // namespace

void WorldResetAfterLoad() {
  VYR_TRACE();
  World.JustLoaded = true;
  World.LightLevel = LightLevelAtLoad;
  World.TickCounter = 0;
  World.PartyUpkeepCounter = 0;
  World.WakingCountdown = 0;
  World.AttackResult = 0;
  World.PressedRune = 0;
  World.MoveCountdown = -1;
  World.PartysTileLocation = WorldPlace{};
  Roster.PitFallCount = 0;
  InputQueueClear();
  if (GameModule == nullptr) return;

  for (int16_t item = 0; item < ItemTableSize; ++item) {
    GameModule->items[item].lastTick = StampBeforeFirstTick;
    GameModule->SetItemRequiresUpdate(item);
  }

  PartyRecord& party = GameModule->party;
  for (int slot = 0; slot < PartySlotCount; ++slot) InitCharacter(slot);
  if (party.leader == nullptr) {
    for (CharacterRecord* member : party.members) {
      if (member == nullptr || member->health <= 0) continue;
      party.leader = member;
      party.caster = member;
      party.positionChangeMember = nullptr;
      break;
    }
  }

  WorldPlace& place = World.PartysTileLocation;
  if (!GameModule->FindPartysTile(place.x, place.y, place.level)) place = WorldPlace{};
}

void InitCharacter(int32_t slot) {
  VYR_TRACE(slot);
  if (GameModule == nullptr || slot < 0 || slot >= PartySlotCount) return;
  PartyRecord& party = GameModule->party;
  if (party.members[slot] == nullptr) return;
  GameModule->CalculateAllStats(party.members[slot]);
  GetWorldHost().InitCharacterColour(&party, slot);
}

// For now only the champions' start values and the arrival on the start
// tile; the rest of the set-up comes with the stand-ins below.
void InitNewGame() {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  PartyRecord& party = GameModule->party;
  for (CharacterRecord* member : party.members) {
    if (member == nullptr) continue;
    DrawStartValue(member->food);
    DrawStartValue(member->water);
  }
  const uint8_t x = party.x;
  const uint8_t y = party.y;
  const uint8_t level = party.level;
  const uint8_t facing = party.facing;
  party.x = party.y = party.level = party.facing = 0;
  ChangePartyLocation(x, y, level, facing, facing, false);
}

void InitMakeNewGame() { VYR_TRACE(); }

void AddItemsToBackpacks() { VYR_TRACE(); }

void ScaleToDifficulty() { VYR_TRACE(); }

void ScaleToExtraMonsters() { VYR_TRACE(); }

bool AddExtraMonster(ObjectDefinition*, int32_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}
