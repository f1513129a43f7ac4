// vyrtool viewshot FILE --data DIR --at X,Y,LEVEL,FACING [--light N] [--wake N]
// [--state N] [--window N] [--set SWITCH=VALUE]... [--out FILE.png]: loads a
// dungeon text or compiled module as the game does (the world's share of a
// load included, which finds the party's-tile cell), places the party,
// draws the first-person view headless and prints the hash of its picture;
// --out writes the picture as a PNG image.
#include <cinttypes>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "game/media/view/VyrMediaViewShot.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/states/ProgStates.h"
#include "game/world/WorldNewGame.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformSnapshot.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolMedia.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"
#include "tools/vyrtool/VyrToolSavedGame.h"

VYR_TRACE_MODULE("VyrToolViewshot")

namespace {

int RunViewshot(const VyrToolArguments& arguments);

// The program states the view takes: the game's, numbered up to the last
// before the terminal error's, and the terminal error's.
constexpr int32_t lastProgState = StateStatsDeInit;
constexpr int32_t terminalErrorState = StateTerminalError;

const std::string viewshotSummary =
    "draws the dungeon view of a module from a place of the party (text coordinates, X and Y 0 to 199, "
    "FACING NORTH, EAST, SOUTH or WEST) and prints the hash of its picture; light 0 to 1020, waking 0 to 75, "
    "state a program state (0 to " + std::to_string(lastProgState) + ", or " + std::to_string(terminalErrorState) +
    "), window -1 (lasting) to 500; SWITCH is one of "
    "TRANSPARENCY, CACHE, LOW_RESOLUTION, ANTI_ALIAS, SCALE_PORTRAITS, SCALE_CLOUDS, "
    "SLOW_WAKING, FLIGHT_ARC, on when VALUE is " + std::string(ConfigSwitchOn);

const VyrToolCommand viewshotCommand(
    "viewshot",
    "FILE --data DIR --at X,Y,LEVEL,FACING [--light N] [--wake N] [--state N] [--window N] "
    "[--set SWITCH=VALUE]... [--out FILE.png]",
    viewshotSummary.c_str(), RunViewshot);

struct ViewshotOptions {
  std::string module, data, out;
  ViewShotScene scene;
  MediaSettings settings;
};

VyrToolReader FacingReader(int32_t* facing) {
  return [facing](const std::string& text) {
    static const char* const facings[] = {"NORTH", "EAST", "SOUTH", "WEST"};
    for (int32_t k = 0; k < 4; ++k) {
      if (text != facings[k]) continue;
      *facing = k;
      return std::string();
    }
    return std::string("must be NORTH, EAST, SOUTH or WEST");
  };
}

VyrToolReader PlaceReader(ViewShotScene* scene) {
  return VyrToolList("X,Y,LEVEL,FACING", {{"X", VyrToolInteger(0, VyrToolLargestCoordinate, &scene->x)},
                                          {"Y", VyrToolInteger(0, VyrToolLargestCoordinate, &scene->y)},
                                          {"LEVEL", VyrToolInteger(0, INT32_MAX, &scene->level)},
                                          {"FACING", FacingReader(&scene->facing)}});
}

// The switches of "config.txt" that the view reads.
struct Switch {
  const char* name;
  bool MediaSettings::*field;
};
constexpr Switch switches[] = {
    {"TRANSPARENCY", &MediaSettings::transparency},
    {"CACHE", &MediaSettings::cache},
    {"LOW_RESOLUTION", &MediaSettings::lowResolution},
    {"ANTI_ALIAS", &MediaSettings::antiAlias},
    {"SCALE_PORTRAITS", &MediaSettings::scalePortraits},
    {"SCALE_CLOUDS", &MediaSettings::scaleClouds},
    {"SLOW_WAKING", &MediaSettings::slowWaking},
    {"FLIGHT_ARC", &MediaSettings::flightArc},
};

// A switch set as the game reads it.
VyrToolReader SwitchReader(MediaSettings* settings) {
  return [settings](const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return std::string("must be SWITCH=VALUE");
    const std::string name = text.substr(0, equals);
    std::string names;
    for (const Switch& entry : switches) {
      if (name == entry.name) {
        settings->*entry.field = text.substr(equals + 1) == ConfigSwitchOn;
        return std::string();
      }
      names += std::string(names.empty() ? "" : ", ") + entry.name;
    }
    return "SWITCH must be one of " + names;
  };
}

// The ranges of the world's values that the view reads.
constexpr int32_t mostLight = 1020;
constexpr int32_t mostWaking = 75;
constexpr int32_t permanentWindow = -1;
constexpr int32_t longestWindow = 500;

// A program state of the game, or the terminal error's.
VyrToolReader StateReader(int32_t* state) {
  return [state](const std::string& text) {
    if (VyrToolParseInt(text, 0, lastProgState, state) ||
        VyrToolParseInt(text, terminalErrorState, terminalErrorState, state)) {
      return std::string();
    }
    return "must be " + VyrToolRange(0, lastProgState) + " or " + std::to_string(terminalErrorState);
  };
}

int RunViewshot(const VyrToolArguments& arguments) {
  VYR_TRACE();
  ViewshotOptions options;
  ViewShotScene& scene = options.scene;
  const int read =
      VyrToolOptions(viewshotCommand)
          .Word("FILE", VyrToolPath(&options.module))
          .Data(&options.data, VyrToolOptions::Required)
          .Option("--at", "X,Y,LEVEL,FACING", PlaceReader(&scene), VyrToolOptions::Required)
          .Option("--light", "N", VyrToolInteger(0, mostLight, &scene.light))
          .Option("--wake", "N", VyrToolInteger(0, mostWaking, &scene.wakingCountdown))
          .Option("--state", "N", StateReader(&scene.progState))
          .Option("--window", "N", VyrToolInteger(permanentWindow, longestWindow, &scene.windowTimer))
          .Repeated("--set", "SWITCH=VALUE", SwitchReader(&options.settings))
          .Option("--out", "FILE.png", VyrToolPath(&options.out))
          .Read(arguments);
  if (read != VyrToolDone) return read;
  const int checked = VyrToolRunFiles(viewshotCommand)
                          .MaybeSavedGame(options.module)
                          .Installation(options.data)
                          .Output(options.out)
                          .Check();
  if (checked != VyrToolDone) return checked;

  VyrToolMedia media(viewshotCommand, false);
  if (!media.OpenScreen()) return VyrToolFailed;
  RandSetSeed(ViewShotSeed);
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrToolMedia::Callbacks()));
  media.data = data.get();
  if (!VyrToolLoadInstallation(viewshotCommand, *data, options.data, true) ||
      media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  media.module = module.get();
  bool savedGame = false;
  if (!VyrToolLoadDungeon(viewshotCommand, *module, options.module.c_str(), &savedGame) ||
      media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }

  // As the loader does: the world takes the module and finds the
  // party's-tile cell, which the view reads where the world keeps it.
  GameData = data.get();
  GameModule = module.get();
  WorldResetAfterLoad();
  MediaHost host = MediaHostInstalled();
  host.PartysTileX = &World.PartysTileLocation.x;
  host.PartysTileY = &World.PartysTileLocation.y;
  host.PartysTileLevel = &World.PartysTileLocation.level;
  MediaHostInstall(host);
  struct Release {
    ~Release() {
      GameModule = nullptr;
      GameData = nullptr;
    }
  } release;

  ViewShot shot;
  shot.settings = options.settings;
  shot.Prepare();
  const bool drawn = shot.Draw(options.scene);
  // What the drawing realised of the module may not fit its record.
  if (VyrToolReportTerminalError(viewshotCommand, options.module)) return VyrToolFailed;
  if (!drawn) return VyrToolError(viewshotCommand, options.module, "the place is not on a level");
  if (!options.out.empty() && !PlatformSurfaceSavePNG(shot.Lit(), options.out.c_str())) {
    return VyrToolError(viewshotCommand, options.out, VyrToolCannotBeWritten());
  }
  printf("hash %016" PRIx64 "\n", SurfaceHash24(shot.Lit()));
  return VyrToolDone;
}

}  // namespace
