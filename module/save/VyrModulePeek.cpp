/*
 * Reads single facts out of a bundle without loading it, and decides which hints apply where the
 * party stands. The reading methods work on a copy of one block and step through its fields in
 * stored order, up to the ones they want. Their results go to the caller's variables, not into the
 * loaded dungeon. The hint tests use the loaded levels and items instead: they cut a square to the
 * level's edges, then look in it for an object or for the party.
 */
#include <cstring>

#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilB.h"

VYR_TRACE_MODULE("VyrModulePeek")

namespace {

// A copy of the named block from its start, expanded when packed.
bool CopyBlock(const utilB& bundle, const char* name, bool packed, utilMemBlock& copy) {
  VYR_TRACE(name, packed);
  const utilMemBlock* block = bundle.FindBlock(name);
  if (block == nullptr || block->GetLength() == 0) return false;
  // Expanding and reading act on the caller's block, so the bundle's own block keeps its packed
  // form and its position.
  copy.CreateFromMemory(block->GetStart(), block->GetLength());
  if (copy.Failed()) return false;
  if (packed && !copy.Expand()) return false;
  copy.SetPosition(0);
  return true;
}

// Flags of one stored list; those beyond the module's own count are dropped.
bool ReadFlags(utilMemBlock& block, uint8_t* flags, int32_t moduleCount) {
  VYR_TRACE(moduleCount);
  int32_t count = 0;
  // The block's length serves as a generous limit, so that a damaged count cannot drive a very
  // long loop.
  if (!ReadCount(block, count, static_cast<int32_t>(block.GetLength()))) return false;
  for (int32_t i = 0; i < count; ++i) {
    const bool applies = block.ReadBool();
    // Flags past moduleCount are still read, because the next list starts right after this one.
    // With 5 stored and a module count of 3, flags 3 and 4 are read and dropped. With fewer stored
    // than the module has, the remaining entries keep what the caller put there.
    if (i < moduleCount && flags != nullptr) flags[i] = applies ? 1 : 0;
  }
  return !block.Failed();
}

struct Square {
  int x0;
  int x1;
  int y0;
  int y1;
};

// The square of the radius around the centre, cut at the level's edges.
Square SquareAround(int cx, int cy, int radius, int width, int height) {
  Square square;
  square.x0 = radius >= cx ? 0 : cx - radius;
  // The radius is compared with the distance to the edge before anything is added, so a huge
  // radius cannot overflow. With cx 3, radius 5 and width 10, x0 is 0 and x1 is 8; from radius 7
  // on, x1 is 9.
  square.x1 = radius >= width - cx ? width - 1 : cx + radius;
  square.y0 = radius >= cy ? 0 : cy - radius;
  square.y1 = radius >= height - cy ? height - 1 : cy + radius;
  return square;
}

}  // namespace

bool VyrModule::DIOLPDD(const utilB& bundle, char*& moduleName, int32_t& quest,
                        int32_t& moduleRating) {
  VYR_TRACE(&bundle);
  utilMemBlock block;
  if (!CopyBlock(bundle, ModuleFileText::BlockHeader, false, block)) return false;
  // The name is already allocated when the numbers after it run out, so moduleName can be set
  // although the method returns false.
  if (!ReadTextCopy(block, moduleName, VyrCategoryModuleText)) return false;
  quest = block.ReadInt();
  moduleRating = block.ReadInt();
  return !block.Failed();
}

bool VyrModule::DIOLPSN(const utilB& bundle, char*& moduleName, char*& description) {
  VYR_TRACE(&bundle);
  utilMemBlock block;
  if (!CopyBlock(bundle, ModuleFileText::BlockHeader, false, block)) return false;
  if (!ReadTextCopy(block, moduleName, VyrCategoryModuleText)) return false;
  return ReadTextCopy(block, description, VyrCategoryModuleText);
}

bool VyrModule::DIOLPP(const utilB& bundle, PartyRecord& record) {
  VYR_TRACE(&bundle, &record);
  if (!IsFileVersionSupported(bundle.GetIdentifier())) return false;
  const int version = GetFileVersion(bundle.GetIdentifier());
  utilMemBlock block;
  if (!CopyBlock(bundle, ModuleFileText::BlockParty, true, block)) return false;
  return DIOLP(block, version, record, false);
}

bool VyrModule::DIOLPHF(const utilB& bundle, uint8_t* creatureFlags, uint8_t* locationFlags,
                        uint8_t* objectFlags, int version) {
  VYR_TRACE(&bundle, version);
  utilMemBlock block;
  if (!CopyBlock(bundle, ModuleFileText::BlockHeader, false, block)) return false;
  block.ReadString();
  block.ReadString();
  // Nothing before the flags is wanted here, but it has to be read to reach them: two texts, then
  // two numbers from version 39 on and one before that.
  if (StoredIn(VersionedField::HeaderRating, version)) block.ReadInt();
  block.ReadInt();
  return ReadFlags(block, creatureFlags, creatureHintCount) &&
         ReadFlags(block, locationFlags, locationHintCount) &&
         ReadFlags(block, objectFlags, objectHintCount);
}

bool VyrModule::ChainHoldsObjectInSquare(int16_t object, int x0, int x1, int y0, int y1,
                                         bool wallSides) const {
  VYR_TRACE(object, x0, x1, y0, y1, wallSides);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      int steps = 0;
      for (int16_t item = FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                          party.level);
           item != 0; item = NextOnChain(item, steps)) {
        if (items[item].object != object) continue;
        if (!wallSides) return true;
        bool counts = false;
        // The bounds are those ObjectHintApplies has already widened, so the outer rows and
        // columns count for some sides only. With x and y both 2 to 8, a north side counts at x 3
        // to 7 and y 3 to 8, an east side at x 2 to 7 and y 3 to 7.
        switch (items[item].position) {
          case TilePositionNorth:
            counts = x != x0 && x != x1 && y != y0;
            break;
          case TilePositionEast:
            counts = x != x1 && y != y0 && y != y1;
            break;
          case TilePositionSouth:
            counts = x != x0 && x != x1 && y != y1;
            break;
          case TilePositionWest:
            counts = x != x0 && y != y0 && y != y1;
            break;
          default:
            break;
        }
        if (counts) return true;
      }
    }
  }
  return false;
}

bool VyrModule::MonsterHintApplies(const MonsterHint& hint) const {
  VYR_TRACE(&hint);
  if (hint.object < 0 || levels == nullptr || party.level >= levelCount) return false;
  const LevelRecord& level = *levels[party.level];
  const Square square = SquareAround(party.x, party.y, hint.radius, level.width, level.height);
  return ChainHoldsObjectInSquare(hint.object, square.x0, square.x1, square.y0, square.y1, false);
}

bool VyrModule::DungeonHintApplies(const LocationHint& hint) const {
  VYR_TRACE(&hint);
  if (levels == nullptr || party.level != hint.level || hint.level >= levelCount) return false;
  const LevelRecord& level = *levels[hint.level];
  // Here the square lies around the hint's place and the party is looked for in it, the reverse of
  // the other two hint tests.
  const Square square = SquareAround(hint.x, hint.y, hint.radius, level.width, level.height);
  return party.x >= square.x0 && party.x <= square.x1 && party.y >= square.y0 &&
         party.y <= square.y1;
}

bool VyrModule::ObjectHintApplies(const ObjectHint& hint) const {
  VYR_TRACE(&hint);
  if (hint.object < 0 || levels == nullptr || party.level >= levelCount) return false;
  const LevelRecord& level = *levels[party.level];
  Square square = SquareAround(party.x, party.y, hint.radius, level.width, level.height);
  const ObjectDefinition* object = RecordOfNumber(data->objects, hint.object);
  // A number without a catalogue record is searched for like an item that is not on a wall, in the
  // square as it is.
  if (object == nullptr || object->kind != ObjectKindWall) {
    return ChainHoldsObjectInSquare(hint.object, square.x0, square.x1, square.y0, square.y1,
                                    false);
  }
  // A wall item counts by the cell its side faces.
  if (square.x0 > 0) --square.x0;
  // Each side grows by one tile unless it already lies on the level's edge, because the tile that
  // holds a wall item can stand just outside the square its side faces.
  if (square.x1 < level.width - 1) ++square.x1;
  if (square.y0 > 0) --square.y0;
  if (square.y1 < level.height - 1) ++square.y1;
  return ChainHoldsObjectInSquare(hint.object, square.x0, square.x1, square.y0, square.y1, true);
}
