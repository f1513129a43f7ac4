// How the dialogs show a reference to a catalogue resource, a character or
// an item (its unique-ID name, "NULL" for none), the label texts they build
// from the module's text strings, and the unique-ID lookups of the
// context's catalogue.
#pragma once

#include <cstdint>
#include <string>

struct ActionDefinition;
struct BitmapDefinition;
struct CharacterRecord;
struct ItemRecord;
struct MethodDefinition;
struct ObjectDefinition;
struct SoundDefinition;
struct WallsetDefinition;

void SetEditBoxValueBitmap(std::string& text, const BitmapDefinition* bitmap);
void SetEditBoxValueSound(std::string& text, const SoundDefinition* sound);
void SetEditBoxValueMethod(std::string& text, const MethodDefinition* method);
void SetEditBoxValueObject(std::string& text, const ObjectDefinition* object);
void SetEditBoxValueAction(std::string& text, const ActionDefinition* action);
void SetEditBoxValueCharacter(std::string& text, const CharacterRecord* character);
void SetEditBoxValueWallset(std::string& text, const WallsetDefinition* wallset);
// "identifier (OBJECT_ID)", the identifier alone without an object type,
// "NULL" without an item or an identifier.
void SetEditBoxValueItem(std::string& text, const ItemRecord* item);

// The unique-ID name of an index; "NULL" for -1 or an index with no text.
std::string EditUniqueIDName(int32_t uniqueId);

// The module's name of the experience level 0 to 15; "*** INVALID ***" else.
void GetExperienceLevelText(std::string& text, int32_t level);
// The text as a label: a colon added, and each capital that follows a
// capital lowered ("ANTI-MAGIC" gives "Anti-Magic:").
void MakeLabelText(std::string& text, const std::string& source);

// The unique-ID operations of the context catalogue's converter.
namespace VyrEditCommon {
std::string SuggestUniqueID(const std::string& name);
int32_t AddUniqueID(const std::string& name);
void RemoveUniqueID(const std::string& name);
int32_t GetUIDFromString(const std::string& name);
int32_t GetBitmapFromUniqueID(const std::string& name);
int32_t GetWallsetFromUniqueID(const std::string& name);
int32_t GetObjectFromUniqueID(const std::string& name);
int32_t GetActionFromUniqueID(const std::string& name);
int32_t GetMethodFromUniqueID(const std::string& name);
int32_t GetSoundFromUniqueID(const std::string& name);
}  // namespace VyrEditCommon
