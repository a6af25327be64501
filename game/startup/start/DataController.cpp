#include "game/startup/start/DataController.h"

#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/qa/CheatForQA.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/startup/covers/ProcessLoading.h"
#include "game/startup/download/DownloadBundleMap.h"
#include "game/startup/download/DownloadSceneDownload.h"
#include "game/startup/download/Installation.h"
#include "game/startup/offline/UINoInternetHandle.h"
#include "game/startup/start/CloudSummary.h"
#include "game/startup/start/StartKeys.h"
#include "game/startup/start/VersionPopups.h"
#include "game/ui/popup/UIController.h"
#include "platform/Device.h"

namespace game {

REGISTER_COMPONENT(DataController);

namespace {

using namespace GameSetting;
using platform::Device::AppVersion;

int LastLevelOf(int world) {
  return world == 2 ? GameData::TOTAL_LEVEL_WORLD2 : GameData::TOTAL_LEVEL_WORLD1;
}

void CheckOpenTestButton() {
  ConnectDB::LoadInfoTestButton();
  CheatForQA::isDebugAndroid = StateTestButton == 1;
  if (!CheatForQA::isDebugAndroid) Signals().userPropertyChanged("IS_DEBUB_USER", "0");
}

/// How long the start waits for the server to say whose device it is.
constexpr float kMostSecondsForTheAccount = 5;
constexpr float kAccountStep = 0.25f;

/// A new player meets the kitchen before the map.
void PrepareFirstLevel() {
  isFirstTimeLoginGame = false;
  ConnectDB::LoadIndexRankKey(1);
  SelectStage({.world = 1, .level = 1, .stage = 1});
  if (GameData::OnGetLevel(1) == 0) GameData::OnSetLevelUnlock(1, 1);
  GameConstan::SetHeart(GameConstan::kStartingMaxHeart);
}

}  // namespace

int DataController::GetIDRes(int idWorld) {
  const int reached = DataManager::GetInstance().GetWorldmapLevels(idWorld);
  const int restaurant = RestaurantOfLevel(idWorld, std::clamp(reached, 1, LastLevelOf(idWorld)));
  return std::max(restaurant, GameConstan::IDRes1);
}

void DataController::OnEnabled() {
  Instance = this;
  kIntro = "ok";
}

void DataController::OnStarted() {
  Prefs::SetInt(PlayerPrefKey::OPEN_OFFER, Prefs::HasKey(PlayerPrefKey::OPEN_OFFER) ? 2 : 1);
  txtVersion->SetText(AppVersion());
  CurrentUpgradeCupcake = Prefs::GetInt("CurrentUpgradeCupcake", 1);

  // Purchases that older saves hold as plain preferences.
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  if (Prefs::HasKey("VipUser")) currency.TypeUser = Prefs::GetString("VipUser");
  // The tier travels with the save as bookkeeping: a save taken from another device, or a member
  // taken back from the good copy, may hold a label made from another spend than its own.
  currency.LabelSpend();
  if (Prefs::HasKey("NoAds")) currency.NoAds = "ok";
  MyFirebaseTracking::SetStartVersion();
}

void DataController::CheckUpdateVersion() {
  ConnectDB::LoadInfoVersion();
  // Without a store page to go to, a forced update would be a wall.
  const bool canUpdate = !GameConstan::URL_UPDATE().empty();
  if (canUpdate && strState == "ON" && GameConstan::compareString(AppVersion(), strVersion)) {
    return ObjUpdate->ShowInfo(strForce);
  }
  CheckThanksUpdate();
}

void DataController::CheckThanksUpdate() {
  ConnectDB::LoadThanksUpdate();
  const bool hasNews = AppVersion() == strVersion && kThanksVersion.Get() != strVersion;
  if (!hasNews || !UIController::InitWhatNew()) StartGame();
}

void DataController::StartGame() {
  Log::Info("Start game");
  if (std::exchange(isStartGame, true)) return;
  // A save begun anew is also what a device that lost its files starts with, and the account that
  // the device is bound to holds all she made: she is given that before a new player's lesson.
  if (DataSyncUtils::IsBegunAnew() && GameConstan::HasInternet() && Signals().deviceAccount &&
      !HasTutorial(LevelTutorialKey(1, 1)) && !std::exchange(accountAsked, true)) {
    StartRoutine(AskTheAccountFirst());
    return;
  }
  Begin();
}

Routine DataController::AskTheAccountFirst() {
  const Ref<DeviceAccount> account = Signals().deviceAccount;
  account->Ask();
  // The login ends the save's being begun anew once the server has answered. Without an answer
  // the lesson begins, and the map logs in again.
  for (float waited = 0; account && (account->IsChoosing() || (DataSyncUtils::IsBegunAnew() &&
                                                               waited < kMostSecondsForTheAccount));
       waited += kAccountStep) {
    co_await Seconds(kAccountStep);
  }
  if (account) account->GiveUp();
  IDWorldMap = DataManager::GetInstance().GetNewestMapId();
  Begin();
}

void DataController::Begin() {
  isPlayGame = isFirstTimeLoginGame = LoginGame = true;
  CheckOpenTestButton();
  // Not earlier, because converting an old save changes both the world and its stars.
  maxLevelWorld = LastLevelOf(IDWorldMap);
  ConnectDB::InitStar();
  ConnectDB::LoadDataGame();
  LoadJsonTutorials();

  StoredText& firstActive = DataManager::GetInstance().GetDataCurrency().TimeActiveGame;
  if (firstActive.empty()) firstActive = WallClock::Now().ToString();
  IDRestaurant = GetIDRes(IDWorldMap);
  IDWorldMap == 2 ? StartWorld2() : StartWorld1();
  MyFirebaseTracking::LevelStart();
}

void DataController::StartWorld1() {
  if (HasTutorial(LevelTutorialKey(1, 1))) return Load(GameConstan::id_map1);
  PrepareFirstLevel();
  Load(GameConstan::id_MainScene);
}

void DataController::StartWorld2() {
  if (const Archive map = Archive::Map2(); Installation::CanOpen(map)) {
    Installation::UpdateWhenDue(map);
    return ReStartGame();
  }
  isStartGame = false;  // The download screen starts it again.
  objWaiting->SetActive(false);
  objDownload->Show();
}

void DataController::ReStartGame() {
  if (IDWorldMap != 2) return;
  if (!isStartGame) return StartGame();
  Load(GameConstan::id_map2);
  StoredText& firstVisit = DataManager::GetInstance().GetDataWorld(2).FIRSTPLAYMAP2;
  if (firstVisit.empty()) firstVisit = WallClock::UtcNow().ToString();
}

void DataController::Load(int scene) {
  objWaiting->SetActive(false);
  objDownload->SetActive(false);
  _loading->StartLoading(scene);
}

void DataController::CheckDisconnect() {
  StartRoutine(UINoInternetHandle::RetryOrAsk(
      [] {
        if (DownloadSceneDownload::Instance) DownloadSceneDownload::Instance->Reload();
      },
      Installation::RetryDelay(Archive::Map2())));
}

void DataController::UpdateUISync() {
  if (const std::optional<int> world = TakeCloudSummary()) IDWorldMap = *world;
  if (IDWorldMap != 2 || Installation::CanOpen(Archive::Map2())) return StartGame();
  UIController::InitDownloadBundle.Open<DownloadBundleMap>()->StartDownloadMap2("SyncData", true);
}

}  // namespace game
