// What the trial dungeons' files look up in the catalogue: an object type by
// number, its unique ID, the first type of a kind with a role, and the
// words that name a kind in a trial's ID and a held object's name.
#pragma once

#include <cstdint>
#include <string>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"

// The kinds of object types trials are made of and given; besides them,
// the trial itself (given its own type).
constexpr int32_t TrialFirstKind = ObjectKindMonster;
constexpr int32_t TrialLastKind = ObjectKindCloud;
constexpr int32_t TrialItself = TrialLastKind + 1;

// The kind's word ("MONSTERS"...; "ITSELF" for TrialItself).
const char* TrialKindWord(int32_t kind);

std::string TrialIdText(const VyrData& data, int16_t uniqueId);
// Null for a number outside the catalogue.
const ObjectDefinition* TrialTypeOf(const VyrData& data, int16_t number);
// Empty for none.
std::string TrialTypeId(const VyrData& data, int16_t number);
// The first type of the kind with the role and a unique ID; -1 for none.
int16_t TrialFirstWithRole(const VyrData& data, int32_t kind, ObjectRole role);
