/*
 * Keeps a list of the loaded canvases and fits them to the camera; `FitWidth` scales a node down
 * to the canvas width.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Camera.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(FitWidth);

namespace {

std::vector<Ref<Canvas>>& Canvases() { return PerRun<std::vector<Ref<Canvas>>>(); }

}  // namespace

void Canvas::FitAll() {
  // Dead canvases compare equal to an empty reference and must go before the loop calls through
  // them.
  std::erase(Canvases(), Ref<Canvas>{});
  for (const Ref<Canvas>& canvas : Canvases()) canvas->Fit();
}

void Canvas::OnLoaded() {
  if (!GetNode().layer) GetNode().layer = Layer::UI;
  Canvases().emplace_back(this);
  Fit();
}

void Canvas::Fit() {
  Node& node = GetNode();
  node.SetSize(Screen::CanvasSize());
  node.SetScale(2 * Camera::HalfHeight() / kCanvasSize.y);
  node.SetLocalPosition(Camera::Position());
}

void FitWidth::LateUpdate() {
  constexpr float kMargins = 40;  // For what hangs over the edge, such as a close button.
  // A node 760 wide on a canvas of 600 gets 600 / 800 = 0.75; the cap of 1 prevents enlarging.
  GetNode().SetScale(std::min(Screen::CanvasSize().x / (GetNode().Size().x + kMargins), 1.0f));
}

}  // namespace engine
