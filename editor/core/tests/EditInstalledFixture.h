// The fixture text of every kind of item opened against the starter
// installation with the editor's callbacks and context, as the editor opens
// it; skipped without the installation.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/VyrDataInit.h"
#include "editor/core/tests/EditDialogsFixture.h"

class EditInstalledFixture : public EditDialogsFixture {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    // The fixture names its pictures and sounds relative to its folder.
    ASSERT_EQ(chdir(VYR_TEST_DATA_DIR), 0);
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    module.reset(utilNewTracked<VyrModule>("EditInstalledFixture", "SetUp", __LINE__, data.get(), uint8_t{0}));
    ASSERT_EQ(module->LoadModule("allkinds.txt"), 0);
    ASSERT_EQ(module->compileCriticals, 0);
    CommonInit(data.get(), media, module.get(), nullptr);
  }
  void TearDown() override { std::filesystem::current_path(startFolder); }

  const std::filesystem::path startFolder = std::filesystem::current_path();
};
