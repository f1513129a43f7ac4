#include "game/world/harness/WorldRunner.h"

#include <algorithm>

#include "game/world/WorldNewGame.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldRunner")

namespace {

// Asleep, the upkeep runs at least every 23 ticks.
constexpr int32_t SleepingUpkeepCounter = 67;
constexpr uint32_t MillisecondsPerSecond = 1000;

// The host that logs draws; RandNext's observer is a plain function.
WorldRecordingHost* drawLog = nullptr;

void LogDraw(int value) {
  if (drawLog == nullptr) return;
  const int depth = utilTraceGetDepth();
  const char* function = depth > 0 ? utilTraceGetFrame(depth - 1).function : "-";
  drawLog->Note(utilFormat("draw %s %d", function, value));
}

}  // namespace

WorldRunner::WorldRunner(WorldRecordingHost& host) : host_(host) {
  VYR_TRACE();
  SetWorldHost(&host_);
}

WorldRunner::~WorldRunner() {
  VYR_TRACE();
  if (drawLog == &host_) LogDraws(false);
  SetWorldHost(nullptr);
  if (GameModule == module_) GameModule = nullptr;
  if (GameData == data_) GameData = nullptr;
}

void WorldRunner::Start(VyrData* data, VyrModule* module, bool savedGame, NewGameChoices choices) {
  VYR_TRACE(data, module, savedGame);
  data_ = data;
  module_ = module;
  GameData = data;
  GameModule = module;
  step_ = 0;
  host_.step = 0;
  playTimeAccumulator_ = 0;
  ended_.clear();
  WorldResetAfterLoad();
  host_.ChangeProgState(InDungeonState);
  if (!savedGame) InitNewGame(choices);
}

bool WorldRunner::SetScript(const std::string& text, std::string* error) {
  VYR_TRACE();
  nextCommand_ = 0;
  return ParseWorldScript(text, &script_, error);
}

void WorldRunner::LogDraws(bool on) {
  VYR_TRACE(on);
  drawLog = on ? &host_ : nullptr;
  RandSetDrawObserver(on ? LogDraw : nullptr);
}

bool WorldRunner::Plays(int32_t state) const {
  return state == InDungeonState || state == CharacterSheetState || state == SleepState ||
         state == FallDownPitState || state == InfoScreenInitState;
}

// The play-time step of the in-dungeon states; asleep, the seconds slept too.
void WorldRunner::PlayTime(uint32_t milliseconds, bool asleep) {
  playTimeAccumulator_ += milliseconds;
  if (playTimeAccumulator_ <= MillisecondsPerSecond) return;
  playTimeAccumulator_ -= MillisecondsPerSecond;
  PartyRecord& party = module_->party;
  ++party.secondsPlayed;
  if (asleep) ++party.counters[CounterTimeAsleep];
}

bool WorldRunner::Step() {
  VYR_TRACE(step_);
  if (!ended_.empty() || module_ == nullptr) return false;
  host_.step = step_ + 1;
  while (nextCommand_ < script_.size() && script_[nextCommand_].step <= step_ + 1) {
    RunWorldScriptCommand(script_[nextCommand_++]);
  }
  if (!Plays(host_.progState)) {
    ended_ = utilFormat("state %d before step %d", host_.progState, step_ + 1);
    return false;
  }
  ++step_;
  host_.stateTimer += RunnerStepMilliseconds;
  switch (host_.progState) {
    case InDungeonState:
      PlayTime(RunnerStepMilliseconds, false);
      UpdateMovement();
      UpdateDungeon();
      // A countdown of 1 makes the next frame tick at once.
      if (World.MoveCountdown == 1) World.MoveCountdown = 0;
      break;
    case CharacterSheetState:
      PlayTime(RunnerStepMilliseconds, false);
      UpdateDungeon();
      if (module_->party.hasLeader == 0 && host_.progState == CharacterSheetState) {
        host_.ChangeProgState(InDungeonState);
      }
      break;
    case SleepState:
      PlayTime(2 * RunnerStepMilliseconds, true);
      UpdateDungeon();
      World.PartyUpkeepCounter = std::max(World.PartyUpkeepCounter, SleepingUpkeepCounter);
      break;
    case FallDownPitState:
      FallDownPit();
      break;
    case InfoScreenInitState:
      host_.ChangeProgState(World.InfoScreenReturnState);
      break;
  }
  if (!Plays(host_.progState))
    ended_ = utilFormat("state %d after step %d", host_.progState, step_);
  return true;
}

int32_t WorldRunner::Run(int32_t count) {
  VYR_TRACE(count);
  int32_t run = 0;
  while (run < count && Step()) ++run;
  return run;
}
