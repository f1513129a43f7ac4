/*
 * Holds common tools of the dungeon check and the part of the check that belongs to no tile.
 * VerifyReport formats a message and logs it as critical or as a warning, and small helpers name
 * records in it by identifier. The action object tests do not log: they write a message into the
 * caller's buffer, and an empty buffer means nothing was found. VerifyDungeonOther uses the text
 * and bitmap tools on the dungeon's own texts, the hints, the wallsets and the object definitions.
 * Numbers into the bitmap and object tables may be out of range or name an empty entry, and the
 * helpers allow for both.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/ActionObjectNeeds.h"
#include "data/convert/VyrConvertText.h"
#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataActionFlags.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleVerifyText.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleVerifyChecks")

namespace {

// Stands for the subject when its number is -1, that is, when there is no identifier to quote yet.
const char* const SubjectNew = "New object";
const char* const SubjectNamed = "Object \"%s\"";

const char* const BitmapNotDefined = "Bitmap not defined for %s. Expecting bitmap of size %i,%i.";
const char* const GraphicNotLoaded =
    "Could not load graphic for %s. Expecting bitmap of size %i,%i.";
// Takes the name, the bitmap's identifier, the given width and height, then the expected ones. The
// compiler may not check these against the call, so keep both in step.
const char* const GraphicWrongSize =
    "Invalid size for graphic %s. Given bitmap %s of size %i,%i. Expecting bitmap of size %i,%i.";
const char* const WrongScalings =
    "Bitmap \"%s\" is being used for \"%s\" and has a scaling parameter %i. Expecting scaling "
    "parameter of %i.";

// The texts on action objects take two strings, the subject and the action's identifier, because
// fail and the handler check pass just those two. PrimaryWithoutMethods takes a third and is
// therefore formatted on its own.
const char* const PrimaryIgnored =
    "%s (action \"%s\") primary action object will be ignored. Expecting no object.";
const char* const PrimaryDoorWallFloor =
    "%s (action \"%s\") must have a primary action object. Expecting a door, wall or floor "
    "object.";
const char* const PrimaryWithoutMethods =
    "%s (action \"%s\") primary action object \"%s\" does not have any methods. Expecting a "
    "standard object with at least one attack method.";
const char* const PrimaryStandard =
    "%s (action \"%s\") must have a primary action object. Expecting a standard object.";
const char* const PrimarySpell =
    "%s (action \"%s\") must have a primary action object. Expecting a dungeon spell object.";
const char* const PrimaryHaze =
    "%s (action \"%s\") must have a primary action object. Expecting a haze object (or one "
    "cloned from one).";
const char* const PrimaryFootprints =
    "%s (action \"%s\") must have a primary action object. Expecting a footprints object (or one "
    "cloned from one).";
const char* const PrimaryCounter =
    "%s (action \"%s\") must have a primary action object. Expecting a counter object (or one "
    "cloned from one).";
const char* const PrimaryWallset =
    "%s (action \"%s\") must have a primary action object. Expecting an alternate wallset object "
    "(or one cloned from one).";
const char* const PrimaryMirror =
    "%s (action \"%s\") must have a primary action object. Expecting an mirror object (or one "
    "cloned from one).";
const char* const SecondaryIgnored =
    "%s (action \"%s\") secondary action object will be ignored. Expecting no object.";
const char* const SecondaryStandard =
    "%s (action \"%s\") must have a secondary action object. Expecting a standard object.";
const char* const DifferentTypes =
    "%s (action \"%s\") has different object types. Expecting the same type for primary and "
    "secondary objects.";

// The name's length message quotes no line: %.0s takes the line unprinted.
const VerifyTextLimit NameLimit = {
    DungeonNameSize.lines, true, "Found %i lines for the dungeon file name. Expecting %i line.",
    DungeonNameSize.lineChars,
    "Found %i characters of text for the dungeon file name.%.0s Expecting %i characters or fewer."};
const VerifyTextLimit TitleLimit = {
    DungeonTitleSize.lines, true,
    "Found %i lines for the dungeon text title. Expecting %i lines or fewer.",
    DungeonTitleSize.lineChars,
    "Found %i characters of text in the line \"%s\" for the dungeon text title. Expecting %i "
    "characters or fewer."};
const VerifyTextLimit BodyLimit = {
    DungeonBodySize.lines, true,
    "Found %i lines for the dungeon text body. Expecting %i lines or fewer.",
    DungeonBodySize.lineChars,
    "Found %i characters of text in the line \"%s\" for the dungeon text body. Expecting %i "
    "characters or fewer."};
const VerifyTextLimit CreditLimit = {
    DungeonCreditSize.lines, true,
    "Found %i lines for the dungeon text credit. Expecting %i lines or fewer.",
    DungeonCreditSize.lineChars,
    "Found %i characters of text in the line \"%s\" for the dungeon text credit. Expecting %i "
    "characters or fewer."};
// The kind's words stand in the %s.
const VerifyTextLimit EndGameLimit = {
    EndGameTextSize.lines, true,
    "Found %i lines for the end game %s text string number %i. Expecting %i lines or fewer.",
    EndGameTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" for the end game %s text string number %i. "
    "Expecting %i characters or fewer."};
// Indexed by the same kind number as endGameTexts, so the order must match. A kind added to the
// count without words here would leave a null pointer for the %s.
const char* const EndGameWords[EndGameTextCount] = {"win first time", "win repeat", "lose dead",
                                                    "lose time"};
const VerifyTextLimit MonsterHintLimit = {
    HintTextSize.lines, true,
    "Found %i lines for the monster hint %s. Expecting %i lines or fewer.",
    HintTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" for the monster hint %s. Expecting %i "
    "characters or fewer."};
// The name in these messages is the hint's title, while the object hints below are named by their
// object's identifier.
const VerifyTextLimit LocationHintLimit = {
    HintTextSize.lines, true,
    "Found %i lines for the dungeon hint \"%s\". Expecting %i lines or fewer.",
    HintTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" for the dungeon hint %s. Expecting %i "
    "characters or fewer."};
const VerifyTextLimit ObjectHintLimit = {
    HintTextSize.lines, true, "Found %i lines for the object hint %s. Expecting %i lines or fewer.",
    HintTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" for the object hint %s. Expecting %i "
    "characters or fewer."};

// Wall elements in checking order, as places in the wallset's element arrays.
constexpr int WallElementOrder[] = {1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13};

// Bitmaps of each object kind that the scaling check covers.
struct KindBitmaps {
  // How many bitmaps are checked, counted from the first of the object's main group.
  int count;
  // The slotCount that each of those bitmaps must have.
  int scalings;
};
// A kind not listed gets a count of 0, so the caller's loop makes no pass. Floor items are among
// these, as the caller deals with them before it asks.
KindBitmaps BitmapsOfKind(int32_t kind) {
  switch (kind) {
    case ObjectKindMonster:
      return {4, 6};
    case ObjectKindDoor:
      return {1, 3};
    case ObjectKindWall:
      return {4, 3};
    case ObjectKindStandard:
    case ObjectKindSpell:
      return {4, 6};
    case ObjectKindCloud:
      return {1, 6};
    default:
      return {0, 0};
  }
}

// Cuts the text to fit and always ends it: with a size of 5, "abcdefg" becomes "abcd" and the
// terminator. An empty text clears the buffer, which is how the action tests say that nothing is
// wrong.
void CopyOut(char* out, size_t size, const std::string& text) {
  if (out == nullptr || size == 0) return;
  const size_t length = std::min(text.size(), size - 1);
  memcpy(out, text.data(), length);
  out[length] = '\0';
}

// An unused method place holds -1, so a single other value is enough. The object must not be null.
bool HasAttackMethod(const ObjectDefinition* object) {
  for (int method = 0; method < CharacterMethodCount; ++method) {
    if (object->methods[method] != -1) return true;
  }
  return false;
}

// A stored flag means one thing on one kind of object and another on the
// next: the flag of footprints on a door is no footprints. Tested by the
// flag alone, a door would pass for footprints and the world would write a
// floor item's data into it; so each test asks for the role, kind and all.
bool LacksRole(const VyrData* catalogue, const ObjectDefinition* object, ObjectRole role) {
  return !HasRole(catalogue, object, role);
}

// The text of a need of the handler's that an object given does not meet;
// a need that every object meets has none.
const char* UnmetNeedText(ActionObjectNeed need) {
  // Null also means "no complaint" to the callers, so a need without a text can never produce a
  // message.
  switch (need) {
    case ActionObjectNeed::Any: return nullptr;
    case ActionObjectNeed::Standard: return PrimaryStandard;
    case ActionObjectNeed::LikePrimary: return DifferentTypes;
  }
  return nullptr;
}

// The text of the first need of the action's handler that the objects do
// not meet; null when they meet them all.
const char* UnmetHandlerNeed(const VyrData& data, const ActionDefinition* action,
                             const ObjectDefinition* primary, const ObjectDefinition* secondary) {
  // The primary object is judged alone and first. The secondary is judged against the primary,
  // which LikePrimary needs in order to compare the two. Only the first unmet need is told.
  const ActionObjectNeeds needs = ActionObjectNeedsOf(data.ActionSlotOf(action));
  if (!ActionObjectFits(needs.primary, primary, nullptr)) return UnmetNeedText(needs.primary);
  if (!ActionObjectFits(needs.secondary, secondary, primary)) {
    return UnmetNeedText(needs.secondary);
  }
  return nullptr;
}

}  // namespace

// --- Reporting -----------------------------------------------------------------------

void VyrModule::VerifyReport(bool critical, const char* format, ...) {
  VYR_TRACE(critical, format);
  va_list arguments;
  va_start(arguments, format);
  // The text is complete before the log is called, and the local string keeps it alive until that
  // call returns.
  const std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  if (critical) {
    WriteToErrorLogCritical(text.c_str());
  } else {
    WriteToErrorLogWarning(text.c_str());
  }
}

// Gives the word NULL in place of a null pointer, because the result goes to a %s, where a null
// pointer is undefined behaviour.
const char* VyrModule::VerifyIdText(int16_t uniqueId) const {
  const char* text = UniqueIDText(uniqueId);
  return text != nullptr ? text : "NULL";
}

// A negative number, one past the table's end and an empty entry all give the same word, so a
// message can be built for a broken reference too.
const char* VyrModule::VerifyObjectIdText(int16_t object) const {
  if (object < 0 || object >= data->objects.count || data->objects.records[object] == nullptr) {
    return "NULL";
  }
  return VerifyIdText(data->objects.records[object]->uniqueId);
}

const char* VyrModule::VerifyBitmapIdText(int16_t bitmap) const {
  if (bitmap < 0 || bitmap >= data->bitmaps.count || data->bitmaps.records[bitmap] == nullptr) {
    return "NULL";
  }
  return VerifyIdText(data->bitmaps.records[bitmap]->uniqueId);
}

// --- Texts -------------------------------------------------------------------------------

int VyrModule::VerifyNumberOfLines(const char* text) {
  VYR_TRACE(text);
  // Null has no lines, but an empty string has one: the count starts at 1 and each break adds 1.
  // Two words with a break between them give 2, and a break at the very end counts the empty line
  // after it.
  if (text == nullptr) return 0;
  int lines = 1;
  for (const char* at = text; *at != '\0'; ++at) {
    if (*at == TextLineBreak) ++lines;
  }
  return lines;
}

// Returns the length of the longest line and copies that line out for the message. The returned
// length is the full one even where the copy was cut to size. For a null text, or one with only
// empty lines, the result is 0 and the copy stays empty.
int VyrModule::VerifyLongestLine(const char* text, char* line, size_t size) {
  VYR_TRACE(text);
  if (line != nullptr && size > 0) line[0] = '\0';
  if (text == nullptr) return 0;
  std::vector<char> work(TextSubstituteCapacity);
  // Lines are measured after substitution, so the limits apply to the text that comes out of it
  // and not to the stored one.
  TextSubstitute(work.data(), text, 0, true, work.size());
  int longest = 0;
  const char* start = work.data();
  while (true) {
    const char* end = strchr(start, TextLineBreak);
    const size_t length = end != nullptr ? static_cast<size_t>(end - start) : strlen(start);
    // A strict comparison keeps the first of equal lines: with lengths 5, 8 and 8 the second line
    // is quoted.
    if (static_cast<int>(length) > longest) {
      longest = static_cast<int>(length);
      CopyOut(line, size, std::string(start, length));
    }
    // The last line has no break after it, so the loop may end only once that line has been
    // measured.
    if (end == nullptr) break;
    start = end + 1;
  }
  return longest;
}

// --- Graphics -------------------------------------------------------------------------------

void VyrModule::VerifyGraphicSizeEx(int16_t bitmap, int width, int height, const char* name,
                                    bool critical) {
  VYR_TRACE(bitmap, width, height, name, critical);
  // A number of -1 means that no bitmap was given, which has its own message and is critical
  // whatever the caller asked for.
  if (bitmap == -1) {
    VerifyReport(true, BitmapNotDefined, name, width, height);
    return;
  }
  // Any other number without a record becomes null here, and VerifyGraphicSize then reports it as
  // not loaded.
  const BitmapDefinition* record =
      bitmap >= 0 && bitmap < data->bitmaps.count ? data->bitmaps.records[bitmap] : nullptr;
  VerifyGraphicSize(record, width, height, name, critical);
}

// The critical argument decides only how a wrong size is logged; a missing bitmap is critical in
// any case. The size compared is that of the first slot.
void VyrModule::VerifyGraphicSize(const BitmapDefinition* bitmap, int width, int height,
                                  const char* name, bool critical) {
  VYR_TRACE(bitmap, width, height, name, critical);
  if (bitmap == nullptr) {
    VerifyReport(true, GraphicNotLoaded, name, width, height);
    return;
  }
  if (bitmap->widths[0] != width || bitmap->heights[0] != height) {
    VerifyReport(critical, GraphicWrongSize, name, VerifyIdText(bitmap->uniqueId),
                 bitmap->widths[0], bitmap->heights[0], width, height);
  }
}

// Says nothing about a missing bitmap, so optional ones can be passed without a test. A bitmap
// that must exist needs a size check as well, as the wallset's shade and map icons get. For
// example, a spell's bitmap with 3 slots where 6 are expected is reported as critical.
void VyrModule::VerfiyGraphicScalings(const char* name, int16_t bitmap, int expected) {
  VYR_TRACE(name, bitmap, expected);
  if (bitmap < 0 || bitmap >= data->bitmaps.count) return;
  const BitmapDefinition* record = data->bitmaps.records[bitmap];
  if (record == nullptr || record->slotCount == expected) return;
  VerifyReport(true, WrongScalings, VerifyIdText(record->uniqueId), name, record->slotCount,
               expected);
}

// --- Action objects ------------------------------------------------------------------------------

void VyrModule::VerifyActionObjectByIndex(char* result, size_t size, int16_t subject,
                                          int16_t action, int16_t primary, int16_t secondary) {
  VYR_TRACE(subject, action, primary, secondary);
  // Turns -1 or any number outside the table into null, so that "no object" has one form in the
  // tests that follow.
  auto object = [this](int16_t number) -> const ObjectDefinition* {
    return number >= 0 && number < data->objects.count ? data->objects.records[number] : nullptr;
  };
  const ActionDefinition* record =
      action >= 0 && action < data->actions.count ? data->actions.records[action] : nullptr;
  VerifyActionObject(result, size, subject, record, object(primary), object(secondary));
}

// Runs all the tests and keeps one message, the last one set. If an action wants a standard
// primary and a standard secondary and gets neither, the message left is the one about the
// secondary. Moving a test therefore changes what the user reads.
void VyrModule::VerifyActionObject(char* result, size_t size, int16_t subject,
                                   const ActionDefinition* action, const ObjectDefinition* primary,
                                   const ObjectDefinition* secondary) {
  VYR_TRACE(subject, action, primary, secondary);
  // Cleared before the first return, so a null action leaves an empty result, which callers read
  // as passed.
  CopyOut(result, size, std::string());
  if (action == nullptr) return;
  const std::string who =
      subject == -1 ? std::string(SubjectNew) : utilFormat(SubjectNamed, VerifyIdText(subject));
  const char* actionId = VerifyIdText(action->uniqueId);
  const uint8_t* needs = action->flags;
  std::string text;
  // Each call replaces the text set before. The format must hold exactly two %s, for the subject
  // and the action.
  auto fail = [&](const char* format) { text = utilFormat(format, who.c_str(), actionId); };

  // What the action's handler cannot take, whatever the action's flags ask:
  // the world refuses it in play, so a dungeon that gives it is refused
  // here. Tested first, so that the text of the last failing test of the
  // flags is the one that remains.
  if (const char* unmet = UnmetHandlerNeed(*data, action, primary, secondary)) fail(unmet);
  if (needs[ActionFlagNoPrimary] != 0 && primary != nullptr) fail(PrimaryIgnored);
  // This is a range test on the kind numbers: doors, walls and whatever is numbered between them
  // pass. Renumbering the kinds would change what is accepted.
  if (needs[ActionFlagDoorWallFloorPrimary] != 0 &&
      (primary == nullptr || primary->kind < ObjectKindDoor || primary->kind > ObjectKindWall)) {
    fail(PrimaryDoorWallFloor);
  }
  if (needs[ActionFlagStandardPrimary] != 0) {
    // The need for an attack method applies only to the action in the weapon menu's slot. This
    // test wants a standard object and the next one complains when there is none, so the two never
    // overwrite each other.
    if (primary != nullptr && primary->kind == ObjectKindStandard &&
        action == data->actionSlots[ActionSlotMenuWeaponOpen] && !HasAttackMethod(primary)) {
      text =
          utilFormat(PrimaryWithoutMethods, who.c_str(), actionId, VerifyIdText(primary->uniqueId));
    }
    if (primary == nullptr || primary->kind != ObjectKindStandard) fail(PrimaryStandard);
  }
  if (needs[ActionFlagSpellPrimary] != 0 &&
      (primary == nullptr || primary->kind != ObjectKindSpell)) {
    fail(PrimarySpell);
  }
  if (needs[ActionFlagHazePrimary] != 0 && LacksRole(data, primary, ObjectRole::Haze)) {
    fail(PrimaryHaze);
  }
  if (needs[ActionFlagFootprintsPrimary] != 0 &&
      LacksRole(data, primary, ObjectRole::Footprints)) {
    fail(PrimaryFootprints);
  }
  if (needs[ActionFlagCounterPrimary] != 0 && LacksRole(data, primary, ObjectRole::Counter)) {
    fail(PrimaryCounter);
  }
  if (needs[ActionFlagWallsetPrimary] != 0 &&
      LacksRole(data, primary, ObjectRole::AlternateWallset)) {
    fail(PrimaryWallset);
  }
  if (needs[ActionFlagMirrorPrimary] != 0 && LacksRole(data, primary, ObjectRole::Mirror)) {
    fail(PrimaryMirror);
  }
  if (needs[ActionFlagNoSecondary] != 0 && secondary != nullptr) fail(SecondaryIgnored);
  if (needs[ActionFlagStandardSecondary] != 0 &&
      (secondary == nullptr || secondary->kind != ObjectKindStandard)) {
    fail(SecondaryStandard);
  }
  // Recognised by the action's slot and not by a flag. Both objects must be given and be of the
  // same kind.
  if (action == data->actionSlots[ActionSlotSwapGlobalFast] &&
      (primary == nullptr || secondary == nullptr || primary->kind != secondary->kind)) {
    fail(DifferentTypes);
  }
  CopyOut(result, size, text);
}

// Tests only what the action's handler needs and leaves the action's flags out, so a pair of
// objects can pass here and still get a message from VerifyActionObject. An empty result means no
// objection, also when the action has no record.
void VyrModule::VerifyActionObjectTaken(char* result, size_t size, int16_t subject,
                                        int16_t action, int16_t primary, int16_t secondary) {
  VYR_TRACE(subject, action, primary, secondary);
  CopyOut(result, size, std::string());
  const ActionDefinition* record = TableRecord(data->actions, action);
  if (record == nullptr) return;
  const char* unmet = UnmetHandlerNeed(*data, record, TableRecord(data->objects, primary),
                                       TableRecord(data->objects, secondary));
  if (unmet == nullptr) return;
  const std::string who =
      subject == -1 ? std::string(SubjectNew) : utilFormat(SubjectNamed, VerifyIdText(subject));
  CopyOut(result, size, utilFormat(unmet, who.c_str(), VerifyIdText(record->uniqueId)));
}

// --- The last check ------------------------------------------------------------------------------

void VyrModule::VerifyDungeonOther() {
  VYR_TRACE();
  // What follows belongs to no item, so the log's line and item are set back to 0 and messages do
  // not point at whatever was checked before.
  ErrorLogSetLineNumber(0);
  ErrorLogSetItemNumber(0);

  VerifyTextLimits(*this, name, NameLimit);
  VerifyTextLimits(*this, title, TitleLimit);
  VerifyTextLimits(*this, body, BodyLimit);
  VerifyTextLimits(*this, credit, CreditLimit);

  for (int kind = 0; kind < EndGameTextCount; ++kind) {
    const EndGameText& texts = endGameTexts[kind];
    if (texts.lines == nullptr) continue;
    // Counted from 1 because the number is printed: the text at index 0 is reported as string
    // number 1.
    for (int n = 1; n <= texts.count; ++n) {
      VerifyTextLimits(*this, texts.lines[n - 1], EndGameLimit, EndGameWords[kind], n);
    }
  }

  if (creatureHints != nullptr) {
    for (int i = 0; i < creatureHintCount; ++i) {
      const HintRecord* hint = creatureHints[i];
      if (hint == nullptr || hint->pages == nullptr) continue;
      // Only the first page of a monster hint is checked, unlike the paged hints below.
      VerifyTextLimits(*this, hint->pages[0], MonsterHintLimit, VerifyObjectIdText(hint->object));
    }
  }
  // Shared by location and object hints; byTitle chooses how the message names the hint.
  auto pagedHints = [this](HintRecord** hints, int32_t count, const VerifyTextLimit& limit,
                           bool byTitle) {
    if (hints == nullptr) return;
    for (int i = 0; i < count; ++i) {
      const HintRecord* hint = hints[i];
      if (hint == nullptr || hint->pages == nullptr) continue;
      const char* named =
          byTitle ? (utilTextOrEmpty(hint->title)) : VerifyObjectIdText(hint->object);
      // Both sorts of hint use the same upper bound on pages, so a larger pageCount does not take
      // the index beyond it.
      const int pages = std::min<int>(hint->pageCount, LocationHintPageCount);
      for (int page = 0; page < pages; ++page) {
        VerifyTextLimits(*this, hint->pages[page], limit, named);
      }
    }
  };
  pagedHints(locationHints, locationHintCount, LocationHintLimit, true);
  pagedHints(objectHints, objectHintCount, ObjectHintLimit, false);

  for (int i = 0; i < data->wallsets.count; ++i) {
    const WallsetDefinition* wallset = data->wallsets.records[i];
    if (wallset == nullptr) continue;
    // Places 0, 3 and 7 are not in the list and are not looked at.
    for (int element : WallElementOrder) {
      VerfiyGraphicScalings("WALL", wallset->mainWalls[element], 1);
      VerfiyGraphicScalings("WALL", wallset->alternateWalls[element], 1);
    }
    VerfiyGraphicScalings("WINDOW", wallset->window, 1);
    for (int k = 0; k < 4; ++k) {
      VerfiyGraphicScalings("ROOF", wallset->roofs[k], 1);
      VerfiyGraphicScalings("FLOOR", wallset->floors[k], 1);
    }
    VerfiyGraphicScalings("BACK", wallset->shadeBitmap, 1);
    VerfiyGraphicScalings("FONT", wallset->fontBitmap, 1);
    VerfiyGraphicScalings("MAP_ICON_WALL", wallset->mapIconWalls, 1);
    VerfiyGraphicScalings("MAP_ICON_FLOOR", wallset->mapIconFloors, 1);
    VerifyGraphicSizeEx(wallset->shadeBitmap, 1, 1, "wallset element SHADE", true);
    // The font is optional. Without this test a value of -1 would be reported as a critical
    // missing bitmap.
    if (wallset->fontBitmap != -1) {
      VerifyGraphicSizeEx(wallset->fontBitmap, 512, 54, "wallset element FONT", true);
    }
    VerifyGraphicSizeEx(wallset->mapIconWalls, 14, 14, "wallset element MAP_ICON_WALL", true);
    VerifyGraphicSizeEx(wallset->mapIconFloors, 14, 14, "wallset element MAP_ICON_FLOOR", true);
  }

  for (int i = 0; i < data->objects.count; ++i) {
    const ObjectDefinition* object = data->objects.records[i];
    // Relies on the kind numbers running from monster to cloud; anything outside that range is
    // passed over.
    if (object == nullptr || object->kind < ObjectKindMonster || object->kind > ObjectKindCloud) {
      continue;
    }
    const char* id = VerifyIdText(object->uniqueId);
    VerfiyGraphicScalings(id, object->icon, 1);
    if (object->kind != ObjectKindMonster) VerfiyGraphicScalings(id, object->alternateIcon, 1);
    // Floor items have every bitmap of every group checked for a single slot. They must leave the
    // loop here, as BitmapsOfKind has no entry for them.
    if (object->kind == ObjectKindFloor) {
      for (int place = 0; place < ObjectBitmapCount; ++place) {
        for (int group = 0; group < ObjectBitmapArrayCount; ++group) {
          VerfiyGraphicScalings(id, object->bitmaps[group][place], 1);
        }
      }
      continue;
    }
    // A door, for instance, gives one bitmap with 3 slots, and a cloud one bitmap with 6.
    const KindBitmaps checked = BitmapsOfKind(object->kind);
    for (int bitmap = 0; bitmap < checked.count; ++bitmap) {
      VerfiyGraphicScalings(id, object->bitmaps[BitmapsMain][bitmap], checked.scalings);
    }
  }
}
