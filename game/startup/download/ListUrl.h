#pragma once

#include <string>

/// The addresses of all that the game fetches after installation.
namespace game::ListUrl {

/// The setting "ContentHost". Without it the game serves its own content on a loopback port, from
/// the first call until the run ends. Empty if even that fails.
std::string Host();

std::string VersionFile();
std::string Database();
std::string PrivacyPolicy();
std::string UrlBundleMap2();
std::string UrlBundleRes(int idRes);
std::string UrlBundleDecorate2();

}  // namespace game::ListUrl
