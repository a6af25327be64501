/*
 * Joins fixed paths to one host that is read anew from the settings for each address, so nothing
 * here keeps an address from an earlier call.
 */
#include "game/startup/download/ListUrl.h"

#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "game/startup/download/HostLayout.h"
#include "platform/Hosts.h"

namespace game::ListUrl {
namespace {

using namespace engine;
using namespace HostLayout;

std::string Folder() { return Host().append(kContentFolder); }

}  // namespace

std::string Host() {
  std::string host = Settings::Get("ContentHost");
  // One closing slash goes before the paths are appended. A setting of just "/" thereby becomes
  // empty and falls back to the platform's host, as a missing one does.
  if (host.ends_with('/')) host.pop_back();
  return host.empty() ? platform::Hosts::Content() : host;
}

// Hosts expect the empty query on these two.
std::string VersionFile() { return fmt::format("{}{}?time=", Folder(), kVersionFile); }
std::string Database() { return fmt::format("{}{}?time=", Folder(), kDatabase); }

std::string PrivacyPolicy() { return Host().append(kPrivacyPolicy); }
std::string UrlBundleMap2() { return fmt::format("{}{}map2.zip", Folder(), kMaps); }
std::string UrlBundleDecorate2() {
  return fmt::format("{}{}decorate2.zip", Folder(), kDecorations);
}

// With idRes 5 the file name is "res5.zip".
std::string UrlBundleRes(int idRes) {
  return fmt::format("{}{}res{}.zip", Folder(), kRestaurants, idRes);
}

}  // namespace game::ListUrl
