// The floor types the editor shows and edits as lights: any of the three
// light flags. The tile pane's text gives them a strength, the tile tree
// gives them no children and the item dialogs' table opens the light dialog
// for them. The text writer is not among these readers: it writes a strength
// only for the strength fitting, the one flag for which the reader reads it.
#pragma once

#include "data/ObjectDefinitionFlags.h"
#include "data/ObjectRoles.h"

constexpr int EditFloorLightFlags[] = {FlagStrengthFitting, RoleDefinition(ObjectRole::Luminous).indices[0],
                                       RoleDefinition(ObjectRole::Light).indices[0]};

// Whether the floor type has any of the light flags.
inline bool EditIsFloorLight(const ObjectDefinition& object) { return HasAnyFlag(object, EditFloorLightFlags); }
