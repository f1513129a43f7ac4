// The records an item's dialog starts from when the item has none yet (the
// trigger of the trigger dialogs, the teleporter of the teleporter dialog),
// and what random content gives a new item so that its line is written and
// read back like an item the author placed and confirmed.
#pragma once

#include <cstdint>

#include "module/VyrModuleTriggerRecords.h"

class VyrData;
class VyrModule;

// Operated by nothing, on the trigger only, from any direction, no action,
// no targets, no sound, at once, always, the plain condition.
TriggerRecord EditStartTrigger();
// The trigger of a relay, counter or mirror, whose line carries no
// operated-by: as EditStartTrigger, but operated by everything ("ALL"), as
// the reader gives such a line's trigger.
TriggerRecord EditStartTriggerWithoutOpBy(const VyrData& data);
// Operated by nothing, no sound, no turn, always, to the cell given (stored form).
TeleporterRecord EditStartTeleporter(uint8_t x, uint8_t y, uint8_t level);

// A new random item on the cell given (stored form) gets what its dialog
// needs before it confirms and the reader before it accepts the line: a
// floor trigger or teleporter the record its dialog starts from, operated by
// the party, the teleporter leading to the item's own cell; a monster
// generator makes groups of one; a relay or counter the trigger its dialog's
// first OK makes (operated by everything, no action, no targets); a shooter
// the lowest strength its line carries. What random content cannot choose
// (the generator's monster, a shop counter's shop, a shooter's missile)
// stays for the author, and Verify names it.
void EditCompleteRandomItem(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level);
