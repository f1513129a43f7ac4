/*
 * Fills a module's sections with built-in defaults, one DungeonIONew method for each section, and
 * marks the section in sectionDefined once it is filled. Texts are copied into the module, while
 * bitmaps and sounds are named in tables and looked up in the module's data, so the definitions
 * and the converter must be there before these methods run. A name that cannot be resolved to a
 * definition leaves a null graphic or sound. The wallset section differs in that it builds a new
 * record and registers it.
 */
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/VyrModuleDefaults.h"
#include "module/parse/VyrModuleSectionKeys.h"

VYR_TRACE_MODULE("VyrModuleDefaults")

namespace {

const char* const DefaultName = "NEW DUNGEON";
const char* const DefaultAuthor = "VYR EDITOR";
const char* const DefaultDate = "DATE";
// Written as x, y, level and facing, the form CTPartyLocation takes apart.
const char* const DefaultPlace = "0,0,0,SOUTH";
constexpr int32_t DefaultMaxPartySize = 4;
constexpr int32_t DefaultReincarnateStats = 5;  // NO_CHANGE
constexpr int32_t DefaultReincarnateAttrs = 6;  // SMALL_INCREASE

const char* const DefaultTitle = "NEW DUNGEON";
const char* const DefaultBody = "A DEFAULT LAYOUT FOR A NEW DUNGEON";
const char* const DefaultCredit = "CREATED BY VYR EDITOR";

// A row's index is its index in textStrings, so rows cannot be dropped or reordered, the empty one
// included. Each %s is a place for a name to be filled in, and a changed text needs the same
// number of them in the same order.
const char* const DefaultTextStrings[TextStringCount] = {
    "FIGHTER",
    "NINJA",
    "PRIEST",
    "WIZARD",
    "",
    "NEOPHYTE",
    "NOVICE",
    "APPRENTICE",
    "JOURNEYMAN",
    "CRAFTSMAN",
    "ARTISAN",
    "ADEPT",
    "EXPERT",
    // The lower-case first letters draw icon glyphs of the game font.
    "a MASTER",
    "b MASTER",
    "c MASTER",
    "d MASTER",
    "e MASTER",
    "f MASTER",
    "ARCHMASTER",
    "HEALTH",
    "STAMINA",
    "MANA",
    "STRENGTH",
    "VITALITY",
    "DEXTERITY",
    "WISDOM",
    "ANTI-FIRE",
    "ANTI-MAGIC",
    "%s REINCARNATED.",
    "%s RESURRECTED.",
    "%s HAS JOINED THE PARTY.",
    "%s HAS LEFT THE PARTY.",
    "%s JUST GAINED A %s LEVEL!",
    "%s JUST LOST A %s LEVEL!",
    "%s MUMBLES A MEANINGLESS SPELL.",
    "THE SPELL FIZZLES AND DIES.",
    "%s NEEDS AN EMPTY FLASK IN HAND FOR POTION.",
    "%s NEEDS MORE PRACTICE WITH THIS %s SPELL.",
};

// A main element's alternate lies this many slots further on.
constexpr int WallsetAlternateShift = WallsetSlotAlternate - WallsetSlotMain;
constexpr int16_t DefaultShadePercent = 100;
const char* const DefaultWallsetId = "WALLSET_DEFAULT";

struct WallsetElement {
  int slot;
  const char* bitmap;
  const char* alternate;  // null: none
};
// Each row gives a slot for the main bitmap; the alternate goes WallsetAlternateShift slots
// further on. The front walls have no alternate.
const WallsetElement DefaultWallElements[] = {
    {2, "BITMAP_WALL_FAR3", "BITMAP_WALL_FAR3_ALT"},
    {3, "BITMAP_WALL_SIDE3", "BITMAP_WALL_SIDE3_ALT"},
    {5, "BITMAP_WALL_SIDE2", "BITMAP_WALL_SIDE2_ALT"},
    {6, "BITMAP_WALL_SIDE1", "BITMAP_WALL_SIDE1_ALT"},
    {7, "BITMAP_WALL_SIDE0", "BITMAP_WALL_SIDE0_ALT"},
    {9, "BITMAP_WALL_LEFT3", "BITMAP_WALL_LEFT3_ALT"},
    {10, "BITMAP_WALL_FRONT3", nullptr},
    {11, "BITMAP_WALL_LEFT2", "BITMAP_WALL_LEFT2_ALT"},
    {12, "BITMAP_WALL_FRONT2", nullptr},
    {13, "BITMAP_WALL_LEFT1", "BITMAP_WALL_LEFT1_ALT"},
    {14, "BITMAP_WALL_FRONT1", nullptr},
};
// Element slots no key fills; the parser leaves them none.
constexpr int UnusedWallSlots[] = {4, 8};
// The slots after the elements that name a bitmap; the other roofs and
// floors are none.
struct WallsetSlotName {
  int slot;
  const char* bitmap;
};
// These slots take one bitmap each and have no alternate. For roofs and floors the row names the
// first slot of a run of four.
const WallsetSlotName DefaultWallSingles[] = {
    {WallsetSlotWindow, "BITMAP_WALL_WINDOW"},
    {WallsetSlotRoofs, "BITMAP_WALL_ROOF"},
    {WallsetSlotFloors, "BITMAP_WALL_FLOOR"},
    {WallsetSlotShadeBitmap, "BITMAP_WALL_SHADE"},
    {WallsetSlotFont, "BITMAP_WALL_FONT"},
    {WallsetSlotMapIconWall, "BITMAP_MAP_ICON_WALL"},
    {WallsetSlotMapIconFloor, "BITMAP_MAP_ICON_FLOOR"},
};

}  // namespace

// Rows follow the order of audioParty, and a null row leaves that event without a sound.
const char* const DefaultAudioParty[AudioPartyCount] = {
    nullptr,
    nullptr,
    nullptr,
    "SOUND_OTHER_SCREAM",
    "SOUND_OTHER_SCREAM",
    "SOUND_ATTACK_THUD",
    "SOUND_OTHER_BUMP",
    "PLAYLIST_OOF",
    "PLAYLIST_OOF",
};
const char* const DefaultAudioMisc[AudioMiscCount] = {
    "SOUND_OTHER_CLICK",
    nullptr,
    "SOUND_OTHER_CLICK",
    "SOUND_OTHER_CLANK",
    "SOUND_OTHER_ZAP",
    "SOUND_ATTACK_SWING",
    "SOUND_OTHER_ZAP",
    "SOUND_OTHER_EXPLODE",
    "SOUND_OTHER_ZAP",
    "SOUND_OTHER_BUZZ",
    "SOUND_OTHER_EXPLODE",
    nullptr,
    nullptr,
    nullptr,
};

// Looks a name up, null (and no message) for no name.
static BitmapDefinition* DefaultBitmap(VyrData* data, const char* name) {
  // Returns before the converter is asked, which is what keeps a deliberately empty row from being
  // reported as an unknown name.
  if (name == nullptr) return nullptr;
  const int16_t number = data->converter->GetBitmapFromUniqueID(name);
  // The lookup's number is used as an index only when it lies within the table; any other number
  // gives null.
  return number >= 0 && number < data->bitmaps.count ? data->bitmaps.records[number] : nullptr;
}

static SoundDefinition* DefaultSound(VyrData* data, const char* name) {
  if (name == nullptr) return nullptr;
  const int16_t number = data->converter->GetSoundFromUniqueID(name);
  return number >= 0 && number < data->sounds.count ? data->sounds.records[number] : nullptr;
}

static int16_t DefaultBitmapNumber(VyrData* data, const char* name) {
  // Wallset slots hold bitmap numbers, not pointers, so the number is passed on as it is and -1
  // stands for none.
  return name != nullptr ? data->converter->GetBitmapFromUniqueID(name) : -1;
}

static void SetText(char*& field, const char* text) {
  // The old text is released first, so a section can be reset again and again without losing
  // memory. The new text must therefore not point into the field being replaced.
  VYR_FREE(field, VyrCategoryModuleText);
  // The field gets its own allocation in the category it is freed under; storing the literal's
  // pointer would make the next release fail.
  VYR_STRALLOC(field, text, VyrCategoryModuleText);
}

// Fills a graphics section with each row's default.
static void FillGraphics(VyrModule& module, DungeonSection section) {
  const GraphicsSectionKeys& keys = GraphicsKeysOf(section);
  // All graphics sections share one array, and GraphicsStart gives the place where this section's
  // run begins. Row k of the section's keys fills slot k of that run.
  BitmapDefinition** slots = module.graphics + GraphicsStart(section);
  for (int k = 0; k < keys.count; ++k) slots[k] = DefaultBitmap(module.data, keys.keys[k].byDefault);
  module.sectionDefined[section] = 1;
}

void VyrModule::DungeonIONewMainData() {
  VYR_TRACE();
  questNumber = 0;
  SetText(name, DefaultName);
  SetText(author, DefaultAuthor);
  SetText(date, DefaultDate);
  // The party's start and the place for imported parties are read from the same text, so both
  // begin at 0,0 on level 0 facing south.
  converter->CTPartyLocation(DefaultPlace, &party.x, &party.y, &party.level, &party.facing);
  converter->CTPartyLocation(DefaultPlace, &importTo.x, &importTo.y, &importTo.level,
                             &importTo.facing);
  endOfGame = 0;
  restrictRunes = 0;
  restrictSaves = 0;
  maxPartySize = DefaultMaxPartySize;
  autoEquip = 0;
  maxTime = 0;
  reincarnateStats = DefaultReincarnateStats;
  reincarnateAttrs = DefaultReincarnateAttrs;
  sectionDefined[SectionMainData] = 1;
}

void VyrModule::DungeonIONewDescription() {
  VYR_TRACE();
  SetText(title, DefaultTitle);
  SetText(body, DefaultBody);
  SetText(credit, DefaultCredit);
  sectionDefined[SectionDescription] = 1;
}

void VyrModule::DungeonIONewTextStrings() {
  VYR_TRACE();
  // SetText replaces what was there, so this also serves a module whose strings are already
  // filled.
  for (int i = 0; i < TextStringCount; ++i) SetText(textStrings[i], DefaultTextStrings[i]);
  sectionDefined[SectionTextStrings] = 1;
}

void VyrModule::DungeonIONewAudioParty() {
  VYR_TRACE();
  for (int i = 0; i < AudioPartyCount; ++i)
    audioParty[i] = DefaultSound(data, DefaultAudioParty[i]);
  sectionDefined[SectionAudioParty] = 1;
}

void VyrModule::DungeonIONewAudioRunes() {
  VYR_TRACE();
  // The loop variable is a reference to the pointer in the array; a plain copy would leave
  // audioRunes unchanged.
  for (SoundDefinition*& sound : audioRunes) sound = nullptr;
  sectionDefined[SectionAudioRunes] = 1;
}

void VyrModule::DungeonIONewAudioMisc() {
  VYR_TRACE();
  for (int i = 0; i < AudioMiscCount; ++i) audioMisc[i] = DefaultSound(data, DefaultAudioMisc[i]);
  // The two loop settings belong to this section as well and are reset together with its sounds.
  entranceLoops = 1;
  entranceDoorLoops = 1;
  sectionDefined[SectionAudioMisc] = 1;
}

// Like the graphics methods after it, this only picks the section; FillGraphics does the filling
// and the marking.
void VyrModule::DungeonIONewGraphicsMenus() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsMenus);
}

void VyrModule::DungeonIONewGraphicsFonts() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsFonts);
}

void VyrModule::DungeonIONewGraphicsUtility() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsUtility);
}

void VyrModule::DungeonIONewGraphicsEntrance() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsEntrance);
}

void VyrModule::DungeonIONewGraphicsInterface() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsInterface);
}

void VyrModule::DungeonIONewGraphicsInvent() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsInventory);
}

void VyrModule::DungeonIONewGraphicsInventBoxes() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsInventoryBoxes);
}

void VyrModule::DungeonIONewGraphicsMisc() {
  VYR_TRACE();
  FillGraphics(*this, SectionGraphicsMisc);
}

// Gives the default for a single slot from the same tables FillDefaultWallset uses, so a change to
// a table reaches both. A slot that no row covers gives -1.
int16_t VyrModule::DefaultWallsetBitmap(int slot) {
  VYR_TRACE(slot);
  for (const WallsetElement& element : DefaultWallElements) {
    if (slot == element.slot) return DefaultBitmapNumber(data, element.bitmap);
    // Slot 10 plus the shift matches the row of the far front wall, whose alternate is null, and
    // so gives -1.
    if (slot == element.slot + WallsetAlternateShift) {
      return DefaultBitmapNumber(data, element.alternate);
    }
  }
  for (const WallsetSlotName& single : DefaultWallSingles) {
    if (slot == single.slot) return DefaultBitmapNumber(data, single.bitmap);
  }
  return -1;
}

// Writes the bitmap slots and the shade percentage but not slot 0, which the caller fills with the
// wallset's ID.
void VyrModule::FillDefaultWallset(int16_t* slots) {
  VYR_TRACE(slots);
  for (const WallsetElement& element : DefaultWallElements) {
    slots[element.slot] = DefaultBitmapNumber(data, element.bitmap);
    slots[element.slot + WallsetAlternateShift] = DefaultBitmapNumber(data, element.alternate);
  }
  for (int slot : UnusedWallSlots) {
    // None has to be written out as -1, because the zero of a cleared record would count as bitmap
    // number 0.
    slots[slot] = -1;
    slots[slot + WallsetAlternateShift] = -1;
  }
  // Starts at 1 because the first roof and the first floor get their bitmaps from
  // DefaultWallSingles just below.
  for (int k = 1; k < 4; ++k) {
    slots[WallsetSlotRoofs + k] = -1;
    slots[WallsetSlotFloors + k] = -1;
  }
  for (const WallsetSlotName& single : DefaultWallSingles) {
    slots[single.slot] = DefaultBitmapNumber(data, single.bitmap);
  }
  // This slot holds a percentage and not a bitmap number, so it is set apart from the tables.
  slots[WallsetSlotShadePercent] = DefaultShadePercent;
}

// Replaces the module's added wallsets with a single default one.
void VyrModule::DungeonIONewWallsets() {
  VYR_TRACE();
  // Must come before addedWallsets is overwritten below, or the old list could no longer be
  // reached to free it.
  FreeAddedWallsets();

  ModuleWallsetRecord* wallset = nullptr;
  VYR_MALLOC(wallset, sizeof(ModuleWallsetRecord), VyrCategoryWallset);
  memset(wallset, 0, sizeof(ModuleWallsetRecord));
  // Slot 0 carries the number of the wallset's unique ID, not a bitmap.
  wallset->slots[0] = converter->AddUniqueID(DefaultWallsetId, 0);
  FillDefaultWallset(wallset->slots);
  // The record is complete by now, so the module is never handed a half-filled wallset.
  AddModuleWallset(wallset);

  // Room for the one wallset and the null that ends the list; addedWallsetCount leaves the null
  // out.
  VYR_MALLOC(addedWallsets, sizeof(ModuleWallsetRecord*) * 2, VyrCategoryWallset);
  addedWallsets[0] = wallset;
  addedWallsets[1] = nullptr;
  addedWallsetCount = 1;
  sectionDefined[SectionNewWallsets] = 1;
}
