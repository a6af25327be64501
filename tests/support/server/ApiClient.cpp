/*
 * Runs the API in the test's own process, on a database that the base fixture provides, and speaks
 * to it in form-encoded bodies and JSON replies. The database's listener gathers team news in
 * `heard` under a mutex, and `TakeNews` drains it. `SetUp` builds the API on top of the open
 * database, and `TearDown` takes them down in reverse.
 */
#include "tests/support/server/ApiClient.h"

#include <thread>

#include "server/store/Database.h"

namespace test {

std::string Escape(std::string_view text) {
  std::string out;
  // The byte must be unsigned: `isalnum` is undefined for negative values, and %02X would print a
  // sign-extended one too long. A space becomes %20.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      char hex[4];
      snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

void ApiOnEachDatabase::SetUp() {
  EachDatabase::SetUp();
  // A skip or a fatal failure in the base's `SetUp` returns only from that function, so it has to
  // be checked here before anything is opened.
  if (IsSkipped() || HasFatalFailure()) return;
  database = Open();
  api = std::make_unique<server::Api>(*database,
                                      server::ApiSettings{.clock = [this] { return now; }});
  database->Listen(std::string{server::TeamNews::kChannel}, [this](const std::string& payload) {
    std::lock_guard lock{mutex};
    heard.push_back(payload);
  });
}

void ApiOnEachDatabase::TearDown() {
  // The API holds a reference to the database, so it goes first. Both go before the base drops the
  // database they used.
  api.reset();
  database.reset();
  EachDatabase::TearDown();
}

int64_t ApiOnEachDatabase::NewPlayer(const std::string& device) {
  const Json reply = Call("user_login_by_device_id", "device_id=" + device + "&username=" + device +
                                                         "&user_id=0&client_info=&basic_info=");
  return reply["data"]["user_id"];
}

std::string ApiOnEachDatabase::As(const std::string& device, int64_t user) {
  return "device_id=" + device + "&user_id=" + std::to_string(user) + "&username=&login_type=0";
}

void ApiOnEachDatabase::Push(const std::string& device, int64_t user, const std::string& store,
                             const Json& change) {
  // The change travels as JSON text inside JSON: the store's value is a string that holds {"ch":
  // ...}.
  const Json sync = {{store, Json{{"ch", change}}.dump()}};
  const Json reply = Call("user_sync_data", As(device, user) + "&data_sync=" + Escape(sync.dump()) +
                                                "&last_time_sync=&is_force_update=0");
  ASSERT_EQ(reply["status"], 0) << reply;
}

std::vector<nlohmann::json> ApiOnEachDatabase::TakeNews() {
  // PostgreSQL delivers through its own connection a moment after the commit: wait until half a
  // second has brought nothing more.
  if (IsPostgres()) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{5};
    // No size equals SIZE_MAX, so the first look never counts as quiet. Five unchanged looks must
    // follow it, and the deadline ends the wait if news keeps coming.
    size_t seen = SIZE_MAX;
    for (int quiet = 0; quiet < 5 && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(std::chrono::milliseconds{100});
      // Taken after the sleep, so that the listener can add news meanwhile.
      std::lock_guard lock{mutex};
      quiet = heard.size() == seen ? quiet + 1 : 0;
      seen = heard.size();
    }
  }
  std::lock_guard lock{mutex};
  std::vector<Json> all;
  for (const auto& payload : heard) {
    Json item = Json::parse(payload);
    item["data"] = Json::parse(item["data"].get<std::string>());
    all.push_back(std::move(item));
  }
  heard.clear();
  return all;
}

}  // namespace test
