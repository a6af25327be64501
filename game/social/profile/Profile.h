#pragma once

#include <string>
#include <string_view>

#include "game/core/Engine.h"
#include "game/core/setting/Profiles.h"
#include "game/online/Account.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class ScrollView;
class Skeleton;
}  // namespace engine

namespace game {

class TextStyle;

/// The player's first profile: a name and a picture, asked for before the team screen opens to a
/// player who is still a guest.
class UIProfile final : public PopupBase {
 public:
  static inline Ref<UIProfile> Instance;

  /// The name takes 3 to 12 characters.
  static constexpr int kShortest = Account::kShortestName, kLongest = Account::kLongestName;

  void ChangeProfile();
  void ConnectFB();
  void OnSelectAvatar(int id);
  void UpdateUIBtn();
  void ValueChangeCheck(const std::string& text);
  int IdAvatar() const { return idAvatar; }

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void ShowSample();

  Bound<Node> imgBlack{this, "imgBlack"};
  Bound<InputField> txtName{this, "txtName"};
  Bound<Button> btnContinue{this, "btnContinue"};
  MaybeBound<Node> btnConnectFb{this, "btnConnectFb"};
  BoundList<Node> lstCheck{this, "lstCheck"};
  Bound<TextStyle> txtConfirm{this, "txtConfirm"};
  Bound<Image> imgbtnContinue{this, "imgbtnContinue"};

  Handler onContinue{this, "ChangeProfile", &UIProfile::ChangeProfile};
  Handler onConnect{this, "ConnectFB", &UIProfile::ConnectFB};
  Handler onSelect{this, "OnSelectAvatar", &UIProfile::OnSelectAvatar};
  Handler onSample{this, "ShowSample", &UIProfile::ShowSample};

  int idAvatar = 0;
  std::string ValueFiel;
};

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

 private:
  Bound<Skeleton> AnimFrame{this, "AnimFrame"};
  Bound<Skeleton> AnimAvar{this, "AnimAvar"};
  Bound<Image> imgFrame{this, "imgFrame"};
  Bound<Image> imgAvar{this, "imgAvar"};
  Bound<Image> imgAvarFacebook{this, "imgAvarFacebook"};
  Bound<Label> txtSourceAvar{this, "txtSourceAvar"};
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
  void InitAvar();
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

  Handler onFrame{this, "ClickbtnFrame", &ChangeProfile::ClickbtnFrame};
  Handler onAvatar{this, "ClickbtnAvar", &ChangeProfile::ClickbtnAvar};
  Handler onOK{this, "ClickBtnOK", &ChangeProfile::ClickBtnOK};
  Handler onSample{this, "ShowSample", &ChangeProfile::ShowSample};

  bool isReshowSetting = false;
  ChangeProfileParam selft;
};

/// "Player" and a number, for a player who types no name.
class RandomName final : public Component {
 public:
  static constexpr int kBound = 9999;  ///< Never drawn itself.
  std::string Name;

 private:
  void OnEnabled() override;

  Bound<Label> NameFirst{this, "NameFirst"};
};

/// Asks for a name, or takes a random one.
class NamePopup final : public PopupBase {
 private:
  void OnEnabled() override;
  void clickConfirm();

  Bound<RandomName> NameRandom{this, "NameRandom"};
  Bound<InputField> NameIput{this, "NameIput"};
  Bound<Node> imgBlack{this, "imgBlack"};
  Handler onConfirm{this, "clickConfirm", &NamePopup::clickConfirm};
};

/// Asks for a new name on top of the stored profile.
class EnterYourName final : public PopupBase {
 public:
  ChangeProfileParam dataProfile;

 private:
  void OnEnabled() override;

  Bound<engine::InputField> InputField{this, "InputField"};
};

/// "UserID: " and the player's id.
class UserIDLabel final : public Component {
  void OnEnabled() override;
};

/// Breathes, to draw the eye to an avatar.
class UIAvatarAnimation final : public Component {
  void OnEnabled() override;
  void OnDisabled() override;

  TweenHandle tween;
};

/// The team picture picker of the badge designer.
class SelectAvata final : public Component {
 public:
  void ShowPopup(int id);
  void OnSelectAvatar(int id);
  void ChoiceAvata();
  void Close();
  /// Where the list scrolls for a picture: further down for later ones.
  static float ScrollFor(int id);
  int IDAvatar = 0;

 private:
  void OnStarted() override;
  void Mark(int id);

  Bound<ScrollView> scrollAvatar{this, "scrollAvatar"};
  BoundList<Node> lstCheck{this, "lstCheck"};
  Handler onSelect{this, "OnSelectAvatar", &SelectAvata::OnSelectAvatar};
  Handler onChoice{this, "ChoiceAvata", &SelectAvata::ChoiceAvata};
  Handler onClose{this, "Close", &SelectAvata::Close};
  Handler onSample{this, "ShowSample", [this] { Mark(3); }};
  float scrollPos = 1;
};

}  // namespace game
