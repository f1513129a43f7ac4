// Memory that runs out in the game: the game's out-of-memory handler
// (utilOutOfMemory.h) raises terminal error 3, whose message gives a path
// alone, and the path is that of the file the game works on. Loads and
// saves say which while they run; none named, it is the dungeon file
// played.
#pragma once

// While it lives, the game works on the file at path (which must outlive
// it); the innermost one is named. It allocates nothing, so that naming
// cannot itself run out of memory.
class FileAtWork {
 public:
  explicit FileAtWork(const char* path);
  ~FileAtWork();
  FileAtWork(const FileAtWork&) = delete;
  FileAtWork& operator=(const FileAtWork&) = delete;
};

// The installation file loading, else the innermost file at work; null
// when neither.
const char* FileAtWorkPath();

// Sets the game's handler: terminal error 3 with the file at work, else
// the dungeon file played, else no path.
void InstallShellOutOfMemory();
