// The catalogue's records: plain, fixed-layout, zero-filled at creation and
// numbered by their place in their table. Every record begins with the index
// of its unique ID (-1 for none); references between records are catalogue
// numbers (-1 for none); host handles are opaque and owned by the host.
#pragma once

#include <cstdint>
#include <type_traits>

#include "support/utilMemory.h"

// Allocation categories of the catalogue's records and texts.
constexpr utilMemoryCategory VyrCategoryTilePointer = 1;
constexpr utilMemoryCategory VyrCategoryInterface = 1;
constexpr utilMemoryCategory VyrCategoryObject = 3;
constexpr utilMemoryCategory VyrCategoryBitmap = 4;
constexpr utilMemoryCategory VyrCategoryTile = 4;
constexpr utilMemoryCategory VyrCategoryBitmapBytes = 5;
constexpr utilMemoryCategory VyrCategorySound = 7;
constexpr utilMemoryCategory VyrCategorySoundBytes = 8;
constexpr utilMemoryCategory VyrCategoryUniqueID = 10;
constexpr utilMemoryCategory VyrCategoryKeyword = 11;
constexpr utilMemoryCategory VyrCategoryMethod = 12;
constexpr utilMemoryCategory VyrCategoryAction = 13;
constexpr utilMemoryCategory VyrCategorySpell = 14;
constexpr utilMemoryCategory VyrCategoryWallset = 15;

// The distance slots at which a bitmap is drawn; slot 0 is the image as loaded.
constexpr int BitmapSlotCount = 6;
constexpr int BitmapFrameCapacity = 32;
constexpr int SoundHandleCount = 16;
constexpr int PlaylistCapacity = 16;
constexpr int ActionFlagCount = 17;
constexpr int SpellSoundCount = 6;
constexpr int WallsetElementCount = 14;
// Ceiling and floor pieces of a wallset: 20 for each of the four facings.
constexpr int WallsetPieceCount = 80;
constexpr int WallsetPiecesPerFacing = 20;

struct TileDefinition;
class VyrFont;

// One cell of a tile.
struct TilePointer {
  int16_t x;  // cell column times the tile's cell width
  int16_t y;  // cell row times the tile's cell height
  TileDefinition* tile;
};

struct BitmapDefinition {
  int16_t uniqueId;
  uint8_t* packedBytes;  // the host's copy of an LZARI-packed image, or null
  int32_t packedSize;
  uint8_t* plainBytes;  // the host's copy of an unpacked image, or null
  int32_t plainSize;
  void* surfaces[BitmapSlotCount];  // null until realised
  uint8_t colourKeyed;
  uint8_t halfTransparent;
  uint8_t shaded;
  uint8_t slotCount;  // 1, 3 or 6
  uint8_t wallItem;
  uint8_t door;
  uint8_t realised[BitmapSlotCount];
  int16_t widths[BitmapSlotCount];
  int16_t heights[BitmapSlotCount];
  int16_t offsetAX[BitmapSlotCount];
  int16_t offsetAY[BitmapSlotCount];
  int16_t offsetBX[BitmapSlotCount];
  int16_t offsetBY[BitmapSlotCount];
  int16_t shades[BitmapSlotCount];
  float scales[BitmapSlotCount];
  uint8_t animation;
  int16_t frameCount;
  int16_t frames[BitmapFrameCapacity];     // bitmap numbers, -1 beyond the frame count
  int16_t frameEnds[BitmapFrameCapacity];  // cumulative end times
  BitmapDefinition* backup;                // the built-in record while a module replaces it
};

struct TileDefinition {
  int16_t uniqueId;
  void* handle;
  uint8_t transparent;
  uint8_t extraFlag;
  int16_t width;
  int16_t height;
  int16_t x;
  int16_t y;
  int16_t cellWidth;
  int16_t cellHeight;
};

struct InterfaceDefinition {
  int16_t uniqueId;
  TilePointer* cell;
  int16_t x;
  int16_t y;
};

struct SoundDefinition {
  int16_t uniqueId;
  uint8_t bufferCount;
  uint8_t* keptBytes;  // the host's copy of the sound file image, or null
  int32_t keptSize;
  void* handles[SoundHandleCount];
  uint8_t playlist;
  int16_t playlistSounds[PlaylistCapacity];
  int16_t playlistLength;
  int16_t lastPlayed;
  SoundDefinition* backup;
};

struct ActionDefinition {
  int16_t uniqueId;
  uint8_t flags[ActionFlagCount];
};

// What an attack method does, beside its unique ID and name. The
// catalogue's method and a module's record of one it adds share these
// values and copy them whole from one to the other.
struct MethodValues {
  int16_t action;
  int16_t actionObject1;
  int16_t actionObject2;
  int32_t strength;
  uint8_t level;
  uint8_t type;
  int16_t time;
  int16_t energy;
  int16_t chargesUsed;
  int16_t manaUsed;
  int16_t successSound;
  int16_t failureSound;
};

struct MethodDefinition : MethodValues {
  int16_t uniqueId;
  char* name;
};

// What a spell is, beside its unique ID and name; shared as the method's are.
struct SpellValues {
  uint8_t type;
  int32_t runes;
  int16_t action;
  int16_t actionObject1;
  int16_t actionObject2;
  int16_t castSounds[SpellSoundCount];
  int16_t failureSounds[SpellSoundCount];
  int16_t times[SpellSoundCount];
};

struct SpellDefinition : SpellValues {
  int16_t uniqueId;
  char* name;
  SpellDefinition* backup;
};

struct WallsetDefinition {
  int16_t uniqueId;
  int16_t mainWalls[WallsetElementCount];
  int16_t alternateWalls[WallsetElementCount];
  int16_t window;
  int16_t roofs[4];
  int16_t floors[4];
  int16_t shadeBitmap;
  uint8_t shadePercent;
  int16_t mapIconWalls;
  int16_t mapIconFloors;
  int16_t fontBitmap;
  // Made by the game while a module is loaded, never read from or written to
  // a file; the game's media frees them (FreeWallsetMedia).
  VyrFont* font;
  TilePointer* roofPieces[WallsetPieceCount];
  TilePointer* floorPieces[WallsetPieceCount];
};

// Records are copied whole (backups) and cleared with memset.
static_assert(std::is_trivially_copyable_v<BitmapDefinition>);
static_assert(std::is_trivially_copyable_v<SoundDefinition>);
static_assert(std::is_trivially_copyable_v<SpellDefinition>);
static_assert(std::is_trivially_copyable_v<WallsetDefinition>);

// Experience levels 0 to 15.
constexpr int ExperienceLevelCount = 16;
struct ExperienceLevel {
  int32_t points;
  int32_t nineTenths;  // nine tenths of points
};

// The condition keywords that trigger conditions are matched against.
struct ConditionKeyword {
  char* text;
  int16_t code;
};
constexpr int MemberKeywordCount = 44;
constexpr int PartyKeywordCount = 33;
constexpr int OperatorKeywordCount = 11;
