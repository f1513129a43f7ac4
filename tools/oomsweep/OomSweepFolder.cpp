/*
 * Makes a run's folder, records what a folder holds, and compares two such records. Size, time and
 * inode serve only to decide whether a digest already known still holds; the comparison goes by
 * path and digest alone. Copying and reading depend on each other: a linked file keeps all three
 * values, so its digest comes from the starting folder's record, while a copied file has a new
 * inode and is read again. Logs are digested through OomLogText, so that runs made at different
 * times can still match.
 */
#include "tools/oomsweep/OomSweepFolder.h"

#include <sys/stat.h>

#include <cstdio>
#include <sstream>

#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("OomSweepFolder")

namespace fs = std::filesystem;

namespace {

bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

bool OomIsLog(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".log") == 0; }

std::string OomLogText(const fs::path& log) {
  VYR_TRACE(log.string());
  std::string text;
  FileReadAllText(log.c_str(), &text);
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!StartsWith(line, "Starts: ") && !StartsWith(line, "Ends: ")) kept += line + "\n";
  }
  return kept;
}

bool OomReadFolder(const fs::path& folder, const OomFolderFiles* known, OomFolderFiles* files,
                   std::string* error) {
  VYR_TRACE(folder.string());
  files->clear();
  std::error_code failed;
  for (fs::recursive_directory_iterator entry(folder, failed), end; !failed && entry != end;
       entry.increment(failed)) {
    struct stat status {};
    // lstat does not follow links, so a symbolic link is passed over just as a folder is, and so
    // is an entry that is gone by now.
    if (lstat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    const std::string path = entry->path().lexically_relative(folder).string();
    OomFile file{static_cast<uint64_t>(status.st_size),
                 static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                 static_cast<uint64_t>(status.st_ino), 0};
    const auto was = known != nullptr ? known->find(path) : OomFolderFiles::const_iterator();
    if (known != nullptr && was != known->end() && was->second.size == file.size &&
        was->second.changed == file.changed && was->second.inode == file.inode) {
      file.digest = was->second.digest;
    } else if (OomIsLog(path)) {
      const std::string text = OomLogText(entry->path());
      file.digest = FileDigestAdd(FileDigestStart, text.data(), text.size());
    } else if (!FileDigestOf(entry->path().c_str(), &file.digest)) {
      *error = entry->path().string() + " cannot be read";
      return false;
    }
    (*files)[path] = file;
  }
  // An error in the walk ends the loop above without a word, so it is told here; files then holds
  // only what was read before it.
  if (failed) *error = folder.string() + ": " + failed.message();
  return !failed;
}

bool OomSameFiles(const OomFolderFiles& a, const OomFolderFiles& b) {
  if (a.size() != b.size()) return false;
  // Both maps are sorted by path and equally long, so stepping through them together is enough: a
  // file that one side lacks shows as a pair with different paths.
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || i->second.digest != j->second.digest) return false;
  }
  return true;
}

bool OomCopyFolder(const fs::path& from, const fs::path& to, std::string* error) {
  VYR_TRACE(from.string(), to.string());
  std::error_code failed;
  // A folder that already exists is accepted here, but a file in it with the name of one to be
  // copied makes the copy fail, as no option to overwrite is given.
  fs::create_directories(to, failed);
  for (fs::directory_iterator entry(from, failed), end; !failed && entry != end; entry.increment(failed)) {
    const fs::path target = to / entry->path().filename();
    if (entry->path().filename() == "Data") {
      fs::copy(entry->path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links, failed);
    } else {
      fs::copy(entry->path(), target, fs::copy_options::recursive, failed);
    }
  }
  if (failed) *error = from.string() + " cannot be copied to " + to.string() + ": " + failed.message();
  return !failed;
}

bool OomWriteFile(const fs::path& path, const std::string& text, std::string* error) {
  VYR_TRACE(path.string());
  FILE* file = fopen(path.c_str(), "wb");
  bool written = file != nullptr && fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered bytes may reach the disk only in fclose, so its result counts too; it comes first in
  // the test so that the file is closed even after a short write.
  if (file != nullptr) written = fclose(file) == 0 && written;
  if (!written) *error = path.string() + " cannot be written";
  return written;
}
