/*
 * Creates, numbers and frees the records of the catalogue, one table per kind of resource, and
 * passes the making and deleting of images and sounds to the host's callbacks. A record's number
 * is its index in its table; the tables grow only at the end, and a deleted record leaves a null
 * slot, so the other numbers stay valid. DataDefinitionFix notes how far each table is filled, and
 * DataDefinitionRevert later frees what was added beyond that mark. The destructor empties the
 * tables through the same Free methods, so the callbacks must still work at that point. The
 * loading methods first store the properties in the record and then call the host, which finds
 * them there.
 */
#include "data/VyrData.h"

#include <algorithm>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrDataTables.h"

VYR_TRACE_MODULE("VyrData")

namespace {

// Overwrites the slots without freeing anything, so it suits only a table that owns no records
// yet, as in the constructor.
template <typename Record, int Capacity>
void ClearTable(VyrDataTable<Record, Capacity>& table) {
  std::fill(std::begin(table.records), std::end(table.records), nullptr);
  table.count = 0;
  table.baseline = 0;
}

// Frees entries from..count-1 (ascending) and lowers the count to from.
template <typename Record, int Capacity, typename FreeRecord>
void DropFrom(VyrDataTable<Record, Capacity>& table, int from, FreeRecord freeRecord) {
  // The clamp lets the count fall but never rise: with 40 records and a from of 50, from becomes
  // 40, the loop does not run and the count stays 40.
  from = std::max(0, std::min(from, static_cast<int>(table.count)));
  for (int i = from; i < table.count; ++i) {
    // Slots below the count can be null, because DeleteObjectNo empties a slot without lowering
    // the count.
    if (table.records[i] != nullptr) freeRecord(table.records[i]);
    table.records[i] = nullptr;
  }
  table.count = static_cast<int16_t>(from);
}

// Linear search by address, not by content or unique ID. The first match is returned as the
// record's number.
template <typename Record, int Capacity>
int16_t FindNumber(const VyrDataTable<Record, Capacity>& table, const Record* record) {
  // Without this test a null record would match the first emptied slot and be given that slot's
  // number.
  if (record == nullptr) return -1;
  for (int i = 0; i < table.count; ++i) {
    if (table.records[i] == record) return static_cast<int16_t>(i);
  }
  return -1;
}

// What both bitmap loads store before the host makes the images: the size,
// the position in both pairs, the property bytes, and no images yet.
void SetBitmapProperties(BitmapDefinition* bitmap, int16_t width, int16_t height, int16_t xOffset,
                         int16_t yOffset, bool colourKeyed, bool halfTransparent, bool shaded,
                         uint8_t slotCount) {
  // Only the first entry of the sizes and offsets is written here; further entries are left as
  // they were.
  bitmap->widths[0] = width;
  bitmap->heights[0] = height;
  bitmap->offsetAX[0] = xOffset;
  bitmap->offsetAY[0] = yOffset;
  bitmap->offsetBX[0] = xOffset;
  bitmap->offsetBY[0] = yOffset;
  bitmap->colourKeyed = colourKeyed ? 1 : 0;
  bitmap->halfTransparent = halfTransparent ? 1 : 0;
  bitmap->shaded = shaded ? 1 : 0;
  bitmap->slotCount = slotCount;
  // The surface pointers are overwritten, not released, so a bitmap that already has images must
  // go through FreeBitmapContents before it is loaded again.
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    bitmap->surfaces[slot] = nullptr;
    bitmap->realised[slot] = 0;
  }
}

}  // namespace

VyrData::VyrData(const VyrDataCallbacks& hostCallbacks)
    : callbacks(hostCallbacks), converter(nullptr) {
  VYR_TRACE();
  std::fill(std::begin(uniqueIds.texts), std::end(uniqueIds.texts), nullptr);
  uniqueIds.count = 0;
  uniqueIds.sortedCount = 0;
  uniqueIds.baseline = 0;
  // The start value has to be -1, since 0 is a valid catalogue number and would point every ID at
  // the first record.
  std::fill(std::begin(uniqueIds.numberCache), std::end(uniqueIds.numberCache), -1);
  std::fill(std::begin(uniqueIds.editorMarks), std::end(uniqueIds.editorMarks), 0);

  ClearTable(bitmaps);
  ClearTable(tiles);
  ClearTable(objects);
  ClearTable(interfaces);
  ClearTable(methods);
  ClearTable(actions);
  ClearTable(spells);
  ClearTable(sounds);
  ClearTable(wallsets);

  // Zeroing also makes the tile pointers of the wall records null, so the destructor does not meet
  // indeterminate addresses when it frees them.
  memset(&view, 0, sizeof(view));
  BuildExperienceTable(experience);
  BuildConditionKeywords(memberKeywords, partyKeywords, operatorKeywords);

  std::fill(std::begin(specialObjects), std::end(specialObjects), nullptr);
  std::fill(std::begin(wellKnownTiles), std::end(wellKnownTiles), nullptr);
  std::fill(std::begin(wellKnownSounds), std::end(wellKnownSounds), nullptr);
  std::fill(std::begin(actionSlots), std::end(actionSlots), nullptr);
  std::fill(std::begin(introElements), std::end(introElements), nullptr);
  std::fill(std::begin(furtherElements), std::end(furtherElements), nullptr);
  std::fill(std::begin(currentPointers), std::end(currentPointers), nullptr);
  std::fill(std::begin(mousePointers), std::end(mousePointers), nullptr);

  // Comes last because the converter is handed this object, whose tables and ID registry are by
  // now in their empty state.
  converter = VYR_NEW(VyrConvertText, this);
}

VyrData::~VyrData() {
  VYR_TRACE();
  DropFrom(spells, 0, [this](SpellDefinition* spell) { FreeSpell(spell); });
  DropFrom(objects, 0, [this](ObjectDefinition* object) { FreeObject(object); });
  DropFrom(methods, 0, [this](MethodDefinition* method) { FreeMethod(method); });
  DropFrom(actions, 0, [this](ActionDefinition* action) { FreeAction(action); });
  for (int i = 1; i < ViewWallRecordCount; ++i)
    VYR_FREE(view.walls[i].tile, VyrCategoryTilePointer);
  DropFrom(sounds, 0, [this](SoundDefinition* sound) { FreeSound(sound); });
  // DeleteBitmapNo ignores numbers at or above the count and does not change the count itself, so
  // the count may be set to 0 only after the loop.
  for (int i = bitmaps.count - 1; i >= 0; --i) DeleteBitmapNo(static_cast<int16_t>(i));
  bitmaps.count = 0;
  DropFrom(interfaces, 0, [this](InterfaceDefinition* element) { FreeInterface(element); });
  DropFrom(tiles, 0, [this](TileDefinition* tile) { FreeTile(tile); });
  // Wallsets normally go with the module's revert; any left would leak.
  DropFrom(wallsets, 0, [this](WallsetDefinition* wallset) { FreeWallset(wallset); });
  // The texts are freed after the records, which refer to them by index only and hold no pointer
  // into them.
  for (int i = 0; i < uniqueIds.count; ++i) FreeUniqueIDText(uniqueIds.texts[i]);
  uniqueIds.count = 0;
  FreeConditionKeywords(memberKeywords, partyKeywords, operatorKeywords);
  VYR_DELETE(converter);
}

// Sets the mark to which DataDefinitionRevert returns. With 120 objects at this call, numbers 0 to
// 119 survive a revert and 120 onwards are freed. Until the first call the baselines are 0, so a
// revert would empty the tables completely.
void VyrData::DataDefinitionFix() {
  VYR_TRACE();
  uniqueIds.baseline = uniqueIds.count;
  bitmaps.baseline = bitmaps.count;
  tiles.baseline = tiles.count;
  objects.baseline = objects.count;
  interfaces.baseline = interfaces.count;
  methods.baseline = methods.count;
  spells.baseline = spells.count;
  actions.baseline = actions.count;
  sounds.baseline = sounds.count;
  wallsets.baseline = wallsets.count;
}

// Frees only what lies at or above each baseline. Records below it are not touched: changed fields
// keep their changes, and a slot emptied since the last DataDefinitionFix stays empty. Pointers to
// dropped records that are kept elsewhere become invalid.
void VyrData::DataDefinitionRevert() {
  VYR_TRACE();
  // The number cache of the dropped IDs is left alone: it is only a hint.
  for (int i = uniqueIds.baseline; i < uniqueIds.count; ++i) {
    FreeUniqueIDText(uniqueIds.texts[i]);
    uniqueIds.texts[i] = nullptr;
  }
  // Taking the smaller value keeps the count from being raised over slots that hold no text.
  uniqueIds.count = std::min(uniqueIds.count, uniqueIds.baseline);

  // The count must still be the old one during this loop, or DeleteBitmapNo would reject the
  // numbers as out of range and the bitmaps would leak.
  for (int i = bitmaps.baseline; i < bitmaps.count; ++i) DeleteBitmapNo(static_cast<int16_t>(i));
  bitmaps.count = std::min(bitmaps.count, bitmaps.baseline);
  DropFrom(tiles, tiles.baseline, [this](TileDefinition* tile) { FreeTile(tile); });
  DropFrom(objects, objects.baseline, [this](ObjectDefinition* object) { FreeObject(object); });
  DropFrom(interfaces, interfaces.baseline,
           [this](InterfaceDefinition* element) { FreeInterface(element); });
  DropFrom(methods, methods.baseline, [this](MethodDefinition* method) { FreeMethod(method); });
  DropFrom(spells, spells.baseline, [this](SpellDefinition* spell) { FreeSpell(spell); });
  DropFrom(actions, actions.baseline, [this](ActionDefinition* action) { FreeAction(action); });
  DropFrom(sounds, sounds.baseline, [this](SoundDefinition* sound) { FreeSound(sound); });
  DropFrom(wallsets, wallsets.baseline,
           [this](WallsetDefinition* wallset) { FreeWallset(wallset); });
}

// Appends a zero-filled record and points its ID's number cache at it.
// Numbers are never reused, so a full table (count at capacity) refuses even
// when earlier slots were emptied.
template <typename Record, int Capacity>
Record* VyrData::Append(VyrDataTable<Record, Capacity>& table, int16_t uniqueId,
                        utilMemoryCategory category) {
  VYR_TRACE(uniqueId, category);
  // The caller gets null both for a full table and for failed memory, and in either case the table
  // and the number cache are unchanged.
  if (table.count >= Capacity) return nullptr;
  Record* record = nullptr;
  VYR_MALLOC(record, sizeof(Record), category);
  if (record == nullptr) return nullptr;
  // The zeros matter beyond default values: the Free methods read pointers such as backup, name
  // and surfaces, so a record must be fit for freeing even if it is dropped before anything was
  // loaded into it.
  memset(record, 0, sizeof(Record));
  record->uniqueId = uniqueId;
  // The count before the increment is the new record's number: with 57 records the new one goes
  // into slot 57, the cache stores 57 and the count becomes 58. The range test keeps an ID of -1
  // from writing outside the cache. All tables share this one cache, so the same ID used in a
  // second table replaces the entry of the first.
  if (uniqueId >= 0 && uniqueId < UniqueIDCapacity) uniqueIds.numberCache[uniqueId] = table.count;
  table.records[table.count] = record;
  ++table.count;
  return record;
}

// Like the other CreateNew methods, returns a record owned by its table, or null when none could
// be made. Straight after a success the record's number is the table's count minus one.
BitmapDefinition* VyrData::CreateNewBitmap(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(bitmaps, uniqueId, VyrCategoryBitmap);
}

TileDefinition* VyrData::CreateNewTile(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(tiles, uniqueId, VyrCategoryTile);
}

ObjectDefinition* VyrData::CreateNewObject(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(objects, uniqueId, VyrCategoryObject);
}

MethodDefinition* VyrData::CreateNewMethod(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(methods, uniqueId, VyrCategoryMethod);
}

ActionDefinition* VyrData::CreateNewAction(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(actions, uniqueId, VyrCategoryAction);
}

SpellDefinition* VyrData::CreateNewSpell(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(spells, uniqueId, VyrCategorySpell);
}

WallsetDefinition* VyrData::CreateNewWallset(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(wallsets, uniqueId, VyrCategoryWallset);
}

InterfaceDefinition* VyrData::CreateNewInterf(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(interfaces, uniqueId, VyrCategoryInterface);
}

SoundDefinition* VyrData::CreateNewSound(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  return Append(sounds, uniqueId, VyrCategorySound);
}

// Like the other number lookups, gives -1 for null and for a record that is not in the table. A
// backup is reached only through its record's backup pointer, so it has no number of its own.
int16_t VyrData::GetBitmapNo(const BitmapDefinition* bitmap) const {
  VYR_TRACE(bitmap);
  return FindNumber(bitmaps, bitmap);
}

int16_t VyrData::GetObjectNo(const ObjectDefinition* object) const {
  VYR_TRACE(object);
  return FindNumber(objects, object);
}

int16_t VyrData::GetMethodNo(const MethodDefinition* method) const {
  VYR_TRACE(method);
  return FindNumber(methods, method);
}

int16_t VyrData::GetActionNo(const ActionDefinition* action) const {
  VYR_TRACE(action);
  return FindNumber(actions, action);
}

int16_t VyrData::GetSoundNo(const SoundDefinition* sound) const {
  VYR_TRACE(sound);
  return FindNumber(sounds, sound);
}

int16_t VyrData::GetWallsetNo(const WallsetDefinition* wallset) const {
  VYR_TRACE(wallset);
  return FindNumber(wallsets, wallset);
}

// Releases what the bitmap holds but not the record itself, so it serves both a table record and
// its backup.
void VyrData::FreeBitmapContents(BitmapDefinition* bitmap) {
  VYR_TRACE(bitmap);
  for (void*& surface : bitmap->surfaces) {
    // The host receives the address of the slot, not the handle itself. The slot is set to null
    // afterwards whatever the host did with it.
    if (surface != nullptr) callbacks.DeleteTile(&surface);
    surface = nullptr;
  }
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
}

// Empties the slot but leaves the count alone, so later bitmaps keep their numbers and this number
// is not given out again. Numbers out of range and slots already empty are ignored.
void VyrData::DeleteBitmapNo(int16_t number) {
  VYR_TRACE(number);
  if (number < 0 || number >= bitmaps.count) return;
  BitmapDefinition* bitmap = bitmaps.records[number];
  if (bitmap == nullptr) return;
  // A backup's own backup pointer names the backup itself.
  BitmapDefinition* backup = bitmap->backup;
  // The second test prevents a double free when the record names itself as its backup. Record and
  // backup must each own their surfaces and bytes, because the contents of both are released.
  if (backup != nullptr && backup != bitmap) {
    FreeBitmapContents(backup);
    VYR_FREE(backup, VyrCategoryBitmap);
  }
  FreeBitmapContents(bitmap);
  VYR_FREE(bitmap, VyrCategoryBitmap);
  bitmaps.records[number] = nullptr;
}

// The slot is set to null so that a later revert or the destructor does not free the object a
// second time. The count stays, as with bitmaps.
void VyrData::DeleteObjectNo(int16_t number) {
  VYR_TRACE(number);
  ObjectDefinition* object = TableRecord(objects, number);
  if (object == nullptr) return;
  FreeObject(object);
  objects.records[number] = nullptr;
}

void VyrData::FreeSpell(SpellDefinition* spell) {
  VYR_TRACE(spell);
  SpellDefinition* backup = spell->backup;
  if (backup != nullptr && backup != spell) {
    // A backup may share the name text with its spell. The shared text is then freed once, with
    // the spell below, and the comparison has to come before either name is freed.
    if (backup->name != spell->name) VYR_FREE(backup->name, VyrCategorySpell);
    VYR_FREE(backup, VyrCategorySpell);
  }
  VYR_FREE(spell->name, VyrCategorySpell);
  VYR_FREE(spell, VyrCategorySpell);
}

// The object owns its three texts, so each needs an allocation of its own; a text shared between
// two objects would be freed twice.
void VyrData::FreeObject(ObjectDefinition* object) {
  VYR_TRACE(object);
  VYR_FREE(object->name, VyrCategoryObject);
  VYR_FREE(object->firstInfoText, VyrCategoryObject);
  VYR_FREE(object->secondInfoText, VyrCategoryObject);
  VYR_FREE(object, VyrCategoryObject);
}

void VyrData::FreeMethod(MethodDefinition* method) {
  VYR_TRACE(method);
  VYR_FREE(method->name, VyrCategoryMethod);
  VYR_FREE(method, VyrCategoryMethod);
}

void VyrData::FreeAction(ActionDefinition* action) {
  VYR_TRACE(action);
  VYR_FREE(action, VyrCategoryAction);
}

// Releases the host's handles and the kept bytes but leaves the record, so FreeSound can use it
// for the backup as well as for the sound.
void VyrData::FreeSoundContents(SoundDefinition* sound) {
  VYR_TRACE(sound);
  for (void*& handle : sound->handles) {
    if (handle != nullptr) callbacks.DeleteSound(&handle);
    handle = nullptr;
  }
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
}

void VyrData::FreeSound(SoundDefinition* sound) {
  VYR_TRACE(sound);
  SoundDefinition* backup = sound->backup;
  // Same rule as for bitmaps: a sound naming itself as backup is freed once, and a separate backup
  // must not share handles or kept bytes with its sound.
  if (backup != nullptr && backup != sound) {
    FreeSoundContents(backup);
    VYR_FREE(backup, VyrCategorySound);
  }
  FreeSoundContents(sound);
  VYR_FREE(sound, VyrCategorySound);
}

// The element owns its cell, a small position record, but not the tile that the cell refers to;
// that one belongs to the tile table.
void VyrData::FreeInterface(InterfaceDefinition* element) {
  VYR_TRACE(element);
  VYR_FREE(element->cell, VyrCategoryTilePointer);
  VYR_FREE(element, VyrCategoryInterface);
}

// Tile pointers made from this tile keep its address and are not updated here, so they must not be
// followed afterwards.
void VyrData::FreeTile(TileDefinition* tile) {
  VYR_TRACE(tile);
  if (tile->handle != nullptr) callbacks.DeleteTile(&tile->handle);
  VYR_FREE(tile, VyrCategoryTile);
}

void VyrData::FreeWallset(WallsetDefinition* wallset) {
  VYR_TRACE(wallset);
  VYR_FREE(wallset, VyrCategoryWallset);
}

void VyrData::FreeUniqueIDText(char* text) {
  VYR_TRACE(text);
  VYR_FREE(text, VyrCategoryUniqueID);
}

// Allocates a pointer to one cell of a tile, which the caller then owns. On any failure the output
// is left unchanged, so the caller should set it to null beforehand to recognise one. A pointer
// already held there is replaced without being freed.
void VyrData::MakeNewTilePointer(TilePointer** out, int16_t tile, int column, int row) {
  VYR_TRACE(out, tile, column, row);
  if (tile == -1) return;
  // A number outside the table or an emptied slot has no cells to point at.
  if (tile < 0 || tile >= tiles.count || tiles.records[tile] == nullptr) return;
  const TileDefinition* source = tiles.records[tile];
  TilePointer* pointer = nullptr;
  VYR_MALLOC(pointer, sizeof(TilePointer), VyrCategoryTilePointer);
  if (pointer == nullptr) return;
  pointer->tile = tiles.records[tile];
  // Column and row count cells, while the stored position is in the units of the cell size: column
  // 3 and row 2 of a tile with cells of 16 by 8 give x 48 and y 16. The products must fit in 16
  // bits.
  pointer->x = static_cast<int16_t>(column * source->cellWidth);
  pointer->y = static_cast<int16_t>(row * source->cellHeight);
  *out = pointer;
}

// Makes a separate copy that must be freed on its own; both copies refer to the same tile. Unlike
// MakeNewTilePointer it clears the output first, so a null source or failed memory gives null.
void VyrData::CopyTilePointer(TilePointer** out, const TilePointer* source) {
  VYR_TRACE(out, source);
  *out = nullptr;
  if (source == nullptr) return;
  TilePointer* pointer = nullptr;
  VYR_MALLOC(pointer, sizeof(TilePointer), VyrCategoryTilePointer);
  if (pointer != nullptr) *pointer = *source;
  *out = pointer;
}

int VyrData::LoadSoundFromMemory(VyrConvertText* convert, SoundDefinition* sound, int32_t size,
                                 const uint8_t* bytes, uint8_t kind) {
  VYR_TRACE(convert, sound, size, bytes, kind);
  // The kind is stored as the buffer count before the bytes are tested, so the host can read it
  // from the record, and it is set even when the result is -1.
  sound->bufferCount = kind;
  if (bytes == nullptr) return -1;
  return callbacks.LoadSoundFromMemory(convert, sound, size, bytes);
}

// The host gets only the record, the size and the bytes, so the dimensions and cell size must be
// in the record before the call. With null bytes they are still stored, but the host is not called
// and the result is -1.
int VyrData::LoadTileFromMemory(VyrConvertText* convert, TileDefinition* tile, int32_t size,
                                const uint8_t* bytes, int16_t width, int16_t height, int16_t x,
                                int16_t y, int16_t cellWidth, int16_t cellHeight,
                                bool transparent) {
  VYR_TRACE(convert, tile, size, bytes, width, height, x, y, cellWidth, cellHeight, transparent);
  tile->width = width;
  tile->height = height;
  tile->x = x;
  tile->y = y;
  tile->cellWidth = cellWidth;
  tile->cellHeight = cellHeight;
  tile->transparent = transparent ? 1 : 0;
  if (bytes == nullptr) return -1;
  return callbacks.LoadTileFromMemory(convert, tile, size, bytes);
}

// Makes a tile from a bitmap, which must not be null. The bitmap's own first size becomes the cell
// size, while width and height are those of the whole tile; the transparent flag is taken from the
// bitmap's halfTransparent.
int VyrData::LoadTileFromBitmap(VyrConvertText* convert, TileDefinition* tile,
                                BitmapDefinition* bitmap, int16_t width, int16_t height) {
  VYR_TRACE(convert, tile, bitmap, width, height);
  tile->width = width;
  tile->height = height;
  tile->x = bitmap->offsetAX[0];
  tile->y = bitmap->offsetAY[0];
  tile->cellWidth = bitmap->widths[0];
  tile->cellHeight = bitmap->heights[0];
  tile->transparent = bitmap->halfTransparent;
  return callbacks.LoadTileFromBitmap(convert, tile, bitmap, width, height);
}

// The packed flag describes only the bytes passed in; it goes to the host and is not stored here.
// Null bytes give -1 after the properties have been set and the surface slots cleared.
int VyrData::LoadBitmapFromMemory(VyrConvertText* convert, BitmapDefinition* bitmap, int32_t size,
                                  const uint8_t* bytes, bool packed, int16_t width, int16_t height,
                                  int16_t xOffset, int16_t yOffset, bool colourKeyed,
                                  bool halfTransparent, bool shaded, uint8_t slotCount) {
  VYR_TRACE(convert, bitmap, size, bytes, packed, width, height, xOffset, yOffset, colourKeyed,
            halfTransparent, shaded, slotCount);
  SetBitmapProperties(bitmap, width, height, xOffset, yOffset, colourKeyed, halfTransparent, shaded,
                      slotCount);
  if (bytes == nullptr) return -1;
  return callbacks.LoadBitmapFromMemory(convert, bitmap, size, bytes, packed);
}

// Differs from the load from memory in that the path goes to the host untested, so the result is
// entirely the host's answer.
int VyrData::LoadBitmapFromFile(VyrConvertText* convert, BitmapDefinition* bitmap, const char* path,
                                int16_t width, int16_t height, int16_t xOffset, int16_t yOffset,
                                bool colourKeyed, bool halfTransparent, bool shaded,
                                uint8_t slotCount) {
  VYR_TRACE(convert, bitmap, path, width, height, xOffset, yOffset, colourKeyed, halfTransparent,
            shaded, slotCount);
  SetBitmapProperties(bitmap, width, height, xOffset, yOffset, colourKeyed, halfTransparent, shaded,
                      slotCount);
  return callbacks.LoadBitmapFromFile(convert, bitmap, path);
}

int VyrData::SaveAsBMP(void* image, std::vector<uint8_t>& bytes) {
  VYR_TRACE(image);
  return callbacks.SaveAsBMP(image, bytes);
}

// Takes the address of the caller's handle, as the host callback does. It does not look for the
// handle in the sound table, so it must not be used on one that a record still holds unless that
// record's slot is the address passed.
void VyrData::DeleteSound(void** sound) {
  VYR_TRACE(sound);
  callbacks.DeleteSound(sound);
}

void VyrData::DeleteTile(void** tile) {
  VYR_TRACE(tile);
  callbacks.DeleteTile(tile);
}
