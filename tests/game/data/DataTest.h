#pragma once

#include <gmock/gmock.h>

#include "engine/base/Problems.h"
#include "engine/storage/Prefs.h"
#include "game/core/Engine.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "platform/Device.h"
#include "tests/support/OwnRun.h"

namespace game {

/// A fresh install in world 1, with no scene. Any problem fails the test.
class DataTest : public test::OwnRun {
 protected:
  DataTest() { StartAfresh(); }
  void TearDown() override { EXPECT_THAT(Problems::All(), testing::IsEmpty()); }

  static void StartAfresh() {
    EndRun();
    Problems::Clear();
    GameSetting::IDWorldMap = 1;
    GameSetting::IDRestaurant = 1;
  }

  /// Installs one table as the start scene does with a downloaded database.
  static void Download(const std::string& table, std::string_view text) {
    Files::Write(Files::DataFolder() / "Database" / (table + ".json"), text);
    Prefs::SetString("VersionDB" + platform::Device::AppVersion(), "1");
  }

  static DataManager& Data() { return DataManager::GetInstance(); }
  static DataModel& Model() { return DataManager::GetDataModel(); }
  static DataCurrency& Currency() { return Model().currency; }
};

}  // namespace game
