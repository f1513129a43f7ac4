/*
 * Reads and writes whole files and runs shell commands, quoting the folder's path but passing the
 * command as shell text.
 */
#include "game/shell/soak/SoakFiles.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("SoakFiles")

std::string SoakReadFile(const std::filesystem::path& path) {
  VYR_TRACE(path.string());
  std::string text;
  FileReadAllText(path.c_str(), &text);
  return text;
}

bool SoakWriteFile(const std::filesystem::path& path, const std::string& text) {
  VYR_TRACE(path.string());
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so a write that fails only then still shows in the state returned.
  out.close();
  return static_cast<bool>(out);
}

std::string SoakQuoted(const std::string& text) {
  std::string quoted = "'";
  // Single quotes allow no escapes inside, so a quote closes them, adds an escaped one and
  // reopens: a'b gives 'a'\''b'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool SoakRunIn(const std::filesystem::path& folder, const std::string& command) {
  VYR_TRACE(command);
  // With && a failed cd skips the command and yields a nonzero exit.
  const std::string line = "cd " + SoakQuoted(folder.string()) + " && " + command;
  const int status = system(line.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
