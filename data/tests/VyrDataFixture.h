// A catalogue over the recording host, with helpers to register IDs and
// make named records.
#pragma once

#include <gtest/gtest.h>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataRecordingHost.h"
#include "support/utilMemory.h"

class VyrDataFixture : public ::testing::Test {
 protected:
  // The callbacks may be another host's; the compile log's three of the
  // recording host keep its messages.
  explicit VyrDataFixture(const VyrDataCallbacks& callbacks = VyrDataRecordingHost::Callbacks())
      : data(utilNewTracked<VyrData>("VyrDataFixture", "VyrDataFixture", __LINE__, callbacks)),
        convert(data->converter) {}

  // Opens an enabled log so that messages reach the host.
  void OpenLog() { convert->OpenErrorLog("test.log", true); }

  int16_t Id(const char* text) { return convert->AddUniqueID(text, -1); }
  const char* IdText(int16_t uniqueId) const { return data->uniqueIds.texts[uniqueId]; }

  std::vector<std::string> Criticals() const { return host.Texts(VyrErrorLogCritical); }
  std::vector<std::string> Warnings() const { return host.Texts(VyrErrorLogWarning); }

  VyrDataRecordingHost host;
  utilTrackedPtr<VyrData> data;
  VyrConvertText* convert;
};
