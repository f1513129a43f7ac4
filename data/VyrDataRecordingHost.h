// A host for tests and tools that keeps what it is given (bitmap and sound
// bytes in their records, surfaces and sound handles as the null host makes
// them) and logs every call and every compile message. The host functions
// are plain functions, so they reach the one recording host alive.
#pragma once

#include <string>
#include <vector>

#include "data/VyrDataCallbacks.h"

class VyrDataRecordingHost {
 public:
  struct Message {
    int severity;
    int line;
    int item;
    std::string text;
  };

  VyrDataRecordingHost();
  ~VyrDataRecordingHost();
  VyrDataRecordingHost(const VyrDataRecordingHost&) = delete;
  VyrDataRecordingHost& operator=(const VyrDataRecordingHost&) = delete;

  static const VyrDataCallbacks& Callbacks();

  // How many calls of one host function were logged.
  int CountCalls(const std::string& name) const;
  // The texts of the messages of one severity, in order.
  std::vector<std::string> Texts(int severity) const;
  void Clear();

  // One line per call: the function's name, then its main arguments.
  std::vector<std::string> calls;
  std::vector<Message> messages;

 private:
  static VyrDataRecordingHost* active;
  static void Log(const std::string& call);

  static void OpenErrorLog(const char* argument);
  static void MakeErrorLog(int32_t severity, int32_t line, int32_t item, const char* text);
  static void CloseErrorLog(int32_t warnings, int32_t criticals);
  static int LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound, const char* path);
  static int LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                                 const uint8_t* bytes);
  static int LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile, const char* path);
  static int LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                                const uint8_t* bytes);
  static int LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile,
                                BitmapDefinition* bitmap, int width, int height);
  static int LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap,
                                const char* path);
  static int LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                                  const uint8_t* bytes, bool packed);
  static int SaveAsBMP(void* image, std::vector<uint8_t>& bytes);
  static void DeleteSound(void** sound);
  static void DeleteTile(void** tile);
};
