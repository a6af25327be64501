#pragma once

#include <string>

/// A probe that blocks until it has its answer. Screens ask `GameConstan::HasInternet` instead.
namespace game::CheckInternet {

/// The first 80 bytes of the page, padded with zeros; empty on any failure.
std::string GetHtmlFromUri(const std::string& resource);
inline bool IsConnected(const std::string& hostedURL) { return !GetHtmlFromUri(hostedURL).empty(); }

}  // namespace game::CheckInternet
