#include "game/world/WorldNewGame.h"

#include <cstring>

#include "game/actions/ActionEquipment.h"
#include "game/world/InputQueue.h"
#include "game/world/monsters/WorldDifficulty.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("WorldNewGame")

namespace {

constexpr int32_t UnsetFoodOrWater = -1;
constexpr int32_t StartFoodOrWaterBase = 22500;
constexpr int32_t StartFoodOrWaterSpread = 3750;
constexpr int32_t LightLevelAtLoad = 255;
constexpr uint8_t StampBeforeFirstTick = 255;
const char* const NewSaveName = "TYPE THE NAME OF THIS SAVE HERE";

// 22500 to 26250, one draw.
int32_t StartFoodOrWater() {
  return StartFoodOrWaterBase + RandNext() * StartFoodOrWaterSpread / 32767;
}

// A game identifier that no hall-of-fame entry has.
int32_t NewGameId(const VyrModule& module) {
  VYR_TRACE();
  for (;;) {
    const int32_t high = RandNext();
    const int32_t low = RandNext();
    const int32_t id = (high << 16) + low;
    bool taken = false;
    for (const HighScoreEntry& entry : module.highScores) taken = taken || entry.gameId == id;
    if (!taken) return id;
  }
}

// A champion from a saved game joins with full values, its own start food
// and water, nothing carried and a clean record.
void ResetImportedChampion(CharacterRecord& champion, int32_t slot) {
  VYR_TRACE(slot);
  champion.poolIndex = -1;
  FillToMaxima(champion);
  champion.food = StartFoodOrWater();
  champion.water = StartFoodOrWater();
  champion.shieldFire = champion.shieldSpell = champion.shieldMonster = 0;
  champion.runeCounts = 0;
  champion.turn = 0;
  champion.reloadTimer = 0;
  champion.poison = 0;
  champion.injuries = 0;
  champion.partyPosition = slot;
  memset(champion.slots, 0, sizeof champion.slots);
  memset(champion.scoreInputs, 0, sizeof champion.scoreInputs);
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
  // These name records of the game before the load.
  World.InfoScreenItem = nullptr;
  World.InfoScreenSource = TriggerSource{};
  Roster.MirrorItem = nullptr;
  Roster.Seating = MirrorSeatingRecord{};
  FreeSecretItemList();
  Roster.SecretCount = 0;
  Roster.SecretsFoundCount = 0;
  InputQueueClear();
  if (GameModule == nullptr) return;
  // The view may be drawn before the first tick: it must show the loaded
  // level's wallset and fog, never those of the game before the load.
  World.CurrentWallset = WallsetOfPartysLevel(*GameModule);
  GetWorldHost().UpdateShadeColour();

  for (int16_t item = 0; item < ItemTableSize; ++item) {
    GameModule->items[item].lastTick = StampBeforeFirstTick;
    GameModule->SetItemRequiresUpdate(item);
  }
  // Play begins: what a conversion asks of the table is answered from an
  // index, not a walk of the table.
  GameModule->IndexItemReferences();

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

void DrawStartFoodAndWater(CharacterRecord* member) {
  if (member->food == UnsetFoodOrWater) member->food = StartFoodOrWater();
  if (member->water == UnsetFoodOrWater) member->water = StartFoodOrWater();
}

void InitNewGame(NewGameChoices& choices) {
  VYR_TRACE(choices.difficulty, choices.extraMonsters);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  party.gameId = NewGameId(*module);
  ScaleToExtraMonsters(choices.extraMonsters);
  ScaleToDifficulty(choices.difficulty, choices.partyRating);
  VYR_FREE(module->saveDescription, VyrCategoryModuleText);
  VYR_STRALLOC(module->saveDescription, NewSaveName, VyrCategoryModuleText);
  StatsInit(&party);
  if (module->autoEquip != 0) AddItemsToBackpacks();
  for (CharacterRecord* member : party.members) {
    if (member != nullptr) DrawStartFoodAndWater(member);
  }
  // Arriving from nowhere, so that the start tile reacts as to an arrival.
  const uint8_t x = party.x;
  const uint8_t y = party.y;
  const uint8_t level = party.level;
  const uint8_t facing = party.facing;
  party.x = party.y = party.level = party.facing = 0;
  ChangePartyLocation(x, y, level, facing, facing, false);
}

void InitMakeNewGame(CharacterRecord* const champions[PartySlotCount], NewGameChoices& choices) {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  party.x = module->importTo.x;
  party.y = module->importTo.y;
  party.level = module->importTo.level;
  party.facing = module->importTo.facing;
  bool anyone = false;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    party.members[slot] = champions[slot];
    anyone = anyone || champions[slot] != nullptr;
  }
  party.leader = party.caster = party.members[0];
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
  party.positionChangeMember = nullptr;
  if (anyone) party.hasLeader = 1;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    if (party.members[slot] == nullptr) continue;
    ResetImportedChampion(*party.members[slot], slot);
    InitCharacter(slot);
  }
  GetWorldHost().ChangeProgState(InDungeonState);
  InitNewGame(choices);
}

void AddItemsToBackpacks() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  const uint8_t x = party.x, y = party.y, level = party.level;
  // The chain as it stood: an object put back goes to its end and is not
  // met again, and an equip conversion's action that changes the chain (a
  // member sent into a mirror leaves its objects here) sends the walk
  // nowhere else.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    const ObjectDefinition* type = module->ItemObject(item);
    if (type == nullptr || type->kind != ObjectKindStandard) return true;
    const uint8_t position = module->items[item].position;
    CharacterRecord* member = module->GetMemberInTilePos(position);
    if (member == nullptr || member->health <= 0) return true;
    Vyr::RemoveItemFromTile(item, x, y, level);
    // A backpack without room leaves the object where it lay; so does one
    // whose equip conversion's action sent the member into a mirror (what
    // the conversion left of it).
    int16_t left = item;
    if (!BackpackAddItem(member, left, false) && left != 0) {
      module->AddItemToTile(left, x, y, level, position, false);
    }
    return true;
  });
  for (CharacterRecord* member : party.members) {
    if (member != nullptr) module->CalculateAllStats(member);
  }
  World.HeldRuneMask = module->CalculateRunesHeld();
}
