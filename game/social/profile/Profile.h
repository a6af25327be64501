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
  void ShowChosenAvatar();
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

}  // namespace game
