// The dialogs' way to change a reference: each wrapper runs its picker on
// the current reference and, unless the user cancelled, stores the choice
// (none included), shows it in the text (when one is given) and marks the
// chosen unique ID as recently used. True when the user pressed OK.
#pragma once

#include <cstdint>
#include <string>

struct ActionDefinition;
struct BitmapDefinition;
struct CharacterRecord;
struct MethodDefinition;
struct ObjectDefinition;
struct SoundDefinition;
struct WallsetDefinition;

bool SelectBitmap(std::string* text, BitmapDefinition*& reference, int32_t mode, int32_t width, int32_t height,
                  bool animationsAllowed);
bool SelectAction(std::string* text, ActionDefinition*& reference, int32_t mode);
bool SelectSound(std::string* text, SoundDefinition*& reference, int32_t mode);
bool SelectMethod(std::string* text, MethodDefinition*& reference, int32_t mode);
bool SelectObject(std::string* text, ObjectDefinition*& reference, int32_t mode);
bool SelectWallset(std::string* text, WallsetDefinition*& reference, int32_t mode);
// Select Unused Character (no mark: characters are not catalogue resources).
bool SelectUnusedCharacter(std::string* text, CharacterRecord*& reference);

namespace VyrEditCommon {
// Select Text on a copy of the text; on OK the edited text replaces it.
bool SelectText(std::string& text, uint32_t maxLines, int32_t maxChars);
}  // namespace VyrEditCommon
