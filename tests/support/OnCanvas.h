#pragma once

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"

namespace test {

/// For tests of widgets: an empty canvas, a finger, and a failure on any problem left over.
/// Places are canvas units from the centre, y up.
class OnCanvas : public testing::Test {
 protected:
  using Vec2 = engine::Vec2;

  ~OnCanvas() override { EXPECT_THAT(engine::Problems::All(), testing::IsEmpty()); }

  template <class T>
  T& Show(std::string_view xml) {
    engine::Node& node = engine::InstantiateText(xml, &canvas);
    app.Frame();
    return *engine::Ref<T>{node.GetInChildren<T>()};
  }

  engine::Node& Named(std::string_view path) { return *engine::Ref{canvas.Find(path)}; }
  Vec2 PlaceOf(const engine::Node& node) { return canvas.WorldToLocal(node.WorldPosition()); }
  Vec2 Pixels(Vec2 place) { return engine::Camera::WorldToScreen(canvas.ToWorld() * place); }

  void Tap(Vec2 place) {
    Press(place);
    Release();
  }
  void TapOn(std::string_view path) { Tap(PlaceOf(Named(path))); }

  void Press(Vec2 place) {
    finger = place;
    engine::Input::Press(0, Pixels(finger));
    app.Frame();
  }

  void Slide(Vec2 by, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      finger += by / static_cast<float>(frames);
      engine::Input::Move(0, Pixels(finger));
      app.Frame();
    }
  }

  void Release() {
    engine::Input::Release(0, Pixels(finger));
    app.Frame();
  }

  /// The problems so far, which then no longer fail the test.
  std::vector<std::string> TakeProblems() {
    std::vector<std::string> problems = engine::Problems::All();
    engine::Problems::Clear();
    return problems;
  }

  engine::App app;
  engine::Node& canvas = engine::InstantiateText("<Canvas/>");

 private:
  Vec2 finger{0};
};

}  // namespace test
