#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace tools {

class Driver;

/// Carries out one line of the drive protocol, and gives {"ok":true,"value":…} or
/// {"ok":false,"error":"…"}.
engine::Json Answer(Driver& driver, std::string_view line);

/// Every command with the words it takes, one a line, for the help.
std::string Commands();

}  // namespace tools
