#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// Two panels that promote other games. Nothing in the game opens them, or fills their list.

namespace game {

/// One promoted game.
class AppItem final : public Component {
 public:
  void ShowApp(int id, std::string_view name, std::string linkApp);

 private:
  void OnClick();

  Bound<Image> Logo{this, "Logo"};
  Bound<Label> AppName{this, "AppName"};
  Handler onClick{this, "OnClick", &AppItem::OnClick};
  std::string LinkApp;
};

class MorgameManage final : public PopupBase {
  void OnEnabled() override;
  void HideMoregame();
  void ShowSample();

  Bound<Node> MorgameItem{this, "MorgameItem"};
  Bound<Node> LstItem{this, "LstItem"};
  Handler onHide{this, "HideMoregame", &MorgameManage::HideMoregame};
  Handler onSample{this, "ShowSample", &MorgameManage::ShowSample};
};

class UIMoreGameHandle final : public PopupBase {
  void OnClickCloseButton();

  Handler onClose{this, "OnClickCloseButton", &UIMoreGameHandle::OnClickCloseButton};
};

}  // namespace game
