#include "editor/core/map/VyrEditFiles.h"

#include <cctype>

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

void MakeBackup(const char* path) {
  VYR_TRACE(path);
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  if (!FileReadAll(path, &bytes, &size, 0)) return;
  const utilBlockPtr<uint8_t> kept(bytes, utilBlockFree{0});
  utilSafeFileWriteAll(EditBackupName(path).c_str(), bytes, size);
}

int EditWriteDungeon(VyrModule& module, const char* path, int32_t excludedCount, int16_t* excluded) {
  VYR_TRACE(path, excludedCount);
  MakeBackup(path);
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
