/*
 * Shows the help one page at a time, starting with the first. ShowTab activates the chosen page
 * and recolours the buttons; a page that becomes active fills in its combo bonuses and scrolls to
 * its top.
 */
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/setting/Rewards.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// How to play, a page for each tab.
class Help final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::Help; }

  void Hide() override {
    AudioManage::PlayButtonClose();
    PopupBase::Hide();
  }

 private:
  void OnEnabled() override { ShowTab(0); }

  void ShowTab(int indextab) {
    AudioManage::PlayButtonNormalClick();
    // The pages set the count, so btnTab needs at least as many entries as AllTab.
    for (int tab = 0; tab < AllTab.Size(); ++tab) {
      AllTab[tab]->SetActive(tab == indextab);
      btnTab[tab]->SetSprite(tab == indextab ? "ui/button-gold" : "ui/button-blue");
    }
  }

  BoundList<Image> btnTab{this, "btnTab"};
  BoundList<Node> AllTab{this, "AllTab"};
  Handler onTab{this, "ShowTab", &Help::ShowTab};
};
REGISTER_COMPONENT(Help);

/// One page of the help. It always opens at its top.
class HelpTab final : public Component {
 private:
  void OnEnabled() override {
    constexpr int kShortestCombo = 3;
    int length = kShortestCombo;
    for (const auto& bonus : TextmeshCoinCombo) {
      // The first label shows CoinCombo[3], the second CoinCombo[4]; with four labels the table
      // must reach index 6.
      bonus->SetText(fmt::format("+{}", GameSetting::CoinCombo[length++]));
    }
    GetNode().Require<ScrollView>().ScrollTo(Vec2{0});
  }

  BoundList<Label> TextmeshCoinCombo{this, "TextmeshCoinCombo"};  ///< Only on the combos' page.
};
REGISTER_COMPONENT(HelpTab);

}  // namespace game
