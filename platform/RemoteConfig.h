#pragma once

#include <functional>
#include <string>
#include <string_view>

/// A flat JSON object at the address of the setting "RemoteConfigUrl".
namespace platform::RemoteConfig {

/// Tells, later and on the main thread, whether new values are in force. Without an address it
/// fails.
void Fetch(std::function<void(bool succeeded)> done);

/// A key that is not there reads as empty and as false.
std::string Text(std::string_view key);
bool Flag(std::string_view key);

}  // namespace platform::RemoteConfig
