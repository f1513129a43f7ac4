/*
 * Gathers the files of one installation as temporaries and then places them together. Each Write
 * adds an entry to files_ and to paths_ at the same index, which is how Temporary and PlaceAll
 * match a file to its path. PlaceAll belongs after the last Write.
 */
#include "tools/starter/StarterStagedFiles.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterStagedFiles")

namespace {

// An error of 0 is reported as EIO, so that a failure is not described as success.
std::string CannotWrite(const std::string& path, int error) {
  return "cannot write " + path + ": " + strerror(error != 0 ? error : EIO);
}

}  // namespace

bool StarterStagedFiles::Write(const std::string& path, const std::function<bool(utilSafeFile&)>& write,
                               std::string* error) {
  VYR_TRACE(path);
  // Both entries go in before the write is tried, so the lists stay in step even when it fails.
  files_.emplace_back();
  paths_.push_back(path);
  utilSafeFile& file = files_.back();
  if (file.Open(path.c_str()) && write(file) && file.Finish()) return true;
  *error = CannotWrite(path, file.Error());
  return false;
}

bool StarterStagedFiles::Write(const std::string& path, const void* bytes, size_t size, std::string* error) {
  return Write(path, [&](utilSafeFile& file) { return file.Write(bytes, size); }, error);
}

std::string StarterStagedFiles::Temporary(const std::string& path) const {
  VYR_TRACE(path);
  for (size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i] == path) return files_[i].TemporaryPath();
  }
  return "";
}

bool StarterStagedFiles::PlaceAll(std::string* error) {
  VYR_TRACE(static_cast<int>(files_.size()));
  std::vector<utilSafeFile*> files;
  for (utilSafeFile& file : files_) files.push_back(&file);
  if (utilSafeFilePlaceAll(files.data(), files.size())) {
    folders_.Keep();
    return true;
  }
  for (size_t i = 0; i < files_.size(); ++i) {
    if (files_[i].Error() != 0) *error = CannotWrite(paths_[i], files_[i].Error());
  }
  if (error->empty()) *error = "cannot put the files written in place";
  return false;
}
