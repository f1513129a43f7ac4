// vyrtool hudshot DIR SAVE OUT.png --draw NAME [--timer MS] [--member N]
// [--message TEXT]... [--attack N] [--runes DIGITS] [--damage H,S,M]: in the
// installation DIR, loads a saved game as the game does (its module first,
// the compiled module or text of its name beside it), headless, and
// draws one panel, the character sheet, a view of the sheet or a
// full-screen view onto a cleared back buffer; writes it as a PNG image and
// prints the hash of its picture. The last three set what a saved game does
// not keep: the last attack's result, the runes the caster has entered and
// the damage a member's panel shows.
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/panels/ShellCharacterSheet.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/panels/ShellMagicMap.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellPanels.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "game/shell/ShellStartup.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformSnapshot.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"
#include "tools/vyrtool/VyrToolSavedGame.h"
#include "tools/vyrtool/VyrToolShell.h"

VYR_TRACE_MODULE("VyrToolHudshot")

namespace {

constexpr int BlackColour = 1;
constexpr uint32_t HudshotSeed = 1;
constexpr int32_t MapRadius = 3;

int RunHudshot(const VyrToolArguments& arguments);

const VyrToolCommand hudshotCommand(
    "hudshot",
    "DIR SAVE OUT.png --draw NAME [--timer MS] [--member N] [--message TEXT]... [--attack N] "
    "[--runes DIGITS] [--damage H,S,M]",
    "loads the saved game SAVE (a path inside the installation DIR) over its module (the "
    "compiled module or dungeon text of its name beside it) headless and draws one of "
    "the game's panels or screens onto a black back buffer, which it writes to OUT.png, and "
    "prints the hash of its picture; NAME is party, hands, spells, arrows, masks, messages, "
    "itemtext, sheet, stats, foodwater, map, bigmap, book, hall, hallchanged, description, "
    "background, endgame, endmenu, umbrak, escape or losetext; --member N (party slot 0 to 3) "
    "is the member whose sheet is open, --timer MS the time in the drawn state; --attack N is "
    "the last attack's result (-1 out of reach, -2 no ammunition, else ten times the damage), "
    "--runes the runes 1 to 6 the leader has entered as caster, --damage the health, stamina "
    "and mana damage the member's panel shows (0: none)",
    RunHudshot);

struct HudshotOptions {
  std::string folder, save, out, draw;
  int timer = 0;
  int member = -1;
  std::vector<std::string> messages;
  int attack = 0;
  std::string runes;
  std::vector<int> damage;
};

constexpr int mostDamage = 1000000;
constexpr int mostAttack = 1000000;
constexpr int mostRunes = 4;

VyrToolReader RunesReader(std::string* runes) {
  return [runes](const std::string& text) {
    if (text.empty() || text.size() > mostRunes || text.find_first_not_of("123456") != std::string::npos) {
      return std::string("must be 1 to 4 runes, each 1 to 6");
    }
    *runes = text;
    return std::string();
  };
}

VyrToolReader DamageReader(std::vector<int>* damage) {
  static_assert(DamageShownCount == 3, "the damage shown is H, S and M");
  return VyrToolIntegers("three numbers H,S,M", {"H", "S", "M"}, 0, mostDamage, damage);
}

// What the saved game does not keep, as the options give it.
void SetPresentation(const HudshotOptions& options, CharacterRecord* member) {
  World.AttackResult = options.attack;
  PartyRecord& party = GameModule->party;
  if (!options.runes.empty() && party.leader != nullptr) {
    party.caster = party.leader;
    int32_t packed = 0;
    for (size_t j = 0; j < options.runes.size(); ++j) packed |= (options.runes[j] - '0') << (4 * j);
    party.caster->runeCounts = packed;
  }
  if (member == nullptr) member = party.leader;
  for (size_t k = 0; k < options.damage.size() && member != nullptr; ++k) {
    member->damageShown[k] = options.damage[k];
    member->damageShownTicks[k] = options.damage[k] != 0 ? 1 : 0;
  }
}

CharacterRecord* SheetMember(const HudshotOptions& options) {
  return options.member >= 0 ? GameModule->party.members[options.member] : nullptr;
}

void DrawMap(bool large) {
  const PartyRecord& party = GameModule->party;
  DrawMagicMap(party.x, party.y, party.level, party.facing, ScreenLayout.DungeonView.x + 240,
               ScreenLayout.DungeonView.y + 100, large ? 7 : MapRadius, false, true);
}

struct Drawing {
  const char* name;
  int32_t state;  // the program state it is drawn in
  void (*draw)(const HudshotOptions& options);
};

const Drawing drawings[] = {
    {"party", StateInDungeon, [](const HudshotOptions& o) { DrawPartyView(SheetMember(o)); }},
    {"hands", StateInDungeon, [](const HudshotOptions&) { DrawHandsView(); }},
    {"spells", StateInDungeon, [](const HudshotOptions&) { DrawSpellsView(); }},
    {"arrows", StateInDungeon, [](const HudshotOptions&) { DrawArrowsView(); }},
    {"masks", StateInDungeon,
     [](const HudshotOptions&) {
       DrawArrowsView();
       DrawHandsView();
       DrawSpellsView();
       MaskArrows();
       MaskHands();
       MaskSpells();
     }},
    {"messages", StateInDungeon,
     [](const HudshotOptions& o) {
       for (const std::string& message : o.messages) AddMessage(message.c_str(), MessageColourSystem);
       MessageQueue.scroll = 0;
       DrawMessageQueue();
     }},
    {"itemtext", StateInDungeon, [](const HudshotOptions&) { DrawItemText(); }},
    {"sheet", StateInCharacter, [](const HudshotOptions& o) { DrawCharacterView(SheetMember(o)); }},
    {"stats", StateInCharacter,
     [](const HudshotOptions& o) {
       Mouse.ExaminePressed = true;
       DrawCharacterView(SheetMember(o));
     }},
    {"foodwater", StateInCharacter,
     [](const HudshotOptions& o) {
       Mouse.MouthPressed = true;
       DrawCharacterView(SheetMember(o));
     }},
    {"map", StateInCharacter, [](const HudshotOptions&) { DrawMap(false); }},
    {"bigmap", StateInCharacter, [](const HudshotOptions&) { DrawMap(true); }},
    {"book", StateInCharacter,
     [](const HudshotOptions&) {
       DrawSpellBook(ScreenLayout.DungeonView.x + 210, ScreenLayout.DungeonView.y + 96);
     }},
    {"hall", StateEOGHallOfFame, [](const HudshotOptions&) { DrawHallOfFameView(); }},
    {"hallchanged", StateEOGHallOfFameChanged,
     [](const HudshotOptions&) { DrawHallOfFameChanged(); }},
    {"description", StateInDungeon, [](const HudshotOptions&) { DrawDescription(); }},
    {"background", StateInDungeon, [](const HudshotOptions&) { DrawBackgroundView(); }},
    {"endgame", StateEndOfGameWin, [](const HudshotOptions&) { DrawEndOfGame(); }},
    {"endmenu", StateEndOfGame2, [](const HudshotOptions&) { DrawEndOfGame2(); }},
    {"umbrak", StateEndGameFuseUmbrak, [](const HudshotOptions&) { DrawUmbrakView(); }},
    {"escape", StateEndGameEscape, [](const HudshotOptions&) { DrawEscapeView(); }},
    {"losetext", StateEndOfGameLoseText, [](const HudshotOptions&) { DrawLoseTextView(); }},
};

const Drawing* FindDrawing(const std::string& name) {
  for (const Drawing& drawing : drawings) {
    if (name == drawing.name) return &drawing;
  }
  return nullptr;
}

// The names of the drawings, for the message of a name that is none.
std::string DrawingNames() {
  std::string names;
  for (const Drawing& drawing : drawings) names += std::string(names.empty() ? "" : ", ") + drawing.name;
  return names;
}

VyrToolReader DrawingReader(std::string* name) {
  return [name](const std::string& text) {
    if (FindDrawing(text) == nullptr) return "must be one of " + DrawingNames();
    *name = text;
    return std::string();
  };
}

int RunHudshot(const VyrToolArguments& arguments) {
  VYR_TRACE();
  HudshotOptions options;
  const int read = VyrToolOptions(hudshotCommand)
                       .Word("DIR", VyrToolPath(&options.folder))
                       .Word("SAVE", VyrToolPath(&options.save))
                       .Word("OUT.png", VyrToolPath(&options.out))
                       .Option("--draw", "NAME", DrawingReader(&options.draw), VyrToolOptions::Required)
                       .Option("--timer", "MS", VyrToolInteger(0, 1000000000, &options.timer))
                       .Option("--member", "N", VyrToolInteger(0, PartySlotCount - 1, &options.member))
                       .Repeated("--message", "TEXT", VyrToolTexts(&options.messages))
                       .Option("--attack", "N", VyrToolInteger(-2, mostAttack, &options.attack))
                       .Option("--runes", "DIGITS", RunesReader(&options.runes))
                       .Option("--damage", "H,S,M", DamageReader(&options.damage))
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  if (!VyrToolInputFolder(hudshotCommand, options.folder) ||
      !VyrToolHasInstallation(hudshotCommand, options.folder, false)) {
    return VyrToolFailed;
  }
  // The picture's path is taken before the game enters its installation.
  if (options.out[0] != '/') {
    char here[4096];
    if (getcwd(here, sizeof here) != nullptr) options.out = std::string(here) + "/" + options.out;
  }
  if (chdir(options.folder.c_str()) != 0) {
    return VyrToolError(hudshotCommand, options.folder, "cannot be entered");
  }
  // The game's load of a saved game compiles a text module as a test game,
  // whose log is an output tried as the picture is.
  VyrToolRunFiles files(hudshotCommand);
  const int checked = files.SavedGame(options.save).Installation("").Output(options.out).Check();
  if (checked != VyrToolDone) return checked;
  const std::string module = files.SavedGameModule();

  // The start-up loads the module; a terminal error of that names it.
  VyrToolShell shell(hudshotCommand, module);
  if (!shell.Open()) return VyrToolFailed;
  GameSettings.test = true;
  SetOwnedText(&Shell.DungeonFilePath, module.c_str());
  // Failures from here on are the game's terminal errors, which end vyrtool.
  InitInit();
  InitPrimary();
  RandSetSeed(HudshotSeed);
  if (!InitSecondary() || !VyrToolLoadWritten(hudshotCommand, module)) return VyrToolFailed;
  if (!VyrToolSaveOfModule(hudshotCommand, *GameModule, module, options.save)) return VyrToolFailed;
  shell.Names(options.save);
  LD(options.save.c_str(), true);
  if (options.member >= 0 && SheetMember(options) == nullptr) {
    return VyrToolError(hudshotCommand, options.save, "has no member in that party slot");
  }

  // As a frame of the state would stand: the runes on offer, the sheet's member.
  const Drawing& drawing = *FindDrawing(options.draw);
  World.HeldRuneMask = GameModule->CalculateRunesHeld();
  Shell.CurrentProgState = drawing.state;
  Shell.StateTimer = static_cast<uint32_t>(options.timer);
  Shell.SheetMember = SheetMember(options);
  if (World.EndGameResult == 0) World.EndGameResult = EndGameWon;
  SetPresentation(options, Shell.SheetMember);
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  graphics->SurfaceFill(graphics->BackBuffer, BlackColour);
  drawing.draw(options);
  const PlatformSurface& picture = *graphics->BackBuffer->Pixels();
  if (!PlatformSurfaceSavePNG(picture, options.out.c_str())) {
    return VyrToolError(hudshotCommand, options.out, VyrToolCannotBeWritten());
  }
  if (!VyrToolPlaceCompileLog(hudshotCommand, module)) return VyrToolFailed;
  printf("hash %016" PRIx64 "\n", SurfaceHash24(picture));
  return VyrToolDone;
}

}  // namespace
