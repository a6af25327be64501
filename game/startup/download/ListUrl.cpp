#include "game/startup/download/ListUrl.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Settings.h"
#include "server/ContentHost.h"
#include "server/HostLayout.h"

namespace game::ListUrl {
namespace {

using namespace engine;
using namespace server::HostLayout;

struct BuiltInHost {
  BuiltInHost() {
    try {
      url = host.emplace(server::ContentHost::BuiltInFolder()).Url();
    } catch (const std::exception& error) {
      Log::Error("Cannot start the built-in content host: {}", error.what());
    }
  }

  std::optional<server::ContentHost> host;
  std::string url;
};

std::string Folder() { return Host().append(kContentFolder); }

}  // namespace

std::string Host() {
  std::string host = Settings::Get("ContentHost");
  if (host.ends_with('/')) host.pop_back();
  return host.empty() ? PerRun<BuiltInHost>().url : host;
}

// Hosts expect the empty query on these two.
std::string VersionFile() { return fmt::format("{}{}?time=", Folder(), kVersionFile); }
std::string Database() { return fmt::format("{}{}?time=", Folder(), kDatabase); }

std::string PrivacyPolicy() { return Host().append(kPrivacyPolicy); }
std::string UrlBundleMap2() { return fmt::format("{}{}map2.zip", Folder(), kMaps); }
std::string UrlBundleDecorate2() {
  return fmt::format("{}{}decorate2.zip", Folder(), kDecorations);
}

std::string UrlBundleRes(int idRes) {
  return fmt::format("{}{}res{}.zip", Folder(), kRestaurants, idRes);
}

}  // namespace game::ListUrl
