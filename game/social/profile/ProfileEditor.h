#pragma once

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"
#include "game/core/setting/Profiles.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class InputField;
class Label;
class Skeleton;
}  // namespace engine

namespace game {

struct PlayerLook;

/// One choice of the profile editor: a frame, an avatar, or the social network's picture.
class ItemChangeProfile final : public Component {
 public:
  enum Kind { kFrame, kAvatar, kFacebook };

  void ClickItem();
  void UpdateUI();
  void ActiveTick(bool isActive);
  void Describe(Attributes& attributes) override;

  int id = 0;
  int Type = kFrame;
  bool isSelect = false;

 private:
  Bound<Node> imgTick{this, "imgTick"};
  Bound<Node> imgChoose{this, "imgChoose"};
  Handler onClick{this, "ClickItem", &ItemChangeProfile::ClickItem};
};

/// The editor's picture of the profile as it will be.
class PreviewProfile final : public Component {
 public:
  void UpdateFrame(int idFrame);
  void UpdateAvar(int idAvar);
  void UpdateAvarFacebook();
  /// The player's picture as the rest of the game shows it, chosen or not.
  void ShowLook(const PlayerLook& look);
  /// A still picture of the avatar shown, for the frames to hold.
  engine::SpritePtr Picture() const;

 private:
  Bound<Skeleton> AnimFrame{this, "AnimFrame"};
  Bound<Skeleton> AnimAvar{this, "AnimAvar"};
  Bound<Image> imgFrame{this, "imgFrame"};
  Bound<Image> imgAvar{this, "imgAvar"};
  Bound<Image> imgAvarFacebook{this, "imgAvarFacebook"};
  Bound<Label> txtSourceAvar{this, "txtSourceAvar"};
  int puppyShown = 0;  ///< 1 to 3 while the preview plays a puppy avatar.
};

/// The profile editor of the settings: a frame and an avatar among those the player owns, and a
/// new name.
class ChangeProfile final : public PopupBase {
 public:
  static inline Ref<ChangeProfile> Instance;
  /// The profile last sent, for the rest of the run.
  static ChangeProfileParam& newProfile();

  void ClickbtnFrame();
  void ClickbtnAvar();
  void ClickBtnOK();
  void StatusChooseAllItem(ItemChangeProfile& chosen);
  void ChangeFrameReView(int idFrame);
  void ChangeAvarReView(int idAvar);
  void ChangeAvarFB();
  ChangeProfileParam CreateNewDataProfile();
  void SendProfile();
  void GetCurrentUserData();
  void ParseResulToObject(const std::string& json);
  void LoadCurrentFrame();
  void Hide() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void InitFrame();
  void SeatAvatarInFrames();
  void ShowWhereMoreCome(const BoundList<Node>& page, bool allOwned);
  void InitAvar();
  void ChooseOwnAvatar();
  void ShowSample();
  Routine ReshowSetting();

  Bound<engine::InputField> InputField{this, "InputField"};
  Bound<Node> btnFrame{this, "btnFrame"};
  Bound<Node> btnAvatar{this, "btnAvatar"};
  BoundList<Node> lstCloneFrame{this, "lstCloneFrame"};
  BoundList<Node> lstCloneAvar{this, "lstCloneAvar"};
  Bound<Node> Frame_puppy{this, "Frame_puppy"};
  Bound<Node> Avar_puppy_1{this, "Avar_puppy_1"};
  Bound<Node> Avar_puppy_2{this, "Avar_puppy_2"};
  Bound<Node> Avar_puppy_3{this, "Avar_puppy_3"};
  Bound<Node> DefaulFrame{this, "DefaulFrame"};
  BoundList<ItemChangeProfile> lstItem{this, "lstItem"};
  Bound<PreviewProfile> Priview{this, "Priview"};
  Bound<Node> AvarDefaul1{this, "AvarDefaul1"};
  Bound<Node> AvarDefaul2{this, "AvarDefaul2"};
  Bound<Node> AvarFacebook{this, "AvarFacebook"};
  Bound<Node> objMore{this, "objMore"};  ///< Where the looks not owned yet are won.

  Handler onFrame{this, "ClickbtnFrame", &ChangeProfile::ClickbtnFrame};
  Handler onAvatar{this, "ClickbtnAvar", &ChangeProfile::ClickbtnAvar};
  Handler onOK{this, "ClickBtnOK", &ChangeProfile::ClickBtnOK};
  Handler onSample{this, "ShowSample", &ChangeProfile::ShowSample};

  bool isReshowSetting = false;
  ChangeProfileParam selft;
};

}  // namespace game
