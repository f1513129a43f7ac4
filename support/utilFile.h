// Small file-system queries.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "support/utilMemory.h"

// Closes a file a std::unique_ptr owns.
struct utilFileCloser {
  void operator()(FILE* file) const { fclose(file); }
};

// Whether the file is there to be read; asked without opening it.
bool FileExists(const char* path);
// 0 when the file cannot be opened or is no regular file.
uint32_t FileSize(const char* path);
// False for a path that does not exist.
bool FileIsReadOnly(const char* path);
// Whether both paths name one existing file, by its device and inode, so
// that a second path or a link to it counts; false when either is missing.
bool FileIsSameFile(const char* a, const char* b);
// The whole file as one tracked block of the category (null for an empty
// file): the one reader of whole files. False, with null and 0, when it
// cannot be opened or read, is a folder, or holds more than limit bytes.
bool FileReadAll(const char* path, uint8_t** bytes, uint32_t* size, utilMemoryCategory category,
                 uint32_t limit = UINT32_MAX);
// The same for a file that must be a regular file, as the files a dungeon
// text names: anything else (a FIFO, a device, a socket, a folder, or a
// link to one) is refused without waiting on it or reading it.
bool FileReadAllRegular(const char* path, uint8_t** bytes, uint32_t* size, utilMemoryCategory category,
                        uint32_t limit = UINT32_MAX);
// A regular file opened for binary reading without waiting on it; null for
// anything else (a FIFO, a device, a socket, a folder, or a link to one).
FILE* FileOpenRegular(const char* path);
// A 64-bit digest (FNV-1a) of bytes, continuing digest (FileDigestStart
// to begin): what tells one file's bytes from another's, two files alike
// by chance once in 2^64. Not proof against a file made to match.
constexpr uint64_t FileDigestStart = 0xcbf29ce484222325u;
uint64_t FileDigestAdd(uint64_t digest, const void* bytes, size_t n);
// The digest of a regular file's bytes, read in pieces with nothing
// allocated; false when it cannot be opened (missing, or no regular file)
// or read.
bool FileDigestOf(const char* path, uint64_t* digest);
// Whether path names a regular file (following links).
bool FileIsRegular(const char* path);
// What stands at a path, links followed, told apart before anything opens
// it: Unknown when the system does not say (no permission to look).
enum class FileKind { Missing, Regular, Folder, Fifo, Device, Socket, Other, LinkToNothing, LinkLoop, Unknown };
// *link (may be null): the path itself is a symbolic link.
FileKind FileKindOf(const char* path, bool* link = nullptr);
// The same into a string, for texts that are read whole.
bool FileReadAllText(const char* path, std::string* text);

// Called with (path, isFolder): folders as "folder/" when announced, files as folder + name.
using FileSearchCallback = std::function<void(const char* path, int isFolder)>;
// Walks folder and its subfolders (not those whose name begins with '.') and
// reports each name that ends in suffix: upper-case comparison, '?' matches
// any character, the suffix must be shorter than the name.
void FileSearch(const char* folder, const char* suffix, const FileSearchCallback& callback,
                bool announceFolders);
bool FileNameMatchesSuffix(const char* name, const char* suffix);
