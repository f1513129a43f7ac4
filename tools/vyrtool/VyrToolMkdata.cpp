// vyrtool mkdata DIR: writes the starter installation's eight data files
// into DIR/Data/ and its portraits and colour sets into DIR/Portraits/ and
// DIR/Colours/.
#include <cstdio>
#include <string>

#include "support/utilTrace.h"
#include "tools/starter/StarterInstall.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolMkdata")

namespace {

int RunMkdata(const VyrToolArguments& arguments);

const VyrToolCommand mkdataCommand("mkdata", "DIR",
                                   "writes the starter installation's eight data files into DIR/Data/, "
                                   "its portraits and colour sets into DIR/Portraits/ and DIR/Colours/", RunMkdata);

int RunMkdata(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string folder;
  const int read = VyrToolOptions(mkdataCommand).Word("DIR", VyrToolPath(&folder)).Read(arguments);
  if (read != VyrToolDone) return read;
  // Every file and folder is tried before the first is written, so that a
  // run that cannot finish leaves the files that were there as they were.
  const int checked = VyrToolRunFiles(mkdataCommand).Tree(folder, StarterInstallationFiles()).Check();
  if (checked != VyrToolDone) return checked;
  std::string error;
  if (!StarterWriteInstallation(folder, &error)) return VyrToolError(mkdataCommand, "", error);
  return VyrToolDone;
}

}  // namespace
