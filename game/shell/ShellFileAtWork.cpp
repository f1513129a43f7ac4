/*
 * Keeps the nested marks in a fixed array, with a depth that the constructor raises and the
 * destructor sets back, so marks must end in the reverse order of their making.
 */
#include "game/shell/ShellFileAtWork.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellFileAtWork")

namespace {

// Loads nest (a saved game over its module, inside a tool's run) but never
// deeply; a mark deeper than this is not kept.
constexpr int deepest = 8;
FileAtWorkMark marks[deepest];
int depth = 0;

}  // namespace

FileAtWork::FileAtWork(const char* path, FileAtWorkTold told)
    : level_(depth), path_(path != nullptr && *path != '\0' ? path : nullptr) {
  VYR_TRACE(path);
  const int kept = depth < deepest ? depth : deepest;
  const bool covered = kept > 0 && marks[kept - 1].told == FileAtWorkTold::Covering;
  if (covered) path_ = marks[kept - 1].path;
  if (depth < deepest) marks[depth] = FileAtWorkMark{path_, covered ? FileAtWorkTold::Covering : told};
  // Counts past the kept marks too: at depth 10 the search still starts at index 7, and unwinding
  // stays even.
  ++depth;
}

const char* FileAtWork::Told() const { return path_ != nullptr ? path_ : ""; }

FileAtWork::~FileAtWork() {
  VYR_TRACE();
  depth = level_;
}

FileAtWorkMark InnermostFileAtWork() {
  VYR_TRACE();
  for (int at = (depth < deepest ? depth : deepest) - 1; at >= 0; --at) {
    // A covering mark without a path still ends the search, so no outer file is named in its
    // place.
    if (marks[at].path != nullptr || marks[at].told == FileAtWorkTold::Covering) return marks[at];
  }
  return FileAtWorkMark{};
}

const char* FileAtWorkText() {
  VYR_TRACE();
  const FileAtWorkMark innermost = InnermostFileAtWork();
  return innermost.path != nullptr && innermost.told != FileAtWorkTold::WithoutText ? innermost.path : "";
}
