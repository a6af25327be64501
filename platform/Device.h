#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

/// Facts about the machine and the application. The settings "DeviceId", "DeviceName" and
/// "SystemLanguage" stand in for what the system would say.
namespace platform::Device {

/// Made up at first use and kept in the settings, so it outlives the save but cannot be traced to
/// the machine.
std::string Id();
/// A random identifier in the standard form of 36 characters.
std::string NewGuid();

std::string Name();
std::string Model();
/// "Linux 6.1.0 x86_64"
std::string OperatingSystem();
int MemoryMegabytes();

inline constexpr std::string_view kPlatformName = "Linux";
inline constexpr std::string_view kAppIdentifier = "mellowbrook";
std::string AppVersion();

/// In English, such as "Vietnamese", "ChineseSimplified" or "ChineseTraditional"; else "Unknown".
std::string SystemLanguage();

/// The game picks its layout by the display's inches. So a window of this many pixels poses as a
/// phone, or as a tablet if it is near square.
float Dpi(engine::Vec2 screenSize);

}  // namespace platform::Device
