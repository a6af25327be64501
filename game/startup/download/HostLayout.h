#pragma once

#include <string_view>

/// Where things lie on a content host. The bake writes them there and the game asks for them.
namespace game::HostLayout {

inline constexpr std::string_view kPrivacyPolicy = "/Privacy_Policy.pdf";
inline constexpr std::string_view kContentFolder = "/zn/mellowbrook/Android/ver3.0.2/";

// Inside the content folder.
inline constexpr std::string_view kVersionFile = "qv_3.0.2.json";
inline constexpr std::string_view kDatabase = "Database.zip";
inline constexpr std::string_view kMaps = "bundle/map/";
inline constexpr std::string_view kRestaurants = "bundle/restaurant/";
inline constexpr std::string_view kDecorations = "bundle/decorate/";

}  // namespace game::HostLayout
