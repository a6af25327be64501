#include <fmt/format.h>

#include <ctime>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "server/api/Context.h"
#include "tests/support/server/ChannelPlayer.h"
#include "tests/support/server/Databases.h"
#include "tests/support/server/ServerProcess.h"

namespace server {
namespace {

using namespace engine;
using Json = nlohmann::json;
using test::Player;

/// What a request of the largest body may cost the server, in parses of a JSON text of that
/// size by the same reader on the same machine. A request reads its body, decodes its form and
/// parses, merges and writes at most a few times its size, so it costs a few of them; a cost
/// that grew with the square of its members would cost thousands.
constexpr double kMostParses = 20;
constexpr size_t kBodyBytes = 1 << 20;
/// Room for the other fields of a request, out of the body's.
constexpr size_t kOtherFields = 2 << 10;
/// The largest argument of a socket event that the server reads.
constexpr size_t kEventBytes = 8 << 10;
constexpr int kRepeats = 3;

/// As the game's HTTP client sends a form value: every byte but letters and digits as %XX.
size_t EscapedSize(std::string_view text) {
  size_t size = 0;
  for (const char c : text) size += std::isalnum(static_cast<unsigned char>(c)) ? 1 : 3;
  return size;
}

/// An object of as many members as fit in `bytes` once escaped as a form value, each a new name.
std::string Members(size_t bytes, std::string_view quote = "\"") {
  std::string text = "{";
  for (int i = 0; EscapedSize(text) + 64 < bytes; ++i) {
    text += fmt::format("{}{}{:x}{}:1", text.size() > 1 ? "," : "", quote, i, quote);
  }
  return text + "}";
}

/// A store's map of `count` members, as the server keeps it.
std::string Store(int count) {
  Json map = Json::object();
  for (int i = 0; i < count; ++i) map[fmt::format("m{:05}", i)] = i;
  return map.dump();
}

/// The CPU that this thread has used, in milliseconds.
double ThreadCpu() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The yardstick: the fewest milliseconds of three that this thread takes to parse a JSON text
/// of `kBodyBytes` with the server's reader, an object of 100,000 members.
double ParseOfTheLargestBody() {
  std::string text = "{";
  for (int i = 0; text.size() + 16 < kBodyBytes; ++i) {
    text += fmt::format("{}\"{:x}\":{}", i ? "," : "", i, i);
  }
  text += "}";
  double fewest = 1e9;
  for (int i = 0; i < 3; ++i) {
    const double before = ThreadCpu();
    const auto parsed = ParseJson(text);
    fewest = std::min(fewest, ThreadCpu() - before);
    EXPECT_TRUE(parsed.is_object());
  }
  return fewest;
}

/// One request of a kind, sent by the test's player `ann` of team `team`.
struct Case {
  std::string what, path;
  std::function<Http::Fields()> fields;
};

/// The server in a process of its own, on each database, and every path and event at the most
/// that its bodies' and frames' caps let it be sent.
class RequestCostTest : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::EndRun();
    server = std::make_unique<test::ServerProcess>(Where());
  }
  void TearDown() override {
    server.reset();
    engine::EndRun();
    EachDatabase::TearDown();
  }

  /// The server's CPU milliseconds for one of these requests, as the mean of a few.
  double CostOf(const std::string& path, const std::function<Http::Fields()>& fields,
                std::string* reply = nullptr) {
    std::vector<Http::Fields> forms;
    for (int i = 0; i < kRepeats; ++i) forms.push_back(fields());
    const double before = server->CpuMilliseconds();
    for (const auto& form : forms) {
      auto request = Http::Post(server->Url() + path, form, {.timeout = 120});
      Http::WaitWhileBusy();
      Http::Pump();
      if (reply) *reply = request.Result().body.substr(0, 80);
    }
    return (server->CpuMilliseconds() - before) / kRepeats;
  }

  std::unique_ptr<test::ServerProcess> server;
};

TEST_P(RequestCostTest, NoRequestWithinTheBodyCapCostsMoreThanAFewParsesOfItsSize) {
  const double parse = ParseOfTheLargestBody();
  Player ann{server->Url(), "ann"};
  const int64_t team = ann.CreateTeam("Costly");
  const auto as = [&](Http::Fields more) {
    Http::Fields fields{{"device_id", ann.device},
                        {"user_id", std::to_string(ann.id)},
                        {"username", ""},
                        {"login_type", "0"}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
  };
  const auto push = [&](const Json& sync) {
    return as({{"data_sync", sync.dump()}, {"last_time_sync", ""}, {"is_force_update", "0"}});
  };
  int fresh = 0;  // A new device for each login, as a script that makes accounts would send.
  const auto login = [&](std::string info) {
    return Http::Fields{{"device_id", fmt::format("d{}", ++fresh)},
                        {"username", "x"},
                        {"user_id", "0"},
                        {"client_info", std::move(info)}};
  };
  const std::string filling = Members(kBodyBytes - kOtherFields);
  const auto ids = [](int count, bool quoted) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) {
      list.push_back(quoted ? Json(std::to_string(1000000 + i)) : Json(i));
    }
    return list.dump();
  };
  // Within their caps: a store of as many members as one may hold, and changes as large.
  const std::string full = Store(4700);
  ASSERT_EQ(ann.Call("user_sync_data", {{"data_sync", Json{{"big_i", Json{{"ch", full}}}}.dump()},
                                        {"last_time_sync", ""},
                                        {"is_force_update", "0"}})["status"],
            0);
  std::string largeChange = "{\"ch\":" + Members(230 << 10) + "}";
  std::vector<Case> cases = {
      {"a login's client_info of 1 MiB", "/apix/user_login_by_device_id",
       [&] { return login(filling); }},
      {"a login's client_info at its cap", "/apix/user_login_by_device_id",
       [&] {
         Json info = Json::object();  // Ten members as the game sends, and twenty of no use.
         for (int i = 0; i < 30; ++i) info[fmt::format("m{}", i)] = std::string(100, 'x');
         return login(info.dump());
       }},
      {"a network login's client_info of 1 MiB", "/apix/user_login_by_cloud_username",
       [&] {
         auto fields = login(filling);
         fields.push_back({"login_type", "1"});
         return fields;
       }},
      {"a push of 1 MiB of stores", "/apix/user_sync_data",
       [&] {
         return as({{"data_sync", filling}});
       }},
      {"a push of a change of 230 KiB", "/apix/user_sync_data",
       [&] {
         return push({{"big_i", largeChange}});
       }},
      {"a push of one member into a full store", "/apix/user_sync_data",
       [&] {
         return push({{"big_i", Json{{"ch", {{"m00007", 8}}}}.dump()}});
       }},
      {"a push of a whole save at its cap", "/apix/user_sync_data",
       [&] {
         Json sync = Json::object();
         for (int store = 0; store < 4; ++store) sync[fmt::format("s{}_i", store)] = {{"ch", full}};
         return push(sync);
       }},
      {"a profile of 1 MiB", "/apix/user_change_profile",
       [&] {
         return as({{"new_profile", filling}});
       }},
      {"user_ids of 1 MiB", "/apix/user_data_get_list_id",
       [&] {
         return Http::Fields{{"device_id", "x"}, {"user_ids", "[" + filling + "]"}};
       }},
      {"200 user ids", "/apix/user_data_get_list_id",
       [&] {
         return Http::Fields{{"device_id", "x"}, {"user_ids", ids(200, false)}};
       }},
      {"200 user ids of members", "/apix/user_info_get_list",
       [&] {
         return as({{"user_ids", ids(200, false)}});
       }},
      {"1,000 friends' ids", "/apix/friend_add_facebook_friends",
       [&] {
         return as({{"friend_fb_ids", ids(1000, true)}});
       }},
      {"1,000 friends' ids to list", "/apix/user_info_get_list_facebook",
       [&] {
         return as({{"user_ids", ids(1000, true)}});
       }},
      {"200 team ids", "/apix/team_info_get_list",
       [&] {
         return Http::Fields{{"device_id", "x"}, {"team_ids", ids(200, false)}};
       }},
  };
  // Every path, with a field of 1 MiB that it never reads; and a form of as many empty fields as
  // fit, which every path refuses in the one place before it reads any.
  constexpr const char* kPaths[] = {"user_login_by_device_id",
                                    "user_login_by_cloud_username",
                                    "user_sync_data",
                                    "user_update_version",
                                    "user_change_profile",
                                    "user_data_get_list_id",
                                    "user_info_get_list",
                                    "friend_add_facebook_friends",
                                    "user_info_get_list_facebook",
                                    "friend_get_all",
                                    "email_user_get",
                                    "email_user_read",
                                    "email_user_claim_gift",
                                    "email_user_check_has_mail",
                                    "email_user_claim_force_set",
                                    "email_user_claim_force_set_success",
                                    "team_me",
                                    "team_get_info",
                                    "team_info_get_list",
                                    "team_create",
                                    "team_edit",
                                    "team_join",
                                    "team_leave",
                                    "team_request_cancel",
                                    "team_offer_join",
                                    "team_request_accept",
                                    "team_request_reject",
                                    "team_search",
                                    "team_top_global",
                                    "team_top_country",
                                    "country"};
  for (const char* path : kPaths) {
    cases.push_back({fmt::format("{}, a field of 1 MiB", path), fmt::format("/apix/{}", path), [&] {
                       return as({{"team_name", std::string(kBodyBytes - kOtherFields, 'x')}});
                     }});
  }
  cases.push_back({"a form of 100,000 fields", "/apix/user_sync_data", [&] {
                     Http::Fields fields = as({});
                     for (int i = 0; i < 100'000; ++i) fields.push_back({"a", ""});
                     return fields;
                   }});
  for (const char* path : {"/social/accounts", "/social/login", "/social/code", "/graph/me",
                           "/graph/me/apprequests"}) {
    cases.push_back({fmt::format("{}, a field of 1 MiB", path), path, [&] {
                       return Http::Fields{{"device_id", "x"},
                                           {"access_token", "t"},
                                           {"to", std::string(kBodyBytes - kOtherFields, '1')}};
                     }});
  }
  double most = 0;
  for (const Case& each : cases) {
    std::string reply;
    const double cost = CostOf(each.path, each.fields, &reply);
    most = std::max(most, cost);
    std::cout << fmt::format("{:>8.2f} ms  {}  {}\n", cost, each.what, reply);
    EXPECT_LT(cost, kMostParses * parse) << each.what << ": " << reply;
  }
  // Every event of the team channel at the frame's cap, from a player on the channel.
  ASSERT_TRUE(ann.ConnectToTeam(team));
  for (const char* event :
       {"user_connect_socket", "team_join_topic", "team_leave_topic", "team_chat_send_message",
        "team_get_current_message", "team_user_request_time", "team_send_request_heart",
        "team_send_request_boost", "team_accept_request_heart", "team_accept_request_boost"}) {
    Json payload = Json::parse(Members(kEventBytes / 2 - 64));
    payload["team_id"] = team;
    payload["request_id"] = 1;
    ASSERT_LE(Json(payload.dump()).dump().size(), kEventBytes);
    const double before = server->CpuMilliseconds();
    for (int i = 0; i < kRepeats; ++i) {
      ann.Emit(event, payload);
      ASSERT_TRUE(ann.Await(std::string{event} + "_result")) << event;
    }
    const double cost = (server->CpuMilliseconds() - before) / kRepeats;
    std::cout << fmt::format("{:>8.2f} ms  {} of {} KiB\n", cost, event, kEventBytes >> 10);
    EXPECT_LT(cost, kMostParses * parse) << event;
  }
  std::cout << fmt::format("The most: {:.2f} ms; a parse of 1 MiB here: {:.2f} ms\n", most, parse);
}

TEST_P(RequestCostTest, OneMemberPushedCostsInStepWithTheStoreNotWithItsSquare) {
  Player ann{server->Url(), "ann"};
  // One member pushed into a store ten times larger costs at most ten times more, and some of
  // it is the same in both; were each member looked up in a list, it would cost a hundred.
  double costs[2] = {};
  for (const int size : {470, 4700}) {
    const std::string store = fmt::format("s{}_i", size);
    ASSERT_EQ(
        ann.Call("user_sync_data", {{"data_sync", Json{{store, {{"ch", Store(size)}}}}.dump()},
                                    {"last_time_sync", ""},
                                    {"is_force_update", "0"}})["status"],
        0);
    int64_t counter = 0;
    costs[size == 4700] = CostOf("/apix/user_sync_data", [&] {
      return Http::Fields{
          {"device_id", ann.device},
          {"user_id", std::to_string(ann.id)},
          {"data_sync", Json{{store, Json{{"ch", {{"m00001", ++counter}}}}.dump()}}.dump()},
          {"last_time_sync", ""},
          {"is_force_update", "0"}};
    });
  }
  EXPECT_LT(costs[1], 20 * costs[0]) << costs[0] << " ms into 470, " << costs[1] << " into 4,700";
}

INSTANTIATE_TEST_SUITE_P(Both, RequestCostTest, test::kBothDatabases);

TEST(ServerJson, ReadsWhatNlohmannsOwnReaderReadsRepeatedNamesAndAll) {
  const auto object = [](int members, int names) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
      text += fmt::format("{}\"n{}\":[{},{{\"n{}\":{},\"z\":{}}}]", i ? "," : "", (i * 7) % names,
                          i, i % 3, i, i);
    }
    return text + "}";
  };
  for (const auto& [members, names] :
       {std::pair{3, 2}, {16, 5}, {17, 17}, {200, 60}, {5000, 999}}) {
    const std::string text = object(members, names);
    EXPECT_EQ(ParseJson(text).dump(), nlohmann::ordered_json::parse(text).dump()) << members;
  }
  EXPECT_TRUE(ParseJson("{\"a\":1,}").is_discarded());
  EXPECT_TRUE(ParseJson("[1] 2").is_discarded());
}

}  // namespace
}  // namespace server
