/*
 * Proves while compiling that the section table is complete, and gives lookups that miss at run
 * time a traced fallback answer.
 */
#include "module/VyrModuleGraphicsKeys.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrModuleGraphicsKeys")

namespace {

// Each graphics section once.
constexpr bool EverySectionOnce() {
  for (int section = SectionGraphicsMenus; section <= SectionGraphicsMisc; ++section) {
    int seen = 0;
    for (const GraphicsSectionKeys& keys : GraphicsSections) seen += keys.section == section ? 1 : 0;
    if (seen != 1) return false;
  }
  // With each section found once, an equal count rules out a row for a section outside the range.
  return static_cast<int>(std::size(GraphicsSections)) == SectionGraphicsMisc - SectionGraphicsMenus + 1;
}
static_assert(EverySectionOnce());

}  // namespace

int GraphicsKeyNotFound(const char* key) {
  VYR_TRACE(key);
  return -1;
}

const GraphicsSectionKeys& GraphicsSectionNotFound(DungeonSection section) {
  VYR_TRACE(section);
  return GraphicsSections[0];
}
