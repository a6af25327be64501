#pragma once

#include "engine/base/Math.h"

namespace game {

enum class ENUM_Device_Type { Tablet, Phone };

namespace DeviceTypeChecker {

/// A long or a small display is a phone's.
ENUM_Device_Type DeviceTypeOf(engine::Vec2 pixels, float dpi);
ENUM_Device_Type GetDeviceType();

}  // namespace DeviceTypeChecker
}  // namespace game
