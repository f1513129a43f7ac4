/*
 * Finds whole-line section headers in a dungeon text and inserts new lines right below them. The
 * items go in first, so that an items header exists for a new types section to stand before. Each
 * position is looked up just before its insertion, since inserting shifts the text.
 */
#include "game/world/harness/WorldTrialTextSplice.h"

#include "module/parse/VyrModuleSectionKeys.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialTextSplice")

namespace {

// Where a line after the section's header starts; npos when the text has
// no such header.
size_t AfterHeader(const std::string& text, DungeonSection section) {
  const std::string header = SectionHeaders[section];
  for (size_t at = text.find(header); at != std::string::npos; at = text.find(header, at + 1)) {
    // A header counts only when it fills its line; a match inside a longer line is passed over.
    if (at != 0 && text[at - 1] != '\n') continue;
    const size_t end = at + header.size();
    if (end < text.size() && text[end] != '\n' && text[end] != '\r') continue;
    const size_t next = text.find('\n', end);
    return next == std::string::npos ? text.size() : next + 1;
  }
  return std::string::npos;
}

size_t HeaderAt(const std::string& text, DungeonSection section) {
  const size_t after = AfterHeader(text, section);
  return after == std::string::npos ? after : text.rfind(SectionHeaders[section], after);
}

}  // namespace

std::string WorldTrialSplicedText(std::string text, const std::string& types,
                                  const std::string& items) {
  VYR_TRACE(types.size(), items.size());
  // Without this line end, a header appended below would not start a line and AfterHeader would
  // miss it.
  if (!text.empty() && text.back() != '\n') text += "\n";
  // The items first: a new types section goes before them.
  const size_t itemsAt = AfterHeader(text, SectionItems);
  if (itemsAt == std::string::npos) {
    text += std::string(SectionHeaders[SectionItems]) + "\n" + items;
  } else {
    text.insert(itemsAt, items);
  }
  const size_t typesAt = AfterHeader(text, SectionNewObjects);
  if (typesAt != std::string::npos) {
    text.insert(typesAt, types);
  } else {
    // The branch above left an items header in the text, so HeaderAt finds one here.
    text.insert(HeaderAt(text, SectionItems),
                std::string(SectionHeaders[SectionNewObjects]) + "\n" + types);
  }
  return text;
}
