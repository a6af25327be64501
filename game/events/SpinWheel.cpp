/*
 * Draws a prize by weighted odds, turns the wheel to it and hands it over. DoSpin and
 * DoSpinConvert pay for a spin and end in RandomReward, which settles the prize before anything
 * moves. The turn then leads to ShowStep2, the player's claim to Clam, and the end of the prize's
 * flight to Arrive. The flag `spinning` holds from the draw until Arrive, keeping out a second
 * spin and the close in between. `index` carries the drawn segment from one stage to the next.
 * UpdateUI shows how the next spin will be paid, testing the sources in the order that DoSpin uses
 * them.
 */
#include "game/events/SpinWheel.h"

#include <numeric>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "engine/text/Phrase.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/core/Common.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Services.h"
#include "game/data/events/SpinWheelRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/TopBarMap.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(SpinWheel);

namespace {

using namespace PlayerPrefKey;
using namespace SpinWheelRules;
using enum REWARD_TYPE;

constexpr char kVideoPlacement[] = "SpinWheel";
constexpr char kSpendReason[] = "SPIN_WHEEL";
constexpr char kPrizeReason[] = "Spinwheel_Reward";
constexpr float kTurnSeconds = 6;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandedCopySeconds = 1;
constexpr float kLandedScale = 0.4f;
constexpr float kPopStep = 0.2f;
constexpr float kPrizeRise = 69;
constexpr float kRaySeconds = 18;
constexpr float kBlinkSeconds = 0.5f;
// Places in kWheel, so they have to follow if its rows move. Unlocked tests segments 3 and 4 by
// number and depends on the same order.
constexpr int kGemSegment = 0, kHeartSegment = 7;

/// What each segment gives, and where the wheel stops to put it under the pointer: several turns
/// clockwise, ending on the segment's place.
struct Segment {
  REWARD_TYPE type;
  // Eight places 45 degrees apart, not in the order of the rows. For segment 0, -2815 is seven
  // full turns (-2520) and then -295; for segment 3, -3130 is eight turns (-2880) and then -250.
  float stopAngle;
  std::string_view name;  ///< How analytics names the prize when it is not coins or gems.
};
// The row number is the segment's index everywhere: in the odds, the amounts, the labels on the
// wheel, and the prize objects, texts and icons bound in the scene. Reordering the rows means
// reordering all of those.
constexpr Segment kWheel[SpinWheel::kSegments] = {
    {Gems, -2815, ""},
    {Gems, -2995, ""},
    {Coins, -2905, ""},
    {SupperCook, -3130, "SupperCook"},
    {DoubleCoins, -3040, "DoubleCoins"},
    {FastCooking, -2950, "FastCooking"},
    {FastServe, -2860, "FastServe"},
    {HeartIntiny, -3085, "HeartIntiny"},
};

// The pack tables count segments from 1, hence the shift; Odds reads its table in the same way.
int Amount(int segment) { return Common::SpinRewardPack[segment + 1]; }
/// A segment whose boost the player has not met yet is not on offer.
bool Unlocked(int segment) {
  // Only the two boosts tested here depend on the level; the other segments are on offer from the
  // start.
  const int level = GameSetting::Num_Levels;
  if (segment == 3) return level >= GameSetting::lvUnlockBoost[BoostNumber(BOOST_TYPE::BOOST1)];
  if (segment == 4) return level >= GameSetting::lvUnlockBoost[BoostNumber(BOOST_TYPE::BOOST3)];
  return true;
}

void ShowCount(TextStyle& label, int left, int of) {
  label.SetPhrase(Phrase{"Free"}.Then(fmt::format(" ({}/{})", left, of)));
  label.GetNode().SetActive(true);
}

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }

}  // namespace

// With 10 in the table for each of segments 1 to 7, segment 0 gets 30. If 3 and 4 are locked they
// drop to 0 afterwards, so their 20 does not go to the gems: the sum becomes 80, and SegmentOfRoll
// stretches the roll over it.
std::array<int, SpinWheel::kSegments> SpinWheel::Odds() {
  std::array<int, kSegments> odds{};
  int rest = 100;
  for (int segment = kSegments - 1; segment >= 1; --segment) {
    // A negative entry counts as 0; otherwise it would raise the share left for segment 0.
    odds[segment] = std::max(Common::SpinPack[segment + 1], 0);
    rest -= odds[segment];
  }
  odds[0] = std::max(rest, 0);  // The first gems take whatever the others leave.
  for (int segment = 0; segment < kSegments; ++segment) {
    if (!Unlocked(segment)) odds[segment] = 0;
  }
  return odds;
}

// The bands are laid from the top of the roll down, the last segment highest. A segment that is
// not on offer keeps no band, so that a roll always lands: drawing again until an unlocked band
// comes up would never end when only locked segments have odds.
int SpinWheel::SegmentOfRoll(int roll) {
  const std::array<int, kSegments> odds = Odds();
  int top = std::accumulate(odds.begin(), odds.end(), 0);
  // Nothing on offer has any odds, so the first gems are the fallback.
  if (top <= 0) return kGemSegment;
  roll = std::clamp(roll, 1, 100);
  // Rounding up matters at the low end: with a sum of 80, a roll of 1 gives 1 and not 0, which
  // would lie below every band.
  const int scaled = (roll * top + 99) / 100;  // 1 to 100 onto 1 to the sum of the odds.
  // `top` becomes the upper edge of the bands still below. With odds of 30 for segment 0, 10 for
  // the others and 3 and 4 locked, a roll of 50 scales to 40; the edges go 70, 60, 50, 50, 50, 40,
  // 30, and 40 first exceeds 30 at segment 1. A band of 0 leaves the edge where it was and cannot
  // be hit.
  for (int segment = kSegments - 1; segment >= 1; --segment) {
    top -= odds[segment];
    if (scaled > top) return segment;
  }
  return kGemSegment;
}

void SpinWheel::OnCreated() {
  if (!Instance) Instance = this;
  Ref<CoinShortfall>& asker = ConvertCoinToGem::Asker(ConvertCoinToGem::kSpin);
  // Registers this wheel as the one that pays a converted spin, through PayConverted, unless
  // another is already there.
  if (!asker) asker = {this, Lifetime()};
  ConnectDB::LoadSpinWheelReward();
  CheckLasttimewatchAdsSpin();
  if (!MiniTopbar::Instance && GameSetting::STATUSGAME == STATUSGAME::SceneDecorate) {
    UIController::InitMiniTopbar(true, true, true, true);
  }
}

void SpinWheel::OnDestroyed() {
  if (Instance.Get() == this) Instance = nullptr;
  // RandomReward stops the music and Arrive resumes it; a wheel destroyed between the two has to
  // resume it here.
  if (spinning) AudioManage::ResumeMusic();
}

void SpinWheel::OnEnabled() {
  GameSetting::CheckLastTimeLogin();
  randRatio = 0;
  index = 0;
  UpdateUI();
  // The scene may bind fewer labels than there are segments, so the shorter count ends the loop.
  for (int segment = 0; segment < std::min<int>(kSegments, std::ssize(txtSpin)); ++segment) {
    // The hearts' segment reads "1", for one prize of them, whatever their minutes.
    const int shown = segment == kHeartSegment ? 1 : Amount(segment);
    txtSpin[segment]->ChangeContent(std::to_string(shown));
  }
  HideAllRewards();
  // Close sends the matching ShowNavi.
  EventDispatcher::Dispatch(EventName::HideNavi);
  for (Node* light : {rays.Get(), prizeRays.Get()}) {
    Tween(light)
        .Rotate(-360, kRaySeconds)
        .Ease(Ease::Linear)
        .Loops(kForever, LoopType::Incremental);
  }
  StartRoutine(BlinkBulbs());
}

// Every other bulb lights in turn; they run twice as fast while the wheel turns.
Routine SpinWheel::BlinkBulbs() {
  for (int beat = 0;; ++beat) {
    // On even beats bulbs 0, 2, 4 are lit, on odd beats 1, 3, 5.
    for (int k = 0; k < std::ssize(bulb); ++k) bulb[k]->SetActive((k + beat) % 2 == 0);
    co_await RealSeconds(spinning ? kBlinkSeconds / 2 : kBlinkSeconds);
  }
}

void SpinWheel::UpdateUI() {
  objGroupButton->SetActive(true);
  // Cleared first, so that only the branch offering a video leaves it set; DoSpin relies on it to
  // know what the player saw.
  showsVideo = false;
  btnSpin->interactable = !spinning;
  if (FreeLeft()) {
    ShowCount(*txtFree, GameSetting::maxFreeSpin - UsedFree(), GameSetting::maxFreeSpin);
    objSpinCoins->SetActive(false);
    imgBtnSpin->SetSprite(Resources::LoadSprite("ui/button-green"));
    return;
  }
  if (VideoSpinsLeft()) {
    ShowCount(*txtFree, GameSetting::AdsSpin - UsedOfVideo(), GameSetting::AdsSpin);
    objSpinCoins->SetActive(false);
    imgBtnSpin->SetSprite(Resources::LoadSprite("ui/button-green"));
    return;
  }
  txtFree->GetNode().SetActive(false);
  // Without a connection no video can be offered, and the button falls through to the gem price.
  if (!VideoRunning() && GameConstan::HasInternet()) {
    objSpinCoins->SetActive(true);
    imgIconbtnSpin->SetSprite(Resources::LoadSprite("ui/video"));
    imgBtnSpin->SetSprite(Resources::LoadSprite("ui/button-blue"));
    txtCoins->SetTerm("Spin_watch_ads_free");
    txtCoins->ChangeStyleText(TYPE_TEXT::ButtonBlue);
    showsVideo = true;
    return;
  }
  ShowGemPrice();
}

void SpinWheel::ShowGemPrice() {
  objSpinCoins->SetActive(true);
  imgIconbtnSpin->SetSprite(Resources::LoadSprite("ui/gem"));
  imgBtnSpin->SetSprite(Resources::LoadSprite("ui/button-gold"));
  txtCoins->ChangeContent(std::to_string(Common::SpinWheelGems));
  txtCoins->ChangeStyleText(TYPE_TEXT::ButtonYellow);
}

void SpinWheel::DoSpin() {
  // Each source is tried in turn: free spins, spins earned by a video, a new video, then gems.
  // Spins are counted as used before the draw, so leaving during the turn does not give one back.
  if (spinning) return;
  AudioManage::PlayButtonNormalClick();
  GetNode().rotation = 0;
  HideAllRewards();
  if (FreeLeft()) {
    Prefs::SetInt(FREE_SPIN, UsedFree() + 1);
    return RandomReward();
  }
  if (VideoSpinsLeft()) {
    Prefs::SetInt(ADS_SPIN_QUANTITY, UsedOfVideo() + 1);
    return RandomReward();
  }
  const DateTime now = WallClock::UtcNow();
  const bool videoDue = !VideoRunning() || now - VideoTime().value_or(WallClock::Now()) >=
                                               TimeSpan::FromHours(kVideoHours);
  // Watching does not turn the wheel by itself; it refills the video spins, and the player taps
  // again.
  if (videoDue && GameConstan::HasInternet()) return OnclickBtnWatchAds();
  // The connection went after the button had offered a video. Redrawing it shows the gem price
  // first, rather than charging gems for a tap on a video button.
  if (videoDue && showsVideo) {
    Log::Error("Case mat mang nhug van hien Video ");
    return UpdateUI();
  }
  // Too few gems opens the shop and ends here, with nothing spent and no draw made.
  if (GameConstan::GetGem() < Common::SpinWheelGems) {
    return UIController::InitShopAI(Common::SpinWheelGems);
  }
  GameConstan::AddGem(kSpendReason, "", "Spin", -Common::SpinWheelGems, false);
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  RandomReward();
}

// Leaves the free and video counts alone: the price is the whole coin balance of the current
// world, taken as world 1 at the lowest, plus exactly the gems passed in.
void SpinWheel::DoSpinConvert(int gems) {
  if (spinning) return;
  AudioManage::PlayButtonNormalClick();
  HideAllRewards();
  const int world = std::max(GameSetting::IDWorldMap, 1);
  const char* detail = "Quay_Spin_convert_gem";
  GameConstan::AddCoin(kSpendReason, "Quay_Spin", detail, -GameConstan::GetCoin(true, world), false,
                       true, world);
  GameConstan::AddGem(kSpendReason, "Quay_Spin", detail, -gems, false);
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  RandomReward();
}

void SpinWheel::RandomReward() {
  // Set before anything else, since DoSpin, DoSpinConvert and Close all test it.
  spinning = true;
  GameSetting::AddScoreDailyTask(11, 1);
  objGroupButton->SetActive(false);
  GetNode().rotation = 0;
  AudioManage::StopMusic();
  btnClose->SetActive(false);

  randRatio = Random::Range(1, 101);
  // The prize is fixed here; the animation only travels to it. SegmentOfRoll clamps the roll to 1
  // to 100.
  index = SegmentOfRoll(randRatio);
  const REWARD_TYPE type = kWheel[index].type;
  if (IsBoost(type) || type == HeartIntiny) {
    Tracking(kWheel[index].name);
  } else {
    // Coins and gems are reported by amount, so 50 coins become "50Coins"; the other prizes go by
    // their name in kWheel.
    Tracking(fmt::format("{}{}", Amount(index), type == Coins ? "Coins" : "Gems"));
  }

  _audioSource->Play();
  // The stop angles are measured from zero, so the wheel must start there and not where the last
  // spin left it.
  Wheel->rotation = 0;
  btnSpin->interactable = false;
  Tween(Wheel)
      .Rotate(kWheel[index].stopAngle, kTurnSeconds)
      .Ease(Ease::OutExpo)
      .IgnoreTimeScale()
      .OnComplete(Weak([this] {
        _audioSource->Stop();
        ShowStep2();
      }));
}

void SpinWheel::Tracking(std::string_view key) {
  GameSetting::SetLevelStartEndGroup(GameSetting::Num_LevelsTmp);
  MyFirebaseTracking::TrackRewardSpinWhell(key, GameSetting::LevelStartGroup,
                                           GameSetting::LevelEndGroup,
                                           GameSetting::IDMapBeforeSpinWhell);
}

// Runs when the wheel has stopped. HideAllRewards switched off the panel and every prize, so the
// panel and this one prize are switched on again here.
void SpinWheel::ShowStep2() {
  PopupRewardIAP->SetActive(true);
  LstObjReward[index]->SetActive(true);
  // A claim hides the icon that it sends off and the button: the next prize brings them back.
  PrizeIcon(index).SetActive(true);
  btnClam->GetNode().SetActive(true);
  btnClam->interactable = true;
  btnOK->SetActive(false);
  const int amount = Amount(index);
  lstTxtReward[index]->ChangeContent(index == kHeartSegment ? fmt::format("+{}m", amount)
                                                            : fmt::format("+{}", amount));
  StartRoutine(OnPlayEffect());
}

Routine SpinWheel::OnPlayEffect() {
  AudioManage::PlayCongrat();
  groupReward->SetActive(true);
  // Place and size are reset because the last prize left the group raised. It then rises and
  // swells to 1.5 in 0.2 seconds and settles to 1 in the next 0.2. Tweens and waits both ignore
  // the game's time scale, so they stay in step.
  groupReward->SetLocalPosition({0, 0});
  groupReward->SetScale(1);
  Tween(groupReward).MoveLocal({0, kPrizeRise}, kPopStep).IgnoreTimeScale();
  Tween(groupReward).Scale(1.5f, kPopStep).IgnoreTimeScale();
  co_await RealSeconds(kPopStep);
  Tween(groupReward).Scale(1, kPopStep).IgnoreTimeScale();
  co_await RealSeconds(kPopStep);
  btnOK->SetActive(true);
}

Node& SpinWheel::PrizeIcon(int segment) const { return prizeIcon[segment]->GetNode(); }

void SpinWheel::Clam() {
  // The button's state makes a claim count once: a second tap during the flight finds it off,
  // although `spinning` is still true.
  if (!spinning || !btnClam->interactable) return;
  AudioManage::PlayButtonNormalClick();
  btnClam->interactable = false;
  btnClam->GetNode().SetActive(false);
  const int segment = index;  // The flight owns its prize, whatever the wheel does next.
  const int amount = Amount(segment);
  const REWARD_TYPE type = kWheel[segment].type;
  lstTxtReward[segment]->ChangeContent("");

  Node& icon = PrizeIcon(segment);
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  // Boosts fly to the backpack, and so does any other prize when there is no top bar to receive
  // it.
  Node* target = btnBackPackFake.Get();
  // Boosts and hearts are added here, before the flight. Coins and gems are not: their amount
  // travels with the flight and is booked by HidenCoinGem on arrival.
  if (IsBoost(type)) {
    Currency().AddBooster(BoostOf(type), amount);
    GameSetting::AddScoreDailyTask(12, 1);
  } else if (type == HeartIntiny) {
    GameConstan::AddInfinityHeart(amount);
    if (bar) target = &bar->imgHeart->GetNode();
  } else if (bar) {
    target = type == Coins ? &bar->imgCoin->GetNode() : &bar->imgGem->GetNode();
  }
  // A copy flies so that the panel's own icon stays in place, merely hidden, for the next time
  // this segment wins.
  Node& copy = Instantiate(icon, &GetNode());
  copy.SetWorldPosition(icon.WorldPosition());
  icon.SetActive(false);
  // It lands on an icon of the bar's size, and waits there a moment before it goes.
  Tween(copy).Scale(kLandedScale, kFlightSeconds).Ease(Ease::InQuad);
  Tween(copy).Opacity(0, kLandedCopySeconds).Delay(kFlightSeconds);
  EffectController::Instance()->MoveReward(
      copy, icon.WorldPosition(), target->WorldPosition(), kFlightSeconds,
      Weak([this, segment, amount] { Arrive(segment, amount); }), true, kLandedCopySeconds);
}

// Only once the prize has landed may the wheel turn again, so a second spin cannot overtake it.
void SpinWheel::Arrive(int segment, int amount) {
  const REWARD_TYPE type = kWheel[segment].type;
  if (type == Gems || type == Coins) {
    if (MiniTopbar::Instance) {
      EventDispatcher::Dispatch(type == Gems ? EventName::AnimGemTopbar
                                             : EventName::AnimCoinTopbar);
    }
    // One of the two amounts is always 0, as a prize is either coins or gems.
    HidenCoinGem(type == Coins ? amount : 0, type == Gems ? amount : 0);
  } else if (IsBoost(type)) {
    HidenBoot();
  } else {
    EventDispatcher::Dispatch(EventName::PlusHeart);
    if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
    HidenHead();
  }
  // Must come before UpdateUI, which takes the spin button's state from it.
  spinning = false;
  UpdateUI();
  btnSpin->interactable = true;
  AudioManage::ResumeMusic();
}

void SpinWheel::HidenCoinGem(int coin, int gem) {
  btnClose->SetActive(true);
  GameSetting::UpdateCoinGemEffect(kPrizeReason, kPrizeReason, coin, gem, true);
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  HideAllRewards();
}

void SpinWheel::HidenBoot() {
  btnClose->SetActive(true);
  HideAllRewards();
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
}

void SpinWheel::HidenHead() {
  btnClose->SetActive(true);
  HideAllRewards();
  if (TopBarMap::Instance) TopBarMap::Instance->TimeImmortalHeart();
}

void SpinWheel::HideAllRewards() {
  for (const Ref<Node>& prize : LstObjReward) prize->SetActive(false);
  groupReward->SetActive(false);
  PopupRewardIAP->SetActive(false);
}

void SpinWheel::OnclickBtnWatchAds() {
  // The reward is given in the callback, not when the video is asked for.
  Videos::Watch(*this, kVideoPlacement, [this] {
    MyFirebaseTracking::TrackAdsSpinWheel();
    RewardAds();
  });
}

void SpinWheel::RewardAds() {
  Prefs::SetString(TIME_SPIN_ADS, WallClock::UtcNow().ToString());
  EventDispatcher::Dispatch(EventName::ChangeActiveNoticeSpin, false);
  // This counts spins used, so 0 hands out the full set: with AdsSpin at 2, the label can read
  // (2/2). The time and the count are both stored before UpdateUI reads them.
  Prefs::SetInt(ADS_SPIN_QUANTITY, 0);
  UpdateUI();
}

void SpinWheel::Close() {
  if (spinning) return;  // The close button is away then; a key must not lose the prize either.
  AudioManage::PlayButtonClose();
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  Hide();
  EventDispatcher::Dispatch(EventName::ShowNavi);
}

}  // namespace game
