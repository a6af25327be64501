#pragma once

#include "engine/time/DateTime.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// A bank that gems fall into, to be broken open for its price once it holds enough.
class PiggyBankManage final : public PopupBase {
 public:
  static inline Ref<PiggyBankManage> Instance;
  static constexpr char GEMPIGGYBANK_COLLECT[] = "GEMPIGGYBANK_COLLECT";
  static constexpr int kUnlockGems = 150;  ///< Before this it cannot be bought.
  static constexpr int kCapacityGems = 1500;
  static constexpr double kHours = 72;  ///< How long a bank stands.

  NamePopups GetNamePopup() const override { return NamePopups::PiggyBankManage; }
  void buyIAP();
  void ClickBtnClose();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void Update() override;
  void ShowPopup();
  void ShowFill();
  void ShowPopupTut();
  void BuyCompletePiggyBank();
  void ShowSample();

  Bound<Node> BG{this, "BG"};
  Bound<TextStyle> txtGemsCollect{this, "txtGemsCollect"}, txtPrice{this, "txtPrice"};
  Bound<TextStyle> txtTimer{this, "txtTimer"}, txtGemUnlock{this, "txtGemUnlock"};
  Bound<TextStyle> txtGemMax{this, "txtGemMax"};
  Bound<Image> imgFill{this, "imgFill"}, btnBuy{this, "btnBuy"};
  Handler onBuy{this, "buyIAP", &PiggyBankManage::buyIAP};
  Handler onClose{this, "ClickBtnClose", &PiggyBankManage::ClickBtnClose};
  Handler onTut{this, "ShowPopupTut", &PiggyBankManage::ShowPopupTut};
  Handler onSample{this, "ShowSample", &PiggyBankManage::ShowSample};
  engine::DateTime timeCount;
  bool holdsBar = false;
};

/// What the piggy bank is, and how it fills.
class PiggyContent final : public PopupBase {
 public:
  static inline Ref<PiggyContent> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::PopupTutPiggy; }
  void ClickBtnClose();

 private:
  void OnEnabled() override { Instance = this; }

  Handler onClose{this, "ClickBtnClose", &PiggyContent::ClickBtnClose};
};

}  // namespace game
