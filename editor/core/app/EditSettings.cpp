/*
 * Turns the view settings into integers for a key-value store and back, and builds the path of the
 * settings file. Reading starts from the defaults in EditSettings and replaces only what the store
 * holds, so a partly filled store is fine.
 */
#include "editor/core/app/EditSettings.h"

#include <cmath>
#include <cstdlib>

#include "editor/core/app/VyrEditCommands.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditSettings")

const EditScale EditScales[EditScaleCount] = {
    {EditCmdView100, 1.0},  {EditCmdView66, 0.6666}, {EditCmdView50, 0.5},
    {EditCmdView33, 0.3333}, {EditCmdView25, 0.25},   {EditCmdView16, 0.1666},
};

namespace {

constexpr double storedUnit = 0.0001;
constexpr double storedPerUnit = 10000.0;
const char* const settingsFolder = "Vellicor";
const char* const settingsFile = "Vyr Editor.conf";

// Any value but 0 switches on, -1 included; the fallback counts only when the key is missing.
bool ReadSwitch(EditSettingsStore& store, const char* key, bool fallback) {
  long value = 0;
  return store.Read(key, &value) ? value != 0 : fallback;
}

}  // namespace

// Picks the entry with the smallest distance: 2100 becomes 0.21, which is 0.04 from 0.25 but
// 0.0434 from 0.1666, so 0.25 wins. The comparison is strict, so a tie keeps the earlier, larger
// scale.
double EditScaleFromStored(long tenThousandths) {
  VYR_TRACE(static_cast<int32_t>(tenThousandths));
  const double wanted = static_cast<double>(tenThousandths) * storedUnit;
  double nearest = EditScales[0].scale;
  for (const EditScale& scale : EditScales) {
    if (std::fabs(scale.scale - wanted) < std::fabs(nearest - wanted)) nearest = scale.scale;
  }
  return nearest;
}

// The cast cuts off the fraction. A result one too low, 3332 for 0.3333, would still read back as
// 0.3333.
long EditScaleToStored(double scale) { return static_cast<long>(scale * storedPerUnit); }

EditSettings EditReadSettings(EditSettingsStore& store) {
  VYR_TRACE();
  EditSettings settings;
  long scale = 0;
  if (store.Read(EditKeyScale, &scale)) settings.scale = EditScaleFromStored(scale);
  settings.recurseTargets = ReadSwitch(store, EditKeyRecurseTargets, settings.recurseTargets);
  settings.highlightItems = ReadSwitch(store, EditKeyHighlightItems, settings.highlightItems);
  settings.drawIcons = ReadSwitch(store, EditKeyDrawIcons, settings.drawIcons);
  settings.labelCoordinates = ReadSwitch(store, EditKeyLabelCoordinates, settings.labelCoordinates);
  return settings;
}

void EditWriteSettings(EditSettingsStore& store, const EditSettings& settings) {
  VYR_TRACE();
  store.Write(EditKeyScale, EditScaleToStored(settings.scale));
  store.Write(EditKeyRecurseTargets, settings.recurseTargets ? 1 : 0);
  store.Write(EditKeyHighlightItems, settings.highlightItems ? 1 : 0);
  store.Write(EditKeyDrawIcons, settings.drawIcons ? 1 : 0);
  store.Write(EditKeyLabelCoordinates, settings.labelCoordinates ? 1 : 0);
}

// Only builds the text; nothing is looked up or created on disk.
std::string EditSettingsPath() {
  VYR_TRACE();
  std::string folder;
  const char* xdg = getenv("XDG_CONFIG_HOME");
  const char* home = getenv("HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    folder = xdg;
  } else if (home != nullptr && home[0] != '\0') {
    folder = std::string(home) + "/.config";
  } else {
    return std::string();
  }
  return folder + "/" + settingsFolder + "/" + settingsFile;
}
