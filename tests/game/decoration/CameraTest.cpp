/*
 * Moves the decoration cameras with simulated drags, wheel turns, pinches and events, and reads
 * the result back from the static Camera. The fixture builds a scene by hand for PichZoom and
 * Camera2D, while the last two tests set up their own and use CameraMapManager's limits. Input is
 * set between waits, so that a press and the move after it fall in different frames. Pointer
 * places are window pixels, whereas positions and half heights are world units.
 */
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Screens.h"
#include "game/decoration/Camera2D.h"
#include "game/decoration/CameraMapManager.h"
#include "game/decoration/PichZoom.h"
#include "game/level/GameController.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using testing::FloatNear;

/// A resort's camera over a picture whose middle stands away from the origin, in an otherwise empty
/// scene, as a decoration scene sets it up.
class DecorationCamera : public testing::Test {
 protected:
  DecorationCamera() {
    Node& resort = Node::Create("Resort", Scenes::Find("Canvas")->Parent());
    Node& picture = Node::Create("background", &resort);
    picture.SetWorldPosition(kMiddle);
    Node& camera = Node::Create("Main Camera");
    camera.Add<PichZoom>().blockMove = false;
    bounds = &camera.Add<Camera2D>();
    GameController::Instance()->CameraDecorate = &camera;
    // Half a second of frames passes before a test body runs, so it starts from a camera that has
    // settled over the picture.
    game.Wait(0.5f);
  }

  /// Window pixels of the middle of the screen.
  static Vec2 Middle() { return Screen::Size() / 2.0f; }

  // Away from the origin, so that a camera left at its default place cannot pass for one centred
  // on the picture.
  static constexpr Vec2 kMiddle{10, -4};
  Game game = Game::Sandbox();
  Ref<Camera2D> bounds;
};

TEST_F(DecorationCamera, StartsOverThePictureAtItsWidestAndKeepsToItsEdges) {
  EXPECT_EQ(Camera::HalfHeight(), PichZoom::kZoomOutMax);
  EXPECT_EQ(Camera::Position(), kMiddle);

  // At 16:9 and size 16 the seaside's 76.8 by 43.2 leave this much room each way.
  const Vec2 room{38.4f - 16 * 16.0f / 9, 21.6f - 16};
  // The room comes to about 9.96 by 5.6 units. Every corner is tried in turn, each drag starting
  // where the last one left the camera, so the limits must hold from any of them.
  const Vec2 far[] = {{-3000, -3000}, {3000, 3000}, {3000, -3000}, {-3000, 3000}};
  for (const Vec2 direction : far) {
    game.Drag(Middle(), Middle() + direction, 0.5f).Wait(0.1f);
    const Vec2 off = Camera::Position() - kMiddle;
    EXPECT_THAT(std::abs(off.x), FloatNear(room.x, 0.01f)) << direction.x;
    EXPECT_THAT(std::abs(off.y), FloatNear(room.y, 0.01f)) << direction.y;
    // The picture follows the finger, so the camera goes the other way.
    EXPECT_EQ(off.x<0, direction.x> 0);
    // Window y grows downwards and world y upwards, so here the opposite way has the same sign: a
    // finger going down sends the camera up.
    EXPECT_EQ(off.y > 0, direction.y > 0);
  }
}

TEST_F(DecorationCamera, AShortDragKeepsThePointUnderTheFinger) {
  const Vec2 from = Middle(), to = Middle() + Vec2{-90, 40};
  // Taken before the press, while the camera still stands at its starting place; the same world
  // point must lie under the finger after the move.
  const Vec2 grasped = Camera::ScreenToWorld(from);
  Input::Press(Input::kMouse, from);
  game.Wait(0.1f);
  Input::Move(Input::kMouse, to);
  game.Wait(0.1f);
  EXPECT_THAT(Camera::ScreenToWorld(to).x, FloatNear(grasped.x, 0.001f));
  EXPECT_THAT(Camera::ScreenToWorld(to).y, FloatNear(grasped.y, 0.001f));
  Input::Release(Input::kMouse, to);
  game.Wait(0.1f);
}

TEST_F(DecorationCamera, TheWheelAndTwoFingersZoomOnlyWithinTheLimits) {
  const struct {
    const char* name;
    float notches;
    float size;
  } wheel[] = {
      {"a notch towards the player zooms in", -0.25f, 14},
      {"away zooms out", 0.125f, 15},
      {"no closer than 13", -3, 13},
      {"no farther than 16", 5, 16},
  };
  // Sizes carry over from row to row, so the order matters. A whole notch is worth 8: from 16,
  // -0.25 gives 14, then 0.125 gives 15; -3 would give -9 and stops at 13, and 5 would give 53 and
  // stops at 16.
  for (const auto& [name, notches, size] : wheel) {
    Input::Wheel(Middle(), notches);
    game.Wait(0.1f);
    EXPECT_EQ(Camera::HalfHeight(), size) << name;
  }

  // Spreading two fingers by 40 pixels zooms in by 2; far apart, no closer than 13.
  Input::Press(1, Middle() - Vec2{20, 0});
  Input::Press(2, Middle() + Vec2{20, 0});
  game.Wait(0.1f);
  Input::Move(1, Middle() - Vec2{40, 0});
  Input::Move(2, Middle() + Vec2{40, 0});
  game.Wait(0.1f);
  // The gap grew from 40 to 80 pixels, which took 2 off the 16 left by the last wheel row.
  EXPECT_THAT(Camera::HalfHeight(), FloatNear(14, 0.001f));
  const Vec2 middle = Camera::Position();
  Input::Move(1, Middle() - Vec2{400, 0});
  Input::Move(2, Middle() + Vec2{400, 0});
  game.Wait(0.1f);
  EXPECT_EQ(Camera::HalfHeight(), 13);
  // The one finger left drags from where it is, not from where the pinch began.
  Input::Release(2, Middle() + Vec2{400, 0});
  game.Wait(0.1f);
  Input::Move(1, Middle() - Vec2{401, 0});
  game.Wait(0.1f);
  // The finger moved one pixel since the pinch ended. Measured from where the pinch began it would
  // be 381 pixels, a jump far over 0.2.
  EXPECT_LT(glm::distance(Camera::Position(), middle), 0.2f);
  Input::Release(1, Middle() - Vec2{401, 0});
  game.Wait(0.1f);
}

TEST_F(DecorationCamera, FireworksWidenTheViewAndFreezeItWithoutResizingTheCanvas) {
  const Rect canvas = game.Get("Canvas").rect;
  EventDispatcher::Dispatch(EventName::ChangeSizeMainCamera, GameSetting::MaxSizeCamera);
  game.Wait(0.1f);
  EXPECT_EQ(Camera::HalfHeight(), 100);
  const Vec2 before = Camera::Position();
  game.Drag(Middle(), Middle() + Vec2{300, 0}, 0.3f);
  // The same drag is repeated after the view has shrunk back, where it must move the camera; that
  // shows the freeze, and not the drag, kept it still here.
  EXPECT_EQ(Camera::Position(), before);
  EXPECT_EQ(game.Get("Canvas").rect, canvas);

  EventDispatcher::Dispatch(EventName::ChangeSizeMainCamera, GameSetting::MinSizeCamera);
  game.Wait(0.1f);
  EXPECT_EQ(Camera::HalfHeight(), 16);
  game.Drag(Middle(), Middle() + Vec2{300, 0}, 0.3f);
  EXPECT_NE(Camera::Position(), before);
  EXPECT_EQ(game.Get("Canvas").rect, canvas);
}

TEST_F(DecorationCamera, ADragThatBeginsOnAPopupLeavesTheResortWhereItIs) {
  game.Open("Prefabs/ChooseDecorate");
  const Vec2 before = Camera::Position();
  game.Drag(Middle(), Middle() + Vec2{300, 100}, 0.3f);
  EXPECT_EQ(Camera::Position(), before);
}

TEST_F(DecorationCamera, TheCameraGlidesToAnObjectInHalfASecond) {
  PichZoom::instance->MoveCamera(kMiddle.x + 4, kMiddle.y - 2);
  game.Wait(0.25f);
  // Half the time covers half the way, 2 of 4 units; the tolerance allows for where the frames
  // fall. After 0.55 s in all the camera must stand exactly on the target.
  EXPECT_THAT(Camera::Position().x, FloatNear(kMiddle.x + 2, 0.2f));
  game.Wait(0.3f);
  EXPECT_EQ(Camera::Position(), (kMiddle + Vec2{4, -2}));
}

TEST(CameraMapManager, AGlideAtATimeAndZoomBetweenFiveAndSixteen) {
  Game game = Game::Sandbox();
  Node& camera = Node::Create("Main Camera");
  const Ref<CameraMapManager> manager = &camera.Add<CameraMapManager>();
  game.Wait(0.1f);
  EXPECT_EQ(Camera::HalfHeight(), 16);
  EXPECT_EQ(Camera::Position(), CameraMapManager::kFirstPlace);

  int first = 0, second = 0;
  manager->MoveCamera({0, 0}, [&] { ++first; });
  // Asked for while the first glide is under way, this one is dropped whole: the camera ends at
  // the first target and the second callback does not run.
  manager->MoveCamera({50, 50}, [&] { ++second; });
  game.Wait(1.5f);
  EXPECT_EQ(Camera::Position(), Vec2{0});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  manager->ZoomByTouch(100);
  // No wait is needed, as the zoom takes effect within the call. Positive amounts zoom in, and
  // both amounts overshoot, so the results are the limits themselves.
  EXPECT_EQ(Camera::HalfHeight(), 5);
  manager->ZoomByTouch(-100);
  EXPECT_EQ(Camera::HalfHeight(), 16);
}

TEST(Toucher, OneFingerDragsThePictureAndTwoOnItPinchIt) {
  Game game = Game::Sandbox();
  game.Open("Decorate/TouchCamera");
  const Vec2 middle = Screen::Size() / 2.0f;
  const Vec2 before = Camera::Position();
  game.Drag(middle, middle + Vec2{200, 0}, 0.3f);
  EXPECT_LT(Camera::Position().x, before.x);  // The picture follows the finger.

  Input::Press(1, middle - Vec2{50, 0});
  Input::Press(2, middle + Vec2{50, 0});
  game.Wait(0.1f);
  Input::Move(1, middle - Vec2{300, 0});
  Input::Move(2, middle + Vec2{300, 0});
  game.Wait(0.1f);
  // Spread by 500 pixels, a hundredth of a unit each.
  EXPECT_THAT(Camera::HalfHeight(), FloatNear(CameraMapManager::MaxZoom - 5, 0.01f));
  Input::Release(1, middle - Vec2{300, 0});
  Input::Release(2, middle + Vec2{300, 0});
  game.Wait(0.1f);
}

}  // namespace
}  // namespace game
