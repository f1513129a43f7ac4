#include <algorithm>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaSubTiles.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewItems")

namespace {

// Invisible monsters show faintly.
constexpr int32_t invisibleAlpha = 245;
constexpr int16_t noAttackFrame = 255;
constexpr int firstAttackFrameBitmap = 4;
// Things on a table lie between the floor and the flight height.
constexpr int32_t tableFloorShare = 36, tableFlightShare = 64;
constexpr int32_t tableOffsetDivisor = 4;
constexpr int32_t farthestTableSlot = 5, farthestTableLift = 6;
constexpr int32_t noDistance = 6;
// Spells grow from a quarter of their slot's size with their power.
constexpr float spellSizeBase = 0.25f, spellSizePerPower = 0.0075f;

// What an item shows: which of its type's bitmaps, mirrored or not, at
// which distance slot, moved by its pixel offsets.
struct ItemView {
  int bitmap = 0;  // entry of the type's main list
  bool mirrored = false;
  int32_t slot = -1;  // -1: not drawn
  int32_t offsetX = 0, offsetY = 0;
};

int32_t Facing(const VyrModule& module) { return module.party.facing & 3; }

// How far the item's facing or flight turns it from the party's facing.
int32_t Turn(const VyrModule& module, int32_t direction) {
  return (Facing(module) - direction) & 3;
}

bool RightCorner(int32_t viewSlot) { return viewSlot == 1 || viewSlot == 2; }
bool FarCorner(int32_t viewSlot) { return viewSlot == 0 || viewSlot == 1; }
bool NearCorner(int32_t viewSlot) { return viewSlot == 2 || viewSlot == 3; }

// The distance slot of small things (objects and spells) by row, and what
// their pixel offsets are divided by; farther rows show them smaller.
struct RowScale {
  int32_t slot;
  int32_t divisor;
};
RowScale SmallThingRow(int32_t v) {
  if (v >= 12) return {0, 1};
  if (v >= 9) return {2, 2};
  if (v >= 6) return {4, 4};
  return {6, 6};
}
// Their slot at the view slot: near corners are a step nearer; the
// farthest distance is not drawn.
int32_t SmallThingSlot(int32_t v, int32_t viewSlot) {
  const int32_t slot = SmallThingRow(v).slot - (NearCorner(viewSlot) ? 1 : 0);
  return slot == noDistance || slot < 0 ? -1 : slot;
}

ItemView MonsterView(const VyrModule& module, const ObjectDefinition& object,
                     const MonsterItemData& data, int32_t v, int32_t viewSlot) {
  ItemView view;
  const bool flipped = data.mirrored != 0;
  switch (Turn(module, data.facing)) {
    case 0:
      view.bitmap = 1;  // going the party's way: its back
      view.mirrored = flipped;
      break;
    case 1:
      view.bitmap = 2;  // turned to the party's left: its side, mirrored
      view.mirrored = true;
      break;
    case 3:
      view.bitmap = 2;
      break;
    default:  // facing the party: its front, or its attack
      view.mirrored = flipped;
      if (data.attackTimer != 0) {
        view.bitmap = 3;
        const int frame = firstAttackFrameBitmap + data.attackMethod;
        if (data.attackMethod != noAttackFrame && frame < ObjectBitmapCount &&
            object.bitmaps[BitmapsMain][frame] != -1) {
          view.bitmap = frame;
        }
      }
      break;
  }
  int32_t divisor = 1;
  if (v >= 9) {
    view.slot = 0;
  } else if (v >= 6) {
    view.slot = 2;
    divisor = 2;
  } else {
    view.slot = 4;
    divisor = 4;
  }
  if (FarCorner(viewSlot)) ++view.slot;
  view.offsetX = data.idleOffsetX / divisor;
  view.offsetY = data.idleOffsetY / divisor;
  return view;
}

ItemView StandardView(const VyrModule& module, const ObjectDefinition& object,
                      const StandardItemData& data, int32_t v, int32_t viewSlot, bool onTable) {
  ItemView view;
  view.slot = SmallThingSlot(v, viewSlot);
  if (data.rangeLeft == 0) {
    const int32_t divisor = onTable ? tableOffsetDivisor : SmallThingRow(v).divisor;
    view.offsetX = data.pixelX / divisor;
    view.offsetY = data.pixelY / divisor;
    return view;
  }
  const int16_t* bitmaps = object.bitmaps[BitmapsMain];
  const int32_t turn = Turn(module, data.flightDirection);
  const bool across = turn == 1 || turn == 3;
  if (HasFlag(object, FlagAlternatingFlight)) {
    // Things that turn over as they fly.
    if (across) {
      view.bitmap = 3;
      view.mirrored = RightCorner(viewSlot);
    } else {
      view.bitmap = FarCorner(viewSlot) ? 1 : 2;
      view.mirrored = v % 2 == 1;
    }
    return view;
  }
  view.bitmap = turn == 0 ? 1 : turn == 2 ? 2 : 3;
  view.mirrored = across ? turn == 3 : RightCorner(viewSlot);
  if (bitmaps[view.bitmap] == bitmaps[0]) view.mirrored = false;
  return view;
}

// A floor fitting has a picture of its own for every view position, made
// smaller from the nearest one at first need where the type gives none;
// a type may give other pictures for the party's facing.
ItemView FloorView(const VyrModule& module, ObjectDefinition& object, const FloorItemData& data,
                   int32_t v) {
  ItemView view;
  if (data.inactive != 0) return view;
  view.mirrored = ViewRightHand(v);
  if (HasFlag(object, FlagDoorButton)) {
    if (v == 2) return view;
    view.mirrored = false;
  }
  if (HasFlag(object, FlagDoorFrame) && v == ViewOwnTile) {
    // A frame the party stands in is beside it, out of sight, when the
    // way through runs ahead.
    const PartyRecord& party = module.party;
    const LevelRecord* level = party.level < module.levelCount ? module.levels[party.level]
                                                               : nullptr;
    const bool northSouth = Facing(module) % 2 == 0;
    auto open = [level](int32_t x, int32_t y) {
      return level != nullptr && x >= 0 && y >= 0 && x < level->width && y < level->height &&
             level->drawn[y * level->width + x] == 0;
    };
    const bool ahead = northSouth ? open(party.x, party.y - 1) || open(party.x, party.y + 1)
                                  : open(party.x - 1, party.y) || open(party.x + 1, party.y);
    if (ahead) return view;
  }
  int16_t* main = object.bitmaps[BitmapsMain];
  if (main[v] == -1) AddAutoScaleFloorBitmap(main, v);
  view.bitmap = v;
  int16_t* facing = object.bitmaps[BitmapsNorth + Facing(module)];
  if (facing[v] == -1) AddAutoScaleFloorBitmap(facing, v);
  if (facing[v] != -1) {
    view.bitmap = -1;  // from the facing's list
    view.mirrored = false;
  }
  view.slot = BitmapNumbered(view.bitmap == -1 ? facing[v] : main[v]) != nullptr ? 0 : -1;
  return view;
}

}  // namespace

ViewPlacement PlaceDungeonCeilingItem(int16_t item, int32_t v) {
  VYR_TRACE(item, v);
  ViewPlacement placement = Unplaced(item, v, ViewSlotCentre);
  const VyrData* data = HostData();
  const VyrModule* module = HostModule();
  if (data == nullptr || module == nullptr || v < 1 || v > ViewPositionTiles) return placement;
  const ObjectDefinition* object = module->ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindFloor || module->items[item].data == nullptr ||
      module->items[item].Floor()->inactive != 0) {
    return placement;
  }
  const int16_t ceiling = object->ceilingObject;
  if (ceiling < 0 || ceiling >= data->objects.count || data->objects.records[ceiling] == nullptr) {
    return placement;
  }
  BitmapDefinition* bitmap = BitmapNumbered(data->objects.records[ceiling]->bitmaps[BitmapsMain][v]);
  if (bitmap == nullptr) return placement;
  const ViewPoint centre = ViewSlotPoint(v, ViewSlotCentre);
  placement.bitmap = bitmap;
  placement.slot = 0;
  placement.mirrored = ViewRightHand(v);
  placement.width = bitmap->widths[0];
  placement.height = bitmap->heights[0];
  placement.x = (placement.mirrored ? centre.x + bitmap->offsetAX[0]
                                    : centre.x - bitmap->offsetAX[0]) -
                placement.width / 2;
  placement.y = centre.y - bitmap->offsetAY[0];
  return placement;
}

ViewPlacement PlaceDungeonItem(int16_t item, int32_t v, int32_t viewSlot, bool onTable) {
  VYR_TRACE(item, v, viewSlot, onTable);
  ViewPlacement placement = Unplaced(item, v, viewSlot);
  const VyrModule* module = HostModule();
  const ViewPoint point = ViewSlotPoint(v, viewSlot);
  if (module == nullptr || point.slot == -1) return placement;
  ObjectDefinition* object = module->ItemObject(item);
  if (object == nullptr || module->items[item].data == nullptr) return placement;
  const ItemRecord& record = module->items[item];
  ItemView view;
  bool flying = false;
  switch (object->kind) {
    case ObjectKindMonster:
      view = MonsterView(*module, *object, *record.Monster(), v, viewSlot);
      if (record.Monster()->invisibleTimer > 0) placement.alpha = invisibleAlpha;
      break;
    case ObjectKindStandard:
      view = StandardView(*module, *object, *record.Standard(), v, viewSlot, onTable);
      flying = record.Standard()->rangeLeft != 0;
      break;
    case ObjectKindFloor:
      view = FloorView(*module, *object, *record.Floor(), v);
      break;
    default:
      return placement;
  }
  if (view.slot < 0 || view.slot >= BitmapSlotCount) return placement;
  int16_t number = -1;
  if (object->kind == ObjectKindFloor) {
    number = view.bitmap == -1 ? object->bitmaps[BitmapsNorth + Facing(*module)][v]
                               : object->bitmaps[BitmapsMain][v];
  } else {
    number = object->bitmaps[BitmapsMain][view.bitmap];
    if (BitmapNumbered(number) == nullptr) number = object->bitmaps[BitmapsMain][0];
  }
  BitmapDefinition* bitmap = BitmapNumbered(number);
  if (bitmap == nullptr) return placement;

  const int32_t d = view.slot;
  const int32_t width = bitmap->widths[d], offsetY = bitmap->offsetAY[d];
  const int32_t x = view.mirrored ? point.x + bitmap->offsetAX[d] : point.x - bitmap->offsetAX[d];
  int32_t y = point.y - offsetY;
  const int32_t flight = ViewFlightHeight();
  if (flying) {
    y = flight - offsetY;
    const StandardItemData& data = *record.Standard();
    if (HostSettings().flightArc) {
      // Thrown things fall from the flight height to the floor as their
      // flight runs out.
      const double left = data.rangeInitial > 0
                              ? std::min(static_cast<double>(data.rangeLeft) / data.rangeInitial, 1.0)
                              : 1.0;
      y = static_cast<int32_t>((point.y - flight) * (1.0 - left) * (1.0 - left) + flight - offsetY);
    }
  } else if (onTable && object->kind == ObjectKindStandard) {
    y = point.y * tableFloorShare / 100 + flight * tableFlightShare / 100 - offsetY;
    if (d == farthestTableSlot) y += farthestTableLift;
  }
  placement.bitmap = bitmap;
  placement.slot = d;
  placement.mirrored = view.mirrored;
  placement.width = width;
  placement.height = bitmap->heights[d];
  placement.x = x - width / 2 + view.offsetX;
  placement.y = y + view.offsetY;
  return placement;
}

void DrawDungeonItem(int16_t item, int32_t v, int32_t viewSlot, bool onTable) {
  VYR_TRACE(item, v, viewSlot, onTable);
  const VyrModule* module = HostModule();
  const ViewPlacement placement = PlaceDungeonItem(item, v, viewSlot, onTable);
  if (module == nullptr || placement.bitmap == nullptr) return;
  const ObjectDefinition* object = module->ItemObject(item);
  // Life frozen by a spell stops the monsters' animation too.
  const bool frozen = object->kind == ObjectKindMonster && module->party.freezeLifeTimer > 0 &&
                      !HasFlag(*object, FlagUnfrozen);
  DrawPlaced(placement, module->items[item].randomValue, frozen);
}

ViewPlacement PlaceDungeonSpell(int16_t item, int32_t v, int32_t viewSlot) {
  VYR_TRACE(item, v, viewSlot);
  ViewPlacement placement = Unplaced(item, v, viewSlot);
  const VyrModule* module = HostModule();
  const ViewPoint point = ViewSlotPoint(v, viewSlot);
  if (module == nullptr || point.slot == -1) return placement;
  const ObjectDefinition* object = module->ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindSpell || module->items[item].data == nullptr) {
    return placement;
  }
  const ItemRecord& record = module->items[item];
  const int32_t d = SmallThingSlot(v, viewSlot);
  if (d < 0) return placement;
  const SpellItemData& data = *record.Spell();
  const int turn = Turn(*module, data.direction);
  const int view = turn == 0 ? 1 : turn == 2 ? 2 : 3;
  const bool mirrored = view == 3 ? turn == 3 : RightCorner(viewSlot);
  BitmapDefinition* bitmap = BitmapNumbered(object->bitmaps[BitmapsMain][view]);
  if (bitmap == nullptr) bitmap = BitmapNumbered(object->bitmaps[BitmapsMain][1]);
  if (bitmap == nullptr) return placement;
  const int32_t width = bitmap->widths[d], height = bitmap->heights[d];
  const float size = static_cast<float>(data.power) * spellSizePerPower + spellSizeBase;
  // No bound: a spell stronger than 100 shows larger than its slot's box.
  const int32_t scaledWidth = ViewGrownSize(size, width);
  const int32_t scaledHeight = ViewGrownSize(size, height);
  const int32_t boxX = (mirrored ? point.x + bitmap->offsetAX[d] : point.x - bitmap->offsetAX[d]) -
                       width / 2;
  const int32_t boxY = ViewFlightHeight() - height / 2;
  // Centred in the box, and the box mirrored as a whole.
  const int32_t inset = (width - scaledWidth) / 2;
  placement.bitmap = bitmap;
  placement.slot = d;
  placement.mirrored = mirrored;
  placement.width = scaledWidth;
  placement.height = scaledHeight;
  placement.x = boxX + (mirrored ? width - inset - scaledWidth : inset);
  placement.y = boxY + (height - scaledHeight) / 2;
  return placement;
}

void DrawDungeonSpell(int16_t item, int32_t v, int32_t viewSlot) {
  VYR_TRACE(item, v, viewSlot);
  const VyrModule* module = HostModule();
  const ViewPlacement placement = PlaceDungeonSpell(item, v, viewSlot);
  if (module == nullptr || placement.bitmap == nullptr) return;
  MediaDrawLogPlacement(placement);
  DrawScaledWhereShown(placement, module->items[item].randomValue);
}
