// The party of the running game, and whether one of its members lives.
#pragma once

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleRecordChecks.h"

inline PartyRecord* Party() { return GameModule != nullptr ? &GameModule->party : nullptr; }
