// vyrtool datacheck DIR [--media]: loads the installation in DIR the way the
// game does, without screen or sound, and reports what it holds; with
// --media through the game's media callbacks, realising every tile, bitmap
// and sound.
#include <cstdio>
#include <memory>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaSound.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolMedia.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolDatacheck")

namespace {

// The loader's log is disabled, so messages reach no host; the count comes
// with the close.
int32_t criticalCount = 0;

void CountCriticals(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  criticalCount += criticals;
}

// Slots are bound by name to records of one installation file each; an
// unbound slot names the file its record is missing from.
struct UnboundSlots {
  int count = 0;
  bool inFile[InitStepCount] = {};

  // The first file in the order of the steps, and how many have any.
  int FirstFile() const {
    for (int step = 0; step < InitStepCount; ++step) {
      if (inFile[step]) return step;
    }
    return -1;
  }
  int Files() const {
    int files = 0;
    for (const bool in : inFile) files += in ? 1 : 0;
    return files;
  }
};

template <typename Record>
void ReportSlots(const char* title, Record* const* slots, const char* const* names, int count, int step,
                 UnboundSlots& unbound) {
  VYR_TRACE(title, count);
  int bound = 0;
  for (int i = 0; i < count; ++i) bound += slots[i] != nullptr ? 1 : 0;
  printf("%s %d/%d\n", title, bound, count);
  for (int i = 0; i < count; ++i) {
    if (slots[i] == nullptr) printf("  unbound: %s\n", names[i]);
  }
  unbound.count += count - bound;
  if (bound < count) unbound.inFile[step] = true;
}

// The steps whose files hold the slots' records: the tiles, sounds and
// intro elements of Init.dat, the pointers among the 32 x 32 icons of
// Graphics1.dat, the actions and object types of Objects.dat.
constexpr int initStep = 0, iconsStep = 1, objectsStep = InitStepCount - 1;

// The installation file each bitmap and sound came from: the tables'
// lengths after each step.
struct MediaOrigins {
  int bitmapsAfter[InitStepCount] = {};
  int soundsAfter[InitStepCount] = {};

  void Note(int step, const VyrData& data) {
    bitmapsAfter[step] = data.bitmaps.count;
    soundsAfter[step] = data.sounds.count;
  }
  static const char* FileOf(const int* after, int index) {
    for (int step = 0; step < InitStepCount; ++step) {
      if (index < after[step]) return InitSteps[step].file;
    }
    return nullptr;
  }
};

// The file a media fault arose in (a terminal error, a sound that does not
// decode), noted at the first one; media is null without --media.
struct MediaFault {
  const VyrToolMedia* media = nullptr;
  const char* file = nullptr;

  void After(const char* from, bool faulty) {
    if (file == nullptr && (faulty || (media != nullptr && media->TerminalErrors() > 0))) file = from;
  }
};

// Realises every tile, bitmap and sound of the catalogue as the game would
// on first use; returns how many sounds do not decode.
int RealiseMedia(VyrData& data, const MediaOrigins& origins, MediaFault& fault) {
  VYR_TRACE();
  int tiles = 0, bitmaps = 0, sounds = 0, undecoded = 0;
  for (int i = 0; i < data.tiles.count; ++i) {
    const TileDefinition* tile = data.tiles.records[i];
    tiles += tile != nullptr && tile->handle != nullptr ? 1 : 0;
  }
  for (int i = 0; i < data.bitmaps.count; ++i) {
    BitmapDefinition* bitmap = data.bitmaps.records[i];
    // An animation has no image of its own.
    if (bitmap == nullptr || bitmap->animation != 0) continue;
    RestoreBitmap(bitmap, bitmap->slotCount);
    fault.After(MediaOrigins::FileOf(origins.bitmapsAfter, i), false);
    ++bitmaps;
  }
  for (int i = 0; i < data.sounds.count; ++i) {
    SoundDefinition* sound = data.sounds.records[i];
    if (sound == nullptr || sound->keptBytes == nullptr) continue;
    RestoreSound(sound);
    ++sounds;
    const auto* handle = static_cast<const JkFModSound*>(sound->handles[0]);
    const bool undecodable = handle == nullptr || handle->sound == nullptr;
    fault.After(MediaOrigins::FileOf(origins.soundsAfter, i), undecodable);
    if (undecodable) {
      ++undecoded;
      const bool named = sound->uniqueId >= 0 && sound->uniqueId < data.uniqueIds.count;
      printf("  does not decode: sound %s\n", named ? data.uniqueIds.texts[sound->uniqueId] : "without ID");
    }
  }
  printf("media: %d tiles, %d bitmaps, %d sounds realised\n", tiles, bitmaps, sounds);
  return undecoded;
}

int RunDatacheck(const VyrToolArguments& arguments);

const VyrToolCommand datacheckCommand(
    "datacheck", "DIR [--media]",
    "loads DIR/Data/ without screen or sound, prints what it holds; with --media through the "
    "game's media callbacks, realising every image and sound; exit 0 when every file loads, every "
    "slot is bound and every image and sound fits its record", RunDatacheck);

int RunDatacheck(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string folder;
  bool withMedia = false;
  const int read =
      VyrToolOptions(datacheckCommand).Word("DIR", VyrToolPath(&folder)).Flag("--media", &withMedia).Read(arguments);
  if (read != VyrToolDone) return read;
  // A file of the installation that is a folder or a FIFO is one of its
  // bad files, in the order they are checked.
  const int checked = VyrToolRunFiles(datacheckCommand).Installation(folder).Check();
  if (checked != VyrToolDone) return checked;
  if (!VyrToolInputFolder(datacheckCommand, folder) || !VyrToolInstallationThere(datacheckCommand, folder, false)) {
    return VyrToolFailed;
  }
  VyrDataCallbacks callbacks = withMedia ? VyrToolMedia::Callbacks() : VyrDataNullHost::Callbacks();
  callbacks.CloseErrorLog = CountCriticals;
  criticalCount = 0;
  std::unique_ptr<VyrToolMedia> media;
  if (withMedia) media = std::make_unique<VyrToolMedia>(datacheckCommand, true);
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, callbacks));
  if (media != nullptr) media->data = data.get();

  bool failed[InitStepCount] = {};
  int failedSteps = 0;
  int badFiles = 0;
  std::string firstBad, firstProblem;
  MediaOrigins origins;
  MediaFault fault{media.get()};
  // Every step runs, so that one bad file does not hide what the others hold.
  for (int k = 0; k < InitStepCount; ++k) {
    const InitStep& step = InitSteps[k];
    const int result = step.run(*data, folder.c_str());
    origins.Note(k, *data);
    fault.After(step.file, false);
    if (result == 0) continue;
    failed[k] = true;
    // After a bad file the later ones may fail for want of what it holds;
    // only damage of their own counts them bad: read again on their own,
    // what they name of a failed file's records taken on trust.
    const std::string path = InitPath(folder.c_str(), step.file);
    if (++failedSteps == 1) {
      firstBad = path;
      firstProblem = VyrToolInstallationStepProblem(folder, step.file, result);
      ++badFiles;
    } else if (!InitFileReadsAlone(*data, k, path.c_str(), failed)) {
      ++badFiles;
    }
  }
  printf("unique IDs %d (sorted %d)\n", data->uniqueIds.count, data->uniqueIds.sortedCount);
  printf("tiles %d\ninterface elements %d\nbitmaps %d\nsounds %d\n", data->tiles.count, data->interfaces.count,
         data->bitmaps.count, data->sounds.count);
  printf("actions %d\nmethods %d\nobjects %d\nspells %d\n", data->actions.count, data->methods.count,
         data->objects.count, data->spells.count);
  UnboundSlots unbound;
  ReportSlots("action slots", data->actionSlots, ActionSlotNames, ActionSlotCount, objectsStep, unbound);
  ReportSlots("special objects", data->specialObjects, SpecialObjectNames, SpecialObjectCount, objectsStep,
              unbound);
  ReportSlots("tiles", data->wellKnownTiles, WellKnownTileNames, WellKnownTileCount, initStep, unbound);
  ReportSlots("sounds", data->wellKnownSounds, WellKnownSoundNames, WellKnownSoundCount, initStep, unbound);
  ReportSlots("intro elements", data->introElements, IntroElementNames, IntroElementCount, initStep, unbound);
  ReportSlots("mouse pointers", data->mousePointers, MousePointerNames, MousePointerCount, iconsStep, unbound);
  printf("critical messages %d\n", criticalCount);
  if (failedSteps > 0) {
    // One line, as every other failure: the first bad file, and how many there are.
    if (badFiles > 1) firstProblem += "; the first of " + std::to_string(badFiles) + " bad files";
    return VyrToolError(datacheckCommand, firstBad, firstProblem);
  }
  if (media != nullptr) {
    const int undecoded = RealiseMedia(*data, origins, fault);
    if (!media->SoundOpen() || undecoded > 0 || media->TerminalErrors() > 0) {
      std::string what = std::to_string(media->TerminalErrors()) + " terminal errors, " + std::to_string(undecoded) +
                         " sounds that do not decode";
      const std::string first = VyrToolTakeTerminalError();
      if (!first.empty()) what += "; the first: " + first;
      return VyrToolError(datacheckCommand, fault.file != nullptr ? InitPath(folder.c_str(), fault.file) : folder,
                          what);
    }
  }
  if (unbound.count > 0 || criticalCount > 0) {
    std::string what =
        std::to_string(unbound.count) + " slots unbound, " + std::to_string(criticalCount) + " critical messages";
    // The file the first unbound slot's record is missing from, when one is.
    const int first = unbound.FirstFile();
    if (first < 0) return VyrToolError(datacheckCommand, folder, what);
    if (unbound.Files() > 1) what += "; the first of " + std::to_string(unbound.Files()) + " files";
    return VyrToolError(datacheckCommand, InitPath(folder.c_str(), InitSteps[first].file), what);
  }
  return VyrToolDone;
}

}  // namespace
