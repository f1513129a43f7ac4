// A module on a catalogue over the recording host, with helpers to make
// object types, levels and items.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/tests/VyrDataFixture.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"

class VyrModuleFixture : public VyrDataFixture {
 protected:
  // A tracked block made by the fixture.
  template <typename T>
  static void Allocate(T*& out, size_t size, utilMemoryCategory category) {
    utilMallocTyped(out, size, category, "VyrModuleFixture", __func__, __LINE__);
  }

  explicit VyrModuleFixture(const VyrDataCallbacks& callbacks = VyrDataRecordingHost::Callbacks())
      : VyrDataFixture(callbacks),
        module(utilNewTracked<VyrModule>("VyrModuleFixture", "Fixture", __LINE__, data.get(),
                                         uint8_t{1})) {}

  // A type of the kind with the reader's "none" defaults.
  ObjectDefinition* MakeObject(ObjectKind kind) {
    ObjectDefinition* object = data->CreateNewObject(-1);
    object->kind = kind;
    for (auto& bitmaps : object->bitmaps) {
      for (int16_t& bitmap : bitmaps) bitmap = -1;
    }
    for (int16_t& method : object->methods) method = -1;
    for (ConversionRecord& conversion : object->conversions) {
      conversion = ConversionRecord{-1, -1, -1, -1, -1, 0};
    }
    object->defaultWallset = -1;
    object->doorDefaultState = DoorStateClosed;
    object->numberPerTile = 4;
    return object;
  }
  ObjectDefinition* MakeObject(ObjectKind kind, int flag) {
    ObjectDefinition* object = MakeObject(kind);
    object->flags[flag] = 1;
    return object;
  }

  // Appends a level of the size with a solid border and an open inside.
  uint8_t AddLevel(int width, int height) {
    LevelRecord** grown = nullptr;
    Allocate(grown, sizeof(LevelRecord*) * (module->levelCount + 1), VyrCategoryLevel);
    for (int i = 0; i < module->levelCount; ++i) grown[i] = module->levels[i];
    utilFree(module->levels, VyrCategoryLevel);
    module->levels = grown;
    LevelRecord* level = nullptr;
    Allocate(level, sizeof(LevelRecord), VyrCategoryLevel);
    memset(level, 0, sizeof(LevelRecord));
    level->width = static_cast<uint8_t>(width);
    level->height = static_cast<uint8_t>(height);
    const size_t cells = static_cast<size_t>(width) * height;
    Allocate(level->solid, cells, VyrCategoryLevel);
    Allocate(level->drawn, cells, VyrCategoryLevel);
    Allocate(level->firstItem, cells * sizeof(int16_t), VyrCategoryLevel);
    memset(level->firstItem, 0, cells * sizeof(int16_t));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool border = x < LevelBorder || y < LevelBorder || x >= width - LevelBorder ||
                            y >= height - LevelBorder;
        level->solid[y * width + x] = border ? 1 : 0;
        level->drawn[y * width + x] = border ? 1 : 0;
      }
    }
    module->levels[module->levelCount] = level;
    return static_cast<uint8_t>(module->levelCount++);
  }

  void SetSolid(uint8_t x, uint8_t y, uint8_t level, uint8_t value) {
    LevelRecord* record = module->levels[level];
    record->solid[y * record->width + x] = value;
  }

  // A new item of the type placed on the cell without position correction.
  int16_t Place(ObjectDefinition* object, uint8_t x, uint8_t y, uint8_t level = 0,
                uint8_t position = TilePositionNorthwest) {
    const int16_t item = module->CreateNewItem(object);
    module->AddItemToTile(item, x, y, level, position, false);
    return item;
  }

  // The cell's chain from its head.
  std::vector<int16_t> Chain(uint8_t x, uint8_t y, uint8_t level = 0) const {
    std::vector<int16_t> chain;
    int steps = 0;
    for (int16_t item = module->FirstItemOnTile(x, y, level); item != 0;
         item = module->NextOnChain(item, steps)) {
      chain.push_back(item);
    }
    return chain;
  }

  // How many draws separate the generator's state from the saved seed.
  static int DrawsSince(uint32_t seed) {
    const uint32_t now = RandGetSeed();
    RandSetSeed(seed);
    for (int draws = 0; draws < 1000; ++draws) {
      if (RandGetSeed() == now) return draws;
      RandNext();
    }
    return -1;
  }

  utilTrackedPtr<VyrModule> module;
};
