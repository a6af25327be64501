#include "game/social/profile/Profile.h"

#include "engine/base/Unicode.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Effects.h"
#include "game/core/setting/Social.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/social/PlayerLook.h"
#include "game/social/SocialDataManager.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(UIProfile);
REGISTER_COMPONENT(RandomName);
REGISTER_COMPONENT(NamePopup);
REGISTER_COMPONENT(EnterYourName);
REGISTER_COMPONENT(UserIDLabel);
REGISTER_COMPONENT(UIAvatarAnimation);

namespace {

constexpr float kBubbleBelowField = 75, kBubbleSeconds = 2;

/// As wide as a name may be: twelve of the widest letter.
constexpr char kSampleName[] = "WWWWWWWWWWWW";

int CharacterCount(std::string_view text) {
  return static_cast<int>(engine::Unicode::Decode(text).size());
}

const ChangeProfileParam* OwnProfile() {
  const auto found = GameSetting::DicProfile.find(DataLoginUtils::SyncUserId());
  return found == GameSetting::DicProfile.end() ? nullptr : &found->second;
}

}  // namespace

// The first profile.

void UIProfile::OnEnabled() {
  GameSetting::setAlphaBlack(imgBlack.Get());
  txtName->characterLimit = kLongest;
  txtName->SetText("");
  txtName->Focus();
  Instance = this;
  ShowChosenAvatar();
}

// The picture she chose before, here or in the settings, stands chosen: asked again for a name, she
// need not pick it again, nor wonder whether it was kept.
void UIProfile::ShowChosenAvatar() {
  const int chosen = PlayerLook::Own().avatarId;
  if (chosen < 1 || chosen > lstCheck.Size()) return;
  idAvatar = chosen;
  for (int i = 0; i < lstCheck.Size(); ++i) lstCheck[i]->SetActive(chosen == i + 1);
}

void UIProfile::OnStarted() {
  txtName->changed.Add(this, [this](const std::string& text) { ValueChangeCheck(text); });
  if (btnConnectFb) btnConnectFb->SetActive(GameSetting::OpenLoginFb == 1);
  UpdateUIBtn();
}

void UIProfile::OnDestroyed() {
  if (Instance.Get() == this) Instance = nullptr;
}

void UIProfile::ValueChangeCheck(const std::string& text) {
  ValueFiel = text;
  UpdateUIBtn();
}

void UIProfile::OnSelectAvatar(int id) {
  AudioManage::PlayButtonClick();
  idAvatar = id;
  for (int i = 0; i < lstCheck.Size(); ++i) lstCheck[i]->SetActive(id == i + 1);
}

void UIProfile::ShowSample() {
  txtName->SetText(kSampleName);
  ValueChangeCheck(kSampleName);
  OnSelectAvatar(2);
}

void UIProfile::UpdateUIBtn() {
  const int length = CharacterCount(ValueFiel);
  const bool fine = length >= kShortest && length <= kLongest;
  txtConfirm->ChangeStyleText(fine ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
  imgbtnContinue->SetSprite(fine ? "ui/button-green" : "ui/button-grey");
}

void UIProfile::ChangeProfile() {
  AudioManage::PlayButtonClick();
  const std::string name = txtName->Text();
  if (CharacterCount(name) < kShortest) {
    // Said in a bubble under the field itself, where the player looks: the grey button alone
    // does not say why.
    return UIController::InitPopupWarning(UIWarningHandle::kBelow, txtName->GetNode(),
                                          Localisation::Translate("Social/PROFILE_NAME_SHORT"),
                                          {0, -kBubbleBelowField}, kBubbleSeconds);
  }
  if (idAvatar < 1) idAvatar = 1;
  if (!GameConstan::HasInternet()) {
    // Kept on the device only: the stored server name stays, so the team button asks again.
    DataManager::GetInstance().GetDataSocial().avatarId = idAvatar;
    Prefs::SetString("fullName", name);
    GetNode().Destroy();
    return;
  }
  // The social cache stores the profile, closes this popup and presses the team button again.
  SocialDataManager::ChangeProfile(idAvatar, name, "");
}

void UIProfile::ConnectFB() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  EventDispatcher::Dispatch(EventName::HideNavi);
  if (UIMapHandle::Instance) UIMapHandle::Instance->ShowPopupFB();
}

// Small pieces.

void RandomName::OnEnabled() {
  const int number = Random::Range(0, kBound);
  Name = fmt::format("Player{}", number);
  NameFirst->SetText(Name);
}

void NamePopup::OnEnabled() { GameSetting::setAlphaBlack(imgBlack.Get()); }

void NamePopup::clickConfirm() {
  AudioManage::PlayButtonClick();
  std::string name = NameIput->Text();
  if (name.empty()) name = NameRandom->Name;
  Prefs::SetString("NamePlayer", name);
  Hide();
}

void EnterYourName::OnEnabled() {
  InputField->characterLimit = UIProfile::kLongest;
  if (const ChangeProfileParam* own = OwnProfile()) {
    dataProfile = {.avatar_id = own->avatar_id,
                   .avatar_url = own->avatar_url,
                   .fullname = InputField->Text(),
                   .avatar_frame = own->avatar_frame};
  }
}

void UserIDLabel::OnEnabled() {
  if (Label* label = GetNode().Get<Label>())
    label->SetText(fmt::format("UserID: {}", DataLoginUtils::SyncUserId()));
}

void UIAvatarAnimation::OnEnabled() {
  tween = Tween(&GetNode())
              .Scale(0.85f, 1)
              .Ease(Ease::OutQuad)
              .Loops(kForever, LoopType::Yoyo)
              .IgnoreTimeScale();
}

void UIAvatarAnimation::OnDisabled() { tween.Kill(); }

}  // namespace game
