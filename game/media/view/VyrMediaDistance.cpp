/*
 * Derives the smaller distance slots of bitmap records from slot 0 and keeps the fog colour and
 * strength they are shaded with. PreScaleAllBitmaps first marks which 3-slot records wall and door
 * types show, then uses slot count and marks to pick a table, whose entries PreScaleBitmap writes
 * one slot at a time. GetBitmapShades later combines those stored shades and the wall-item mark
 * with Media.ShadePercentage. UpdateShadeColour takes that percentage and the colour from the
 * wallset GetTileWallset finds under the party, and on a new colour clears the realised marks of
 * the distance slots.
 */
#include "game/media/view/VyrMediaDistance.h"

#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaDistance")

namespace {

// Shade and factors of one distance slot.
struct DistanceSlot {
  // Strength towards the fog on a scale of 255, before the wallset's percentage is applied: 51 is
  // a fifth, 102 two fifths.
  int16_t shade;
  float factorX;
  float factorY;
};

// Entry 0 of each table describes distance slot 1, since slot 0 is the full-size source and has no
// entry.
constexpr DistanceSlot doorSlots[] = {{51, 0.68f, 0.68f}, {102, 0.5f, 0.5f}};
constexpr DistanceSlot wallItemSlots[] = {{51, 0.64f, 0.72f}, {102, 0.46f, 0.5f}};
constexpr DistanceSlot otherSlots[] = {{51, 0.64f, 0.64f}, {102, 0.46f, 0.46f}};
constexpr DistanceSlot sixSlots[] = {{25, 0.816f, 0.816f},
                                     {51, 0.667f, 0.667f},
                                     {76, 0.544f, 0.544f},
                                     {102, 0.444f, 0.444f},
                                     {153, 0.363f, 0.363f}};

// Entries of a wall type's first bitmap list that show a wall item, and
// of a door type's that shows the door.
constexpr int wallItemFront = 1;
constexpr int wallItemSide = 3;
constexpr int doorPicture = 0;

// The table's length decides how many slots are written: two entries fill slots 1 and 2, five fill
// slots 1 to 5.
template <size_t Count>
void ApplySlots(BitmapDefinition* record, const DistanceSlot (&slots)[Count]) {
  for (size_t i = 0; i < Count; ++i) {
    PreScaleBitmap(record, slots[i].shade, slots[i].factorX, slots[i].factorY,
                   static_cast<int32_t>(i + 1));
  }
}

// Sets the wall-item and door flags of the 3-slot records that wall and
// door types show.
void MarkWallItemsAndDoors(VyrData& data) {
  VYR_TRACE();
  // Marks are gathered by bitmap number first, because several object types may show the same
  // bitmap; one pass over the records then settles each flag.
  std::vector<uint8_t> wallItem(static_cast<size_t>(data.bitmaps.count), 0);
  std::vector<uint8_t> door(static_cast<size_t>(data.bitmaps.count), 0);
  auto mark = [&data](std::vector<uint8_t>& marks, int16_t number) {
    // Numbers below 0 or past the catalogue are dropped, as they would index outside the marks.
    if (number >= 0 && number < data.bitmaps.count) marks[static_cast<size_t>(number)] = 1;
  };
  for (int i = 0; i < data.objects.count; ++i) {
    const ObjectDefinition* object = data.objects.records[i];
    if (object == nullptr) continue;
    const int16_t* bitmaps = object->bitmaps[BitmapsMain];
    if (object->kind == ObjectKindWall) {
      mark(wallItem, bitmaps[wallItemFront]);
      mark(wallItem, bitmaps[wallItemSide]);
    } else if (object->kind == ObjectKindDoor) {
      mark(door, bitmaps[doorPicture]);
    }
  }
  for (int i = 0; i < data.bitmaps.count; ++i) {
    BitmapDefinition* record = data.bitmaps.records[i];
    // Records with another slot count keep their flags as they are.
    if (record == nullptr || record->slotCount != 3) continue;
    record->wallItem = wallItem[static_cast<size_t>(i)];
    record->door = door[static_cast<size_t>(i)];
  }
}

}  // namespace

void PreScaleBitmap(BitmapDefinition* record, int16_t shade, float factorX, float factorY,
                    int32_t slot) {
  VYR_TRACE(record, shade, factorX, factorY, slot);
  if (record == nullptr || slot < 0 || slot >= BitmapSlotCount) return;
  // Slot 0's size is copied before anything is written, so a call for slot 0 itself still divides
  // by the old size.
  const int16_t width = record->widths[0], height = record->heights[0];
  record->widths[slot] = static_cast<int16_t>(static_cast<float>(width) * factorX);
  record->heights[slot] = static_cast<int16_t>(static_cast<float>(height) * factorX);
  // The offset follows the truncated width actually stored, not the raw factor, so it stays in
  // proportion to the slot's pixels: offset 30 at width 100, shrunk to 50, gives 15. A width of 0
  // gives 0 instead of a division by zero.
  record->offsetAX[slot] = width != 0
                               ? static_cast<int16_t>(static_cast<double>(record->offsetAX[0]) *
                                                      record->widths[slot] / width)
                               : 0;
  record->offsetAY[slot] = height != 0
                               ? static_cast<int16_t>(static_cast<double>(record->offsetAY[0]) *
                                                      record->heights[slot] / height)
                               : 0;
  const int16_t offsetBX = record->offsetBX[0], offsetBY = record->offsetBY[0];
  // The product is cut towards zero and positive offsets then gain one pixel: at factor 0.5, 7
  // becomes 3 + 1 = 4, while -7 becomes -3 and 0 stays 0.
  record->offsetBX[slot] = static_cast<int16_t>(
      static_cast<int32_t>(static_cast<float>(offsetBX) * factorX) + (offsetBX > 0 ? 1 : 0));
  record->offsetBY[slot] = static_cast<int16_t>(
      static_cast<int32_t>(static_cast<float>(offsetBY) * factorY) + (offsetBY > 0 ? 1 : 0));
  record->shades[slot] = shade;
  record->scales[slot] = factorX;
}

// Neither the slot count nor the door flag is checked, so other code can borrow the door sizes, as
// MakeOneSlot does for derived floor bitmaps.
void PreScaleDoorBitmap(BitmapDefinition* record) {
  VYR_TRACE(record);
  ApplySlots(record, doorSlots);
}

void PreScaleAllBitmaps() {
  VYR_TRACE();
  VyrData* data = HostData();
  if (data == nullptr) return;
  // The marks must be set before the loop, which chooses the tables by them.
  MarkWallItemsAndDoors(*data);
  for (int i = 0; i < data->bitmaps.count; ++i) {
    BitmapDefinition* record = data->bitmaps.records[i];
    if (record == nullptr) continue;
    if (record->slotCount == 3) {
      // The door mark is tested first, so a bitmap shown by both a door and a wall type gets the
      // door sizes.
      if (record->door != 0) {
        PreScaleDoorBitmap(record);
      } else if (record->wallItem != 0) {
        ApplySlots(record, wallItemSlots);
      } else {
        ApplySlots(record, otherSlots);
      }
    } else if (record->slotCount == 6) {
      ApplySlots(record, sixSlots);
    }
  }
}

void GetBitmapShades(const BitmapDefinition* record, int32_t slot, int32_t* left, int32_t* right) {
  VYR_TRACE(record, slot);
  *left = 0;
  *right = 0;
  // Unshaded records and slots out of range leave both edges at 0, which means no fog.
  if (record == nullptr || record->shaded == 0 || slot < 0 || slot >= BitmapSlotCount) return;
  // Widened to 64 bits so the product can't overflow. A shade of 102 at 50 percent gives 51; at
  // 300 percent it gives 306, which is capped at 255.
  int64_t shade = int64_t{record->shades[slot]} * Media.ShadePercentage / 100;
  if (shade > 255) shade = 255;
  *left = static_cast<int32_t>(shade);
  // The farthest wall item fades wholly into the fog towards its right edge.
  const bool farWallItem = slot == 2 && record->slotCount == 3 && record->wallItem != 0;
  *right = farWallItem ? 255 : *left;
}

WallsetDefinition* GetTileWallset(int16_t item) {
  VYR_TRACE(item);
  WallsetDefinition* wallset = HostCurrentWallset();
  VyrModule* module = HostModule();
  VyrData* data = HostData();
  // Without a module or data the level's wallset is returned as it is, and it may be null.
  if (module == nullptr || data == nullptr) return wallset;
  int steps = 0;
  for (int16_t at = item; at > 0 && at < ItemTableSize; at = module->NextOnChain(at, steps)) {
    const ObjectDefinition* object = module->ItemObject(at);
    const ItemRecord& record = module->items[at];
    // The data pointer is checked here because Wall() and Floor() are read through below.
    if (object == nullptr || !HasFlag(*object, FlagWallsetChange) || record.data == nullptr)
      continue;
    int16_t number = -1;
    if (object->kind == ObjectKindWall && record.Wall()->inactive == 0) {
      number = record.Wall()->wallset;
    } else if (object->kind == ObjectKindFloor && record.Floor()->inactive == 0) {
      number = record.Floor()->wallset;
    } else {
      continue;
    }
    // An item's own -1 stands for the default of its type.
    if (number == -1) number = object->defaultWallset;
    if (number >= 0 && number < data->wallsets.count && data->wallsets.records[number] != nullptr) {
      // The walk goes on after a match, so the last valid one wins: items naming wallsets 2 and
      // then 5 give 5, but if 5 has no record, 2 stays in force.
      wallset = data->wallsets.records[number];
    }
  }
  return wallset;
}

void UpdateShadeColour() {
  VYR_TRACE();
  const uint32_t before = Media.ShadeColour;
  VyrModule* module = HostModule();
  const WallsetDefinition* level = HostCurrentWallset();
  VyrMediaGraphics* graphics = HostGraphics();
  // A level whose wallset has no shade bitmap keeps the current fog, even where the party's tile
  // has a wallset with one.
  if (module != nullptr && graphics != nullptr && level != nullptr && level->shadeBitmap != -1) {
    const WallsetDefinition* here = GetTileWallset(
        module->FirstItemOnTile(module->party.x, module->party.y, module->party.level));
    BitmapDefinition* shade = here != nullptr ? BitmapNumbered(here->shadeBitmap) : nullptr;
    if (shade != nullptr) {
      RestoreBitmap(shade, shade->slotCount);
      MediaSurface* surface = SlotSurface(shade, 0);
      if (surface != nullptr) {
        graphics->SurfaceLock(surface);
        // The fog colour is the top-left pixel of the shade bitmap. The mask drops the bits
        // outside the colour, so the comparison with the earlier value sees colour alone.
        Media.ShadeColour = graphics->GetPixel(surface, 0, 0) & PlatformColourMask;
        graphics->SurfaceUnLock(surface);
      }
      Media.ShadePercentage = here->shadePercent;
    }
  }
  if (Media.ShadeColour == before) return;
  VyrData* data = HostData();
  if (data == nullptr) return;
  for (int i = 0; i < data->bitmaps.count; ++i) {
    BitmapDefinition* record = data->bitmaps.records[i];
    if (record == nullptr) continue;
    // Slot 0 keeps its mark, since the shade tables start at slot 1.
    for (int slot = 1; slot < BitmapSlotCount; ++slot) record->realised[slot] = 0;
  }
}
