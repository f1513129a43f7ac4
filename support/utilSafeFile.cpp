#include "support/utilSafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilSafeFile")

utilSafeFile::~utilSafeFile() {
  VYR_TRACE();
  Discard();
}

void utilSafeFile::Discard() {
  VYR_TRACE();
  if (file_ != nullptr) fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  failed_ = true;
}

bool utilSafeFile::Open(const char* path) {
  VYR_TRACE(path);
  Discard();
  failed_ = false;
  path_ = path;
  // A read-only target could not be opened for writing; renaming would bypass that.
  if (access(path, F_OK) == 0 && access(path, W_OK) != 0) return false;
  std::string pattern = path_ + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  temporary_ = name.data();
  // mkstemp makes the file private; give it the mode a plain create would.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    close(fd);
    Discard();
    return false;
  }
  return true;
}

bool utilSafeFile::Write(const void* bytes, size_t n) {
  VYR_TRACE(bytes, static_cast<int>(n));
  if (failed_ || file_ == nullptr) return false;
  if (n > 0 && fwrite(bytes, 1, n, file_) != n) failed_ = true;
  return !failed_;
}

bool utilSafeFile::Commit() {
  VYR_TRACE();
  if (failed_ || file_ == nullptr) {
    Discard();
    return false;
  }
  bool written = fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  written = fclose(file_) == 0 && written;
  file_ = nullptr;
  if (!written || rename(temporary_.c_str(), path_.c_str()) != 0) {
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

bool utilSafeFileWriteAll(const char* path, const void* bytes, size_t n) {
  VYR_TRACE(path, static_cast<int>(n));
  utilSafeFile file;
  if (!file.Open(path)) return false;
  file.Write(bytes, n);
  return file.Commit();
}
