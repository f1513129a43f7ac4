// A game run headless, step by step, as the in-dungeon program states run
// it: each step is a frame just over one tick through the world's time
// step, so the dungeon (state 50) runs the movement step and the tick, the
// character sheet (51) the tick, sleep (54) the tick at double play time;
// the fall (61) lands the party and an information screen (66) goes back
// at once. Any other state ends the run.
// vyrtool sim and the world's tests drive the simulation through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/world/WorldNewGame.h"
#include "game/world/WorldTimeStep.h"
#include "game/world/harness/WorldScript.h"
#include "module/GameTickLength.h"

class VyrData;
class VyrModule;
class WorldRecordingHost;

// The length of a step: one tick's worth of play time, as a tick runs once
// more than its length has gathered.
constexpr uint32_t RunnerStepMilliseconds = TickMilliseconds + 1;

class WorldRunner {
 public:
  // The runner talks to the world through the host until it is destroyed.
  explicit WorldRunner(WorldRecordingHost& host);
  ~WorldRunner();
  WorldRunner(const WorldRunner&) = delete;
  WorldRunner& operator=(const WorldRunner&) = delete;

  // Plays a loaded module (not owned): a saved game resumes, a module
  // starts a new game scaled by the choices.
  void Start(VyrData* data, VyrModule* module, bool savedGame, NewGameChoices choices = {});
  bool SetScript(const std::string& text, std::string* error);
  // Logs every draw of the random generator, with the step and the
  // function that drew, into the host's log.
  void LogDraws(bool on);
  // Called after each command of the script (with it) and after each
  // step's time (with null); answering false ends the run there.
  using Watch = std::function<bool(const WorldScriptCommand* command)>;
  void SetWatch(Watch watch) { watch_ = std::move(watch); }

  // Runs the next step; false when the run has ended (before the step).
  bool Step();
  // Runs up to count steps; answers how many ran.
  int32_t Run(int32_t count);

  int32_t Steps() const { return step_; }
  // Why the run ended; empty while it goes on.
  const std::string& Ended() const { return ended_; }
  VyrModule* Module() const { return module_; }
  // Whether the runner plays on in the program state.
  bool Plays(int32_t state) const;

 private:
  bool Watched(const WorldScriptCommand* command);
  void StepTime(TickingState state);

  WorldRecordingHost& host_;
  VyrData* data_ = nullptr;
  VyrModule* module_ = nullptr;
  std::vector<WorldScriptCommand> script_;
  Watch watch_;
  size_t nextCommand_ = 0;
  int32_t step_ = 0;
  // The runner's own clock of play, a step a frame.
  DungeonTimeValues time_;
  uint32_t clock_ = 0;
  std::string ended_;
};
