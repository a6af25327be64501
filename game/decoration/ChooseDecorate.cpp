#include "game/decoration/ChooseDecorate.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Bundles.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/startup/download/Installation.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(ChooseDecorate);
REGISTER_COMPONENT(ChooseDecorateItem);

namespace {

constexpr int kSeaside = 1, kLake = 2;
constexpr int kLakeScene = 5;
/// Long enough to see the card turn ready before the lake opens.
constexpr float kDelayBeforeTheLake = 1;

}  // namespace

void ChooseDecorate::OnCreated() {
  blockClick->SetActive(false);
  EventDispatcher::AddListener(EventName::BlockClickChooseDeco, this, &ChooseDecorate::BlockClick);
}

void ChooseDecorate::BlockClick(bool isBlocked) { blockClick->SetActive(isBlocked); }

void ChooseDecorate::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

void ChooseDecorateItem::Describe(Attributes& attributes) {
  DownloadHandle::Describe(attributes);
  attributes.Add("IDDecorate", IDDecorate);
}

void ChooseDecorateItem::OnEnabled() {
  txtTagname->SetTerm(IDDecorate == kLake ? "Decorate/Decorate2_Name" : "Decorate/Decorate1_Name");
  UpdateUI();
}

bool ChooseDecorateItem::IsReady() const {
  return IDDecorate != kLake || Installation::CanOpen(Archive::Decorate2());
}

void ChooseDecorateItem::UpdateUI() {
  const bool isReady = IsReady();
  if (!isReady) Log::Info("The lake resort is not on this device yet");
  btnItem->interactable = isReady;
  btnGo->SetActive(isReady);
  objProgress->SetActive(false);
  btnDownload->SetActive(!isReady && !IsDownloading());
  imgFill->SetActive(!isReady);
  imgFill->fill = 1;
}

void ChooseDecorateItem::LoadDeco(int id) {
  AudioManage::PlayButtonClick();
  if (id != kSeaside && id != kLake) return;
  if (std::exchange(isclick, true)) return;
  EventDispatcher::Dispatch(EventName::BlockClickChooseDeco, true);
  if (id == kLake) GameSetting::LoadBundleDecorate(kLake);
  if (id == kLake && !GameSetting::IsResortBundleOpen()) {
    // It was set aside as it opened, since it lacked what the lake shows: the card offers it
    // again, where the lake would have opened black.
    isclick = false;
    EventDispatcher::Dispatch(EventName::BlockClickChooseDeco, false);
    UpdateUI();
    UIController::InitPopupError();
    return;
  }
  EventDispatcher::Dispatch(EventName::ClickBtnResort, ResortChoice{.flag = true, .area = id});
}

void ChooseDecorateItem::StartDownloadDeco() {
  AudioManage::PlayButtonClick();
  if (IDDecorate != kLake || IsDownloading()) return;
  if (!CheckInterNet()) return;
  EventDispatcher::Dispatch(EventName::BlockClickChooseDeco, true);
  ResetProgress();
  DownloadFile(Archive::Decorate2(), GetNode().name);
}

void ChooseDecorateItem::OnProgress(float progress) {
  DownloadHandle::OnProgress(progress);
  objProgress->SetActive(true);
  btnDownload->SetActive(false);
  imgFill->fill = 1 - progress;
}

void ChooseDecorateItem::ResetProgress() {
  txtProgress->SetText("0%");
  imgFill->fill = 1;
}

void ChooseDecorateItem::OnSavedToDisk() { StartRoutine(DelayLoadbundle()); }

Routine ChooseDecorateItem::DelayLoadbundle() {
  UpdateUI();
  co_await Seconds(kDelayBeforeTheLake);
  if (GameSetting::IsResortBundleOpen()) {
    // Already in the lake: the new content takes the old one's place, and the chooser stays.
    GameSetting::ClearCacheResort();
    GameSetting::LoadBundleDecorate(kLake);
    UpdateUI();
    EventDispatcher::Dispatch(EventName::BlockClickChooseDeco, false);
    co_return;
  }
  GameSetting::LoadBundleDecorate(kLake);
  UpdateUI();
  if (Scenes::ActiveIndex() == kLakeScene) {
    EventDispatcher::Dispatch(EventName::BlockClickChooseDeco, false);
  } else {
    isclick = true;  // The scene change is under way.
    LoadingNew::Instance->LoadingData(kLakeScene);
  }
}

void ChooseDecorateItem::OnDownloadError() {
  ForgetDownload();
  // The lake in place serves while its update fails.
  if (IsReady()) return OnSavedToDisk();
  EventDispatcher::Dispatch(EventName::BlockClickChooseDeco, false);
  txtDownload->SetTerm("Reload");
  btnDownload->SetActive(true);
  ResetProgress();
  // What came was damaged, which no connection would mend.
  if (WasRefused()) {
    UIController::InitPopupError();
  } else {
    ShowNoInternet();
  }
}

void ChooseDecorateItem::OnDestroyed() {
  // A transfer under way goes on without the card, and counts as the player's no more.
  if (IsDownloading()) ForgetDownload();
}

}  // namespace game
