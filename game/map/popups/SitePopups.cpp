/*
 * Fills the popups that show a site with its gift, and plays the opening of a gift box.
 * UIRestaurantInfo works out the missing keys itself, then hands the site and its rewards to the
 * SitePopup methods. MysteryGift is given its prize by Hold and reveals it in Open.
 */
#include "game/map/popups/SitePopups.h"

#include "engine/text/Label.h"
#include "game/core/GameData.h"
#include "game/data/save/DataManager.h"
#include "game/map/Gates.h"
#include "game/map/MapSite.h"
#include "game/map/ObjectMap.h"
#include "game/map/popups/RewardRow.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/rewards/ItemRewardPopup.h"

namespace game {

REGISTER_COMPONENT(SitePopup);
REGISTER_COMPONENT(NewRestaurant);
REGISTER_COMPONENT(NewLandmark);
REGISTER_COMPONENT(UIRestaurantInfo);
REGISTER_COMPONENT(MysteryGift);

void SitePopup::ShowSite(const SitePlan& plan) {
  picture->Show(plan);
  txtName->SetTerm(plan.name);
}

void SitePopup::ShowGift(const RewardList& rewards, bool isMystery) {
  FillRewardRow(*rewardRow, rewards);
  mystery->SetActive(isMystery);
}

void SitePopup::Sample() {
  ShowSite({.name = "Map/restaurant2", .picture = "map/world1/restaurant2"});
  ShowGift(Gates::OpeningRewards(2), false);
}

void UIRestaurantInfo::OnSetData(int idRestaurant) {
  // A world's first restaurant asks for every key of the world before.
  const int gate = Gates::FirstLevelOf(idRestaurant);
  const int world = gate == 1 ? 1 : Gates::WorldOf(idRestaurant);
  const int needed = gate == 1 ? GameData::TOTAL_LEVEL_WORLD1 : Gates::KeysFor(gate);
  // Keys beyond the need would give a negative number: with 30 needed and 34 held it shows 0.
  const int missing = std::max(needed - DataManager::GetInstance().GetWorldMapKeys(world), 0);
  txtKeys->SetTerm("Map/keysNeeded", {{"KEYS", std::to_string(missing)}});

  const Ref<MapSite> site =
      ObjectMap::Instance ? ObjectMap::Instance->SiteOf(idRestaurant) : nullptr;
  // Without a map or a site on it, the key count above is still set and the rest stays as it was.
  if (!site) return;
  const RewardList rewards = Gates::OpeningRewards(idRestaurant);
  ShowSite(site->Plan());
  ShowGift(rewards, rewards.empty());
}

void MysteryGift::Hold(Reward reward) { prize->Show(reward); }

Routine MysteryGift::Open() {
  // Set before the first wait, so that the box takes no further tap while it opens.
  btnBox->takesInput = false;
  txtHint->SetActive(false);
  co_await Tween(btnBox).PunchRotation(12, 0.4f);
  AudioManage::PlayCongrat();
  Instantiate("Map/Confetti", btnBox.Get());
  Tween(lid).JumpLocal({190, -70}, 150, 1, 0.5f);
  Tween(lid).Rotate(-28, 0.5f);
  prize->SetActive(true);
  Tween(prize).Scale(1.4f, 0.5f).Ease(Ease::OutBack);
  // Runs beside the lid and scale tweens, and is the one waited for, so the claim button appears
  // once the prize has risen.
  co_await Tween(prize).MoveY(92, 0.5f).Ease(Ease::OutBack);
  btnClaim->SetActive(true);
}

}  // namespace game
