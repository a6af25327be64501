#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

#include "engine/assets/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TextStyle;

/// One boost in the backpack: its picture and how many the player has.
class itemBackpack final : public Component {
 public:
  void SetType(int type) { TYPE = type; }
  void SetIcon();
  void SetCount(int count);
  void SetName(std::string name) { strNameBoost = std::move(name); }
  void SetContent(std::string content) { strContentBoost = std::move(content); }

  int TYPE = 1;  ///< The boost's number, which is also its reward type.

 private:
  void OnCreated() override;
  void Tapped();

  Bound<engine::Image> imgIcon{this, "imgIcon"};
  Bound<TextStyle> txtCount{this, "txtCount"};
  Bound<engine::Button> btnItem{this, "btnItem"};
  std::string strNameBoost, strContentBoost;
};

/// The boosts the player owns, each with a word on what it does. It only looks: nothing here is
/// spent or given.
class BackpackController final : public PopupBase {
 public:
  static inline Ref<BackpackController> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::Backpack; }
  void Hide() override;

  void ShowBoostInfo(const engine::SpritePtr& icon, std::string_view name,
                     std::string_view content);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void CloseBoostInfo();

  Bound<Node> Viewport{this, "Viewport"};
  Bound<Node> BoostInfo{this, "BoostInfo"};
  Bound<Node> objEmpty{this, "objEmpty"};  ///< Said in place of the rows when there are none.
  Bound<Node> objHint{this, "objHint"};    ///< Stands where the panel opens.
  Bound<engine::Image> imgIconBoostInfo{this, "imgIconBoostInfo"};
  Bound<TextStyle> txtNameBoostInfo{this, "txtNameBoostInfo"};
  Bound<TextStyle> txtContentBoostInfo{this, "txtContentBoostInfo"};
  Handler onClose{this, "CloseBackpack", &BackpackController::Hide};
  Handler onCloseInfo{this, "CloseBoostInfo", &BackpackController::CloseBoostInfo};
  std::vector<Ref<itemBackpack>> lstClone;
};

}  // namespace game
