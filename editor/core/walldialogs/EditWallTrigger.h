// The trigger part shared by the wall item, relay, counter and mirror
// dialogs: targets, action, probability, delay and the options each of them
// shows. OK rebuilds the trigger from a copy of the old one and writes only
// the fields the dialog shows, so what it does not show survives a save.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/core/itemdialogs/VyrEditDlgEditItem.h"

struct ObjectDefinition;
struct SoundDefinition;
class VyrData;

// Which optional fields a dialog shows besides targets, action,
// probability, delay and Disable Self.
enum EditWallTriggerShows : uint32_t {
  EditShowsOperatedBy = 1u << 0,
  EditShowsSound = 1u << 1,
  EditShowsConstantWeight = 1u << 2,
  EditShowsItemOptions = 1u << 3,  // Destroy Item, Store Item
};

class EditWallTrigger {
 public:
  explicit EditWallTrigger(uint32_t shows) : shows_(shows) {}

  // The stored trigger's shown fields, or the defaults of a fresh one
  // (probability 100, delay 0, action "None", nothing chosen).
  void Load(const TriggerRecord* trigger);
  // The numbers read as unsigned, the first that is not refused with the
  // framework's message. Only numbers that are kept (stored) are bound to
  // what the trigger stores: those of an item that stops being a trigger
  // must still be numbers, and no more.
  bool ReadNumbers(bool kept = true);
  // The probability bound, after ReadNumbers; its message when it fails.
  bool CheckProbability() const;
  // A new record from the old one (or the defaults) with the shown fields
  // written; the caller frees the old one and keeps this.
  TriggerRecord* Rebuild(const VyrData& data, const TriggerRecord* old) const;

  // The "..." buttons.
  void OnOperatedBy();
  void OnSound();

  // The trigger's controls on a dialog's page, bound to the members;
  // usable while enabled says so (none: always).
  using Enabled = std::function<bool()>;
  void AddOperatedBy(EditFormPage& page, EditFormBindings& bindings, Enabled enabled);
  void AddAction(EditFormPage& page, EditFormBindings& bindings, const std::string& caption, Enabled enabled);
  void AddSound(EditFormPage& page, EditFormBindings& bindings, Enabled enabled);
  void AddProbabilityAndDelay(EditFormPage& page, EditFormBindings& bindings, Enabled enabled);
  // A check box of the trigger's options.
  void AddOption(EditFormPage& page, EditFormBindings& bindings, const std::string& label, bool* member,
                 Enabled enabled);

  int32_t action = -1;  // TriggerOperation, -1 none checked
  EditTargetRows targets;
  std::string probability;  // unsigned edit boxes
  std::string delay;
  bool disableSelf = false;
  bool constantWeight = false;
  bool destroyItem = false;
  bool storeItem = false;
  ObjectDefinition* operatedBy = nullptr;
  std::string operatedByText;
  SoundDefinition* sound = nullptr;
  std::string soundText;

  // As read by ReadNumbers.
  int32_t probabilityValue = 0;
  int32_t delayValue = 0;

 private:
  uint32_t shows_;
};

// The messages of a trigger's rules, under their own caption.
extern const char* const EditTriggerCaption;
extern const char* const EditTriggerProbabilityText;
extern const char* const EditTriggerOperatedByText;
