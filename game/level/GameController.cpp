/*
 * Binds the persistent controller to the showing scene's canvas and carries an owed full-star
 * popup from one scene to the next. LoadCanvas binds at once, while ReLoadCameraCanvas waits until
 * the old scene has gone. Both stop the running routines first, so that work begun for one scene
 * does not go on in another. The owed popup outlasts this because it is kept in a field, from
 * which LoadCanvas starts it again.
 */
#include "game/level/GameController.h"

#include "engine/scene/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Screens.h"
#include "game/level/controller/AvatarCache.h"
#include "game/level/controller/GoalFlights.h"
#include "game/level/controller/ProfileFetch.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/startup/download/ListUrl.h"
#include "game/startup/offline/CheckInternet.h"
#include "game/ui/popup/PopupBase.h"
#include "game/ui/popup/UIController.h"

namespace game {
namespace {

constexpr int kDecorationLevel = 4;
constexpr float kProbeTimeout = 2;

bool IsDecorationScene() { return Scenes::ActiveIndex() == 3 || Scenes::ActiveIndex() == 5; }

// Returns the first match, or null if no popup of this kind is found.
Ref<PopupBase> FindPopup(NamePopups kind) {
  for (const Ref<PopupBase>& popup : Scenes::FindAll<PopupBase>()) {
    if (popup->GetNamePopup() == kind) return popup;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(GameController);

void GameController::OnCreated() {
  SingletonPersistent::OnCreated();
  // A duplicate of the singleton must not register, or each event would be handled twice.
  if (!IsTheInstance()) return;
  using EventDispatcher::AddListener;
  AddListener(EventName::SwitchScene, this, &GameController::LoadCanvas);
  AddListener(EventName::ActionCompHideEventReward, this,
              &GameController::ActionCompleHideEventRWard);
  AddListener(EventName::ChangeSizeMainCamera, this, &GameController::ChangeSizeMainCamera);
  Signals().sceneLoadBegun.Add(this, [this] { ReLoadCameraCanvas(); });
  GameSetting::CheckLastTimeLogin();
  Prefs::DeleteKey("CurentItemSpecial");
}

void GameController::OnStarted() {
  if (!IsTheInstance()) return;
  GameSetting::SetlevelKey();
  GetCurrentUserData();
}

bool GameController::CheckInterNet() {
  const std::string url = Settings::Get("ProbeUrl", ListUrl::PrivacyPolicy());
  // Only whether a value came back counts; what it holds is ignored.
  return CheckInternet::Probe(url, kProbeTimeout).has_value();
}

void GameController::ReLoadCameraCanvas() {
  // This also drops an earlier wait, so two loads in quick succession leave one routine to bind
  // the canvas.
  StopSceneWork();
  StartRoutine(IEReloadCameraCanvas());
}

Routine GameController::IEReloadCameraCanvas() {
  const int oldScene = Scenes::ActiveIndex();
  // With no canvas to watch, the scene's number tells when the next one is in.
  const bool hadCanvas = static_cast<bool>(canvas);
  co_await Until([&] { return hadCanvas ? !canvas : Scenes::ActiveIndex() != oldScene; });
  // Looked up only after the wait, since an earlier search by the same name could still find the
  // old scene's canvas.
  canvas = Scenes::Find("Canvas");
  LoadCameraCanvasDecorate();
}

void GameController::LoadCanvas() {
  StopSceneWork();
  // In a decoration scene `canvas` keeps its earlier value and only the decoration nodes are
  // looked up.
  if (IsDecorationScene()) {
    LoadCameraCanvasDecorate();
  } else {
    canvas = Scenes::Find("Canvas");
  }
  // StopSceneWork has just ended any routine that was waiting for the map, so a popup still owed
  // needs a new one.
  if (ShowingFullStar.first) StartRoutine(IEShowFullStar(ShowingFullStar.second));
}

void GameController::StopSceneWork() {
  StopAllRoutines();
  flights->StopAllRoutines();
  avatars->StopAllRoutines();
}

void GameController::LoadCameraCanvasDecorate() {
  // At level 3 this returns and leaves the decoration nodes as they were; from level 4 on they are
  // looked up.
  if (GameData::OnGetLevel(1) < kDecorationLevel) return;
  CameraCanvasDecorate = Scenes::Find("DecorateCameraCanvas");
  if (!CameraCanvasDecorate) return;
  // The nodes are taken by position: the camera must stay the first child and the canvas the
  // third.
  CameraDecorate = CameraCanvasDecorate->Child(0);
  CanvasDecorate = CameraCanvasDecorate->Child(2);
}

void GameController::ChangeSizeMainCamera(int size) {
  Camera::SetHalfHeight(size);
  GameSetting::isMinSizeCamera = size == GameSetting::MinSizeCamera;
}

void GameController::ShowFullStar(int IDRes) {
  // Noted before the routine starts, because a scene change may stop the routine and LoadCanvas
  // then relies on this record.
  ShowingFullStar = {true, IDRes};
  StartRoutine(IEShowFullStar(IDRes));
}

Routine GameController::IEShowFullStar(int IDRes) {
  co_await Until([] { return static_cast<bool>(UIMapHandle::Instance); });
  // The restaurant's id travels by event, so the popup has to exist first. If it does not open,
  // nothing is sent and the request stays owed.
  if (UIController::InitPopupFullStar()) EventDispatcher::Dispatch(EventName::InitFullStar, IDRes);
}

Routine GameController::ActionCompleHideEventRWard(bool isHideLeadB) {
  co_await Seconds(1);
  // The map may have closed during the second's wait.
  if (!UIMapHandle::Instance) co_return;
  const Ref<PopupBase> leaderboard = FindPopup(NamePopups::EventLeaderboard);
  // With `isHideLeadB` set but no leaderboard open, the event is sent all the same. It carries
  // false when there is no ButtonMap.
  if (isHideLeadB && leaderboard) {
    leaderboard->Hide();
  } else {
    EventDispatcher::Dispatch(EventName::ClickBtnEvent,
                              ButtonMap::Instance && ButtonMap::Instance->ShowLeaderBoard);
  }
}

void GameController::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl,
                                                std::function<void(SpritePtr)> onLoaded,
                                                Ref<Image> AvarFBPreview) {
  avatars->Load(avatarUrl, std::move(onLoaded), AvarFBPreview);
}

}  // namespace game
