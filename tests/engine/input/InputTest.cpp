/*
 * Builds canvases from text, presses and releases simulated pointers over them and compares the
 * string of numbers that their handlers recorded. Input is queued by Press and Release, and
 * app.Frame must run before the result is read.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// Answers the Note calls written in the templates by appending their number, so the string shows
// which handlers ran and in what order.
struct TapLog final : Component {
  std::string taps;
  Handler onNote{this, "Note", [this](int number) { taps += std::to_string(number); }};
};
REGISTER_COMPONENT(TapLog);

class Pointers : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{640, 360};

  // The returned string lives inside the canvas's component, so it is valid only as long as that
  // canvas is.
  std::string& Show(std::string_view children) {
    canvas = InstantiateText(fmt::format("<Canvas component='TapLog'>{}</Canvas>", children));
    return canvas->Require<TapLog>().taps;
  }

  App app;
  Ref<Node> canvas;
};

TEST_F(Pointers, ATapGoesToWhatIsDrawnOnTop) {
  const std::string under = "<Button size='400' click='Note(1)'/>";
  const std::pair<std::string, const char*> cases[] = {
      {under + "<Button size='400' click='Note(2)'/>", "2"},
      {"<Node layer='Popups'><Button size='400' click='Note(2)'/></Node>" + under, "2"},
      {under + "<Button size='400' order='-1' click='Note(2)'/>", "1"},
      {under + "<Image size='400' solid='true'/>", "1"},
      {under + "<PointerTrigger size='400'/>", ""},
      {under + "<Button size='400' interactable='false' click='Note(2)'/>", ""},
      {under + "<Node takesInput='false'><Button size='400' click='Note(2)'/></Node>", "1"},
      {under + "<Node size='20' clip='true'><Button size='400' click='Note(2)'/></Node>", "1"},
      {under + "<Button size='400' scale='0' click='Note(2)'/>", "1"},
      {under + "<Node scale='-1 1'><Button at='-100 0' size='20' click='Note(2)'/></Node>", "2"},
  };
  for (const auto& [children, expected] : cases) {
    const std::string& taps = Show(children);
    // The tap lands 100 right of the centre: inside a 400-wide button, which reaches 200, but
    // outside the 20-wide clip, which reaches 10. The mirrored parent brings its child from -100
    // to this very point.
    Input::Press(0, kMiddle + Vec2{100, 0});
    Input::Release(0, kMiddle + Vec2{100, 0});
    app.Frame();
    EXPECT_EQ(taps, expected) << children;
    // Each case adds another canvas; left active, this one could take the next case's tap.
    canvas->SetActive(false);
  }
}

TEST_F(Pointers, FingersWorkAtOnceAndOneThatSlidesOffDoesNotClick) {
  const std::string& taps = Show(R"x(
    <PointerTrigger at="-100 0" size="80" down="Note(1)" click="Note(2)"/>
    <PointerTrigger at="100 0" size="80" down="Note(3)" click="Note(4)"/>)x");
  Input::Press(0, kMiddle - Vec2{100, 0});
  Input::Press(1, kMiddle + Vec2{100, 0});
  app.Frame();
  EXPECT_EQ(taps, "13");
  // Finger 0 went down on the left trigger but lifts over the right one, so neither 2 nor a second
  // 4 is recorded.
  Input::Release(0, kMiddle + Vec2{100, 0});
  Input::Release(1, kMiddle + Vec2{100, 0});
  app.Frame();
  EXPECT_EQ(taps, "134");
}

}  // namespace
}  // namespace engine
