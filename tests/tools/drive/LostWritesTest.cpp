#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "server/store/Database.h"
#include "tools/drive/online/Together.h"

namespace tools {
namespace {

using engine::Json;
namespace fs = std::filesystem;

/// A store's map as either side keeps it: by key, each record as the list of its fields.
std::map<std::string, std::string> Comparable(const std::string& text) {
  std::map<std::string, std::string> values;
  const Json map = Json::TryParse(text).value_or(Json::Object{});
  if (!map.IsObject()) return values;
  for (const auto& [key, value] : map.AsObject()) {
    if (!value.IsObject()) {
      values[key] = value.Dump();
      continue;
    }
    Json::Array fields;
    for (const auto& [name, field] : value.AsObject()) fields.push_back(field);
    values[key] = Json{fields}.Dump();
  }
  return values;
}

/// One player on a server that loses what it had taken, as an operator's mishap would.
class LostWrites : public testing::Test {
 protected:
  Json Do(std::string_view line) { return games.Answer(line); }

  fs::path File() const { return folder.Path() / "server/mellowbrook.sqlite"; }

  /// The stores of the player's account whose server copy is not the device's.
  std::vector<std::string> Differing() {
    const int user = Do("ann: get SyncUserId")["value"].AsInt();
    std::vector<std::pair<std::string, std::string>> kept;
    const auto database = server::Database::Open((folder.Path() / "server").string());
    database->Read([&](server::Session& session) {
      for (const auto& row :
           session.Query("SELECT store, body FROM saves WHERE user_id = $1", {int64_t{user}})) {
        kept.emplace_back(row.Text(0), row.Text(1));
      }
    });
    std::vector<std::string> differing;
    for (const auto& [store, body] : kept) {
      const Json device = Do(fmt::format("ann: get {}", store))["value"];
      if (Comparable(body) != Comparable(device.IsString() ? device.AsString() : "{}")) {
        differing.push_back(store);
      }
    }
    if (kept.empty()) differing.push_back("every store");
    return differing;
  }

  engine::Files::TemporaryFolder folder;
  Together games{{.names = {"ann"}, .data = folder.Path(), .arguments = {"--seed", "11"}}};
};

TEST_F(LostWrites, WhatAServerLostIsSentAgainAtTheNextPushOrStart) {
  const char* kMishaps[] = {"a backup of before the last games restored", "its log deleted"};
  Do("ann: level 1 11 3");
  Do("ann: wait 10");
  for (const std::string_view mishap : kMishaps) {
    SCOPED_TRACE(mishap);
    const fs::path backup = folder.Path() / "backup.sqlite";
    if (mishap.starts_with("a backup")) {
      Do("server stop");
      fs::copy_file(File(), backup, fs::copy_options::overwrite_existing);
      Do("server start");
    }
    Do("ann: monkey 120");  // Progress that the server takes, and then loses.
    Do("ann: online on");
    Do("ann: network on");
    Do("ann: wait 10");
    if (mishap.starts_with("a backup")) {
      Do("server stop");
      fs::copy_file(backup, File(), fs::copy_options::overwrite_existing);
    } else {
      Do("server kill");
    }
    fs::remove(File().string() + "-wal");
    fs::remove(File().string() + "-shm");
    Do("server start");
    if (mishap.starts_with("a backup")) {
      // A little more, so that a push goes. A few seconds of random play can change nothing,
      // on a screen that only shows, so she plays on a few seconds at a time until one has.
      constexpr int kMostTurns = 6;
      for (int turn = 0; turn < kMostTurns && !Differing().empty(); ++turn) {
        Do("ann: monkey 5");
        Do("ann: online on");
        Do("ann: network on");
        Do("ann: wait 30");
      }
    } else {
      // The game learns of it at its next start too, when it has nothing new to push: the
      // monkey may have stopped in a lesson that takes a long press.
      Do("stop ann");
      Do("start ann");
      Do("ann: online on");
      Do("ann: network on");
      Do("ann: wait 30");
    }
    EXPECT_THAT(Differing(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tools
