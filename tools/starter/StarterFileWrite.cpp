/*
 * Saves a byte vector through mkstemp and rename, deleting the temporary file on each failure
 * after its creation.
 */
#include "tools/starter/StarterFileWrite.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterFileWrite")

bool StarterWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  VYR_TRACE(path);
  std::string pattern = path + ".tmp-XXXXXX";
  // mkstemp puts the real name over the X's, so it needs a writable buffer ending in a null.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int descriptor = mkstemp(name.data());
  if (descriptor < 0) return false;
  FILE* file = fdopen(descriptor, "wb");
  if (file == nullptr) {
    close(descriptor);
    unlink(name.data());
    return false;
  }
  bool written = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes the buffered bytes, so a full disk may show only here.
  bool closed = fclose(file) == 0;
  if (!written || !closed || rename(name.data(), path.c_str()) != 0) {
    unlink(name.data());
    return false;
  }
  return true;
}
