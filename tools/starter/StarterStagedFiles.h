// The files of one installation, written all or nothing: each goes to a
// temporary beside its place, and all are put in place together only once
// every one is written, so that a full disk, a size limit or a signal part
// way leaves the files that were there as they were, and no folder made
// for them.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "support/utilSafeFile.h"
#include "tools/starter/StarterMadeFiles.h"

class StarterStagedFiles {
 public:
  // Makes the folder unless it is there; one made is removed again unless
  // every file is put in place. False with a message when it cannot be made.
  bool MakeFolder(const std::string& path, std::string* error) { return folders_.MakeFolder(path, error); }
  // Writes the file of path to its temporary through write, which returns
  // false when it could not; false with a message naming path and why.
  bool Write(const std::string& path, const std::function<bool(utilSafeFile&)>& write, std::string* error);
  // The same for bytes.
  bool Write(const std::string& path, const void* bytes, size_t size, std::string* error);
  // Where the file written for path lies until it is placed; empty when
  // none was.
  std::string Temporary(const std::string& path) const;
  // Puts every file in place; false with a message when one cannot be.
  bool PlaceAll(std::string* error);

 private:
  // Before the files: they go first, with their temporaries, and leave the
  // folders made for them empty.
  StarterMadeFiles folders_;
  std::deque<utilSafeFile> files_;
  std::deque<std::string> paths_;
};
