/*
 * Runs one program under the timeout command, with its own folder, environment and output files.
 * StartOomLaunch builds the argument and environment lists, spawns and returns at once, leaving
 * its caller to wait for the child; RunOomLaunch does both for a single run.
 */
#include "tools/oomsweep/OomSweepLaunch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("OomSweepLaunch")

extern char** environ;

pid_t StartOomLaunch(const OomLaunch& launch) {
  VYR_TRACE(launch.program, launch.folder.string());
  // Through timeout, which ends a run that waits for ever; and spawned, not
  // forked: a copy of the sweep's own memory for each run would cost it
  // more than its judging.
  std::vector<std::string> words = {"timeout", "-k", "5", std::to_string(launch.hangSeconds), launch.program};
  words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
  // argv, like envp below, points into the strings of its list, so that list must not change from
  // here until the spawn.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings;
  for (char** setting = environ; *setting != nullptr; ++setting) {
    bool replaced = false;
    for (const auto& [name, value] : launch.settings) {
      // The '=' must follow the name directly, so that a setting "AB" replaces "AB=1" but leaves
      // "ABC=1" alone.
      replaced = replaced || (strncmp(*setting, name.c_str(), name.size()) == 0 && (*setting)[name.size()] == '=');
    }
    if (!replaced) settings.push_back(*setting);
  }
  for (const auto& [name, value] : launch.settings) settings.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, launch.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, launch.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order added: relative out and err paths are opened from the sweep's own
  // folder, before the change to the run's.
  posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  pid_t child = -1;
  const int failed = posix_spawnp(&child, "timeout", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? child : -1;
}

int RunOomLaunch(const OomLaunch& launch) {
  VYR_TRACE(launch.program);
  const pid_t child = StartOomLaunch(launch);
  if (child < 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // This is the raw wait status, to be read with WIFEXITED and its like: exit 1 is not the value
  // 1.
  return status;
}
