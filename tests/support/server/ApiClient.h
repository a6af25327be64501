#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/api/Api.h"
#include "server/channel/TeamNews.h"
#include "tests/support/server/Databases.h"

namespace test {

/// 2026/12/29 01:20:00 UTC, a Tuesday.
inline constexpr int64_t kServerNow = 1'798'507'200;

/// Percent-encodes a form value as the game does.
std::string Escape(std::string_view text);

/// The API on each database, with a clock that the test moves, and the team news it sends.
class ApiOnEachDatabase : public EachDatabase {
 protected:
  using Json = nlohmann::json;

  void SetUp() override;
  void TearDown() override;

  std::string Post(std::string_view path, std::string_view body) {
    return api->Handle(path, body).body;
  }
  Json Call(std::string_view path, std::string_view body) { return Json::parse(Post(path, body)); }

  /// A new device player, as the first login makes one; gives the user id.
  int64_t NewPlayer(const std::string& device);
  /// The fields that every identified request starts with.
  static std::string As(const std::string& device, int64_t user);
  /// A lite push of one store, which must succeed.
  void Push(const std::string& device, int64_t user, const std::string& store, const Json& change);
  /// What went out to the team channel so far, as {"team","id","event","data"}, and forgets it.
  std::vector<Json> TakeNews();

  int64_t now = kServerNow;
  std::unique_ptr<server::Database> database;
  std::unique_ptr<server::Api> api;

 private:
  std::mutex mutex;
  std::vector<std::string> heard;
};

}  // namespace test
