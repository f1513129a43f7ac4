/*
 * Turns records, levels and names into the texts that dialogs show, and passes unique-ID requests
 * on to the converter of the catalogue in EditCommonContext. The setters for catalogue records and
 * characters reduce a record to its unique ID, which EditUniqueIDName turns into a name or "NULL".
 * The converter is fetched anew at each call, so a change of the context's catalogue takes effect
 * at the next one. Without a catalogue the lookups give -1 and a suggestion is the wanted name
 * itself.
 */
#include "editor/core/pickers/VyrEditReferences.h"

#include <vector>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditReferences")

namespace {

const char* const textNull = "NULL";
const char* const textInvalidLevel = "*** INVALID ***";

// Needs nothing of a record type but a uniqueId; a missing record becomes -1 and so takes the same
// path to "NULL" as a record without an ID.
template <typename Record>
void ShowReference(std::string& text, const Record* record) {
  text = EditUniqueIDName(record != nullptr ? record->uniqueId : -1);
}

VyrConvertText* Converter() {
  VyrData* data = EditCommonContext.data;
  return data != nullptr ? data->converter : nullptr;
}

// A converter operation on the name; -1 without a catalogue.
int32_t LookUp(int16_t (VyrConvertText::*lookup)(const char*), const std::string& name) {
  VyrConvertText* converter = Converter();
  return converter != nullptr ? (converter->*lookup)(name.c_str()) : -1;
}

}  // namespace

std::string EditUniqueIDName(int32_t uniqueId) {
  const char* text = EditUniqueIDText(uniqueId);
  // The index is tested before the text is read, so a negative one never has its pointer
  // dereferenced, although EditUniqueIDText has already been called with it.
  return uniqueId >= 0 && *text != '\0' ? text : textNull;
}

void SetEditBoxValueBitmap(std::string& text, const BitmapDefinition* bitmap) { ShowReference(text, bitmap); }
void SetEditBoxValueSound(std::string& text, const SoundDefinition* sound) { ShowReference(text, sound); }
void SetEditBoxValueMethod(std::string& text, const MethodDefinition* method) { ShowReference(text, method); }
void SetEditBoxValueObject(std::string& text, const ObjectDefinition* object) { ShowReference(text, object); }
void SetEditBoxValueAction(std::string& text, const ActionDefinition* action) { ShowReference(text, action); }
void SetEditBoxValueCharacter(std::string& text, const CharacterRecord* character) {
  ShowReference(text, character);
}
void SetEditBoxValueWallset(std::string& text, const WallsetDefinition* wallset) { ShowReference(text, wallset); }

void SetEditBoxValueItem(std::string& text, const ItemRecord* item) {
  VYR_TRACE(item);
  if (item == nullptr || item->identifier == nullptr) {
    text = textNull;
    return;
  }
  text = item->identifier;
  // The item holds an object number, not a pointer; a number without a record leaves the
  // identifier standing alone.
  const ObjectDefinition* object = EditObjectRecord(item->object);
  if (object != nullptr) text += " (" + EditUniqueIDName(object->uniqueId) + ")";
}

void GetExperienceLevelText(std::string& text, int32_t level) {
  VYR_TRACE(level);
  const VyrModule* module = EditCommonContext.module;
  // Checked before the level is added to TextLevel0, since a level out of range would pick some
  // other string of the module.
  if (level < 0 || level >= ExperienceLevelCount) {
    text = textInvalidLevel;
    return;
  }
  const char* name = module != nullptr ? module->textStrings[TextLevel0 + level] : nullptr;
  text = utilTextOrEmpty(name);
}

void MakeLabelText(std::string& text, const std::string& source) {
  VYR_TRACE(source);
  // The text is emptied before the source is read, so the two must not be the same string.
  text.clear();
  bool afterCapital = false;
  for (char c : source) {
    const bool capital = c >= 'A' && c <= 'Z';
    text += capital && afterCapital ? static_cast<char>(c - 'A' + 'a') : c;
    // Remembers the source's character, not the lowered one, so a whole run is lowered after its
    // first capital: "TWO" gives T, w, o.
    afterCapital = capital;
  }
  text += ':';
}

namespace VyrEditCommon {

std::string SuggestUniqueID(const std::string& name) {
  VYR_TRACE(name);
  VyrConvertText* converter = Converter();
  if (converter == nullptr) return name;
  // The converter's numbered variants add at most an underscore and six digits.
  std::vector<char> buffer(name.size() + 16);
  converter->SuggestUniqueID(name.c_str(), buffer.data(), buffer.size());
  // Copies up to the first zero byte; the vector starts zeroed, so an untouched buffer would give
  // an empty text.
  return buffer.data();
}

int32_t AddUniqueID(const std::string& name) {
  VYR_TRACE(name);
  VyrConvertText* converter = Converter();
  return converter != nullptr ? converter->AddUniqueID(name.c_str(), -1) : -1;
}

void RemoveUniqueID(const std::string& name) {
  VYR_TRACE(name);
  VyrConvertText* converter = Converter();
  if (converter != nullptr) converter->RemoveUniqueID(name.c_str());
}

int32_t GetUIDFromString(const std::string& name) { return LookUp(&VyrConvertText::GetUIDFromString, name); }
int32_t GetBitmapFromUniqueID(const std::string& name) {
  return LookUp(&VyrConvertText::GetBitmapFromUniqueID, name);
}
int32_t GetWallsetFromUniqueID(const std::string& name) {
  return LookUp(&VyrConvertText::GetWallsetFromUniqueID, name);
}
int32_t GetObjectFromUniqueID(const std::string& name) {
  return LookUp(&VyrConvertText::GetObjectFromUniqueID, name);
}
int32_t GetActionFromUniqueID(const std::string& name) {
  return LookUp(&VyrConvertText::GetActionFromUniqueID, name);
}
int32_t GetMethodFromUniqueID(const std::string& name) {
  return LookUp(&VyrConvertText::GetMethodFromUniqueID, name);
}
int32_t GetSoundFromUniqueID(const std::string& name) { return LookUp(&VyrConvertText::GetSoundFromUniqueID, name); }

}  // namespace VyrEditCommon
