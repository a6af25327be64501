/*
 * Keeps two balance labels in step with the player's coins and gems. They are set at once when the
 * page is enabled and count for a second after each balance change.
 */
#include "engine/text/Label.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/util/GameSupportUI.h"
#include "game/ui/text/TextStyle.h"

namespace game {

/// A page of boost rows over the player's balances. Nothing in the game opens it.
class BoostShopController final : public Component {
  void OnCreated() override {
    Signals().balancesChanged.Add(this, [this] { UpdateCoinGemShop(1); });
  }
  void OnEnabled() override { UpdateCoinGemShop(0); }

  void UpdateCoinGemShop(float seconds) {
    CountTo(txtCoins->GetLabel(), GameConstan::GetCoin(), seconds);
    CountTo(txtGems->GetLabel(), GameConstan::GetGem(), seconds);
  }

  static void CountTo(Label& label, int balance, float seconds) {
    // Counting starts from the number on the label, or from 0 if the text is no number.
    GameSupportUI::OnPlayCountEffect(ToInt(label.Text()).value_or(0), balance, seconds, label);
  }

  void closeButton() {
    SetActive(false);
    // Without a level exit registered, closing only hides the page.
    if (const Ref<LevelExit> level = Signals().levelExit) level->CheckBackMap();
  }

  Bound<TextStyle> txtCoins{this, "txtCoins"};
  Bound<TextStyle> txtGems{this, "txtGems"};
  Handler onClose{this, "closeButton", &BoostShopController::closeButton};
};

REGISTER_COMPONENT(BoostShopController);

}  // namespace game
