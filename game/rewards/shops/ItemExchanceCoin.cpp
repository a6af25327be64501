/*
 * Trades coins of the previous world for one offer's reward, within a limit per world. Step and
 * Hold set the amount, ClickBuy checks limit, video and coins before it pays and grants, and
 * UpdateUI redraws the row from the stored counts. Those counts live in DataCurrency, so the row
 * itself keeps only the chosen amount and the state of a held button.
 */
#include "game/rewards/shops/ItemExchanceCoin.h"

#include "engine/text/Phrase.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/data/GrantReward.h"
#include "game/data/save/DataManager.h"
#include "game/rewards/BoostTexts.h"
#include "game/rewards/shops/FloatAway.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ItemExchanceCoin);

namespace {

using enum REWARD_TYPE;

constexpr float kHoldSeconds = 0.5f;
constexpr int kMinutesPerUnit = 30;
constexpr char kReason[] = "ExchanceShop";

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

StoredInt UnitsTaken(REWARD_TYPE type) {
  // The key joins world and type, as in "3_Cupcake", so the limit is counted afresh in each world.
  return Currency().ExChanged(fmt::format("{}_{}", GameSetting::IDWorldMap, EnumName(type)));
}

StoredInt VideoWatched(REWARD_TYPE type) {
  // This key has no world in it, only the type.
  return Currency().ExChangeAds(std::string{EnumName(type)});
}

/// Empty for what the shop does not trade.
std::string NameTerm(REWARD_TYPE type) {
  if (type == HeartIntiny) return "ExChanceCoinShop/Exchance4";
  if (type == Card) return "ExChanceCoinShop/Exchance5";
  if (type == Coins) return "ExChanceCoinShop/Exchance6";
  const bool applied = IsBoost(type) && type != CookDouble && type != MusicPlayer;
  return applied ? BoostTexts::NameTerm(static_cast<int>(type)) : "";
}

void ShowNotEnoughCoins() {
  // A held plus button gets here on every frame, so a popup that is already open must not be
  // opened again.
  if (!PopupBase::IsOpen(NamePopups::ErrorChance)) UIController::InitErrorChanceCoin();
}

Phrase Line(std::string term, std::string_view value) {
  return Phrase{std::move(term)}.Then(fmt::format(" {}", value));
}

}  // namespace

int ItemExchanceCoin::OldCoins() {
  // The first world has none before it and so has 0 coins to trade.
  return GameSetting::IDWorldMap > 1 ? GameConstan::GetCoin(true, GameSetting::IDWorldMap - 1) : 0;
}

void ItemExchanceCoin::Show(const ItemExchanceCoinData& record) {
  offer = record;
  if (!NameTerm(offer.ID).empty()) {
    txtHeader->SetTerm(NameTerm(offer.ID));
    imgIcon->SetSprite(RewardIcon(offer.ID));
  }
  UpdateUI();
}

int ItemExchanceCoin::UnitsLeft() const { return offer.MaxValue - UnitsTaken(offer.ID); }

// Offers with Ads at 0 never ask for a video; the others do until one is recorded.
bool ItemExchanceCoin::NeedsVideo() const { return offer.Ads != 0 && VideoWatched(offer.ID) == 0; }

void ItemExchanceCoin::UpdateUI() {
  const int owned = offer.ID == Card    ? Currency().TotalCard.Get()
                    : IsBoost(offer.ID) ? Currency().GetBooster(BoostOf(offer.ID))
                                        : 0;
  // Cards show their count even at zero, other rewards only when some are owned.
  txtHave->SetActive(owned > 0 || offer.ID == Card);
  txtHave->SetPhrase(Line("ExChanceCoinShop/Exchance2", std::to_string(owned)));
  // The first number is the units already taken: with a limit of 5 and 3 left it reads 2/5.
  txtLimit->SetPhrase(Line("ExChanceCoinShop/Exchance3",
                           fmt::format("{}/{}", offer.MaxValue - UnitsLeft(), offer.MaxValue)));
  txtAmount->ChangeContent(ValueAmount);
  txtPrice->ChangeContent(ValueAmount * offer.CoinPrice);
  txtPrice->ChangeStyleText(UnitsLeft() > 0 ? TYPE_TEXT::ButtonYellow : TYPE_TEXT::ButtonGrey);
  btnBuy->SetSprite(UnitsLeft() > 0 ? "ui/button-gold" : "ui/button-grey");
  btnCong->SetSprite(ValueAmount < UnitsLeft() ? "ui/square-blue" : "ui/square-grey");
  btnTru->SetSprite(ValueAmount > 1 ? "ui/square-blue" : "ui/square-grey");
  imgWatchVideo->SetActive(NeedsVideo());
}

void ItemExchanceCoin::Step(int by) {
  const int amount = ValueAmount + by;
  // Only steps up are held to the limit; steps down stop at 1.
  if (amount < 1 || (by > 0 && amount > UnitsLeft())) return;
  // At 500 coins a unit and 1200 in hand, a step from 2 to 3 would cost 1500 and is refused.
  if (by > 0 && OldCoins() < amount * offer.CoinPrice) return ShowNotEnoughCoins();
  ValueAmount = amount;
  UpdateUI();
}

void ItemExchanceCoin::Hold(int direction) {
  heldDirection = direction;
  heldSeconds = 0;
}

void ItemExchanceCoin::Update() {
  if (heldDirection == 0) return;
  heldSeconds += Time::Delta();
  // After half a second of holding, the amount moves by one on every frame. A direction of 0 ends
  // it.
  if (heldSeconds >= kHoldSeconds) Step(heldDirection);
}

void ItemExchanceCoin::WatchAds() {
  Videos::Watch(*this, "ExchangeCoinShop", [this] {
    // The video only unlocks the offer; buying takes another click.
    VideoWatched(offer.ID) = 1;
    UpdateUI();
  });
}

void ItemExchanceCoin::ClickBuy() {
  // A sold-out offer skips the video, as watching it would bring nothing.
  if (UnitsLeft() > 0 && NeedsVideo()) return WatchAds();
  AudioManage::PlayButtonNormalClick();
  if (UnitsLeft() <= 0) return;
  const int cost = ValueAmount * offer.CoinPrice;
  if (OldCoins() < cost) return ShowNotEnoughCoins();

  // Takes the chosen amount and resets the chooser to 1. The cost has to be worked out before
  // this.
  const int units = std::exchange(ValueAmount, 1);
  if (!NameTerm(offer.ID).empty()) {
    // Sent before the coins are taken, because the shop's label reads the old balance as its
    // starting point.
    EventDispatcher::Dispatch(EventName::BuyExchanceShop, cost);
    AudioManage::PlaySoundSpendCoin();
    GameConstan::AddCoin(kReason, kReason, kReason, -cost, /*refresh=*/false, true,
                         GameSetting::IDWorldMap - 1);
    // Hearts are granted in minutes, 30 a unit, so 3 units give 90; other rewards are granted by
    // the unit.
    GrantReward({offer.ID, offer.ID == HeartIntiny ? kMinutesPerUnit * units : units},
                {kReason, kReason, kReason});
    UnitsTaken(offer.ID) += units;
    // The coins were taken without a refresh; listeners are told here, once payment, reward and
    // count are all in place.
    Signals().balancesChanged();
    if (const Ref<MiniTopbar> bar = MiniTopbar::Instance) bar->updateHeart();
    FloatAway(imgIcon->GetNode());
  }
  UpdateUI();
}

}  // namespace game
