// The dungeon view of a dungeon text compiled on the starter installation,
// drawn through the view shot that vyrtool viewshot uses, on the game's
// working surfaces.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/VyrDataInit.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/view/VyrMediaViewShot.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "platform/PlatformSnapshot.h"
#include "support/utilMaths.h"

// The facings by their short names, as the view tests place the party.
constexpr int32_t north = DirectionNorth, east = DirectionEast, south = DirectionSouth,
                  west = DirectionWest;

class ViewFixture : public MediaCatalogueFixture {
 protected:
  void SetUp() override {
    MediaCatalogueFixture::SetUp();
    // The game makes its working surfaces before the installation gives
    // them their colour key.
    graphics.SurfaceDestroy(&graphics.ShadeScratch);
    graphics.SurfaceDestroy(&graphics.ScaleScratch);
    std::string error;
    ASSERT_TRUE(graphics.Create(error, 640, 400, 32, false, true)) << error;
    module.reset();
    modulePointer = nullptr;
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
  }
  void TearDown() override {
    MediaDrawLogSet(nullptr);
    shot.reset();
    compiled.reset();
    modulePointer = nullptr;
    MediaCatalogueFixture::TearDown();
  }

  // Compiles the text as the game loads a module and prepares the view.
  void Load(const std::string& path) {
    // What the last load prepared goes before its module.
    shot.reset();
    RandSetSeed(ViewShotSeed);
    compiled.reset(utilNewTracked<VyrModule>("ViewFixture", "Load", __LINE__, data.get(),
                                             uint8_t{1}));
    modulePointer = compiled.get();
    // The text's FILE paths name files beside it, as an installation's name
    // files in its folder, where the game runs.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(path).parent_path());
    const int loaded = compiled->LoadModule(path.c_str());
    std::filesystem::current_path(startFolder);
    ASSERT_EQ(loaded, 0);
    ASSERT_EQ(compiled->compileCriticals, 0);
    shot.emplace();
    shot->Prepare();
  }
  void LoadSample() { Load(VYR_CONTENT_DIR "/Modules/Sample.txt"); }
  void LoadFittings() { Load(VYR_TEST_DATA_DIR "/ViewFittings.txt"); }
  void LoadThings() { Load(VYR_TEST_DATA_DIR "/ViewThings.txt"); }

  // The hash of the lit view of the scene; with VYR_TEST_IMAGES also its picture.
  uint64_t Shot(const ViewShotScene& scene, const std::string& name = "") {
    EXPECT_TRUE(shot->Draw(scene));
    if (!name.empty()) {
      const char* folder = getenv("VYR_TEST_IMAGES");
      if (folder != nullptr) {
        PlatformSurfaceSavePNG(shot->Lit(), (std::string(folder) + "/view-" + name + ".png").c_str());
      }
    }
    return SurfaceHash24(shot->Lit());
  }
  // The draw calls of one view.
  std::vector<MediaDrawCall> Logged(const ViewShotScene& scene) {
    std::vector<MediaDrawCall> log;
    MediaDrawLogSet(&log);
    EXPECT_TRUE(shot->Draw(scene));
    MediaDrawLogSet(nullptr);
    return log;
  }
  static ViewShotScene At(int32_t x, int32_t y, int32_t level, int32_t facing) {
    ViewShotScene scene;
    scene.x = x;
    scene.y = y;
    scene.level = level;
    scene.facing = facing;
    return scene;
  }

  // The item of the dungeon text's identifier.
  int16_t Item(const char* identifier) const {
    for (int16_t i = 1; i < ItemTableSize; ++i) {
      const char* own = compiled->items[i].identifier;
      if (own != nullptr && strcmp(own, identifier) == 0) return i;
    }
    ADD_FAILURE() << "no item " << identifier;
    return 0;
  }
  WallItemData& Wall(const char* identifier) const { return *compiled->items[Item(identifier)].Wall(); }

  // The catalogue's object type of the unique ID.
  ObjectDefinition* Type(const char* uniqueId) const {
    const int16_t number = data->converter->GetObjectFromUniqueID(uniqueId);
    EXPECT_GE(number, 0) << uniqueId;
    return number >= 0 ? data->objects.records[number] : nullptr;
  }
  // A new item of the type at the end of the chain of the cell (dungeon
  // text coordinates), as play would make one.
  int16_t Put(const char* uniqueId, int32_t x, int32_t y, int32_t level, uint8_t position) {
    const int16_t item = compiled->CreateNewItem(Type(uniqueId));
    EXPECT_GT(item, 0) << uniqueId;
    compiled->AddItemToTile(item, static_cast<uint8_t>(x + LevelBorder),
                            static_cast<uint8_t>(y + LevelBorder), static_cast<uint8_t>(level),
                            position, false);
    return item;
  }
  // Takes items off their cells again.
  void Take(std::initializer_list<int16_t> items) {
    for (int16_t item : items) {
      uint8_t x = compiled->items[item].x, y = compiled->items[item].y,
              level = compiled->items[item].level;
      compiled->RemoveItemFromTile(item, x, y, level);
    }
  }

  std::optional<ViewShot> shot;
  utilTrackedPtr<VyrModule> compiled;
};
