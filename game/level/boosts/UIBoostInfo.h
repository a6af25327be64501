#pragma once

#include "game/core/RunValue.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// How the boost popup was reached, so that closing it can lead back.
enum class PauseBoostRoute { NONE, PAUSE_OPEN, BOOST_FROM_PAUSE };

/// Explains a boost and sells a pack of it. The level is paused meanwhile.
class UIBoostInfo final : public PopupBase {
 public:
  static inline Ref<UIBoostInfo> Instance;
  static inline auto& userInteractBoostGamepause = RunValue(PauseBoostRoute::NONE);

  void ShowUIBoostInfo();
  void ShowInfoBoost(int number);
  /// Resumes the level, or goes back to the pause screen. It is kept for the next opening.
  void Hide() override;

 private:
  void OnCreated() override { Instance = this; }
  void BuyBoost();
  void Close();

  Bound<TextStyle> txtBoostName{this, "txtBoostName"};
  Bound<TextStyle> txtContent{this, "txtContent"};
  Bound<Image> ImgBoost{this, "ImgBoost"};
  Bound<TextStyle> txtPrice3{this, "txtPrice3"};
  Handler onBuy{this, "BuyBoost", &UIBoostInfo::BuyBoost};
  Handler onClose{this, "Close", &UIBoostInfo::Close};
  Handler onSample{this, "ShowSample", [this] { ShowInfoBoost(4); }};

  int IDBoost = 0;
  bool isOpen = false;
};

}  // namespace game
