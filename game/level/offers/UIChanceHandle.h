#pragma once

#include "game/core/Enums.h"
#include "game/level/offers/ContinueOffer.h"

namespace engine {
class Image;
}

namespace game {

/// The second chance: offers to forgive a broken condition, once in a level.
class UIChanceHandle final : public ContinueOffer {
 public:
  UIChanceHandle();

  /// A type that is no condition changes nothing.
  void OnSetContent(LEVEL_TYPE type);

 private:
  void OnEnabled() override;
  void Resume() override;
  int LoseType() const override;
  void OnRefreshState();

  Bound<TextStyle> txtTitle{this, "txtTitle"};
  Bound<TextStyle> txtContent{this, "txtContent"};
  Bound<Image> imgIcon{this, "imgIcon"};

  LEVEL_TYPE levelType = LEVEL_TYPE::NONE;
};

}  // namespace game
