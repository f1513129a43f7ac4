// The pages of the object type editors. Most are tables of reference rows:
// each row a label, the number of the definition it shows, and the picker
// (with its mode and recommended size) its "..." button runs; a kind's
// editor is then the list of its pages. A page may add plain controls of
// its own beside the rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

struct ActionDefinition;
struct BitmapDefinition;
struct MethodDefinition;
struct SoundDefinition;
struct WallsetDefinition;

using CDlgNewObjectPage = EditRecordPage<ModuleObjectRecord>;

enum class ObjectRowPicker { Bitmap, Sound, Method, Object, Wallset, Action };

// Where a row's number lives in the definition.
using ObjectRowField = std::function<int16_t&(ObjectDefinition&)>;

struct ObjectReferenceRow {
  std::string label;
  ObjectRowField field;
  ObjectRowPicker picker;
  int32_t mode;
  // Bitmaps: the recommended size, -1 for none.
  int32_t width = -1;
  int32_t height = -1;
  // The caption of the group the row opens, empty for none.
  std::string group = std::string();
};

// The rows as one group under its caption.
std::vector<ObjectReferenceRow> Grouped(const std::string& group, std::vector<ObjectReferenceRow> rows);
// The rows of several parts, one after the other.
std::vector<ObjectReferenceRow> Joined(std::vector<std::vector<ObjectReferenceRow>> parts);

// The rows of a run of bitmap slots of one array, with their labels.
std::vector<ObjectReferenceRow> BitmapRows(const std::vector<std::string>& labels, int array,
                                           const std::vector<int>& slots, int32_t mode, int32_t width = -1,
                                           int32_t height = -1);
// The rows of a run of sound slots (sounds and playlists), with their labels.
std::vector<ObjectReferenceRow> SoundRows(const std::vector<std::string>& labels, int firstSlot);
// The Sounds page of doors and monsters: their own two sounds (slots 0 and
// 1) under the own group's caption, then the eleven "Sounds When Hit By..." rows.
std::vector<ObjectReferenceRow> SoundsWithHitRows(const std::string& ownGroup, const std::vector<std::string>& ownLabels);

class CDlgNewObjectReferencePage : public CDlgNewObjectPage {
 public:
  CDlgNewObjectReferencePage(std::string caption, std::vector<ObjectReferenceRow> rows);
  // Every row from its number: -1 or a number outside its table shows none.
  void SetValues(ModuleObjectRecord& record) override;
  // Every row written, changed or not: -1 for none, else the catalogue number.
  void GetValues(ModuleObjectRecord& record) override;

  // The control of a row, by its place in the table.
  int32_t RowField(size_t row) const { return rowFields_[row]; }

 protected:
  // What a row's picker chose, none until then.
  struct Chosen {
    BitmapDefinition* bitmap = nullptr;
    SoundDefinition* sound = nullptr;
    MethodDefinition* method = nullptr;
    ObjectDefinition* object = nullptr;
    WallsetDefinition* wallset = nullptr;
    ActionDefinition* action = nullptr;
  };
  const Chosen& RowChoice(size_t row) const { return chosen_[row]; }

 private:
  void Pick(size_t row);
  void Show(size_t row);

  std::vector<ObjectReferenceRow> rows_;
  std::vector<int32_t> rowFields_;
  std::vector<Chosen> chosen_;
};

// The Icons page every kind has; the fourth label names the map rune.
class CDlgNewObjectIcons : public CDlgNewObjectReferencePage {
 public:
  explicit CDlgNewObjectIcons(const std::string& mappingLabel);
};
