#include "game/social/profile/ProfileEditor.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/core/setting/Social.h"
#include "game/data/RewardType.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/level/GameController.h"
#include "game/online/APIServerManager.h"
#include "game/online/Account.h"
#include "game/online/Protocols.h"
#include "game/social/PlayerLook.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(ItemChangeProfile);
REGISTER_COMPONENT(PreviewProfile);
REGISTER_COMPONENT(ChangeProfile);

namespace {

constexpr std::string_view kOn = "ON";
constexpr std::string_view kFlagFacebook = "AvarFacebook";
constexpr std::string_view kFlagFrame = "Frame_puppy";
constexpr std::string_view kFlagAvatars[] = {"Avartar_puppy_1", "Avartar_puppy_2",
                                             "Avartar_puppy_3"};
constexpr std::string_view kStillAvatars[] = {"ui/avatar1", "ui/avatar2"};
constexpr float kTabRaised = -21.5f, kTabLowered = -30.1f;
constexpr int kOptionsInARow = 3;

bool IsOn(std::string_view flag) { return Prefs::GetString(flag) == kOn; }

bool Owned(REWARD_TYPE type) {
  return DataManager::GetInstance().GetDataCurrency().Cosmetic(type) == DataCurrency::kOwned;
}

/// As wide as a name may be: twelve of the widest letter.
constexpr char kSampleName[] = "WWWWWWWWWWWW";

const ChangeProfileParam* OwnProfile() {
  const auto found = GameSetting::DicProfile.find(DataLoginUtils::SyncUserId());
  return found == GameSetting::DicProfile.end() ? nullptr : &found->second;
}

// The chosen tab stands raised and gold, the other lower and teal.
void SetTab(Node& tab, bool chosen) {
  tab.SetLocalPosition({tab.LocalPosition().x, chosen ? kTabRaised : kTabLowered});
  if (Node* face = tab.Find("face"))
    face->Require<Image>().SetSprite(chosen ? "ui/tab-on" : "ui/tab-off");
}

}  // namespace

// The editor's choices and preview.

void ItemChangeProfile::Describe(Attributes& attributes) {
  attributes.Add("option", id);
  attributes.Add("Type", Type);
}

void ItemChangeProfile::ClickItem() {
  AudioManage::PlayButtonClick();
  isSelect = !isSelect;
  UpdateUI();
  if (!isSelect) return;
  if (!ChangeProfile::Instance) return;
  ChangeProfile::Instance->StatusChooseAllItem(*this);
  switch (Type) {
    case kFrame:
      ChangeProfile::Instance->ChangeFrameReView(id);
      break;
    case kAvatar:
      ChangeProfile::Instance->ChangeAvarReView(id);
      break;
    default:
      ChangeProfile::Instance->ChangeAvarFB();
  }
}

void ItemChangeProfile::UpdateUI() { imgChoose->SetActive(isSelect); }

void ItemChangeProfile::ActiveTick(bool isActive) { imgTick->SetActive(isActive); }

void PreviewProfile::UpdateFrame(int idFrame) {
  if (idFrame == 1) {
    AnimFrame->GetNode().SetActive(false);
    imgFrame->GetNode().SetActive(true);
    imgFrame->SetSprite("ui/avatar-frame");
  } else if (idFrame == 2) {
    AnimFrame->GetNode().SetActive(true);
    AnimFrame->Initialize();
    imgFrame->GetNode().SetActive(false);
  }
}

void PreviewProfile::UpdateAvar(int idAvar) {
  if (idAvar == 3) return UpdateAvarFacebook();
  if (idAvar == 1 || idAvar == 2) {
    imgAvar->GetNode().SetActive(true);
    imgAvar->SetSprite(kStillAvatars[idAvar - 1]);
    AnimAvar->GetNode().SetActive(false);
    imgAvarFacebook->GetNode().SetActive(false);
    txtSourceAvar->SetTerm("Social/AVATAR_DEFAULT");
    puppyShown = 0;
  } else if (idAvar >= 4 && idAvar <= 6) {
    AnimAvar->GetNode().SetActive(true);
    AnimAvar->Initialize();
    AnimAvar->Loop(fmt::format("avt{}", idAvar - 3));
    imgAvar->GetNode().SetActive(false);
    imgAvarFacebook->GetNode().SetActive(false);
    txtSourceAvar->SetTerm("Social/AVATAR_PUPPY");
    puppyShown = idAvar - 3;
  } else {
    return;
  }
  GameSetting::UseAvarFacebook = false;
}

void PreviewProfile::ShowLook(const PlayerLook& look) {
  const int id = look.avatarId;
  if (id == 1 || id == 2 || (id >= 4 && id <= 6)) return UpdateAvar(id);
  // She chose none, or the network's picture: what every other screen shows of her, which for a
  // player of the network is its picture of her, or its silhouette until she has one.
  AnimAvar->GetNode().SetActive(false);
  imgAvarFacebook->GetNode().SetActive(false);
  puppyShown = 0;
  look.ShowPicture(imgAvar.Get());
  const bool ofTheNetwork = !look.networkId.empty() || !look.avatarUrl.empty();
  txtSourceAvar->SetTerm(ofTheNetwork ? "Social/AVATAR_FACEBOOK" : "Social/AVATAR_DEFAULT");
}

SpritePtr PreviewProfile::Picture() const {
  if (puppyShown > 0) return Resources::LoadSprite(fmt::format("ui/puppy-avatar{}", puppyShown));
  return imgAvarFacebook->GetNode().IsActiveSelf() ? imgAvarFacebook->GetSprite()
                                                   : imgAvar->GetSprite();
}

void PreviewProfile::UpdateAvarFacebook() {
  const std::string url = DataManager::GetInstance().GetDataSocial().avatarUrl;
  if (!url.empty() && GameController::IsInstanced()) {
    GameController::Instance()->LoadFaceBookOrGoogleAvatar(url, {}, imgAvarFacebook.Get());
  }
  AnimAvar->GetNode().SetActive(false);
  imgAvar->GetNode().SetActive(false);
  imgAvarFacebook->GetNode().SetActive(true);
  puppyShown = 0;
  txtSourceAvar->SetTerm("Social/AVATAR_FACEBOOK");
  GameSetting::UseAvarFacebook = true;
}

// The editor.

ChangeProfileParam& ChangeProfile::newProfile() { return PerRun<ChangeProfileParam>(); }

void ChangeProfile::OnCreated() {
  PopupBase::OnCreated();
  if (!Instance) Instance = this;
  GetCurrentUserData();
  DataManager::GetInstance().GetDataCurrency().FrameAvarDefaul = DataCurrency::kOwned;
  const std::string url = DataManager::GetInstance().GetDataSocial().avatarUrl;
  if (!url.empty()) {
    if (Image* picture = AvarFacebook->GetInChildren<Image>();
        picture && GameController::IsInstanced())
      GameController::Instance()->LoadFaceBookOrGoogleAvatar(url, {}, picture);
    AvarFacebook->SetActive(true);
    Prefs::SetString(kFlagFacebook, kOn);
  } else {
    AvarFacebook->SetActive(false);
  }
  InitFrame();
  InitAvar();
  Priview->ShowLook(PlayerLook::Own());
  ChooseOwnAvatar();
  LoadCurrentFrame();
}

void ChangeProfile::OnEnabled() {
  InputField->characterLimit = Account::kLongestName;
  InputField->Focus();
  ClickbtnFrame();
}

void ChangeProfile::OnDestroyed() {
  if (Instance.Get() == this) Instance = nullptr;
}

// Every frame and avatar owned, so that the lists are full, under the longest name.
void ChangeProfile::ShowSample() {
  for (const REWARD_TYPE kind : {REWARD_TYPE::Frame_puppy, REWARD_TYPE::Avar_puppy_1,
                                 REWARD_TYPE::Avar_puppy_2, REWARD_TYPE::Avar_puppy_3}) {
    DataManager::GetInstance().GetDataCurrency().Cosmetic(kind) = DataCurrency::kOwned;
  }
  InitFrame();
  InitAvar();
  InputField->SetText(kSampleName);
  ClickbtnFrame();
}

void ChangeProfile::InitFrame() {
  if (!Owned(REWARD_TYPE::Frame_puppy)) return;
  if (Skeleton* skeleton = Frame_puppy->GetInChildren<Skeleton>()) skeleton->Initialize();
  Frame_puppy->SetActive(true);
  Prefs::SetString(kFlagFrame, kOn);
}

void ChangeProfile::InitAvar() {
  const REWARD_TYPE kinds[] = {REWARD_TYPE::Avar_puppy_1, REWARD_TYPE::Avar_puppy_2,
                               REWARD_TYPE::Avar_puppy_3};
  Bound<Node>* options[] = {&Avar_puppy_1, &Avar_puppy_2, &Avar_puppy_3};
  for (int n = 0; n < 3; ++n) {
    Node& option = **options[n];
    if (!Owned(kinds[n])) {
      option.SetActive(false);
      continue;
    }
    option.SetActive(true);
    if (Skeleton* skeleton = option.GetInChildren<Skeleton>()) {
      skeleton->Initialize();
      skeleton->Loop(fmt::format("avt{}", n + 1));
    }
    Prefs::SetString(kFlagAvatars[n], kOn);
  }
}

void ChangeProfile::ClickbtnFrame() {
  AudioManage::PlayButtonClick();
  for (const Ref<Node>& option : lstCloneAvar) option->SetActive(false);
  DefaulFrame->SetActive(true);
  Frame_puppy->SetActive(IsOn(kFlagFrame));
  SetTab(*btnFrame, true);
  SetTab(*btnAvatar, false);
  ShowWhereMoreCome(lstCloneFrame, IsOn(kFlagFrame));
  SeatAvatarInFrames();
}

// Each frame holds the avatar of the preview, the one she has or has just picked, so that she sees
// herself in it.
void ChangeProfile::SeatAvatarInFrames() {
  const SpritePtr picture = Priview->Picture();
  if (!picture) return;
  for (const Ref<Node>& option : lstCloneFrame) {
    if (Node* sitter = option->Find("imgSitter")) sitter->Require<Image>().SetSprite(picture);
  }
}

void ChangeProfile::ClickbtnAvar() {
  AudioManage::PlayButtonClick();
  SetTab(*btnFrame, false);
  SetTab(*btnAvatar, true);
  AvarFacebook->SetActive(IsOn(kFlagFacebook));
  for (const Ref<Node>& option : lstCloneFrame) option->SetActive(false);
  AvarDefaul1->SetActive(true);
  AvarDefaul2->SetActive(true);
  Bound<Node>* puppies[] = {&Avar_puppy_1, &Avar_puppy_2, &Avar_puppy_3};
  for (int n = 0; n < 3; ++n) (*puppies[n])->SetActive(IsOn(kFlagAvatars[n]));
  ShowWhereMoreCome(lstCloneAvar, std::ranges::all_of(kFlagAvatars, IsOn));
}

// A page that fills no more than a row has room to say where the looks still missing are won.
void ChangeProfile::ShowWhereMoreCome(const BoundList<Node>& page, bool allOwned) {
  const auto shown =
      std::ranges::count_if(page, [](const Ref<Node>& option) { return option->IsActiveSelf(); });
  objMore->SetActive(!allOwned && shown <= kOptionsInARow);
}

void ChangeProfile::StatusChooseAllItem(ItemChangeProfile& chosen) {
  const auto isAvatar = [](int type) {
    return type == ItemChangeProfile::kAvatar || type == ItemChangeProfile::kFacebook;
  };
  for (const Ref<ItemChangeProfile>& item : lstItem) {
    if (item.Get() == &chosen) continue;
    // A built-in or puppy avatar and the network's picture exclude each other.
    if (item->Type == chosen.Type || (isAvatar(chosen.Type) && isAvatar(item->Type)))
      item->isSelect = false;
  }
  for (const Ref<ItemChangeProfile>& item : lstItem) item->UpdateUI();
}

void ChangeProfile::ChangeFrameReView(int idFrame) { Priview->UpdateFrame(idFrame); }

void ChangeProfile::ChangeAvarReView(int idAvar) { Priview->UpdateAvar(idAvar); }

void ChangeProfile::ChangeAvarFB() { Priview->UpdateAvarFacebook(); }

void ChangeProfile::GetCurrentUserData() {
  Account::ReadOwnProfile(Weak([this](const Account::Reply& reply) {
    if (!reply.success) return Log::Info("profile: no current profile from the server");
    ParseResulToObject(reply.data);
  }));
}

void ChangeProfile::ParseResulToObject(const std::string& json) {
  try {
    selft = engine::FromJson<ChangeProfileParam>(Json::Parse(json));
    InputField->SetText(selft.fullname);
    // Not the server's picture: the preview shows the one the rest of the game shows, which may
    // be newer, or one that she has picked since the editor opened.
    Priview->UpdateFrame(selft.avatar_frame);
    LoadCurrentFrame();
  } catch (const std::exception& error) {
    Log::Warning("profile: {}", error.what());
  }
}

void ChangeProfile::LoadCurrentFrame() {
  const ChangeProfileParam* own = OwnProfile();
  const int avatar = PlayerLook::Own().avatarId;
  bool firstFrame = true;
  for (const Ref<ItemChangeProfile>& item : lstItem) {
    if (item->Type != ItemChangeProfile::kFrame) {
      item->ActiveTick(item->id == avatar);
      continue;
    }
    if (own) {
      item->ActiveTick(item->id == own->avatar_frame);
      continue;
    }
    // Without a known profile, the first frame stands for it.
    item->isSelect = firstFrame;
    item->ActiveTick(firstFrame);
    item->UpdateUI();
    firstFrame = false;
  }
}

void ChangeProfile::ChooseOwnAvatar() {
  // The one that every screen shows; a player who chose none has none chosen here, so that saving
  // a new name does not choose a picture for her. Once only, before she picks one herself.
  const int avatar = PlayerLook::Own().avatarId;
  for (const Ref<ItemChangeProfile>& item : lstItem) {
    if (item->Type == ItemChangeProfile::kFrame) continue;
    item->isSelect = item->id == avatar;
    item->UpdateUI();
  }
}

ChangeProfileParam ChangeProfile::CreateNewDataProfile() {
  const ChangeProfileParam* own = OwnProfile();
  const auto chosen = [this](auto&& matches) -> const ItemChangeProfile* {
    for (const Ref<ItemChangeProfile>& item : lstItem) {
      if (item->isSelect && matches(item->Type)) return item.Get();
    }
    return nullptr;
  };
  ChangeProfileParam profile;
  const ItemChangeProfile* frame =
      chosen([](int type) { return type == ItemChangeProfile::kFrame; });
  profile.avatar_frame = frame ? frame->id : own ? own->avatar_frame : 1;
  const ItemChangeProfile* avatar =
      chosen([](int type) { return type != ItemChangeProfile::kFrame; });
  // Unless she picks one, the picture stays the one she has.
  profile.avatar_id = avatar ? avatar->id : PlayerLook::Own().avatarId;
  // A device player has no picture address, whichever option was chosen.
  const bool byDevice = DataLoginUtils::SyncLoginType == DataLoginUtils::kLoginByDevice;
  profile.avatar_url = !byDevice && own ? own->avatar_url : std::string{};
  profile.fullname = InputField->Text();
  return profile;
}

void ChangeProfile::ClickBtnOK() {
  AudioManage::PlayButtonClick();
  newProfile() = CreateNewDataProfile();
  // The editor closes once the own profile is known; saving makes it known even to a player whose
  // profile never came back from the server, who would otherwise wait for ever.
  const int userId = DataLoginUtils::SyncUserId();
  if (OwnProfile()) GameSetting::DicProfile.clear();
  GameSetting::DicProfile[userId] = newProfile();
  SendProfile();
  isReshowSetting = true;
  Hide();
}

void ChangeProfile::SendProfile() {
  const ChangeProfileParam sent = newProfile();
  APIServerManager::SendPostAPI(
      APIChangeProfile{sent},
      [sent](APIResultBase& reply) {
        if (!reply.IsSucessRequest()) return Log::Info("user_change_profile: {}", reply.msg);
        DataLoginUtils::SyncFullName = sent.fullname;
        // The save keeps the choice too: the profile that a login to the network sends is the
        // save's, and would otherwise give her the network's picture in place of the one chosen.
        DataManager::GetInstance().GetDataSocial().avatarId = sent.avatar_id;
      },
      [](int64_t, const std::string& error) {
        Log::Info("user_change_profile failed: {}", error);
      });
}

void ChangeProfile::Hide() {
  AudioManage::PlayButtonClose();
  if (!isReshowSetting) return PopupBase::Hide();
  StartRoutine(ReshowSetting());
}

Routine ChangeProfile::ReshowSetting() {
  co_await Until([] { return OwnProfile() != nullptr; });
  UIController::InitSetting();
  PopupBase::Hide();
}

}  // namespace game
