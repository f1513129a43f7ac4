#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleShops")

namespace {

struct Cell {
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
};

// The counter's cell and its shop's active fittings of one flag (stock or
// currency), in chain order. Empty when the counter, its shop or either cell
// is missing, or the shop is switched off.
struct ShopView {
  bool open = false;
  Cell counterCell;
  std::vector<int16_t> fittings;
};

ShopView OpenShop(VyrModule& module, int16_t counter, int flag) {
  VYR_TRACE(counter, flag);
  ShopView view;
  const ObjectDefinition* counterObject = module.ItemObject(counter);
  if (counterObject == nullptr || counterObject->kind != ObjectKindFloor) return view;
  const ItemRecord& counterRecord = module.items[counter];
  if (counterRecord.data == nullptr) return view;
  const int16_t shop = counterRecord.Floor()->shop;
  if (module.ItemObject(shop) == nullptr || module.items[shop].data == nullptr) return view;
  // Every per-kind block starts with a byte that is 0 while the item is on.
  if (*static_cast<const uint8_t*>(module.items[shop].data) != 0) return view;

  const PartyRecord& party = module.party;
  Cell& at = view.counterCell;
  module.GetItemXYZ(counter, at.x, at.y, at.level, party.x, party.y, party.level, false);
  Cell shopCell;
  module.GetItemXYZ(shop, shopCell.x, shopCell.y, shopCell.level, party.x, party.y, party.level,
                    false);
  if (at.x == 0 || shopCell.x == 0) return view;
  view.open = true;
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(shopCell.x, shopCell.y, shopCell.level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ObjectDefinition* object = module.ItemObject(item);
    if (object == nullptr || object->kind != ObjectKindWall || !HasFlag(*object, flag)) continue;
    const WallItemData* wall = module.items[item].Wall();
    if (wall == nullptr || wall->inactive != 0 || wall->shopObject == -1) continue;
    view.fittings.push_back(item);
  }
  return view;
}

// The contents of a standard object that holds items, with their count.
int16_t* Contents(VyrModule& module, int16_t item, int& count) {
  count = 0;
  const ObjectDefinition* object = module.ItemObject(item);
  if (object == nullptr || object->kind != ObjectKindStandard || object->capacity <= 0) {
    return nullptr;
  }
  StandardItemData* standard = module.items[item].Standard();
  if (standard == nullptr || standard->contents == nullptr) return nullptr;
  count = object->capacity;
  return standard->contents;
}

// The walk shared by the stock and the currency count: every standard object
// on the counter against every fitting. Stock moves a taken container's
// contents onto the counter; the walk then runs again over what was moved.
int32_t CountOnCounter(VyrModule& module, int16_t counter, int flag, bool take,
                       uint8_t* position) {
  VYR_TRACE(counter, flag, take);
  ShopView view = OpenShop(module, counter, flag);
  if (!view.open) return 0;
  const bool stock = flag == FlagShopStock;
  const Cell at = view.counterCell;
  int64_t total = 0;  // values come from files; held at the range's ends below
  bool moved = true;
  while (moved) {
    moved = false;
    int steps = 0;
    int16_t next = 0;
    for (int16_t goods = module.FirstItemOnTile(at.x, at.y, at.level); goods != 0; goods = next) {
      next = module.NextOnChain(goods, steps);
      const ObjectDefinition* object = module.ItemObject(goods);
      if (object == nullptr || object->kind != ObjectKindStandard) continue;
      for (int16_t fitting : view.fittings) {
        // A fitting held by the goods (a broken file) went with them.
        const ObjectDefinition* fittingObject = module.ItemObject(fitting);
        if (fittingObject == nullptr || fittingObject->kind != ObjectKindWall) continue;
        WallItemData* wall = module.items[fitting].Wall();
        if (wall == nullptr) continue;
        const int32_t value = stock ? wall->valueSell : wall->valueBuy;
        if (module.items[goods].object == wall->shopObject) {
          total += value;
          // Only taking ends the look at fittings for these goods: a count
          // goes on, and a later fitting may count what they hold.
          if (!take) continue;
          const uint8_t goodsPosition = module.items[goods].position;
          int count = 0;
          int16_t* contents = stock ? Contents(module, goods, count) : nullptr;
          for (int i = 0; i < count; ++i) {
            if (contents[i] == 0) continue;
            module.AddItemToTile(contents[i], at.x, at.y, at.level, goodsPosition, false);
            contents[i] = 0;
            moved = true;
          }
          if (position != nullptr) *position = goodsPosition;
          // What it was linked to may have changed while its contents moved.
          next = module.items[goods].next;
          uint8_t x = at.x;
          uint8_t y = at.y;
          uint8_t level = at.level;
          module.RemoveItemFromTile(goods, x, y, level);
          module.DestroyItem(goods, true);
          if (stock && wall->numberInStock != -1) ++wall->numberInStock;
          break;
        }
        int count = 0;
        int16_t* contents = Contents(module, goods, count);
        for (int i = 0; i < count; ++i) {
          const int16_t inner = contents[i];
          if (module.ItemObject(inner) == nullptr || module.items[inner].object != wall->shopObject) {
            continue;
          }
          // Destroying an item that holds its own holder would free the
          // holder's contents under our feet.
          if (module.IsItemInContainmentCycle(inner)) continue;
          total += value;
          if (!take) continue;
          if (position != nullptr) *position = module.items[goods].position;
          module.DestroyItem(inner, true);
          contents[i] = 0;
          if (stock && wall->numberInStock != -1) ++wall->numberInStock;
        }
      }
    }
  }
  return utilSaturate(total);
}

// Coin places in a container picture: x and y rules by the number of
// currencies and the coin's currency.
enum CoinX { RightOfTwo, LeftOfTwo, RightOfThree, MiddleOfThree, LeftOfThree, Anywhere };
enum CoinY { Top, Bottom, AnyHeight };

struct CoinPlace {
  CoinX x;
  CoinY y;
};

CoinPlace CoinPlaceFor(size_t currencies, size_t index) {
  static const CoinPlace Two[] = {{RightOfTwo, AnyHeight}, {LeftOfTwo, AnyHeight}};
  static const CoinPlace Three[] = {
      {RightOfThree, AnyHeight}, {MiddleOfThree, AnyHeight}, {LeftOfThree, AnyHeight}};
  static const CoinPlace Four[] = {
      {RightOfTwo, Top}, {LeftOfTwo, Top}, {RightOfTwo, Bottom}, {LeftOfTwo, Bottom}};
  static const CoinPlace Five[] = {{RightOfThree, Top},
                                   {MiddleOfThree, Top},
                                   {LeftOfThree, Top},
                                   {RightOfTwo, Bottom},
                                   {LeftOfTwo, Bottom}};
  static const CoinPlace Six[] = {{RightOfThree, Top},    {MiddleOfThree, Top},
                                  {LeftOfThree, Top},     {RightOfThree, Bottom},
                                  {MiddleOfThree, Bottom}, {LeftOfThree, Bottom}};
  const CoinPlace* rows[] = {Two, Three, Four, Five, Six};
  if (currencies < 2 || currencies > 6) return {Anywhere, AnyHeight};
  return rows[currencies - 2][std::min(index, currencies - 1)];
}

int8_t CoinPixelX(CoinX rule, int r) {
  switch (rule) {
    case RightOfTwo:
      return static_cast<int8_t>(r % 78 + 16);
    case LeftOfTwo:
      return static_cast<int8_t>(r % 78 - 93);
    case RightOfThree:
      return static_cast<int8_t>(r % 47 + 47);
    case MiddleOfThree:
      return static_cast<int8_t>(r % 31 - 15);
    case LeftOfThree:
      return static_cast<int8_t>(r % 47 - 93);
    default:
      return static_cast<int8_t>(r % 187 - 93);
  }
}

int8_t CoinPixelY(CoinY rule, int r) {
  switch (rule) {
    case Top:
      return static_cast<int8_t>(r % 30 + 16);
    case Bottom:
      return static_cast<int8_t>(r % 30 - 45);
    default:
      return static_cast<int8_t>(r % 91 - 45);
  }
}

}  // namespace

int32_t VyrModule::GetStockOnShopCounter(int16_t counter, bool take, uint8_t* position) {
  VYR_TRACE(counter, take);
  return CountOnCounter(*this, counter, FlagShopStock, take, position);
}

int32_t VyrModule::GetCurrencyOnShopCounter(int16_t counter, bool take, uint8_t* position) {
  VYR_TRACE(counter, take);
  return CountOnCounter(*this, counter, FlagShopCurrency, take, position);
}

void VyrModule::PutCurrencyOnShopCounter(int16_t counter, int32_t amount, uint8_t position) {
  VYR_TRACE(counter, amount, position);
  const ShopView view = OpenShop(*this, counter, FlagShopCurrency);
  if (!view.open) return;
  const Cell at = view.counterCell;
  // Every active fitting counts for the coin places, even one worth nothing,
  // but only a currency worth 1 or more can pay: a lesser one would never
  // bring the amount down.
  while (amount > 0) {
    int chosen = -1;
    for (size_t i = 0; i < view.fittings.size(); ++i) {
      const int32_t value = items[view.fittings[i]].Wall()->valueBuy;
      if (value < 1 || value > amount) continue;
      if (chosen < 0 || value > items[view.fittings[chosen]].Wall()->valueBuy) {
        chosen = static_cast<int>(i);
      }
    }
    if (chosen < 0) return;
    const WallItemData* currency = items[view.fittings[chosen]].Wall();
    const int16_t objectNumber = currency->shopObject;
    ObjectDefinition* object = objectNumber >= 0 && objectNumber < data->objects.count
                                   ? data->objects.records[objectNumber]
                                   : nullptr;
    const int16_t coin = object != nullptr ? CreateNewItem(object) : -1;
    if (coin <= 0) return;  // the item table is full

    bool stored = false;
    int steps = 0;
    for (int16_t holder = FirstItemOnTile(at.x, at.y, at.level); holder != 0 && !stored;
         holder = NextOnChain(holder, steps)) {
      int count = 0;
      int16_t* contents = Contents(*this, holder, count);
      if (contents == nullptr || !DoesItemFitInContainer(coin, holder)) continue;
      for (int i = 0; i < count && !stored; ++i) {
        if (contents[i] != 0) continue;
        contents[i] = coin;
        stored = true;
        StandardItemData* standard = items[coin].Standard();
        if (count != 8 && standard != nullptr) {
          const CoinPlace place = CoinPlaceFor(view.fittings.size(), static_cast<size_t>(chosen));
          const int drawX = RandNext();
          standard->pixelX = CoinPixelX(place.x, drawX);
          const int drawY = RandNext();
          standard->pixelY = CoinPixelY(place.y, drawY);
        }
      }
    }
    if (!stored) AddItemToTile(coin, at.x, at.y, at.level, position, false);
    amount -= currency->valueBuy;
  }
}
