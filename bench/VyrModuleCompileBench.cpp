// Compiling a large generated dungeon text (16 levels of 100 by 100, 19999
// items) into a fresh module over tokenising the same file with the line
// reader (the floor): what the section parsers, the item fittings and the
// checks after the parse cost on top of reading every line and token.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/BenchDungeon.h"
#include "bench/BenchGoal.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "module/VyrModuleItemRecords.h"
#include "module/parse/VyrModuleParse.h"
#include "support/tests/TempFolder.h"
#include "support/utilFileConfig.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

VYR_TRACE_MODULE("VyrModuleCompileBench")

namespace {

constexpr int levelCountBench = 16;
constexpr int levelSize = 100;
// The item table's capacity: slot 0 stands for no item.
constexpr int itemCountBench = ItemTableSize - 1;

// Set for the check compile, so that a critical error shows what broke.
bool showCriticals = false;

void ShowCritical(int32_t severity, int32_t line, int32_t, const char* text) {
  if (showCriticals && severity == VyrErrorLogCritical) fprintf(stderr, "line %d: %s\n", line, text);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The generated dungeon: every cell of 16 levels of 100 by 100 is floor but
// the border and a pillar every fourth cell; object types of the starter
// installation lie on any floor cell.
BenchDungeonShape CompiledShape() {
  return BenchDungeonShape{levelCountBench,
                           levelSize,
                           itemCountBench,
                           {"FOOD_BREAD", "MISC_TORCH", "FLASK_POTION_HOV", "WEAPON_SWORD_VORPAL",
                            "ARMOUR_MAIL", "MISC_KEY_IRON"},
                           {"", "", "", "", "", ""}};
}

// Every line and every token of the text, as the compiler's reader sees them.
int64_t Tokenise(const std::string& path) {
  utilFileConfig reader;
  if (reader.Open(path.c_str(), "\t") != 0) return -1;
  int64_t tokens = 0;
  while (reader.GetNextLine() >= 0) {
    while (reader.GetNextString() != nullptr) ++tokens;
  }
  return tokens;
}

int32_t Compile(VyrData* data, const std::string& path) {
  RandSetSeed(1);
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data, uint8_t{1}));
  data->converter->OpenErrorLog(nullptr, true);
  const uint8_t opened = ParseDungeonTextFile(module.get(), path.c_str());
  data->converter->CloseErrorLog();
  return opened != 0 ? -1 : module->compileCriticals;
}

void CompileOverTokenise(benchmark::State& state) {
  TempFolder folder;
  std::string error;
  if (!StarterWriteInstallation(folder.Path(), &error)) {
    state.SkipWithError(("cannot write the installation: " + error).c_str());
    return;
  }
  VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
  callbacks.MakeErrorLog = ShowCritical;
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, callbacks));
  if (InitAll(*data, folder.Path().c_str()) != 0) {
    state.SkipWithError("cannot load the installation");
    return;
  }
  const std::string mainData = BenchSampleSection(SectionMainData);
  const std::string wallsets = BenchSampleSection(SectionNewWallsets);
  if (mainData.empty() || wallsets.empty()) {
    state.SkipWithError("no main data or wallset section in the sample dungeon");
    return;
  }
  const std::string path = folder.Write("Large.txt", BenchDungeonText(mainData + wallsets, CompiledShape()));
  showCriticals = true;
  const int32_t criticals = Compile(data.get(), path);
  showCriticals = false;
  fprintf(stderr, "generated text: %zu bytes, %d items, %d critical errors\n",
          TempFolder::Read(path).size(), itemCountBench, criticals);
  if (criticals != 0) {
    state.SkipWithError("the generated text does not compile cleanly");
    return;
  }

  double tokeniseTime = 0, compileTime = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (Tokenise(path) < 0) state.SkipWithError("cannot read the text");
    tokeniseTime += Seconds(start);

    start = std::chrono::steady_clock::now();
    if (Compile(data.get(), path) != 0) state.SkipWithError("the compile failed");
    const double compile = Seconds(start);
    compileTime += compile;
    state.SetIterationTime(compile);
  }
  state.counters["compile_over_tokenise"] = tokeniseTime > 0 ? compileTime / tokeniseTime : 0;
  BenchGoalLabel(state, "", {{"compile_over_tokenise", state.counters["compile_over_tokenise"],
                              BenchGoalIs::AtMost, 2.5}});
  state.counters["file_bytes"] = static_cast<double>(TempFolder::Read(path).size());
  state.counters["items"] = itemCountBench;
}

}  // namespace

BENCHMARK(CompileOverTokenise)->UseManualTime()->Unit(benchmark::kMillisecond);
