// Triggers, the wiring of a dungeon: a floor or wall item that is worked
// fires its trigger, which rolls its probability, tests its condition, may
// shift the place of the firing and applies its operation to up to eight
// targets, at once or through the delayed trigger queue kept in the module
// (WorldTriggerQueue.h). Each target reacts by its type: relay, counter,
// action, information screen, door, wall state, sound, music (and the
// targets of WorldTriggerTargets.h).
#pragma once

#include <cstdint>

#include "module/VyrModuleTriggerRecords.h"

// The trigger a floor or wall item holds; null for none and for any other
// item.
TriggerRecord* FittingTrigger(int16_t item);

// Fires the trigger of a floor or wall item; activated false for a
// deactivation. The largest result of the operations applied, 0 for none.
// Nested firings stop at ActivateTriggerDepthCap (WorldDepthCaps.h).
int32_t ActivateTrigger(int16_t item, const TriggerSource& source, bool activated);
// One firing for the acting member; only ActivateTrigger calls it.
int32_t ActivateTrigger2(int16_t item, const TriggerSource& source, bool activated);
// One operation on one target: at once when delay is 0, else queued.
int32_t TriggerTarget(int16_t target, const TriggerSource& source, uint8_t operation,
                      uint8_t switchState, int16_t delay);
// The behaviour of a target for a queue kind (TriggerQueueKind), as a due
// node runs it: the destroy kind takes only the target, the action kind
// uses action slot 0. 0 for an unknown kind.
int32_t TriggerBehaviour(uint8_t kind, int16_t target, const TriggerSource& source,
                         uint8_t operation, uint8_t switchState);

// A switch byte worked by a target operation: ACTIVATE makes it 0,
// DEACTIVATE 1, TOGGLE flips it; other operations leave it.
void WorkSwitchByte(uint8_t& byte, uint8_t operation);

// --- Target behaviours ------------------------------------------------------
int32_t TriggerRelay(int16_t item, const TriggerSource& source, uint8_t operation,
                     uint8_t switchState);
int32_t TriggerCounter(int16_t item, const TriggerSource& source, uint8_t operation,
                       uint8_t switchState);
// slot: the wall item's action slot 0-7.
int32_t TriggerAction(int16_t item, const TriggerSource& source, uint8_t operation, int32_t slot);
// Whether the action of the wall item's slot hands its handler the acting
// member (ActionSlotTakesMember): its work is for that member alone.
bool TriggerActionTakesMember(int16_t item, int32_t slot);
int32_t TriggerInfoScreen(int16_t item, const TriggerSource& source, uint8_t operation);
int32_t TriggerDoor(int16_t item, uint8_t operation);
int32_t TriggerItemState(int16_t item, uint8_t operation);
int32_t TriggerSound(int16_t item, uint8_t operation);
int32_t TriggerMusic(int16_t item, uint8_t operation);
