/*
 * Turns the comparison of an added type with its base into option text at the end of a line. The
 * forms decide from the differs flags the members already carry, and don't look at the definitions
 * again. A fixed list is a group whose flags were first made equal, and a conversion slot uses the
 * same step for its action alone before writing one group.
 */
#include "editor/textwriter/VyrTextWriterObjectOptions.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterObjectOptions")

namespace {

// A null name marks a bare value: name SIZE with text SMALL gives SIZE:SMALL, no name gives SMALL.
std::string MemberText(const SMTMember& member) {
  return member.name != nullptr ? std::string(member.name) + ":" + member.value.text
                                : member.value.text;
}

}  // namespace

SMTValue SMTObjectPair::Bitmap(int array, int slot) const {
  return Compare([array, slot](const ObjectDefinition& o) { return o.bitmaps[array][slot]; },
                 [this](int16_t number) { return SMTSafeId(module_, SMTRef::Bitmap, number); });
}

bool SMTObjectPair::BitmapDiffers(int array, int slot) const {
  return type_.bitmaps[array][slot] != base_.bitmaps[array][slot];
}

// The flag is worked out before the loop overwrites the members. The list is taken by value, so
// the caller's own flags stay as they were.
SMTMembers SMTWhole(SMTMembers members) {
  const bool differs = SMTAnyDiffers(members);
  for (SMTMember& member : members) member.value.differs = differs;
  return members;
}

bool SMTAnyDiffers(const SMTMembers& members) {
  for (const SMTMember& member : members) {
    if (member.value.differs) return true;
  }
  return false;
}

bool SMTSingleOption(std::string& line, const char* key, const SMTValue& value, const char* end) {
  if (!value.differs) return false;
  line += std::string(key) + "=(" + value.text + ")" + end;
  return true;
}

void SMTAppendGroup(std::string& line, const char* key, const SMTMembers& members,
                    const char* end) {
  std::string list;
  for (const SMTMember& member : members) {
    if (!member.value.differs) continue;
    // Tests the text so far and not the index, because members that don't differ are skipped and
    // the first one written may stand anywhere in the list.
    if (!list.empty()) list += ',';
    list += MemberText(member);
  }
  line += std::string(key) + "=(" + list + ")" + end;
}

bool SMTGroupOption(std::string& line, const char* key, const SMTMembers& members,
                    const char* end) {
  if (!SMTAnyDiffers(members)) return false;
  SMTAppendGroup(line, key, members, end);
  return true;
}

bool SMTFixedListOption(std::string& line, const char* key, const SMTMembers& members,
                        const char* end) {
  // After SMTWhole the members differ together or not at all, so the group's filter drops none of
  // them and bare values keep their positions.
  return SMTGroupOption(line, key, SMTWhole(members), end);
}

void SMTObjectConvert(const SMTObjectPair& pair, std::string& line, const char* key, int slot) {
  VYR_TRACE(key, slot);
  auto ref = [&](SMTRef kind, int16_t ConversionRecord::*field) {
    return pair.Compare(
        [slot, field](const ObjectDefinition& o) { return o.conversions[slot].*field; },
        [&pair, kind](int16_t number) { return SMTSafeId(pair.Module(), kind, number); });
  };
  const SMTValue strength =
      pair.Compare([slot](const ObjectDefinition& o) { return o.conversions[slot].strength; },
                   [](int32_t value) { return std::to_string(value); });
  // These two are written independently of each other and of the action. If just the strength
  // changes, to 9, the option holds the four ACTION members, ending in ACTION_STRENGTH:9, and
  // neither NEW_OBJECT nor SOUND.
  SMTMembers members = {
      {"NEW_OBJECT", ref(SMTRef::Object, &ConversionRecord::newObject)},
      {"SOUND", ref(SMTRef::Sound, &ConversionRecord::sound)},
  };
  // The action goes with its objects and strength.
  for (SMTMember& member : SMTWhole({
           {"ACTION", ref(SMTRef::Action, &ConversionRecord::action)},
           {"ACTION_OBJECT1", ref(SMTRef::Object, &ConversionRecord::actionObject1)},
           {"ACTION_OBJECT2", ref(SMTRef::Object, &ConversionRecord::actionObject2)},
           {"ACTION_STRENGTH", strength},
       })) {
    members.push_back(member);
  }
  SMTGroupOption(line, key, members);
}
