#pragma once

#include <gmock/gmock.h>

#include "engine/base/PerRun.h"
#include "engine/storage/Files.h"

namespace test {

/// For tests of services that need no `App`: a run of their own and an empty folder.
class OwnRun : public testing::Test {
 protected:
  OwnRun() { engine::EndRun(); }
  ~OwnRun() override { engine::EndRun(); }

  engine::Files::TemporaryFolder folder;
};

}  // namespace test
