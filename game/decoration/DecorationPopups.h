#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;
}  // namespace game

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Congratulates the player on a resort with every object built.
class CongratDecorate final : public PopupBase {
 public:
  static inline Ref<CongratDecorate> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::CongratDecorate; }
  void Hide() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  Bound<Image> picture{this, "picture"};  ///< The postcard of the resort.
};

/// Tells a player below the resort's level where it opens.
class OpenDecoInfo final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::OpenDecoInfo; }
  void OnShow() {}
  void OnHide();

 private:
  void OnEnabled() override;

  Bound<TextStyle> txtTitle{this, "txtTitle"};
  Handler onHide{this, "OnHide", &OpenDecoInfo::OnHide};
};

}  // namespace game
