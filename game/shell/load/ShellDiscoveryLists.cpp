/*
 * Copies and frees the tracked texts of the lists, takes the folder from a path, counts what a
 * search will meet and opens a found file as a bundle. The count comes first and sizes the array
 * that a second search fills.
 */
#include "game/shell/load/ShellDiscoveryLists.h"

#include "game/shell/ShellTerminalError.h"
#include "support/utilFile.h"

VYR_TRACE_MODULE("ShellDiscoveryLists")

char* DiscoveryCopyText(const char* text) {
  char* copy = nullptr;
  if (text != nullptr) VYR_STRALLOC(copy, text, DiscoveryCategory);
  return copy;
}

void DiscoveryFreeText(char*& text) {
  if (text != nullptr) VYR_FREE(text, DiscoveryCategory);
}

std::string DiscoveryFolderOf(const char* path) {
  const std::string whole = path;
  const size_t last = whole.find_last_of("/\\");
  return last == std::string::npos ? std::string() : whole.substr(0, last + 1);
}

int32_t DiscoveryCount(const char* folder, const char* suffix, bool announceFolders) {
  VYR_TRACE(folder, suffix, announceFolders);
  int32_t count = 0;
  FileSearch(
      folder, suffix, [&count](const char*, int) { ++count; }, announceFolders);
  return count;
}

DiscoveryBundle::DiscoveryBundle(const char* path) : atWork_(path) {
  VYR_TRACE(path);
  result_ = bundle_.Create(path);
  // Other failures stay in result_; Identifier() then gives null, and a search can pass the file
  // over.
  if (result_ == utilBOutOfMemory) TerminalError(TerminalOutOfMemory, path);
}
