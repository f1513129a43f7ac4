// Game recordings: any bytes give a refused head or a list of events that
// ends at or before the end of the file, never a read past it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/shell/recording/RecordingFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("RecordingFileFuzz")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RecordingReader reader(data, size);
  RecordingHead head;
  std::string reason;
  if (!reader.ReadHead(&head, &reason)) {
    if (reason.empty()) abort();
    return 0;
  }
  if (head.savedGame + head.savedGameLength > data + size) abort();
  if (!RecordingModulePathAllowed(head.modulePath)) abort();
  RecordingEvent event;
  while (reader.NextEvent(&event)) {
    if (reader.Offset() > size) abort();
    if (event.code >= RecordingFrameShort && event.difference > 239) abort();
  }
  return 0;
}
