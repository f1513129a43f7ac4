/*
 * Looks object types up in the catalogue's records and gives the unique IDs and kind words that
 * trial texts are written with. Numbers go through TrialTypeOf, where one out of range becomes
 * null, so a single pointer test covers both a bad number and an empty record. Where there is no
 * type or no text for its ID, the result is an empty string, which the role lookup takes as
 * nothing to lay.
 */
#include "game/world/harness/WorldTrialCatalogue.h"

#include <iterator>

#include "module/save/VyrModuleFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialCatalogue")

namespace {

// The kinds of object types end with clouds, the stand-ins follow: a kind
// added among them needs its word below and is given to the actions.
static_assert(ObjectKindOperatedBy == TrialLastKind + 1, "a new kind of object type needs its trials");

struct KindWord {
  int32_t kind;
  const char* word;
};
constexpr KindWord KindWordTable[] = {{0, ""},
                                      {ObjectKindMonster, "MONSTERS"},
                                      {ObjectKindDoor, "DOORS"},
                                      {ObjectKindFloor, "FLOOR_ITEMS"},
                                      {ObjectKindWall, "WALL_ITEMS"},
                                      {ObjectKindStandard, "STANDARDS"},
                                      {ObjectKindSpell, "SPELLS"},
                                      {ObjectKindCloud, "CLOUDS"},
                                      {TrialItself, "ITSELF"}};
// Runs at compile time, because TrialKindWord uses the kind as the index: row 5 must hold kind 5,
// and the last row TrialItself. A row moved or left out stops the build.
constexpr bool EveryKindHasItsWord() {
  if (std::size(KindWordTable) != static_cast<size_t>(TrialItself + 1)) return false;
  for (size_t kind = 0; kind < std::size(KindWordTable); ++kind) {
    if (KindWordTable[kind].kind != static_cast<int32_t>(kind)) return false;
  }
  return true;
}
static_assert(EveryKindHasItsWord(), "KindWordTable holds every kind, each at its number");

}  // namespace

// The index is not checked here, so the kind must lie from 0 to TrialItself.
const char* TrialKindWord(int32_t kind) { return KindWordTable[kind].word; }

std::string TrialIdText(const VyrData& data, int16_t uniqueId) {
  return utilTextOrEmpty(RegistryText(data, uniqueId));
}

const ObjectDefinition* TrialTypeOf(const VyrData& data, int16_t number) {
  return number >= 0 && number < data.objects.count ? data.objects.records[number] : nullptr;
}

std::string TrialTypeId(const VyrData& data, int16_t number) {
  const ObjectDefinition* type = TrialTypeOf(data, number);
  return type != nullptr ? TrialIdText(data, type->uniqueId) : "";
}

int16_t TrialFirstWithRole(const VyrData& data, int32_t kind, ObjectRole role) {
  VYR_TRACE(kind);
  for (int16_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = TrialTypeOf(data, number);
    // A type without an ID text could not be named in an item's line, so it is passed over even
    // when its kind and role fit.
    if (type != nullptr && type->kind == kind && HasRole(&data, type, role) &&
        !TrialIdText(data, type->uniqueId).empty()) {
      return number;
    }
  }
  return -1;
}
