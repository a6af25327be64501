#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Web pages and mail. Links are only recorded until `UseSystem` is called, so that no test or tool
/// opens a browser.
namespace platform::Links {

/// Hands links to the desktop for the rest of the run.
void UseSystem();

/// False if it could not be opened. Some addresses come from the network, so any but an http, https
/// or mailto one is refused.
bool Open(const std::string& url);
bool OpenMail(std::string_view to, std::string_view subject, std::string_view body);

/// Oldest first.
const std::vector<std::string>& Opened();

}  // namespace platform::Links
