// What a run makes where nothing stood (folders, files), removed again, the
// last made first, unless the run keeps it: a run that fails part way, on a
// full disk or under a size limit, leaves no new folder or file behind.
#pragma once

#include <string>
#include <vector>

class StarterMadeFiles {
 public:
  StarterMadeFiles() = default;
  // Removes what was made (a folder only once empty) unless kept.
  ~StarterMadeFiles();
  StarterMadeFiles(const StarterMadeFiles&) = delete;
  StarterMadeFiles& operator=(const StarterMadeFiles&) = delete;

  // Makes the folder unless it is there; false with a message naming it and
  // why when it cannot.
  bool MakeFolder(const std::string& path, std::string* error);
  // Called before a file is written in place: one that is not there yet
  // is among what is removed again.
  void WillWrite(const std::string& path);
  // The run is done: what it made stays.
  void Keep() { made_.clear(); }

 private:
  std::vector<std::string> made_;
};
