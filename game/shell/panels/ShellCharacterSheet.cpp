/*
 * Draws a party member's sheet over the dungeon view, reading the member, the module and the
 * shell's globals afresh at each call and changing none of them. DrawCharacterView takes the
 * view's corner from ScreenLayout and hands it to four steps: the background with the slots, the
 * texts, the eye and mouth, and last the inner view. That inner view is chosen from the pressed
 * mouse areas, the object in the action hand and the program state, in that order. Positions come
 * from the sheet's point table or from the offsets stored with a bitmap, both counted from the
 * view's corner.
 */
#include "game/shell/panels/ShellCharacterSheet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "data/VyrDataFoodWater.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/panels/ShellMagicMap.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/panels/ShellTexts.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellCharacterSheet")

namespace {

constexpr int ReincarnationColour = 43;
constexpr int StatsNameColour = 44, StatsNormalColour = 45, StatsDamageColour = 46,
              StatsBoostColour = 47;
constexpr int LoadNormalColour = 48, LoadHeavyColour = 49, LoadVeryHeavyColour = 50;
// A container with exactly this many places is drawn box by box at fixed points; with another
// capacity its contents lie at their own pixel offsets.
constexpr int32_t ContainerBoxes = 8;
constexpr float BarShadow = 128.0f;
constexpr int LoadString = 104, WeightString = 105, WeightUnitString = 106;

// The worn place of each of the first slots: the location bit under which
// an object there shows its alternate icon, its placeholder and its injury.
struct SlotPlace {
  // An object shows its alternate icon when its type's shape shares a bit with this; 0 shares a
  // bit with nothing, so such a slot keeps the ordinary icon.
  int32_t shape;  // -1: always
  BoxGraphic placeholder;
  BoxGraphic injured;
  // With 0 the slot can never test as injured, so those rows simply repeat the placeholder as
  // their injured picture.
  int32_t injury;
};
// A slot from this number on has no row in Places, so the slot must be compared with this before
// the table is read.
constexpr int32_t PlacedSlots = 14;
// Indexed by slot number, so the rows must stay in slot order. BoxBorderPlain as the placeholder
// marks a slot that shows nothing while empty.
const SlotPlace Places[PlacedSlots] = {
    {ShapeHead, BoxIconHead, BoxIconHeadInjured, InjuryHead},
    {ShapeBody, BoxIconBody, BoxIconBodyInjured, InjuryBody},
    {ShapeLegs, BoxIconLegs, BoxIconLegsInjured, InjuryLegs},
    {ShapeFeet, BoxIconFeet, BoxIconFeetInjured, InjuryFeet},
    {ShapeLeftHand, BoxIconHandLeft, BoxIconHandLeftInjured, InjuryLeftHand},
    {-1, BoxIconHandRight, BoxIconHandRightInjured, InjuryRightHand},
    {ShapeNeck, BoxIconNeck, BoxIconNeck, 0},
    {0, BoxIconPouch, BoxIconPouch, 0},
    {0, BoxBorderPlain, BoxBorderPlain, 0},
    {0, BoxIconSheath, BoxIconSheath, 0},
    {0, BoxBorderPlain, BoxBorderPlain, 0},
    {0, BoxBorderPlain, BoxBorderPlain, 0},
    {0, BoxBorderPlain, BoxBorderPlain, 0},
    {0, BoxIconBackpack, BoxIconBackpack, 0},
};
// Must not exceed PlacedSlots, because the injury frame reads Places after checking this limit
// alone.
constexpr int32_t WornSlots = 6;  // head to the action hand: their injuries are framed

// One table holds the slots' places by slot number and those of the eye, the mouth and the
// container boxes under their own indexes.
const ViewGeometry::Point& Point(int32_t index) { return GameData->view.sheetPoints[index]; }

bool HasPlaceholder(int32_t slot) {
  return slot < PlacedSlots && Places[slot].placeholder != BoxBorderPlain;
}

// The buffer holds two numbers of up to 11 characters each with the few signs the formats here
// add; snprintf would cut anything longer.
std::string Printed(const char* format, int32_t a, int32_t b) {
  char buffer[32];
  snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// Runs a text through the module's substitution for this item. The buffer has room for the text
// itself and TextSubstituteCapacity more for what is filled in, and the result ends at the first
// null character.
std::string Substituted(const std::string& text, int16_t item) {
  std::vector<char> out(TextSubstituteCapacity + text.size());
  GameModule->TextSubstitute(out.data(), text.c_str(), item, false, out.size());
  return out.data();
}

int32_t AttributeSum(const CharacterRecord* m, bool maxima) {
  if (maxima) {
    return m->effStrengthMax + m->effDexterityMax + m->effWisdomMax + m->effVitalityMax +
           m->effAntiMagicMax + m->effAntiFireMax;
  }
  return m->effStrength + m->effDexterity + m->effWisdom + m->effVitality + m->effAntiMagic +
         m->effAntiFire;
}

// Taking the array by reference fixes its length at SkillCount, so an array of another size does
// not compile.
bool AnyByte(const uint8_t (&bytes)[SkillCount]) {
  for (uint8_t b : bytes) {
    if (b != 0) return true;
  }
  return false;
}

// The bar that shows a length: the shortest that is long enough.
BitmapDefinition* BarFor(int32_t length, InventoryGraphic shortest) {
  BitmapDefinition* shortBar = InventoryBitmap(shortest);
  if (BitmapWidth(shortBar) >= length) return shortBar;
  BitmapDefinition* medium = InventoryBitmap(static_cast<InventoryGraphic>(shortest - 1));
  if (BitmapWidth(medium) >= length) return medium;
  return InventoryBitmap(static_cast<InventoryGraphic>(shortest - 2));
}

// Scales an amount so that FoodAndWaterMost fills the longest bar: if that bar is 200 wide, half
// the most gives a length of 100. The product is made in 64 bits so it cannot overflow. An amount
// that rounds down to 0, or is negative, draws nothing.
void DrawBar(int32_t amount, InventoryGraphic longest, int32_t px, int32_t py) {
  const int32_t length =
      static_cast<int32_t>(int64_t{BitmapWidth(InventoryBitmap(longest))} * amount / FoodAndWaterMost);
  if (length <= 0) return;
  BitmapDefinition* bar = BarFor(length, static_cast<InventoryGraphic>(longest + 2));
  if (bar == nullptr) return;
  const MediaRect section{0, 0, length, BitmapHeight(bar)};
  const int32_t x = px + BitmapOffsetX(bar), y = py + BitmapOffsetY(bar);
  // The shadow goes first, 4 pixels right and down, so that the bar itself covers the part they
  // share.
  DrawPanelSection(bar, x + 4, y + 4, section, BlitModeShadow);
  DrawPanelSection(bar, x, y, section, BlitModeNormal);
}

// True when the amount's length would fit the medium bar, which is when DrawBar leaves the longest
// one. With bars of 200 and 100, that is at half of the most or less. The scaling must stay the
// same as in DrawBar.
bool ShortOf(int32_t amount, InventoryGraphic longest) {
  return BitmapWidth(InventoryBitmap(static_cast<InventoryGraphic>(longest + 1))) >=
         static_cast<int32_t>(int64_t{BitmapWidth(InventoryBitmap(longest))} * amount / FoodAndWaterMost);
}

// The six power letters by an object's power.
char PowerLetter(int32_t power) {
  // Each limit is the last value of its letter: 24 is still 'a', 25 is 'b', 87 is 'e' and 88 is
  // 'f'.
  const int32_t limits[5] = {24, 43, 62, 74, 87};
  for (int i = 0; i < 5; ++i) {
    if (power <= limits[i]) return static_cast<char>('a' + i);
  }
  return 'f';
}

std::string StandardName(int16_t item) {
  const ObjectDefinition* type = GameModule->ItemObject(item);
  const StandardItemData* data = StandardDataOf(item);
  // The power letter is put before the name only for a flagged type whose item has standard data
  // and for which ItemOwner finds nobody; otherwise the usual shown name is used.
  if (HasFlag(*type, FlagPowerLetter) && data != nullptr && ItemOwner(item) == nullptr) {
    return Substituted(std::string(1, PowerLetter(data->charge)) + " " + utilTextOrEmpty(type->name),
                       item);
  }
  return ItemShownName(item);
}

// Centres the text both ways on the middle of the view's picture, 2 pixels to the right; px and py
// are the picture's corner on the screen.
void DrawScrollText(const std::string& text, int32_t px, int32_t py, BitmapDefinition* view) {
  DrawText(Media.ScrollFont, PanelBackBuffer(), text.c_str(), px + BitmapWidth(view) / 2 + 2,
           py + BitmapHeight(view) / 2, 0, 0, FontAlignCentreBoth);
}

// The cell a map of the party's shows around: its mapping mark while the
// fourth mapping spell runs, else the party.
MarkedPosition MapCentre(bool anchored) {
  const PartyRecord& party = GameModule->party;
  // A mark whose x is 0 counts as not set, and the map then shows around the party even while the
  // spell runs.
  if (anchored && party.mappingTimers[MappingTimerCount - 1] != 0 && party.markedPosition.x != 0) {
    return party.markedPosition;
  }
  return MarkedPosition{party.x, party.y, party.level, party.facing};
}

void DrawMap(bool anchored, bool large, int32_t x, int32_t y, bool compact, bool indicators) {
  const MarkedPosition centre = MapCentre(anchored);
  DrawMagicMap(centre.x, centre.y, centre.level, centre.facing, x, y, large ? 7 : 3, compact,
               indicators);
}

// Expects an item that has a type, which the caller has checked. An item without standard data or
// without a contents list draws nothing; otherwise the list is read up to the type's capacity.
void DrawContents(int16_t item, int32_t xv, int32_t yv) {
  const ObjectDefinition* type = GameModule->ItemObject(item);
  const StandardItemData* data = StandardDataOf(item);
  if (data == nullptr || data->contents == nullptr) return;
  for (int32_t i = 0; i < type->capacity; ++i) {
    const int16_t content = data->contents[i];
    // An empty place is skipped but still counts in i, so the objects after it keep their own
    // boxes.
    if (GameModule->ItemObject(content) == nullptr) continue;
    if (type->capacity == ContainerBoxes) {
      DrawItemIcon(content, xv + Point(ContainerFirstPoint + i).x,
                   yv + Point(ContainerFirstPoint + i).y, false);
      continue;
    }
    // A content of another kind has no display offsets (its record's first
    // bytes are its own kind's): it shows at the picture's origin.
    const StandardItemData* inner = StandardDataOf(content);
    const int32_t dx = inner != nullptr ? inner->pixelX : 0,
                  dy = inner != nullptr ? inner->pixelY : 0;
    DrawItemIcon(content, xv + 307 + dx, yv + 161 + dy, false);
  }
}

// Draws the picture, then the typed text in two pieces: the characters before
// ReincarnationTitleStart on the upper line and the rest below. The typing mark is drawn last,
// over the text.
void DrawReincarnation(int32_t xv, int32_t yv) {
  BitmapDefinition* picture = Shell.ReincarnationPicture;
  // Without its picture the texts have no place.
  if (picture == nullptr) return;
  DrawPanelBitmapAtOffsets(picture, xv, yv);
  const int32_t px = xv + BitmapOffsetX(picture), py = yv + BitmapOffsetY(picture);
  const std::string typed = Roster.ReincarnationName;
  DrawPanelText(typed.substr(0, ReincarnationTitleStart), px + 144, py + 4, ReincarnationColour);
  // The test also protects substr, which throws when its start lies beyond the end of the string.
  if (typed.size() > ReincarnationTitleStart) {
    DrawPanelText(typed.substr(ReincarnationTitleStart), px + 2, py + 44, ReincarnationColour);
  }
  const int32_t c = Keyboard.ReincarnationNameTyped;
  if (c >= 0 && c < ReincarnationTitleStart) {
    // The mark is a line of blanks with one underscore at the typing position: for c = 3, three
    // blanks and then '_'. On the title line the position is counted from ReincarnationTitleStart,
    // and a position at or past ReincarnationNameLength shows no mark.
    std::string line(ReincarnationTitleStart, ' ');
    line[c] = '_';
    DrawPanelText(line, px + 144, py + 4, NameNormalColour);
  } else if (c >= ReincarnationTitleStart && c < ReincarnationNameLength) {
    std::string line(ReincarnationNameLength - ReincarnationTitleStart, ' ');
    line[c - ReincarnationTitleStart] = '_';
    DrawPanelText(line, px + 2, py + 44, NameNormalColour);
  }
}

// An inventoryView of -1 means no picture of its own. An item number without a type, as for an
// empty hand, gives false, so callers need not check first.
bool HasSpecialView(int16_t item) {
  const ObjectDefinition* type = GameModule->ItemObject(item);
  return type != nullptr && type->inventoryView != -1;
}

void DrawItemView(CharacterRecord* member, int16_t item, int32_t x, int32_t y) {
  if (HasSpecialView(item)) {
    DrawCharacterViewViewItemSpecial(member, item, x, y);
  } else {
    DrawCharacterViewViewItemStandard(member, item, x, y);
  }
}

}  // namespace

// Compares strictly, so a load exactly at a limit keeps the lighter colour. For a maximum of 800,
// 500 is normal, 501 to 800 is heavy and 801 is very heavy. The 64-bit product keeps a large
// maximum from overflowing.
int32_t LoadColour(int32_t load, int32_t maximum) {
  if (maximum < load) return LoadVeryHeavyColour;
  if (int64_t{maximum} * 5 / 8 < load) return LoadHeavyColour;
  return LoadNormalColour;
}

// Picks the frame for the eye, or -1 for none. Levels are looked at before attributes, and a loss
// before a gain. The attributes are compared as sums, so one lowered by 10 and another raised by
// 10 cancel out and give no frame.
int32_t EyeBorder(const CharacterRecord* member) {
  if (AnyByte(member->levelLost)) return BoxBorderDamage;
  if (AnyByte(member->levelGained)) return BoxBorderBoost;
  const int32_t sum = AttributeSum(member, false), maxima = AttributeSum(member, true);
  if (sum < maxima) return BoxBorderDamage;
  if (sum > maxima) return BoxBorderBoost;
  return -1;
}

// Warns for poison at once, and for water or food as soon as its bar no longer needs the longest
// graphic.
bool MouthWarns(const CharacterRecord* member) {
  return member->poison != 0 || ShortOf(member->water, InventoryBarWaterLong) ||
         ShortOf(member->food, InventoryBarFoodLong);
}

// The steps below use the member and the globals without checking them, so this is where null is
// turned away. Their order matters: the background would cover whatever was drawn before it.
void DrawCharacterView(CharacterRecord* member) {
  VYR_TRACE(member);
  if (member == nullptr || GameModule == nullptr || GameData == nullptr) return;
  const int32_t x = ScreenLayout.DungeonView.x, y = ScreenLayout.DungeonView.y;
  DrawCharacterViewBackground(member, x, y);
  DrawCharacterViewText(member, x, y);
  DrawCharacterViewEye(member, x, y);
  DrawCharacterViewView(member, x, y);
}

void DrawCharacterViewBackground(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  DrawPanelBitmapAtOffsets(InventoryBitmap(InventoryBackground), x, y);
  DrawPanelBitmapAtOffsets(InventoryBitmap(InventoryIconExit), x, y);
  // The sound, sleep and save icons appear in these two states only; the mirror and reincarnation
  // sheets go without them.
  if (Shell.CurrentProgState == StateInCharacter || Shell.CurrentProgState == StateConsumeFood) {
    for (InventoryGraphic icon : {InventoryIconSound, InventoryIconSleep, InventoryIconSave}) {
      DrawPanelBitmapAtOffsets(InventoryBitmap(icon), x, y);
    }
  }
  for (int32_t slot = 0; slot < CharacterSlotCount; ++slot) {
    const int32_t px = x + Point(slot).x, py = y + Point(slot).y;
    const int16_t item = member->slots[slot];
    const ObjectDefinition* type = GameModule->ItemObject(item);
    if (type != nullptr) {
      // Slots past the table get 0 and so never show the alternate icon; -1 has to be tested
      // apart, as a shape without bits would fail the mask.
      const int32_t place = slot < PlacedSlots ? Places[slot].shape : 0;
      const bool worn = place == -1 || (type->shape & place) != 0;
      DrawItemIcon(item, px, py, worn);
    } else if (HasPlaceholder(slot)) {
      // Reading Places is within bounds here because HasPlaceholder has already refused slots past
      // the table.
      const bool injured = (member->injuries & Places[slot].injury) != 0;
      DrawPanelBitmap(BoxBitmap(injured ? Places[slot].injured : Places[slot].placeholder), px, py);
    }
    // Drawn for empty and filled slots alike, since an object in the slot hides the injured
    // placeholder.
    if (slot < WornSlots && (member->injuries & Places[slot].injury) != 0) {
      DrawPanelBitmap(BoxBitmap(BoxBorderDamage), px - 2, py - 2);
    }
  }
  const PartyRecord& party = GameModule->party;
  // Marks the action hand while the weapon menu is this member's and names no object. It comes
  // after the slots, so it lies over an injury frame there.
  if (party.weaponMenuMember == member && party.weaponMenuObject == nullptr) {
    DrawPanelBitmap(BoxBitmap(BoxBorderHighlight), x + Point(SlotActionHand).x - 2,
                    y + Point(SlotActionHand).y - 2);
  }
}

void DrawCharacterViewText(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  const bool leader = GameModule->party.leader == member;
  DrawPanelText(std::string(utilTextOrEmpty(member->name)) + " " + utilTextOrEmpty(member->title), x + 6, y + 6,
                leader ? NameLeaderColour : NameNormalColour);
  // These values are kept in tenths and shown whole: 853 appears as 85.
  const int32_t current[3] = {member->health, member->stamina, member->mana};
  const int32_t maximum[3] = {member->effHealthMax, member->effStaminaMax, member->effManaMax};
  for (int k = 0; k < 3; ++k) {
    // Rows are 16 pixels apart, so the third lies at y + 256, the same row as the load further
    // right.
    const int32_t row = y + 224 + 16 * k;
    DrawPanelText(GetString(HealthString + k), x + 10, row, StatsNameColour);
    DrawPanelText(std::to_string(current[k] / 10) + "/", x + 158, row, StatsNormalColour,
                  FontAlignRight);
    DrawPanelText(std::to_string(maximum[k] / 10), x + 194, row, StatsNormalColour, FontAlignRight);
  }
  const int32_t colour = LoadColour(member->load, member->maxLoad);
  const int32_t row = y + 256;
  DrawPanelText(GetString(LoadString), x + 208, row, colour);
  // The load keeps its tenth while the maximum drops it: 123 of 450 reads 12.3/45.
  DrawPanelText(Printed("%i.%i/", member->load / 10, member->load % 10), x + 368, row, colour,
                FontAlignRight);
  DrawPanelText(std::to_string(member->maxLoad / 10), x + 404, row, colour, FontAlignRight);
  DrawPanelText("KG", x + 416, row, colour);
}

void DrawCharacterViewEye(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  const int32_t ex = x + Point(EyePoint).x, ey = y + Point(EyePoint).y;
  const int32_t mx = x + Point(MouthPoint).x, my = y + Point(MouthPoint).y;
  const int32_t border = EyeBorder(member);
  if (border != -1) DrawPanelBitmap(BoxBitmap(static_cast<BoxGraphic>(border)), ex - 2, ey - 2);
  // Successive steps show the mouth open, half closed, closed and half closed again, so a step of
  // 0, the resting value, leaves it open.
  const int32_t frame = ConsumeAnimationStep % 4;
  const BoxGraphic mouth = frame == 1 || frame == 3 ? BoxIconMouthMiddle
                           : frame == 2             ? BoxIconMouthClosed
                                                    : BoxIconMouthOpen;
  DrawPanelBitmap(BoxBitmap(mouth), mx, my);
  if (MouthWarns(member)) DrawPanelBitmap(BoxBitmap(BoxBorderDamage), mx - 2, my - 2);
  DrawPanelBitmap(BoxBitmap(Mouse.ExaminePressed ? BoxIconEyeLooking : BoxIconEyeNormal), ex, ey);
}

// The first match decides. A pressed eye comes before a pressed mouth, both come before an object
// in the action hand with a view of its own, and the program state has its say last.
void DrawCharacterViewView(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  const int16_t inHand = GameModule->party.mouseItem;
  if (Mouse.ExaminePressed) {
    // The eye shows the object held by the mouse; with nothing held it shows the member's own
    // levels and attributes.
    if (GameModule->ItemObject(inHand) != nullptr) {
      DrawItemView(member, inHand, x, y);
    } else {
      DrawCharacterViewViewStats(member, x, y);
    }
    return;
  }
  if (Mouse.MouthPressed) {
    DrawCharacterViewViewFoodWater(member, x, y);
    return;
  }
  const int16_t held = member->slots[SlotActionHand];
  // Since this returns before the state is looked at, such an object also takes the place of the
  // mirror picture and the reincarnation texts.
  if (HasSpecialView(held)) {
    DrawCharacterViewViewItemSpecial(member, held, x, y);
    return;
  }
  switch (Shell.CurrentProgState) {
    case StateInCharacter:
    case StateConsumeFood:
    case StateConsumeWater:
      DrawCharacterViewViewFoodWater(member, x, y);
      break;
    case StateInMirror:
      DrawPanelBitmapAtOffsets(Shell.MirrorPicture, x, y);
      break;
    case StateInReincarnate:
      DrawReincarnation(x, y);
      break;
    default:
      break;
  }
}

void DrawCharacterViewViewStats(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  DrawPanelBitmapAtOffsets(InventoryBitmap(InventoryViewStats), x, y);
  int32_t lines = 0;
  for (int32_t c = 0; c < SkillCount; ++c) {
    // A class below the points of the second experience entry is left out, and lines counts only
    // those shown, so no gap remains: the second class shown is at y + 122 whichever it is.
    if (member->experience[c] < GameData->experience[1].points) continue;
    // A lost level outranks a gained one, as it does for the eye's frame.
    const int32_t colour = member->levelLost[c] != 0     ? StatsDamageColour
                           : member->levelGained[c] != 0 ? StatsBoostColour
                                                         : StatsNameColour;
    DrawPanelText(std::string(GetLevelString(member->effLevels[c])) + " " +
                      GetString(FirstClassString + c) + "\\",
                  x + 216, y + 108 + 14 * lines, colour);
    ++lines;
  }
  std::string list;
  // A backslash breaks the line, so the names form one text whose rows must match the 14-pixel
  // rows of the numbers below.
  for (int k = 0; k < AttributeCount; ++k)
    list += std::string(k > 0 ? "\\" : "") + GetString(AttributeStrings[k]);
  DrawPanelText(list, x + 216, y + 164, StatsNameColour);
  // One slash for each of the six attributes; the values end at this same x and the maxima follow
  // to the right.
  DrawPanelText("/\\/\\/\\/\\/\\/", x + 384, y + 164, StatsNameColour);
  // Both arrays must follow the order of AttributeStrings, because name, value and maximum are
  // matched by index alone.
  const int32_t values[AttributeCount] = {member->effStrength,  member->effDexterity,
                                          member->effWisdom,    member->effVitality,
                                          member->effAntiMagic, member->effAntiFire};
  const int32_t maxima[AttributeCount] = {member->effStrengthMax,  member->effDexterityMax,
                                          member->effWisdomMax,    member->effVitalityMax,
                                          member->effAntiMagicMax, member->effAntiFireMax};
  for (int k = 0; k < AttributeCount; ++k) {
    const int32_t row = y + 164 + 14 * k;
    // The colour compares whole points: 455 against 459 is 45 against 45 and stays normal.
    // EyeBorder compares the undivided sums, so the eye can be framed while all rows look normal.
    const int32_t value = values[k] / 10, maximum = maxima[k] / 10;
    const int32_t colour = maximum < value   ? StatsBoostColour
                           : value < maximum ? StatsDamageColour
                                             : StatsNormalColour;
    DrawPanelText(std::to_string(value), x + 384, row, colour, FontAlignRight);
    DrawPanelText(std::to_string(maximum), x + 430, row, StatsNormalColour, FontAlignRight);
  }
}

void DrawCharacterViewViewFoodWater(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  // Poison changes the picture only; both bars are drawn either way, placed from the offsets of
  // whichever picture was chosen.
  BitmapDefinition* view =
      InventoryBitmap(member->poison != 0 ? InventoryViewPoisoned : InventoryViewFoodWater);
  DrawPanelBitmapAtOffsets(view, x, y);
  const int32_t px = x + BitmapOffsetX(view), py = y + BitmapOffsetY(view);
  DrawBar(member->food, InventoryBarFoodLong, px, py);
  DrawBar(member->water, InventoryBarWaterLong, px, py);
}

void DrawCharacterViewViewItemStandard(CharacterRecord* member, int16_t item, int32_t x,
                                       int32_t y) {
  VYR_TRACE(member, item, x, y);
  const ObjectDefinition* type = GameModule->ItemObject(item);
  if (type == nullptr) return;
  BitmapDefinition* view = InventoryBitmap(InventoryViewItem);
  DrawPanelBitmapAtOffsets(view, x, y);
  const int32_t px = x + BitmapOffsetX(view), py = y + BitmapOffsetY(view);
  DrawItemIcon(item, px + 14, py + 14, false);
  DrawPanelText(StandardName(item), px + 60, py + 24, StatsNameColour);
  std::string description;
  // The text is built in order: the type's first info text in brackets if it has one, the weight,
  // then a longer text after an empty line. A weight of 35 reads 3.5.
  if (type->firstInfoText != nullptr) description = std::string("(") + type->firstInfoText + ")\\";
  description += std::string(GetString(WeightString)) + " " +
                 Printed("%i.%i", type->weight / 10, type->weight % 10) + " " +
                 GetString(WeightUnitString) + ".";
  const StandardItemData* data = StandardDataOf(item);
  // A text carried by the item itself goes before its type's second info text; with neither, the
  // description ends at the weight.
  const char* own = data != nullptr && data->text != nullptr ? data->text : type->secondInfoText;
  if (own != nullptr) description += std::string("\\\\") + own;
  // Substitution runs once over the finished description, so it reaches the type's texts as well
  // as the item's own.
  DrawPanelText(Substituted(description, item), px + 8, py + 62, StatsNameColour);
}

// Draws the type's own picture and then what its flags ask for on top. The first matching branch
// decides, so a flagged type that is also a container shows no contents, and a type matching none
// shows the picture alone.
void DrawCharacterViewViewItemSpecial(CharacterRecord* member, int16_t item, int32_t x, int32_t y) {
  VYR_TRACE(member, item, x, y);
  const ObjectDefinition* type = GameModule->ItemObject(item);
  if (type == nullptr) return;
  // The calls in this code come after HasSpecialView, so the number is not -1 here.
  BitmapDefinition* view = BitmapNumbered(type->inventoryView);
  DrawPanelBitmapAtOffsets(view, x, y, GameModule->items[item].randomValue);
  const int32_t px = x + BitmapOffsetX(view), py = y + BitmapOffsetY(view);
  const StandardItemData* data = StandardDataOf(item);
  if (HasFlag(*type, FlagScroll)) {
    // A scroll without a text of its own falls back on the type's first info text, where the
    // standard view falls back on the second.
    const char* text = data != nullptr && data->text != nullptr ? data->text : type->firstInfoText;
    DrawScrollText(Substituted(utilTextOrEmpty(text), item), px, py, view);
  } else if (HasAnyFlag(*type, {FlagSmallAnchoredMap, FlagLargeAnchoredMap})) {
    // The size is read from the small flag alone, so a type with both flags gets the small map;
    // the other two map branches do the same.
    DrawMap(true, !HasFlag(*type, FlagSmallAnchoredMap), px + 56, py + 14, false, true);
  } else if (HasAnyFlag(*type, {FlagSmallPartyMap, FlagLargePartyMap})) {
    DrawMap(false, !HasFlag(*type, FlagSmallPartyMap), px + 32, py + 6, false, false);
  } else if (HasAnyFlag(*type, {FlagSmallSecondAnchoredMap, FlagLargeSecondAnchoredMap})) {
    DrawMap(true, !HasFlag(*type, FlagSmallSecondAnchoredMap), px + 32, py + 6, true, true);
  } else if (HasFlag(*type, FlagCreatureScroll)) {
    std::vector<char> text(TextSubstituteCapacity);
    DrawScrollText(GameModule->GetScrollCreatureText(text.data(), text.size()), px, py, view);
  } else if (HasFlag(*type, FlagRunes)) {
    DrawSpellBook(px, py);
  } else if (type->containerKind != 0) {
    // Takes the sheet's corner rather than the picture's, because the places of the contents are
    // counted from there.
    DrawContents(item, x, y);
  }
}
