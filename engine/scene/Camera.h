#pragma once

#include "engine/base/Math.h"

namespace engine {

inline constexpr Vec2 kCanvasSize{1280, 720};
inline constexpr float kDefaultHalfHeight = 5;
/// Canvas units to a world unit, while the camera has its default size.
inline constexpr float kUnitsPerWorld = kCanvasSize.y / (2 * kDefaultHalfHeight);

/// The window, in pixels from its top left corner.
namespace Screen {

Vec2 Size();
void Resize(Vec2 pixels);
/// The part that shows the game: all of it from 4:3 to 19.5:9, with bars beyond that.
Rect Viewport();
/// The viewport's width over its height.
float Aspect();
/// The viewport in canvas units: 720 high, 960 to 1560 wide.
Vec2 CanvasSize();
float PixelsPerCanvasUnit();

}  // namespace Screen

/// The main camera. Each scene starts with it at the origin and at its default size. A `Canvas`
/// follows it, and so keeps its place and size on screen.
namespace Camera {

Vec2 Position();
void SetPosition(Vec2 world);
float HalfHeight();
void SetHalfHeight(float worldUnits);
/// What it sees, in world units.
Rect View();

/// From the world to window pixels, where y points down.
Affine ToScreen();
inline Vec2 WorldToScreen(Vec2 world) { return ToScreen() * world; }
inline Vec2 ScreenToWorld(Vec2 pixels) { return ToScreen().Inverse() * pixels; }

}  // namespace Camera
}  // namespace engine
