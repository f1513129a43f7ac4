/*
 * Turns an object type or a placed item into a flat list of the resources it names, each as a kind
 * and a number. The two public functions fill a local References collector and hand its list over;
 * for items, the kind of the type picks the helper that knows the fields. Callers search the list
 * by kind and number, and the same pair may occur more than once. A new field that names a
 * resource has to be added here to be seen by them.
 */
#include "editor/core/checks/EditReferenceTable.h"

#include "data/ObjectDefinitionFlags.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditReferenceTable")

namespace {

// The body parts a monster leaves are the type's object references.
constexpr int objectReferenceCount = ObjectBodyPartCount;

class References {
 public:
  // Fields use -1 for no reference; dropping it here keeps the promise that no listed number is
  // -1, so callers need no test of their own.
  void Add(EditReferenceKind kind, int32_t number) {
    if (number != -1) list_.push_back({kind, number});
  }
  // The array is taken by reference so that its length comes from its type: a field that grows is
  // still listed in full.
  template <typename T, size_t N>
  void AddAll(EditReferenceKind kind, const T (&numbers)[N]) {
    for (const T& number : numbers) Add(kind, number);
  }
  // Moves the list out, so it is the last call on a collector.
  std::vector<EditReference> Take() { return std::move(list_); }

 private:
  std::vector<EditReference> list_;
};

void AddTrigger(References& out, const TriggerRecord* trigger) {
  if (trigger == nullptr) return;
  out.Add(EditReferenceKind::Object, trigger->operatedBy);
  out.Add(EditReferenceKind::Sound, trigger->sound);
  // A condition's value is an object number only when its kind is OperandObject. Under another
  // kind a value of 12 is not object 12 and must not block its deletion.
  if (trigger->conditionKindA == OperandObject) out.Add(EditReferenceKind::Object, trigger->conditionValueA);
  if (trigger->conditionKindB == OperandObject) out.Add(EditReferenceKind::Object, trigger->conditionValueB);
}

// The type's flags decide which fields of the wall data count, as a field may hold a number that
// the type doesn't use. The shop object and the trigger are listed whatever the flags.
void AddWall(References& out, const ObjectDefinition& object, const WallItemData& wall, EditReferenceReach reach) {
  if (HasFlag(object, FlagMirror)) out.Add(EditReferenceKind::Character, wall.mirrorCharacter);
  if (HasFlag(object, FlagShooter)) {
    out.Add(EditReferenceKind::Object, wall.shoots);
    out.Add(EditReferenceKind::Sound, wall.sound);
  }
  // An info screen runs an action for each of its buttons.
  const bool infoScreenActions = reach == EditReferenceReach::Everything && HasFlag(object, FlagInformationScreen);
  if (HasFlag(object, FlagWallAction) || infoScreenActions) {
    for (int slot = 0; slot < WallActionSlotCount; ++slot) {
      out.Add(EditReferenceKind::Action, wall.actions[slot]);
      out.Add(EditReferenceKind::Object, wall.actionObjectsA[slot]);
      out.Add(EditReferenceKind::Object, wall.actionObjectsB[slot]);
    }
  }
  // A shooter that also has one of these flags lists its sound twice, so the number of entries is
  // not the number of fields.
  if (HasFlag(object, FlagSoundFitting) || HasFlag(object, FlagScopedWallSound)) out.Add(EditReferenceKind::Sound, wall.sound);
  if (HasFlag(object, FlagWallsetChange)) out.Add(EditReferenceKind::Wallset, wall.wallset);
  out.Add(EditReferenceKind::Object, wall.shopObject);
  AddTrigger(out, wall.trigger);
}

// No flags are consulted for floor items: each field set to something other than -1 counts, and a
// teleporter or trigger counts when its pointer is set.
void AddFloor(References& out, const FloorItemData& floor) {
  out.Add(EditReferenceKind::Object, floor.linkedObject);
  if (floor.teleporter != nullptr) {
    out.Add(EditReferenceKind::Sound, floor.teleporter->sound);
    out.Add(EditReferenceKind::Object, floor.teleporter->operatedBy);
  }
  out.Add(EditReferenceKind::Sound, floor.sound);
  out.Add(EditReferenceKind::Wallset, floor.wallset);
  AddTrigger(out, floor.trigger);
}

}  // namespace

std::vector<EditReference> EditObjectReferences(const ObjectDefinition& object, EditReferenceReach reach) {
  VYR_TRACE(object.uniqueId);
  References out;
  for (const auto& bitmaps : object.bitmaps) out.AddAll(EditReferenceKind::Bitmap, bitmaps);
  out.Add(EditReferenceKind::Bitmap, object.icon);
  out.Add(EditReferenceKind::Bitmap, object.alternateIcon);
  out.AddAll(EditReferenceKind::Bitmap, object.mapIcons);
  out.Add(EditReferenceKind::Bitmap, object.inventoryView);
  out.Add(EditReferenceKind::Bitmap, object.alternateInventoryView);
  out.AddAll(EditReferenceKind::Method, object.methods);
  out.AddAll(EditReferenceKind::Sound, object.sounds);
  static_assert(objectReferenceCount == 6, "a type names six other types");
  out.AddAll(EditReferenceKind::Object, object.bodyParts);
  // Usage marks stop here; what follows is listed only for EditReferenceReach::Everything, so the
  // place of a new field above or below this line decides who sees it.
  if (reach == EditReferenceReach::UsageMarks) return out.Take();
  out.Add(EditReferenceKind::Object, object.ceilingObject);
  for (const ConversionRecord& conversion : object.conversions) {
    out.Add(EditReferenceKind::Object, conversion.newObject);
    out.Add(EditReferenceKind::Sound, conversion.sound);
    out.Add(EditReferenceKind::Action, conversion.action);
    out.Add(EditReferenceKind::Object, conversion.actionObject1);
    out.Add(EditReferenceKind::Object, conversion.actionObject2);
  }
  return out.Take();
}

std::vector<EditReference> EditItemReferences(const VyrModule& module, int16_t item, EditReferenceReach reach) {
  VYR_TRACE(item);
  References out;
  const ObjectDefinition* object = module.ItemObject(item);
  // A slot without a type or without data names nothing; the test must come before the switch,
  // which dereferences the data.
  if (object == nullptr || module.items[item].data == nullptr) return out.Take();
  const ItemRecord& record = module.items[item];
  // The type's kind tells which layout the item's data has, so each case may use only the accessor
  // of its own kind.
  switch (object->kind) {
    case ObjectKindWall:
      AddWall(out, *object, *record.Wall(), reach);
      break;
    case ObjectKindFloor:
      AddFloor(out, *record.Floor());
      break;
    case ObjectKindStandard:
      out.Add(EditReferenceKind::Object, record.Standard()->launcherObject);
      break;
    case ObjectKindSpell:
      out.Add(EditReferenceKind::Object, record.Spell()->sourceObject);
      break;
    default:
      break;
  }
  return out.Take();
}
