/*
 * Keeps a table of text IDs in which the slot number is the ID's numeric form. The first
 * sortedCount slots are expected in strcmp order and are searched by halving; slots added later
 * follow in order of arrival and are found by a backward scan. Adding, removing and suggesting all
 * look texts up through GetUIDFromString, which swaps old names for new ones first. None of these
 * steps moves a slot, so numbers already handed out keep their place.
 */
#include "data/UniqueIDTable.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/VyrData.h"
#include "data/convert/VyrConvertText.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("UniqueIDTable")

// Applied in order, each seeing the text as replaced so far.
const LegacyAlias UniqueIDLegacyAliases[] = {
    {"BITMAP_DUNGEON_FLASK_HOV_POTION", "BITMAP_DUNGEON_FLASK_POTION_HOV"},
    {"BITMAP_DUNGEON_FLASK_TIR_BOMB", "BITMAP_DUNGEON_FLASK_POTION_BOMB_TIR"},
    {"BITMAP_SPELL_LIGHTNING2", "BITMAP_SPELL_LIGHTNING_SIDE"},
    {"BITMAP_DUNGEON_VORPAL", "BITMAP_DUNGEON_SWORD_VORPAL"},
    {"BITMAP_INVENTORY_ICON_SOUND_ON", "BITMAP_INVENTORY_ICON_SOUND"},
    {"MISC_SCROLL_MAP", "MISC_SCROLL_MAP_MAGIC"},
    {"ACTION_SWAP_LOCAL", "ACTION_SWAP_TILE_LOCAL"},
    {"ACTION_QUORNET", "ACTION_CREATE_HAZE_ON_TILE_INFRONT"},
    {"ACTION_PARTYSHIELD_FIRE", "ACTION_SHIELD_PARTY_FIRE"},
    {"ACTION_PARTYSHIELD_SPELL", "ACTION_SHIELD_PARTY_SPELL"},
    {"ACTION_PARTYSHIELD_MONSTER", "ACTION_SHIELD_PARTY_MONSTER"},
};
const int UniqueIDLegacyAliasCount = sizeof(UniqueIDLegacyAliases) / sizeof(UniqueIDLegacyAliases[0]);

namespace {

constexpr const char* messageDuplicateID = "ID already exists and therefore not unique - %s";
constexpr const char* messageRegistryFull =
    "Too many unique IDs. Expecting a total of %i or fewer.";

constexpr int suggestionLimit = 999999;

int CompareSlot(const UniqueIDTable& table, int slot, const char* text) {
  const char* held = table.texts[slot];
  return strcmp(utilTextOrEmpty(held), text);
}

int16_t FindSorted(const UniqueIDTable& table, const char* text) {
  VYR_TRACE(text);
  int n = table.sortedCount < table.count ? table.sortedCount : table.count;
  if (n <= 0) return -1;
  if (UniqueIDSlotEquals(table, 0, text)) return 0;
  int hi = n - 1;
  if (UniqueIDSlotEquals(table, hi, text)) return static_cast<int16_t>(hi);
  int lo = 0;
  // Both ends have been compared already, so only slots strictly between lo and hi remain. With
  // five sorted slots, mid starts at 2; with one or two the loop does not run.
  while (lo < hi - 1) {
    int mid = (lo + hi) / 2;
    int order = CompareSlot(table, mid, text);
    if (order == 0) return static_cast<int16_t>(mid);
    if (order < 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return -1;
}

}  // namespace

int16_t VyrConvertText::GetUIDFromString(const char* text) {
  VYR_TRACE(text);
  if (text == nullptr) return -1;
  for (int i = 0; i < UniqueIDLegacyAliasCount; ++i) {
    const LegacyAlias& alias = UniqueIDLegacyAliases[i];
    if (strcmp(text, alias.oldId) == 0) text = alias.newId;
  }
  const UniqueIDTable& table = data->uniqueIds;
  int16_t found = FindSorted(table, text);
  if (found >= 0) return found;
  // Covers the whole table, not just the slots after sortedCount, so a miss costs a comparison for
  // each slot. Going backwards, it meets the newest slots first.
  for (int slot = table.count - 1; slot >= 0; --slot) {
    if (UniqueIDSlotEquals(table, slot, text)) return static_cast<int16_t>(slot);
  }
  return -1;
}

int16_t VyrConvertText::AddUniqueID(const char* text, int16_t number) {
  VYR_TRACE(text, number);
  UniqueIDTable& table = data->uniqueIds;
  if (table.count > 0) {
    int16_t existing = GetUIDFromString(text);
    if (existing >= 0) {
      ReportCritical(messageDuplicateID, text);
      return existing;
    }
  }
  if (table.count >= UniqueIDCapacity) {
    ReportCritical(messageRegistryFull, UniqueIDCapacity);
    return -1;
  }
  // sortedCount is left alone, so the new text joins the unsorted tail and the prefix stays in
  // order.
  int16_t slot = table.count;
  VYR_STRALLOC(table.texts[slot], text, VyrCategoryUniqueID);
  table.numberCache[slot] = number;
  ++table.count;
  return slot;
}

void VyrConvertText::RemoveUniqueID(const char* text) {
  VYR_TRACE(text);
  UniqueIDTable& table = data->uniqueIds;
  const int16_t slot = GetUIDFromString(text);
  // Blanking a sorted slot would break the order FindSorted relies on, so those are left as they
  // are. A later slot is emptied but still counted, and the slots behind it keep their numbers.
  if (slot < 0 || slot < table.sortedCount) return;
  VYR_FREE(table.texts[slot], VyrCategoryUniqueID);
  VYR_STRALLOC(table.texts[slot], "", VyrCategoryUniqueID);
}

void VyrConvertText::SuggestUniqueID(const char* text, char* out, size_t outSize) {
  VYR_TRACE(text, out, static_cast<int>(outSize));
  if (outSize == 0) return;
  snprintf(out, outSize, "%s", text);
  if (GetUIDFromString(text) == -1) return;
  // If TORCH and TORCH_2 are taken, the result is TORCH_3.
  for (int i = 2; i <= suggestionLimit; ++i) {
    snprintf(out, outSize, "%s_%i", text, i);
    if (GetUIDFromString(out) == -1) return;
  }
}
