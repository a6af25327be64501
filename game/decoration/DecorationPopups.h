#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {
class TextStyle;
}  // namespace game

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

/// Says that the cards are too few, and offers the levels that pay them.
class MoreTicket final : public PopupBase {
 public:
  static inline Ref<MoreTicket> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::MoreTicket; }
  void BackMap();
  void OnClickCloseButton();

 private:
  void OnCreated() override;

  Handler onPlay{this, "BackMap", &MoreTicket::BackMap};
  Handler onClose{this, "OnClickCloseButton", &MoreTicket::OnClickCloseButton};
  bool isClickBackmap = false;
};

/// A congratulation for missions done. Nothing opens it yet; the gallery shows it.
class MissionComplete final : public PopupBase {
 public:
  static inline Ref<MissionComplete> instance;

  NamePopups GetNamePopup() const override { return NamePopups::MissionComplete; }
  void OnClickCloseButton();

 private:
  void OnEnabled() override;

  Bound<Label> txtCongratulation{this, "txtCongratulation"};
  Handler onOk{this, "OnClickCloseButton", &MissionComplete::OnClickCloseButton};
};

}  // namespace game
