/*
 * Supplies a callback table whose functions record each call and then carry it out. They are
 * static and receive no host, so they find the recorder through the shared `active` pointer, which
 * the constructor sets and the destructor clears; with no recorder alive they still do their work
 * but record nothing. Bitmap files and bitmap or sound bytes passed in memory are kept in their
 * records, while the other loads, saves and deletes go on to the null host. Compile messages are
 * collected apart from the call lines.
 */
#include "data/VyrDataRecordingHost.h"

#include "data/convert/VyrConvertText.h"
#include "data/VyrDataKeptBytes.h"
#include "data/VyrDataNullHost.h"
#include "data/VyrDataRecords.h"
#include "support/utilFile.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrDataRecordingHost")

VyrDataRecordingHost* VyrDataRecordingHost::active = nullptr;

namespace {

// A std::string must not be built from a null pointer, so null is logged as a visible word.
std::string Text(const char* text) {
  return text != nullptr ? text : "(null)";
}

// The whole file as a tracked block; false when it cannot be read.
bool ReadWholeFile(const char* path, uint8_t** out, int32_t* size, utilMemoryCategory category) {
  VYR_TRACE(path, out, size, category);
  uint32_t length = 0;
  // INT32_MAX is passed as the size limit so that the length still fits the signed size it is cast
  // to.
  const bool read = FileReadAll(path, out, &length, category, static_cast<uint32_t>(INT32_MAX));
  *size = static_cast<int32_t>(length);
  return read;
}

}  // namespace

VyrDataRecordingHost::VyrDataRecordingHost() {
  VYR_TRACE();
  // The newest host takes over: if another is still alive, later calls are recorded here and no
  // longer there.
  active = this;
}

VyrDataRecordingHost::~VyrDataRecordingHost() {
  VYR_TRACE();
  // Destroying an older host leaves a newer one active. With A made before B, destroying A changes
  // nothing, but destroying B leaves no active host even while A lives.
  if (active == this) active = nullptr;
}

const VyrDataCallbacks& VyrDataRecordingHost::Callbacks() {
  // The entries are matched to the table's fields by position, so their order must follow the
  // declaration of VyrDataCallbacks.
  static const VyrDataCallbacks callbacks = {
      OpenErrorLog,        MakeErrorLog,         CloseErrorLog,      LoadSoundFromFile,
      LoadSoundFromMemory, LoadTileFromFile,     LoadTileFromMemory, LoadTileFromBitmap,
      LoadBitmapFromFile,  LoadBitmapFromMemory, SaveAsBMP,          DeleteSound,
      DeleteTile,
  };
  return callbacks;
}

int VyrDataRecordingHost::CountCalls(const std::string& name) const {
  int count = 0;
  for (const std::string& call : calls) {
    // A line matches if it is the bare name or starts with the name and a space. "CloseErrorLog"
    // thus counts "CloseErrorLog 2 0", while "LoadSound" does not count "LoadSoundFromFile a".
    if (call == name || call.rfind(name + " ", 0) == 0) ++count;
  }
  return count;
}

std::vector<std::string> VyrDataRecordingHost::Texts(int severity) const {
  std::vector<std::string> texts;
  for (const Message& message : messages) {
    if (message.severity == severity) texts.push_back(message.text);
  }
  return texts;
}

void VyrDataRecordingHost::Clear() {
  calls.clear();
  messages.clear();
}

void VyrDataRecordingHost::Log(const std::string& call) {
  if (active != nullptr) active->calls.push_back(call);
}

void VyrDataRecordingHost::OpenErrorLog(const char* argument) {
  VYR_TRACE(argument);
  Log("OpenErrorLog " + Text(argument));
}

void VyrDataRecordingHost::MakeErrorLog(int32_t severity, int32_t line, int32_t item,
                                        const char* text) {
  VYR_TRACE(severity, line, item, text);
  // The text is copied into the message, so it outlives the caller's buffer.
  if (active != nullptr) active->messages.push_back({severity, line, item, Text(text)});
}

void VyrDataRecordingHost::CloseErrorLog(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
  Log("CloseErrorLog " + std::to_string(warnings) + " " + std::to_string(criticals));
}

int VyrDataRecordingHost::LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound,
                                            const char* path) {
  VYR_TRACE(converter, sound, path);
  // Logged before the work is done, as in the other loaders, so a load that fails is counted too.
  Log("LoadSoundFromFile " + Text(path));
  return VyrDataNullHost::LoadSoundFromFile(converter, sound, path);
}

int VyrDataRecordingHost::LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound,
                                              int32_t size, const uint8_t* bytes) {
  VYR_TRACE(converter, sound, size, bytes);
  Log("LoadSoundFromMemory " + std::to_string(size));
  VyrDataKeepSoundBytes(sound, size, bytes);
  return 0;
}

int VyrDataRecordingHost::LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile,
                                           const char* path) {
  VYR_TRACE(converter, tile, path);
  Log("LoadTileFromFile " + Text(path));
  return VyrDataNullHost::LoadTileFromFile(converter, tile, path);
}

int VyrDataRecordingHost::LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile,
                                             int32_t size, const uint8_t* bytes) {
  VYR_TRACE(converter, tile, size, bytes);
  Log("LoadTileFromMemory " + std::to_string(size));
  return VyrDataNullHost::LoadTileFromMemory(converter, tile, size, bytes);
}

int VyrDataRecordingHost::LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile,
                                             BitmapDefinition* bitmap, int width, int height) {
  VYR_TRACE(converter, tile, bitmap, width, height);
  Log("LoadTileFromBitmap " + std::to_string(width) + " " + std::to_string(height));
  return VyrDataNullHost::LoadTileFromBitmap(converter, tile, bitmap, width, height);
}

int VyrDataRecordingHost::LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap,
                                             const char* path) {
  VYR_TRACE(converter, bitmap, path);
  Log("LoadBitmapFromFile " + Text(path));
  // Both forms are released before the read, since the record may hold an image from an earlier
  // load and a packed one would otherwise remain beside the new plain bytes. With both sizes set
  // to 0 here, a failed read leaves no stale size behind.
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  bitmap->packedSize = 0;
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
  bitmap->plainSize = 0;
  int32_t size = 0;
  if (ReadWholeFile(path, &bitmap->plainBytes, &size, VyrCategoryBitmapBytes)) {
    bitmap->plainSize = size;
    return 0;
  }
  // Without a converter there is no log to write to, and the return value 1 alone reports the
  // failure.
  if (converter != nullptr) converter->ErrorCantOpenFile(path);
  return 1;
}

int VyrDataRecordingHost::LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap,
                                               int32_t size, const uint8_t* bytes, bool packed) {
  VYR_TRACE(converter, bitmap, size, bytes, packed);
  Log("LoadBitmapFromMemory " + std::to_string(size) + (packed ? " packed" : " plain"));
  VyrDataKeepBitmapBytes(bitmap, size, bytes, packed);
  return 0;
}

int VyrDataRecordingHost::SaveAsBMP(void* image, std::vector<uint8_t>& bytes) {
  VYR_TRACE(image);
  Log("SaveAsBMP");
  return VyrDataNullHost::SaveAsBMP(image, bytes);
}

void VyrDataRecordingHost::DeleteSound(void** sound) {
  VYR_TRACE(sound);
  Log("DeleteSound");
  VyrDataNullHost::DeleteSound(sound);
}

void VyrDataRecordingHost::DeleteTile(void** tile) {
  VYR_TRACE(tile);
  Log("DeleteTile");
  // The tile loaders above leave the making of handles to the null host, so their disposal goes
  // there as well.
  VyrDataNullHost::DeleteTile(tile);
}
