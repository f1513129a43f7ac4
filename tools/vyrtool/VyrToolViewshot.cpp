// vyrtool viewshot FILE --data DIR --at X,Y,LEVEL,FACING [--light N] [--wake N]
// [--state N] [--window N] [--set SWITCH=VALUE]... [--out FILE.png]: loads a
// dungeon text or compiled module as the game does (the world's share of a
// load included, which finds the party's-tile cell), places the party,
// draws the first-person view headless and prints the hash of its picture;
// --out writes the picture as a PNG image.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/VyrData.h"
#include "game/media/view/VyrMediaViewShot.h"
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

VYR_TRACE_MODULE("VyrToolViewshot")

namespace {

int RunViewshot(const VyrToolArguments& arguments);

const VyrToolCommand viewshotCommand(
    "viewshot",
    "FILE --data DIR --at X,Y,LEVEL,FACING [--light N] [--wake N] [--state N] [--window N] "
    "[--set SWITCH=VALUE]... [--out FILE.png]",
    "draws the dungeon view of a module from a place of the party (text coordinates, FACING "
    "NORTH, EAST, SOUTH or WEST) and prints the hash of its picture; light 0 to 1020, waking 0 to 75, "
    "state a program state (0 to 219, or 666), window -1 (lasting) to 500; SWITCH is one of "
    "TRANSPARENCY, CACHE, LOW_RESOLUTION, ANTI_ALIAS, SCALE_PORTRAITS, SCALE_CLOUDS, "
    "SLOW_WAKING, FLIGHT_ARC, on when VALUE is YES",
    RunViewshot);

struct ViewshotOptions {
  std::string module, data, out;
  ViewShotScene scene;
  bool placed = false;
  MediaSettings settings;
};

bool ReadNumber(const std::string& text, int32_t* value) {
  char* end = nullptr;
  const long number = strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

bool ReadPlace(const std::string& text, ViewShotScene* scene) {
  const char* const facings[] = {"NORTH", "EAST", "SOUTH", "WEST"};
  std::string parts[4];
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', start);
    if ((comma == std::string::npos) != (i == 3)) return false;
    parts[i] = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    start = comma + 1;
  }
  scene->facing = -1;
  for (int32_t f = 0; f < 4; ++f) {
    if (parts[3] == facings[f]) scene->facing = f;
  }
  return scene->facing != -1 && ReadNumber(parts[0], &scene->x) &&
         ReadNumber(parts[1], &scene->y) && ReadNumber(parts[2], &scene->level);
}

// A switch of "config.txt" that the view reads: on exactly for "YES".
bool ReadSwitch(const std::string& text, MediaSettings* settings) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  const std::string name = text.substr(0, equals);
  const bool on = text.substr(equals + 1) == "YES";
  struct Switch {
    const char* name;
    bool MediaSettings::*field;
  };
  const Switch switches[] = {
      {"TRANSPARENCY", &MediaSettings::transparency},
      {"CACHE", &MediaSettings::cache},
      {"LOW_RESOLUTION", &MediaSettings::lowResolution},
      {"ANTI_ALIAS", &MediaSettings::antiAlias},
      {"SCALE_PORTRAITS", &MediaSettings::scalePortraits},
      {"SCALE_CLOUDS", &MediaSettings::scaleClouds},
      {"SLOW_WAKING", &MediaSettings::slowWaking},
      {"FLIGHT_ARC", &MediaSettings::flightArc},
  };
  for (const Switch& entry : switches) {
    if (name == entry.name) {
      settings->*entry.field = on;
      return true;
    }
  }
  return false;
}

// The ranges of the world's values that the view reads.
constexpr int32_t mostLight = 1020;
constexpr int32_t mostWaking = 75;
constexpr int32_t lastProgState = 219;
constexpr int32_t terminalErrorState = 666;
constexpr int32_t permanentWindow = -1;
constexpr int32_t longestWindow = 500;

// A number of an option within its range; else false, with what is wrong
// when the number was read.
bool ReadRanged(const std::string& option, const std::string& text, int32_t least, int32_t most,
                int32_t* value, std::string* problem) {
  if (!ReadNumber(text, value)) return false;
  if (*value >= least && *value <= most) return true;
  *problem = option + " " + text + ": must be from " + std::to_string(least) + " to " + std::to_string(most);
  return false;
}

// Reads the arguments; false when they do not fit the command, with what is
// wrong when it is one value.
bool ReadViewshotOptions(const VyrToolArguments& arguments, ViewshotOptions* options,
                         std::string* problem) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    ViewShotScene& scene = options->scene;
    bool read = true;
    if (argument == "--data" && hasValue) {
      options->data = arguments[++i];
    } else if (argument == "--out" && hasValue) {
      options->out = arguments[++i];
    } else if (argument == "--at" && hasValue) {
      read = ReadPlace(arguments[++i], &scene);
      options->placed = true;
    } else if (argument == "--light" && hasValue) {
      read = ReadRanged(argument, arguments[++i], 0, mostLight, &scene.light, problem);
    } else if (argument == "--wake" && hasValue) {
      read = ReadRanged(argument, arguments[++i], 0, mostWaking, &scene.wakingCountdown, problem);
    } else if (argument == "--state" && hasValue) {
      read = ReadNumber(arguments[++i], &scene.progState);
      if (read && scene.progState != terminalErrorState &&
          (scene.progState < 0 || scene.progState > lastProgState)) {
        *problem = argument + " " + arguments[i] + ": must be from 0 to " + std::to_string(lastProgState) +
                   " or " + std::to_string(terminalErrorState);
        read = false;
      }
    } else if (argument == "--window" && hasValue) {
      read = ReadRanged(argument, arguments[++i], permanentWindow, longestWindow, &scene.windowTimer, problem);
    } else if (argument == "--set" && hasValue) {
      read = ReadSwitch(arguments[++i], &options->settings);
    } else if (options->module.empty() && argument.rfind("--", 0) != 0) {
      options->module = argument;
    } else {
      return false;
    }
    if (!read) return false;
  }
  return !options->module.empty() && !options->data.empty() && options->placed;
}

int RunViewshot(const VyrToolArguments& arguments) {
  VYR_TRACE();
  ViewshotOptions options;
  std::string problem;
  if (!ReadViewshotOptions(arguments, &options, &problem)) {
    return VyrToolUsageError(viewshotCommand, problem);
  }
  if (!VyrToolInputFile(viewshotCommand, options.module)) return VyrToolFailed;
  if (!options.out.empty() && !VyrToolOutputFile(viewshotCommand, options.out)) {
    return VyrToolFailed;
  }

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
  if (!shot.Draw(options.scene)) {
    return VyrToolError(viewshotCommand, options.module, "the place is not on a level");
  }
  printf("hash %016" PRIx64 "\n", SurfaceHash24(shot.Lit()));
  if (!options.out.empty() && !PlatformSurfaceSavePNG(shot.Lit(), options.out.c_str())) {
    return VyrToolError(viewshotCommand, options.out, "cannot be written");
  }
  return media.TerminalErrors() > 0 ? VyrToolFailed : VyrToolDone;
}

}  // namespace
