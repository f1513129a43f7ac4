// A function run in a child process of the test, for what ends or marks a
// process (an exit of its own, the sanitizers' leak check at exit): the
// child's exit code (-1 when it did not exit) and what it wrote on standard
// error. A child whose function returns exits with 0.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

inline std::pair<int, std::string> RunInChild(const std::function<void()>& run) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], 2);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    run();
    exit(0);
  }
  close(pipeEnds[1]);
  std::string errors;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {-1, errors};
  return {WEXITSTATUS(status), errors};
}
