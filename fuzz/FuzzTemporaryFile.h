// A file under /tmp that a fuzz target rewrites for each input, for readers
// that take a path; removed at exit, so that replays in the test run leave
// nothing behind.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzTemporaryFile {

struct File {
  // The name ends in the suffix, for readers that go by it.
  explicit File(const char* suffix) : path(std::string("/tmp/vyrfuzz-XXXXXX") + suffix) {
    const int descriptor = mkstemps(path.data(), static_cast<int>(std::string(suffix).size()));
    if (descriptor < 0) abort();
    close(descriptor);
  }
  ~File() { unlink(path.c_str()); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  std::string path;
};

inline void Write(const std::string& path, const void* bytes, size_t size) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0 && fwrite(bytes, 1, size, file) != size) abort();
  fclose(file);
}

}  // namespace FuzzTemporaryFile
