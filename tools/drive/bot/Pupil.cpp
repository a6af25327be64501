#include "tools/drive/bot/Pupil.h"

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "game/decoration/SelectOptionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/tutorials/TutorialManage.h"
#include "game/tutorials/overlay/TargetTutorial.h"

namespace tools {
namespace {

using game::TutorialManage;

/// Short enough for two taps to count as a double tap.
constexpr float kBetweenTaps = 0.15f;
constexpr float kLongestSilence = 60;
constexpr int kLongestTutorial = 100;  ///< In taps.
/// Longer than a resort object takes to open its look picker under a resting finger.
constexpr float kLongPress = 1;

Node* ShownPart(std::string_view name) {
  Node* part = TutorialManage::Instance->GetNode().Find(name);
  return part && part->IsActive() ? part : nullptr;
}

}  // namespace

bool IsBeingTaught() { return TutorialManage::Instance && TutorialManage::isTutorial; }

std::optional<Vec2> AskedSpot() {
  if (!IsBeingTaught()) return std::nullopt;
  if (const Node* hole = ShownPart("hole")) {
    const Node* hand = ShownPart("hand");
    return Camera::WorldToScreen((hand ? hand : hole)->WorldPosition());
  }
  const Node* block = ShownPart("panelBlock");
  if (block && block->Require<PointerTarget>().IsTappable()) return Screen::Viewport().Centre();
  // A gap in the block lets the finger through to what is circled, as for a long press.
  if (const auto& gap = block ? block->Require<game::TutorialTap>().gap : std::nullopt) {
    return Camera::WorldToScreen(block->ToWorld() * gap->Centre());
  }
  // Only the guide is left: it asks the player to pick one of the looks in the picker.
  const Ref<game::SelectOptionController> picker = game::SelectOptionController::Instance;
  if (picker && picker->btnOption1->IsTappable()) {
    return Camera::WorldToScreen(picker->btnOption1->GetNode().WorldPosition());
  }
  return std::nullopt;
}

bool FollowTutorialStep(Driver& driver) {
  driver.Wait(kBetweenTaps);
  const std::optional<Vec2> spot = AskedSpot();
  if (!spot) return false;
  // A resort object is held, not tapped, to choose its look again.
  const Node* under = Input::NodeAt(*spot);
  if (under && under->Get<game::DecorationTouch>()) {
    driver.Hold(*spot, kLongPress);
  } else {
    driver.Tap(*spot);
  }
  return true;
}

int FollowTutorials(Driver& driver, int mostTaps) {
  int taps = 0;
  while (IsBeingTaught()) {
    if (!driver.WaitFor([] { return AskedSpot() || !IsBeingTaught(); }, kLongestSilence)) {
      throw std::runtime_error{"the tutorial asks for nothing"};
    }
    if (taps == mostTaps) break;
    if (taps == kLongestTutorial) throw std::runtime_error{"the tutorial does not end"};
    taps += FollowTutorialStep(driver);
  }
  return taps;
}

}  // namespace tools
