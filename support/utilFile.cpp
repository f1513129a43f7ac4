#include "support/utilFile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilFile")

namespace {

// Owns one open directory listing.
struct FolderListing {
  explicit FolderListing(const std::string& folder) : dir(opendir(folder.c_str())) {}
  ~FolderListing() {
    if (dir != nullptr) closedir(dir);
  }
  DIR* dir;
};

bool IsRealFolder(const std::string& path, const dirent* entry) {
  if (entry->d_type == DT_DIR) return true;
  if (entry->d_type != DT_UNKNOWN) return false;
  struct stat status;
  // lstat: a link to a folder is not followed, so links cannot make a loop.
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool FileExists(const char* path) {
  VYR_TRACE(path);
  FILE* file = fopen(path, "r");
  if (file == nullptr) return false;
  fclose(file);
  return true;
}

uint32_t FileSize(const char* path) {
  VYR_TRACE(path);
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return 0;
  long size = -1;
  struct stat status;
  const bool folder = fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
  if (!folder && fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  fclose(file);
  return size < 0 ? 0 : static_cast<uint32_t>(size);
}

bool FileReadAll(const char* path, uint8_t** bytes, uint32_t* size, utilMemoryCategory category) {
  VYR_TRACE(path, category);
  *bytes = nullptr;
  *size = 0;
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return false;
  // A folder opens too, but its size is no byte count.
  struct stat status;
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) {
    fclose(file);
    return false;
  }
  const uint32_t length = FileSize(path);
  uint8_t* block = nullptr;
  if (length > 0) VYR_MALLOC(block, length, category);
  const bool read = length == 0 || (block != nullptr && fread(block, 1, length, file) == length);
  fclose(file);
  if (!read) {
    VYR_FREE(block, category);
    return false;
  }
  *bytes = block;
  *size = length;
  return true;
}

bool FileIsReadOnly(const char* path) {
  VYR_TRACE(path);
  struct stat status;
  if (stat(path, &status) != 0) return false;
  return (status.st_mode & S_IWUSR) == 0;
}

bool FileNameMatchesSuffix(const char* name, const char* suffix) {
  size_t nameLength = strlen(name);
  size_t suffixLength = strlen(suffix);
  if (suffixLength == 0) return true;
  if (suffixLength >= nameLength) return false;
  const char* tail = name + nameLength - suffixLength;
  for (size_t i = 0; i < suffixLength; ++i) {
    if (suffix[i] == '?') continue;
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(suffix[i]) != upper(tail[i])) return false;
  }
  return true;
}

void FileSearch(const char* folder, const char* suffix, const FileSearchCallback& callback,
                bool announceFolders) {
  VYR_TRACE(folder, suffix, announceFolders);
  std::string base = folder;
  if (base.empty() || base.back() != '/') base += '/';
  utilTrackedPtr<FolderListing> listing(VYR_NEW(FolderListing, base));
  if (announceFolders) callback(base.c_str(), 1);
  if (listing->dir == nullptr) return;
  while (const dirent* entry = readdir(listing->dir)) {
    std::string path = base + entry->d_name;
    if (entry->d_name[0] != '.' && IsRealFolder(path, entry)) {
      FileSearch((path + "/").c_str(), suffix, callback, announceFolders);
    } else if (FileNameMatchesSuffix(entry->d_name, suffix)) {
      callback(path.c_str(), 0);
    }
  }
}
