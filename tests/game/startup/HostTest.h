#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Bundle.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "platform/Device.h"
#include "tests/support/game/Game.h"
#include "tests/support/net/ScriptedPeer.h"

namespace game {

using namespace engine;

/// A content host of the test's own, and a data folder that outlasts a restart.
class HostTest : public testing::Test {
 protected:
  using Answer = test::ScriptedPeer::Answer;

  std::string Zipped(const Zip::Entries& entries) const {
    Zip::Write(scratch / "archive", entries);
    return *Files::Read(scratch / "archive");
  }

  std::string Bundle(const std::string& mark) const { return Zipped({{"mark.txt", mark}}); }
  /// The build's own bundle of that name, told apart by a mark: a bundle of a downloaded world is
  /// refused unless it holds all that its world needs.
  std::string RealBundle(const std::string& name, const std::string& mark) const {
    Zip::Entries files = Zip::Read(Resources::Folder() / "../downloads" / name);
    files["mark.txt"] = mark;
    return Zipped(files);
  }

  void ServeVersions(const std::string& json) { host.On("qv_3.0.2.json", {.body = json}); }
  void ServeTable(const std::string& name, const std::string& json) {
    ServeVersions(R"({"db": "2"})");
    host.On("Database.zip", {.body = Zipped({{"Database/" + name + ".json", json}})});
  }

  Game::Options OnHost() const {
    return {.launch = {.dataFolder = data.Path(),
                       .settings = {"ContentHost=" + host.Url(), "StallTimeout=1"}}};
  }

  /// Every way in which a host can fail to deliver an archive that should hold `good`.
  std::map<std::string, Answer> Failures(const Zip::Entries& good) const {
    const auto with = [&](const char* path) {
      Zip::Entries entries = good;
      entries[path] = "hostile";
      return Answer{.body = Zipped(entries)};
    };
    return {{"404", {.status = 404}},
            {"cut short", {.body = Zipped(good), .cutAfter = 40}},
            {"stalled", {.body = Zipped(good), .stallAfter = 40}},
            {"no archive", {.body = "<html>Sign in to this network</html>"}},
            {"empty", {.body = Zipped({})}},
            {"leaves the folder", with("../escaped")},
            {"holds a stranger", with("settings.ini")}};
  }

  int Gets(std::string_view file) const {
    return std::ranges::count_if(host.Requests(), [&](const auto& request) {
      return request.method == "GET" && request.target.find(file) != std::string::npos;
    });
  }

  static bool Reaches(Game& game, int scene) {
    return game.WaitFor([=] { return Scenes::ActiveIndex() == scene; }, 10);
  }

  /// Has played the first level, and so starts on a map.
  /// The archives here are dummies, so the second world's town is opened from the build.
  Save Returning() {
    return Save{}.AtLevel(3).With(
        [this] { town = engine::Bundle::Open(Resources::Folder() / "../downloads/map2"); });
  }

  const Files::TemporaryFolder scratch;
  const Files::TemporaryFolder data;
  test::ScriptedPeer host;
  std::unique_ptr<engine::Bundle> town;
};

}  // namespace game
