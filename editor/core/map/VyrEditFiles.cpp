#include "editor/core/map/VyrEditFiles.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "editor/core/map/VyrEditMagicMap.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditFiles")

namespace {

const char* const textFilterName = "Vyr Text Files *.txt";
const char* const textFilterPattern = "*.txt";
const char* const bitmapFilterName = "Bitmap Files *.bmp";
const char* const bitmapFilterPattern = "*.bmp";
const char* const allFilterName = "All Files *.*";
const char* const allFilterPattern = "*.*";
const char* const modulesFolder = "Modules";
const char* const openTitle = "Open Vyr text file";
const char* const saveTitle = "Save Vyr text file";
const char* const exportTitle = "Export Level As BMP";
const char* const textExtension = "txt";
const char* const bitmapExtension = "bmp";
const char* const backupExtension = "bak";
const char* const textCannotSaveTo = "Cannot save the dungeon to\n\"%s\":\n%s.";
const char* const textCannotBackUp = "Cannot make the backup\n\"%s\":\n%s.\n\nThe dungeon was not saved.";
// The old file is copied in blocks of this size.
constexpr size_t backupBlock = 10000;

const char* const monthNames[12] = {"JANUARY ", "FEBRUARY ", "MARCH ",     "APRIL ",   "MAY ",      "JUNE ",
                                    "JULY ",    "AUGUST ",   "SEPTEMBER ", "OCTOBER ", "NOVEMBER ", "DECEMBER "};

EditFileRequest TextRequest(bool save, const char* title) {
  EditFileRequest request;
  request.save = save;
  request.title = title;
  request.filters = {{textFilterName, textFilterPattern}, {allFilterName, allFilterPattern}};
  request.folder = modulesFolder;
  request.defaultExtension = textExtension;
  return request;
}

// Whether the name ends in ".txt", in any case: the dot too, as the backup
// takes the place of an extension and "Castletxt" has none.
bool EndsInTextExtension(const std::string& path) {
  return path.size() >= 4 && path[path.size() - 4] == '.' && IsFileText(path.c_str());
}

}  // namespace

EditFileRequest EditOpenRequest() { return TextRequest(false, openTitle); }

EditFileRequest EditSaveRequest(const std::string& path) {
  VYR_TRACE(path);
  EditFileRequest request = TextRequest(true, saveTitle);
  if (path != EditNewDungeonPath) {
    request.folder.clear();
    request.name = path;
  }
  return request;
}

EditFileRequest EditExportRequest() {
  EditFileRequest request;
  request.save = true;
  request.title = exportTitle;
  request.filters = {{bitmapFilterName, bitmapFilterPattern}, {allFilterName, allFilterPattern}};
  request.folder = modulesFolder;
  request.defaultExtension = bitmapExtension;
  return request;
}

std::string EditBackupName(const std::string& path) {
  if (EndsInTextExtension(path)) return path.substr(0, path.size() - 3) + backupExtension;
  return path + "." + backupExtension;
}

std::string EditNotAFile(const std::string& path) {
  VYR_TRACE(path);
  bool link = false;
  const FileKind kind = FileKindOf(path.c_str(), &link);
  const std::string linkTo = link ? "a symbolic link to " : "";
  switch (kind) {
    case FileKind::Folder:
      return linkTo + "a folder";
    case FileKind::Fifo:
      return linkTo + "a FIFO";
    case FileKind::Device:
      return linkTo + "a device";
    case FileKind::Socket:
      return linkTo + "a socket";
    case FileKind::Other:
      return linkTo + "no regular file";
    case FileKind::LinkLoop:
      return "a loop of symbolic links";
    case FileKind::LinkToNothing: {
      char target[PATH_MAX] = {};
      const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
      return length > 0 ? "a symbolic link to \"" + std::string(target) + "\", which does not exist"
                        : "a symbolic link to nothing";
    }
    default:
      return "";
  }
}

std::string EditSaveRefusal(const std::string& path) {
  VYR_TRACE(path);
  const std::string what = EditNotAFile(path);
  return what.empty() ? what : utilFormat(textCannotSaveTo, path.c_str(), ("it is " + what).c_str());
}

std::string MakeBackup(const char* path) {
  VYR_TRACE(path);
  const std::string backup = EditBackupName(path);
  const auto refused = [&backup](const std::string& reason) {
    return utilFormat(textCannotBackUp, backup.c_str(), reason.c_str());
  };
  // Nothing there: nothing to back up. The file itself is read only when it
  // is a regular file, without waiting: a FIFO chosen in Save As hung the
  // editor, a link to /dev/zero filled its memory and lost the dungeon.
  const FileKind kind = FileKindOf(path);
  if (kind == FileKind::Missing) return "";
  const std::string copied = EditNotAFile(path);
  if (!copied.empty()) return refused("the file it copies is " + copied);
  std::unique_ptr<FILE, utilFileCloser> in(FileOpenRegular(path));
  if (in == nullptr) return refused(std::string("the file it copies cannot be read: ") + strerror(errno));
  struct stat status {};
  const auto tooLarge = [](uint64_t size) { return size > EditDungeonTextLimit; };
  if (fstat(fileno(in.get()), &status) == 0 && tooLarge(static_cast<uint64_t>(status.st_size))) {
    return refused("the file it copies is larger than a dungeon text can be");
  }
  // A backup that cannot be made was passed over in silence, and the save
  // went on without one: it now stops the save, naming the backup.
  const std::string stands = EditNotAFile(backup);
  if (!stands.empty()) return refused("it is " + stands);
  utilSafeFile out;
  if (!out.Open(backup.c_str())) return refused(strerror(out.Error()));
  char block[backupBlock];
  uint64_t total = 0;
  size_t got = 0;
  while ((got = fread(block, 1, sizeof block, in.get())) > 0) {
    // A file that grows while it is copied stops there too.
    total += got;
    if (tooLarge(total)) return refused("the file it copies is larger than a dungeon text can be");
    if (!out.Write(block, got)) break;
  }
  if (ferror(in.get()) != 0) return refused("the file it copies cannot be read");
  if (!out.Commit()) return refused(strerror(out.Error()));
  return "";
}

int EditWriteDungeon(VyrModule& module, const char* path, int32_t excludedCount, int16_t* excluded,
                     std::string* refusal) {
  VYR_TRACE(path, excludedCount);
  // Refused before anything is written: a FIFO, device or folder in the
  // file's place would take the text, wait, or refuse it after the backup.
  *refusal = EditSaveRefusal(path);
  if (refusal->empty()) *refusal = MakeBackup(path);
  if (!refusal->empty()) return 1;
  return SaveModuleText(module, path, excludedCount, excluded);
}

bool EditExportLevel(int32_t level, const char* path) {
  VYR_TRACE(level, path);
  EditPixmap picture;
  DrawMagicMapBitmap(picture, level);
  return picture.SaveAsBMP(path);
}

std::string EditDateText(const struct tm& local) {
  const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
  return utilFormat("%s%i", monthNames[month], local.tm_year + 1900);
}
