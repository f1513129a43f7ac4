// Table tests of the attribute converters over a catalogue holding a few
// records of each kind, named by kind and number so that the catalogue
// number shows in the name: bitmaps B0 .. B9, sounds S0 .. S6, methods
// M0 .. M3, actions A0 and A1, objects O0 and O1, wallsets W0 and W1.
#pragma once

#include <string>

#include "data/tests/ConvertCaseTable.h"

class ConvertResourceTable : public ConvertCaseTable {
 protected:
  void SetUp() override {
    ConvertCaseTable::SetUp();
    for (int i = 0; i < 10; ++i) data->CreateNewBitmap(Id(Name("B", i).c_str()));
    for (int i = 0; i < 7; ++i) data->CreateNewSound(Id(Name("S", i).c_str()));
    for (int i = 0; i < 4; ++i) data->CreateNewMethod(Id(Name("M", i).c_str()));
    for (int i = 0; i < 2; ++i) data->CreateNewAction(Id(Name("A", i).c_str()));
    for (int i = 0; i < 2; ++i) data->CreateNewObject(Id(Name("O", i).c_str()));
    for (int i = 0; i < 2; ++i) data->CreateNewWallset(Id(Name("W", i).c_str()));
  }

  static std::string Name(const char* kind, int number) { return kind + std::to_string(number); }

  // "a,b,c" of count numbers.
  template <typename Number>
  static std::string List(const Number* numbers, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += ",";
      text += std::to_string(numbers[i]);
    }
    return text;
  }

  static std::string NotFound(const char* kind, const std::string& id) {
    return std::string(kind) + " not found - " + id;
  }
  static std::string Duplicate(const std::string& key) {
    return "Found duplicate parameter \"" + key + "\". Was this intended?";
  }
  static std::string Malformed(const std::string& token, const std::string& name) {
    return "Attribute identifier \"" + token + "\" not supported. Expecting string of form " +
           name + "=(xxxx).";
  }
};
