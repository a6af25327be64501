/*
 * Shows one boost's pack and sells it for gems, with a single free pack for one boost. Refresh
 * redraws the row from saved data, and a purchase reaches it again through the UpdateQuatinyBoost
 * event, which also updates other enabled rows. OnclickBuyBoost pays and grants first and reports
 * and announces afterwards.
 */
#include "game/rewards/shops/ItemShopBoost.h"

#include "engine/text/Localisation.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/rewards/BoostTexts.h"
#include "game/rewards/shops/FloatAway.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ItemShopBoost);

namespace {

using namespace GameSetting;

constexpr int kFreeBoost = 10;
constexpr int kFreePackSize = 3;

/// No level applies these two, so selling them would take gems for nothing.
bool IsForSale(int boost) { return boost != 2 && boost != 12; }

// The bonus is a discount on the whole pack: 3 boosts at 100 gems with a bonus of 50 cost 250.
int PackPrice(int boost) { return PriceBoost[boost] * QuantityBoost[boost] - BonusX3Boost[boost]; }

std::string_view Location() {
  if (GameSetting::STATUSGAME != game::STATUSGAME::SceneGamePlay)
    return EnumName(GameSetting::STATUSGAME);
  // Within a level the shop is reported as opened from the lost game or else from the pause.
  return isGameLose ? "GameLose" : "Gamepause";
}

}  // namespace

void ItemShopBoost::OnEnabled() {
  EventDispatcher::AddListener(EventName::UpdateQuatinyBoost, this, &ItemShopBoost::Refresh);
  txtNameBoost->SetTerm(BoostTexts::NameTerm(id));
  imgBoost->SetSprite(RewardIcon(static_cast<REWARD_TYPE>(id)));
  Refresh();
}

// Undoes the registration in OnEnabled, which would otherwise pile up each time the row is enabled
// again.
void ItemShopBoost::OnDisabled() { EventDispatcher::RemoveListeners(this); }

bool ItemShopBoost::IsUnlocked() const {
  const bool hasNoTutorial = id >= 7 && id <= 9;
  // A finished tutorial keeps the boost unlocked whatever the level check says.
  return hasNoTutorial || HasTutorial(fmt::format("TUTORIAL_BOOST_{}", id)) ||
         GameData::CheckUnlockLevel(lvUnlockBoost[id]);
}

bool ItemShopBoost::IsFree() const {
  // The saved flag makes the free pack a one-time gift.
  return id == kFreeBoost && !HasTutorial(PlayerPrefKey::FREEBOOST_X2_COINS);
}

int ItemShopBoost::Owned() const {
  return DataManager::GetInstance().GetDataCurrency().GetBooster(BoostOfNumber(id));
}

void ItemShopBoost::Refresh() {
  const bool unlocked = IsUnlocked();
  objLock->SetActive(!unlocked);
  objBgContainer->SetActive(unlocked);
  btnBuy->SetActive(unlocked && IsForSale(id));
  objFree->SetActive(IsFree());
  // Hides the label's parent, so that whatever surrounds the price goes with it.
  txtPrice->GetNode().Parent()->SetActive(!IsFree());
  txtPrice->ChangeContent(PackPrice(id));
  txtBuyQuantity->ChangeContent(fmt::format("x{}", IsFree() ? kFreePackSize : QuantityBoost[id]));
  txtCurrentQuantity->ChangeContent(BoostTexts::YouHave(Owned()));
}

void ItemShopBoost::OnclickBuyBoost() {
  // The button is hidden for these boosts, but this method is public and can be called without it.
  if (!IsForSale(id)) return;
  AudioManage::PlayButtonNormalClick();
  Current_Gems_Temp = GameConstan::GetGem();
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  if (IsFree()) {
    // Set before the event below, so that the redraw already shows the normal price.
    SetTutorial(PlayerPrefKey::FREEBOOST_X2_COINS);
    currency.AddBooster(BoostOfNumber(id), kFreePackSize);
  } else {
    const int price = PackPrice(id);
    // The gem shop is given the shortfall: with 200 gems and a price of 250 that is 50. Nothing
    // has been spent or granted yet.
    if (Current_Gems_Temp < price) return UIController::InitShopAI(price - Current_Gems_Temp);
    const std::string what = fmt::format("Buy_boost_{}", id);
    GameConstan::AddGem("BoostShop", what, what, -price, /*refresh=*/false);
    currency.AddBooster(BoostOfNumber(id), QuantityBoost[id]);
    // Has to follow both the payment and the grant, since the report works back from the new
    // balances.
    Report(price);
  }
  FloatAway(imgBoost->GetNode());
  Signals().balancesChanged();
  EventDispatcher::Dispatch(EventName::UpdateQuatinyBoost);
}

void ItemShopBoost::Report(int price) const {
  const int pack = QuantityBoost[id], gems = GameConstan::GetGem();
  MyFirebaseTracking::ClickBuyItem(fmt::format("boost_pack_{}", id), BoostTexts::NameTerm(id),
                                   false);
  // Each triple is before, change and after. Owning 5 after a pack of 3 gives 2, 3, 5; 750 gems
  // left after paying 250 gives 1000, -250, 750.
  MyFirebaseTracking::SpendCurrencyBoost(
      Location(), MyFirebaseTracking::LastLevelPlayed(), EnumName(static_cast<REWARD_TYPE>(id)),
      {Owned() - pack, pack, Owned()}, {gems + price, -price, gems}, false);
}

void ItemShopBoost::OnclickBtnInfo() {
  // One warning at a time; further clicks are ignored while it is up.
  if (UIWarningHandle::Instance) return;
  AudioManage::PlayButtonNormalClick();
  const std::string tip =
      IsUnlocked() ? Localisation::Translate(BoostTexts::InfoTerm(id)) : BoostTexts::UnlocksAt(id);
  UIController::InitPopupWarning(UIWarningHandle::kAbove, GetNode(), tip, {0, 160}, 1);
}

}  // namespace game
