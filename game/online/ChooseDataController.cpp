/*
 * Runs the choice between this device's save and the server's, and the trip to the world that the
 * chosen save needs. `Open` hides the tutorial overlay, creates the popup, fills both sides and
 * binds their buttons; the first choice made shuts out the other. Keeping the local save just
 * closes the popup, while taking the server's save resets the level state, sets world, restaurant
 * and level from it, and loads that world. The second world may need its archive downloaded first,
 * and the error notice offers that download again.
 */
#include "game/online/ChooseDataController.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/Lessons.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/data/save/DataManager.h"
#include "game/maphub/UIMapHandle.h"
#include "game/startup/covers/ProcessLoading.h"
#include "game/startup/download/Archive.h"
#include "game/startup/download/DownloadBundleMap.h"
#include "game/startup/download/Installation.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "platform/Analytics.h"

namespace game {

REGISTER_COMPONENT(ChooseStorageDataItem);
REGISTER_COMPONENT(ChooseDataController);
REGISTER_COMPONENT(NoticeErrorChooseData);
REGISTER_COMPONENT(WarningSynData);

namespace {

/// The coin of each world, as its map shows it.
constexpr std::string_view kWorldCoins[] = {"ui/coin", "ui/coin2"};

/// The tutorial's overlay, hidden while the choice is open, so that it does not cover it.
Ref<Node>& HiddenOverlay() { return PerRun<Ref<Node>>(); }

// Remembers the overlay only if it was showing, so that closing the choice does not reveal one
// that was already hidden.
void HideTutorialOverlay() {
  const Ref<Lessons> lessons = Lessons::Current();
  if (!lessons || !lessons->Overlay().IsActive()) return;
  Node& overlay = lessons->Overlay();
  overlay.SetActive(false);
  HiddenOverlay() = &overlay;
}

void ShowTutorialOverlay() {
  // The exchange empties the stored reference, so a second call shows nothing again.
  if (const Ref<Node> overlay = std::exchange(HiddenOverlay(), {})) overlay->SetActive(true);
}

void LoadWorld2() {
  // The flag needs a controller instance, but the map load below starts with or without one.
  if (UIController::Instance) UIController::Instance->isLoadMapDone = true;
  UIController::LoadingMap(GameConstan::id_map2);
}

}  // namespace

void ChooseStorageDataItem::SetData(const StorageData& data) {
  txtLastTimeSync->SetText(data.lastTimeSync);
  txtDeviceName->SetText(data.deviceName);
  txtPlayerGem->SetText(std::to_string(data.playerGem));
  txtCoin->SetText(std::to_string(data.coins));
  txtLevel->SetTerm("ChooseData/level", {{"LEVEL", std::to_string(data.levelId)}});
  SetWorldName(data.mapId);
  // World ids start at 1 and the table at 0: id 2 takes "ui/coin2". An id outside the table leaves
  // the sprite as it is.
  if (data.mapId >= 1 && data.mapId <= std::ssize(kWorldCoins)) {
    imgCoin->SetSprite(kWorldCoins[data.mapId - 1]);
  }
}

void ChooseStorageDataItem::SetWorldName(int id) {
  // The terms are numbered four above the ids, so id 2 shows "Map6"; other ids than 1 to 3 keep
  // the present text.
  if (id >= 1 && id <= 3) txtWorldMap->SetTerm(fmt::format("Map{}", id + 4));
}

void ChooseStorageDataItem::Bind(std::function<void()> chosen) { action = std::move(chosen); }

void ChooseStorageDataItem::HideButton() { btnChoose->SetActive(false); }

void ChooseStorageDataItem::Choose() {
  AudioManage::PlayButtonClick();
  if (action) action();
}

Ref<ChooseDataController> ChooseDataController::Open(const StorageData& localData,
                                                     const StorageData& serverData, int userId,
                                                     std::function<void()> chooseLocal,
                                                     std::function<void()> chooseServer) {
  // Comes before the popup is made, so the overlay does not cover it.
  HideTutorialOverlay();
  Node* canvas = Scenes::Find("Canvas");
  auto& popup = Instantiate<ChooseDataController>("Prefab/UIChoiceDataSync", canvas);
  popup.GetNode().SetActive(true);
  popup.Init(localData, serverData, userId);
  popup.InitEvents(std::move(chooseLocal), std::move(chooseServer));
  return popup;
}

void ChooseDataController::Init(const StorageData& localData, const StorageData& serverData, int) {
  localDataItemUI->SetData(localData);
  serverDataItemUI->SetData(serverData);
  WorldIDServer = serverData.mapId;
  level = serverData.levelId;
}

void ChooseDataController::InitEvents(std::function<void()> chooseLocal,
                                      std::function<void()> chooseServer) {
  // Wraps the caller's action in the popup's own method, so that the button also passes the check
  // for an earlier choice and closes up afterwards.
  localDataItemUI->Bind([this, chooseLocal = std::move(chooseLocal)] { ChooseLocal(chooseLocal); });
  serverDataItemUI->Bind(
      [this, chooseServer = std::move(chooseServer)] { ChooseServer(chooseServer); });
}

void ChooseDataController::ChooseLocal(const std::function<void()>& action) {
  // Both sides share `chosen`, so a second tap on either one does nothing. An empty action returns
  // before the flag is set and leaves the choice open.
  if (!action || std::exchange(chosen, true)) return;
  action();
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  // Written only when the key is absent, so a value that the save already holds stays.
  if (!currency.HasKey("newUser")) currency.NewUser = 1;
  GetNode().Destroy();
  ShowTutorialOverlay();
}

void ChooseDataController::ChooseServer(const std::function<void()>& action) {
  if (!action || std::exchange(chosen, true)) return;
  if (UIMapHandle::Instance) UIMapHandle::Instance->isStoptus = true;
  action();
  // For the second world the popup stays, because `GoToServerWorld` still hides its buttons and
  // may run the download routine on it.
  if (WorldIDServer == 1) GetNode().Destroy();
  if (const Ref<Lessons> lessons = Lessons::Current()) lessons->OnClear();
  ShowTutorialOverlay();
  // Has to come before the level is set below, since it puts `Num_Levels` back to 1.
  ResetData();
  GameSetting::IDWorldMap = WorldIDServer;
  // Zero means a world without a restaurant table; the current restaurant and the analytics
  // property then stay unchanged.
  if (const int restaurant = SetIDRest(WorldIDServer, level)) {
    GameSetting::IDRestaurant = restaurant;
    platform::Analytics::SetUserProperty("CURRENT_RES", std::to_string(restaurant));
  }
  GameSetting::Num_Levels = level;
  GoToServerWorld();
}

void ChooseDataController::ResetData() {
  GameSetting::SetlevelKey();
  GameSetting::Num_Levels = 1;
  GameSetting::Num_LevelsTmp = 1;
  GameSetting::isShowKey = false;
  GameSetting::isShowCard = false;
}

int ChooseDataController::SetIDRest(int idWorld, int idLevel) {
  // The first world changes restaurant after levels 10, 30 and 60, so level 18 gives 2 and level
  // 61 gives 4.
  if (idWorld == 1) return idLevel < 11 ? 1 : idLevel < 31 ? 2 : idLevel < 61 ? 3 : 4;
  // The second world's restaurants go on from 5: level 45 gives 6.
  if (idWorld == 2) return idLevel < 31 ? 5 : idLevel < 61 ? 6 : 7;
  return 0;
}

void ChooseDataController::GoToServerWorld() {
  if (WorldIDServer == 1) return UIController::LoadingMap(1);
  // Worlds other than 1 and 2 load nothing from here.
  if (WorldIDServer != 2) return;
  // The popup stays on screen during the trip, so its buttons go before any wait begins.
  localDataItemUI->HideButton();
  serverDataItemUI->HideButton();
  // An archive that can be opened already needs no download, so the map loads at once.
  if (Installation::CanOpen(Archive::Map2())) return UIController::LoadingMap(2);
  StartRoutine(DownloadBundle());
}

Routine ChooseDataController::DownloadBundle() {
  // Offline, the notice opens in place of the download and this routine ends.
  if (!GameConstan::HasInternet()) {
    UIController::InitNoticeErrorChooseData();
    co_return;
  }
  UIController::InitDownloadBundle();
  // The next line uses the instance directly, so the routine waits until there is one.
  co_await Until([] { return static_cast<bool>(DownloadBundleMap::Instance); });
  DownloadBundleMap::Instance->StartDownloadMap2("ChooseData", true);
  LoadWorld2();
}

// Fills the popup with invented saves, one from each world. It binds no actions, so it shows the
// layout without changing any save.
void ChooseDataController::Sample() {
  const StorageData local{.deviceName = "Maya's phone",
                          .lastTimeSync = "2030/01/10 11:58:21",
                          .playerGem = 30,
                          .levelId = 45,
                          .mapId = 2,
                          .coins = 1200};
  const StorageData server{.deviceName = "Kitchen tablet",
                           .lastTimeSync = "2030/01/09 20:14:02",
                           .playerGem = 125,
                           .levelId = 18,
                           .mapId = 1,
                           .coins = 640};
  Init(local, server, 12);
}

void NoticeErrorChooseData::ClickbtnReload() {
  AudioManage::PlayButtonClick();
  // Offline, a tap makes only its sound and can be tried again later; while a fetch is under way,
  // further taps are ignored.
  if (!GameConstan::HasInternet() || fetching) return;
  // With a downloader already there, no wait is needed and the download starts within the tap.
  if (DownloadBundleMap::Instance) {
    DownloadBundleMap::Instance->StartDownloadMap2("Reload", true);
    LoadWorld2();
    return Hide();
  }
  // Set before the routine starts, so that a tap during its wait cannot start a second one.
  fetching = true;
  StartRoutine(Fetch());
}

Routine NoticeErrorChooseData::Fetch() {
  UIController::InitDownloadBundle();
  co_await Until([] { return static_cast<bool>(DownloadBundleMap::Instance); });
  DownloadBundleMap::Instance->StartDownloadMap2("NoticeErrorChooseData", true);
  LoadWorld2();
  Hide();
}

void WarningSynData::btnOKClick() {
  AudioManage::PlayButtonClick();
  if (std::exchange(going, true)) return;  // One trip: a second tap would load the map twice.
  GameSetting::isOnPause = false;
  // With a cover of its own, the warning activates it before starting the load and returns, so the
  // map is not also loaded through the controller below.
  if (loading) {
    loading->GetNode().SetActive(true);
    return loading->StartLoading(GameConstan::id_map2);
  }
  // The world's cover opens the second world's archive before its map loads.
  UIController::LoadingMap(GameConstan::id_map2);
}

}  // namespace game
