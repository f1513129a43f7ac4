// Compiled-module save and load of a large generated dungeon (16 levels of
// 100 by 100, 19000 items) over bundle save and load of the same file's
// blocks (the floor): what walking the records costs on top of the packer,
// checksum and disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench/BenchGoal.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"
#include "support/utilB.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

// Builds a catalogue of five object types and a module of randomly filled levels, then times four
// steps in each iteration: saving the module, saving the same blocks as a plain bundle, loading
// the module, and loading the bundle. The order matters, because the bundle steps work on the file
// the module save has just written. Only the module's own save and load make up the reported time;
// the bundle times serve as divisors of the two ratios.
VYR_TRACE_MODULE("VyrModuleFileBench")

namespace {

constexpr int levelCountBench = 16;
constexpr int levelSize = 100;
constexpr int itemCountBench = 19000;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// AddItems picks types by index, so it relies on these taking records 0 to 4 in the order of the
// names; the flags below do too, with 2 for PLATE and 3 for LEVER.
VyrData* MakeCatalogue() {
  VyrData* data = VYR_NEW(VyrData, VyrDataNullHost::Callbacks());
  VyrConvertText* c = data->converter;
  const char* names[] = {"MONSTER", "DOOR", "PLATE", "LEVER", "ROCK"};
  const ObjectKind kinds[] = {ObjectKindMonster, ObjectKindDoor, ObjectKindFloor, ObjectKindWall,
                              ObjectKindStandard};
  for (int i = 0; i < 5; ++i) {
    ObjectDefinition* object = data->CreateNewObject(c->AddUniqueID(names[i], -1));
    object->kind = kinds[i];
    object->defaultWallset = -1;
    object->numberPerTile = 4;
  }
  data->objects.records[2]->flags[FlagFloorTrigger] = 1;
  data->objects.records[3]->flags[FlagWallText] = 1;
  return data;
}

void AddLevels(VyrModule& module) {
  VYR_MALLOC(module.levels, sizeof(LevelRecord*) * levelCountBench, VyrCategoryLevel);
  for (int i = 0; i < levelCountBench; ++i) {
    LevelRecord* level = nullptr;
    VYR_MALLOC(level, sizeof(LevelRecord), VyrCategoryLevel);
    // Clearing the record first leaves every field not set below at zero or null.
    memset(level, 0, sizeof(LevelRecord));
    level->width = level->height = levelSize;
    level->wallset = -1;
    // 100 by 100 gives 10000 cells, so solid and drawn take 10000 bytes each and firstItem 20000.
    const size_t cells = levelSize * levelSize;
    VYR_MALLOC(level->solid, cells, VyrCategoryLevel);
    VYR_MALLOC(level->drawn, cells, VyrCategoryLevel);
    VYR_MALLOC(level->firstItem, cells * sizeof(int16_t), VyrCategoryLevel);
    // A head of 0 means a tile without items, so every tile must start at 0 before AddItems links
    // anything to it.
    memset(level->firstItem, 0, cells * sizeof(int16_t));
    for (size_t cell = 0; cell < cells; ++cell) {
      // About one cell in three is solid, and drawn always agrees with solid.
      level->solid[cell] = level->drawn[cell] = RandNext() % 3 == 0 ? 1 : 0;
    }
    module.levels[i] = level;
    // The count grows with the array, so it covers only entries already filled.
    module.levelCount = i + 1;
  }
}

// Needs the levels in place, since each item goes straight onto a tile. The tile is drawn without
// regard to solid cells, and several items may share one.
void AddItems(VyrModule& module, VyrData& data) {
  for (int i = 0; i < itemCountBench; ++i) {
    const int kind = RandNext() % 5;
    const int16_t item = module.CreateNewItem(data.objects.records[kind]);
    // Draws from LevelBorder to levelSize - LevelBorder - 1, which keeps items off the border.
    // Each draw is a statement of its own, so the random sequence is used in a fixed order.
    const uint8_t x = static_cast<uint8_t>(LevelBorder + RandNext() % (levelSize - 2 * LevelBorder));
    const uint8_t y = static_cast<uint8_t>(LevelBorder + RandNext() % (levelSize - 2 * LevelBorder));
    const uint8_t level = static_cast<uint8_t>(RandNext() % levelCountBench);
    module.AddItemToTile(item, x, y, level, static_cast<uint8_t>(RandNext() % 8), false);
  }
}

void ModuleSaveAndLoad(benchmark::State& state) {
  TempFolder folder;
  const std::string path = folder / "Large.VYR";
  const std::string floorPath = folder / "Floor.VYR";
  // A fixed seed, set before the levels and items are drawn, gives the same dungeon on every run.
  RandSetSeed(2024);
  // Declared before both modules, which are built on it, so that it is destroyed after them.
  utilTrackedPtr<VyrData> data(MakeCatalogue());
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  AddLevels(*module);
  AddItems(*module, *data);
  // Loading goes into a second module, so the one being saved stays as generated. It is kept
  // between iterations, so later loads meet a module that is already filled.
  utilTrackedPtr<VyrModule> loaded(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  double saveTime = 0, bundleSaveTime = 0, loadTime = 0, bundleLoadTime = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (module->SaveModuleFile(path.c_str()) != 0) state.SkipWithError("cannot save the module");
    const double save = Seconds(start);
    saveTime += save;

    utilB bundle;
    // Reading the blocks back is not timed; the clock restarts after it, so the floor holds the
    // bundle's save alone.
    if (bundle.Create(path.c_str()) != utilBLoaded) state.SkipWithError("cannot read the module");
    start = std::chrono::steady_clock::now();
    if (bundle.SaveToFile(floorPath.c_str()) != 0) state.SkipWithError("cannot save the bundle");
    bundleSaveTime += Seconds(start);

    start = std::chrono::steady_clock::now();
    if (loaded->LoadModule(path.c_str()) != 0) state.SkipWithError("cannot load the module");
    const double load = Seconds(start);
    loadTime += load;

    start = std::chrono::steady_clock::now();
    utilB floor;
    if (floor.Create(floorPath.c_str()) != utilBLoaded) state.SkipWithError("cannot load the bundle");
    // Taken while the bundle is still alive, so its destruction is not counted.
    bundleLoadTime += Seconds(start);
    state.SetIterationTime(save + load);
  }
  // Ratios of sums over all iterations, not means of single ratios: 50 ms of module saves over 5
  // ms of bundle saves gives 10. The goals below allow at most 25 for saving and 10 for loading.
  state.counters["save_over_bundle_save"] = bundleSaveTime > 0 ? saveTime / bundleSaveTime : 0;
  state.counters["load_over_bundle_load"] = bundleLoadTime > 0 ? loadTime / bundleLoadTime : 0;
  BenchGoalLabel(state, "",
                 {{"save_over_bundle_save", state.counters["save_over_bundle_save"], BenchGoalIs::AtMost, 25},
                  {"load_over_bundle_load", state.counters["load_over_bundle_load"], BenchGoalIs::AtMost, 10}});
  state.counters["file_bytes"] = static_cast<double>(TempFolder::Read(path).size());
}

}  // namespace

// With manual time the library takes what SetIterationTime reports, which keeps the bundle steps
// out of the result.
BENCHMARK(ModuleSaveAndLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
