/*
 * Answers questions about paths, reads whole files into tracked memory, digests them and walks
 * folder trees. The readers come in two kinds: FileReadAll opens whatever is at the path, while
 * FileOpenRegular checks for a regular file both before and after opening, and FileSize,
 * FileReadAllRegular and FileDigestOf build on it. Both whole-file readers share ReadToEnd, which
 * hands the caller a block to free under the same category. FileSearch calls itself for each
 * subfolder and reports through the callback.
 */
#include "support/utilFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilFile")

namespace {

// Owns one open directory listing.
struct FolderListing {
  explicit FolderListing(const std::string& folder) : dir(opendir(folder.c_str())) {}
  ~FolderListing() {
    // opendir gives null for a folder that cannot be opened, and closedir must not be given that.
    if (dir != nullptr) closedir(dir);
  }
  DIR* dir;
};

bool IsRealFolder(const std::string& path, const dirent* entry) {
  // The type in the listing spares a call for each entry. Some file systems answer DT_UNKNOWN, and
  // only then is the path itself asked.
  if (entry->d_type == DT_DIR) return true;
  if (entry->d_type != DT_UNKNOWN) return false;
  struct stat status;
  // lstat: a link to a folder is not followed, so links cannot make a loop.
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool FileExists(const char* path) {
  VYR_TRACE(path);
  // Asked of the file system, not by opening it: opening a FIFO waits for a
  // writer, so a save slot that is one hung the game for good.
  return access(path, R_OK) == 0;
}

uint32_t FileSize(const char* path) {
  VYR_TRACE(path);
  // Only a regular file has a size; a FIFO is not waited on.
  FILE* file = FileOpenRegular(path);
  if (file == nullptr) return 0;
  // Stays -1 when the seek fails, so that failure also ends as 0.
  long size = -1;
  if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  fclose(file);
  return size < 0 ? 0 : static_cast<uint32_t>(size);
}

namespace {

// Reads the open file to its end into a tracked block.
bool ReadToEnd(FILE* file, uint8_t** bytes, uint32_t* size, utilMemoryCategory category, uint32_t limit) {
  VYR_TRACE(category, limit);
  // A folder opens too, but holds no bytes to read.
  struct stat status;
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) return false;
  // Read to the end rather than to the size asked first: a pipe has none,
  // and a file may change in between.
  std::vector<uint8_t> content;
  // The size only saves regrowing the vector; what is actually read decides the result. The
  // reservation is held to limit, so a huge file does not claim memory it would be refused anyway.
  if (S_ISREG(status.st_mode) && status.st_size > 0) {
    content.reserve(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(status.st_size), limit)));
  }
  uint8_t chunk[65536];
  size_t got = 0;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) {
    // The content never exceeds limit, so the subtraction cannot wrap. With a limit of 100000 and
    // a first chunk of 65536, at most 34464 more bytes are accepted.
    if (got > limit - content.size()) return false;
    content.insert(content.end(), chunk, chunk + got);
  }
  // fread gives 0 both at the end and on an error; only ferror tells a short read from a whole
  // file.
  if (ferror(file) != 0) return false;
  // An empty file succeeds with the null and 0 the callers set beforehand.
  if (content.empty()) return true;
  uint8_t* block = nullptr;
  VYR_MALLOC(block, content.size(), category);
  if (block == nullptr) return false;
  memcpy(block, content.data(), content.size());
  *bytes = block;
  *size = static_cast<uint32_t>(content.size());
  return true;
}

}  // namespace

bool FileReadAll(const char* path, uint8_t** bytes, uint32_t* size, utilMemoryCategory category,
                 uint32_t limit) {
  VYR_TRACE(path, category, limit);
  *bytes = nullptr;
  *size = 0;
  std::unique_ptr<FILE, utilFileCloser> file(fopen(path, "rb"));
  return file != nullptr && ReadToEnd(file.get(), bytes, size, category, limit);
}

FILE* FileOpenRegular(const char* path) {
  VYR_TRACE(path);
  // Looked at before it is opened, and opened without waiting: a FIFO
  // would wait for a writer, a device may never end.
  if (path == nullptr || !FileIsRegular(path)) return nullptr;
  // O_NONBLOCK keeps the open from hanging if a FIFO takes the file's place after the check, and
  // O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status;
  // Asked again of the open descriptor, since the path may name something else by now.
  FILE* file = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(fd, "rb") : nullptr;
  // fdopen takes over the descriptor only when it succeeds; otherwise it must be closed here.
  if (file == nullptr) close(fd);
  return file;
}

bool FileReadAllRegular(const char* path, uint8_t** bytes, uint32_t* size, utilMemoryCategory category,
                        uint32_t limit) {
  VYR_TRACE(path, category, limit);
  *bytes = nullptr;
  *size = 0;
  std::unique_ptr<FILE, utilFileCloser> file(FileOpenRegular(path));
  return file != nullptr && ReadToEnd(file.get(), bytes, size, category, limit);
}

// Each byte is mixed in by xor and then multiplied, wrapping at 64 bits. The state is the digest
// alone, so adding "ab" and then "c" gives the same as "abc" at once; the order of bytes matters,
// the size of the pieces does not.
uint64_t FileDigestAdd(uint64_t digest, const void* bytes, size_t n) {
  constexpr uint64_t prime = 0x100000001b3u;
  const unsigned char* at = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < n; ++i) digest = (digest ^ at[i]) * prime;
  return digest;
}

bool FileDigestOf(const char* path, uint64_t* digest) {
  VYR_TRACE(path);
  std::unique_ptr<FILE, utilFileCloser> file(FileOpenRegular(path));
  if (file == nullptr) return false;
  uint64_t sum = FileDigestStart;
  unsigned char piece[16384];
  size_t n = 0;
  while ((n = fread(piece, 1, sizeof piece, file.get())) > 0) sum = FileDigestAdd(sum, piece, n);
  // A read error leaves *digest as it was, so a partial sum is not handed out.
  if (ferror(file.get()) != 0) return false;
  *digest = sum;
  return true;
}

bool FileIsRegular(const char* path) {
  VYR_TRACE(path);
  struct stat status;
  return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

FileKind FileKindOf(const char* path, bool* link) {
  VYR_TRACE(path);
  if (link != nullptr) *link = false;
  struct stat status;
  // ENOTDIR means that a part of the path before the last is no folder, so nothing can stand
  // there: it counts as missing.
  if (lstat(path, &status) != 0) return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
  const bool linked = S_ISLNK(status.st_mode);
  if (link != nullptr) *link = linked;
  // For a link, stat replaces status with that of the target, which the tests below then sort. Its
  // failure tells a link in a circle from one whose target is gone.
  if (linked && stat(path, &status) != 0) {
    if (errno == ELOOP) return FileKind::LinkLoop;
    return errno == ENOENT || errno == ENOTDIR ? FileKind::LinkToNothing : FileKind::Unknown;
  }
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  if (S_ISDIR(status.st_mode)) return FileKind::Folder;
  if (S_ISFIFO(status.st_mode)) return FileKind::Fifo;
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return FileKind::Device;
  return S_ISSOCK(status.st_mode) ? FileKind::Socket : FileKind::Other;
}

bool FileReadAllText(const char* path, std::string* text) {
  VYR_TRACE(path);
  text->clear();
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  if (!FileReadAll(path, &bytes, &size, utilMemoryCategory{0})) return false;
  if (bytes == nullptr) return true;
  // Frees the block on leaving, under the category 0 it was read with.
  const utilBlockPtr<uint8_t> owned(bytes, utilBlockFree{0});
  text->assign(reinterpret_cast<const char*>(bytes), size);
  return true;
}

bool FileIsReadOnly(const char* path) {
  VYR_TRACE(path);
  struct stat status;
  if (stat(path, &status) != 0) return false;
  // Looks at the owner's write bit alone, not at whether this process may write.
  return (status.st_mode & S_IWUSR) == 0;
}

bool FileIsSameFile(const char* a, const char* b) {
  VYR_TRACE(a, b);
  struct stat first;
  struct stat second;
  if (stat(a, &first) != 0 || stat(b, &second) != 0) return false;
  // An inode number is unique only within its device, so both must agree.
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool FileNameMatchesSuffix(const char* name, const char* suffix) {
  size_t nameLength = strlen(name);
  size_t suffixLength = strlen(suffix);
  if (suffixLength == 0) return true;
  if (suffixLength >= nameLength) return false;
  // Compares from the end: for "game.sav" and ".S?V" the tail is ".sav", where '?' passes the a
  // and the rest match in upper case.
  const char* tail = name + nameLength - suffixLength;
  for (size_t i = 0; i < suffixLength; ++i) {
    if (suffix[i] == '?') continue;
    // Only a to z are folded, so the result does not depend on the locale.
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
  // A folder is announced before its contents, and even when it could not be opened.
  if (announceFolders) callback(base.c_str(), 1);
  if (listing->dir == nullptr) return;
  while (const dirent* entry = readdir(listing->dir)) {
    std::string path = base + entry->d_name;
    // Leaving out names that begin with '.' also keeps "." and ".." from being walked, which would
    // never end. An entry not walked, such as a link to a folder, is still tested against the
    // suffix.
    if (entry->d_name[0] != '.' && IsRealFolder(path, entry)) {
      FileSearch((path + "/").c_str(), suffix, callback, announceFolders);
    } else if (FileNameMatchesSuffix(entry->d_name, suffix)) {
      callback(path.c_str(), 0);
    }
  }
}
