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

FileAtWork::FileAtWork(const char* path, FileAtWorkTold told) : level_(depth) {
  VYR_TRACE(path);
  if (depth < deepest) marks[depth] = FileAtWorkMark{path != nullptr && *path != '\0' ? path : nullptr, told};
  ++depth;
}

FileAtWork::~FileAtWork() {
  VYR_TRACE();
  depth = level_;
}

FileAtWorkMark InnermostFileAtWork() {
  VYR_TRACE();
  for (int at = (depth < deepest ? depth : deepest) - 1; at >= 0; --at) {
    if (marks[at].path != nullptr) return marks[at];
  }
  return FileAtWorkMark{};
}

const char* FileAtWorkText() {
  VYR_TRACE();
  const FileAtWorkMark innermost = InnermostFileAtWork();
  return innermost.path != nullptr && innermost.told == FileAtWorkTold::ByPath ? innermost.path : "";
}
