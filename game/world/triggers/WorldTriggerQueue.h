// The delayed trigger queue, kept in the module and saved with it: trigger
// operations waiting some ticks, each node with a copy of the firing's
// source and a snapshot of the action context. The tick empties it once.
// A node is waiting (delay above 0), due (0) or spent (below 0).
#pragma once

#include <cstdint>

#include "module/VyrModuleTriggerRecords.h"

// kind: TriggerQueueKind. Appends a node; answers 1.
int32_t AddToTriggerQueue(uint8_t kind, int16_t target, const TriggerSource& source,
                          uint8_t operation, uint8_t switchState, int16_t delay);
// Once per tick: runs the due nodes, lowers the waiting ones and frees
// the spent ones.
void EmptyTriggerQueue();
// Whether a node that is not spent targets the item.
bool IsInTriggerQueue(int16_t item);
// Marks every node that targets the item spent.
void SpendTriggerQueueNodes(int16_t item);
// The nodes keep no reference to a member who leaves the party; a node
// whose action is for that member alone is spent.
void ForgetMemberInTriggerQueue(const CharacterRecord* member);
