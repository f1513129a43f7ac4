#include "game/world/triggers/WorldTriggerQueue.h"

#include <algorithm>
#include <cstdint>

#include "game/actions/ActionContext.h"
#include "game/world/WorldNumbers.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTriggerQueue")

namespace {

constexpr int16_t NodeSpent = -1;

bool IsSpent(const TriggerQueueNode& node) { return node.delay < 0; }

// The item number of a record of the item table; -1 for none or a pointer
// outside it.
int16_t TableIndexOf(const VyrModule& module, const ItemRecord* record) {
  if (record < module.items || record >= module.items + ItemTableSize) return -1;
  return static_cast<int16_t>(record - module.items);
}

// A record whose slot was freed while the node waited is none. A node, as
// stored, names its target by number alone, with no generation: "in use"
// is what it can ask, as the rules give it.
ItemRecord* StillInUse(const VyrModule& module, ItemRecord* record) {
  const int16_t number = TableIndexOf(module, record);
  return number > 0 && record->object != -1 ? record : nullptr;
}

// The context a due node runs in: its snapshot, with no source object, hand
// slot or holder.
void RestoreContext(const VyrModule& module, const TriggerQueueNode& node) {
  ActionContext = {node.contextMember,
                   nullptr,
                   StillInUse(module, node.contextTarget),
                   nullptr,
                   node.contextPower,
                   node.contextCharges,
                   node.contextMana,
                   node.contextTime,
                   node.contextExtra,
                   nullptr,
                   node.contextX,
                   node.contextY,
                   node.contextLevel,
                   node.contextPosition,
                   node.contextFacing};
}

// A node whose work is for its member alone: an action whose handler takes
// the member. Once its member left play, it does what the same target
// without a delay does for a gone member: nothing. It is spent then (also
// one queued after the departure), so that no stored node has to tell a
// member who left; a node of another kind goes on for no member.
bool ForMemberAlone(const VyrModule& module, const TriggerQueueNode& node) {
  const int16_t target = TableIndexOf(module, node.target);
  return node.kind == TriggerQueueAction && target > 0 && TriggerActionTakesMember(target, 0);
}

void RunDueNode(VyrModule& module, TriggerQueueNode& node) {
  VYR_TRACE(node.kind, node.operation, node.flag);
  node.delay = NodeSpent;
  const int16_t target = TableIndexOf(module, node.target);
  if (target <= 0 || node.target->object == -1) return;
  RestoreContext(module, node);
  TriggerSource source = node.source;
  source.object = StillInUse(module, source.object);
  TriggerBehaviour(node.kind, target, source, node.operation, node.flag);
  ActionContext = ActionContextValues{};
}

}  // namespace

int32_t AddToTriggerQueue(uint8_t kind, int16_t target, const TriggerSource& source,
                          uint8_t operation, uint8_t switchState, int16_t delay) {
  VYR_TRACE(kind, target, operation, switchState, delay);
  VyrModule* module = GameModule;
  if (module == nullptr || target <= 0 || target >= ItemTableSize) return 1;
  TriggerQueueNode* node = nullptr;
  VYR_MALLOC(node, sizeof(TriggerQueueNode), VyrCategoryQueue);
  if (node == nullptr) return 1;
  *node = TriggerQueueNode{};
  node->kind = kind;
  node->target = &module->items[target];
  node->operation = operation;
  node->flag = switchState;
  node->delay = delay;
  node->source = source;
  // Saved games keep no holder; a node must not point into a place that
  // may be gone when it runs.
  node->source.holderSlot = nullptr;
  const ActionContextValues& context = ActionContext;
  // A member who left play earlier in the operation is forgotten at once,
  // as FreePartyMember forgets the nodes queued before: the node outlives
  // the settle point that frees the record.
  const bool departed = IsGone(context.member);
  node->contextMember = departed ? nullptr : context.member;
  if (departed && ForMemberAlone(*module, *node)) node->delay = NodeSpent;
  node->contextTarget = context.target;
  node->contextPower = context.power;
  node->contextCharges = Narrow(context.charges);
  node->contextMana = Narrow(context.mana);
  node->contextTime = Narrow(context.time);
  node->contextExtra = Narrow(context.extra);
  node->contextX = context.x;
  node->contextY = context.y;
  node->contextLevel = context.level;
  node->contextPosition = context.position;
  node->contextFacing = context.facing;
  TriggerQueueNode** tail = &module->triggerQueue;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = node;
  return 1;
}

void EmptyTriggerQueue() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  // The next node is read before a node runs: what an earlier node appends
  // is met in this walk, what the last one appends waits for the next.
  for (TriggerQueueNode* node = module->triggerQueue; node != nullptr;) {
    TriggerQueueNode* next = node->next;
    if (node->delay == 0) {
      RunDueNode(*module, *node);
    } else if (node->delay > 0) {
      --node->delay;
    }
    node = next;
  }
  for (TriggerQueueNode** link = &module->triggerQueue; *link != nullptr;) {
    TriggerQueueNode* node = *link;
    if (!IsSpent(*node)) {
      link = &node->next;
      continue;
    }
    *link = node->next;
    VYR_FREE(node, VyrCategoryQueue);
  }
}

bool IsInTriggerQueue(int16_t item) {
  VYR_TRACE(item);
  const VyrModule* module = GameModule;
  if (module == nullptr || item <= 0 || item >= ItemTableSize) return false;
  for (const TriggerQueueNode* node = module->triggerQueue; node != nullptr; node = node->next) {
    if (node->target == &module->items[item] && !IsSpent(*node)) return true;
  }
  return false;
}

void SpendTriggerQueueNodes(int16_t item) {
  VYR_TRACE(item);
  VyrModule* module = GameModule;
  if (module == nullptr || item <= 0 || item >= ItemTableSize) return;
  for (TriggerQueueNode* node = module->triggerQueue; node != nullptr; node = node->next) {
    if (node->target == &module->items[item]) node->delay = NodeSpent;
  }
}

void ForgetMemberInTriggerQueue(const CharacterRecord* member) {
  VYR_TRACE(member);
  VyrModule* module = GameModule;
  if (module == nullptr || member == nullptr) return;
  for (TriggerQueueNode* node = module->triggerQueue; node != nullptr; node = node->next) {
    if (node->contextMember != member) continue;
    node->contextMember = nullptr;
    if (ForMemberAlone(*module, *node)) node->delay = NodeSpent;
  }
}
