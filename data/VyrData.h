// The data catalogue: one per process. It holds every resource of the
// installation data and what a loaded module adds, the unique-ID registry,
// the fixed tables and the well-known slots, and owns the converter of the
// dungeon text. Media objects are made and destroyed only through the host
// functions it is given.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ObjectDefinition.h"
#include "data/UniqueIDTable.h"
#include "data/VyrDataCallbacks.h"
#include "data/VyrDataRecords.h"
#include "data/VyrDataSlots.h"

class VyrConvertText;

// An array of record pointers (null = empty slot) with its count and the
// count saved by DataDefinitionFix.
template <typename Record, int Capacity>
struct VyrDataTable {
  static constexpr int capacity = Capacity;
  Record* records[Capacity];
  int16_t count;
  int16_t baseline;
};

// The table's record of a catalogue number; null for -1, a number past the
// table's count or an empty slot.
template <typename Record, int Capacity>
Record* TableRecord(const VyrDataTable<Record, Capacity>& table, int number) {
  return number >= 0 && number < table.count && number < Capacity ? table.records[number]
                                                                  : nullptr;
}

constexpr int ViewSheetPointCount = 64;
constexpr int ViewPositionCount = 15;
constexpr int ViewSlotCount = 9;
constexpr int ViewWallRecordCount = 16;
constexpr int ViewWallValueCount = 7;

// Screen geometry of the first-person view and the character sheet.
struct ViewGeometry {
  struct Point {
    int16_t x;
    int16_t y;
  };
  struct WallRecord {
    TilePointer* tile;
    int16_t values[ViewWallValueCount];
  };
  Point sheetPoints[ViewSheetPointCount];
  // By view position (0 is not loaded) and view slot.
  int16_t placementX[ViewPositionCount][ViewSlotCount];
  int16_t placementY[ViewPositionCount][ViewSlotCount];
  int16_t placementDistance[ViewPositionCount][ViewSlotCount];
  // Record 0 is not loaded; 1 to 13 belong to the wall positions.
  WallRecord walls[ViewWallRecordCount];
};

class VyrData {
 public:
  explicit VyrData(const VyrDataCallbacks& callbacks);
  virtual ~VyrData();
  VyrData(const VyrData&) = delete;
  VyrData& operator=(const VyrData&) = delete;

  // Records how full every table is, so that a module's additions can go again.
  void DataDefinitionFix();
  // Frees everything added since DataDefinitionFix.
  void DataDefinitionRevert();

  // Each appends a zero-filled record carrying the unique-ID index (-1 none)
  // and points that ID's number cache at it; null when the table is full.
  BitmapDefinition* CreateNewBitmap(int16_t uniqueId);
  TileDefinition* CreateNewTile(int16_t uniqueId);
  ObjectDefinition* CreateNewObject(int16_t uniqueId);
  MethodDefinition* CreateNewMethod(int16_t uniqueId);
  ActionDefinition* CreateNewAction(int16_t uniqueId);
  SpellDefinition* CreateNewSpell(int16_t uniqueId);
  WallsetDefinition* CreateNewWallset(int16_t uniqueId);
  InterfaceDefinition* CreateNewInterf(int16_t uniqueId);
  SoundDefinition* CreateNewSound(int16_t uniqueId);

  // The record's catalogue number, -1 when it is not in the table.
  int16_t GetBitmapNo(const BitmapDefinition* bitmap) const;
  int16_t GetObjectNo(const ObjectDefinition* object) const;
  int16_t GetMethodNo(const MethodDefinition* method) const;
  int16_t GetActionNo(const ActionDefinition* action) const;
  int16_t GetSoundNo(const SoundDefinition* sound) const;
  int16_t GetWallsetNo(const WallsetDefinition* wallset) const;

  // Frees the bitmap (and its backup) with its surfaces; the slot stays empty.
  void DeleteBitmapNo(int16_t number);
  // Frees the object type with its texts; the slot stays empty.
  void DeleteObjectNo(int16_t number);

  // A new reference to one cell of a tile; nothing happens for tile -1.
  void MakeNewTilePointer(TilePointer** out, int16_t tile, int column, int row);
  void CopyTilePointer(TilePointer** out, const TilePointer* source);

  // Media forwarders: fill the record, then hand the bytes to the host.
  // Without bytes they answer -1 and do not call the host.
  int LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                          const uint8_t* bytes, uint8_t kind);
  int LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                         const uint8_t* bytes, int16_t width, int16_t height, int16_t x, int16_t y,
                         int16_t cellWidth, int16_t cellHeight, bool transparent);
  int LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile, BitmapDefinition* bitmap,
                         int16_t width, int16_t height);
  int LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                           const uint8_t* bytes, bool packed, int16_t width, int16_t height,
                           int16_t xOffset, int16_t yOffset, bool colourKeyed, bool halfTransparent,
                           bool shaded, uint8_t slotCount);
  // The same from a file: the path always reaches the host, which answers.
  // The record's old images are the caller's to release first.
  int LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap, const char* path,
                         int16_t width, int16_t height, int16_t xOffset, int16_t yOffset,
                         bool colourKeyed, bool halfTransparent, bool shaded, uint8_t slotCount);
  // The host's BMP image of the handle (VyrDataCallbacks::SaveAsBMP).
  int SaveAsBMP(void* image, std::vector<uint8_t>& bytes);
  void DeleteSound(void** sound);
  void DeleteTile(void** tile);

  // Bind the well-known slots: tiles and intro elements after the start-up
  // data, pointer bitmaps, special objects and actions after the rest.
  void TrackPrimary();
  void TrackSecondary();
  // The action slot that holds the action, -1 for none; a null action
  // matches no slot, not even an empty one.
  int32_t ActionSlotOf(const ActionDefinition* action) const;

  const VyrDataCallbacks callbacks;
  VyrConvertText* converter;
  UniqueIDTable uniqueIds;

  VyrDataTable<BitmapDefinition, 10000> bitmaps;
  VyrDataTable<TileDefinition, 10000> tiles;
  VyrDataTable<ObjectDefinition, 5000> objects;
  VyrDataTable<InterfaceDefinition, 100> interfaces;
  VyrDataTable<MethodDefinition, 500> methods;
  VyrDataTable<ActionDefinition, 300> actions;
  VyrDataTable<SpellDefinition, 258> spells;
  VyrDataTable<SoundDefinition, 500> sounds;
  VyrDataTable<WallsetDefinition, 200> wallsets;

  ViewGeometry view;
  ExperienceLevel experience[ExperienceLevelCount];
  ConditionKeyword memberKeywords[MemberKeywordCount];
  ConditionKeyword partyKeywords[PartyKeywordCount];
  ConditionKeyword operatorKeywords[OperatorKeywordCount];

  ObjectDefinition* specialObjects[SpecialObjectCount];
  TileDefinition* wellKnownTiles[WellKnownTileCount];
  SoundDefinition* wellKnownSounds[WellKnownSoundCount];
  ActionDefinition* actionSlots[ActionSlotCount];  // the action slot table
  InterfaceDefinition* introElements[IntroElementCount];
  InterfaceDefinition* furtherElements[FurtherElementCount];
  BitmapDefinition* currentPointers[CurrentPointerCount];
  BitmapDefinition* mousePointers[MousePointerCount];

 private:
  template <typename Record, int Capacity>
  Record* Append(VyrDataTable<Record, Capacity>& table, int16_t uniqueId,
                 utilMemoryCategory category);
  void FreeSpell(SpellDefinition* spell);
  void FreeObject(ObjectDefinition* object);
  void FreeMethod(MethodDefinition* method);
  void FreeAction(ActionDefinition* action);
  void FreeSound(SoundDefinition* sound);
  void FreeSoundContents(SoundDefinition* sound);
  void FreeBitmapContents(BitmapDefinition* bitmap);
  void FreeInterface(InterfaceDefinition* element);
  void FreeTile(TileDefinition* tile);
  void FreeWallset(WallsetDefinition* wallset);
  void FreeUniqueIDText(char* text);
};
