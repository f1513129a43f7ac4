// vyrtool recdump FILE: the head of a game recording and its events as
// text, one event a line, each at its time in milliseconds from the start
// of the recording, in the words of the game's VYR_INPUT scripts.
#include <cstdio>
#include <string>

#include "game/shell/recording/RecordingFile.h"
#include "platform/PlatformKeys.h"
#include "support/utilFile.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolRecdump")

namespace {

int RunRecdump(const VyrToolArguments& arguments);

const VyrToolCommand recdumpCommand(
    "recdump", "FILE",
    "prints the head of the game recording FILE (module, saved game, random state) and its "
    "events with their times; an event the file ends inside is listed as the game plays it, "
    "its missing bytes 0, and a note ends the list",
    RunRecdump);

// Gives the text after the time on an event's line. Both mouse move codes read alike, since the
// coordinates are in the event either way.
std::string EventText(const RecordingEvent& event) {
  switch (event.code) {
    case RecordingKeyPressed:
      return "key " + std::to_string(event.key);
    case RecordingLButtonUp:
      return "lup";
    case RecordingLButtonDown:
      return "ldown";
    case RecordingTimeOnly:
      return "time";
    case RecordingRButtonDown:
      return "rdown";
    case RecordingMouseMove:
    case RecordingMouseMoveShort:
      return "move " + std::to_string(event.x) + " " + std::to_string(event.y);
    case RecordingCtrlReleased:
      return "keyup " + std::to_string(KeyCtrl);
    default:
      // Every code from RecordingFrameShort up is a frame, a range that case labels can't express;
      // what is left is printed with its number.
      if (event.code == RecordingFrame || event.code >= RecordingFrameShort) return "frame";
      return "unused " + std::to_string(event.code);
  }
}

// Reads the whole file into memory, checks the head, then prints events until the reader has no
// more.
int RunRecdump(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string file;
  const int read = VyrToolOptions(recdumpCommand).Word("FILE", VyrToolPath(&file)).Read(arguments);
  if (read != VyrToolDone) return read;
  const char* path = file.c_str();
  const int checked = VyrToolRunFiles(recdumpCommand).Input(file).Check();
  if (checked != VyrToolDone) return checked;
  // Once FileReadAll succeeds the buffer belongs to this function, and both ways out after that
  // must free it with the same memory category.
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  if (!FileReadAll(path, &bytes, &size, utilMemoryCategory{0})) {
    return VyrToolError(recdumpCommand, path, "cannot be read");
  }
  RecordingReader reader(bytes, size);
  RecordingHead head;
  std::string reason;
  if (!reader.ReadHead(&head, &reason)) {
    // The reason is a string of its own, so it can still be printed after the buffer is gone.
    utilFree(bytes, utilMemoryCategory{0});
    return VyrToolError(recdumpCommand, path, "not a playable recording: " + reason);
  }
  printf("module %s\nsaved game %u bytes\nrandom state %u\n", head.modulePath.c_str(),
         head.savedGameLength, head.randomState);
  // Events carry only the time since the one before, so it is summed up: differences of 5, 10 and
  // 0 print as 5, 15 and 15. The sum has 64 bits so that a long recording does not wrap.
  uint64_t time = 0;
  RecordingEvent event;
  while (reader.NextEvent(&event)) {
    time += event.difference;
    printf("%llu %s\n", static_cast<unsigned long long>(time), EventText(event).c_str());
  }
  // NextEvent returns false both at a proper end and after a cut-off event; Failed tells them
  // apart. The command still succeeds, as the events were listed.
  if (reader.Failed()) printf("# the file ends inside its last event\n");
  utilFree(bytes, utilMemoryCategory{0});
  return VyrToolDone;
}

}  // namespace
