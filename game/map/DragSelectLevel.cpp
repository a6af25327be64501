/*
 * Draws one level of the map from the save and answers its tap. SetLevel has to give the number
 * first, since Refresh and the tap look everything up by it. A tap leads to the gate, to a
 * refusing shake, or through the heart check to a chosen stage and its screen. Ceremonies uses
 * ShowNewStars and the two marks to animate what Refresh has already put on show.
 */
#include "game/map/DragSelectLevel.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/Tutorials.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/map/NameRoom.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(DragSelectLevel);

namespace {

using namespace GameSetting;
using Gates::StarsOf;

/// How high the pin hops, in its own units.
constexpr float kPinHop = 14;

// The order decides: a locked level is never gold, and a current level with all its stars is gold
// rather than blue.
std::string_view DiscOf(int level) {
  if (!Gates::IsPlayable(level)) return "map/level-locked";
  if (StarsOf(level) == GameData::kLastStage) return "map/level-gold";
  return level == Gates::CurrentLevel() ? "map/level-blue" : "map/level-pink";
}

}  // namespace

void DragSelectLevel::SetLevel(int number) {
  level = number;
  GetNode().name = fmt::format("Level{}", level);
  txtLevel->SetText(std::to_string(level));
}

void DragSelectLevel::Refresh() {
  const bool isPlayable = Gates::IsPlayable(level);
  disc->SetSprite(DiscOf(level));
  txtLevel->SetLook(isPlayable ? "Outlined" : "ButtonGrey");
  starRow->SetActive(isPlayable);
  for (int star = 0; star < stars.Size(); ++star) stars[star]->SetActive(star < StarsOf(level));
  current->SetActive(isPlayable && level == Gates::CurrentLevel() &&
                     StarsOf(level) < GameData::kLastStage);

  // The save already has the key or card of the last win. Its mark stays visible while the flag is
  // set, so that there is something to fly to the counter.
  const bool wasPlayed = level == Num_LevelsTmp;
  keyMark->SetActive(isPlayable && (!CheckKeyDone(IDWorldMap, level) || (wasPlayed && isShowKey)));
  cardMark->SetActive(isPlayable &&
                      (!CheckCardDone(IDWorldMap, level) || (wasPlayed && isShowCard)));
}

// The hop is turned into world units, so a pin drawn at half scale adds 7 and not 14. It is added
// above and below, whichever way the pin's axis points.
Rect DragSelectLevel::Room() const {
  const Rect room = ShownBounds(GetNode(), &*halo);
  if (!pin->IsActive()) return room;
  const float hop = std::abs(pin->ToWorld().Direction({0, kPinHop}).y);
  const Rect hopping = ShownBounds(*pin);
  return room.Union({hopping.min - Vec2{0, hop}, hopping.max + Vec2{0, hop}});
}

void DragSelectLevel::ClickButton() {
  if (isTapingLandmark || LevelEntry::IsScreenOpen()) return;
  if (!Gates::IsPlayable(level)) {
    // The first level behind a gate is locked, but once the player has reached it a tap goes to
    // the gate instead of being refused.
    if (level == Gates::Next() && Gates::IsReached()) return LevelEntry::KnockAtGate();
    AudioManage::PlayShowError();
    // Finishes a shake that is still running, so quick taps do not start the next one from a
    // tilted disc.
    Tween(disc).CompleteAll();
    Tween(disc).PunchRotation(14, 0.4f);
    return;
  }
  AudioManage::PlayLvBtnClick();
  auto& record = ManageLevel::UserinteractSelectLevel;
  // A record with exactly one entry is kept as it is; an empty or longer one is replaced.
  if (record.size() != 1) record = {"ClickButton"};
  NumLevelClick = level;
  // Has to precede SelectStage, so that a refusal leaves the chosen stage alone.
  if (!LevelEntry::RequireHeart()) return;

  SelectStage(NextStageOf(IDWorldMap, level));
  IsBonusLevel = false;
  // The lesson opens in place of the level screen, on a level that already has a star. If its
  // popup does not exist, the level screen opens as usual.
  const bool explainsReplay = StarsOf(level) > 0 && !HasTutorial(PlayerPrefKey::TUTORIAL_REPLAY) &&
                              UIController::InitTutorialReplayPopup.Exists();
  if (explainsReplay) {
    UIController::InitTutorialReplayPopup();
  } else {
    UIController::InitLevelScreen();
  }
}

void DragSelectLevel::InitStarAnim(std::string_view nameAnim, bool /*loop*/) {
  current->SetActive(nameAnim == "Blue" && level == Gates::CurrentLevel());
}

// Raises progress but never lowers it, then moves the gate on group by group. If groups had five
// levels, a gate at 6 would go to 11 and 16 for level 12.
void DragSelectLevel::UnlockCheat() {
  if (GameData::OnGetLevel() < level) GameData::OnSetLevelUnlock(IDWorldMap, level);
  while (Gates::Next() && *Gates::Next() <= level) {
    SetKeyUnlock(GetKeyUnlock() + GameData::kLevelsPerGroup);
  }
  Refresh();
}

// With two stars won, only the second lands; with all set, each one does, in turn. They are shrunk
// to nothing before the wait, or they would be seen before landing.
Routine DragSelectLevel::ShowNewStars(bool all) {
  const int won = StarsOf(level);
  const int first = all ? 0 : std::max(won - 1, 0);
  for (int star = first; star < won; ++star) stars[star]->SetScale(0);
  co_await Seconds(0.7f);  // The scene's cover is still fading.
  for (int star = first; star < won; ++star) {
    stars[star]->SetScale(4);
    co_await Tween(stars[star]).Scale(1, 0.25f).Ease(Ease::InQuad);
    AudioManage::PlayClickLike();
    Instantiate("Map/Burst", stars[star].Get());
  }
  co_await Tween(disc).PunchScale(Vec2{0.2f}, 0.3f);
}

}  // namespace game
