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

// The modes the dialogs open the pickers in: a mode chooses the tabs offered.
constexpr int32_t BitmapPickerRecommended = 3;  // the size asked for, then one scaling
constexpr int32_t BitmapPickerSixScalings = 6;
constexpr int32_t SoundPickerAll = 1;  // sounds and playlists
constexpr int32_t ActionPickerAll = 1;
constexpr int32_t ActionPickerWall = 6;
constexpr int32_t ObjectPickerAll = 1;  // every tab
constexpr int32_t ObjectPickerStandard = 3;
constexpr int32_t ObjectPickerMonsters = 5;
constexpr int32_t ObjectPickerFloorOperatedBy = 29;
constexpr int32_t ObjectPickerAllButOpBys = 33;
constexpr int32_t ObjectPickerBones = 34;
constexpr int32_t WallsetPickerAll = 1;

bool SelectBitmap(std::string* text, BitmapDefinition*& reference, int32_t mode, int32_t width, int32_t height,
                  bool animationsAllowed);
bool SelectAction(std::string* text, ActionDefinition*& reference, int32_t mode);
bool SelectSound(std::string* text, SoundDefinition*& reference, int32_t mode);
bool SelectMethod(std::string* text, MethodDefinition*& reference, int32_t mode);
bool SelectObject(std::string* text, ObjectDefinition*& reference, int32_t mode);
bool SelectWallset(std::string* text, WallsetDefinition*& reference, int32_t mode);
// Select Unused Character (no mark: characters are not catalogue resources).
bool SelectUnusedCharacter(std::string* text, CharacterRecord*& reference);

// A name is entered on one line.
constexpr uint32_t EditNameLines = 1;

namespace VyrEditCommon {
// Select Text on a copy of the text; on OK the edited text replaces it.
bool SelectText(std::string& text, uint32_t maxLines, int32_t maxChars);
}  // namespace VyrEditCommon
