/*
 * Runs the piggy bank popup and the page that explains it. Opening asks for the top bar, hides the
 * navigation and draws the fill from the gem count in Prefs, then Update keeps the countdown and
 * the price current. A purchase grants its pack, waits for the reward popup to close and then
 * closes the bank. The explaining page leads back here when it is closed.
 */
#include "game/store/PiggyBank.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/TimeText.h"
#include "game/maphub/TopBarMap.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/IAPControler.h"
#include "game/store/OfferClock.h"
#include "game/store/ShopRows.h"
#include "game/store/StorePacks.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(PiggyBankManage);
REGISTER_COMPONENT(PiggyContent);

namespace {

constexpr PrefValue<std::string> kDeadline{"COUNT_DOWN_TIMER_PIGGYBANK"};
constexpr int kWayForPiggyBank = 10;  ///< What the achievement notice is told.

int Collected() { return Prefs::GetInt(PiggyBankManage::GEMPIGGYBANK_COLLECT); }
bool CanBreak() { return Collected() >= PiggyBankManage::kUnlockGems; }

}  // namespace

void PiggyBankManage::OnEnabled() {
  // The popup gives way to the notice before it takes Instance or the bar, so nothing has to be
  // undone here.
  if (GameSetting::achievementNoticeShows) {
    GameSetting::madeWayForAchievementNotice = kWayForPiggyBank;
    return SetActive(false);
  }
  Instance = this;
  ShowPopup();
  ShowFill();
  if (!GameSetting::isLoadIAPDone) txtPrice->SetTerm("Buy");
}

void PiggyBankManage::OnStarted() {
  // The first opening stamps an end 72 hours ahead, and later ones read it back. A stored text
  // that does not parse counts as ended now.
  if (!kDeadline.Exists()) {
    timeCount = OfferClock::Stamp(kDeadline, kHours);
    return;
  }
  const auto stored = GameSetting::TryParseExactFormat(kDeadline.Get());
  timeCount = stored ? *stored : engine::WallClock::Now();
}

void PiggyBankManage::ShowPopup() {
  // The exchange returns the old flag, so the bar is asked for once however often this runs.
  if (!std::exchange(holdsBar, true)) UIController::InitMiniTopbar(false, true, false, false);
  EventDispatcher::Dispatch(EventName::HideNavi);
}

void PiggyBankManage::ShowFill() {
  const int gems = Collected();
  txtGemsCollect->ChangeContent(gems);
  txtGemUnlock->SetTerm("Piggy/unlock", {{"COUNT", std::to_string(kUnlockGems)}});
  txtGemMax->ChangeContent(kCapacityGems);
  // The cast keeps the division from being whole: 600 of 1500 gems fill 0.4, where integers would
  // give 0.
  imgFill->fill = std::clamp(static_cast<float>(gems) / kCapacityGems, 0.0f, 1.0f);
  // An empty bank sells nothing: the button stays locked until it holds enough.
  btnBuy->SetSprite(CanBreak() ? "ui/button-gold" : "ui/button-grey");
}

void PiggyBankManage::Update() {
  const engine::TimeSpan left = timeCount - engine::WallClock::Now();
  if (left > engine::TimeSpan{}) txtTimer->ChangeContent(OfferClock::Countdown(left));
  if (GameSetting::isLoadIAPDone) ShowPrice(*txtPrice, GameConstan::IAP_PiggyBank.Get());
}

void PiggyBankManage::ShowPopupTut() {
  AudioManage::PlayButtonNormalClick();
  UIController::InitPopupTutPiggy();
  // The navigation stays hidden here, since the explaining page opens the bank again when it
  // closes.
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(false);
  Hide();
}

void PiggyBankManage::buyIAP() {
  AudioManage::PlayButtonNormalClick();
  // The grey sprite only changes the look and a press still arrives, so this test is what stops a
  // purchase below 150 gems.
  if (!CanBreak()) return;
  const Ref<PiggyBankManage> popup = this;
  IAPControler::instance()->BuyProductID(GameConstan::IAP_PiggyBank.Get(), [popup] {
    // The grant does not depend on the popup, which may be gone by the time the store answers.
    if (const auto pack = StorePacks::PiggyBank()) StorePacks::GrantAndShow(*pack);
    if (popup) popup->BuyCompletePiggyBank();
  });
}

void PiggyBankManage::BuyCompletePiggyBank() {
  BG->SetActive(false);
  RewardIAP2020::Closing().Add(this, [this] { ClickBtnClose(); });
}

void PiggyBankManage::ClickBtnClose() {
  AudioManage::PlayButtonClose();
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  if (TopBarMap::Instance) EventDispatcher::Dispatch(EventName::ShowNavi);
  Hide();
}

void PiggyBankManage::ShowSample() {
  // 1500 * 2 / 5 stores 600 as the collected count itself.
  Prefs::SetInt(GEMPIGGYBANK_COLLECT, kCapacityGems * 2 / 5);
  ShowFill();
}

void PiggyContent::ClickBtnClose() {
  AudioManage::PlayButtonClose();
  UIController::InitPiggyPopup();
  Hide();
}

}  // namespace game
