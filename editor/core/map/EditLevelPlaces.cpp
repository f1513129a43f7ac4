#include "editor/core/map/EditLevelPlaces.h"

#include <algorithm>

#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("EditLevelPlaces")

// Not only the teleporters' destinations follow a level: a place left with
// its old number or cell would silently come to name another level, a cell
// whose contents moved on, or a level past the last, which the compile
// refuses. Every record that names a level is visited here, and each level
// command moves all of them. The pile's source tile is not among them: it is
// read only when the pile is filled.
void EditForEachLevelPlace(VyrModule& module, ItemPile& pile, const std::function<void(const EditLevelPlace&)>& visit) {
  VYR_TRACE(pile.count);
  PartyRecord& party = module.party;
  visit({EditPlaceKind::PartyStart, 0, party.x, party.y, party.level});
  ImportLocation& import = module.importTo;
  visit({EditPlaceKind::PartyImport, 0, import.x, import.y, import.level});
  for (int32_t i = 0; module.locationHints != nullptr && i < module.locationHintCount; ++i) {
    HintRecord* hint = module.locationHints[i];
    if (hint != nullptr) visit({EditPlaceKind::LocationHint, i, hint->x, hint->y, hint->level});
  }
  // The whole table: a teleporter cut or copied waits in the pile on no cell.
  const int16_t* pileBegin = pile.items;
  const int16_t* pileEnd = pileBegin + (pileBegin != nullptr ? pile.count : 0);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    TeleporterRecord* teleporter = EditTeleporter(module, item);
    if (teleporter == nullptr) continue;
    const bool waiting = std::find(pileBegin, pileEnd, item) != pileEnd;
    visit({waiting ? EditPlaceKind::PileTeleporter : EditPlaceKind::Teleporter, item, teleporter->destX,
           teleporter->destY, teleporter->destLevel});
  }
}

void EditSwapLevelPlaces(VyrModule& module, ItemPile& pile, int32_t a, int32_t b) {
  VYR_TRACE(a, b);
  EditForEachLevelPlace(module, pile, [a, b](const EditLevelPlace& place) {
    if (place.level == a) {
      place.level = static_cast<uint8_t>(b);
    } else if (place.level == b) {
      place.level = static_cast<uint8_t>(a);
    }
  });
}

void EditShiftLevelPlaces(VyrModule& module, ItemPile& pile, int32_t level, int32_t dx, int32_t dy) {
  VYR_TRACE(level, dx, dy);
  if (level < 0 || level >= module.levelCount) return;
  const LevelRecord& record = *module.levels[level];
  const auto inner = [&record](int32_t x, int32_t y) {
    return x >= LevelBorder && x < record.width - LevelBorder && y >= LevelBorder && y < record.height - LevelBorder;
  };
  // A place on the row or column pushed out stays on the edge.
  EditForEachLevelPlace(module, pile, [&](const EditLevelPlace& place) {
    if (place.level != level || !inner(place.x, place.y) || !inner(place.x + dx, place.y + dy)) return;
    place.x = static_cast<uint8_t>(place.x + dx);
    place.y = static_cast<uint8_t>(place.y + dy);
  });
}

void EditDeleteLevelPlaces(VyrModule& module, ItemPile& pile, int32_t deleted) {
  VYR_TRACE(deleted);
  // What stood on the deleted level refused the delete, but for a teleporter
  // of the pile that leads to the pile's own tile: it is sent to where it is
  // pasted, whatever its destination reads.
  EditForEachLevelPlace(module, pile, [deleted](const EditLevelPlace& place) {
    if (place.level > deleted) --place.level;
  });
}
