/*
 * Keeps the window size and the camera in one Lens per run and derives all else from it on demand.
 * Every setter goes through Change, which refits the canvases.
 */
#include "engine/scene/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kNarrowest = 4.0f / 3;
constexpr float kWidest = 19.5f / 9;

struct Lens {
  Vec2 screen = kCanvasSize;
  Vec2 position{0};
  float halfHeight = kDefaultHalfHeight;
};

template <class T>
void Change(T Lens::*field, T value) {
  PerRun<Lens>().*field = value;
  Canvas::FitAll();
}

}  // namespace

namespace Screen {

Vec2 Size() { return PerRun<Lens>().screen; }
// At least one pixel each way, so that Aspect never divides by zero.
void Resize(Vec2 pixels) { Change(&Lens::screen, glm::max(pixels, Vec2{1})); }
float Aspect() { return std::clamp(Size().x / Size().y, kNarrowest, kWidest); }
Vec2 CanvasSize() { return {kCanvasSize.y * Aspect(), kCanvasSize.y}; }
// A window narrower than 4:3 is limited by its width: 600 by 800 gives min(800, 450) / 720 =
// 0.625, and so a viewport of 600 by 450.
float PixelsPerCanvasUnit() { return std::min(Size().y, Size().x / kNarrowest) / kCanvasSize.y; }
Rect Viewport() { return Rect::Around(Size() / 2.0f, CanvasSize() * PixelsPerCanvasUnit()); }

}  // namespace Screen

namespace Camera {

Vec2 Position() { return PerRun<Lens>().position; }
void SetPosition(Vec2 world) { Change(&Lens::position, world); }
float HalfHeight() { return PerRun<Lens>().halfHeight; }
void SetHalfHeight(float worldUnits) { Change(&Lens::halfHeight, worldUnits); }
Rect View() { return Rect::Around(Position(), Vec2{Screen::Aspect(), 1} * (2 * HalfHeight())); }

Affine ToScreen() {
  const float pixelsPerUnit = Screen::Viewport().Size().y / (2 * HalfHeight());
  // Negative, because y points up in the world and down in the window.
  const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
  return Affine::Of(Screen::Size() / 2.0f - Position() * scale, 0, scale);
}

}  // namespace Camera
}  // namespace engine
