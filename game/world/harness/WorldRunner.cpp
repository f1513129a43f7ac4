/*
 * Plays a game without the shell by setting the global module, data and host, then repeating a
 * step: settle the world, run the script commands that are due, and advance time as the program
 * state asks. The state is kept in the recording host, where both the world and the runner change
 * it. Start must come before Step, which otherwise answers false; once a reason for ending is set,
 * no further step runs until Start clears it.
 */
#include "game/world/harness/WorldRunner.h"

#include "game/world/WorldNewGame.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/WorldSettle.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTimeStep.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldRunner")

namespace {

// The host that logs draws; RandNext's observer is a plain function.
WorldRecordingHost* drawLog = nullptr;

// Names the innermost traced function, or "-" when there is none. A trace line in this function
// would make it name itself.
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

// The globals are cleared only if they are still this runner's, but the host is cleared in any
// case, so runners must follow one another and not overlap.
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
  time_ = DungeonTimeValues();
  clock_ = 0;
  ended_.clear();
  WorldResetAfterLoad();
  host_.ChangeProgState(InDungeonState);
  if (!savedGame) InitNewGame(choices);
}

// After a failed parse script_ holds the commands before the faulty line, not yet sorted by step.
// Start does not rewind the script; only this does.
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

// A frame of the ticking state, a step long.
void WorldRunner::StepTime(TickingState state) {
  clock_ += RunnerStepMilliseconds;
  StepDungeonTime(time_, state, clock_, RunnerStepMilliseconds);
}

bool WorldRunner::Step() {
  VYR_TRACE(step_);
  if (!ended_.empty() || module_ == nullptr) return false;
  host_.step = step_ + 1;
  // As the game's frame does: a seating its commands left open (an examine
  // that woke the party or ended the game) ends before anything else runs,
  // and what left play during the last step is freed.
  SettleWorld();
  // With step_ at 4, the commands for @5 run before the fifth step's time. The parser sorted them
  // by step, so the first later one ends the loop.
  while (nextCommand_ < script_.size() && script_[nextCommand_].step <= step_ + 1) {
    const WorldScriptCommand& command = script_[nextCommand_++];
    RunWorldScriptCommand(command);
    if (!Watched(&command)) return false;
  }
  if (!Plays(host_.progState)) {
    ended_ = utilFormat("state %d before step %d", host_.progState, step_ + 1);
    return false;
  }
  ++step_;
  host_.stateTimer += RunnerStepMilliseconds;
  switch (host_.progState) {
    case InDungeonState:
      StepTime(TickingState::Dungeon);
      break;
    case CharacterSheetState:
      StepTime(TickingState::CharacterSheet);
      // The state is asked again because the time step may have changed it; going back to the
      // dungeon would then overwrite the new state.
      if (module_->party.hasLeader == 0 && host_.progState == CharacterSheetState) {
        host_.ChangeProgState(InDungeonState);
      }
      break;
    case SleepState:
      StepTime(TickingState::Sleep);
      break;
    case FallDownPitState:
      FallDownPit();
      break;
    case InfoScreenInitState:
      host_.ChangeProgState(World.InfoScreenReturnState);
      break;
  }
  // If time ends play in step 8 the reason reads "after step 8"; if a command for @8 does, it
  // reads "before step 8".
  if (!Plays(host_.progState))
    ended_ = utilFormat("state %d after step %d", host_.progState, step_);
  return Watched(nullptr);
}

bool WorldRunner::Watched(const WorldScriptCommand* command) {
  if (!watch_ || watch_(command)) return true;
  ended_ = command != nullptr ? utilFormat("watch at line %d", command->line)
                              : utilFormat("watch after step %d", step_);
  return false;
}

int32_t WorldRunner::Run(int32_t count) {
  VYR_TRACE(count);
  int32_t run = 0;
  while (run < count && Step()) ++run;
  return run;
}
