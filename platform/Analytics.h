#pragma once

#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

/// Events go, one line of JSON each, to "analytics.jsonl" in the data folder and nowhere else. A
/// full file replaces the one before it, so the two never pass a megabyte.
namespace platform::Analytics {

void LogEvent(std::string_view name, engine::Json::Object parameters = {});
/// The social platform's kind of event.
void LogAppEvent(std::string_view name, engine::Json::Object parameters = {});
void SetUserProperty(std::string_view name, std::string_view value);

/// For tests: the lines of the current file.
std::vector<engine::Json> Lines();

}  // namespace platform::Analytics
