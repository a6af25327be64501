/*
 * Tells phones from tablets by the shape and the physical size of the screen.
 */
#include "game/core/util/DeviceTypeChecker.h"

#include "engine/scene/Camera.h"
#include "game/core/Engine.h"
#include "platform/Device.h"

namespace game::DeviceTypeChecker {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

float Dpi() { return platform::Device::Dpi(Screen::Size()); }

}  // namespace

// Either test is enough. 2400 by 1080 is long, so a phone at any density; 2048 by 1536 at 264 dpi
// is not long and measures 2560 / 264, about 9.7 inches, so a tablet.
ENUM_Device_Type DeviceTypeOf(Vec2 pixels, float dpi) {
  const bool isLong = std::max(pixels.x, pixels.y) >= 2 * std::min(pixels.x, pixels.y);
  const bool isSmall = glm::length(pixels) / dpi <= kLargestPhoneInches;
  return isLong || isSmall ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

ENUM_Device_Type GetDeviceType() { return DeviceTypeOf(Screen::Size(), Dpi()); }

}  // namespace game::DeviceTypeChecker
