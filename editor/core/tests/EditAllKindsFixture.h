// The fixture text of every kind of item, opened as the editor opens it
// against the starter installation with the editor's callbacks, over the
// fixture Base (the editor's core, or the core with the scripted dialog
// runner). Skips when there is no test installation.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/VyrDataInit.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/textwriter/EditDungeonTextLoad.h"

template <typename Base>
class EditAllKindsFixture : public Base {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    // The fixture names its pictures and sounds relative to its folder.
    ASSERT_EQ(chdir(VYR_TEST_DATA_DIR), 0);
    ASSERT_EQ(InitAll(*this->data, VYR_TEST_INSTALLATION), 0);
    this->module.reset(utilNewTracked<VyrModule>("test", "SetUp", __LINE__, this->data.get(), uint8_t{0}));
    ASSERT_EQ(EditLoadDungeonText(*this->module, "allkinds.txt"), 0);
    ASSERT_EQ(this->module->compileCriticals, 0);
    CommonInit(this->data.get(), this->media, this->module.get(), nullptr);
  }
  void TearDown() override { std::filesystem::current_path(startFolder); }

  const std::filesystem::path startFolder = std::filesystem::current_path();
};
