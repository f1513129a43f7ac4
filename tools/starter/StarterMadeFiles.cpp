/*
 * Records the paths a run creates and deletes them in the destructor, unless Keep has emptied the
 * list.
 */
#include "tools/starter/StarterMadeFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("StarterMadeFiles")

StarterMadeFiles::~StarterMadeFiles() {
  VYR_TRACE(static_cast<int>(made_.size()));
  // Backwards, so that files go before the folder they were put in.
  for (auto path = made_.rbegin(); path != made_.rend(); ++path) {
    // A folder that holds what the run did not make stays.
    if (unlink(path->c_str()) != 0 && errno == EISDIR) rmdir(path->c_str());
  }
}

bool StarterMadeFiles::MakeFolder(const std::string& path, std::string* error) {
  VYR_TRACE(path);
  if (mkdir(path.c_str(), 0777) == 0) {
    made_.push_back(path);
    return true;
  }
  // A folder already there is not recorded, so the destructor leaves it alone.
  if (errno == EEXIST) return true;
  *error = "cannot create folder " + path + ": " + strerror(errno);
  return false;
}

void StarterMadeFiles::WillWrite(const std::string& path) {
  VYR_TRACE(path);
  struct stat status {};
  // lstat does not follow links, so even a dangling link counts as present.
  if (lstat(path.c_str(), &status) != 0 && errno == ENOENT) made_.push_back(path);
}
