#pragma once

#include "game/core/RunValue.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Reminds a player who is turning an offer down of the season-pass points at stake.
class DontGiveUp final : public PopupBase {
 public:
  /// The points; set before it opens.
  static inline int& ValueContent = RunValue(0);

  NamePopups GetNamePopup() const override { return NamePopups::DontGiveUp; }
  /// Gives up after all.
  void Hide() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void KeepPlay();
  void Leave();

  Bound<TextStyle> txtSore{this, "txtSore"};
  Handler onKeepPlay{this, "KeepPlay", &DontGiveUp::KeepPlay};
};

}  // namespace game
