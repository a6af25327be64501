/*
 * Binds a popup's nodes, labels and four handlers to its private methods by the strings passed
 * here. Those strings are plain text, so renaming a member or method does not change them.
 */
#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Label;
}

namespace game {

class TextStyle;

/// Sells one heart, for gems or now and then for a video.
class PopupHeart final : public PopupBase {
 public:
  // An inline static has one definition across every source file that includes this header, so all
  // of them see the same reference.
  static inline Ref<PopupHeart> Instance;

  PopupHeart() { Priority = 10; }
  void Hide() override;
  NamePopups GetNamePopup() const override { return NamePopups::Heart; }

 private:
  void OnCreated() override;
  void UpdateUI();
  void BuyHeart();
  void WatchAds();
  void RewardAds();
  void OnclickBtnClose();
  /// Friends may send a life.
  void OpenFriends();

  Bound<Node> btnWatchAds{this, "btnWatchAds"};
  Bound<Node> btnBuy{this, "btnBuy"};
  Bound<Node> btnOk{this, "btnOk"};
  MaybeBound<Node> btnFriends{this, "btnFriends"};
  Bound<TextStyle> txtPriceHeart{this, "txtPriceHeart"};
  Bound<TextStyle> txtCommentHeart{this, "txtCommentHeart"};
  Bound<Label> txtHearts{this, "txtHearts"};
  // Pairs the text "BuyHeart" with the method to run.
  Handler onBuy{this, "BuyHeart", &PopupHeart::BuyHeart};
  Handler onWatch{this, "WatchAds", &PopupHeart::WatchAds};
  Handler onClose{this, "OnclickBtnClose", &PopupHeart::OnclickBtnClose};
  Handler onFriends{this, "OpenFriends", &PopupHeart::OpenFriends};
};

}  // namespace game
