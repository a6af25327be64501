/*
 * Shows the bonus button while CheckFullLevel holds, and turns a press on it into a chosen stage
 * and the level screen.
 */
#include "engine/storage/Prefs.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/StageSelection.h"
#include "game/map/LevelEntry.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

/// The end of the last road. A player who has nearly every star finds the bonus level here.
class AnimComingSoon final : public Component {
  static constexpr int kDefaultBonusLevel = 21;

  void OnCreated() override {
    EventDispatcher::AddListener(EventName::ChangeActiveCoomingSoon, this,
                                 &AnimComingSoon::Refresh);
    // The listener hears of later changes only, so the first state is set here.
    Refresh();
  }

  void Refresh() { btnBonus->SetActive(GameSetting::CheckFullLevel()); }

  void Explain() {
    AudioManage::PlayButtonClick();
    UIController::InitComingSoon();
  }

  void PlayBonusLevel() {
    // Comes first, so that a player without a heart changes neither the stored level nor the
    // chosen stage.
    if (!LevelEntry::RequireHeart()) return;
    const int world = GameSetting::IDWorldMap;
    const std::string key = fmt::format("BonusLevelWorld{}", world);
    // A stored 40 in a world of 30 levels becomes 30, and the lower bound keeps the result from
    // falling below 1.
    const int level =
        std::max(GameData::CapLevel(world, Prefs::GetInt(key, kDefaultBonusLevel)), 1);
    Prefs::SetInt(key, level);  // A win counts on from here.
    SelectStage(NextStageOf(world, level));
    // A tap on an ordinary level clears this flag, so it has to be set again for each bonus start,
    // before the level screen opens.
    GameSetting::IsBonusLevel = true;
    UIController::InitLevelScreen();
  }

  Bound<Node> btnBonus{this, "btnBonus"};
  Handler onExplain{this, "Explain", &AnimComingSoon::Explain};
  Handler onBonus{this, "PlayBonusLevel", &AnimComingSoon::PlayBonusLevel};
};

REGISTER_COMPONENT(AnimComingSoon);

}  // namespace game
