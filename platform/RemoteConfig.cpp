#include "platform/RemoteConfig.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"

namespace platform::RemoteConfig {
namespace {

using namespace engine;

/// A few dozen switches, counters and an address.
constexpr uint64_t kMostBytes = 64 << 10;
/// The longest is a small JSON object of counters. Some are kept in the save.
constexpr size_t kLongestValue = 4 << 10;

struct Active {
  Json values;
};

/// What is too long counts as absent.
Json Bounded(const Json& values) {
  Json::Object kept;
  for (const auto& [key, value] : values.AsObject()) {
    if (value.Text().size() <= kLongestValue) {
      kept.emplace_back(key, value);
    } else {
      Log::Error("The remote setting \"{}\" is too long, and is ignored", key);
    }
  }
  return kept;
}

}  // namespace

void Fetch(std::function<void(bool)> done) {
  Http::Get(Settings::Get("RemoteConfigUrl"), {.timeout = 10, .mostBytes = kMostBytes},
            [done = std::move(done)](const Http::Response& response) {
              const Json values = Json::TryParse(response.body).value_or(Json{});
              const bool succeeded = response.Ok() && values.IsObject();
              if (succeeded) PerRun<Active>().values = Bounded(values);
              done(succeeded);
            });
}

std::string Text(std::string_view key) { return PerRun<Active>().values[key].Text(); }

bool Flag(std::string_view key) { return Text(key) == "true" || Text(key) == "1"; }

}  // namespace platform::RemoteConfig
