#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// Explains the bonus level, and closes back to the level screen.
class TutBonusLevel final : public PopupBase {
 public:
  static inline Ref<TutBonusLevel> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::PopupTutBonusLevel; }

 private:
  void OnEnabled() override { Instance = this; }
  void ClickBtnClose();

  Handler onClose{this, "ClickBtnClose", &TutBonusLevel::ClickBtnClose};
};

}  // namespace game
