// Small file-system queries.
#pragma once

#include <cstdint>
#include <functional>

#include "support/utilMemory.h"

bool FileExists(const char* path);
// 0 when the file cannot be opened.
uint32_t FileSize(const char* path);
// False for a path that does not exist.
bool FileIsReadOnly(const char* path);
// The whole file as one tracked block of the category (null for an empty
// file); false, with null and 0, when it cannot be opened or read.
bool FileReadAll(const char* path, uint8_t** bytes, uint32_t* size, utilMemoryCategory category);

// Called with (path, isFolder): folders as "folder/" when announced, files as folder + name.
using FileSearchCallback = std::function<void(const char* path, int isFolder)>;
// Walks folder and its subfolders (not those whose name begins with '.') and
// reports each name that ends in suffix: upper-case comparison, '?' matches
// any character, the suffix must be shorter than the name.
void FileSearch(const char* folder, const char* suffix, const FileSearchCallback& callback,
                bool announceFolders);
bool FileNameMatchesSuffix(const char* name, const char* suffix);
