// The map view without its window over the starter installation, with a
// scripted prompt, and helpers to find, hover and change its cells.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "editor/core/map/EditMapModel.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/map/VyrEditMapGeometry.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"

// Counts what the window would be asked to do.
class RecordingMapModel : public EditMapModel {
 public:
  RecordingMapModel() : EditMapModel(EditSettings()) {}
  int titleUpdates = 0;
  std::vector<std::string> recentFiles;
  // The verify dialog: each list it was opened with, and how often it closed.
  std::vector<EditVerifyList> verifyShown;
  int verifyClosed = 0;

 protected:
  void UpdateTitle() override { ++titleUpdates; }
  void AddToRecentFiles(const std::string& file) override { recentFiles.push_back(file); }
  void CloseVerify() override { ++verifyClosed; }
  void ShowVerify(const EditVerifyList& findings) override { verifyShown.push_back(findings); }
};

struct Cell {
  int32_t x = -1;
  int32_t y = -1;
};

// One level of a dungeon text's layout, 8 by 3 cells with the middle row
// open, its items named and the level described by the prefix.
inline std::string PlainLevel(const std::string& prefix) {
  return "WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(8,3)\nITEM_PREFIX=(" + prefix +
         ")\nDESCRIPTION=(" + prefix + ")\n00000000\n11111111\n00000000\n";
}

class EditMapModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EditSetPrompt(&prompt);
    // The editor runs in its installation folder.
    std::filesystem::current_path(VYR_TEST_INSTALLATION);
    view = std::make_unique<RecordingMapModel>();
    view->InitialUpdate();
    // The fixture of every kind names its pictures relative to its folder.
    std::filesystem::current_path(VYR_TEST_DATA_DIR);
    sample = folder.Write("Sample.txt", TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
  }
  void TearDown() override {
    view.reset();
    std::filesystem::current_path(startFolder);
    EditSetPrompt(nullptr);
  }

  void Open(const std::string& file) {
    prompt.files = {file};
    view->OnFileOpen();
    ASSERT_NE(view->module, nullptr) << file;
    prompt.shown.clear();
  }
  // The sample dungeon with the levels and items of the text (from its
  // "[Layout]" on) in place of its own, written under the name and opened.
  void OpenSampleWith(const std::string& levels, const std::string& name) {
    const std::string text = TempFolder::Read(sample);
    Open(folder.Write(name, text.substr(0, text.find("[Layout]")) + levels));
  }
  // A cell of the current level whose byte and items pass the test.
  Cell Find(const std::function<bool(bool solid, const std::vector<int32_t>& kinds)>& test) const {
    const LevelRecord* level = view->module->levels[view->currentLevel];
    for (int32_t y = LevelBorder; y < level->height - LevelBorder; ++y) {
      for (int32_t x = LevelBorder; x < level->width - LevelBorder; ++x) {
        std::vector<int32_t> kinds;
        for (int16_t item : EditCellItems(x, y, view->currentLevel)) kinds.push_back(view->module->ItemObject(item)->kind);
        if (test(level->solid[y * level->width + x] != 0, kinds)) return Cell{x, y};
      }
    }
    return Cell{};
  }
  static bool Holds(const std::vector<int32_t>& kinds, int32_t kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
  // Moves the pointer over the middle of the cell.
  void Hover(const Cell& cell) {
    const EditPoint centre = EditTileCentre(cell.x, cell.y, view->tileSize);
    view->OnMouseMove(centre.x, centre.y);
  }
  bool Solid(const Cell& cell) const {
    const LevelRecord* level = view->module->levels[view->currentLevel];
    return level->solid[cell.y * level->width + cell.x] != 0;
  }
  // Changes a tile with a click, as a change to save.
  void ChangeSomething() {
    const Cell open = Find([](bool solid, const std::vector<int32_t>& kinds) { return !solid && kinds.empty(); });
    Hover(open);
    view->OnLButtonDown();
    view->OnLButtonUp();
    ASSERT_EQ(view->modified, 1);
  }

  const std::filesystem::path startFolder = std::filesystem::current_path();
  EditTestPrompt prompt;
  TempFolder folder;
  std::string sample;
  std::unique_ptr<RecordingMapModel> view;
};
