// The records of the resources a module adds to or replaces in the catalogue,
// kept in the module's lists so that the compiled module can store them and
// freeing the module can undo them.
#pragma once

#include <cstdint>

#include "data/ObjectDefinition.h"
#include "data/VyrDataObjectIO.h"
#include "data/VyrDataRecords.h"

constexpr int ModulePlaylistCapacity = 16;
constexpr int ModuleAnimationFrameCount = 32;

// A sound or a playlist (category 7, its path and bytes too).
struct ModuleSoundRecord {
  char* path;  // sounds only; owned; either separator
  uint8_t* bytes;
  int32_t size;
  int16_t uniqueId;  // -1 after a failed replace
  uint8_t bufferCount;  // sounds only, 1 to 15
  uint8_t add;          // 1 add, 0 replace
  uint8_t playlist;
  int16_t playlistSounds[ModulePlaylistCapacity];
  int16_t playlistLength;
};

// A bitmap or an animation (category 4, its path and bytes too).
struct ModuleBitmapRecord {
  char* path;  // bitmaps only; owned; either separator
  uint8_t* bytes;
  int32_t size;
  int16_t uniqueId;
  int16_t width;
  int16_t height;
  int16_t x;
  int16_t y;
  uint8_t scalings;  // 1 to 6
  uint8_t alwaysSet;
  uint8_t transparent;
  uint8_t shaded;
  uint8_t add;
  uint8_t animation;
  int16_t frameCount;
  int16_t frames[ModuleAnimationFrameCount];
  int16_t frameEnds[ModuleAnimationFrameCount];
};

// The end time of an animation's empty place: the place plus one, whatever
// the frames before it last, as a dungeon text's animation is read.
constexpr int16_t ModuleEmptyFrameEnd(int place) { return static_cast<int16_t>(place + 1); }

// A wallset (category 15): slot 0 the unique-ID index, then the bitmaps.
constexpr int ModuleWallsetSlotCount = 43;
// The first main wall element; the alternates follow the fourteen elements.
constexpr int WallsetSlotMain = 1;
constexpr int WallsetSlotAlternate = 15;
constexpr int WallsetSlotWindow = 29;
constexpr int WallsetSlotRoofs = 30;
constexpr int WallsetSlotFloors = 34;
constexpr int WallsetSlotShadeBitmap = 38;
constexpr int WallsetSlotShadePercent = 39;
constexpr int WallsetSlotFont = 40;
constexpr int WallsetSlotMapIconWall = 41;
constexpr int WallsetSlotMapIconFloor = 42;

struct ModuleWallsetRecord {
  int16_t slots[ModuleWallsetSlotCount];
};

// An attack method (category 12): the catalogue's values and its own.
struct ModuleMethodRecord : MethodValues {
  int16_t uniqueId;
  char* name;  // owned
  char* actionObject1Id;  // owned until resolved, category 3
  char* actionObject2Id;
};

// A spell (category 14): the catalogue's values and its own.
struct ModuleSpellRecord : SpellValues {
  uint8_t add;
  int16_t uniqueId;
  char* name;  // owned
  char* actionObject1Id;  // owned until resolved, category 3
  char* actionObject2Id;
};

// An object type (category 3): a copy of the cloned definition with its own
// texts, and the object references still held as unique-ID texts.
struct ModuleObjectRecord {
  int16_t baseObject;
  ObjectDefinition definition;
  ObjectRefTexts texts;
};
