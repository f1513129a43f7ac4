// The editor's view settings, kept between runs in the user's configuration
// file under the maker's folder, and the six map scales they choose among.
#pragma once

#include <cstdint>
#include <string>

// The map scales, largest first, each with the command that chooses it.
struct EditScale {
  int32_t command;
  double scale;
};
constexpr int EditScaleCount = 6;
extern const EditScale EditScales[EditScaleCount];
// The scale a new installation starts with: two thirds, 32-pixel tiles.
constexpr double EditDefaultScale = 0.6666;

struct EditSettings {
  double scale = EditDefaultScale;
  bool recurseTargets = true;
  bool highlightItems = false;
  bool drawIcons = true;
  bool labelCoordinates = false;
};

// Where settings are kept: integer values by key in one group.
class EditSettingsStore {
 public:
  virtual ~EditSettingsStore() = default;
  // False when the key holds no value.
  virtual bool Read(const char* key, long* value) = 0;
  virtual void Write(const char* key, long value) = 0;
};

// The group and keys of the settings.
constexpr const char* EditSettingsGroup = "Settings";
constexpr const char* EditKeyScale = "Scale";
constexpr const char* EditKeyRecurseTargets = "Recurse Targets";
constexpr const char* EditKeyHighlightItems = "Highlight Items";
constexpr const char* EditKeyDrawIcons = "Draw Icons";
constexpr const char* EditKeyLabelCoordinates = "Label Coordinates";

// The scale is kept in ten-thousandths. Any stored value reads as the
// nearest of the six scales, so that the map always has whole tiles.
double EditScaleFromStored(long tenThousandths);
long EditScaleToStored(double scale);

// The values found, the defaults for those missing.
EditSettings EditReadSettings(EditSettingsStore& store);
void EditWriteSettings(EditSettingsStore& store, const EditSettings& settings);

// The settings file: "Vellicor/Vyr Editor.conf" in $XDG_CONFIG_HOME, or in
// ~/.config when that is unset or not absolute. Empty when neither can be
// found.
std::string EditSettingsPath();
