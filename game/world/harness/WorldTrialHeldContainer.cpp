/*
 * Builds the lines of one container and its contents in two passes over the catalogue: the first
 * finds a cloud for the monster to carry, the second picks the container and one type of each
 * other kind. Names tie the lines together, the box listing the held objects and the monster
 * naming held_carried. Nothing is drawn here, so the same catalogue, place and position give the
 * same text.
 */
#include "game/world/harness/WorldTrialHeldContainer.h"

#include <algorithm>
#include <vector>

#include "data/VyrData.h"
#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/TilePositionWords.h"
#include "game/world/harness/WorldTrialCatalogue.h"
#include "module/VyrModuleRecords.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialHeldContainer")

namespace {

constexpr int32_t HeldMonsterHealth = 100;

}  // namespace

std::string WorldTrialHeldLines(const VyrData& data, const WorldTrialPlace& place, int32_t position) {
  VYR_TRACE(position);
  int16_t container = -1;
  std::vector<std::string> held;
  std::string lines;
  // The held monster carries a cloud of its own, which its death drops.
  std::string carriedCloud;
  // Found ahead of the main pass, as a monster may stand before the first cloud in the catalogue
  // and its line needs the ID at once.
  for (int16_t number = 0; number < data.objects.count && carriedCloud.empty(); ++number) {
    const ObjectDefinition* type = TrialTypeOf(data, number);
    if (type != nullptr && type->kind == ObjectKindCloud) {
      carriedCloud = TrialIdText(data, type->uniqueId);
    }
  }
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TrialTypeOf(data, number);
    if (type == nullptr || TrialIdText(data, type->uniqueId).empty()) continue;
    if (type->kind == ObjectKindStandard) {
      // The first container that fits is kept. The difference is 7 - 1 = 6, the number of kinds
      // from first to last without the standard one, so the capacity covers one object of each.
      if (container < 0 && type->containerKind != 0 &&
          type->capacity >= TrialLastKind - TrialFirstKind) {
        container = number;
      }
      continue;
    }
    if (type->kind < TrialFirstKind || type->kind > TrialLastKind) continue;
    const std::string name = utilFormat("held_%s", TrialKindWord(type->kind));
    // The name depends on the kind alone, so finding it means that an earlier type already stands
    // for this kind.
    if (std::find(held.begin(), held.end(), name) != held.end()) continue;
    held.push_back(name);
    std::string line = name + "\t" + TrialIdText(data, type->uniqueId) + "\t-1\t-1\t-1";
    switch (type->kind) {
      case ObjectKindMonster:
        line += utilFormat("\t%s\t%s=(%d)", TilePositionWords[TilePositionCentre], OptionKey::Health,
                           HeldMonsterHealth);
        if (!carriedCloud.empty()) {
          line += utilFormat("\t%s=(held_carried)", OptionKey::Carrying);
          lines += "held_carried\t" + carriedCloud + "\t-1\t-1\t-1\t" +
                   TilePositionWords[TilePositionCentre] + "\n";
        }
        break;
      case ObjectKindWall: line += std::string("\t") + TilePositionWords[TilePositionNorth]; break;
      case ObjectKindDoor:
      case ObjectKindFloor: break;
      default: line += std::string("\t") + TilePositionWords[TilePositionCentre]; break;
    }
    lines += line + "\n";
  }
  if (container < 0 || held.empty()) return "";
  std::string holds;
  for (const std::string& name : held) holds += (holds.empty() ? "" : ",") + name;
  const std::string box = WorldTrialItemLine(
      "held_box", TrialIdText(data, TrialTypeOf(data, container)->uniqueId), place, position);
  // The box's line ends in a newline, which is cut so that the list of names joins the same line;
  // the held objects' own lines follow.
  return box.substr(0, box.size() - 1) + "\t" + OptionKey::Holds + "=(" + holds + ")\n" + lines;
}
