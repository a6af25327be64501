#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "tests/support/server/ChannelPlayer.h"
#include "tests/support/server/ServerProcess.h"

namespace server {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// What docs/server.md promises of SQLite's log of commits under any steady load.
constexpr uintmax_t kMostJournalBytes = 16 << 20;
constexpr int kPushers = 40, kLoginsAtOnce = 8;
/// Each pusher pushes this often, so that the forty push about 440 times a second.
constexpr auto kPushEvery = 90ms;

/// Steady traffic on one SQLite server for `length`: one player's logins from new devices on
/// eight connections, each answered and followed by the next, the load that grew the log the
/// fastest, and forty players pushing their saves. The log must stay under its bound throughout;
/// then the server is killed, and every push it answered is there when it starts again.
void SteadyTraffic(std::chrono::seconds length) {
  engine::EndRun();
  Files::TemporaryFolder folder;
  const std::string data = (folder.Path() / "data").string();
  const auto journal = folder.Path() / "data" / "mellowbrook.sqlite-wal";
  auto server = std::make_unique<test::ServerProcess>(data);
  std::vector<std::unique_ptr<test::Player>> pushers;
  for (int i = 0; i < kPushers; ++i) {
    pushers.push_back(std::make_unique<test::Player>(server->Url(), "pusher" + std::to_string(i)));
  }
  struct Flying {
    Http::Request request;
    int pusher;  ///< -1 for a login.
    int64_t value;
  };
  std::deque<Flying> flying;
  std::vector<int64_t> answered(kPushers, -1);
  std::vector<Clock::time_point> next(kPushers, Clock::now());
  int64_t counter = 0, logins = 0, pushes = 0, failed = 0;
  // One account of the social network, logging in from a new device each time: each binds the
  // device to the account, and lets go of the one bound longest ago.
  auto chosen =
      Http::Post(server->Url() + "/social/login", {{"device_id", "phone"}, {"name", "Ann"}});
  Http::WaitWhileBusy();
  Http::Pump();
  const Json network = Json::parse(chosen.Result().body);
  const auto login = [&] {
    flying.push_back({Http::Post(server->Url() + "/apix/user_login_by_cloud_username",
                                 {{"device_id", "new" + std::to_string(++counter)},
                                  {"login_type", "1"},
                                  {"username", network["id"]},
                                  {"fullname", "Ann"},
                                  {"token", network["token"]},
                                  {"user_id", "0"}}),
                      -1, 0});
  };
  for (int i = 0; i < kLoginsAtOnce; ++i) login();
  uintmax_t most = 0;
  const auto start = Clock::now();
  auto nextLook = start;
  while (Clock::now() < start + length) {
    for (int i = 0; i < kPushers; ++i) {
      if (Clock::now() < next[i]) continue;
      next[i] += kPushEvery;
      const test::Player& player = *pushers[i];
      const Json sync = {
          {"cr_i", Json{{"ch", {{"pg", ++counter}}}}.dump()},
          {"world0_i", Json{{"ch", {{"lvl" + std::to_string(counter % 30), 3}}}}.dump()}};
      flying.push_back({Http::Post(server->Url() + "/apix/user_sync_data",
                                   {{"device_id", player.device},
                                    {"user_id", std::to_string(player.id)},
                                    {"data_sync", sync.dump()},
                                    {"last_time_sync", ""},
                                    {"is_force_update", "0"}}),
                        i, counter});
    }
    Http::Pump();
    int loginsDone = 0;
    std::erase_if(flying, [&](const Flying& done) {
      if (!done.request.IsDone()) return false;
      const auto& result = done.request.Result();
      const Json reply = Json::parse(result.body, nullptr, false);
      const bool ok = result.status == 200 && reply.is_object() && reply["status"] == 0;
      failed += !ok;
      if (done.pusher < 0) {
        ++loginsDone;
      } else if (ok) {
        ++pushes;
        answered[done.pusher] = std::max(answered[done.pusher], done.value);
      }
      return true;
    });
    logins += loginsDone;
    for (int i = 0; i < loginsDone; ++i) login();  // Each answered, the next follows.
    if (Clock::now() >= nextLook) {
      std::error_code error;
      most = std::max(most, std::filesystem::file_size(journal, error));
      nextLook += 100ms;
    }
    std::this_thread::sleep_for(1ms);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::cout << "In " << seconds << " s: " << double(logins) / seconds << " logins and "
            << double(pushes) / seconds << " pushes a second, " << failed << " failed; the log at "
            << double(most) / (1 << 20) << " MiB at most\n";
  EXPECT_LT(most, kMostJournalBytes);
  EXPECT_GT(pushes, int64_t(seconds * 100)) << "too little traffic to tell";
  EXPECT_EQ(failed, 0);

  server->Kill();
  Http::WaitWhileBusy();
  Http::Pump();
  server = std::make_unique<test::ServerProcess>(data);
  for (int i = 0; i < kPushers; ++i) {
    test::Player again{server->Url(), pushers[i]->device};
    const Json login = Json::parse(
        again.Post("user_login_by_device_id", {{"username", "x"}, {"user_id", "0"}}).body);
    const Json save = Json::parse(login["data"]["all_data"].get<std::string>());
    EXPECT_GE(Json::parse(save["cr_i"].get<std::string>())["pg"].get<int64_t>(), answered[i]);
  }
}

TEST(JournalTest, SteadyTrafficForTwentySecondsKeepsTheLogUnderItsBound) { SteadyTraffic(20s); }

/// Five minutes: run where MELLOWBROOK_LONG_TESTS is set, as `.ci/run` sets it.
TEST(JournalTest, SteadyTrafficForFiveMinutesKeepsTheLogUnderItsBound) {
  if (!std::getenv("MELLOWBROOK_LONG_TESTS")) GTEST_SKIP() << "five minutes long";
  SteadyTraffic(300s);
}

}  // namespace
}  // namespace server
