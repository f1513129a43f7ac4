/*
 * Works out, from the loaded dungeon and its party, the places where objects may be laid, and
 * writes an object's line for such a place. Coordinates stay in their stored form, border
 * included, until WorldTrialItemLine subtracts the border. A position of -1 means that the corner
 * is still to be chosen; it must be resolved before a line is written, since the position indexes
 * TilePositionWords.
 */
#include "game/world/harness/WorldTrialPlaces.h"

#include <algorithm>
#include <iterator>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/convert/TilePositionWords.h"
#include "game/world/WorldCells.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialPlaces")

namespace {

constexpr int32_t Corners = 4;

// The border cells at each edge count as outside, and a level without a record has no inside at
// all.
bool Inside(const VyrModule& dungeon, uint8_t x, uint8_t y, uint8_t level) {
  const LevelRecord* record = level < dungeon.levelCount ? dungeon.levels[level] : nullptr;
  return record != nullptr && x >= LevelBorder && y >= LevelBorder &&
         x < record->width - LevelBorder && y < record->height - LevelBorder;
}

void CellsAround(VyrModule& dungeon, WorldTrialPlaces& places) {
  VYR_TRACE();
  const PartyRecord& party = dungeon.party;
  const auto add = [&](std::vector<WorldTrialPlace>& to, const WorldTrialPlace& place) {
    const auto same = [&](const WorldTrialPlace& p) {
      return p.x == place.x && p.y == place.y && p.level == place.level && p.position == place.position;
    };
    if (std::none_of(to.begin(), to.end(), same)) to.push_back(place);
  };
  // The party's cell must stay first in cells: WorldTrialDungeonText drops the first entry to get
  // the cells around the party. In the open the two centres give 1 + 4 + 3 = 8 cells, as add
  // leaves out those they share.
  std::vector<WorldTrialPlace> centres = {{party.x, party.y, party.level, -1}};
  uint8_t aheadX = party.x, aheadY = party.y;
  StepInDirection(party.facing, aheadX, aheadY);
  if (Inside(dungeon, aheadX, aheadY, party.level) &&
      !dungeon.IsTileARealWall(aheadX, aheadY, party.level)) {
    centres.push_back({aheadX, aheadY, party.level, -1});
  }
  for (const WorldTrialPlace& centre : centres) {
    add(places.cells, centre);
    for (uint8_t direction = 0; direction < Corners; ++direction) {
      uint8_t x = centre.x, y = centre.y;
      StepInDirection(direction, x, y);
      if (!Inside(dungeon, x, y, centre.level)) continue;
      if (!dungeon.IsTileARealWall(x, y, centre.level)) {
        add(places.cells, {x, y, centre.level, -1});
      } else {
        // The face of the wall cell that looks back at the centre.
        const int32_t side = static_cast<int32_t>(TilePositionFirstSide) + (direction + 2) % Corners;
        // For a wall in direction 1 the side is the first one plus (1 + 2) % 4 = 3, the opposite
        // direction.
        add(places.walls, {x, y, centre.level, side});
      }
    }
  }
}

}  // namespace

WorldTrialPlaces WorldTrialPlacesOf(VyrModule& dungeon) {
  VYR_TRACE();
  WorldTrialPlaces places;
  const VyrData& data = *dungeon.data;
  CellsAround(dungeon, places);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = dungeon.items[item];
    const ObjectDefinition* type = dungeon.ItemObject(item);
    // Passes over items whose stored x is 0 and mirrors that name no character. The place takes
    // the mirror's own position, so that objects laid there share it.
    if (type == nullptr || record.x == 0 || !HasRole(&data, type, ObjectRole::Mirror) ||
        record.Wall() == nullptr || record.Wall()->mirrorCharacter < 0) {
      continue;
    }
    places.trials.push_back({record.x, record.y, record.level, record.position});
  }
  // The held container lies at a member's corner of the entrance, so that
  // the member stows it as the party enters.
  const PartyRecord& party = dungeon.party;
  const CharacterRecord* const* member =
      std::find_if(std::begin(party.members), std::end(party.members),
                   [](const CharacterRecord* m) { return m != nullptr; });
  const int32_t corner =
      member != std::end(party.members) ? dungeon.GetMemberTilePosition(*member) : -1;
  // A corner outside 0 to 3, or a party with no member, becomes -1, which leaves the corner to the
  // draw.
  places.held = {party.x, party.y, party.level, corner >= 0 && corner < Corners ? corner : -1};
  // From here on trials gets at least the party's cell, which LaidLine needs: it indexes the list
  // without asking whether it is empty.
  if (!places.trials.empty()) return places;
  places.trials.push_back({party.x, party.y, party.level, -1});
  uint8_t x = party.x, y = party.y;
  StepInDirection(party.facing, x, y);
  if (!dungeon.IsTileARealWall(x, y, party.level)) places.trials.push_back({x, y, party.level, -1});
  return places;
}

// A fixed position takes nothing from the draw, so the draws that follow shift with the kind of
// place met.
int32_t WorldTrialPositionAt(const WorldTrialPlace& place, WorldSeededDraw& draw) {
  return place.position >= 0 ? place.position : static_cast<int32_t>(draw.Below(Corners));
}

std::string WorldTrialItemLine(const std::string& name, const std::string& type,
                               const WorldTrialPlace& place, int32_t position) {
  return utilFormat("%s\t%s\t%d\t%d\t%d\t%s\n", name.c_str(), type.c_str(), place.x - LevelBorder,
                    place.y - LevelBorder, place.level, TilePositionWords[position]);
}
