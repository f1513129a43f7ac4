/*
 * Turns one working of a floor or wall item into effects on other items. ActivateTrigger limits
 * nesting and reactions and chooses the acting members; ActivateTrigger2 rolls, tests the
 * condition and fires; TriggerTarget sorts a target by type, then queues it or hands it to
 * TriggerBehaviour at once. Relays and counters call ActivateTrigger again, so one firing can run
 * on through a chain. These calls share GameModule, the nesting count and the global
 * ActionContext, whose member is replaced during per-member firings and put back afterwards.
 * Because a target's work can destroy the firing item or its trigger, both are looked up again
 * after targets have run.
 */
#include "game/world/triggers/WorldTriggers.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldReactionBudget.h"
#include "game/world/WorldState.h"
#include "game/world/triggers/WorldTriggerQueue.h"
#include "game/world/triggers/WorldTriggerTargets.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTriggers")

namespace {

constexpr int32_t ProbabilityScale = 100;
// Lies outside the uint8_t queue kinds, so it cannot be mistaken for one; this is why TargetKind
// returns int.
constexpr int NoTargetKind = -1;

// How deep ActivateTrigger calls nest right now.
int activateDepth = 0;

// Alter-location codes of a trigger.
enum AlterLocationCode : uint8_t {
  RotateClockwise = 1,
  RotateAnticlockwise = 2,
  Rotate180 = 3,
  // AlterLocation treats this block and the MoveNorth block as ranges and subtracts the first code
  // to get a direction: 6 sets facing 2, and 14 steps in direction 2. Renumbering must keep both
  // blocks unbroken and in direction order.
  RotateNorth = 4,  // to RotateWest = 7
  MoveLocationForward = 8,
  MoveLocationBackward = 9,
  MoveLocationLeft = 10,
  MoveLocationRight = 11,
  MoveNorth = 12,  // to MoveWest = 15
  MoveWest = 15,
};

// The wildcards that fire a trigger once for each member they admit.
struct MemberWildcard {
  ObjectRole role;
  bool living;
  // Admits a member whose health is exactly 0, while living admits health above 0.
  bool dead;
};
constexpr MemberWildcard MemberWildcards[] = {
    {ObjectRole::WildcardEachPartyMember, true, true},
    {ObjectRole::WildcardEachLivingPartyMember, true, false},
    {ObjectRole::WildcardEachDeadPartyMember, false, true},
};

// Null means the trigger fires once, for whichever member the context already holds. The pointer
// leads into the constant table, so it stays valid while the firings it governs change the world.
const MemberWildcard* EachMemberWildcard(const ObjectDefinition* operatedBy) {
  for (const MemberWildcard& wildcard : MemberWildcards) {
    if (HasRole(GameData, operatedBy, wildcard.role)) return &wildcard;
  }
  return nullptr;
}

// Where a floor or wall item keeps its trigger; null for any other item.
TriggerRecord** TriggerPlace(VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr || module.items[item].data == nullptr) return nullptr;
  ItemRecord& record = module.items[item];
  // The address of the field is returned, not its value, so that ActivateTrigger2 can compare what
  // the item holds now with what it fired and free the record through the field.
  if (type->kind == ObjectKindFloor) return &record.Floor()->trigger;
  if (type->kind == ObjectKindWall) return &record.Wall()->trigger;
  return nullptr;
}

WallItemData* WallOf(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  // The kind is tested before the data is read as a wall's. Floor items give null here, which is
  // how they come to fire with a switch state of 0.
  if (type == nullptr || type->kind != ObjectKindWall) return nullptr;
  return module.items[item].Wall();
}

bool InUse(const VyrModule& module, int16_t item) { return module.ItemObject(item) != nullptr; }

// A relay whose trigger names the relay itself is a clock.
bool IsClock(int16_t relay) {
  const TriggerRecord* trigger = FittingTrigger(relay);
  // A relay that lists itself can queue itself anew each time it fires. TriggerTarget therefore
  // refuses a second start while one is waiting, and TriggerRelay cancels the waiting node to stop
  // it.
  return trigger != nullptr && std::find(std::begin(trigger->targets), std::end(trigger->targets),
                                         relay) != std::end(trigger->targets);
}

// Moves the copied source one tile a quarter turn of `turns` from its facing;
// a facing that names no direction stays where it is.
void StepFromFacing(TriggerSource& at, uint8_t turns) {
  if (at.facing >= Directions) return;
  // The sum wraps round: facing 3 with 2 turns is 5, which steps in direction 1. The facing itself
  // is not changed by a step.
  StepInDirection(static_cast<uint8_t>((at.facing + turns) % Directions), at.x, at.y);
}

// The source copy moved and turned by the trigger's alter-location code, then
// kept within the inner cells of its level and given a facing of 0 to 3.
void AlterLocation(const VyrModule& module, uint8_t code, TriggerSource& at) {
  VYR_TRACE(code, at.x, at.y, at.level, at.facing);
  switch (code) {
    case RotateClockwise: at.facing = static_cast<uint8_t>(at.facing + 1); break;
    // Three quarter turns clockwise equal one anticlockwise and keep the unsigned facing from
    // dropping below 0. Facing 0 becomes 3; facing 3 becomes 6 and is reduced to 2 at the end.
    case RotateAnticlockwise: at.facing = static_cast<uint8_t>(at.facing + 3); break;
    case Rotate180: at.facing = static_cast<uint8_t>(at.facing + 2); break;
    case MoveLocationForward: StepFromFacing(at, 0); break;
    case MoveLocationBackward: StepFromFacing(at, 2); break;
    case MoveLocationLeft: StepFromFacing(at, 3); break;
    case MoveLocationRight: StepFromFacing(at, 1); break;
    default:
      if (code >= RotateNorth && code < MoveLocationForward) at.facing = code - RotateNorth;
      if (code >= MoveNorth && code <= MoveWest) {
        StepInDirection(static_cast<uint8_t>(code - MoveNorth), at.x, at.y);
      }
      break;
  }
  // This runs for every code, also one that moved nothing, so a firing from the border is drawn
  // inwards too. A source on a level that does not exist keeps its coordinates.
  if (at.level < module.levelCount && module.levels != nullptr &&
      module.levels[at.level] != nullptr) {
    const LevelRecord& level = *module.levels[at.level];
    // On a level too small for two borders the plain difference would fall below LevelBorder, and
    // std::clamp is undefined when its upper bound is under its lower one. The max makes both
    // bounds equal instead.
    const int lastX = std::max(LevelBorder, level.width - LevelBorder - 1);
    const int lastY = std::max(LevelBorder, level.height - LevelBorder - 1);
    at.x = static_cast<uint8_t>(std::clamp<int>(at.x, LevelBorder, lastX));
    at.y = static_cast<uint8_t>(std::clamp<int>(at.y, LevelBorder, lastY));
  }
  // One subtraction is enough for a facing that began as 0 to 3, since the largest sum above is 3
  // + 3 = 6.
  if (at.facing >= Directions) at.facing = static_cast<uint8_t>(at.facing - Directions);
}

// Whether a member, a mirror character or another item holds the item.
bool HeldByAnyone(const VyrModule& module, int16_t item) {
  const auto holds = [item](const CharacterRecord* character) {
    return character != nullptr &&
           std::find(std::begin(character->slots), std::end(character->slots), item) !=
               std::end(character->slots);
  };
  if (std::any_of(std::begin(module.party.members), std::end(module.party.members), holds)) {
    return true;
  }
  for (int i = 0; module.characters != nullptr && i < module.characterCount; ++i) {
    if (holds(module.characters[i])) return true;
  }
  // Starts at 1 because item number 0 stands for no item.
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    int count = 0;
    const int16_t* places = module.ItemHoldings(holder, count);
    if (places != nullptr && std::find(places, places + count, item) != places + count) return true;
  }
  return false;
}

// RELEASE: the first target in use goes into an empty mouse hand and leaves
// the trigger; without one, the top object at the trigger item's own place.
// A target that someone has taken meanwhile stays with them. What the hand
// takes while it flies is caught there (EndFlightWhereTaken).
int32_t Release(VyrModule& module, int16_t item, TriggerRecord* trigger,
                const TriggerRecord& firing) {
  VYR_TRACE(item);
  PartyRecord& party = module.party;
  // The hand holds one item, so a full hand ends the release before anything is taken from a tile.
  if (party.mouseItem != 0) return 0;
  for (int slot = 0; slot < TriggerTargetCount; ++slot) {
    const int16_t target = firing.targets[slot];
    if (!InUse(module, target)) continue;
    const ItemRecord& record = module.items[target];
    uint8_t cellX = 0, cellY = 0, cellLevel = 0;
    module.GetItemXYZ(target, cellX, cellY, cellLevel, record.x, record.y, record.level, false);
    // The coordinates start at 0, and all three still being 0 is read as lying on no tile.
    const bool onTile = cellX != 0 || cellY != 0 || cellLevel != 0;
    // A target that is on no tile and held by nobody passes this test, so a trigger can hand out
    // an object that was not lying anywhere.
    if (!onTile && HeldByAnyone(module, target)) continue;
    // Taken off its tile before it enters the hand; otherwise the same item would be in two
    // places.
    Vyr::RemoveItemFromTile(target, record.x, record.y, record.level);
    EndFlightWhereTaken(target);
    party.mouseItem = target;
    // Only a record the item still holds is written.
    if (FittingTrigger(item) == trigger) trigger->targets[slot] = 0;
    return 1;
  }
  // Reached only when no target could be taken. The trigger record is left alone on this path, so
  // the release can work again for the next object laid there.
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module.GetItemXYZ(item, x, y, level, party.x, party.y, party.level, false);
  if (x == 0) return 0;
  // Looks only at the position within the tile that the trigger item itself occupies.
  const int16_t object = module.GetTopStdObject(x, y, level, module.items[item].position, false);
  if (object == 0) return 0;
  Vyr::RemoveItemFromTile(object, x, y, level);
  EndFlightWhereTaken(object);
  party.mouseItem = object;
  return 1;
}

// DESTROY: every target but spells and clouds, at once or after the delay.
int32_t DestroyTargets(VyrModule& module, int16_t item, const TriggerRecord& firing,
                       const TriggerSource& at, uint8_t switchState) {
  VYR_TRACE(item, firing.delay);
  int32_t result = 0;
  for (const int16_t target : firing.targets) {
    // Destroying one target can take the firing item with it, and the remaining targets are then
    // left alone.
    if (!InUse(module, item)) break;
    const ObjectDefinition* type = module.ItemObject(target);
    if (type == nullptr || type->kind == ObjectKindSpell || type->kind == ObjectKindCloud) continue;
    // The answer is that of the last target handled, not the largest as in WorkTargets. A delayed
    // destruction carries the altered source.
    result = firing.delay == 0 ? TriggerDestroy(target)
                               : AddToTriggerQueue(TriggerQueueDestroy, target, at,
                                                   TriggerDestroyTargets, switchState, firing.delay);
  }
  return result;
}

// ACTIVATE, DEACTIVATE, TOGGLE: a deactivation swaps the first two.
int32_t WorkTargets(VyrModule& module, int16_t item, const TriggerRecord& firing,
                    const TriggerSource& at, uint8_t switchState, bool activated) {
  VYR_TRACE(item, firing.operation, activated);
  uint8_t operation = firing.operation;
  // TOGGLE has no opposite and passes through unchanged, so toggled targets react to a
  // deactivation just as to an activation.
  if (!activated && operation == TriggerActivate) {
    operation = TriggerDeactivate;
  } else if (!activated && operation == TriggerDeactivate) {
    operation = TriggerActivate;
  }
  int32_t result = 0;
  for (const int16_t target : firing.targets) {
    // Asked again before each target, since the work on the previous one may have destroyed the
    // firing item. An unused target only skips its own slot.
    if (!InUse(module, item)) break;
    if (!InUse(module, target)) continue;
    result = std::max(result, TriggerTarget(target, at, operation, switchState, firing.delay));
  }
  return result;
}

// The queue kind of a target's behaviour, first match first; NoTargetKind
// for monsters, objects, spells and clouds.
struct TargetRole {
  ObjectRole role;
  uint8_t kind;
};
// Order decides for a type with several roles: one that is both relay and counter is queued as a
// relay. These roles also come before the tests of kind, so a wall with a role here is not treated
// as a mere picture switch.
constexpr TargetRole TargetRoles[] = {
    {ObjectRole::Relay, TriggerQueueRelay},
    {ObjectRole::WallAction, TriggerQueueAction},
    {ObjectRole::InformationScreen, TriggerQueueInfoScreen},
    {ObjectRole::Counter, TriggerQueueCounter},
    {ObjectRole::MonsterGenerator, TriggerQueueMonsterGenerator},
    {ObjectRole::Shooter, TriggerQueueShooter},
    {ObjectRole::SoundFitting, TriggerQueueSound},
    {ObjectRole::Music, TriggerQueueMusic},
};

// A wall type that shows another front picture when switched, and is not
// kept out of switching.
bool SwitchesPicture(const ObjectDefinition* type) {
  const int16_t* pictures = type->bitmaps[BitmapsMain];
  constexpr int Front = 0;
  constexpr int FrontSwitched = 2;
  // With equal pictures a switch would show no difference; such a wall falls through to visibility
  // in TargetKind.
  return type->kind == ObjectKindWall && pictures[Front] != pictures[FrontSwitched] &&
         !HasRole(GameData, type, ObjectRole::StateExemptA) &&
         !HasRole(GameData, type, ObjectRole::StateExemptB);
}

// Roles are tried first, then doors, then walls with a second picture, and only then the plain
// kind. The order matters because the last default would otherwise claim doors and switching walls
// as items to show or hide.
int TargetKind(const ObjectDefinition* type) {
  for (const TargetRole& target : TargetRoles) {
    if (HasRole(GameData, type, target.role)) return target.kind;
  }
  if (type->kind == ObjectKindDoor) return TriggerQueueDoor;
  if (SwitchesPicture(type)) return TriggerQueueItemState;
  switch (type->kind) {
    case ObjectKindMonster:
    case ObjectKindStandard:
    case ObjectKindSpell:
    case ObjectKindCloud:
      return NoTargetKind;
    default:
      // What is left, such as a floor item without a role or a wall whose two front pictures are
      // the same, is shown or hidden.
      return TriggerQueueItemVisibility;
  }
}

// What a sound or music fitting plays: a wall item gives its reach, a
// floor item plays positionally.
struct Fitting {
  int16_t sound;
  uint8_t repeat;
  uint8_t reach;
  // Points into the item's own data, so the handle belongs to the item and is found again when a
  // later operation asks whether the sound plays or stops it.
  uint8_t* handle;
};

bool FittingOf(VyrModule& module, int16_t item, bool music, Fitting& fitting) {
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr || module.items[item].data == nullptr) return false;
  ItemRecord& record = module.items[item];
  if (type->kind == ObjectKindWall) {
    WallItemData& wall = *record.Wall();
    fitting = {wall.sound, wall.soundLoops, wall.soundScopeLevel, &wall.soundBuffer};
    return true;
  }
  // Music comes from wall items only. A floor item asked for music gives false, and
  // WorkFittingSound then does nothing.
  if (type->kind == ObjectKindFloor && !music) {
    FloorItemData& floor = *record.Floor();
    fitting = {floor.sound, floor.soundLoops, PositionalReach, &floor.soundBuffer};
    return true;
  }
  return false;
}

// Starts, stops or toggles the looping sound of a fitting at its tile.
int32_t WorkFittingSound(int16_t item, uint8_t operation, bool music) {
  VYR_TRACE(item, operation, music);
  VyrModule* module = GameModule;
  Fitting fitting = {};
  // A sound of -1 means none is set. The answer is still 1, as for a fitting that played, so
  // callers cannot tell silence from sound by the result.
  if (module == nullptr || !FittingOf(*module, item, music, fitting) || fitting.sound == -1) {
    return 1;
  }
  SoundDefinition* sound = TableRecord(module->data->sounds, fitting.sound);
  const PartyRecord& party = module->party;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
  module->GetItemXYZ(item, x, y, level, party.x, party.y, party.level, false);
  WorldHost& host = GetWorldHost();
  // The handle byte 255 stands for every buffer.
  const int buffer = static_cast<int8_t>(*fitting.handle);
  const auto start = [&] {
    host.MakeSoundXYZ(sound, x, y, level, true, fitting.repeat, fitting.reach, fitting.handle,
                      music);
  };
  switch (operation) {
    case TriggerActivate:
      // Activating a playing sound effect starts it again, while music already playing is left to
      // run, so repeated activations do not restart the tune.
      if (!music || !host.IsSoundPlaying(sound, buffer, music)) start();
      break;
    case TriggerDeactivate:
      if (host.IsSoundPlaying(sound, buffer, music)) host.MakeSoundStop(sound, buffer, music);
      break;
    case TriggerToggle:
      if (host.IsSoundPlaying(sound, buffer, music)) {
        host.MakeSoundStop(sound, buffer, music);
      } else {
        start();
      }
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace

TriggerRecord* FittingTrigger(int16_t item) {
  TriggerRecord** place = GameModule != nullptr ? TriggerPlace(*GameModule, item) : nullptr;
  return place != nullptr ? *place : nullptr;
}

int32_t ActivateTrigger(int16_t item, const TriggerSource& source, bool activated) {
  VYR_TRACE(item, activated);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  const TriggerRecord* trigger = FittingTrigger(item);
  // Both refusals come before the budget is touched, so an item without a trigger, or a firing
  // nested too deeply, costs no reaction.
  if (trigger == nullptr || activateDepth >= ActivateTriggerDepthCap) return 0;
  // Past the operation's reaction budget the trigger does not fire: plates
  // that move the party onto plates, each firing more than one, would run
  // for hours within the depth cap.
  ReactionOperation operation;
  if (!operation.Spend()) return 0;
  // Lives until the function returns, so activateDepth covers everything this firing sets off,
  // including the relays and counters that come back here.
  const NestingLevel nesting(activateDepth);
  const MemberWildcard* each =
      EachMemberWildcard(TableRecord(module->data->objects, trigger->operatedBy));
  if (each == nullptr) return ActivateTrigger2(item, source, activated);
  // Kept because the loop below overwrites the shared context, which an outer firing may still be
  // using.
  CharacterRecord* const acting = ActionContext.member;
  int32_t result = 0;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    CharacterRecord* member = module->party.members[slot];
    if (member == nullptr) continue;
    // Health 12 passes as living and health 0 as dead. Health below 0 passes for neither, even
    // under the wildcard that admits both.
    const bool admitted = member->health > 0 ? each->living : member->health == 0 && each->dead;
    if (!admitted) continue;
    ActionContext.member = member;
    // Each member gets a complete firing with its own roll and its own condition test. If the
    // first one disables the trigger, the later calls find no record and give 0.
    result = std::max(result, ActivateTrigger2(item, source, activated));
  }
  ActionContext.member = acting;
  return result;
}

int32_t ActivateTrigger2(int16_t item, const TriggerSource& source, bool activated) {
  VYR_TRACE(item, activated);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  TriggerRecord* const trigger = FittingTrigger(item);
  if (trigger == nullptr) return 0;
  const WallItemData* wall = WallOf(*module, item);
  // Read before the flip at the end, so targets see the state the wall had when it was worked: 0
  // on the first firing of a fresh wall, 1 on the next. Relays and counters use it to decide which
  // way a TOGGLE goes.
  const uint8_t switchState = wall != nullptr ? wall->switched : 0;
  // The remainder must be below the probability: 25 lets 24 pass but not 25, and 100 lets every
  // roll pass.
  if (RandNext() % ProbabilityScale >= trigger->probability) return 0;
  const ActionContextValues& context = ActionContext;
  // The condition is judged by the place and member in the global context, not by the source, and
  // before the location is altered.
  if (!module->ConditionEvaluate(*trigger, context.power, context.x, context.y, context.level,
                                 context.facing, context.member)) {
    return 0;
  }
  // A target may fire this item again and free its trigger on the way: the
  // firing works from a copy of the record.
  const TriggerRecord firing = *trigger;
  TriggerSource at = source;
  AlterLocation(*module, firing.alterLocation, at);
  int32_t result = 0;
  switch (firing.operation) {
    case TriggerRelease:
      // RELEASE pays no heed to activated, DESTROY runs only on an activation, and the other three
      // let WorkTargets swap the operation.
      result = Release(*module, item, trigger, firing);
      break;
    case TriggerDestroyTargets:
      if (activated) result = DestroyTargets(*module, item, firing, at, switchState);
      break;
    case TriggerActivate:
    case TriggerDeactivate:
    case TriggerToggle:
      result = WorkTargets(*module, item, firing, at, switchState, activated);
      break;
    default:
      break;
  }
  if (firing.disableSelf != 0) {
    TriggerRecord** held = TriggerPlace(*module, item);
    // Frees the record only if the item still holds the one that fired. A target may have
    // destroyed the item or freed the trigger already, and a second free would corrupt memory.
    if (held != nullptr && *held == trigger) VYR_FREE(*held, VyrCategoryItemData);
  }
  // Looked up afresh because the wall may be gone by now. The flip follows every firing that
  // passed its roll and condition, even one whose operation found nothing to do.
  if (WallItemData* switched = WallOf(*module, item)) {
    switched->switched = switched->switched == 0 ? 1 : 0;
  }
  return result;
}

int32_t TriggerTarget(int16_t target, const TriggerSource& source, uint8_t operation,
                      uint8_t switchState, int16_t delay) {
  VYR_TRACE(target, operation, switchState, delay);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(target) : nullptr;
  if (type == nullptr) return 0;
  const int kind = TargetKind(type);
  if (kind == NoTargetKind) return 0;
  // Queued work skips the clock test below. That is what lets a clock with a delay queue its own
  // next turn while it fires.
  if (delay != 0) {
    return AddToTriggerQueue(static_cast<uint8_t>(kind), target, source, operation, switchState,
                             delay);
  }
  // A clock already waiting to fire again lets a new start pass.
  const bool starts =
      operation == TriggerActivate || (operation == TriggerToggle && switchState == 0);
  // Without this, starting a running clock again would set a second cycle going beside the first.
  // The refused start still answers 1.
  if (kind == TriggerQueueRelay && starts && IsClock(target) &&
      IsInTriggerQueue(target)) {
    return 1;
  }
  return TriggerBehaviour(static_cast<uint8_t>(kind), target, source, operation, switchState);
}

int32_t TriggerBehaviour(uint8_t kind, int16_t target, const TriggerSource& source,
                         uint8_t operation, uint8_t switchState) {
  VYR_TRACE(kind, target, operation, switchState);
  switch (kind) {
    case TriggerQueueRelay: return TriggerRelay(target, source, operation, switchState);
    case TriggerQueueCounter: return TriggerCounter(target, source, operation, switchState);
    case TriggerQueueDoor: return TriggerDoor(target, operation);
    case TriggerQueueItemVisibility: return TriggerItemInvisible(target, operation);
    case TriggerQueueItemState: return TriggerItemState(target, operation);
    case TriggerQueueMonsterGenerator: return TriggerMonsterGenerator(target, operation);
    case TriggerQueueShooter: return TriggerShooter(target, operation);
    case TriggerQueueDestroy: return TriggerDestroy(target);
    case TriggerQueueAction: return TriggerAction(target, source, operation, 0);
    case TriggerQueueSound: return TriggerSound(target, operation);
    case TriggerQueueMusic: return TriggerMusic(target, operation);
    case TriggerQueueInfoScreen: return TriggerInfoScreen(target, source, operation);
    default: return 0;
  }
}

int32_t TriggerRelay(int16_t item, const TriggerSource& source, uint8_t operation,
                     uint8_t switchState) {
  VYR_TRACE(item, operation, switchState);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  const bool toggleOn = operation == TriggerToggle && switchState == 0;
  // A relay passes on activations only, and as activated true; its own trigger's operation decides
  // what happens to the targets.
  if (operation == TriggerActivate || toggleOn) return ActivateTrigger(item, source, true);
  if (operation != TriggerDeactivate && operation != TriggerToggle) return 0;
  // Stopping a clock: what it queued for itself never comes.
  if (IsClock(item)) SpendTriggerQueueNodes(item);
  // Answers 1 for a relay that is no clock as well, though nothing was done.
  return 1;
}

int32_t TriggerCounter(int16_t item, const TriggerSource& source, uint8_t operation,
                       uint8_t switchState) {
  VYR_TRACE(item, operation, switchState);
  VyrModule* module = GameModule;
  TriggerRecord* trigger = module != nullptr ? FittingTrigger(item) : nullptr;
  if (trigger == nullptr) return 0;
  int32_t change = 0;
  switch (operation) {
    // Activation counts down. A counter set to 2 reaches 1 silently, fires activated at 0, and
    // fires deactivated when a third activation takes it to -1; a fourth gives -2 and is silent.
    case TriggerActivate: change = -1; break;
    case TriggerDeactivate: change = 1; break;
    case TriggerToggle: change = switchState != 0 ? 1 : -1; break;
    default: return 0;
  }
  const int32_t before = trigger->count;
  // Added in 64 bits, so a count at either end of the 32-bit range stays there instead of
  // overflowing.
  trigger->count = utilSaturate(int64_t{before} + change);
  // Only reaching or leaving 0 fires. The call comes last and the record is not read after it,
  // since the firing may free the trigger.
  if (trigger->count == 0 && before != 0) return ActivateTrigger(item, source, true);
  if (trigger->count != 0 && before == 0) return ActivateTrigger(item, source, false);
  return 0;
}

int32_t TriggerAction(int16_t item, const TriggerSource& source, uint8_t operation, int32_t slot) {
  VYR_TRACE(item, operation, slot);
  VyrModule* module = GameModule;
  const WallItemData* wall = module != nullptr ? WallOf(*module, item) : nullptr;
  // TOGGLE is not refused, so it runs the action just as ACTIVATE does.
  if (operation == TriggerDeactivate || wall == nullptr || slot < 0 ||
      slot >= WallActionSlotCount) {
    return 0;
  }
  // The wall's own strength wins when it is above 0; otherwise the strength comes from the firing.
  // Strength 0 with a source value of 5 gives power 5.
  const int32_t power = wall->actionStrengths[slot] > 0 ? wall->actionStrengths[slot] : source.value;
  const ActionContextValues& context = ActionContext;
  // Member, charges, mana and time come from the global context, while the object and the place
  // come from the source, which the trigger may have shifted.
  return ActionAction(TableRecord(module->data->actions, wall->actions[slot]), context.member,
                      context.source, source.object, nullptr, wall->actionObjectsA[slot],
                      wall->actionObjectsB[slot], power, context.charges, context.mana,
                      context.time, 0, source.holderSlot, source.x, source.y, source.level,
                      source.position, source.facing);
}

int32_t TriggerInfoScreen(int16_t item, const TriggerSource& source, uint8_t operation) {
  VYR_TRACE(item, operation);
  VyrModule* module = GameModule;
  if (operation == TriggerDeactivate || module == nullptr || !InUse(*module, item)) return 0;
  WorldHost& host = GetWorldHost();
  const int32_t state = host.CurrentProgState();
  const bool eating = state == ConsumeFoodState || state == ConsumeWaterState;
  // The screen is to give way to the state that was current, except that eating and drinking are
  // replaced by the character sheet.
  World.InfoScreenReturnState = eating ? CharacterSheetState : state;
  // The item, the source and the return state are stored before the state changes, so they are in
  // place once the screen starts.
  World.InfoScreenItem = &module->items[item];
  World.InfoScreenSource = source;
  host.ChangeProgState(InfoScreenInitState);
  return 1;
}

int32_t TriggerDoor(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  VyrModule* module = GameModule;
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (item == 0 || type == nullptr || type->kind != ObjectKindDoor) return 0;
  DoorItemData* door = module->items[item].Door();
  if (door == nullptr) return 0;
  // Read as signed, so that a destroyed door (255) never moves.
  const int8_t state = static_cast<int8_t>(door->state);
  // States 1 to 7 lead from closed to open and 9 to 15 back again, so 16 minus the state is the
  // same gap on the other way: 3 becomes 13, and 13 becomes 3.
  const bool opening = state >= 1 && state <= 7;
  const bool closing = state >= 9 && state <= 15;
  // A door on its way turns back from the matching point.
  const int8_t reversed = static_cast<int8_t>(16 - state);
  int8_t next = state;
  switch (operation) {
    // Activating closes a door and deactivating opens it. A door already closed or closing keeps
    // its state when activated.
    case TriggerActivate:
      if (state == DoorStateOpen) next = DoorStateOpen + 1;
      if (opening) next = reversed;
      break;
    case TriggerDeactivate:
      if (state == DoorStateClosed) next = DoorStateClosed + 1;
      if (closing) next = reversed;
      break;
    case TriggerToggle:
      if (state == DoorStateClosed) next = DoorStateClosed + 1;
      if (state == DoorStateOpen) next = DoorStateOpen + 1;
      if (opening || closing) next = reversed;
      break;
    default:
      break;
  }
  door->state = static_cast<uint8_t>(next);
  // Requested, with 1 as the answer, even when the state did not change.
  module->SetItemRequiresUpdate(item);
  return 1;
}

int32_t TriggerItemState(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  VyrModule* module = GameModule;
  WallItemData* wall = module != nullptr ? WallOf(*module, item) : nullptr;
  if (wall == nullptr) return 0;
  // This is the same byte that ActivateTrigger2 flips when the wall fires its own trigger, so
  // setting it here also decides the switch state of that wall's next firing.
  WorkSwitchByte(wall->switched, operation);
  return 1;
}

void WorkSwitchByte(uint8_t& byte, uint8_t operation) {
  switch (operation) {
    case TriggerActivate: byte = 0; break;
    case TriggerDeactivate: byte = 1; break;
    case TriggerToggle: byte = byte == 0 ? 1 : 0; break;
    default: break;
  }
}

int32_t TriggerSound(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  return WorkFittingSound(item, operation, false);
}

int32_t TriggerMusic(int16_t item, uint8_t operation) {
  VYR_TRACE(item, operation);
  return WorkFittingSound(item, operation, true);
}
