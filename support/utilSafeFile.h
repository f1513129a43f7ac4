// Writes a file so that the target is replaced only when every write and the
// close succeeded: the bytes go to a temporary file in the target's folder,
// renamed over the target by Commit. A full disk or a failed write leaves the
// old file as it was.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class utilSafeFile {
 public:
  utilSafeFile() = default;
  // Removes the temporary file unless it was committed.
  ~utilSafeFile();
  utilSafeFile(const utilSafeFile&) = delete;
  utilSafeFile& operator=(const utilSafeFile&) = delete;

  // False when the file cannot be created: the folder is missing or not
  // writable, or the target exists and is read-only.
  bool Open(const char* path);
  // False once any write has failed; later writes are skipped.
  bool Write(const void* bytes, size_t n);
  // Flushes, closes and renames over the target; false (temporary file
  // removed, target untouched) when that or any earlier step failed.
  bool Commit();

 private:
  void Discard();

  FILE* file_ = nullptr;
  std::string path_;
  std::string temporary_;
  bool failed_ = false;
};

// The whole of n bytes as the file at path, through a utilSafeFile.
bool utilSafeFileWriteAll(const char* path, const void* bytes, size_t n);
