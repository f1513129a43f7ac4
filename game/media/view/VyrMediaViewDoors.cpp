#include <vector>

#include "game/media/MediaDrawLog.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaPrepare.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewDoors")

namespace {

constexpr int32_t eighths = 8;
// Opening styles: rising, sinking, parting up and down, sliding left,
// sliding right, parting sideways, parting both ways, fading.
enum DoorStyle : int32_t {
  DoorRises = 0,
  DoorSinks = 1,
  DoorPartsUpAndDown = 2,
  DoorSlidesLeft = 3,
  DoorSlidesRight = 4,
  DoorPartsSideways = 5,
  DoorPartsBothWays = 6,
  DoorFades = 7,
};

// How much of the door still shows, in eighths: all of it when closed or
// destroyed, none when open.
int32_t VisibleEighths(uint8_t state) {
  if (static_cast<int8_t>(state) < 0) return eighths;
  if (state >= DoorStateOpen) return state - DoorStateOpen;
  return eighths - state;
}

// One part of a door: a section of the picture in its nearest size, and
// where it shows.
struct DoorPiece {
  MediaRect section;
  int32_t x, y;
};

// The parts of a door that show, by opening style: the door slides or
// parts away from the part that is left.
std::vector<DoorPiece> DoorPieces(int32_t style, int32_t e, int32_t x, int32_t y, int32_t w0,
                                  int32_t h0, int32_t ws, int32_t hs) {
  const int32_t high = e * h0 / eighths, wide = e * w0 / eighths;
  const int32_t halfHigh = e * h0 / (2 * eighths), halfWide = e * w0 / (2 * eighths);
  // Where the lower and right halves of a parting door show.
  const int32_t lowerY = 2 * (hs / 2) + y - halfHigh * hs / h0;
  const int32_t rightX = x + 2 * (ws / 2) - halfWide * ws / w0;
  const MediaRect upperRows{0, h0 / 2 - halfHigh, w0, h0 / 2};
  const MediaRect lowerRows{0, h0 / 2, w0, h0 / 2 + halfHigh};
  const MediaRect leftColumns{w0 / 2 - halfWide, 0, w0 / 2, h0};
  const MediaRect rightColumns{w0 / 2, 0, w0 / 2 + halfWide, h0};
  auto cross = [](const MediaRect& columns, const MediaRect& rows) {
    return MediaRect{columns.left, rows.top, columns.right, rows.bottom};
  };
  switch (style) {
    case DoorRises:
      return {{MediaRect{0, h0 - high, w0, h0}, x, y}};
    case DoorSinks:
      return {{MediaRect{0, 0, w0, high}, x, y + hs - high * hs / h0}};
    case DoorPartsUpAndDown:
      return {{upperRows, x, y}, {lowerRows, x, lowerY}};
    case DoorSlidesLeft:
      return {{MediaRect{w0 - wide, 0, w0, h0}, x, y}};
    case DoorSlidesRight:
      return {{MediaRect{0, 0, wide, h0}, x + ws - wide * ws / w0, y}};
    case DoorPartsSideways:
      return {{leftColumns, x, y}, {rightColumns, rightX, y}};
    case DoorPartsBothWays:
      return {{cross(leftColumns, upperRows), x, y},
              {cross(rightColumns, upperRows), rightX, y},
              {cross(leftColumns, lowerRows), x, lowerY},
              {cross(rightColumns, lowerRows), rightX, lowerY}};
    default:
      return {};
  }
}

// The window spell's picture centred on the door's nearest size; false
// when the module has no such picture.
bool DoorWindow(const ViewPlacement& door, BitmapDefinition** window, MediaRect* rect) {
  *window = SpellWindowDoor();
  if (*window == nullptr || (*window)->widths[0] <= 0 || (*window)->heights[0] <= 0) return false;
  const int32_t width = (*window)->widths[0], height = (*window)->heights[0];
  rect->left = door.x + door.bitmap->widths[0] / 2 - width / 2;
  rect->top = door.y + door.bitmap->heights[0] / 2 - height / 2;
  rect->right = rect->left + width;
  rect->bottom = rect->top + height;
  return true;
}

}  // namespace

ViewPlacement PlaceDungeonDoor(int16_t item, int32_t v) {
  VYR_TRACE(item, v);
  ViewPlacement placement = Unplaced(item, v, ViewSlotCentre);
  const VyrModule* module = HostModule();
  if (module == nullptr) return placement;
  const ObjectDefinition* object = module->ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindDoor || module->items[item].data == nullptr) {
    return placement;
  }
  const DoorItemData& door = *module->items[item].Door();
  // An open door, one the party stands in, and one seen edge-on show nothing.
  if (door.state == DoorStateOpen || v == ViewOwnTile || door.axis == (module->party.facing & 1)) {
    return placement;
  }
  BitmapDefinition* bitmap = BitmapNumbered(object->bitmaps[BitmapsMain][0]);
  const ViewPoint centre = ViewSlotPoint(v, ViewSlotCentre);
  if (bitmap == nullptr || centre.slot < 0 || centre.slot >= BitmapSlotCount) return placement;
  const int32_t d = centre.slot;
  placement.bitmap = bitmap;
  placement.slot = d;
  placement.width = bitmap->widths[d];
  placement.height = bitmap->heights[d];
  placement.x = centre.x - bitmap->offsetAX[d] - placement.width / 2;
  placement.y = centre.y - bitmap->offsetAY[d];
  // The doors beside the middle row keep to the view's edges.
  if (v == 6) placement.x = 0;
  if (v == 8) placement.x = ViewWidth - placement.width;
  if (object->style == DoorFades) {
    placement.alpha = (eighths - VisibleEighths(door.state)) * 255 / eighths;
  }
  return placement;
}

void DrawDungeonDoor(int16_t item, int32_t v) {
  VYR_TRACE(item, v);
  VyrMediaGraphics* graphics = HostGraphics();
  const VyrModule* module = HostModule();
  const ViewPlacement placement = PlaceDungeonDoor(item, v);
  if (graphics == nullptr || module == nullptr || placement.bitmap == nullptr) return;
  const ObjectDefinition* object = module->ItemObject(item);
  const int16_t phase = module->items[item].randomValue;
  BitmapDefinition* window = nullptr;
  MediaRect windowRect{};
  const bool lookThrough = v == ViewAheadTile && module->party.windowTimer > 0 &&
                           DoorWindow(placement, &window, &windowRect);
  if (lookThrough) KeepWindowView(windowRect, window);
  if (object->style == DoorFades) {
    DrawPlaced(placement, phase, false);
  } else {
    MediaDrawLogPlacement(placement);
    BitmapDefinition* bitmap = placement.bitmap;
    const int32_t w0 = bitmap->widths[0], h0 = bitmap->heights[0];
    if (w0 > 0 && h0 > 0) {
      for (const DoorPiece& piece :
           DoorPieces(object->style, VisibleEighths(module->items[item].Door()->state),
                      placement.x, placement.y, w0, h0, placement.width, placement.height)) {
        DrawBitmapSection(graphics->ViewSurface, bitmap, placement.slot, piece.x, piece.y,
                          BlitModeNormal, piece.section, 0.0f, phase);
      }
    }
  }
  if (lookThrough) RestoreWindowView(windowRect);
}
