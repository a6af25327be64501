/*
 * Runs the game's start as a chain of coroutines. OnEnabled restores stored settings, then
 * OnStarted fits the game to the device and launches Prepare. With internet, Prepare waits for the
 * version file and then for the database that goes with it; without internet, the installed
 * versions stand. A version file or database that fails to arrive does not stop the chain. It ends
 * at the consent panel or in PlesseNextScene, which picks a popup, the version check or the game.
 */
#include "game/startup/start/EasyDownloaderExample.h"

#include "engine/base/Background.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Preferences.h"
#include "game/data/save/DataManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/services/analytics/MyFirebase.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/startup/download/Installation.h"
#include "game/startup/download/ListUrl.h"
#include "game/startup/start/DataController.h"
#include "game/startup/start/DeviceSetup.h"
#include "game/startup/start/RewardNewGame.h"
#include "game/startup/start/StartKeys.h"
#include "game/startup/start/VersionFile.h"
#include "platform/Device.h"

namespace game {

REGISTER_COMPONENT(EasyDownloaderExample);

namespace {

using platform::Device::AppVersion;

constexpr float kVersionFileTimeout = 30;

// Due only while no consent is stored and the switch is exactly 1. The version file may change the
// switch, so Prepare asks again after loading it and may get another answer than OnStarted did.
bool IsConsentDue() { return !kFirstInteraction.Exists() && GameSetting::Polycy_remote == 1; }

/// Remote configuration can send a test group to another database.
std::string DatabaseUrl() {
  GameSetting::AB_Test = Prefs::GetString(MyFirebase::kAbTestKey, "OFF");
  const bool isRemote = GameSetting::AB_Test == "ON" && GameConstan::HasInternet() &&
                        Http::IsWebAddress(GameSetting::DB_URL);
  Log::Info("DB DEFAUL {}", isRemote ? "Remote" : "LIVE");
  if (!isRemote) return ListUrl::Database();
  // The ticks since the start of 1601 grow with the clock, so the remote address differs from one
  // start to the next.
  const TimeSpan fileTime = WallClock::UtcNow() - DateTime::Of(1601, 1, 1);
  return GameSetting::DB_URL + std::to_string(fileTime.ticks);
}

}  // namespace

void EasyDownloaderExample::OnEnabled() {
  GameSetting::MaxAdsEndgameTemp = 0;
  // The key ends in the app version, so after an app update nothing is stored under it and the
  // name already in GameConstan stays until DownloadDB saves a new one.
  GameConstan::dataName = Prefs::GetString("dataName" + AppVersion(), GameConstan::dataName);
  GameSetting::IDWorldMap = Prefs::GetInt("WorldMap") == 2 ? 2 : 1;
  if (!kThanksVersion.Exists()) kThanksVersion = AppVersion();
}

void EasyDownloaderExample::OnStarted() {
  Time::SetTargetFrameRate(FrameRateForMemory(platform::Device::MemoryMegabytes()));
  OnCheckIPADDevice(Screen::Size());
  OnSetDefaultLanguage();
  IsConsentDue() ? MyFirebaseTracking::TrackDownloadScene_First()
                 : MyFirebaseTracking::TrackDownloadScene();
  SkeletonIRVExample::Watch(ListUrl::VersionFile());
  StartRoutine(Prepare());
}

Routine EasyDownloaderExample::Prepare() {
  if (GameConstan::HasInternet()) {
    co_await LoadVersionDB();
  } else {
    VersionFile::LoadDefaultVersionBundle();
  }
  if (IsConsentDue()) co_return _policy->SetActive(true);
  co_await Seconds(1);
  PlesseNextScene();
}

Routine EasyDownloaderExample::LoadVersionDB() {
  Http::Options options = ContentRequestOptions(kVersionFileTimeout);
  options.mostBytes = VersionFile::kMostBytes;
  const auto request = Http::Get(ListUrl::VersionFile(), std::move(options));
  co_await Until([&] { return request.IsDone(); });
  const Http::Response& response = request.Result();
  const auto file = VersionFile::Parse(response.Ok() ? response.body : "");
  if (!file) {
    Log::Error("No version file: {}", response.Ok() ? "it is unreadable" : response.error);
    co_return VersionFile::LoadDefaultVersionBundle();
  }
  // std::bind_front keeps its own copy of the body, so the write does not depend on this routine
  // still running.
  Background::Run(std::bind_front(Files::Write, Files::DataFolder() / "VersionDB", response.body));
  file->SetVersionInfo();
  co_await DownloadDB(file->DatabaseVersion());
}

Routine EasyDownloaderExample::DownloadDB(std::string version) {
  const Archive archive = Archive::Database(DatabaseUrl(), version);
  if (archive.IsCurrent()) co_return;
  const auto installation = Installation::Start(archive);
  co_await Until([&] { return installation->IsDone(); });
  if (!installation->Succeeded()) co_return;
  // Reached only after a successful installation, so a failed one leaves the previously stored
  // name and path in force.
  Prefs::SetString("dataName" + AppVersion(), archive.file);
  Prefs::SetString(GameConstan::PATH_DATABASE + AppVersion(),
                   (Files::DataFolder() / archive.file).string());
}

void EasyDownloaderExample::PlesseNextScene() {
  // An old save is dealt with before any game starts, since converting it wipes the preferences.
  // Its popup starts the game itself.
  if (RewardNewGame::HasOldSave()) return popupNewGame->SetActive(true);
  if (GameData::OnGetLevel(1) == 0) return DataController::Instance->StartGame();
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  if (!currency.HasKey("newUser")) currency.NewUser = 0;
  DataController::Instance->CheckUpdateVersion();
}

}  // namespace game
