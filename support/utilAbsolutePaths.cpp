/*
 * Rewrites a list of path strings as absolute paths, in list order, stopping at the first that
 * fails: those before it are already changed, while it and those after it keep their text.
 */
#include "support/utilAbsolutePaths.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilAbsolutePaths")

bool utilMakePathsAbsolute(const std::vector<std::string*>& paths, const char* program) {
  VYR_TRACE(static_cast<int>(paths.size()), program);
  for (std::string* path : paths) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(*path, failed);
    if (failed) {
      std::cerr << program << ": " << *path << ": " << failed.message() << "\n";
      return false;
    }
    *path = absolute.string();
  }
  return true;
}
