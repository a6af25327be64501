#include "tools/drive/bot/Pupil.h"

#include "engine/input/PointerTarget.h"
#include "engine/scene/Camera.h"
#include "game/tutorials/TutorialManage.h"

namespace tools {
namespace {

using game::TutorialManage;

/// Short enough for two taps to count as a double tap.
constexpr float kBetweenTaps = 0.15f;
constexpr float kLongestSilence = 60;
constexpr int kLongestTutorial = 100;  ///< In taps.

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
  return std::nullopt;
}

bool FollowTutorialStep(Driver& driver) {
  driver.Wait(kBetweenTaps);
  const std::optional<Vec2> spot = AskedSpot();
  if (spot) driver.Tap(*spot);
  return spot.has_value();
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
