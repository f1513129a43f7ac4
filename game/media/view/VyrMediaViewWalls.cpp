/*
 * Draws one wall face of the view with all that hangs on it. The wall itself comes first, then its
 * fittings and writing, then the objects lying in an alcove, and on the face ahead the clouds
 * last, so that each covers what came before. The sign of the face number k tells the side:
 * negative faces take their geometry from the positive face and are turned over across the view's
 * width. The alcove's position passes from the fitting that has one to the objects placed in it.
 */
#include "game/media/view/VyrMediaViewWalls.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewWalls")

namespace {

// A wall type's bitmaps: front and side, switched on, and the right-hand side.
enum WallView : int32_t {
  // The values index an object's main bitmaps. Each switched-on view of the first four lies two
  // above its plain one, which lets DrawDungeonWallItem switch by adding WallViewFrontOn: side 1
  // becomes 3.
  WallViewFront = 0,
  WallViewSide = 1,
  WallViewFrontOn = 2,
  WallViewSideOn = 3,
  WallViewRight = 4,
  WallViewRightOn = 5,
};

// Writing away from the face ahead: one bar per line, a quarter of the
// bitmap high; lines longer than this are full width.
constexpr int32_t barFullLength = 8;
// A line of 8 letters gets 8 ninths of the width, so the step to full width at 9 is even.
constexpr int32_t barLengthDivisor = 9;
constexpr int32_t barRows = 4;
constexpr int32_t writingRaise = 47;
// An alcove's objects stand this far down its bitmap, in hundredths.
constexpr int32_t alcoveFloor = 93;
// Shop fronts that show the offer; the others show nothing of it.
constexpr int shopDisplayFlags[] = {FlagShopFrontPicture, FlagShopFrontFirstPrice,
                                    FlagShopFrontSecondPrice, FlagShopFrontName,
                                    FlagShopFrontConditional};

// Faces numbered 7 and up, on either side, are seen from the front; the lower ones are side walls.
bool FrontFace(int32_t k) { return std::abs(k) >= 7; }

// Writing on a face other than the one ahead: a bar of the bitmap per line.
void DrawWritingBars(const ItemRecord& record, const ObjectDefinition* object, int32_t k,
                     const ViewWall& wall) {
  VYR_TRACE(k);
  VyrMediaGraphics* graphics = HostGraphics();
  BitmapDefinition* bitmap =
      BitmapNumbered(object->bitmaps[BitmapsMain][FrontFace(k) ? WallViewFront : WallViewSide]);
  const int32_t slot = wall.itemSlot, c = wall.itemX, r = wall.itemY;
  // The first entry of textState is the number of lines, and the entries after it are their
  // lengths.
  const WallItemData* data = record.Wall();
  const int32_t lines = std::min<int32_t>(data->textState[0], barRows);
  if (graphics == nullptr || bitmap == nullptr || slot == -1 || c == -1 || lines < 1 ||
      slot >= BitmapSlotCount) {
    return;
  }
  const int32_t w0 = bitmap->widths[0], h0 = bitmap->heights[0];
  const int32_t ws = bitmap->widths[slot], hs = bitmap->heights[slot];
  const int32_t wx = bitmap->offsetBX[slot], wy = bitmap->offsetBY[slot];
  if (w0 <= 0) return;
  // The section is measured on the full-size bitmap (w0, h0), the place in the view on the
  // distance slot (ws, hs). With w0 90 and a line of 6, the bar is 60 wide and starts at 45 - 30 =
  // 15; at a slot width of 45 it starts 15 * 45 / 90 = 7 pixels in.
  for (int32_t i = 0; i < lines; ++i) {
    const int32_t length = data->textState[1 + i];
    const int32_t width = length > barFullLength ? w0 : length * w0 / barLengthDivisor;
    const int32_t left = w0 / 2 - width / 2;
    const MediaRect section{left, i * h0 / barRows, left + width, i * h0 / barRows + h0 / barRows};
    const int32_t y = wy + i * hs / barRows + r - hs / 2;
    if (k >= 1) {
      DrawBitmapSection(graphics->ViewSurface, bitmap, slot, left * ws / w0 + wx + c - ws / 2, y,
                        BlitModeNormal, section, 0.0f, record.randomValue);
    } else {
      // The bar is centred in the bitmap, so the same left offset serves the mirrored draw. Only
      // the face's centre and the bitmap's offset change sides.
      DrawBitmapSection(graphics->ViewSurface, bitmap, slot,
                        left * ws / w0 + ViewWidth - c - ws / 2 - wx, y, BlitModeMirrorLeftRight,
                        section, 0.0f, record.randomValue);
    }
  }
}

// Writing on the face ahead, in the wallset's letters.
void DrawWritingText(VyrModule& module, int16_t item, const ViewWall& wall,
                     const WallsetDefinition* wallset) {
  VYR_TRACE(item);
  VyrMediaGraphics* graphics = HostGraphics();
  const char* text = module.items[item].Wall()->text;
  if (graphics == nullptr || wallset == nullptr || wallset->font == nullptr || text == nullptr) {
    return;
  }
  // Substitution can change the text's length, so it goes into a buffer of fixed capacity, whose
  // size is passed along.
  std::vector<char> shown(TextSubstituteCapacity);
  module.TextSubstitute(shown.data(), text, item, false, shown.size());
  DrawText(wallset->font, graphics->ViewSurface, shown.data(), wall.itemX,
           wall.itemY - writingRaise, 0, 0, FontAlignCentre);
}

}  // namespace

void DrawDungeonWall(int32_t k, int16_t firstItem, uint8_t side, WallsetDefinition* wallset) {
  VYR_TRACE(k, firstItem, side, wallset);
  VyrMediaGraphics* graphics = HostGraphics();
  const VyrModule* module = HostModule();
  if (graphics == nullptr || module == nullptr || wallset == nullptr) return;
  const int32_t face = std::abs(k);
  // Guards the wallset tables below; face 0 is refused as well.
  if (face < 1 || face >= WallsetElementCount) return;
  BitmapDefinition* primary = BitmapNumbered(wallset->mainWalls[face]);
  BitmapDefinition* alternate = BitmapNumbered(wallset->alternateWalls[face]);
  const PartyRecord& party = module->party;
  // A step to a neighbouring cell or a quarter turn changes this parity, so the walls seem to move
  // as the party does. At 5, 7 facing 2 the sum 14 is even; one step to 6, 7 makes it odd.
  const bool odd = (party.x + party.y + (party.facing & 3)) % 2 == 1;
  if (primary != nullptr) {
    // The primary as it stands, the alternate, or the primary mirrored.
    BitmapDefinition* shown = primary;
    // For positive k, odd shows the primary plain, and even shows the alternate plain or, without
    // one, the primary mirrored. For negative k the picture is always mirrored: the alternate when
    // odd and there is one, otherwise the primary.
    bool mirrored = true;
    if (k > 0) {
      if (odd) {
        mirrored = false;
      } else if (alternate != nullptr) {
        shown = alternate;
        mirrored = false;
      }
    } else if (odd && alternate != nullptr) {
      shown = alternate;
    }
    // The offsets are those of the bitmap chosen, as the two may differ. Mirrored, a wall 60 wide
    // at x 10 has its left edge at ViewWidth - 70.
    const int32_t x = shown->offsetAX[0], y = shown->offsetAY[0];
    if (mirrored) {
      DrawBitmapNoAlpha(graphics->ViewSurface, shown, 0, ViewWidth - x - shown->widths[0], y,
                        BlitModeMirrorLeftRight, 0.0f, 0);
    } else {
      DrawBitmapNoAlpha(graphics->ViewSurface, shown, 0, x, y, BlitModeNormal, 0.0f, 0);
    }
  }
  // Fittings are drawn even when the wallset has no bitmap for this face.
  DrawDungeonWallItems(k, firstItem, side, wallset);
  if (k != ViewFrontFace) return;
  int steps = 0;
  for (int16_t at = firstItem; at > 0; at = module->NextOnChain(at, steps)) {
    const ObjectDefinition* object = module->ItemObject(at);
    if (object != nullptr && object->kind == ObjectKindCloud) DrawDungeonWallCloud(at, k, side);
  }
}

void DrawDungeonWallItems(int32_t k, int16_t firstItem, uint8_t side, WallsetDefinition* wallset) {
  VYR_TRACE(k, firstItem, side, wallset);
  const VyrModule* module = HostModule();
  if (module == nullptr) return;
  // Two walks over the chain: the first draws the fittings and finds the alcove, the second puts
  // standard objects into it. One walk would not do, since an object may come before its alcove in
  // the chain. With several alcoves on a side, the last one drawn sets the place.
  int32_t alcoveX = 0, alcoveY = 0;
  bool alcove = false;
  int steps = 0;
  for (int16_t at = firstItem; at > 0; at = module->NextOnChain(at, steps)) {
    const ObjectDefinition* object = module->ItemObject(at);
    if (object == nullptr || object->kind != ObjectKindWall || module->items[at].position != side) {
      continue;
    }
    if (DrawDungeonWallItem(at, k, side, &alcoveX, &alcoveY, wallset)) alcove = true;
  }
  if (!alcove) return;
  // The count belongs to one walk and starts again for the second.
  steps = 0;
  for (int16_t at = firstItem; at > 0; at = module->NextOnChain(at, steps)) {
    const ObjectDefinition* object = module->ItemObject(at);
    if (object == nullptr || object->kind != ObjectKindStandard ||
        module->items[at].position != side) {
      continue;
    }
    DrawDungeonWallStdObject(at, k, side, alcoveX, alcoveY);
  }
}

bool DrawDungeonWallItem(int16_t item, int32_t k, uint8_t side, int32_t* alcoveX, int32_t* alcoveY,
                         WallsetDefinition* wallset) {
  VYR_TRACE(item, k, side, wallset);
  VyrMediaGraphics* graphics = HostGraphics();
  VyrModule* module = HostModule();
  if (graphics == nullptr || module == nullptr) return false;
  const ObjectDefinition* object = module->ItemObject(item);
  const ItemRecord& record = module->items[item];
  // The record's data must be tested before Wall() is read, and an inactive fitting neither draws
  // nor counts as an alcove.
  if (object == nullptr || record.data == nullptr || record.Wall()->inactive != 0) return false;
  const WallItemData& data = *record.Wall();
  const ViewWall wall = ViewWallRecord(k);
  const bool front = FrontFace(k);
  // Writing ends here: letters on the face ahead, bars on the others, and no alcove either way.
  if (HasFlag(*object, FlagWallText)) {
    if (k == ViewFrontFace) {
      DrawWritingText(*module, item, wall, wallset);
    } else {
      DrawWritingBars(record, object, k, wall);
    }
    return false;
  }

  const bool mirror = HasFlag(*object, FlagMirror);
  int32_t view = front ? WallViewFront : WallViewSide;
  // A mirror keeps its plain view whatever its switch says.
  if (data.switched != 0 && !mirror) view += WallViewFrontOn;
  bool rightBitmap = false;
  // Left as it is, a side view on a negative face is drawn mirrored. An object with a right-hand
  // bitmap of its own uses that instead, unmirrored.
  if (k < 0 && (view == WallViewSide || view == WallViewSideOn)) {
    const int32_t right = view == WallViewSideOn ? WallViewRightOn : WallViewRight;
    if (BitmapNumbered(object->bitmaps[BitmapsMain][right]) != nullptr) {
      view = right;
      rightBitmap = true;
    }
  }
  const int32_t slot = wall.itemSlot, c = wall.itemX, r = wall.itemY;
  // A face without a place for fittings gives false, so the caller draws no alcove objects there.
  if (slot == -1 || c == -1 || slot >= BitmapSlotCount) return false;
  BitmapDefinition* bitmap = BitmapNumbered(object->bitmaps[BitmapsMain][view]);
  // A missing bitmap counts as size and offset 0, so an alcove without a picture still yields a
  // place for its objects.
  const int32_t ws = bitmap != nullptr ? bitmap->widths[slot] : 0;
  const int32_t hs = bitmap != nullptr ? bitmap->heights[slot] : 0;
  const int32_t wx = bitmap != nullptr ? bitmap->offsetBX[slot] : 0;
  const int32_t wy = bitmap != nullptr ? bitmap->offsetBY[slot] : 0;
  // The fitting's centre line across the view, and how it is drawn.
  int32_t centre = c + wx;
  int32_t mode = BlitModeNormal;
  // With c 40 and wx 3, a front or right-hand bitmap is centred at ViewWidth - 40 + 3, its offset
  // kept as it is. A mirrored one is centred at ViewWidth - 40 - 3, as its offset turns over with
  // it.
  if (k < 0 && (front || rightBitmap)) {
    centre = ViewWidth - c + wx;
  } else if (k < 0) {
    centre = ViewWidth - c - wx;
    mode = BlitModeMirrorLeftRight;
  }
  const int32_t x = centre - ws / 2, y = r + wy - hs / 2;
  // A conditional shop front is not drawn here; on front faces it goes to DrawShopObject below.
  if (bitmap != nullptr && !HasFlag(*object, FlagShopFrontConditional)) {
    DrawBitmap(graphics->ViewSurface, bitmap, slot, x, y, mode, 0.0f, record.randomValue, false);
  }
  const bool alcove = HasFlag(*object, FlagAlcove);
  // With hs 100, r 60 and wy 0 the floor lies at 93 + 60 - 50 = 103, seven rows above the bitmap's
  // lower edge.
  if (alcove) {
    *alcoveX = centre;
    *alcoveY = wy + hs * alcoveFloor / 100 + r - hs / 2;
  }
  // A mirrorCharacter of -1 means no portrait. Away from the face ahead, portraits are drawn only
  // when the settings ask for scaled ones. This follows the fitting's own draw, so the portrait
  // lies over the frame.
  if (mirror && data.mirrorCharacter != -1 && bitmap != nullptr &&
      (k == ViewFrontFace || HostSettings().scalePortraits)) {
    int32_t inset = 0, right = 0;
    GetBitmapShades(bitmap, slot, &inset, &right);
    DrawMirrorPortrait(bitmap, slot, data.mirrorCharacter, x, y, inset,
                       mode == BlitModeMirrorLeftRight, view);
  }
  const bool display = std::any_of(std::begin(shopDisplayFlags), std::end(shopDisplayFlags),
                                   [object](int flag) { return HasFlag(*object, flag); });
  // Gets the centre of the fitting, not its top-left corner, and possibly a null bitmap.
  if (display && front) DrawShopObject(item, object, bitmap, slot, centre, r + wy);
  return alcove;
}

int32_t FrontFaceThingSlot(int32_t k) {
  // Gives the distance slot for alcove objects by face. Side walls give -1, and so do -9 and -13,
  // which have no entry; DrawDungeonWallStdObject then draws nothing.
  switch (k) {
    case 7:
    case 8:
    case 9:
    case 12:
    case -7:
    case -8:
    case -12:
      return 5;
    case 10:
    case 11:
    case -10:
      return 3;
    case 13:
      return 1;
    default:
      return -1;
  }
}

void DrawDungeonWallStdObject(int16_t item, int32_t k, uint8_t side, int32_t alcoveX,
                              int32_t alcoveY) {
  VYR_TRACE(item, k, side, alcoveX, alcoveY);
  VyrMediaGraphics* graphics = HostGraphics();
  const VyrModule* module = HostModule();
  const int32_t slot = FrontFaceThingSlot(k);
  if (graphics == nullptr || module == nullptr || slot == -1) return;
  const ObjectDefinition* object = module->ItemObject(item);
  const ItemRecord& record = module->items[item];
  if (object == nullptr || record.data == nullptr) return;
  BitmapDefinition* bitmap = BitmapNumbered(object->bitmaps[BitmapsMain][0]);
  if (bitmap == nullptr) return;
  const StandardItemData& data = *record.Standard();
  // The object's own pixel offsets count half. It is centred across the alcove, and its row
  // offsetAY is set on the alcove's floor. With pixelX 6, alcoveX 112 and a width of 30, x is 3 +
  // 112 - 15 = 100.
  DrawBitmap(graphics->ViewSurface, bitmap, slot,
             data.pixelX / 2 + alcoveX - bitmap->widths[slot] / 2,
             data.pixelY / 2 + alcoveY - bitmap->offsetAY[slot], BlitModeNormal, 0.0f,
             record.randomValue, false);
}
