/*
 * Declares the cupcake popup, which offers either the claim button or the finish button, depending
 * on whether the batch is ready.
 */
#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class ProgressBar;
}

namespace game {

class TextStyle;

/// The cupcake collector: hands over a baked batch, or finishes one for gems.
class UICupcakePupup final : public PopupBase {
 public:
  static inline Ref<UICupcakePupup> instance;

  // Does nothing unless a batch is ready.
  void Claim();
  // Also sends away the mini top bar that OnCreated brought up.
  void Hide() override;
  NamePopups GetNamePopup() const override { return NamePopups::UICupcakePupup; }

  Bound<Node> btnClaim{this, "btnClaim"};

 private:
  void OnCreated() override;
  void Refresh();
  // Opens the shop instead if gems are short.
  void BuyTime();

  Bound<Node> btnFinish{this, "btnFinish"};
  Bound<Node> batch{this, "batch"};
  Bound<Node> rays{this, "rays"};
  Bound<ProgressBar> progress{this, "progress"};
  Bound<TextStyle> txtTime{this, "txtTime"};
  Bound<TextStyle> txtCount{this, "txtCount"};
  Bound<TextStyle> txtPrice{this, "txtPrice"};
  Handler onClaim{this, "Claim", &UICupcakePupup::Claim};
  Handler onBuyTime{this, "BuyTime", &UICupcakePupup::BuyTime};
};

}  // namespace game
