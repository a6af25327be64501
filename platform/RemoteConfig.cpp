#include "platform/RemoteConfig.h"

#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"

namespace platform::RemoteConfig {
namespace {

using namespace engine;

struct Active {
  Json values;
};

}  // namespace

void Fetch(std::function<void(bool)> done) {
  Http::Get(Settings::Get("RemoteConfigUrl"), {.timeout = 10, .mostBytes = 1 << 20},
            [done = std::move(done)](const Http::Response& response) {
              const Json values = Json::TryParse(response.body).value_or(Json{});
              const bool succeeded = response.Ok() && values.IsObject();
              if (succeeded) PerRun<Active>().values = values;
              done(succeeded);
            });
}

std::string Text(std::string_view key) { return PerRun<Active>().values[key].Text(); }

bool Flag(std::string_view key) { return Text(key) == "true" || Text(key) == "1"; }

}  // namespace platform::RemoteConfig
