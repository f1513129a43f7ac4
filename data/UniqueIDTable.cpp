#include "data/UniqueIDTable.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/convert/ConvertTextWords.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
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
constexpr const char* messageBitmapNotFound = "Bitmap not found - %s";
constexpr const char* messageTileNotFound = "Tile not found - %s";
constexpr const char* messageObjectNotFound = "Object not found - %s";
constexpr const char* messageMethodNotFound = "Method not found - %s";
constexpr const char* messageSoundNotFound = "Sound not found - %s";
constexpr const char* messageSpellNotFound = "Spell not found - %s";
constexpr const char* messageActionNotFound = "Action not found - %s";
constexpr const char* messageWallsetNotFound = "Wallset not found - %s";

constexpr int suggestionLimit = 999999;

bool SlotEquals(const UniqueIDTable& table, int slot, const char* text) {
  const char* held = table.texts[slot];
  return held != nullptr && strcmp(held, text) == 0;
}

int CompareSlot(const UniqueIDTable& table, int slot, const char* text) {
  const char* held = table.texts[slot];
  return strcmp(utilTextOrEmpty(held), text);
}

int16_t FindSorted(const UniqueIDTable& table, const char* text) {
  VYR_TRACE(text);
  int n = table.sortedCount < table.count ? table.sortedCount : table.count;
  if (n <= 0) return -1;
  if (SlotEquals(table, 0, text)) return 0;
  int hi = n - 1;
  if (SlotEquals(table, hi, text)) return static_cast<int16_t>(hi);
  int lo = 0;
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

// The cached lookup shared by the seven resource kinds.
template <typename Record, int Capacity>
int16_t FindRecord(UniqueIDTable& table, const VyrDataTable<Record, Capacity>& records,
                   int16_t uniqueId) {
  if (uniqueId < 0) return -1;
  int cached = table.numberCache[uniqueId];
  if (cached >= 0 && cached < records.count && records.records[cached] != nullptr &&
      records.records[cached]->uniqueId == uniqueId) {
    return static_cast<int16_t>(cached);
  }
  for (int i = 0; i < records.count; ++i) {
    if (records.records[i] != nullptr && records.records[i]->uniqueId == uniqueId) {
      table.numberCache[uniqueId] = static_cast<int16_t>(i);
      return static_cast<int16_t>(i);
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
  for (int slot = table.count - 1; slot >= 0; --slot) {
    if (SlotEquals(table, slot, text)) return static_cast<int16_t>(slot);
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
  if (slot < 0 || slot < table.sortedCount) return;
  VYR_FREE(table.texts[slot], VyrCategoryUniqueID);
  VYR_STRALLOC(table.texts[slot], "", VyrCategoryUniqueID);
}

void VyrConvertText::SuggestUniqueID(const char* text, char* out, size_t outSize) {
  VYR_TRACE(text, out, static_cast<int>(outSize));
  if (outSize == 0) return;
  snprintf(out, outSize, "%s", text);
  if (GetUIDFromString(text) == -1) return;
  for (int i = 2; i <= suggestionLimit; ++i) {
    snprintf(out, outSize, "%s_%i", text, i);
    if (GetUIDFromString(out) == -1) return;
  }
}

template <typename Table>
int16_t VyrConvertText::LookUpCached(const char* text, Table& records, const char* notFound) {
  VYR_TRACE(text, notFound);
  if (text == nullptr || strcmp(text, noneMinus) == 0) return -1;
  int16_t number = FindRecord(data->uniqueIds, records, GetUIDFromString(text));
  // "NULL" is tested after the lookup, so a resource registered as NULL is found.
  if (number < 0 && strcmp(text, noneNull) != 0) ReportCritical(notFound, text);
  return number;
}

int16_t VyrConvertText::GetBitmapFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->bitmaps, messageBitmapNotFound);
}

int16_t VyrConvertText::GetTileFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->tiles, messageTileNotFound);
}

int16_t VyrConvertText::GetObjectFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->objects, messageObjectNotFound);
}

int16_t VyrConvertText::GetMethodFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->methods, messageMethodNotFound);
}

int16_t VyrConvertText::GetSoundFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->sounds, messageSoundNotFound);
}

int16_t VyrConvertText::GetSpellFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->spells, messageSpellNotFound);
}

int16_t VyrConvertText::GetActionFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->actions, messageActionNotFound);
}

int16_t VyrConvertText::GetWallsetFromUniqueID(const char* text) {
  VYR_TRACE(text);
  if (text == nullptr || strcmp(text, noneMinus) == 0) return -1;
  const UniqueIDTable& table = data->uniqueIds;
  const auto& wallsets = data->wallsets;
  for (int i = 0; i < wallsets.count; ++i) {
    const WallsetDefinition* wallset = wallsets.records[i];
    if (wallset == nullptr || wallset->uniqueId < 0 || wallset->uniqueId >= table.count) continue;
    if (SlotEquals(table, wallset->uniqueId, text)) return static_cast<int16_t>(i);
  }
  if (strcmp(text, noneNull) != 0) ReportCritical(messageWallsetNotFound, text);
  return -1;
}
