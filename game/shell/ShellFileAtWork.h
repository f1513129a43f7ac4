// The file the program works on. Loads, saves, the searches that peek into
// files and the installation's steps mark the file they read or write while
// they run, so that memory that runs out is told with it: the game's
// terminal error 3 and vyrtool's line name the innermost file marked. Marks
// nest (a saved game's load inside a tool's run); they allocate nothing, so
// that marking holds when memory is what ran out.
#pragma once

// What the game's terminal error says of a file at work: its path, or no
// text, as the installation's steps raise theirs. A covering mark's path is
// told for the work within it too: the files that work marks are the
// program's own temporaries (the saved game a recording's start or a
// playback passes through), which the player never chose and which do not
// outlive it.
enum class FileAtWorkTold { ByPath, WithoutText, Covering };

// While it lives, the program works on the file at path (which must outlive
// it); a null or empty path marks none. Within a covering mark, a mark
// takes the covering one's path and way of telling.
class FileAtWork {
 public:
  explicit FileAtWork(const char* path, FileAtWorkTold told = FileAtWorkTold::ByPath);
  ~FileAtWork();
  FileAtWork(const FileAtWork&) = delete;
  FileAtWork& operator=(const FileAtWork&) = delete;
  // The path this mark tells: its own, or the covering one's; empty for none.
  const char* Told() const;

 private:
  int level_;
  const char* path_;
};

// The innermost file at work; a null path when there is none.
struct FileAtWorkMark {
  const char* path = nullptr;
  FileAtWorkTold told = FileAtWorkTold::ByPath;
};
FileAtWorkMark InnermostFileAtWork();

// The text terminal error 3 gives: the innermost file at work told by its
// path (or covering), else empty (no file at work, or one told without a
// text).
const char* FileAtWorkText();
