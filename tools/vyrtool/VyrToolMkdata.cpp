// vyrtool mkdata DIR: writes the starter installation's eight data files
// into DIR/Data/.
#include <cstdio>

#include "support/utilTrace.h"
#include "tools/starter/StarterInstall.h"
#include "tools/vyrtool/VyrToolCommand.h"

VYR_TRACE_MODULE("VyrToolMkdata")

namespace {

int RunMkdata(const VyrToolArguments& arguments);

const VyrToolCommand mkdataCommand("mkdata", "DIR",
                                   "writes the starter installation's eight data files into DIR/Data/", RunMkdata);

int RunMkdata(const VyrToolArguments& arguments) {
  VYR_TRACE();
  if (arguments.size() != 1) return VyrToolUsageError(mkdataCommand);
  std::string error;
  if (!StarterWriteInstallation(arguments[0], &error)) {
    fprintf(stderr, "vyrtool mkdata: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace
