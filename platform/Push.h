#pragma once

#include <string>
#include <string_view>

/// A desktop gets no push notifications. The tags that would target them are kept in the data
/// folder.
namespace platform::Push {

/// Registers this device, once, and gives the id that it goes by.
std::string Register(std::string_view applicationId);
/// False if it could not be kept.
bool SetTag(std::string_view key, std::string_view value);
/// Empty if it is not set.
std::string Tag(std::string_view key);

}  // namespace platform::Push
