// How [New - Objects] says what an added object type changes in the type it
// clones: each field is compared with the base's, and each form of option
// writes only what differs. A single value is written when it differs; a
// group writes its members that differ; a fixed list is written whole when
// any of its values differs; a conversion slot writes its new object, its
// sound and its action as three parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ObjectDefinition.h"
#include "data/ObjectDefinitionFlags.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"

class VyrModule;

// One value as the file writes the added type's, and whether the base's differs.
struct SMTValue {
  std::string text;
  bool differs;
};

// A member of an option, written "NAME:value"; a member without a name is
// written as its value alone.
struct SMTMember {
  const char* name;
  SMTValue value;
};
using SMTMembers = std::vector<SMTMember>;

// An added object type beside the type it clones.
class SMTObjectPair {
 public:
  SMTObjectPair(const VyrModule& module, const ObjectDefinition& type, const ObjectDefinition& base)
      : module_(module), type_(type), base_(base) {}

  const VyrModule& Module() const { return module_; }
  const ObjectDefinition& Type() const { return type_; }
  const ObjectDefinition& Base() const { return base_; }

  // The value get reads from a definition, written as text(value).
  template <typename Get, typename Text>
  SMTValue Compare(Get get, Text text) const {
    const auto own = get(type_);
    return {text(own), !(own == get(base_))};
  }

  template <typename T>
  SMTValue Number(T ObjectDefinition::*field) const {
    return Compare([field](const ObjectDefinition& o) { return o.*field; },
                   [](T value) { return std::to_string(value); });
  }
  template <typename T, size_t N>
  SMTValue Number(T (ObjectDefinition::*field)[N], size_t index) const {
    return Compare([field, index](const ObjectDefinition& o) { return (o.*field)[index]; },
                   [](T value) { return std::to_string(value); });
  }
  // TRUE or FALSE: differs when one is set and the other is not.
  template <typename T>
  SMTValue Flag(T ObjectDefinition::*field) const {
    return Compare([field](const ObjectDefinition& o) { return o.*field != 0; },
                   [](bool set) { return std::string(SMTTrueFalse(set)); });
  }
  SMTValue Flag(int flag) const {
    return Compare([flag](const ObjectDefinition& o) { return HasFlag(o, flag); },
                   [](bool set) { return std::string(SMTTrueFalse(set)); });
  }
  // The unique ID of the entry a reference names.
  SMTValue Ref(SMTRef kind, int16_t ObjectDefinition::*field) const {
    return Compare([field](const ObjectDefinition& o) { return o.*field; },
                   [this, kind](int16_t number) { return SMTSafeId(module_, kind, number); });
  }
  template <size_t N>
  SMTValue Ref(SMTRef kind, int16_t (ObjectDefinition::*field)[N], size_t index) const {
    return Compare([field, index](const ObjectDefinition& o) { return (o.*field)[index]; },
                   [this, kind](int16_t number) { return SMTSafeId(module_, kind, number); });
  }
  SMTValue Bitmap(int array, int slot) const;
  // Whether the bitmap of the slot differs, for a value that stands for several slots.
  bool BitmapDiffers(int array, int slot) const;

 private:
  const VyrModule& module_;
  const ObjectDefinition& type_;
  const ObjectDefinition& base_;
};

// Marks every member as differing when any does: the members go together.
SMTMembers SMTWhole(SMTMembers members);
bool SMTAnyDiffers(const SMTMembers& members);

// The option forms. Each appends KEY=(...) and end when the option is
// written, and answers whether it was.
bool SMTSingleOption(std::string& line, const char* key, const SMTValue& value,
                     const char* end = "\t");
bool SMTGroupOption(std::string& line, const char* key, const SMTMembers& members,
                    const char* end = "\t");
bool SMTFixedListOption(std::string& line, const char* key, const SMTMembers& members,
                        const char* end = "\t");
// KEY=(the members that differ), whether or not any does.
void SMTAppendGroup(std::string& line, const char* key, const SMTMembers& members, const char* end);

// A conversion slot as CONVERT_EVENT=(...), written when any of its values differs.
void SMTObjectConvert(const SMTObjectPair& pair, std::string& line, const char* key, int slot);
