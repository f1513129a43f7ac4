/*
 * Writes pairs of objects: a plate on an open cell and, on a wall face, the wall object it
 * activates, which carries the action to run. The calls are gathered first, from the trials whose
 * objects the dungeon's own check accepts for a wall; then count pairs are written. Call, operator
 * and face are drawn, while operator groups and cells go in turn. The draw is shared with the
 * caller, so adding, dropping or reordering a draw changes what a seed lays from there on.
 */
#include "game/world/harness/WorldTrialPlates.h"

#include <algorithm>
#include <iterator>

#include "data/VyrData.h"
#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "game/world/harness/WorldTrialCatalogue.h"
#include "game/world/harness/WorldTrialFirstActions.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialPlates")

namespace {

constexpr int32_t CallStrength = 100;

// What operates a plate: the members' bones, the party, the trials laid,
// the types their actions make; the groups that hold any.
std::vector<std::vector<std::string>> Operators(const VyrModule& dungeon,
                                                const std::vector<const WorldConversionTrial*>& laid) {
  const VyrData& data = *dungeon.data;
  std::vector<std::string> bones, party, trials, made;
  for (const CharacterRecord* member : dungeon.party.members) {
    const std::string id = member != nullptr ? TrialTypeId(data, member->bones) : "";
    if (!id.empty() && std::find(bones.begin(), bones.end(), id) == bones.end()) bones.push_back(id);
  }
  // Only when no member has a bones type with an ID do the default bones stand in, and only with a
  // converter to look them up.
  if (data.converter != nullptr && bones.empty()) {
    const std::string id =
        TrialTypeId(data, data.converter->GetObjectFromUniqueID(ModuleFileText::DefaultBones));
    if (!id.empty()) bones.push_back(id);
  }
  const std::string partyId =
      TrialTypeId(data, TrialFirstWithRole(data, ObjectKindOperatedBy, ObjectRole::WildcardParty));
  if (!partyId.empty()) party.push_back(partyId);
  // Repeats are kept: a type that several laid trials make is drawn that much more often within
  // its group.
  for (const WorldConversionTrial* trial : laid) {
    trials.push_back(trial->id);
    if (!trial->itself) made.push_back(trial->objects);
  }
  std::vector<std::vector<std::string>> groups;
  // An empty group must not get through, as the caller draws an element from whichever group has
  // its turn.
  for (auto* group : {&bones, &party, &trials, &made}) {
    if (!group->empty()) groups.push_back(*group);
  }
  return groups;
}

// What a wall may run: an action of a trial with objects the compile takes
// of a wall's action, the trial's objects or none.
struct Call {
  std::string action, primary, secondary;
};

}  // namespace

std::string WorldTrialPlateLines(VyrModule& dungeon, const WorldConversionTrials& list,
                                 const std::vector<const WorldConversionTrial*>& laid,
                                 const WorldTrialPlaces& places, int32_t count, WorldSeededDraw& draw) {
  VYR_TRACE(count);
  const VyrData& data = *dungeon.data;
  const std::string plate =
      TrialTypeId(data, TrialFirstWithRole(data, ObjectKindFloor, ObjectRole::TriggerFloor));
  const std::string wall =
      TrialTypeId(data, TrialFirstWithRole(data, ObjectKindWall, ObjectRole::WallAction));
  // The loop below takes cells by remainder and draws faces from walls, and neither works on an
  // empty list.
  if (plate.empty() || wall.empty() || places.cells.empty() || places.walls.empty()) return "";
  const std::vector<std::vector<std::string>> operators = Operators(dungeon, laid);
  std::vector<Call> all;
  std::vector<std::vector<size_t>> first(std::size(WorldTrialFirstActionWords));
  char refused[512];
  const std::string none = ModuleFileText::None;
  for (const WorldConversionTrial& trial : list.trials) {
    if (trial.itself || trial.bearer != ObjectKindStandard) continue;
    const ActionDefinition* action = data.actionSlots[trial.slot];
    const ObjectDefinition* objects =
        TrialTypeOf(data, data.converter->GetObjectFromUniqueID(trial.objects.c_str()));
    // Tried in this order up to the first pair accepted, so a trial adds at most one call: its
    // objects as primary, then as both, then none at all.
    const std::pair<const ObjectDefinition*, const ObjectDefinition*> pairs[] = {
        {objects, nullptr}, {objects, objects}, {nullptr, nullptr}};
    for (const auto& [primary, secondary] : pairs) {
      dungeon.VerifyActionObject(refused, sizeof refused, -1, action, primary, secondary);
      // The check answers with a message; an empty one means that the objects are accepted.
      if (refused[0] != '\0') continue;
      const Call call = {trial.action, primary != nullptr ? trial.objects : none,
                         secondary != nullptr ? trial.objects : none};
      const int32_t word = TrialFirstWordOf(trial.action);
      // Notes the index the call is about to take, so this must come before the call is added to
      // all.
      if (word >= 0) first[word].push_back(all.size());
      all.push_back(call);
      break;
    }
  }
  if (operators.empty() || all.empty()) return "";
  std::string lines;
  for (int32_t n = 1; n <= count; ++n) {
    const Call& called = all[DrawTrialFirstOrAny(draw, all.size(), first)];
    // With 4 groups and 8 cells, plates 1 to 4 lie on cell 0, one for each group, plate 5 starts
    // cell 1, and plate 33 is back on cell 0. Sixteen plates thus cover four cells.
    const size_t turn = static_cast<size_t>(n - 1);
    const std::vector<std::string>& group = operators[turn % operators.size()];
    const std::string& by = draw.Of(group);
    const WorldTrialPlace& cell = places.cells[turn / operators.size() % places.cells.size()];
    const WorldTrialPlace& face = draw.Of(places.walls);
    const std::string call = utilFormat("trial_call_%d", n);
    const std::string callLine = WorldTrialItemLine(call, wall, face, face.position);
    // The newline is cut so that the action and strength join the wall object's line.
    lines += callLine.substr(0, callLine.size() - 1) +
             utilFormat("\t%s=(%s,%s,%s)\t%s=(%d)\n", OptionKey::Action, called.action.c_str(),
                        called.primary.c_str(), called.secondary.c_str(), OptionKey::Strength,
                        CallStrength);
    // The target repeats the name of the wall object just written, which is what ties this plate
    // to its call.
    lines += utilFormat("trial_plate_%d\t%s\t%d\t%d\t%d\t%s=(%s)\t%s=(ACTIVATE)\t%s=(%s)\n", n,
                        plate.c_str(), cell.x - LevelBorder, cell.y - LevelBorder, cell.level,
                        OptionKey::OpBy, by.c_str(), OptionKey::Action, OptionKey::Target,
                        call.c_str());
  }
  return lines;
}
