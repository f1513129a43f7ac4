/*
 * Checks a loaded dungeon and sends what it finds to the error log, going on after a finding so
 * that one run can show many. VerifyDungeon runs the passes in a fixed order, with the section
 * pass first: it builds defaults for undefined sections and empties or refills lists such as
 * characters and hints. The passes over media, methods, spells, objects and characters walk the
 * module's own record lists, skipping null entries and those with a unique ID of -1. What those
 * records refer to by number is looked up in the shared data tables, with the number checked
 * against the table's count first.
 */
#include <cstring>
#include <string>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "data/VyrDataActionFlags.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "module/verify/VyrModuleVerifyText.h"

VYR_TRACE_MODULE("VyrModuleVerifySections")

namespace {

// Reported as a warning, not as critical, because the section's default values are built right
// after it.
const char* const SectionDefaulted = "Could not read %s successfully. Using default values.";
const char* const LayoutMissing = "Could not read [Dungeon Layout] successfully.";
const char* const ItemsMissing = "Could not read [Dungeon Items] successfully.";

const char* const CreatureIntroTitle = "CREATURES";
// The backslashes separate lines, as in the other texts the verifier measures, so this is one page
// of four lines.
const char* const CreatureIntroVerse =
    "LEARN WELL THE SHAPES THAT PROWL\\THE DARK BENEATH THE STONE,\\AND KNOW THE HARM EACH ONE "
    "CAN DO\\BEFORE YOU WALK ALONE.";

const char* const SoundNotLoaded = "File for sound \"%s\" could not be loaded.";
const char* const SoundNoBuffers =
    "Invalid number of buffers for sound \"%s\". Expecting 1 or more.";
const char* const PlaylistInPlaylist =
    "Playlist \"%s\" has another playlist \"%s\" as one of its sounds. Expecting all sounds in an "
    "playlist to be ordinary sounds.";
const char* const BitmapNotLoaded = "File for bitmap \"%s\" could not be loaded.";
const char* const BitmapScalings =
    "Invalid number of scalings for bitmap \"%s\". Expecting 1, 3 or 6.";
const char* const AnimationFirstFrame = "Invalid first bitmap in animation \"%s\".";
const char* const AnimationInAnimation =
    "Animation \"%s\" has another animation \"%s\" as one of its frames. Expecting all frames in "
    "an animation to be static bitmaps.";
// The first bitmap named is the frame being compared and the second is frame 0 of the animation.
// Each pair is width, then height, so the arguments must be passed in that order.
const char* const AnimationSizes =
    "Mismatched bitmap dimensions in animation \"%s\". Size of bitmap %s (%i,%i) is different to "
    "bitmap %s (%i,%i). Expecting identical dimensions.";
const char* const AnimationPositions =
    "Mismatched bitmap positions in animation \"%s\". Position of bitmap %s (%i,%i) is different "
    "to bitmap %s (%i,%i). Expecting identical positions.";
const char* const AnimationScalings =
    "Mismatched bitmap scalings in animation \"%s\". Scaling of bitmap %s (%i) is different to "
    "bitmap %s (%i). Expecting identical scalings.";
const char* const AnimationFrames =
    "There are not enough frames for animation \"%s\". Expecting 2 or more bitmaps.";
const char* const MethodNoAction = "Invalid action for method \"%s\". Expecting a valid action.";
const char* const SpellNoAction = "Invalid action for spell \"%s\". Expecting a valid action.";

// The names from here to the alternate inventory view are filled in by WithID, which replaces a
// single %s. They are not messages themselves but the graphic's name inside one.
const char* const IconName = "%s icon";
const char* const AltIconName = "%s alt icon";
// Indexed by the same k as the object's mapIcons, so the two arrays need the same length,
// ObjectMapIconCount.
const char* const MapIconNames[ObjectMapIconCount] = {"%s magic map icon 1", "%s magic map icon 2"};
const char* const InventoryViewName = "%s inventory view";
const char* const AlternateInventoryViewName = "%s alternate inventory view";
// Takes the number of lines found, the object's ID and the number expected, in that order.
const char* const InfoOneLine =
    "Found %i lines of object information for object \"%s\". Expecting only %i line.";
// The null format turns the line check off, which leaves the 0 before it unused. The first
// information text needs an exact number of lines, while a VerifyTextLimit can express only a
// maximum, so VerifyDungeonObjectsCommon tests the lines itself.
const VerifyTextLimit FirstInfoLimit = {
    0, true, nullptr, FirstInfoSize.lineChars,
    "Found %i characters of text on the line \"%s\" of object information for object \"%s\". "
    "Expecting %i characters or fewer."};
// The object's ID is passed as the extra value of VerifyTextLimits. It lands after the count in
// the line message and after the quoted line in the length message, so both formats must keep
// their placeholders in that order.
const VerifyTextLimit SecondInfoLimit = {
    SecondInfoSize.lines, true,
    "Found %i lines of object information for object \"%s\". Expecting %i lines or fewer.",
    SecondInfoSize.lineChars,
    "Found %i characters of text on the line \"%s\" of object information for object \"%s\". "
    "Expecting %i characters or fewer."};
const char* const MonstersPerTile =
    "Maximum number of monsters per tile not valid for object \"%s\". Expecting 1, 2 or 4.";
const char* const DroppedRange =
    "Maximum number of objects dropped for object \"%s\" is less than the minimum. Expecting "
    "maximum to be greater than or equal to minimum.";
const char* const MonsterMethod =
    "Monster \"%s\" has an attack method of \"%s\" (action \"%s\") that is not allowed by "
    "monsters. Expecting monsters to have attack methods that have actions allowed by monsters.";
// The %i is the position of the method counted from 1, so the entry at index 0 is told as method
// 1.
const char* const StandardMethod =
    "Standard object \"%s\" has an attack method %i of \"%s\" (action \"%s\") that is not allowed "
    "by standard objects. Expecting standard objects to have attack methods that have actions "
    "allowed by standard objects.";

const char* const CharacterNoBones = "Character %s has not got any bones.";
const char* const CharacterBadBones =
    "Object specified for character %s bones are not bones (or cloned from bones).";
const char* const HandWeaponName = "%s HAND_WEAPON";
const char* const HandMouseName = "%s HAND_MOUSE";
const char* const CharacterNoMethods = "Character %s has not got any attack methods specified.";
const char* const CharacterMethod =
    "Character \"%s\" has an attack method %i of \"%s\" (action \"%s\") that is not allowed by "
    "the party. Expecting characters to have attack methods that have actions allowed by the "
    "party.";

// The sections that fall back to defaults, in checking order.
struct SectionDefault {
  // Indexes both sectionDefined and SectionHeaders, so one number gives the test and the name
  // shown in the message.
  int section;
  // Called on the module being verified, once for each section that was not defined.
  void (VyrModule::*build)();
};
// A section listed here may be missing without a critical finding. Each row needs a builder that
// leaves usable values behind, and the order of the rows is the order of the warnings.
const SectionDefault SectionDefaults[] = {
    {SectionMainData, &VyrModule::DungeonIONewMainData},
    {SectionDescription, &VyrModule::DungeonIONewDescription},
    {SectionTextStrings, &VyrModule::DungeonIONewTextStrings},
    {SectionAudioParty, &VyrModule::DungeonIONewAudioParty},
    {SectionAudioRunes, &VyrModule::DungeonIONewAudioRunes},
    {SectionAudioMisc, &VyrModule::DungeonIONewAudioMisc},
    {SectionGraphicsMenus, &VyrModule::DungeonIONewGraphicsMenus},
    {SectionGraphicsFonts, &VyrModule::DungeonIONewGraphicsFonts},
    {SectionGraphicsUtility, &VyrModule::DungeonIONewGraphicsUtility},
    {SectionGraphicsEntrance, &VyrModule::DungeonIONewGraphicsEntrance},
    {SectionGraphicsInterface, &VyrModule::DungeonIONewGraphicsInterface},
    {SectionGraphicsInventory, &VyrModule::DungeonIONewGraphicsInvent},
    {SectionGraphicsInventoryBoxes, &VyrModule::DungeonIONewGraphicsInventBoxes},
    {SectionGraphicsMisc, &VyrModule::DungeonIONewGraphicsMisc},
    {SectionNewWallsets, &VyrModule::DungeonIONewWallsets},
};

// Puts the ID in place of the first %s, so "%s icon" with OBJECT_SWORD gives "OBJECT_SWORD icon".
// The format must contain a %s: without one, find returns npos and replace throws
// std::out_of_range.
std::string WithID(const char* format, const char* id) {
  std::string text(format);
  const size_t at = text.find("%s");
  return text.replace(at, 2, id);
}

// Frees the lines before the array that points to them, since the array is the only way to reach
// them here. The count goes to 0 so that later loops over this ending do not touch freed lines.
void FreeLines(EndGameText& text) {
  if (text.lines != nullptr) {
    for (int i = 0; i < text.count; ++i) VYR_FREE(text.lines[i], VyrCategoryModuleText);
  }
  VYR_FREE(text.lines, VyrCategoryModuleText);
  text.count = 0;
}

}  // namespace

// The order of the calls is also the order in which the findings of the passes reach the log. A
// new pass that reads data which may be defaulted belongs after VerifyDungeonSections.
void VyrModule::VerifyDungeon() {
  VYR_TRACE();
  VerifyDungeonSections();
  VerifyDungeonSounds();
  VerifyDungeonPlaylists();
  VerifyDungeonBitmaps();
  VerifyDungeonAnimations();
  VerifyDungeonMethods();
  VerifyDungeonSpells();
  VerifyDungeonObjects();
  VerifyDungeonCharacters();
  VerifyDungeonLayout();
  VerifyDungeonOther();
}

// --- Sections ----------------------------------------------------------------------------

void VyrModule::VerifyDungeonSections() {
  VYR_TRACE();
  // Line and item number are cleared once, before the first finding, so that findings are not tied
  // to a position left over from earlier work.
  ErrorLogSetLineNumber(0);
  ErrorLogSetItemNumber(0);
  for (const SectionDefault& fallback : SectionDefaults) {
    // A value other than 0 means the section was defined, and then its data is left as it is.
    if (sectionDefined[fallback.section] != 0) continue;
    VerifyReport(false, SectionDefaulted, SectionHeaders[fallback.section]);
    (this->*fallback.build)();
  }
  // Layout and items have no builder in SectionDefaults, so nothing can stand in for them here and
  // their absence is critical.
  if (sectionDefined[SectionLayout] == 0) WriteToErrorLogCritical(LayoutMissing);
  if (sectionDefined[SectionItems] == 0) WriteToErrorLogCritical(ItemsMissing);

  // Without a characters section the list is emptied rather than given defaults. Each character is
  // freed while the array still holds its pointer, and the count of 0 makes
  // VerifyDungeonCharacters pass over the list.
  if (sectionDefined[SectionCharacters] == 0) {
    if (characters != nullptr) {
      for (int i = characterCount - 1; i >= 0; --i) FreeCharacter(characters[i]);
    }
    VYR_FREE(characters, VyrCategoryCharacter);
    characterCount = 0;
  }
  // Monster hints have an introduction besides their list. Both are cleared, and then the
  // introduction gets the built-in title and verse, so it is present even when the dungeon defines
  // no monster hints.
  if (sectionDefined[SectionHintMonsters] == 0) {
    FreeHints(creatureHints, creatureHintCount, true);
    VYR_FREE(creatureIntroHint.title, VyrCategoryHint);
    // The array must be tested before its first entry is read, and that page must be freed before
    // the array.
    if (creatureIntroHint.pages != nullptr) {
      VYR_FREE(creatureIntroHint.pages[0], VyrCategoryHint);
      VYR_FREE(creatureIntroHint.pages, VyrCategoryHint);
    }
    VYR_STRALLOC(creatureIntroHint.title, CreatureIntroTitle, VyrCategoryHint);
    VYR_MALLOC(creatureIntroHint.pages, sizeof(char*) * IntroHintPageCount, VyrCategoryHint);
    // Only page 0 is filled below. The memory from the allocation is not cleared, so without this
    // the other entries would hold stray pointers instead of null.
    memset(creatureIntroHint.pages, 0, sizeof(char*) * IntroHintPageCount);
    VYR_STRALLOC(creatureIntroHint.pages[0], CreatureIntroVerse, VyrCategoryHint);
  }
  if (sectionDefined[SectionHintLocations] == 0) {
    FreeHints(locationHints, locationHintCount, false);
  }
  if (sectionDefined[SectionHintObjects] == 0) FreeHints(objectHints, objectHintCount, false);

  // Held by reference because the repeat ending below may be copied from it. An undefined first
  // ending is freed before that copy, so when both sections are missing both endings end up empty.
  EndGameText& first = endGameTexts[EndGameWinFirstTime];
  if (sectionDefined[SectionEndGameWinFirstTime] == 0) FreeLines(first);
  if (sectionDefined[SectionEndGameWinRepeat] == 0) {
    EndGameText& repeat = endGameTexts[EndGameWinRepeat];
    FreeLines(repeat);
    // An empty first ending leaves the repeat ending with a count of 0 and allocates nothing.
    if (first.count > 0 && first.lines != nullptr) {
      VYR_MALLOC(repeat.lines, sizeof(char*) * first.count, VyrCategoryModuleText);
      // A null line of the first ending is skipped in the loop, and clearing the array makes its
      // counterpart null as well rather than uninitialised.
      memset(repeat.lines, 0, sizeof(char*) * first.count);
      repeat.count = first.count;
      for (int i = 0; i < first.count; ++i) {
        if (first.lines[i] == nullptr) continue;
        VYR_STRALLOC(repeat.lines[i], first.lines[i], VyrCategoryModuleText);
        // A lone hyphen stands for an empty line of the first ending.
        if (strcmp(first.lines[i], "-") == 0) first.lines[i][0] = ' ';
      }
    }
  }
  if (sectionDefined[SectionEndGameLoseDead] == 0) FreeLines(endGameTexts[EndGameLoseDead]);
  if (sectionDefined[SectionEndGameLoseTime] == 0) FreeLines(endGameTexts[EndGameLoseTime]);
}

// --- Added media ----------------------------------------------------------------------------

void VyrModule::VerifyDungeonSounds() {
  VYR_TRACE();
  // The list pointer is tested along with the count, so a null list ends the loop before it is
  // indexed. The other passes over added records use the same condition.
  for (int i = 0; i < addedSoundCount && addedSounds != nullptr; ++i) {
    const ModuleSoundRecord* sound = addedSounds[i];
    if (sound == nullptr || sound->uniqueId == -1) continue;
    const char* id = VerifyIdText(sound->uniqueId);
    // The two tests are independent: a sound without loaded bytes and with 0 buffers gives two
    // findings.
    if (sound->bytes == nullptr) VerifyReport(true, SoundNotLoaded, id);
    if (sound->bufferCount == 0) VerifyReport(true, SoundNoBuffers, id);
  }
}

void VyrModule::VerifyDungeonPlaylists() {
  VYR_TRACE();
  for (int i = 0; i < addedPlaylistCount && addedPlaylists != nullptr; ++i) {
    const ModuleSoundRecord* playlist = addedPlaylists[i];
    if (playlist == nullptr || playlist->uniqueId == -1) continue;
    // The stored length may exceed the fixed array, so the loop is held to ModulePlaylistCapacity.
    const int length = std::min<int>(playlist->playlistLength, ModulePlaylistCapacity);
    for (int s = 0; s < length; ++s) {
      const int16_t member = playlist->playlistSounds[s];
      // An entry outside the sound table is passed over quietly. This pass looks for nesting
      // alone, and an entry that leads to no sound cannot be a playlist.
      if (member < 0 || member >= data->sounds.count) continue;
      const SoundDefinition* sound = data->sounds.records[member];
      if (sound == nullptr || sound->playlist == 0) continue;
      VerifyReport(true, PlaylistInPlaylist, VerifyIdText(playlist->uniqueId),
                   VerifyIdText(sound->uniqueId));
    }
  }
}

void VyrModule::VerifyDungeonBitmaps() {
  VYR_TRACE();
  for (int i = 0; i < addedBitmapCount && addedBitmaps != nullptr; ++i) {
    const ModuleBitmapRecord* bitmap = addedBitmaps[i];
    if (bitmap == nullptr || bitmap->uniqueId == -1) continue;
    const char* id = VerifyIdText(bitmap->uniqueId);
    if (bitmap->bytes == nullptr) VerifyReport(true, BitmapNotLoaded, id);
    // Exactly these three counts are accepted, so 0, 2 and 4 are all reported.
    if (bitmap->scalings != 1 && bitmap->scalings != 3 && bitmap->scalings != 6) {
      VerifyReport(true, BitmapScalings, id);
    }
  }
}

void VyrModule::VerifyDungeonAnimations() {
  VYR_TRACE();
  // Turns a frame number into its bitmap, or null when the number is negative or past the table.
  // Both the base and the later frames go through it, so neither indexes the table unchecked.
  auto bitmapOf = [this](int16_t number) -> const BitmapDefinition* {
    return number >= 0 && number < data->bitmaps.count ? data->bitmaps.records[number] : nullptr;
  };
  for (int i = 0; i < addedAnimationCount && addedAnimations != nullptr; ++i) {
    const ModuleBitmapRecord* animation = addedAnimations[i];
    if (animation == nullptr || animation->uniqueId == -1) continue;
    const char* id = VerifyIdText(animation->uniqueId);
    // Without a first frame there is nothing to compare the others with, so the comparison is
    // skipped. The test of the frame count further down still runs, and such an animation can
    // therefore give two findings.
    if (animation->frames[0] == -1) {
      VerifyReport(true, AnimationFirstFrame, id);
    } else {
      const BitmapDefinition* base = bitmapOf(animation->frames[0]);
      const int frames = std::min<int>(animation->frameCount, ModuleAnimationFrameCount);
      // Starts at 1 because frame 0 is the base. A base that cannot be found ends the loop at
      // once.
      for (int f = 1; f < frames && base != nullptr; ++f) {
        const BitmapDefinition* frame = bitmapOf(animation->frames[f]);
        if (frame == nullptr) continue;
        const char* frameId = VerifyIdText(frame->uniqueId);
        const char* baseId = VerifyIdText(base->uniqueId);
        if (frame->animation != 0) VerifyReport(true, AnimationInAnimation, id, frameId);
        // Sizes are compared at index 0 of the size arrays. With a base of 32,32 a frame of 32,30
        // is reported, and each later frame is measured against the base, not against its
        // neighbour.
        if (frame->widths[0] != base->widths[0] || frame->heights[0] != base->heights[0]) {
          VerifyReport(true, AnimationSizes, id, frameId, frame->widths[0], frame->heights[0],
                       baseId, base->widths[0], base->heights[0]);
        }
        if (frame->offsetAX[0] != base->offsetAX[0] || frame->offsetAY[0] != base->offsetAY[0]) {
          VerifyReport(true, AnimationPositions, id, frameId, frame->offsetAX[0],
                       frame->offsetAY[0], baseId, base->offsetAX[0], base->offsetAY[0]);
        }
        if (frame->slotCount != base->slotCount) {
          VerifyReport(true, AnimationScalings, id, frameId, frame->slotCount, baseId,
                       base->slotCount);
        }
      }
    }
    // Uses the stored count, not the clamped one, so 0 and 1 are both reported.
    if (animation->frameCount < 2) VerifyReport(true, AnimationFrames, id);
  }
}

// --- Methods and spells -------------------------------------------------------------------------

void VyrModule::VerifyDungeonMethods() {
  VYR_TRACE();
  char result[VerifyTextCapacity];
  for (int i = 0; i < addedMethodCount && addedMethods != nullptr; ++i) {
    const ModuleMethodRecord* method = addedMethods[i];
    if (method == nullptr || method->uniqueId == -1) continue;
    // Must be caught here, since the object check takes an action of -1 as nothing to test and
    // returns an empty text.
    if (method->action == -1) {
      VerifyReport(true, MethodNoAction, VerifyIdText(method->uniqueId));
      continue;
    }
    VerifyActionObjectByIndex(result, sizeof result, method->uniqueId, method->action,
                              method->actionObject1, method->actionObject2);
    // The check leaves an empty text when it accepts the objects. Otherwise the text is a finished
    // message, so it goes to the log without further formatting.
    if (result[0] != '\0') WriteToErrorLogCritical(result);
  }
}

void VyrModule::VerifyDungeonSpells() {
  VYR_TRACE();
  char result[VerifyTextCapacity];
  for (int i = 0; i < addedSpellCount && addedSpells != nullptr; ++i) {
    const ModuleSpellRecord* spell = addedSpells[i];
    if (spell == nullptr || spell->uniqueId == -1) continue;
    if (spell->action == -1) {
      VerifyReport(true, SpellNoAction, VerifyIdText(spell->uniqueId));
      continue;
    }
    // Works as for methods, with the spell's ID as the subject that the message names.
    VerifyActionObjectByIndex(result, sizeof result, spell->uniqueId, spell->action,
                              spell->actionObject1, spell->actionObject2);
    if (result[0] != '\0') WriteToErrorLogCritical(result);
  }
}

// --- Objects ----------------------------------------------------------------------------------

void VyrModule::VerifyDungeonObjects() {
  VYR_TRACE();
  for (int i = 0; i < addedObjectCount && addedObjects != nullptr; ++i) {
    const ModuleObjectRecord* object = addedObjects[i];
    if (object == nullptr || object->definition.uniqueId == -1) continue;
    VerifyDungeonObjectsCommon(&object->definition);
  }
}

// The action of a method that is not -1, with the method's ID; null when the
// method or its action is unknown.
static const ActionDefinition* MethodAction(const VyrData* data, int16_t method,
                                            int16_t& methodId) {
  // An empty method slot of -1 fails this range test too, so callers can pass slots as they are
  // and treat null as nothing to check. methodId is not written in that case and keeps the
  // caller's -1.
  if (method < 0 || method >= data->methods.count) return nullptr;
  const MethodDefinition* record = data->methods.records[method];
  if (record == nullptr || record->action < 0 || record->action >= data->actions.count) {
    return nullptr;
  }
  methodId = record->uniqueId;
  return data->actions.records[record->action];
}

// Graphics and texts are checked for every kind of object, then conversions, and last the rules
// for monsters and standard objects. No finding ends the method early.
void VyrModule::VerifyDungeonObjectsCommon(const ObjectDefinition* object) {
  VYR_TRACE(object);
  const char* id = VerifyIdText(object->uniqueId);
  // Checks size and then scaling, expecting a scaling of 1. The string made by WithID lives until
  // the call has returned, which is as long as its c_str pointer is needed.
  auto graphic = [&](int16_t bitmap, int width, int height, const char* name) {
    VerifyGraphicSizeEx(bitmap, width, height, WithID(name, id).c_str(), true);
    VerfiyGraphicScalings(id, bitmap, 1);
  };
  // The main icon is required, so -1 is passed on and reported as not defined. The graphics after
  // it are optional, and there -1 means none and is skipped.
  graphic(object->icon, 32, 32, IconName);
  if (object->alternateIcon != -1) graphic(object->alternateIcon, 32, 32, AltIconName);
  for (int k = 0; k < ObjectMapIconCount; ++k) {
    if (object->mapIcons[k] != -1) graphic(object->mapIcons[k], 14, 14, MapIconNames[k]);
  }
  if (object->inventoryView != -1) graphic(object->inventoryView, 230, 146, InventoryViewName);
  if (object->alternateInventoryView != -1) {
    graphic(object->alternateInventoryView, 230, 146, AlternateInventoryViewName);
  }

  if (object->firstInfoText != nullptr) {
    // A scroll's first text is the writing shown on it, so it gets the scroll's limits instead of
    // the exact line count.
    if (HasFlag(*object, FlagScroll)) {
      VerifyTextLimits(*this, object->firstInfoText, ScrollTextLimit);
    } else {
      const int lines = VerifyNumberOfLines(object->firstInfoText);
      const int oneLine = static_cast<int>(FirstInfoSize.lines);
      // Both too many and too few lines are reported, unlike in the limits, which set a maximum.
      if (lines != oneLine) VerifyReport(true, InfoOneLine, lines, id, oneLine);
      VerifyTextLimits(*this, object->firstInfoText, FirstInfoLimit, id);
    }
  }
  if (object->secondInfoText != nullptr) {
    VerifyTextLimits(*this, object->secondInfoText, SecondInfoLimit, id);
  }

  // A conversion's action runs with the conversion's objects, unchecked
  // otherwise: an object type of the dungeon's must not hand its action an
  // object of a kind it cannot take, which the world would refuse in play.
  char result[VerifyTextCapacity];
  for (const ConversionRecord& conversion : object->conversions) {
    if (conversion.action == -1) continue;
    // Unlike the check used for methods and spells, this one does not apply the action's flags, so
    // an object that the action merely ignores is accepted.
    VerifyActionObjectTaken(result, sizeof result, object->uniqueId, conversion.action,
                            conversion.actionObject1, conversion.actionObject2);
    if (result[0] != '\0') WriteToErrorLogCritical(result);
  }

  if (object->kind == ObjectKindMonster) {
    const uint8_t perTile = object->numberPerTile;
    if (perTile != 1 && perTile != 2 && perTile != 4) VerifyReport(true, MonstersPerTile, id);
    // Equal values pass: a minimum of 2 with a maximum of 2 is accepted, with a maximum of 1 it is
    // reported.
    if (object->bodyMaximum < object->bodyMinimum) VerifyReport(true, DroppedRange, id);
    for (int16_t method : object->methods) {
      int16_t methodId = -1;
      const ActionDefinition* action = MethodAction(data, method, methodId);
      // Empty slots and unknown methods give null and are passed over quietly. A known action must
      // carry the monster flag.
      if (action == nullptr || action->flags[ActionFlagMonster] != 0) continue;
      VerifyReport(true, MonsterMethod, id, VerifyIdText(methodId), VerifyIdText(action->uniqueId));
    }
  }
  if (object->kind == ObjectKindStandard) {
    for (int k = 0; k < CharacterMethodCount; ++k) {
      int16_t methodId = -1;
      // Standard objects are used by the party, so their actions need the party flag, the same
      // rule that VerifyDungeonCharacters applies to a character's own methods.
      const ActionDefinition* action = MethodAction(data, object->methods[k], methodId);
      if (action == nullptr || action->flags[ActionFlagParty] != 0) continue;
      VerifyReport(true, StandardMethod, id, k + 1, VerifyIdText(methodId),
                   VerifyIdText(action->uniqueId));
    }
  }
}

// --- Characters -------------------------------------------------------------------------------

void VyrModule::VerifyDungeonCharacters() {
  VYR_TRACE();
  for (int i = 0; i < characterCount && characters != nullptr; ++i) {
    const CharacterRecord* character = characters[i];
    if (character == nullptr || character->uniqueId == -1) continue;
    const char* id = VerifyIdText(character->uniqueId);
    if (character->bones == -1) {
      VerifyReport(true, CharacterNoBones, id);
    } else {
      // The range is tested before the table is read. A number outside it becomes null and gets
      // the same message as an object that is not bones, while -1 has its own message above.
      const ObjectDefinition* bones =
          character->bones >= 0 && character->bones < data->objects.count
              ? data->objects.records[character->bones]
              : nullptr;
      if (bones == nullptr || !HasFlag(*bones, FlagBones)) {
        VerifyReport(true, CharacterBadBones, id);
      }
    }
    // The hand weapon picture is required, so -1 is reported. The hand mouse picture below is
    // optional and is checked when it is set.
    VerifyGraphicSizeEx(character->handWeaponBitmap, 32, 32, WithID(HandWeaponName, id).c_str(),
                        true);
    VerfiyGraphicScalings(id, character->handWeaponBitmap, 1);
    if (character->handMouseBitmap != -1) {
      VerifyGraphicSizeEx(character->handMouseBitmap, 32, 32, WithID(HandMouseName, id).c_str(),
                          true);
      VerfiyGraphicScalings(id, character->handMouseBitmap, 1);
    }
    bool anyMethod = false;
    // One slot other than -1 is enough, even if its number leads to no known method, because
    // MethodAction handles that below.
    for (int16_t method : character->methods) anyMethod = anyMethod || method != -1;
    if (!anyMethod) VerifyReport(true, CharacterNoMethods, id);
    for (int k = 0; k < CharacterMethodCount; ++k) {
      int16_t methodId = -1;
      const ActionDefinition* action = MethodAction(data, character->methods[k], methodId);
      if (action == nullptr || action->flags[ActionFlagParty] != 0) continue;
      VerifyReport(true, CharacterMethod, id, k + 1, VerifyIdText(methodId),
                   VerifyIdText(action->uniqueId));
    }
  }
}
