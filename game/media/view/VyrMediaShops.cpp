// What a shop front shows of its shop's offer: the goods' picture, a sign
// while the offer is out of stock, the goods' name, or the price laid out
// in the shop's coins.
#include <algorithm>
#include <cstring>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaShops")

namespace {

// The name: game-font letters of this size, in this colour variant.
constexpr int32_t letterSize = 12;
constexpr int32_t nameVariant = 56;
// Coins are icons of this size.
constexpr int32_t iconSize = 32;

// The scale of the name and of the coins at a distance slot.
double NameScale(int32_t slot) { return slot == 0 ? 1.0 : slot == 1 ? 0.707 : 0.5; }
double CoinScale(int32_t slot) { return slot == 0 ? 0.5 : slot == 1 ? 0.32 : 0.23; }

int32_t Trunc(double value) { return static_cast<int32_t>(value); }

// A shown wall item (its state byte 0) in the item table; null otherwise.
const WallItemData* ShownWallItem(const VyrModule& module, int16_t item) {
  const ObjectDefinition* object = module.ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindWall || module.items[item].data == nullptr) {
    return nullptr;
  }
  const WallItemData* data = module.items[item].Wall();
  return data->inactive == 0 ? data : nullptr;
}

void DrawName(VyrMediaGraphics& graphics, const char* name, int32_t slot, int32_t x, int32_t y) {
  VYR_TRACE(name, slot, x, y);
  if (Media.GameFont == nullptr || name == nullptr) return;
  const int32_t n = static_cast<int32_t>(strlen(name));
  const double e = NameScale(slot);
  const int32_t width = letterSize * n, height = letterSize;
  graphics.SurfaceFillRect(graphics.Scratch2, 0, 0, width, height, 0);
  DrawText(Media.GameFont, graphics.Scratch2, name, 0, 0, nameVariant, 0, FontAlignLeft);
  const MediaSettings& settings = HostSettings();
  graphics.ScaleBitmap(graphics.Scratch2, graphics.ViewSurface, 0, 0, width, height,
                       x - Trunc(6 * n * e), y - Trunc(6 * e) + 1, Trunc(12 * n * e),
                       Trunc(12 * e), 0, 0, Media.ShadeColour, settings.lowResolution,
                       settings.antiAlias);
}

// The price paid out in the shop's coins, largest first, as a row of icons.
void DrawPrice(VyrMediaGraphics& graphics, const VyrModule& module, const ItemRecord& shop,
               int32_t price, int32_t slot, int32_t x, int32_t y) {
  VYR_TRACE(price, slot, x, y);
  const VyrData* data = HostData();
  if (data == nullptr) return;
  const double f = CoinScale(slot);
  const int32_t size = Trunc(iconSize * f);
  const MediaSettings& settings = HostSettings();
  MediaSurface* strip = graphics.Scratch2;
  int32_t icons = 0;
  while (price > 0) {
    // The currency of the highest value that fits; one worth nothing never
    // lowers the price, so it is passed over.
    const WallItemData* coin = nullptr;
    int steps = 0;
    for (int16_t at = module.FirstItemOnTile(shop.x, shop.y, shop.level); at > 0;
         at = module.NextOnChain(at, steps)) {
      const ObjectDefinition* object = module.ItemObject(at);
      const WallItemData* currency = ShownWallItem(module, at);
      if (currency == nullptr || !HasFlag(*object, FlagShopCurrency)) continue;
      if (currency->valueBuy <= 0 || currency->valueBuy > price) continue;
      if (coin == nullptr || currency->valueBuy > coin->valueBuy) coin = currency;
    }
    if (coin == nullptr) break;
    // As many of it as fit, each one more icon of the strip while it lies on Scratch2.
    const int32_t count = price / coin->valueBuy;
    price -= count * coin->valueBuy;
    const ObjectDefinition* goods = coin->shopObject >= 0 && coin->shopObject < data->objects.count
                                        ? data->objects.records[coin->shopObject]
                                        : nullptr;
    BitmapDefinition* icon = goods != nullptr ? BitmapNumbered(goods->icon) : nullptr;
    if (icon != nullptr) RestoreBitmap(icon, icon->slotCount);
    MediaSurface* picture = icon != nullptr ? SlotSurface(icon, 0) : nullptr;
    for (int32_t m = icons; m < icons + count; ++m) {
      const int32_t left = Trunc(iconSize * m * f);
      if (left >= strip->width) break;
      graphics.SurfaceFillRect(strip, left, 0, left + size, size, 0);
      if (picture == nullptr) continue;
      graphics.ScaleBitmap(picture, strip, 0, 0, icon->widths[0], icon->heights[0], left, 0, size,
                           size, 0, 0, Media.ShadeColour, settings.lowResolution,
                           settings.antiAlias);
    }
    icons += count;
  }
  if (icons == 0) return;
  graphics.DrawTrans(strip, graphics.ViewSurface, x - Trunc(16 * icons * f), y - Trunc(16 * f),
                     MediaRect{0, 0, Trunc(iconSize * icons * f), size});
}

}  // namespace

void DrawShopObject(int16_t item, const ObjectDefinition* object, BitmapDefinition* bitmap,
                    int32_t slot, int32_t x, int32_t y) {
  VYR_TRACE(item, object, bitmap, slot, x, y);
  VyrMediaGraphics* graphics = HostGraphics();
  const VyrModule* module = HostModule();
  const VyrData* data = HostData();
  if (graphics == nullptr || module == nullptr || data == nullptr || object == nullptr) return;
  // The front names its shop, the shop its offer.
  const int16_t shopItem = module->items[item].Wall()->shop;
  const WallItemData* shop = ShownWallItem(*module, shopItem);
  if (shop == nullptr) return;
  const ObjectDefinition* offerType = module->ItemObject(shop->shop);
  if (offerType == nullptr || offerType->kind != ObjectKindWall ||
      module->items[shop->shop].data == nullptr) {
    return;
  }
  const WallItemData& offer = *module->items[shop->shop].Wall();
  if (offer.shopObject < 0 || offer.shopObject >= data->objects.count) return;
  const ObjectDefinition* goods = data->objects.records[offer.shopObject];
  BitmapDefinition* picture = goods != nullptr ? BitmapNumbered(goods->bitmaps[BitmapsMain][0])
                                               : nullptr;
  if (picture == nullptr) return;
  const int16_t phase = module->items[item].randomValue;
  if (HasFlag(*object, FlagShopFrontPicture)) {
    const int32_t pictureSlot = std::min(2 * slot, BitmapSlotCount - 1);
    DrawBitmap(graphics->ViewSurface, picture, pictureSlot, x - picture->widths[pictureSlot] / 2,
               y - picture->heights[pictureSlot] / 2, BlitModeNormal, 0.0f, phase, false);
  } else if (HasFlag(*object, FlagShopFrontConditional)) {
    if (offer.numberInStock == 0 && bitmap != nullptr) {
      DrawBitmap(graphics->ViewSurface, bitmap, slot, x - bitmap->widths[slot] / 2,
                 y - bitmap->heights[slot] / 2, BlitModeNormal, 0.0f, phase, false);
    }
  } else if (HasFlag(*object, FlagShopFrontName)) {
    DrawName(*graphics, goods->name, slot, x, y);
  } else {
    const int32_t price =
        HasFlag(*object, FlagShopFrontFirstPrice) ? offer.valueBuy : offer.valueSell;
    DrawPrice(*graphics, *module, module->items[shopItem], price, slot, x, y);
  }
}
