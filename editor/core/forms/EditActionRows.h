// The action of an attack method or a spell with its two action objects:
// three reference rows of a form page, the check that an action is chosen
// and suits its objects, and the catalogue numbers written back.
#pragma once

#include <cstdint>

struct ActionDefinition;
class EditFormPage;
struct ObjectDefinition;

class EditActionRows {
 public:
  // Adds the rows "Action:", "Object 1:" and "Object 2:" to the page.
  void AddTo(EditFormPage& page);
  void SetValues(int16_t action, int16_t object1, int16_t object2);
  // "An action is required for this method.", or what the verifier finds
  // wrong with the objects for a new object, as a warning of the page.
  bool CheckValues() const;
  void GetValues(int16_t& action, int16_t& object1, int16_t& object2) const;

  ActionDefinition* action = nullptr;
  ObjectDefinition* object1 = nullptr;
  ObjectDefinition* object2 = nullptr;

 private:
  EditFormPage* page_ = nullptr;
  int32_t actionBox_ = -1;
  int32_t object1Box_ = -1;
  int32_t object2Box_ = -1;
};
