// Any text given to the line and token reader, in tab mode and in delimiter mode.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/utilFileConfig.h"
#include "support/utilText.h"

namespace {

// One in-memory file, rewritten for each input.
const std::string& InputPath() {
  // The static is built on the first call, so one descriptor stays open for the whole run and
  // opening the path reaches the same memory. If memfd_create fails, the path ends in -1 and the
  // entry point returns early.
  static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("config", 0));
  return path;
}

void ReadAll(const char* delimiters) {
  utilFileConfig reader;
  if (reader.Open(InputPath().c_str(), delimiters) != 0) __builtin_trap();
  int32_t lastLine = 0;
  while (true) {
    const char* peeked = reader.PeekNextLine();
    // Copied before GetNextLine, so the comparison doesn't depend on the peeked pointer outliving
    // that call.
    std::string expected = utilTextOrEmpty(peeked);
    int32_t count = reader.GetNextLine();
    if ((count < 0) != (peeked == nullptr)) __builtin_trap();
    if (count < 0) break;
    if (expected != reader.GetCurrentLine() || reader.GetLineNumber() <= lastLine) __builtin_trap();
    lastLine = reader.GetLineNumber();
    while (reader.HasMoreStrings()) {
      const char* token = reader.GetNextString();
      if (token == nullptr || token[0] == '\0') __builtin_trap();
    }
    if (reader.GetNextString() != nullptr) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = InputPath();
  int fd = -1;
  if (sscanf(path.c_str(), "/proc/self/fd/%d", &fd) != 1 || fd < 0) return 0;
  // Truncating first keeps the tail of a longer earlier input from following a shorter one.
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  ReadAll("\t");
  ReadAll(", ;");
  return 0;
}
