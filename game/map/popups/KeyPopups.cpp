/*
 * Fills the popups about keys and carries out their buttons. The key bar is set each time a popup
 * with one is enabled, while the level to find and the world's gift are settled once, on creation.
 * Each button hides its popup first, then goes on to a level, a gate or the next world.
 */
#include "game/map/popups/KeyPopups.h"

#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/map/popups/RewardRow.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(FindKey);
REGISTER_COMPONENT(UnlockLevel);
REGISTER_COMPONENT(UnlockNewWorld);

void KeyPopup::OnEnabled() {
  const std::optional<int> gate = Gates::Next();
  const int needed = gate ? Gates::KeysFor(*gate) : GameSetting::maxLevelWorld;
  const int keys = std::min(Gates::Keys(), needed);
  // Keys are capped at what is needed: 12 keys for a gate of 10 show as 10/10 and a full bar, 3 as
  // 3/10 and 0.3. The floor of 1 keeps a need of 0 from dividing by zero.
  keyBar->SetValue(static_cast<float>(keys) / std::max(needed, 1));
  txtKeys->SetText(fmt::format("{}/{}", keys, needed));
}

void FindKey::OnCreated() {
  // Falls back to the current level where no level lacks its key.
  level = Gates::LevelLackingKey().value_or(Gates::CurrentLevel());
  txtWhere->SetTerm("Map/findKeyWhere", {{"LEVEL", std::to_string(level)}});
}

void FindKey::Go() {
  Hide();
  LevelEntry::GoToLevel(level);
}

void UnlockLevel::Unlock() {
  Hide();
  ManageLevel::Instance->OpenGate();
}

void UnlockNewWorld::OnCreated() {
  Instance = this;
  AudioManage::PlayCongrat();
  FillRewardRow(*rewardRow, Gates::CompleteWorld());
  txtNext->SetTerm(GameSetting::IDWorldMap == 2 ? "Map/lastWorldDone" : "Map/worldDone");
}

/// A world already complete gives nothing more, so its picture shows a typical haul.
void UnlockNewWorld::ShowSample() {
  using enum REWARD_TYPE;
  FillRewardRow(*rewardRow, {{Coins, 1000}, {Gems, 20}, {HeartIntiny, 60}, {SupperCook, 1}});
}

void UnlockNewWorld::Hide() {
  // Sent on closing, by whichever way, since Go closes through here too.
  Signals().rewardPaid();
  if (ManageLevel::Instance) ManageLevel::Instance->ReUpdateUI();
  PopupBase::Hide();
}

void UnlockNewWorld::Go() {
  Hide();
  if (GameSetting::IDWorldMap == 1)
    LevelEntry::TravelTo(GameConstan::id_map2, LevelEntry::Via::Road);
}

}  // namespace game
