/*
 * Each function only traces its call and touches no data, so repeated calls in any order change
 * nothing.
 */
#include "game/shell/ShellDiscovery.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellDiscovery")

void FreeSaveMenuItems() { VYR_TRACE(); }

void FreeSavePortraits() { VYR_TRACE(); }

void FreeSaveFiles() { VYR_TRACE(); }

void FreePortFiles() { VYR_TRACE(); }

void FreeColsFiles() { VYR_TRACE(); }

void FreeModuleFiles() { VYR_TRACE(); }

void EmptySaveSlots() { VYR_TRACE(); }

void FreeSaveSlots() { VYR_TRACE(); }
