/*
 * Fills one row of the achievement list from its table entry and the stored score, and runs the
 * claim of its tier. InitData copies the entry into the row, and CheckData then chooses between
 * the tier in progress and the completed look from levelDone. A tap records the new tier and pays
 * the gems at once, and Reveal waits for the reward box to go before the row moves on. A row with
 * tiers left slides to its next one, while a completed row shrinks and asks the popup to re-sort.
 */
#include "game/events/AchievementItem.h"

#include "engine/assets/Resources.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/AchievementControl.h"
#include "game/rewards/BoxReward2020.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(AchievementItem);

namespace {

constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V"};
constexpr float kSlideSeconds = 0.5f;
constexpr float kOffLeft = -700;
constexpr float kOffRight = 1000;
constexpr float kResortDelay = 1;
constexpr Sound kMedalWon{"medal_won"};

DataAchievement& Store() { return DataManager::GetInstance().GetDataAchievement(); }

// Searches by id because a row number goes stale with each re-sort. The result points into the
// table's own list, so use it at once and don't keep it across a wait. Null when no entry has the
// id.
const AchievementObj* EntryOf(int id) {
  const auto& list = ConnectDB::ListAchivementObj;
  const auto found = std::ranges::find(list, id, &AchievementObj::archivnetType);
  return found == list.end() ? nullptr : &*found;
}

/// The "b" terms of one achievement were written after its first ones.
std::string Term(const char* stem, int id) {
  // Term("AchieName", 3) gives "Achievement/AchieName3", while id 11 gives
  // "Achievement/AchieName11b".
  return fmt::format("Achievement/{}{}{}", stem, id, id == 11 ? "b" : "");
}

}  // namespace

void AchievementItem::InitData(int index) {
  const auto& list = ConnectDB::ListAchivementObj;
  if (index < 0 || index >= std::ssize(list)) return;
  const AchievementObj& entry = list[index];
  shownAt = index;
  // Puts back what an earlier look or slide may have changed, so a row that is filled again starts
  // centred, at full size and unclaimed.
  textCompletedNomal->SetActive(false);
  btnClaim->SetActive(false);
  process->GetNode().SetActive(true);
  isClaim = false;
  isComplete = false;
  slide->position.x = 0;
  slide->SetScale(1);

  archivnetType = entry.archivnetType;
  GetNode().name = fmt::format("achievement{}", archivnetType);  // For finding it among the rows.
  name = Term("AchieName", archivnetType);
  for (int tier = 0; tier < std::ssize(content); ++tier) {
    // All five texts are translated here with their own goals, so a later change of tier only has
    // to pick another index.
    content[tier] = Localisation::Translate(Term("AchieContent", archivnetType),
                                            {{"0", std::to_string(entry.level[tier])}});
  }
  level = entry.level;
  rewards = entry.reward;
  numAchievement = entry.numberAchie;
  scoreCurrent = Store().GetScoreAchiment(archivnetType);
  levelDone = entry.levelDone;
  CheckData();
}

void AchievementItem::CheckData() {
  isClaim = false;
  // levelDone indexes the goals, texts, rewards and numerals below. A value equal to the size
  // passes, since it means that every tier is claimed and is caught before any of them is indexed.
  if (levelDone < 0 || levelDone > std::ssize(level)) return;
  ShowTiers();
  if (levelDone == std::ssize(level) || levelDone >= numAchievement) {
    // Shows the last claimed tier: 5 done gives index 4, "V". The max keeps 0 done, on an entry
    // without tiers, from indexing -1.
    return SetCompleted(kNumerals[std::max(levelDone, 1) - 1]);
  }
  SetUI(level[levelDone], kNumerals[levelDone]);
}

void AchievementItem::ShowTiers() {
  for (int tier = 0; tier < std::ssize(tiers); ++tier) {
    tiers[tier]->SetActive(tier < numAchievement);
    tiers[tier]->SetSprite(
        Resources::LoadSprite(tier < levelDone ? "events/tier-reached" : "events/tier-ahead"));
  }
}

void AchievementItem::SetUI(int score, const char* numeral) {
  Bg->SetSprite(Resources::LoadSprite("ui/inset-light"));
  txtNameNomal->SetTerm(name, {{"0", numeral}});
  txtContentNomal->ChangeContent(content[levelDone]);
  process->GetNode().SetActive(true);
  // The counter goes on past the goal; "30/3" would read as a mistake.
  txtProcessNomal->ChangeContent(fmt::format("{}/{}", std::min(scoreCurrent, score), score));
  // A score of 3 towards 12 fills a quarter of the bar. The max keeps a goal of 0 from dividing by
  // zero.
  process->SetValue(static_cast<float>(scoreCurrent) / std::max(score, 1));
  textCompletedNomal->SetActive(false);
  btnClaim->SetActive(true);
  reward->SetActive(true);
  txtReward->ChangeContent(rewards[levelDone]);
  // Drives the button, cup and glow below, and is also what ClickBtnClaim checks before it pays.
  isClaimActive = scoreCurrent >= score;
  btnClaim->interactable = isClaimActive;
  btnClaimFace->SetSprite(
      Resources::LoadSprite(isClaimActive ? "ui/button-green" : "ui/button-grey"));
  txtClaimNomal->ChangeStyleText(isClaimActive ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
  iconCup->SetSprite(Resources::LoadSprite(isClaimActive ? "events/cup" : "events/cup-off"));
  glow->SetActive(isClaimActive);
}

void AchievementItem::SetCompleted(const char* numeral) {
  Bg->SetSprite(Resources::LoadSprite("ui/inset"));
  iconCup->SetSprite(Resources::LoadSprite("events/cup"));
  txtNameNomal->SetTerm(name, {{"0", numeral}});
  // The same index as the numeral that CheckData passes in, so the text and the name speak of the
  // same tier.
  txtContentNomal->ChangeContent(content[std::max(levelDone, 1) - 1]);
  textCompletedNomal->SetActive(true);
  textCompletedNomal->SetTerm("AchievementCompleted");
  btnClaim->SetActive(false);
  reward->SetActive(false);
  glow->SetActive(false);
  isComplete = true;
  process->SetValue(1);
  process->GetNode().SetActive(false);
}

void AchievementItem::ClickBtnClaim() {
  // Ignores a tap while a reward box is open, while an earlier claim is still being shown, or
  // before the goal is reached. CheckData clears isClaim once the row is redrawn.
  if (BoxReward2020::Instance || isClaim || !isClaimActive) return;
  isClaim = true;
  // Read before levelDone moves on; afterwards the same index would give the next tier's gems, or
  // run past the end after the fifth tier.
  rewardClaim = rewards[levelDone];
  ++levelDone;
  isComplete = levelDone >= numAchievement;
  // The tier is recorded and the gems are paid before anything is animated, so the steps after
  // this only show a claim that already counts.
  Store().SetLevelDoneAchiment(archivnetType, levelDone);
  GameSetting::UpdateCoinGemEffect("Achievement", "Reward_Achievement", 0, rewardClaim, true);
  kMedalWon();
  UIController::InitMiniTopbar(false, true, false, false);
  BoxReward2020::Reveal({{REWARD_TYPE::Gems, rewardClaim}});
  isClaimActive = false;
  btnClaim->interactable = false;
  StartRoutine(Reveal());
}

Routine AchievementItem::Reveal() {
  co_await Until([] { return !BoxReward2020::Instance; });
  // The score may have moved since InitData read it, and the next tier is judged by it.
  scoreCurrent = Store().GetScoreAchiment(archivnetType);
  if (isComplete) {
    CheckData();
    co_await AnimResort();
  } else {
    // ClickBtnClaim has already advanced levelDone, so this passes the goal of the next tier, not
    // of the one just claimed.
    co_await AnimItemNormal(level[levelDone]);
  }
}

// The claimed tier slides off to the left, and the next one comes in from the right.
Routine AchievementItem::AnimItemNormal(int scoreNext) {
  co_await Tween(slide).MoveX(kOffLeft, kSlideSeconds);
  // Hidden at scale 0 while it jumps from -700 to 1000 and is redrawn, so neither the jump nor the
  // change of text is seen.
  slide->SetScale(0);
  slide->position.x = kOffRight;
  CheckData();
  slide->SetScale(1);
  co_await Tween(slide).MoveX(0, kSlideSeconds);
  const Ref<AchievementControl> popup = AchievementControl::intance;
  if (!popup) co_return;
  popup->CheckNumAchieCanClaim();
  // Once this tier waits for play again, a claimable achievement under it rises above it.
  const bool waits = scoreCurrent < scoreNext && levelDone < numAchievement;
  const Ref<ScrollAchi> list = ScrollAchi::intance;
  // Looks at the row directly below. With no list or no such row, next stays null and the row
  // keeps its place.
  const AchievementItem* next = list ? list->RowAt(shownAt + 1) : nullptr;
  const AchievementObj* below = next ? EntryOf(next->Id()) : nullptr;
  const bool claimableBelow = below && below->percentDone >= 1;
  if (waits && popup->numAchieisActive > 0 && claimableBelow) co_await AnimResort();
}

Routine AchievementItem::AnimResort() {
  co_await Seconds(kResortDelay);
  co_await Tween(slide).Scale(0, kSlideSeconds);
  // Back to full size and redrawn before the popup re-sorts, so that the row isn't left shrunk to
  // nothing.
  slide->SetScale(1);
  CheckData();
  if (const Ref<AchievementControl> popup = AchievementControl::intance) popup->Resort();
}

}  // namespace game
