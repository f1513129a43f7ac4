/*
 * Builds the party's statistics as one tall page and shows a 500 by 250 window of it moving
 * upwards with the state timer. One Report object passes through the sections in a fixed order;
 * each writes at the pen and moves it down, so the final pen position is the page's length. The
 * page is not kept: it is drawn again into Scratch1 for each frame, and lines outside the window
 * are mostly skipped while the pen still moves. DrawStatsBuffer has to run with measure set before
 * DrawStats can scroll, since the scroll's period comes from StatsReportHeight.
 */
#include "game/shell/screens/ShellStats.h"

#include <algorithm>
#include <cstring>

#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellStats")

int32_t StatsReportHeight = 0;

namespace {

constexpr int32_t reportColour = 57;
constexpr int32_t secretFoundColour = 61;
constexpr int32_t secretMissedColour = 62;
constexpr int32_t windowHeight = 250;
constexpr int32_t windowWidth = 500;
constexpr int32_t windowX = 70, windowY = 90;
// One pixel every 30 ms, so a line needs 250 * 30 = 7500 ms to cross the window.
constexpr uint32_t msPerPixel = 30;
constexpr int32_t stepsPerKilometre = 314;
constexpr int32_t pictureHeight = 60;
constexpr int32_t pictureLeft = 100;  // left of the centre line
constexpr int32_t attackMethodCount = 3;
constexpr int32_t monsterFrontBitmap = 0;
constexpr int32_t monsterAttackBitmap = 3;

// The report's pen: texts and pictures at top y plus the running line
// position, drawn only where they can show in the window.
class Report {
 public:
  // The top changes with the scroll and may be far above the window, while the line position
  // starts at 0 and does not depend on it. That is why Line() can measure the page at any scroll
  // position.
  Report(int32_t centreX, int32_t topY) : centre_(centreX), top_(topY) {}

  void Text(const std::string& text, int32_t colour = reportColour) {
    // A text whose top is up to 19 pixels above the window may still show its lower part, so it is
    // drawn.
    if (Visible(-19)) Draw(text, centre_, colour, FontAlignCentre);
  }
  void LeftText(const std::string& text) {
    // The text starts at the centre line, leaving the space left of it for a picture.
    if (Visible(-19)) Draw(text, centre_, reportColour, FontAlignLeft);
  }
  // Draws without the window test. A text taller than 20 pixels could still reach into the window
  // when its top is above -19.
  void TextAlways(const std::string& text, int32_t colour) {
    Draw(text, centre_, colour, FontAlignCentre);
  }
  void Skip(int32_t pixels) { line_ += pixels; }
  // Allows for pictures 60 pixels high: with the top at -59 the last row is still in the window.
  bool PictureVisible() const { return Visible(-59); }
  int32_t Top() const { return top_ + line_; }
  int32_t Centre() const { return centre_; }
  int32_t Line() const { return line_; }

 private:
  // Tops from the given limit to 249 count as visible. This decides only about drawing; callers
  // must move the pen in either case, or the layout would change with the scroll.
  bool Visible(int32_t from) const { return Top() >= from && Top() <= windowHeight - 1; }
  void Draw(const std::string& text, int32_t x, int32_t colour, int32_t alignment) const {
    MediaSurface* scratch = Shell.GameGraphics->Scratch1;
    if (Media.GameFont == nullptr || scratch == nullptr) return;
    VyrMediaGraphics* graphics = Shell.GameGraphics;
    // The surface's alpha setting is saved and put back, so the text drawing cannot leave it
    // changed for whatever uses the scratch surface next.
    const bool ignoreAlpha = graphics->GetIgnoreAlpha(scratch);
    DrawText(Media.GameFont, scratch, text.c_str(), x, Top(), colour, 0, alignment);
    graphics->SetIgnoreAlpha(scratch, ignoreAlpha);
  }

  int32_t centre_;
  int32_t top_;
  int32_t line_ = 0;
};

MediaSurface* Scratch() { return Shell.GameGraphics->Scratch1; }

// The result may be null. The sections then leave the name blank but still move the pen by the
// full row.
ObjectDefinition* ObjectType(int16_t number) { return TableRecord(GameData->objects, number); }

const char* NameOf(const char* name) { return utilTextOrEmpty(name); }

// A bitmap at (x, top of the line), colour-keyed.
void Picture(const Report& report, BitmapDefinition* bitmap, int32_t x) {
  // The pen stays where it is, so the texts that follow stand beside the picture and not below it.
  if (bitmap == nullptr || !report.PictureVisible()) return;
  DrawBitmap(Scratch(), bitmap, 0, x, report.Top(), BlitModeNormal, 0.0f, 0, false);
}

// Underlines the title with one dash per character and moves the pen 30 pixels in all.
void Rule(Report& report, const char* title) {
  report.Text(title);
  report.Skip(10);
  report.Text(std::string(strlen(title), '-'));
  report.Skip(20);
}

void DrawStatsBufferTitle(Report& report) {
  const char* name = NameOf(GameModule->name);
  report.Text(name);
  report.Skip(15);
  report.Text(std::string(strlen(name), '-'));
  report.Skip(40);
}

void DrawStatsBufferJourney(Report& report, const PartyRecord& party) {
  report.Text("COMPLETED IN");
  report.Skip(20);
  report.Text(StatsPlayTimeText(party.secondsPlayed));
  report.Skip(40);
  report.Text("DISTANCE TRAVELLED");
  report.Skip(20);
  report.Text(StatsDistanceText(party.steps));
  report.Skip(60);
}

void DrawStatsBufferSecrets(Report& report) {
  // A count of zero has to leave here, because the percentage below divides by it.
  if (Roster.SecretCount <= 0 || Roster.SecretItemList == nullptr) return;
  report.Text("SECRETS FOUND / QUESTS COMPLETED");
  report.Skip(20);
  // The percentage is cut, not rounded: 2 of 3 gives 200 / 3 = 66.
  report.Text(utilFormat("%i OF %i (%i%%)", Roster.SecretsFoundCount, Roster.SecretCount,
                         Roster.SecretsFoundCount * 100 / Roster.SecretCount));
  report.Skip(40);
  for (int32_t i = 0; i < Roster.SecretCount; ++i) {
    const ItemRecord& secret = *Roster.SecretItemList[i];
    // The list must hold SecretCount floor items, since each one's text is read directly. Missed
    // secrets are listed too, in the other colour.
    report.TextAlways(NameOf(secret.Floor()->text),
                      SecretItemFound(secret) ? secretFoundColour : secretMissedColour);
    report.Skip(20);
  }
  report.Skip(40);
}

void DrawMemberScores(Report& report, const CharacterRecord& member) {
  const TilePointer* portrait = member.partyPortrait;
  // The height is found even when the portrait is outside the window, because the pen has to move
  // past it on every pass. Without a portrait only the 10 pixels of spacing remain.
  const int32_t height = portrait != nullptr && portrait->tile != nullptr
                             ? portrait->tile->cellHeight
                             : 0;
  if (portrait != nullptr && portrait->tile != nullptr && report.PictureVisible()) {
    DrawTile(Scratch(), portrait, report.Centre() - portrait->tile->cellWidth / 2, report.Top(),
             BlitModeNormal, 0.0f);
  }
  report.Skip(height + 10);
  report.Text(NameOf(member.name));
  report.Skip(20);
  // A member without a title gets no empty line, so the blocks differ in height.
  if (member.title != nullptr && member.title[0] != '\0') {
    report.Text(member.title);
    report.Skip(20);
  }
  report.Skip(5);
  // The widest of the five numbers, minus sign included, sets the width of them all. With 5, 120,
  // -30, 7 and a total of 102 it is 3, and the 5 is written with two spaces before it.
  int32_t width = 0;
  for (int32_t value : {member.scoreParts[0], member.scoreParts[1], member.scoreParts[2],
                        member.scoreParts[3], member.scoreTotal}) {
    width = std::max(width, static_cast<int32_t>(utilFormat("%i", value).size()));
  }
  // The labels are padded to equal length, so every centred row has the same number of characters
  // and the columns stay in line. ScorePartCount must not exceed the four labels.
  static const char* const labels[] = {"EARTH: %*i", "  AIR: %*i", " FIRE: %*i", "WATER: %*i"};
  for (int part = 0; part < ScorePartCount; ++part) {
    report.Text(utilFormat(labels[part], width, member.scoreParts[part]));
    report.Skip(part < ScorePartCount - 1 ? 20 : 15);
  }
  // Seven dashes cover a label with its colon and space, the rest cover the number; a width of 3
  // gives ten dashes.
  report.Text("-------" + std::string(static_cast<size_t>(width), '-'));
  report.Skip(15);
  report.Text(utilFormat("TOTAL: %*i", width, member.scoreTotal));
  report.Skip(40);
}

void DrawStatsBufferScores(Report& report, const PartyRecord& party) {
  report.Text("SCORES");
  report.Skip(10);
  report.Text("------");
  report.Skip(20);
  // Empty places in the party are null and take no space.
  for (const CharacterRecord* member : party.members) {
    if (member != nullptr) DrawMemberScores(report, *member);
  }
  report.Skip(20);
}

// A monster type's attack picture, else its front, 60 pixels high.
void MonsterPicture(const Report& report, const ObjectDefinition& type) {
  BitmapDefinition* bitmap = BitmapNumbered(type.bitmaps[BitmapsMain][monsterAttackBitmap]);
  if (bitmap == nullptr) bitmap = BitmapNumbered(type.bitmaps[BitmapsMain][monsterFrontBitmap]);
  bitmap = bitmap != nullptr ? GetTrueBitmap(bitmap, 0, false) : nullptr;
  // The height test guards the division below. Testing visibility here also means that a picture
  // outside the window is not restored for nothing.
  if (bitmap == nullptr || !report.PictureVisible() || bitmap->heights[0] <= 0) return;
  RestoreBitmap(bitmap, bitmap->slotCount);
  MediaSurface* source = SlotSurface(bitmap, 0);
  if (source == nullptr) return;
  // The width keeps the picture's proportions: 120 by 80 becomes 120 * 60 / 80 = 90 by 60. With
  // the centre at 250 its left edge is then 250 - 100 - 45 = 105.
  const int32_t width = bitmap->widths[0] * pictureHeight / bitmap->heights[0];
  Shell.GameGraphics->ScaleBitmap(source, Scratch(), 0, 0, bitmap->widths[0], bitmap->heights[0],
                                  report.Centre() - pictureLeft - width / 2, report.Top(), width,
                                  pictureHeight, 0, 0, 0, GameSettings.media.lowResolution,
                                  GameSettings.media.antiAlias);
}

void DrawStatsBufferMonsters(Report& report, const PartyRecord& party) {
  if (party.monsterStats == nullptr) return;
  Rule(report, "MONSTERS");
  for (const MonsterStat* node = party.monsterStats; node != nullptr; node = node->next) {
    const ObjectDefinition* type = ObjectType(node->object);
    // Drawn before the pen moves, so the picture lies beside the lines of its row. A row is 25 +
    // 15 + 15 + 50 = 105 pixels high, enough for the 60 of the picture.
    if (type != nullptr) MonsterPicture(report, *type);
    report.LeftText(type != nullptr ? NameOf(type->name) : "");
    report.Skip(25);
    // The second number is a sum, not gameValue itself: 3 killed with a gameValue of 9 shows "3 /
    // 12".
    report.LeftText(utilFormat("KILLED: %i / %i", node->killed, node->killed + node->gameValue));
    report.Skip(15);
    // The damage fields hold ten times the number shown, and the remainder is dropped: 47 shows as
    // 4.
    report.LeftText(utilFormat("DAMAGE TO: %i", node->damageDealt / 10));
    report.Skip(15);
    report.LeftText(utilFormat("DAMAGE BY: %i", node->damageTaken / 10));
    report.Skip(50);
  }
  report.Skip(20);
}

// The spell's runes as icon glyphs: element n as 102 + n, form 108 + n,
// alignment 114 + n.
std::string RuneGlyphs(int32_t runes) {
  // Each rune takes four bits, the element lowest, and 0 means that the place is empty. 0x213
  // gives 102 + 3 = 105, 108 + 1 = 109 and 114 + 2 = 116. The bases are six apart, so a rune above
  // 6 would run into the next place's glyphs.
  std::string glyphs;
  static const int32_t bases[] = {102, 108, 114};
  for (int place = 0; place < 3; ++place) {
    const int32_t rune = (runes >> (4 * place)) & 0xF;
    if (rune > 0) glyphs += static_cast<char>(bases[place] + rune);
  }
  return glyphs;
}

void DrawStatsBufferSpells(Report& report, const PartyRecord& party) {
  if (party.spellStats == nullptr) return;
  Rule(report, "SPELLS");
  for (const SpellStat* node = party.spellStats; node != nullptr; node = node->next) {
    const SpellDefinition* spell = TableRecord(GameData->spells, node->spell);
    // A spell without a record leaves two blank lines, but its count is still shown.
    report.Text(spell != nullptr ? RuneGlyphs(spell->runes) : "");
    report.Skip(20);
    report.Text(spell != nullptr ? NameOf(spell->name) : "");
    report.Skip(20);
    report.Text(utilFormat("TIMES CAST: %i", node->timesCast));
    report.Skip(55);
  }
  report.Skip(20);
}

void DrawStatsBufferAttacks(Report& report, const PartyRecord& party) {
  if (party.attackStats == nullptr) return;
  Rule(report, "ATTACKS");
  for (const AttackStat* node = party.attackStats; node != nullptr; node = node->next) {
    const ObjectDefinition* type = ObjectType(node->object);
    if (type != nullptr) Picture(report, BitmapNumbered(type->icon), report.Centre() - pictureLeft);
    report.LeftText(type != nullptr ? NameOf(type->name) : "");
    report.Skip(25);
    // The count at i belongs to the type's method at i, so the two arrays must keep the same
    // order. A missing method leaves its line blank, which keeps every row 105 pixels high.
    for (int32_t i = 0; i < attackMethodCount; ++i) {
      const MethodDefinition* method =
          type != nullptr ? TableRecord(GameData->methods, type->methods[i]) : nullptr;
      if (method != nullptr) {
        report.LeftText(utilFormat("%s: %i", NameOf(method->name), node->counts[i]));
      }
      report.Skip(i < attackMethodCount - 1 ? 15 : 50);
    }
  }
  report.Skip(20);
}

// Shared by the shot, thrown and consumed lists. An empty list writes nothing, not even its
// heading; otherwise each row is 10 + 22 = 32 pixels high, with the name 10 below the icon's top.
void DrawStatsBufferItems(Report& report, const ItemStat* list, const char* title) {
  if (list == nullptr) return;
  Rule(report, title);
  for (const ItemStat* node = list; node != nullptr; node = node->next) {
    const ObjectDefinition* type = ObjectType(node->object);
    if (type != nullptr) Picture(report, BitmapNumbered(type->icon), report.Centre() - pictureLeft);
    report.Skip(10);
    report.LeftText(utilFormat("%s: %i", type != nullptr ? NameOf(type->name) : "", node->count));
    report.Skip(22);
  }
  report.Skip(20);
}

void DrawStatsBufferItemShot(Report& report, const PartyRecord& party) {
  DrawStatsBufferItems(report, party.itemsShotStats, "ITEMS SHOT");
}

void DrawStatsBufferItemThrown(Report& report, const PartyRecord& party) {
  DrawStatsBufferItems(report, party.itemsThrownStats, "ITEMS THROWN");
}

void DrawStatsBufferItemConsumed(Report& report, const PartyRecord& party) {
  DrawStatsBufferItems(report, party.itemsConsumedStats, "ITEMS CONSUMED");
}

void DrawStatsBufferDungeon(Report& report, const PartyRecord& party) {
  const int32_t* c = party.counters;
  report.Text("DUNGEON");
  report.Skip(10);
  report.Text("-------");
  report.Skip(30);
  // Each format must take exactly one integer, as the loop below passes one value. The last column
  // is the distance to the next line, 40 where a group ends.
  const struct {
    const char* format;
    int32_t value;
    int32_t after;
  } lines[] = {
      {"STAIRS ASCENDED: %i", c[CounterStairsAscended], 20},
      {"STAIRS DECENDED: %i", c[CounterStairsDescended], 40},
      {"LADDERS ASCENDED: %i", c[CounterLaddersAscended], 20},
      {"LADDERS DECENDED: %i", c[CounterLaddersDescended], 40},
      {"PITS CLIMBED UP: %i", c[CounterPitsClimbedUp], 20},
      {"PITS CLIMBED DOWN: %i", c[CounterPitsClimbedDown], 20},
      {"PITS FALLEN DOWN: %i", c[CounterPitsFallen], 20},
      {"DAMAGE FROM PITS: %i", c[CounterDamageFromPits], 40},
      {"DOORS OPENED: %i", c[CounterDoorsOpened], 20},
      {"DOORS CLOSED: %i", c[CounterDoorsClosed], 20},
      {"DOORS SMASHED: %i", c[CounterDoorsSmashed], 20},
      {"DOORS BLASTED: %i", c[CounterDoorsBlasted], 20},
      {"TIMES PARTY HIT BY DOORS: %i", c[CounterHitByDoors], 20},
      {"DAMAGE FROM DOORS: %i", c[CounterDamageFromDoors] / 2, 40},
      {"MONSTERS FRIGHTENED: %i", c[CounterMonstersFrightened], 40},
      {"TELEPORTERS USED: %i", c[CounterTeleportersUsed], 40},
      {"NUMBER OF SLEEPS: %i", c[CounterSleeps], 20},
  };
  for (const auto& line : lines) {
    report.Text(utilFormat(line.format, line.value));
    report.Skip(line.after);
  }
  // The counter is in seconds: 135 shows as 2 minutes 15 seconds.
  report.Text(utilFormat("TIME ASLEEP: %i MINUTES %i SECONDS", c[CounterTimeAsleep] / 60,
                         c[CounterTimeAsleep] % 60));
  report.Skip(40);
  report.Text(utilFormat("PARTY MEMBERS KILLED: %i", c[CounterMembersKilled]));
  report.Skip(20);
  report.Text(utilFormat("PARTY MEMBERS REVIVED: %i", c[CounterMembersRevived]));
  report.Skip(40);
  report.Text(utilFormat("GAME SAVES: %i", c[CounterGameSaves]));
  report.Skip(40);
  // Shown only after at least one bump, and well apart from the rest. The 270 pixels between its
  // two lines are more than the window's 250 plus the 19 a text may stand above it, so the first
  // is gone before the second appears.
  if (c[CounterWallsBumped] > 0) {
    report.Skip(250);
    report.Text(utilFormat("WALLS BUMPED INTO: %i", c[CounterWallsBumped]));
    report.Skip(270);
    report.Text(utilFormat("DAMAGE FROM WALLS: %i", c[CounterDamageFromWalls] / 10));
    report.Skip(40);
  }
}

}  // namespace

std::string StatsPlayTimeText(int32_t seconds) {
  const int32_t days = seconds / 86400;
  const int32_t hours = seconds / 3600 % 24;
  const int32_t minutes = seconds / 60 % 60;
  const int32_t rest = seconds % 60;
  // Days are tested first: a day and five seconds has 0 hours, and the short form below would lose
  // the day. With days present, zero hours are still written.
  if (days > 0) {
    return utilFormat("%i DAYS %i HOURS %i MINUTES %i SECONDS", days, hours, minutes, rest);
  }
  if (hours == 0) return utilFormat("%i MINUTES %i SECONDS", minutes, rest);
  return utilFormat("%i HOURS %i MINUTES %i SECONDS", hours, minutes, rest);
}

std::string StatsDistanceText(int32_t steps) {
  // The kilometres have one decimal, cut and not rounded: 1000 steps are 3 with 58 left over, and
  // 58 * 10 / 314 = 1, so "3.1KM".
  return utilFormat("%i STEPS (%i.%iKM)", steps, steps / stepsPerKilometre,
                    steps % stepsPerKilometre * 10 / stepsPerKilometre);
}

void DrawStatsBuffer(int32_t centreX, int32_t topY, bool measure) {
  VYR_TRACE(centreX, topY, measure);
  if (GameModule == nullptr || GameData == nullptr || Shell.GameGraphics == nullptr ||
      Scratch() == nullptr) {
    return;
  }
  // Wipes the last frame's page, or whatever else was drawn in the scratch surface.
  Shell.GameGraphics->SurfaceFill(Scratch(), 0);
  const PartyRecord& party = GameModule->party;
  Report report(centreX, topY);
  DrawStatsBufferTitle(report);
  DrawStatsBufferJourney(report, party);
  DrawStatsBufferSecrets(report);
  DrawStatsBufferScores(report, party);
  DrawStatsBufferMonsters(report, party);
  DrawStatsBufferSpells(report, party);
  DrawStatsBufferAttacks(report, party);
  DrawStatsBufferItemShot(report, party);
  DrawStatsBufferItemThrown(report, party);
  DrawStatsBufferItemConsumed(report, party);
  DrawStatsBufferDungeon(report, party);
  // The page starts just below the window and has to travel its own length plus 250 to leave at
  // the top. A length of 3000 gives 3250 pixels, or 97.5 seconds.
  if (measure) StatsReportHeight = report.Line() + windowHeight;
}

void DrawStats() {
  VYR_TRACE(Shell.StateTimer);
  ClearBackBuffer();
  DrawUtilityBitmap(UtilityPictureScores);
  BitmapDefinition* scores = UtilityBitmap(UtilityPictureScores);
  // Before the page is measured the height is 0; taking at least 1 keeps the period from being
  // zero in the remainder below.
  const int32_t period = std::max<int32_t>(StatsReportHeight, 1) * static_cast<int32_t>(msPerPixel);
  // The remainder is taken unsigned before the cast, so a large timer value cannot turn negative.
  // With a height of 3250 the period is 97500; at 100000 ms, 2500 / 30 = 83 pixels are scrolled
  // and the page's top is at 250 - 83 = 167.
  const int32_t scrolled = static_cast<int32_t>(Shell.StateTimer % static_cast<uint32_t>(period)) /
                           static_cast<int32_t>(msPerPixel);
  DrawStatsBuffer(windowWidth / 2, windowHeight - scrolled, false);
  if (Shell.GameGraphics == nullptr || Scratch() == nullptr) return;
  // The window is placed from the picture's own offsets, so it moves with the picture; without one
  // it is placed from the game area's corner.
  const int32_t x = ScreenLayout.GameArea.x + (scores != nullptr ? scores->offsetAX[0] : 0);
  const int32_t y = ScreenLayout.GameArea.y + (scores != nullptr ? scores->offsetAY[0] : 0);
  Shell.GameGraphics->DrawTrans(Scratch(), Shell.GameGraphics->BackBuffer, x + windowX,
                                y + windowY, MediaRect{0, 0, windowWidth, windowHeight});
}
