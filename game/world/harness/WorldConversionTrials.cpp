#include "game/world/harness/WorldConversionTrials.h"

#include <algorithm>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataSlots.h"
#include "data/convert/ConvertOptionKeys.h"
#include "game/world/harness/WorldTrialCatalogue.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldConversionTrials")

namespace {

bool IsFacing(int slot) { return slot >= ConvertNorth && slot <= ConvertWest; }

// The conversions whose object stays the trial it is, refreshed: worn,
// taken off or clicked it keeps its action for the next time. Any other
// makes the type it clones, taking it out of its place and making another
// there. A trial given its own type stays itself in every event but the
// facings, which the tick never runs towards the object's own type.
bool Stays(const WorldConversionTrial& trial, int slot) {
  if (trial.itself) return !IsFacing(slot);
  return slot == ConvertEquip || slot == ConvertUnequip || slot >= ConvertClick1;
}
constexpr int32_t TrialCharge = 1;

int16_t ActionNumber(const VyrData& data, const ActionDefinition* action) {
  for (int16_t number = 0; action != nullptr && number < data.actions.count; ++number) {
    if (data.actions.records[number] == action) return number;
  }
  return -1;
}

// The types of each kind in the order they are offered as an action's
// objects: those the dungeon places, then the catalogue's.
std::vector<int16_t> Candidates(const VyrModule& dungeon, int32_t kind) {
  const VyrData& data = *dungeon.data;
  std::vector<int16_t> types;
  const auto offer = [&](int16_t number) {
    const ObjectDefinition* type = TrialTypeOf(data, number);
    if (type == nullptr || type->kind != kind || TrialIdText(data, type->uniqueId).empty()) return;
    if (std::find(types.begin(), types.end(), number) == types.end()) types.push_back(number);
  };
  for (int16_t item = 1; item < ItemTableSize; ++item) offer(dungeon.items[item].object);
  for (int16_t number = 0; number < data.objects.count; ++number) offer(number);
  return types;
}

int32_t RoleCount(const VyrData& data, const ObjectDefinition* type) {
  int32_t count = 0;
  for (int32_t role = 0; role < ObjectRoleCount; ++role) {
    if (HasRole(&data, type, static_cast<ObjectRole>(role))) ++count;
  }
  return count;
}

// The type a kind's trials clone: of standard objects a torch, whose one
// charge burns out in a hand at the party's next upkeep; of the others the
// catalogue's plainest, the first with the fewest roles, which does least
// besides its conversions. -1 for none.
int16_t ClonedType(const VyrData& data, int32_t kind) {
  if (kind == ObjectKindStandard) return TrialFirstWithRole(data, kind, ObjectRole::Torch);
  int16_t plainest = -1;
  int32_t fewest = 0;
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TrialTypeOf(data, number);
    if (type == nullptr || type->kind != kind || TrialIdText(data, type->uniqueId).empty()) continue;
    const int32_t roles = RoleCount(data, type);
    if (plainest < 0 || roles < fewest) {
      plainest = number;
      fewest = roles;
    }
  }
  return plainest;
}

// The first type the check takes as both objects; -1 for none.
template <typename Check>
int16_t FirstTaken(const std::vector<int16_t>& candidates, Check takes) {
  for (const int16_t type : candidates) {
    if (takes(type)) return type;
  }
  return -1;
}

// The kinds whose types have conversions, which the trials are made of.
std::vector<int32_t> Bearers() {
  std::vector<int32_t> kinds;
  for (int32_t kind = TrialFirstKind; kind <= TrialLastKind; ++kind) {
    if (!ObjectConversionKeys(kind).empty()) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

WorldConversionTrials ListWorldConversionTrials(VyrModule& dungeon) {
  VYR_TRACE();
  const VyrData& data = *dungeon.data;
  WorldConversionTrials list;
  list.clonedTypes.assign(TrialLastKind + 1, "");
  std::vector<int32_t> bearers;
  for (const int32_t bearer : Bearers()) {
    const int16_t cloned = ClonedType(data, bearer);
    if (cloned < 0) continue;
    list.clonedTypes[bearer] = TrialTypeId(data, cloned);
    bearers.push_back(bearer);
  }
  std::vector<int16_t> candidates[TrialItself + 1];
  for (int32_t kind = TrialFirstKind; kind <= TrialLastKind; ++kind) candidates[kind] = Candidates(dungeon, kind);
  char result[512];
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) {
    const ActionDefinition* action = data.actionSlots[slot];
    const int16_t number = ActionNumber(data, action);
    const std::string actionId = number >= 0 ? TrialIdText(data, action->uniqueId) : "";
    if (actionId.empty()) continue;
    // What the compile refuses in a conversion is left out; of what it
    // takes, what an author is asked for comes first.
    const auto taken = [&](int16_t type) {
      dungeon.VerifyActionObjectTaken(result, sizeof result, -1, number, type, type);
      return result[0] == '\0';
    };
    const auto asked = [&](int16_t type) {
      if (!taken(type)) return false;
      dungeon.VerifyActionObject(result, sizeof result, -1, action, TrialTypeOf(data, type),
                                 TrialTypeOf(data, type));
      return result[0] == '\0';
    };
    const auto chosen = [&](const std::vector<int16_t>& from) {
      const int16_t type = FirstTaken(from, asked);
      return type >= 0 ? type : FirstTaken(from, taken);
    };
    for (int32_t kind = TrialFirstKind; kind <= TrialItself; ++kind) {
      const int16_t type = kind == TrialItself ? -1 : chosen(candidates[kind]);
      if (kind != TrialItself && type < 0) continue;
      for (const int32_t bearer : bearers) {
        // The compile checks the trial itself as the type it clones.
        if (kind == TrialItself &&
            chosen({data.converter->GetObjectFromUniqueID(list.clonedTypes[bearer].c_str())}) < 0) {
          continue;
        }
        WorldConversionTrial trial;
        trial.slot = slot;
        trial.kind = kind == TrialItself ? bearer : kind;
        trial.bearer = bearer;
        trial.itself = kind == TrialItself;
        trial.id = utilFormat("TRIAL_%s_%s", actionId.c_str(), TrialKindWord(kind));
        // The standard trials keep the names they had before the others came.
        if (bearer != ObjectKindStandard) trial.id += utilFormat("_IN_%s", TrialKindWord(bearer));
        trial.action = actionId;
        trial.objects = trial.itself ? trial.id : TrialTypeId(data, type);
        list.trials.push_back(trial);
      }
    }
  }
  return list;
}

std::string WorldConversionTrialLine(const WorldConversionTrials& trials,
                                     const WorldConversionTrial& trial) {
  const std::string& cloned = trials.clonedTypes[trial.bearer];
  std::string line = utilFormat("%s\t%s\t%s=(%s)\t%s=(TRIAL)", wordAdd, trial.id.c_str(),
                                OptionKey::Clones, cloned.c_str(), OptionKey::Name);
  // A torch of one charge burns out in a hand at the party's next upkeep,
  // which runs its use conversion.
  if (trial.bearer == ObjectKindStandard) {
    line += utilFormat("\t%s=(DEFAULT_CHARGE:%d)", OptionKey::Properties, TrialCharge);
  }
  for (const ObjectConversionKey& conversion : ObjectConversionKeys(trial.bearer)) {
    const bool stays = Stays(trial, conversion.slot);
    line += utilFormat("\t%s=(NEW_OBJECT:%s,ACTION:%s,ACTION_OBJECT1:%s,ACTION_OBJECT2:%s)",
                       conversion.key, (stays ? trial.id : cloned).c_str(), trial.action.c_str(),
                       trial.objects.c_str(), trial.objects.c_str());
  }
  return line + "\n";
}
