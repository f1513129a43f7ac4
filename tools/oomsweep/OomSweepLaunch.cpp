#include "tools/oomsweep/OomSweepLaunch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("OomSweepLaunch")

pid_t StartOomLaunch(const OomLaunch& launch) {
  VYR_TRACE(launch.program, launch.folder.string());
  // The sweep runs no thread of its own, so the child may still allocate
  // between the fork and the program's start.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(launch.program.c_str()));
  for (const std::string& argument : launch.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  for (const auto& [name, value] : launch.settings) setenv(name.c_str(), value.c_str(), 1);
  const int out = open(launch.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = open(launch.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (out < 0 || err < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
      chdir(launch.folder.c_str()) != 0) {
    _exit(127);
  }
  alarm(launch.hangSeconds);
  execv(launch.program.c_str(), argv.data());
  _exit(127);
}

int RunOomLaunch(const OomLaunch& launch) {
  VYR_TRACE(launch.program);
  const pid_t child = StartOomLaunch(launch);
  if (child < 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return status;
}
