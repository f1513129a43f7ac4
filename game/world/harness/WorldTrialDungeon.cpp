#include "game/world/harness/WorldTrialDungeon.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataSlots.h"
#include "data/convert/ConvertOptionKeys.h"
#include "game/world/harness/WorldConversionTrials.h"
#include "game/world/harness/WorldSeededDraw.h"
#include "game/world/harness/WorldTrialFirstActions.h"
#include "game/world/harness/WorldTrialHeldContainer.h"
#include "game/world/harness/WorldTrialPlaces.h"
#include "game/world/harness/WorldTrialPlates.h"
#include "game/world/harness/WorldTrialTextSplice.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialDungeon")

namespace {

// A trial monster falls to a blow or two, which runs its death conversion.
constexpr int32_t TrialMonsterHealth = 5;

// The slot of the seed's action: half the seeds one of the first actions,
// as the plates' walls; -1 with no trials.
int32_t FocusSlot(const std::vector<WorldConversionTrial>& trials, WorldSeededDraw& draw) {
  std::vector<int32_t> slots;
  for (const WorldConversionTrial& trial : trials) {
    if (slots.empty() || slots.back() != trial.slot) slots.push_back(trial.slot);
  }
  std::vector<std::vector<size_t>> firstSlots(std::size(WorldTrialFirstActionWords));
  for (size_t at = 0; at < slots.size(); ++at) {
    const int32_t word = TrialFirstWordOf(ActionSlotNames[slots[at]]);
    if (word >= 0) firstSlots[word].push_back(at);
  }
  return slots.empty() ? -1 : slots[DrawTrialFirstOrAny(draw, slots.size(), firstSlots)];
}

// The trial's [Items] line, by the kind of its type: standard objects at
// the trials' places, monsters and doors around the party (a door on the
// party's cell would close on it), floor items there or on the party's
// cell, wall items on the walls beside them; none for spells, which come
// only in play, and where no place is left.
std::string LaidLine(const WorldConversionTrial& trial, const std::string& name,
                     const WorldTrialPlaces& places, const std::vector<WorldTrialPlace>& around,
                     WorldSeededDraw& draw) {
  switch (trial.bearer) {
    case ObjectKindStandard: {
      const WorldTrialPlace& place = places.trials[draw.Below(places.trials.size())];
      return WorldTrialItemLine(name, trial.id, place, WorldTrialPositionAt(place, draw));
    }
    case ObjectKindMonster: {
      if (around.empty()) return "";
      const WorldTrialPlace& place = draw.Of(around);
      const std::string line = WorldTrialItemLine(name, trial.id, place, WorldTrialPositionAt(place, draw));
      return line.substr(0, line.size() - 1) +
             utilFormat("\t%s=(%d)\n", OptionKey::Health, TrialMonsterHealth);
    }
    case ObjectKindWall: {
      if (places.walls.empty()) return "";
      const WorldTrialPlace& face = draw.Of(places.walls);
      return WorldTrialItemLine(name, trial.id, face, face.position);
    }
    case ObjectKindFloor:
    case ObjectKindDoor: {
      const std::vector<WorldTrialPlace>& cells =
          trial.bearer == ObjectKindDoor ? around : places.cells;
      if (cells.empty()) return "";
      const WorldTrialPlace& place = draw.Of(cells);
      return utilFormat("%s\t%s\t%d\t%d\t%d\n", name.c_str(), trial.id.c_str(),
                        place.x - LevelBorder, place.y - LevelBorder, place.level);
    }
    default:
      return "";
  }
}

bool LoadText(VyrData& data, const std::string& path, const std::string& named,
              utilTrackedPtr<VyrModule>* loaded, WorldTrialFault* fault) {
  loaded->reset(VYR_NEW(VyrModule, &data, uint8_t{1}));
  if ((*loaded)->LoadModule(path.c_str()) == 0 && (*loaded)->compileCriticals == 0) return true;
  *fault = {named, utilFormat("cannot be read, or its compile finds %d critical errors",
                              (*loaded)->compileCriticals)};
  loaded->reset();
  return false;
}

// The text goes to a temporary file beside out, which is placed over out
// only once it has loaded without critical errors; a run that defers its
// files' placing (vyrtool) places it at its end.
bool PlaceText(VyrData& data, const std::string& text, const std::string& out,
               utilTrackedPtr<VyrModule>* loaded, WorldTrialFault* fault) {
  const auto failed = [&](int error) {
    *fault = {out, error != 0 ? std::string("cannot be written: ") + strerror(error)
                              : std::string("cannot be written")};
    return false;
  };
  utilSafeFile file;
  // The load tells a dungeon text by its suffix.
  if (!file.Open(out.c_str(), ".txt") || !file.Write(text.data(), text.size()) || !file.Finish()) {
    return failed(file.Error());
  }
  if (!LoadText(data, file.TemporaryPath(), out, loaded, fault)) return false;
  if (file.Place()) return true;
  loaded->reset();
  return failed(file.Error());
}

}  // namespace

WorldTrialDungeon WorldTrialDungeonText(VyrModule& dungeon, const std::string& text,
                                        const WorldTrialChoices& choices) {
  VYR_TRACE(choices.seed, choices.objects, choices.heldOneIn);
  WorldSeededDraw draw(choices.seed);
  WorldTrialDungeon made;
  // The first draw, so that the trials drawn are the same with or without.
  made.held = choices.heldOneIn > 0 && draw.Below(static_cast<size_t>(choices.heldOneIn)) == 0;
  WorldConversionTrials list = ListWorldConversionTrials(dungeon);
  std::vector<WorldConversionTrial>& trials = list.trials;
  if (choices.bearer != 0) {
    trials.erase(std::remove_if(trials.begin(), trials.end(),
                                [&](const WorldConversionTrial& trial) {
                                  return trial.bearer != choices.bearer;
                                }),
                 trials.end());
  }
  const WorldTrialPlaces places = WorldTrialPlacesOf(dungeon);
  // Every trial of the seed's action first, of every kind: the faults of
  // one action show unmasked by others', and an action the compile takes of
  // one kind only comes as often as any. Then others drawn from all.
  const int32_t focus = FocusSlot(trials, draw);
  const auto firstOthers = std::stable_partition(
      trials.begin(), trials.end(), [focus](const WorldConversionTrial& t) { return t.slot == focus; });
  const size_t ofFocus = static_cast<size_t>(firstOthers - trials.begin());
  const size_t count = std::min(trials.size(), std::max(ofFocus, static_cast<size_t>(choices.objects)));
  std::vector<const WorldConversionTrial*> laid;
  // Monsters and doors lie around the party, off its cell.
  const std::vector<WorldTrialPlace> around(places.cells.begin() + (places.cells.empty() ? 0 : 1),
                                            places.cells.end());
  std::string types, items;
  for (size_t n = 0; n < count; ++n) {
    // Past the action's own, the first of a shuffle: distinct trials.
    if (n >= ofFocus) std::swap(trials[n], trials[n + draw.Below(trials.size() - n)]);
    const WorldConversionTrial& trial = trials[n];
    types += WorldConversionTrialLine(list, trial);
    laid.push_back(&trial);
    items += LaidLine(trial, utilFormat("trial_%zu", n + 1), places, around, draw);
  }
  items += WorldTrialPlateLines(dungeon, list, laid, places, choices.plates, draw);
  if (made.held) {
    const std::string held =
        WorldTrialHeldLines(*dungeon.data, places.held, WorldTrialPositionAt(places.held, draw));
    made.held = !held.empty();
    items += held;
  }
  made.text = WorldTrialSplicedText(text, types, items);
  return made;
}

bool MakeWorldTrialDungeon(VyrData& data, const std::string& base, const std::string& out,
                           const WorldTrialChoices& choices, utilTrackedPtr<VyrModule>* loaded,
                           WorldTrialFault* fault) {
  VYR_TRACE(base, out, choices.seed);
  std::string text;
  if (!FileReadAllText(base.c_str(), &text)) {
    *fault = {base, "cannot be read"};
    return false;
  }
  WorldTrialDungeon made;
  {
    utilTrackedPtr<VyrModule> dungeon;
    if (!LoadText(data, base, base, &dungeon, fault)) return false;
    made = WorldTrialDungeonText(*dungeon, text, choices);
  }
  return PlaceText(data, made.text, out, loaded, fault);
}
