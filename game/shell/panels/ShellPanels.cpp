/*
 * Paints the play screen's panels on the back buffer: movement arrows, actions, spells and the
 * party's boxes with their bars, shields and marching tokens. Each view reads the current party
 * and world state afresh and changes none of it, so a view is simply drawn again when something
 * changes. The Mask functions dim a panel by blending over it and so belong after its view. The
 * actions panel shows one of four things, chosen by the attack result first and the weapon menu
 * second, and a party box is drawn in layers from background to shields.
 */
#include "game/shell/panels/ShellPanels.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/VyrData.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/panels/ShellTexts.h"
#include "game/world/InputQueue.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPanels")

namespace {

// Colour variants of the game font.
constexpr int WeaponCharColour = 33;
constexpr int WeaponMethodColour = 34;
constexpr int WeaponInfoColour = 35;
constexpr int RuneCharColour = 36;
constexpr int RuneAvailableColour = 37;
constexpr int RuneUnavailableColour = 38;
constexpr int RuneInverseColour = 39;
constexpr int DamageColour = 40;
constexpr int NameDeadColour = 43;
// Goes to FillPanelRect as a palette index, unlike the constants above, which go to DrawPanelText.
constexpr int PressedRuneColour = 14;  // of the colour table

// Boxes are 40 pixels wide with 4 between them, both in the bitmap and on the screen.
constexpr int32_t HandBoxStep = 44, HandBoxWidth = 40;
constexpr int32_t RuneTabHeight = 16;
// The caster's tab is wider because it carries the name; each step is the tab's width plus 4
// pixels.
constexpr int32_t CasterTabWidth = 90, CasterTabStep = 94;
// Edges of another member's tab inside the selector bitmap, 24 pixels wide, just right of the
// caster's tab and its gap.
constexpr int32_t MemberTabLeft = 94, MemberTabRight = 118, MemberTabStep = 28;
constexpr int32_t RuneStep = 28;
constexpr int32_t RunesPerPosition = 6, RunePositions = 4;
// One below 'a', since runes count from 1.
constexpr char RuneGlyphBase = 96;
// Height in pixels of a full bar, and also the bottom row of the bar strips in the portrait's
// surface.
constexpr int32_t BarFull = 50;
constexpr int32_t BarWidth = 8;
constexpr float SilhouetteShade = 64.0f;  // the hands' weapons are dark shapes

constexpr int CantReachString = 107;
constexpr int NoAmmoString = 108;

std::string Number(int32_t value) { return std::to_string(value); }

// The font gives each position its own run of six letters: rune 1 at position 0 is 96 + 0 + 1 =
// 97, 'a', and rune 6 at position 3 is 96 + 18 + 6 = 120, 'x'.
std::string RuneGlyph(int32_t position, int32_t rune) {
  return std::string(1, static_cast<char>(RuneGlyphBase + RunesPerPosition * position + rune));
}

// runeCounts packs one rune in four bits per position, lowest position first, with 0 for none. A
// value of 0x231 gives 1 at position 0, 3 at position 1, 2 at position 2 and 0 at position 3.
int32_t RuneAt(const CharacterRecord* member, int32_t position) {
  return (member->runeCounts >> (4 * position)) & 0xF;
}

// Counts the positions that are not 0. The result doubles as the next position to fill, which
// holds as long as runes are entered from position 0 without gaps.
int32_t RunesEntered(const CharacterRecord* member) {
  int32_t count = 0;
  for (int32_t j = 0; j < RunePositions; ++j) count += RuneAt(member, j) != 0 ? 1 : 0;
  return count;
}

// Needs a weaponMenuMember, which DrawHandsView checks before calling.
void DrawMethodList(PartyRecord& party, int32_t hx, int32_t hy) {
  VYR_TRACE();
  // Cleared to null because the count below stops at the first empty entry.
  MethodDefinition* available[3] = {};
  GetAvailableMethods(party.weaponMenuMember, ListedMethods(party), available);
  int32_t count = 0;
  while (count < 3 && available[count] != nullptr) ++count;
  BitmapDefinition* ready = InterfaceBitmap(InterfaceWeaponReady);
  // Cropped to the width of the weapon boxes, so the list covers the same width as the panel it
  // replaces.
  DrawPanelSection(ready, hx, hy,
                   MediaRect{0, 0, BitmapWidth(InterfaceBitmap(InterfaceWeaponBoxes)),
                             MethodPanelHeight(count)});
  const char* name = party.weaponMenuMember->name;
  DrawPanelText(utilTextOrEmpty(name), hx + 4, hy + 4, WeaponCharColour);
  // An empty list still gets a panel of one row, in which this word stands.
  if (count == 0) {
    DrawPanelText("NONE", hx + 16, hy + 24, WeaponMethodColour);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    DrawPanelText(utilTextOrEmpty(available[i]->name), hx + 16,
                  hy + 24 + 24 * i, WeaponMethodColour);
  }
}

// The value is in tenths: 250 shows as 25, with the burst at about 0.58 of its size. The sign
// plays no part, and the number is drawn even when the burst picture is missing.
void DrawBurst(int32_t value, int32_t hx, int32_t hy, int32_t width, int32_t height) {
  VYR_TRACE(value);
  VyrMediaGraphics* graphics = PanelGraphics();
  BitmapDefinition* hit = InterfaceBitmap(InterfaceWeaponHit);
  if (hit != nullptr && graphics != nullptr) {
    // A slot that is not realised is restored before its surface is fetched as the source for
    // scaling.
    if (hit->realised[0] == 0) RestoreBitmap(hit, 1);
    MediaSurface* source = SlotSurface(hit, 0);
    const int32_t w = hit->widths[0], h = hit->heights[0];
    const float scale = HitBurstScale(std::abs(value));
    const int32_t sw = static_cast<int32_t>(scale * w), sh = static_cast<int32_t>(scale * h);
    // Clears the scratch surface to the transparent colour first. The shrunken burst does not fill
    // the area, and without this the remains of an earlier picture would be blitted around it.
    graphics->SurfaceFillRect(graphics->ScaleScratch, 0, 0, w, h, TransparentColour);
    if (source != nullptr && sw > 0 && sh > 0) {
      // Half of the leftover width and height goes on each side, which keeps the burst centred at
      // every scale.
      graphics->ScaleBitmap(source, graphics->ScaleScratch, 0, 0, w, h, (w - sw) / 2, (h - sh) / 2,
                            sw, sh, 0, 0, 0, GameSettings.media.lowResolution, false);
    }
    graphics->DrawTrans(graphics->ScaleScratch, graphics->BackBuffer, hx, hy,
                        MediaRect{0, 0, w, h});
  }
  DrawPanelText(Number(std::abs(value) / 10), hx + width / 2, hy + height / 2 + 1, WeaponInfoColour,
                FontAlignCentreBoth);
}

void DrawHandBoxes(const PartyRecord& party, int32_t hx, int32_t hy, int32_t height) {
  VYR_TRACE();
  BitmapDefinition* boxes = InterfaceBitmap(InterfaceWeaponBoxes);
  for (int32_t i = 0; i < PartySlotCount; ++i) {
    CharacterRecord* member = party.members[i];
    // An empty slot or a dead member leaves its place blank; the others keep theirs, because x
    // depends on the slot.
    if (!HasHealth(member)) continue;
    const int32_t x = hx + HandBoxStep * i;
    // Each slot has its own slice of the strip: slot 2 takes columns 88 to 128 and lands 88 pixels
    // from the panel's left edge.
    DrawPanelSection(boxes, x, hy,
                     MediaRect{HandBoxStep * i, 0, HandBoxStep * i + HandBoxWidth, height});
    const int16_t item = member->slots[SlotActionHand];
    const ObjectDefinition* held = GameModule->ItemObject(item);
    if (held != nullptr) {
      // A held item whose first method is -1 offers nothing to do, so its box stays without a
      // silhouette. It does not fall back to the bare hand's bitmap.
      if (held->methods[0] != -1) {
        DrawItemIcon(item, x + 4, hy + 39, true, BlitModeShadow, SilhouetteShade);
      }
    } else if (member->handWeaponBitmap != -1) {
      DrawNumberedBitmap(member->handWeaponBitmap, x + 4, hy + 39, BlitModeShadow, 0,
                         SilhouetteShade);
    }
    // Comes last so that the silhouette is dimmed with the box while the member is busy. A quarter
    // of the strip's width covers one box.
    if (member->busy != 0) DarkenPanel(x, hy, BitmapWidth(boxes) / 4, height);
  }
}

BitmapDefinition* HandIcon(const CharacterRecord* member, bool left) {
  const bool injured = (member->injuries & (left ? InjuryLeftHand : InjuryRightHand)) != 0;
  if (left) return BoxBitmap(injured ? BoxIconHandLeftInjured : BoxIconHandLeft);
  return BoxBitmap(injured ? BoxIconHandRightInjured : BoxIconHandRight);
}

void DrawHand(CharacterRecord* member, bool left, int32_t x, int32_t y) {
  const int32_t slot = left ? SlotLeftHand : SlotActionHand;
  const int32_t bit = left ? InjuryLeftHand : InjuryRightHand;
  // The border goes down before the icon or item, so that the picture drawn next lies over it.
  if ((member->injuries & bit) != 0) DrawPanelBitmap(BoxBitmap(BoxBorderDamage), x - 2, y - 2);
  const int16_t item = member->slots[slot];
  const ObjectDefinition* type = GameModule->ItemObject(item);
  if (type == nullptr) {
    DrawPanelBitmap(HandIcon(member, left), x, y);
    return;
  }
  // A left hand shows the alternate icon only of what is worn there.
  DrawItemIcon(item, x, y, !left || (type->shape & ShapeLeftHand) != 0);
}

// The order health, stamina, mana is shared with Maximum, the damageShown arrays and the damage
// bitmaps; a change in one needs the same change in all.
int32_t Current(const CharacterRecord* member, int32_t k) {
  return k == 0 ? member->health : k == 1 ? member->stamina : member->mana;
}

int32_t Maximum(const CharacterRecord* member, int32_t k) {
  return k == 0 ? member->effHealthMax : k == 1 ? member->effStaminaMax : member->effManaMax;
}

}  // namespace

// Picks the methods for the open weapon menu: a menu object's come first, then those of the item
// in the member's action hand, then the member's own for an empty hand. Without a menu object,
// weaponMenuMember must not be null.
const int16_t* ListedMethods(const PartyRecord& party) {
  if (party.weaponMenuObject != nullptr) return party.weaponMenuObject->methods;
  const CharacterRecord* member = party.weaponMenuMember;
  const ObjectDefinition* held = GameModule->ItemObject(member->slots[SlotActionHand]);
  return held != nullptr ? held->methods : member->methods;
}

// Grows in a straight line from 0.5 at 100 to 1.0 at 1000: for 550 it is 450 * 0.00055555557 +
// 0.5, or 0.75. Smaller values stay at half size and larger ones at full size.
float HitBurstScale(int32_t stored) {
  if (stored > 1000) return 1.0f;
  if (stored >= 100) return static_cast<float>(stored - 100) * 0.00055555557f + 0.5f;
  return 0.5f;
}

int32_t PartyBarHeight(int32_t current, int32_t maximum) {
  // A maximum below 10 shows no tenths to divide by: it counts as none.
  if (maximum / 10 == 0) return current != 0 ? BarFull : 0;
  // Both values are cut to whole tenths before scaling: 255 of 500 gives 25 * 50 / 50 = 25 pixels.
  // The product is formed in 64 bits so that a large value cannot overflow.
  int32_t height = static_cast<int32_t>(int64_t{current / 10} * BarFull / (maximum / 10));
  if (height > BarFull) height = BarFull;
  // Keeps a sliver visible for a small remainder: 15 of 900 works out as 1 * 50 / 90 = 0 and is
  // raised to 2. Below 10 the bar is empty, unless the maximum is below 10 too.
  if (current / 10 != 0 && height < 2) height = 2;
  return height < 0 ? 0 : height;
}

// Each method adds a row of 24 pixels to a base of 18: 42 for one, 66 for two, 90 for three. None
// takes the height of one, which leaves room for the word shown instead.
int32_t MethodPanelHeight(int32_t methods) { return methods >= 3 ? 90 : methods == 2 ? 66 : 42; }

void DrawArrowsView() {
  VYR_TRACE();
  const int32_t ax = ScreenLayout.MovementArrows.x, ay = ScreenLayout.MovementArrows.y;
  // An arrow looks pressed only while its move is the sole entry in the queue; with further input
  // waiting, all six are drawn up. The count is tested first, so entry 0 is read only when there
  // is one.
  const bool one = InputQueue.count == 1 && InputQueue.entries[0].kind == InputMove;
  for (int32_t n = 0; n < 6; ++n) {
    // Row by row, three to a row: arrow 4 is in column 1 of the second row. The same offsets serve
    // as source and as place on the screen.
    const int32_t left = MovementArrowWidth * (n % 3), top = MovementArrowHeight * (n / 3);
    const bool pressed = one && InputQueue.entries[0].a == n;
    DrawPanelSection(
        InterfaceBitmap(pressed ? InterfaceArrowsDown : InterfaceArrowsUp), ax + left, ay + top,
        MediaRect{left, top, left + MovementArrowWidth, top + MovementArrowHeight});
  }
}

void MaskArrows() {
  BitmapDefinition* arrows = InterfaceBitmap(InterfaceArrowsUp);
  DarkenPanel(ScreenLayout.MovementArrows.x, ScreenLayout.MovementArrows.y, BitmapWidth(arrows),
              BitmapHeight(arrows));
}

// Darkens the area of the weapon boxes whichever content the actions panel is showing, because the
// method list and the burst are drawn from the same corner.
void MaskHands() {
  BitmapDefinition* boxes = InterfaceBitmap(InterfaceWeaponBoxes);
  DarkenPanel(ScreenLayout.ActionsPanel.x, ScreenLayout.ActionsPanel.y, BitmapWidth(boxes),
              BitmapHeight(boxes));
}

void MaskSpells() {
  BitmapDefinition* selector = InterfaceBitmap(InterfaceRuneSelector);
  DarkenPanel(ScreenLayout.SpellPanel.x, ScreenLayout.SpellPanel.y, BitmapWidth(selector),
              BitmapHeight(selector));
}

void DrawHandsView() {
  VYR_TRACE(World.AttackResult);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  const int32_t hx = ScreenLayout.ActionsPanel.x, hy = ScreenLayout.ActionsPanel.y;
  BitmapDefinition* boxes = InterfaceBitmap(InterfaceWeaponBoxes);
  const int32_t width = BitmapWidth(boxes), height = BitmapHeight(boxes);
  const int32_t result = World.AttackResult;
  // These two values are codes for a message, not damage, so they have to be caught before the
  // burst, which would take their absolute value.
  if (result == -1 || result == -2) {
    DrawPanelText(GetString(result == -1 ? CantReachString : NoAmmoString), hx + width / 2,
                  hy + height / 2, WeaponInfoColour, FontAlignCentreBoth);
  } else if (result != 0) {
    // A result hides an open weapon menu until AttackResult is back at 0.
    DrawBurst(result, hx, hy, width, height);
  } else if (party->weaponMenuMember != nullptr) {
    DrawMethodList(*party, hx, hy);
  } else {
    DrawHandBoxes(*party, hx, hy, height);
  }
}

void DrawSpellsView() {
  VYR_TRACE(World.PressedRune);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  bool anyone = false;
  for (const CharacterRecord* member : party->members) anyone = anyone || member != nullptr;
  // With no member in any slot, not even the panel's background is drawn.
  if (!anyone) return;
  const int32_t sx = ScreenLayout.SpellPanel.x, sy = ScreenLayout.SpellPanel.y;
  BitmapDefinition* selector = InterfaceBitmap(InterfaceRuneSelector);
  // Leaves out the tab row, which is put together member by member below, since its layout depends
  // on who the caster is.
  DrawPanelSection(selector, sx, sy + RuneTabHeight,
                   MediaRect{0, RuneTabHeight, BitmapWidth(selector), BitmapHeight(selector)});
  int32_t x = sx;
  for (CharacterRecord* member : party->members) {
    // The null test matters when there is no caster: an empty slot would otherwise equal the null
    // caster and be drawn as one.
    if (member != nullptr && member == party->caster) {
      DrawPanelSection(selector, x, sy, MediaRect{0, 0, CasterTabWidth, RuneTabHeight});
      DrawPanelText(utilTextOrEmpty(member->name), x + 4, sy + 4, RuneCharColour);
      x += CasterTabStep;
      continue;
    }
    if (HasHealth(member)) {
      DrawPanelSection(selector, x, sy, MediaRect{MemberTabLeft, 0, MemberTabRight, RuneTabHeight});
    }
    // Moves on for empty slots and dead members as well, so each tab keeps its place. With the
    // caster in slot 1, the tabs start at 0, 28, 122 and 150.
    x += MemberTabStep;
  }
  const CharacterRecord* caster = party->caster;
  if (caster == nullptr) return;
  const int32_t entered = RunesEntered(caster);
  // Chooses which position's six runes are on offer. A positive PressedRune has already been
  // entered, so the row it came from is one back; otherwise it is the next position, or the first
  // again once all four are filled. With two runes entered and one still shown pressed, row 1 is
  // drawn, without it row 2.
  const int32_t shown = World.PressedRune > 0      ? entered - 1
                        : entered >= RunePositions ? 0
                                                   : entered;
  const int32_t m = shown < 0 ? 0 : shown;
  for (int32_t r = 1; r <= RunesPerPosition; ++r) {
    // One bit for each rune, six to a position: rune 3 at position 1 is bit 6 + 3 - 1 = 8.
    const bool held = (World.HeldRuneMask >> (RunesPerPosition * m + r - 1) & 1) != 0;
    DrawPanelText(RuneGlyph(m, r), sx + 12 + RuneStep * (r - 1), sy + 24,
                  held ? RuneAvailableColour : RuneUnavailableColour);
  }
  if (World.PressedRune != 0) {
    // The sign only affects the choice of row above; the rune itself is the absolute value.
    const int32_t r = std::abs(World.PressedRune);
    // Covers the normal glyph with a filled box before the inverse one is drawn on the same spot:
    // for rune 1 the box runs from 4 to 30 and the glyph stands at 12, as in the row above.
    FillPanelRect(sx + RuneStep * r - 24, sy + 18, sx + RuneStep * r + 2, sy + 40,
                  PressedRuneColour);
    DrawPanelText(RuneGlyph(m, r), sx + RuneStep * r - 16, sy + 24, RuneInverseColour);
  }
  for (int32_t j = 0; j < RunePositions; ++j) {
    const int32_t c = RuneAt(caster, j);
    if (c != 0) DrawPanelText(RuneGlyph(j, c), sx + 18 + 16 * j, sy + 48, RuneAvailableColour);
  }
}

void DrawPartyView(CharacterRecord* sheetMember) {
  VYR_TRACE(sheetMember);
  PartyRecord* party = Party();
  if (party == nullptr) return;
  // The step comes from the unselected box even for the member whose sheet is open, so opening a
  // sheet does not shift the row.
  const int32_t step = BitmapWidth(InterfaceBitmap(InterfaceCharStats)) + PanelGap;
  for (int32_t i = 0; i < PartySlotCount; ++i) {
    CharacterRecord* member = party->members[i];
    if (member == nullptr) continue;
    const int32_t x = ScreenLayout.GameArea.x + i * step, y = ScreenLayout.GameArea.y;
    if (member->health == 0) {
      DrawPartyViewDead(member, x, y);
      continue;
    }
    if (member == sheetMember) {
      DrawPartyViewSelected(member, x, y);
    } else {
      DrawPartyViewUnselected(member, x, y);
    }
    // Bars and shields follow the box because its background would cover them. The marching token
    // goes to its own place on the screen, so it takes the slot number and not x.
    DrawPartyViewBars(member, x, y);
    DrawPartyViewShields(member, x, y);
    DrawPartyViewPositions(member, ScreenLayout.MarchingOrder.x, ScreenLayout.MarchingOrder.y, i);
  }
}

void DrawPartyViewDead(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  DrawPanelBitmap(InterfaceBitmap(InterfaceCharDead), x, y);
  DrawPanelText(utilTextOrEmpty(member->name), x + 2, y + 2, NameDeadColour);
}

void DrawPartyViewSelected(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  DrawPanelBitmap(InterfaceBitmap(InterfaceCharPortrait), x, y);
  DrawTile(PanelBackBuffer(), member->partyPortrait, x + 14, y, BlitModeNormal, 0.0f);
  // Runs backwards so that health, at 0, is drawn last: all three pictures and numbers share one
  // spot, and the topmost is the one seen.
  for (int32_t k = DamageShownCount - 1; k >= 0; --k) {
    if (member->damageShownTicks[k] == 0) continue;
    DrawPanelBitmap(
        InterfaceBitmap(static_cast<InterfaceGraphic>(InterfaceCharPortraitDamageHealth + k)),
        x + 14, y);
    DrawPanelText(Number(member->damageShown[k]), x + 48, y + 23, DamageColour, FontAlignCentre);
  }
}

void DrawPartyViewUnselected(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  DrawPanelBitmap(InterfaceBitmap(InterfaceCharStats), x, y);
  DrawHand(member, true, x + 8, y + 20);
  DrawHand(member, false, x + 48, y + 20);
  const PartyRecord& party = GameModule->party;
  // With a menu object open the methods are not those of the hand, so the hand is not highlighted.
  if (party.weaponMenuMember == member && party.weaponMenuObject == nullptr) {
    DrawPanelBitmap(BoxBitmap(BoxBorderHighlight), x + 46, y + 18);
  }
  // Runs forwards and returns at the first damage still being shown, so health wins over stamina
  // and mana. The picture and its number take the place of the name for that time.
  for (int32_t k = 0; k < DamageShownCount; ++k) {
    if (member->damageShownTicks[k] == 0) continue;
    DrawPanelBitmap(
        InterfaceBitmap(static_cast<InterfaceGraphic>(InterfaceCharStatsDamageHealth + k)), x, y);
    DrawPanelText(Number(member->damageShown[k]), x + 44, y + 2, DamageColour, FontAlignCentre);
    return;
  }
  DrawPanelText(utilTextOrEmpty(member->name), x + 2, y + 2,
                party.leader == member ? NameLeaderColour : NameNormalColour);
}

void DrawPartyViewBars(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  VyrMediaGraphics* graphics = PanelGraphics();
  const TilePointer* portrait = member->partyPortrait;
  const TileDefinition* tile = portrait != nullptr ? portrait->tile : nullptr;
  // The coloured bars are stored in the portrait's own surface, to the right of its cell, so
  // without a realised portrait there are no bars.
  auto* source = tile != nullptr ? static_cast<MediaSurface*>(tile->handle) : nullptr;
  if (graphics == nullptr || source == nullptr) return;
  for (int32_t k = 0; k < DamageShownCount; ++k) {
    const int32_t height = PartyBarHeight(Current(member, k), Maximum(member, k));
    if (height == 0) continue;
    // Takes the lowest rows of the strip and sets their foot at y + 54: a height of 20 copies rows
    // 30 to 50 to y + 34 through y + 54. The bar thus shrinks from the top. The three bars stand
    // 14 pixels apart.
    graphics->DrawBlk(
        source, graphics->BackBuffer, x + 92 + 14 * k, y + 54 - height,
        MediaRect{tile->cellWidth, BarFull - height, tile->cellWidth + BarWidth, BarFull}, true);
  }
}

void DrawPartyViewShields(CharacterRecord* member, int32_t x, int32_t y) {
  VYR_TRACE(member, x, y);
  if (member->shieldMonster > 0) DrawPanelBitmap(InterfaceBitmap(InterfaceCharShieldMonster), x, y);
  if (member->shieldSpell > 0) DrawPanelBitmap(InterfaceBitmap(InterfaceCharShieldSpell), x, y);
  if (member->shieldFire > 0) DrawPanelBitmap(InterfaceBitmap(InterfaceCharShieldFire), x, y);
}

void DrawPartyViewPositions(CharacterRecord* member, int32_t x, int32_t y, int32_t slot) {
  VYR_TRACE(member, x, y, slot);
  const PartyRecord& party = GameModule->party;
  const int32_t t = member->partyPosition;
  // The member whose position is being changed is left out, as is one without a position.
  if (t == -1 || member == party.positionChangeMember || GameData == nullptr || slot < 0 ||
      slot >= PartySlotCount) {
    return;
  }
  int32_t dx = 0, dy = 0;
  if (party.levitationTimer != 0) {
    // While levitating, the token circles its place with a radius of 2 pixels, one turn for every
    // 5000 counts of StateTimer: at 2500 the angle is 5000 * 0.000628318, about pi. The casts cut
    // towards zero, so it moves in whole pixels.
    const double theta = ((Shell.StateTimer % 5000) * 2) * 0.000628318;
    dx = static_cast<int32_t>(2 * std::sin(theta));
    dy = static_cast<int32_t>(2 * std::cos(theta));
  }
  const InterfaceDefinition* token = GameData->furtherElements[slot];
  if (token == nullptr) return;
  const bool invisible = party.invisibilityTimer != 0;
  // Positions run two to a row, 38 pixels across and 30 down: position 3 is drawn at x + 38, y +
  // 30. An invisible party is blended at half strength instead of drawn solid.
  DrawTileFudge(PanelBackBuffer(), token->cell, member->turn, 0, x + 38 * (t % 2) + dx,
                y + 30 * (t / 2) + dy, invisible ? BlitModeAlpha : BlitModeNormal,
                invisible ? HalfStrength : 0.0f);
}
