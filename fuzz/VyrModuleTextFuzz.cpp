// Substitutes placeholders in an arbitrary text for a party whose members'
// names come from the input too: every text must end and fit the buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrModuleTextFuzz")

namespace {

VyrModule* MakeModule() {
  VyrData* catalogue = VYR_NEW(VyrData, VyrDataNullHost::Callbacks());
  VyrModule* module = VYR_NEW(VyrModule, catalogue, uint8_t{1});
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    CharacterRecord* member = nullptr;
    VYR_MALLOC(member, sizeof(CharacterRecord), VyrCategoryCharacter);
    memset(member, 0, sizeof(CharacterRecord));
    member->health = 10 * (slot + 1);
    module->party.members[slot] = member;
  }
  module->party.leader = module->party.members[0];
  module->party.hasLeader = 1;
  return module;
}

}  // namespace

// The input is up to four names, each ended by a newline, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static VyrModule* module = MakeModule();
  std::string input(reinterpret_cast<const char*>(bytes), size);
  input = input.c_str();  // a text ends at its first NUL
  size_t at = 0;
  for (CharacterRecord* member : module->party.members) {
    VYR_FREE(member->name, VyrCategoryCharacter);
    const size_t end = input.find('\n', at);
    if (end == std::string::npos) continue;
    VYR_STRALLOC(member->name, input.substr(at, end - at).c_str(), VyrCategoryCharacter);
    at = end + 1;
  }
  const std::string text = input.substr(at);
  std::vector<char> out(TextSubstituteCapacity + 1, '\x7f');
  module->TextSubstitute(out.data(), text.c_str(), 0, false);
  if (out[TextSubstituteCapacity] != '\x7f') abort();
  if (memchr(out.data(), '\0', TextSubstituteCapacity) == nullptr) abort();
  return 0;
}
