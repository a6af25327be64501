#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

/// Lists the languages on offer, each under its own name.
class SettingLanguage final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::Language; }

  /// What a tap on a language's button does: shows it from now on and keeps the choice.
  static void Choose(const std::string& name);

 private:
  void OnEnabled() override;
  void ResetButton(int id);
  void MarkCurrent();
  void Close();
  void ShowSample();

  /// One for each language that the game has, in the same order.
  BoundList<Toggle> lstButtonLanguage{this, "btnLanguage"};
  Handler onPick{this, "ResetButton", &SettingLanguage::ResetButton};
  Handler onSample{this, "ShowSample", &SettingLanguage::ShowSample};
  Handler onClose{this, "Close", &SettingLanguage::Close};
};

}  // namespace game
