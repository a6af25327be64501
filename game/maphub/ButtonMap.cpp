/*
 * Decides which buttons stand around the map, with their marks and countdowns, and sends each tap
 * on to a popup, an event or a scene change. Creation wires taps and notice events, then
 * SetActiveButtons works everything out afresh from unlock levels, existing screens, saved data
 * and the clock, so it can be called again at will. Some entries live in a tray behind btnMenu,
 * and the tray steps close each refresh because they read which entries were just switched on. The
 * shop's free gifts run on a slower timer of their own.
 */
#include "game/maphub/ButtonMap.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/events/SpinWheelRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/MenuButton.h"
#include "game/maphub/NaviSlide.h"
#include "game/maphub/UIMapHandle.h"
#include "game/maphub/cupcake/CupcakeOven.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"
#include "game/ui/popup/UIController.h"

namespace game {
namespace {

using namespace GameSetting;
using EventDispatcher::AddListener;
using EventDispatcher::Dispatch;
using UI = UIController;

constexpr int kShopGiftLevel = 25;
constexpr int kSeasonDays = 30;
constexpr float kGiftCheckSeconds = 60;

DataManager& Save() { return DataManager::GetInstance(); }
bool IsInResort() { return GameSetting::STATUSGAME == game::STATUSGAME::SceneDecorate; }

// Answers false throughout the resort, whatever the level. A button that should also stand there
// has to test its screen's Exists() directly instead.
bool IsOffered(Opening screen, int level = 0) {
  return !IsInResort() && GameData::CheckUnlockLevel(level) && screen.Exists();
}

/// Whether a gift of the shop is free. While it is not, `key` holds the start of its wait.
bool RenewGift(const char* key, int minutes) {
  // A stamp that doesn't parse counts as free. With a stamp of 10:00 and a wait of 30 minutes, the
  // gift is refused at 10:29 and free from 10:30 on.
  const auto taken = DateTime::Parse(Prefs::GetString(key));
  if (taken && taken->AddMinutes(minutes) > WallClock::UtcNow()) return false;
  Prefs::DeleteKey(key);
  return true;
}

/// For a screen that fills the view, so the bars make way.
void OpenInstead(Opening screen) {
  // HideNavi slides the bars away through NaviSlide and also closes this class's own tray.
  Dispatch(EventName::HideNavi);
  screen();
}

/// Analytics tells the wheel's prizes apart by the world the player spun from.
void OpenWheel() {
  // Recorded before the popup opens. World numbers below 1 count as 1, so 0 becomes 1 while 3
  // stays 3.
  IDMapBeforeSpinWhell = std::max(IDWorldMap, 1);
  UI::InitPopupSpinWheel();
}

}  // namespace

REGISTER_COMPONENT(ButtonMap);

void ButtonMap::OnCreated() {
  Instance = this;
  RewardTargets::Get().menu = &btnMenu->GetNode();
  ConnectButtons();
  ConnectNotices();
  // Lets other code ask for a refresh by event, without holding Instance.
  AddListener(EventName::ActiveDecorate, this, &ButtonMap::SetActiveButtons);
  AddListener(EventName::HideNavi, this, [this] { OpenTray(false); });
  // The map comes to rest in its first frame, clear of the buttons that stand then.
  SetActiveButtons();
}

void ButtonMap::OnStarted() {
  SetActiveButtons();
  // Levels, saves and countdowns can change without an event reaching this class, so the whole set
  // is worked out again each second.
  StartTimer("SetActiveButtons", 1, 1, [this] { SetActiveButtons(); });
  StartTimer("CountDownGifts", 0, kGiftCheckSeconds, [this] { CountDownGifts(); });
}

void ButtonMap::ConnectButtons() {
  const std::pair<Ref<MenuButton>, Action> actions[] = {
      {btnSetting, UI::InitSetting},
      {btnBackpack, UI::InitBackpack},
      {btnFPE, UI::InitFirstPurchaseEvent},
      {btnStarterKit, UI::InitPopupStarter_Kits},
      {btnHelperPack, UI::InitHelperPack},
      {btnSpin, [] { OpenWheel(); }},
      {btnCupcake, UI::InitCupcake},
      {btnSSP, UI::InitSSP},
      {btnAchievement, [] { OpenInstead(UI::InitPopupUIAchievements); }},
      {btnDailyTask, [] { OpenInstead(UI::InitDailyTask); }},
      {btnShop, [] { UIMapHandle::OnShowShop(UIController::kShopBundles); }},
      {btnMail, [this] { ClickBtnMail(); }},
      {btnConnectFB, [] { UIMapHandle::Instance->ClickConnectFB(); }},
      {btnResort, [this] { ClickResortOrChooser(); }},
      {btnSocial, [this] { clickBtnSocial(); }},
      {btnMission, [this] { ClickbtnMission(); }},
      {btnBackMap, [this] { BackMap(); }},
      {btnExChange, [this] { ClickExChange(); }},
  };
  for (const auto& [button, action] : actions) {
    // One gate for every button in the table: taps are dropped during a download or while a
    // landmark is being tapped, and the tray closes before the action runs. The action is captured
    // by copy because the table is gone once this method returns.
    button->clicked.Add(this, [this, action = action] {
      if (UIMapHandle::IsDownloading() || isTapingLandmark) return;
      OpenTray(false);
      action();
    });
  }
  // Kept out of the table, whose gate closes the tray first: the toggle would then always find it
  // closed and could never shut it. A lone entry is fired through its own signal, so it still
  // passes that gate.
  btnMenu->clicked.Add(this, [this] {
    if (const Ref<MenuButton> only = LoneTrayEntry()) return only->clicked();
    OpenTray(!tray->IsActiveSelf());
  });
}

void ButtonMap::ConnectNotices() {
  Signals().dailyTasksChanged.Add(this, [this] { CheckShowNoticeDailyTask(); });
  AddListener(EventName::ChangeActiveNoticeSpin, this, [this](bool on) { btnSpin->SetNotice(on); });
  AddListener(EventName::ChangeActiveImgNoticeLoggined, this,
              [this](bool on) { btnSocial->SetNotice(on); });
  AddListener(EventName::ChangeTextNumMail, this,
              [this](const std::string& count) { btnMail->SetNoticeText(count); });
  AddListener(EventName::ChangeActiveObjectnumMail, this, [this](bool on) {
    btnMail->SetNotice(on);
    // The menu's mark is derived from the mail mark, so it has to be worked out again after each
    // change.
    ShowMenuNotice();
  });
}

bool ButtonMap::Showing() const { return slide->IsShowing(); }

void ButtonMap::SetActiveButtons() {
  // The mission screen decides both resort buttons: the way in shows on the map, the missions show
  // inside, and neither shows without that screen.
  const bool hasResort = UI::InitMissionNew.Exists();
  btnShop->SetActive(UI::kShop.Exists());
  btnBackpack->SetActive(UI::InitBackpack.Exists());
  btnAchievement->SetActive(UI::InitPopupUIAchievements.Exists());
  btnMail->SetActive(IsOffered(UI::InitUIMailbox, LEVEL_UNLOCK_MAIL));
  // Until the player has connected; afterwards the settings offer the login again.
  btnConnectFB->SetActive(IsOffered(UI::InitPopupFaceBook) &&
                          DataLoginUtils::SyncLoginType != DataLoginUtils::kLoginByFacebook);
  btnSocial->SetActive(IsOffered(UI::InitPopupUISocial));
  btnDailyTask->SetActive(IsOffered(UI::InitDailyTask));
  btnSpin->SetActive(IsOffered(UI::InitPopupSpinWheel));
  btnSpin->SetNotice(SpinWheelRules::HasFreeSpin());
  btnStarterKit->SetActive(IsOffered(UI::InitPopupStarter_Kits, LEVEL_UNLOCK_STARTER_KITS));
  btnHelperPack->SetActive(IsOffered(UI::InitHelperPack, LEVEL_UNLOCK_SP));
  // Shown until a claim has been saved; a non-empty value hides it.
  btnFPE->SetActive(IsOffered(UI::InitFirstPurchaseEvent) &&
                    Save().GetDataCurrency().FPE_CLAIM.empty());
  btnResort->SetActive(hasResort && !IsInResort());
  btnMission->SetActive(hasResort && IsInResort());
  btnBackMap->SetActive(IsInResort());

  btnCupcake->SetActive(IsOffered(UI::InitCupcake, LEVEL_UNLOCK_CUPCAKE));
  btnCupcake->SetNotice(CupcakeOven::IsReady());
  btnCupcake->ShowTimeLeft(CupcakeOven::TimeLeft());
  ShowSeasonPass();
  ShowExchange();
  // Has to follow the switching of the tray's entries, since it counts the active ones. The menu's
  // mark comes after, as HasNotice is false for a hidden button.
  FitMenuToTray();
  ShowMenuNotice();
}

std::vector<Ref<MenuButton>> ButtonMap::TrayEntries() const {
  const Ref<MenuButton> entries[] = {btnSetting, btnAchievement, btnBackpack, btnMail};
  std::vector<Ref<MenuButton>> shown;
  for (const Ref<MenuButton>& entry : entries) {
    // Looks at the entry's own switch, not at whether it can be seen: in a closed tray every entry
    // is out of sight, yet still on offer.
    if (entry->GetNode().IsActiveSelf()) shown.push_back(entry);
  }
  return shown;
}

Ref<MenuButton> ButtonMap::LoneTrayEntry() const {
  const auto shown = TrayEntries();
  return shown.size() == 1 ? shown.front() : nullptr;
}

/// A tray that would hold a single button is no menu: the menu button becomes that button, and
/// turns back into the menu as soon as a second screen is there to offer.
void ButtonMap::FitMenuToTray() {
  const Ref<MenuButton> only = LoneTrayEntry();
  // With settings alone on offer, the menu wears the settings' look; with settings and mail,
  // `only` is null and the menu gets its own look back.
  btnMenu->StandFor(only.Get());
  btnMenu->SetActive(!TrayEntries().empty());
  // A tap on the menu now goes to the lone entry and no longer toggles the tray, so a tray left
  // open could not be closed from there.
  if (only && tray->IsActiveSelf()) OpenTray(false);
}

void ButtonMap::ShowSeasonPass() {
  // Leaving here also keeps the start stamp unwritten, so the pass's time doesn't begin before the
  // pass is offered.
  if (!IsOffered(UI::kSeasonPass, LEVEL_UNLOCK_SSP)) return btnSSP->SetActive(false);
  const DateTime now = WallClock::UtcNow();
  StoredText& stamp = DataManager::GetDataModel().dataSeasonPass.SSP_TIME_START;
  // `stamp` refers into the save data, so this first offer fixes the start for later refreshes.
  if (stamp.empty()) stamp = now.ToString();
  const DateTime start = DateTime::Parse(stamp.Get()).value_or(now);
  btnSSP->SetActive(start.AddDays(kSeasonDays) > now);
  btnSSP->SetNotice(SeasonPassRules::isShownotice);
  btnSSP->ShowTimeLeft(start.AddMonths(1) - now);
}

/// The last world's coins can be traded for an hour after the first step into a new one.
void ButtonMap::ShowExchange() {
  // Stays zero unless all conditions below hold, and zero hides both the button and its countdown.
  // An arrival at 14:20 leaves 15 minutes at 15:05 and nothing from 15:20 on.
  TimeSpan left;
  if (IDWorldMap > 1 && IsOffered(UI::InitExchangeCoinShop)) {
    const auto arrival = DateTime::Parse(Save().GetDataWorld(IDWorldMap).FIRSTPLAYMAP2.Get());
    if (arrival) left = arrival->AddHours(1) - WallClock::UtcNow();
  }
  btnExChange->SetActive(left > TimeSpan{});
  btnExChange->ShowTimeLeft(left);
}

void ButtonMap::CountDownGifts() {
  using namespace ConnectDB;
  // Both tables are filled on first use, before their row 1 is read for the length of the wait.
  if (tableDailyGift.empty()) GetDailyGiftShop();
  if (tableWeeklyGift.empty()) GetWeekGiftShop();
  // Two separate statements, because calling both inside one `||` would skip the weekly renewal
  // whenever the daily gift is free.
  const bool daily = RenewGift(PlayerPrefKey::WATCH_DAILY_GIFT, tableDailyGift.at(1).Time);
  const bool weekly = RenewGift(PlayerPrefKey::WATCH_WEEKLY_GIFT, tableWeeklyGift.at(1).Time);
  SetActiveBubleFree((daily || weekly) && GameData::CheckUnlockLevel(kShopGiftLevel));
}

void ButtonMap::CheckShowNoticeDailyTask() { btnDailyTask->SetNotice(DailyTaskDay::HasClaim()); }
void ButtonMap::SetActiveBubleFree(bool show) { btnShop->SetNotice(show); }

// Takes a flag, not a count, despite the name.
void ButtonMap::SetNumAchievement(bool show) {
  btnAchievement->SetNotice(show);
  ShowMenuNotice();
}

void ButtonMap::ShowMenuNotice() {
  // A mark left on a hidden button doesn't count, so the menu never points to an entry that isn't
  // there.
  btnMenu->SetNotice(btnAchievement->HasNotice() || btnMail->HasNotice());
}

void ButtonMap::OpenTray(bool open) {
  constexpr float kSeconds = 0.2f;
  tray->SetActive(open);
  if (!open) return;
  // Each opening starts small again and springs up to full size; closing takes effect at once,
  // without a tween.
  tray->SetScale(0.6f);
  Tween(tray).Scale(1, kSeconds).Ease(Ease::OutBack);
}

void ButtonMap::ClickResortOrChooser() {
  if (Save().GetDataWorld(GameConstan::id_map2).FIRSTPLAYMAP2.empty()) return ClickBtnResort();
  UI::InitChooseDecorate();
}

void ButtonMap::ClickBtnResort() {
  AudioManage::PlayButtonClick();
  // Repeats the table's download test because this method is public and can be called without a
  // tap.
  if (UIMapHandle::IsDownloading() || isLeaving) return;
  // Set only if the level is reached, so a tap that comes too early can be repeated later. The
  // event goes out either way.
  isLeaving = GameData::CheckUnlockLevel(LEVEL_UNLOCK_DECORATE);
  Dispatch(EventName::ClickBtnResort, ResortChoice{.flag = true, .area = 1});
}

void ButtonMap::ClickbtnMission() {
  AudioManage::PlayButtonClick();
  UI::InitMissionNew();
}

void ButtonMap::BackMap() {
  // Tests and sets the flag in one step: the first tap passes and a second one stops here. Outside
  // the resort the flag isn't touched.
  if (!IsInResort() || std::exchange(isLeaving, true)) return;
  Dispatch(EventName::BackMap);
  LoadingNew::Instance->LoadingData(IDWorldMap);
  ClearCacheResort();
}

void ButtonMap::clickBtnSocial() {
  AudioManage::PlayButtonClick();
  // The first condition that fails picks the answer, in the order level, internet, name,
  // connection; the event goes out only when all four hold.
  if (!GameData::CheckUnlockLevel(LEVEL_UNLOCK_SOCIAL)) {
    UI::InitPopupUnlockSocial();
  } else if (!GameConstan::HasInternet()) {
    ShowNoInternet();
  } else if (HasGuestName()) {
    // Other players would see a guest: a name and a picture come first.
    UI::InitUIProfile();
  } else if (const Ref<TeamLink> link = Signals().teamLink; !link || !link->IsConnected()) {
    TipText::CreateSocialError(btnSocial->GetNode(), "Social/UNEXPECTED_ERROR_MSG");
  } else {
    if (DataManager::GetInstance().GetDataSocial().changeProfile.Get() == 0) Signals().profileDue();
    Dispatch(EventName::clickBtnSocial);
  }
}

bool ButtonMap::HasGuestName() {
  const std::string name = DataLoginUtils::SyncFullName;
  // For user id 4821, "Guest4821" is a guest name while "Guest7" is not. An empty name counts as a
  // guest too.
  return name.empty() || name == fmt::format("Guest{}", DataLoginUtils::SyncUserId());
}

void ButtonMap::ClickBtnMail() {
  if (!RequireInternet()) return;
  Dispatch(EventName::ClickBtnMail);
}

void ButtonMap::ClickExChange() {
  if (!UIMapHandle::IsDownloading()) UI::InitExchangeCoinShop();
}

void ButtonMap::ClickClaimDaylyBonus() { Dispatch(EventName::ClickClaimDailyBonus); }

void ButtonMap::ShowSample() {
  After(0.1f, [this] {
    // Otherwise the next one-second refresh would put the real set of buttons back over the
    // sample.
    CancelTimers();
    for (const auto& button : GetNode().AllInChildren<MenuButton>()) button->SetActive(true);
    btnMenu->StandFor(nullptr);
    // Twelve days show as a number of days and 42 minutes as a running countdown, so the sample
    // covers both forms.
    btnSSP->ShowTimeLeft(TimeSpan::FromDays(12));
    btnExChange->ShowTimeLeft(TimeSpan::FromMinutes(42));
    OpenTray(true);
  });
}

}  // namespace game
