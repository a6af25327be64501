#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// A speech bubble that pops out of something, says one line and goes.
class UIWarningHandle final : public PopupBase {
 public:
  // The layouts.
  static constexpr int kAbove = 1, kBelow = 2, kLargeAbove = 3;

  /// The toast that is showing, for hiding it before opening another.
  static inline Ref<UIWarningHandle> Instance;

  /// Comes out of `objPos`, settles at the local position `endPos` and stays `timeHide` seconds.
  void ShowWarning(int idType, const Node& objPos, std::string_view strContent, Vec2 endPos,
                   float timeHide);

  NamePopups GetNamePopup() const override { return NamePopups::UIWarningHandle; }
  /// Unannounced: no popup waits for a toast.
  void Hide() override;

 private:
  void OnCreated() override;
  void SetUI(int idType);
  void FitBubble();
  void KeepOnScreen(Vec2 endPos);

  Bound<Node> objMain{this, "objMain"};
  Bound<Node> objText{this, "objText"};
  Bound<Node> imgBg{this, "imgBg"};
  Bound<Node> tail{this, "tail"};
  Bound<TextStyle> txtContent{this, "txtContent"};
  Handler onSample{this, "ShowSample", &UIWarningHandle::FitBubble};
  bool completeShow = false;
};

}  // namespace game
