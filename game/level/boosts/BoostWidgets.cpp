/*
 * Small widgets that work independently: a counter of all owned boosts, a pulsing node and a gift
 * picture. The counter remembers the total it last showed, so that an update with the effect can
 * run from the old number to the new one.
 */
#include "game/level/boosts/BoostWidgets.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/util/GameSupportUI.h"
#include "game/data/save/DataManager.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

REGISTER_COMPONENT(ButtonBoot);
REGISTER_COMPONENT(AnimBoostGP);
REGISTER_COMPONENT(itemBoost);
REGISTER_COMPONENT(TimerLife);

void ButtonBoot::OnEnabled() {
  Instance = this;
  UpdateBoot(false);
}

void ButtonBoot::UpdateBoot(bool playEffect) {
  const int before =
      std::exchange(shown, DataManager::GetInstance().GetDataCurrency().TotalBoost());
  if (!playEffect) return txtBoot->SetText(std::to_string(shown));
  GameSupportUI::OnPlayCountEffect(before, shown, 0.5f, *txtBoot);
}

void AnimBoostGP::OnStarted() {
  Tween().Scale(1.2f, 1).Ease(Ease::Linear).Loops(kForever, LoopType::Yoyo);
}

void itemBoost::OnStarted() {
  /// By `TYPE_BOOST`. The three that continue a level are never given this way.
  constexpr int kNumbers[] = {1, 3, 2, 4, 5, 6};
  // The table ends at COOK_FAST, so this return must come before it is indexed. SPEED, at position
  // 3, gives boost 4.
  if (typeBoost > TYPE_BOOST::COOK_FAST) return;
  boost->SetSprite(ResoureMapHandle::sprBoost(kNumbers[static_cast<int>(typeBoost)]));
  numberBoost->SetText("2");
}

}  // namespace game
