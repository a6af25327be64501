/*
 * Draws the gift that ends the season track and pays it out. Its state comes from three shared
 * sources: the stored claim marker for its ID, the reached level with its points, and whether the
 * pass is bought. A click either opens the buying panel, explains why nothing can be taken, or
 * runs ReadReward, which grants, marks, reveals and redraws. SeasonPassControl sets ID and Point
 * before waking it, and waits on its unlock routine to end the purchase show.
 */
#include "game/events/LastGiftSSP.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/SeasonPassControl.h"
#include "game/events/SeasonPassItem.h"
#include "game/events/SeasonPassPopups.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(LastGiftSSP);

namespace {

using namespace SeasonPassRules;

DataSeasonPass& Season() { return DataManager::GetDataModel().dataSeasonPass; }

}  // namespace

void LastGiftSSP::OnCreated() {
  RewardData = ConnectDB::LastGiftSSPReward;
  if (const LastGiftSSPData* gift = LastGift()) TypeBundle = gift->TypeBundle;
  GetNode().name = "lastGift";
}

bool LastGiftSSP::IsClaimed() const {
  return Season().SSP_CLAIM_BUY(ID) == DataSeasonPass::kClaimed;
}

const SpritePtr& LastGiftSSP::Sprite() const { return imgIconReward->GetSprite(); }

void LastGiftSSP::UpdateUIRewardBuy() {
  const int reached = PointSeasonPass::GetCurrentLevel();
  // Looks at the level alone: a gift with ID 30 passes from level 29 on. UpdateUI also asks for
  // the gift's points, so CreateTiers calls it second.
  if (!IsClaimed() && reached + 1 >= ID) {
    btnBuy->SetActive(true);
    imgtickBuyClaimed->SetActive(false);
  } else {
    btnBuy->SetActive(false);
    imgtickBuyClaimed->SetActive(IsClaimed());
  }
  ShowPremiumButton(*btnBuy, IsBought());
  if (IsBought()) animLockBuy->SetActive(false);
}

void LastGiftSSP::UpdateUI() {
  btnBuy->SetActive(IsLastGiftReached() && !IsClaimed());
  // A claimed gift keeps its tick in sight, however it was reached.
  imgtickBuyClaimed->SetActive(IsClaimed());
  ShowPremiumButton(*btnBuy, IsBought());
  animLockBuy->SetActive(!IsBought());
  if (!IsBought()) {
    // Unlock fades the lock to nothing, so it needs its opacity back before it idles again.
    animLockBuy->GetNode().opacity = 1;
    animLockBuy->Loop("idle");
  }
}

void LastGiftSSP::ClickbtnClaim() {
  AudioManage::PlayButtonNormalClick();
  if (!IsBought()) {
    if (SeasonPassControl::Instance) SeasonPassControl::Instance->Clickbtn2();
  } else if (!IsClaimed() && IsLastGiftReached() && !RewardPopupSSP::InstanceSSP &&
             !BoxRewardSSP::InstanceSSP) {
    ReadReward();
  }
}

void LastGiftSSP::ClickbtnItemBuy() {
  AudioManage::PlayButtonNormalClick();
  // Reach is tested before ownership, so a click on a distant gift explains itself instead of
  // offering the pass.
  if (!IsLastGiftReached()) return InitTextBox(IsBought() ? 3 : 1);
  if (!IsBought()) {
    if (SeasonPassControl::Instance) SeasonPassControl::Instance->Clickbtn2();
  } else if (IsClaimed()) {
    InitTextBox(2);
  } else {
    ClickbtnClaim();
  }
}

void LastGiftSSP::InitTextBox(int idTextBox) {
  ShowSeasonPassInfo(idTextBox, imgIconReward->GetNode(), 140);
}

void LastGiftSSP::ReadReward() {
  RewardList shown;
  for (const Reward& reward : RewardData) {
    if (const auto granted = Grant(reward)) shown.push_back(*granted);
  }
  // The marker must be written before UpdateUIRewardBuy below, which reads it to hide the button.
  Season().SSP_CLAIM_BUY(ID) = DataSeasonPass::kClaimed;
  if (RewardData.size() > 1 && ID != 0) {
    const bool known = TypeBundle >= 1 && TypeBundle <= 3;
    // A wrong look still shows what was granted, in the first box.
    if (!known) Log::Info("dien sai DB TypeBundle");
    BoxRewardSSP::Reveal(shown, known ? TypeBundle : 1);
  } else {
    RewardPopupSSP::Reveal(shown);
  }
  UpdateUIRewardBuy();
  imgtickBuyClaimed->SetActive(true);
}

void LastGiftSSP::AnimPurchase() { StartRoutine(Unlock()); }

Routine LastGiftSSP::Unlock() {
  animLockBuy->SetActive(true);
  animLockBuy->Play("unlock");
  co_await Seconds(0.5f);
  co_await Tween(animLockBuy).Opacity(0, 0.2f);
  animLockBuy->SetActive(false);
  // PlayPurchase waits for this flag and Hide refuses while it is set, so it must be cleared at
  // the end.
  if (SeasonPassControl::Instance) SeasonPassControl::Instance->PlayingPurchaseSSP = false;
}

}  // namespace game
