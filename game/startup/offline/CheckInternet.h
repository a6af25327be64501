#pragma once

#include <optional>
#include <string>

#include "engine/net/Http.h"

/// A probe that blocks until it has its answer. Screens ask `GameConstan::HasInternet` instead.
namespace game::CheckInternet {

/// The answer, if its status is one of success. A `timeout` of 0 sets no limit.
std::optional<engine::Http::Response> Probe(const std::string& url, float timeout = 0);

/// The first 80 bytes of the page, padded with zeros; empty on any failure.
std::string GetHtmlFromUri(const std::string& resource);
inline bool IsConnected(const std::string& hostedURL) { return !GetHtmlFromUri(hostedURL).empty(); }

}  // namespace game::CheckInternet
