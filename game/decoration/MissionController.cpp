/*
 * Fills the mission popup, pays out its big missions and videos, and takes the player from a
 * mission to its look picker. On creation the mission table is read, up to three unbuilt missions
 * of the current phase become rows, and a tab is shown; each enabling then redraws the big-mission
 * bar. Tapping a row that the player can afford raises FlyingCard, flies a card to it, slides it
 * away and opens the picker, whose opening sends the event that closes this popup. Claims and
 * videos add the reward to the player's balance first and only then reveal it in a box.
 */
#include "game/decoration/MissionController.h"

#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "game/core/BoostType.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Tables.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/TableFile.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationArea.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/PichZoom.h"
#include "game/decoration/SelectOptionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/maphub/TopBarMap.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/promo/FeedbackMail.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Pulses.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ReviewRewardMSB.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(MissionController);
REGISTER_COMPONENT(itemmission);

namespace {

constexpr int kMostRows = 3;
constexpr int kSecondArea = 2;
/// The preview hangs this far above the claim button, in world units.
constexpr float kPreviewRaise = 3;
// Shared by the bar's tween and the delayed label in UpdateUIMSB, so that the percentage changes
// just as the bar stops.
constexpr float kBarSeconds = 0.5f;
constexpr float kLightTurnSeconds = 18;
// With 18 seconds a turn, 200 turns keep the light going for 3600 seconds, an hour.
constexpr int kLightTurns = 200;
/// Daily tasks that every video counts for.
constexpr int kVideoTasks[] = {9, 10};
constexpr float kCardFlightSeconds = 1;
constexpr float kCardLandingScale = 0.5f;
/// How high the card's arc rises above the line from the bar to the row, in canvas units.
constexpr float kCardArc = 160;
constexpr float kRowSlide = 1000;
constexpr float kRowSlideSeconds = 0.5f;

// Without a decoration scene the popup falls back to area 1.
int Area() { return DecorateController::Instance ? DecorateController::Instance->IDDecorate : 1; }

// Only the table's first row is used; null means that the table is empty and no videos are on
// offer.
const AdsDecoMission* TodaysVideos() {
  return GameSetting::_AdsDecoMission.empty() ? nullptr : &GameSetting::_AdsDecoMission.front();
}

StoredInt& VideosWatched() {
  return DataManager::GetInstance().GetDataDecorate().NumAdsDecoMissionWatched;
}

// The share is cut, not rounded: 2 of 3 gives 66%. `need` must not be 0, which UpdateUIMSB ensures
// by raising it to at least 1.
std::string Percent(int done, int need) {
  return fmt::format("{}%", static_cast<int>(static_cast<float>(done) / need * 100));
}

}  // namespace

void MissionController::OnCreated() {
  if (!Instance) Instance = this;
  // OpenPicker sends this event as its last step, and that closes the popup.
  EventDispatcher::AddListener(EventName::ClickbtnDoit, this, &MissionController::EventHide);
  LoadMissions();
  if (DecorateController::Instance) DecorateController::Instance->LoadDataMission();
  // Needs the missions loaded above. SetTab has to follow, since it shows or hides the rows made
  // here and reads showItemAds.
  ChooseRows();
  SetTab(0);
  SetActivebtnUpdate();
  btnContact->SetActive(HasSupportAddress());
  // Picture 1 belongs to the second area, picture 0 to any other.
  for (int index = 0; index < imgAvarDecorate.Size(); ++index) {
    imgAvarDecorate[index]->SetActive(index == (Area() == kSecondArea ? 1 : 0));
  }
}

void MissionController::OnEnabled() { UpdateUIMSB(); }

void MissionController::OnDestroyed() { EventDispatcher::RemoveListeners(this); }

void MissionController::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

void MissionController::ShowSample() {
  // A table that cannot be read leaves the progress empty, so that no mission counts as built.
  processMissions = ConnectDB::ReadTable<std::vector<ProcessMission>>(AreaOf(1).startingProgress)
                        .value_or(std::vector<ProcessMission>{});
  ChooseRows();
  SetTab(0);
}

// Unlike Hide, this plays no closing sound, and it takes an open reward preview down as well.
void MissionController::EventHide() {
  if (ReviewRewardMSB::Instance) ReviewRewardMSB::Instance->Hide();
  PopupBase::Hide();
}

void MissionController::LoadMissions() {
  // A reference to the shared table, so that rows read once are kept there and the next opening
  // skips the read.
  auto& rows = Area() == kSecondArea ? GameSetting::_MissionDecorate2Data
                                     : GameSetting::_MissionDecorateData;
  if (rows.empty()) {
    rows = ConnectDB::ReadTable<ConnectDB::RowsById<MisionData>>(AreaOf(Area()).missions,
                                                                 ConnectDB::HasNoGaps(1))
               .value_or(ConnectDB::RowsById<MisionData>{});
  }
  // Walking the ids from 1 to the size puts Missions in id order, and relies on ids without gaps:
  // with ids 1, 2 and 4 the size is 3 and row 4 would not be reached.
  for (int id = 1; id <= static_cast<int>(rows.size()); ++id) {
    if (const auto row = rows.find(id); row != rows.end()) Missions.push_back(row->second);
  }
}

void MissionController::ChooseRows() {
  const int phase = DecorationProgress::CurrentPhase(processMissions);
  // A finished area gets no rows, and the steps below that set firstDoIt and offer the videos are
  // skipped.
  if (DecorationProgress::IsAreaComplete(processMissions)) {
    Log::Info("The resort's last phase is done");
    return txtRestaurantCompleted->SetActive(true);
  }
  txtRestaurantCompleted->SetActive(false);
  // An object without a progress entry counts as not built.
  const auto isBuilt = [](int id) {
    return std::ranges::any_of(processMissions, [id](const ProcessMission& entry) {
      return entry.ID == id && entry.Builted;
    });
  };
  int open = 0;
  for (const MisionData& mission : Missions) {
    if (mission.Phase != phase || isBuilt(mission.ID)) continue;
    // Counts each unbuilt mission of the phase, also those beyond the three that get a row. With
    // five left, `open` is 5 and three rows are made.
    ++open;
    if (std::ssize(lstItemmissionClone) < kMostRows) CreateRow(mission);
  }
  firstDoIt =
      lstItemmissionClone.empty() ? nullptr : &lstItemmissionClone.front()->btnDoit->GetNode();
  // One mission left in the phase: the videos are then offered under the list too, not only on
  // their own tab.
  if (open == 1 && CanWatchAds()) showItemAds = true;
}

void MissionController::CreateRow(const MisionData& mission) {
  const Ref<DecorateController> scene = DecorateController::Instance;
  // Mission ids start at 1 and the scene's objects at 0, so mission 7 belongs to lstClone[6].
  if (scene && mission.ID >= 1 && mission.ID <= std::ssize(scene->lstClone)) {
    const Ref<itemDecorate>& object = scene->lstClone[mission.ID - 1];
    object->SetActive(true);
    object->UpdateUI();
  }
  auto& row = Instantiate<itemmission>("Prefabs/ItemMission", Viewport.Get());
  // Set before UpdateUI and LoadIcon, which build the title and the picture from it.
  row.ID = mission.ID;
  row.bundlepack = mission.Bundle;
  row.UpdateUI(mission.Content, mission.Card);
  row.LoadIcon();
  lstItemmissionClone.emplace_back(&row);
}

void MissionController::SetTab(int indextab) {
  // Any index other than 1 means the mission list.
  tab = indextab == 1 ? 1 : 0;
  btnToDo->Require<Toggle>().SetOnQuietly(tab == 0);
  btnInbox->Require<Toggle>().SetOnQuietly(tab == 1);
  for (const Ref<itemmission>& row : lstItemmissionClone) row->SetActive(tab == 0);
  for (const Ref<Node>& entry : lstBtnTabInbox) entry->SetActive(tab == 1);
  if (tab == 1) {
    txtRestaurantCompleted->SetActive(false);
    // This may clear showItemAds when the day's videos are used up, so the list tab stops offering
    // them as well.
    UpdateUIbtn();
    itemWatchAds->SetSiblingIndex(0);
    itemWatchAds->SetActive(true);
    return;
  }
  txtRestaurantCompleted->SetActive(lstItemmissionClone.empty());
  // The videos stand under the last mission of a phase, for the player who has run out of cards.
  itemWatchAds->BringToFront();
  itemWatchAds->SetActive(showItemAds);
}

void MissionController::SetActivebtnUpdate() {
  const bool isNewer =
      GameConstan::compareString(platform::Device::AppVersion(), GameSetting::strVersion);
  txtUpdateVersion->SetTerm(isNewer ? "Decorate/update_version" : "Decorate/MissionPage12");
  // The text can announce a version while the button stays hidden, because there must also be an
  // address to open.
  btnUpdateVersion->SetActive(isNewer && !GameConstan::URL_UPDATE().empty());
}

void MissionController::ClickBtnUpdate() {
  AudioManage::PlayButtonClick();
  platform::Links::Open(GameConstan::URL_UPDATE());
}

void MissionController::clickBtnContact() {
  AudioManage::PlayButtonClick();
  if (!GameConstan::HasInternet()) return void(UIController::InitUINoInternetEvent());
  OpenFeedbackMail();
}

// The big missions.

void MissionController::UpdateUIMSB() {
  const Ref<DecorateController> scene = DecorateController::Instance;
  indexCurrentMSB = -1;
  if (scene) {
    const auto& progress = scene->lstProcessMSB;
    // The current big mission is the first one not yet paid out. Its position in the list, counted
    // from 0, is also its key in _MissionBigData.
    const auto current = std::ranges::find(progress, false, &ProcessMissionBig::Rewarded);
    if (current != progress.end()) indexCurrentMSB = static_cast<int>(current - progress.begin());
  }
  const auto row = GameSetting::_MissionBigData.find(indexCurrentMSB);
  // With no scene, nothing left to claim or no table row, the bar stands full and the claim button
  // is hidden.
  if (indexCurrentMSB < 0 || row == GameSetting::_MissionBigData.end()) {
    btnRewardMSB->SetActive(false);
    txtProcessMSB->GetNode().SetLocalPosition({30, txtProcessMSB->GetNode().LocalPosition().y});
    txtProcessMSB->SetText("100%");
    imgBarMSB->SetValue(1);
    return;
  }
  // Reading the flag clears it, so the growth plays once for a build and not again at the next
  // refresh.
  const bool justBuilt = std::exchange(UserinteractMission, false);
  const auto& progress = scene->lstProcessMSB;
  // At least 1, because it divides below.
  const int need = std::max(row->second.CountNeed, 1);
  const int done = progress[indexCurrentMSB].process;
  // The build that filled the last big mission counted for this one: the bar grows from before it.
  const size_t next = indexCurrentMSB + 1;
  // For a need of 4 and 2 done, growth starts the label at 25%, moves the bar from 0.25 to 0.5 and
  // then sets the label to 50%. It takes a next entry still at 0, so the last entry in the list
  // shows its value at once.
  const bool grows = justBuilt && next < progress.size() && progress[next].process == 0 && done > 0;
  const int shown = grows ? done - 1 : done;
  txtProcessMSB->SetText(Percent(shown, need));
  AnimateBar(static_cast<float>(shown) / need, static_cast<float>(done) / need, done >= need);
  const int finalDone = done;
  After(kBarSeconds, [this, finalDone, need] { txtProcessMSB->SetText(Percent(finalDone, need)); });
}

void MissionController::AnimateBar(float from, float to, bool isFull) {
  const auto fill = [this](float value) { imgBarMSB->SetValue(value); };
  // Ignoring the time scale keeps the bar moving even while game time is slowed or stopped.
  Tween().Number(from, to, kBarSeconds, fill).Ease(Ease::Linear).IgnoreTimeScale();
  if (EffectGift* gift = btnRewardMSB->GetNode().GetInChildren<EffectGift>()) {
    gift->SetEnabled(isFull);
  }
  imgLight->SetActive(isFull);
  // UpdateUIMSB can run again while the light turns; without this a second rotation would be laid
  // over the first.
  rotionlight.Kill();
  if (isFull) {
    rotionlight =
        Tween(imgLight).Rotate(-360, kLightTurnSeconds).Ease(Ease::Linear).Loops(kLightTurns);
  }
}

void MissionController::ClaimMSB() {
  // isClick shuts out a second claim while one is handled, so each way out of this method has to
  // reset it.
  if (isClick || FlyingCard) return;
  isClick = true;
  AudioManage::PlayButtonClick();
  const Ref<DecorateController> scene = DecorateController::Instance;
  const auto row = GameSetting::_MissionBigData.find(indexCurrentMSB);
  if (!scene || indexCurrentMSB < 0 || indexCurrentMSB >= std::ssize(scene->lstProcessMSB) ||
      row == GameSetting::_MissionBigData.end()) {
    isClick = false;
    return;
  }
  const MissionBigData& big = row->second;
  const std::pair<int, int> rewards[] = {{big.TypeReward1, big.NumberReward1},
                                         {big.TypeReward2, big.NumberReward2},
                                         {big.TypeReward3, big.NumberReward3}};
  ProcessMissionBig& entry = scene->lstProcessMSB[indexCurrentMSB];
  // Checked against the stored progress, with the same minimum of 1 as the bar. A tap before the
  // goal is reached only previews the rewards.
  const bool isDue = !entry.Rewarded && entry.process >= std::max(big.CountNeed, 1);
  if (isDue) {
    EventDispatcher::Dispatch(EventName::HideNavi);
    UIController::InitMiniTopbar(true, true, true, true);
    for (const auto& [type, number] : rewards)
      RewardMSB(static_cast<REWARD_TYPE>(type), number, true);
    // Marked in the scene's own list before that list is stored; otherwise the stored progress
    // would still show this mission as unpaid.
    entry.Rewarded = true;
    scene->ParseOBjectProcessMSBToJson(scene->lstProcessMSB);
    // The exchange empties Rewards, so that the next claim does not list these prizes again.
    StartRoutine(CreateDataBoxReward(std::exchange(Rewards, {}), true));
  } else {
    for (const auto& [type, number] : rewards)
      RewardMSB(static_cast<REWARD_TYPE>(type), number, false);
    UIController::InitReviewReward(btnRewardMSB->GetNode().WorldPosition() +
                                   Vec2{0, kPreviewRaise});
    StartRoutine(CreateDataBoxReward(std::exchange(ReviewReward, {}), false));
  }
  isClick = false;
}

bool MissionController::RewardMSB(REWARD_TYPE type, int number, bool isReward) {
  using enum REWARD_TYPE;
  // The boosters are one value on its own plus a run of neighbouring enum values, so the order of
  // REWARD_TYPE matters here.
  const bool isBoost = type == SupperCook || (type >= DoubleCoins && type <= EasyCombo);
  if (!isBoost && type != HeartIntiny && type != Coins && type != Gems && type != Card) {
    return false;  // Hearts, the music player, keys and anything newer are not big-mission prizes.
  }
  (isReward ? Rewards : ReviewReward).push_back({type, number});
  // A preview ends here: the reward is listed, but no balance changes.
  if (!isReward) return true;
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  if (type == HeartIntiny) {
    GameConstan::AddInfinityHeart(number);
  } else if (isBoost) {
    currency.AddBooster(BoostOfNumber(static_cast<int>(type)), number);
  } else if (type == Coins) {
    GameConstan::AddCoin("Reward_missionBig", "Reward_missionBig", "Reward_missionBig", number,
                         false);
  } else if (type == Gems) {
    GameConstan::AddGem("Reward_missionBig", "Reward_missionBig", "Reward_missionBig", number,
                        false);
  } else {
    currency.TotalCard += number;
  }
  return true;
}

// The list is taken by value because the routine is suspended and resumed after its caller has
// returned, when a reference could dangle.
Routine MissionController::CreateDataBoxReward(RewardList rewards, bool isReward) {
  if (isReward) {
    if (const Ref<BoxReward2020> box = BoxReward2020::Reveal(rewards)) {
      // The interstitial waits until the player has seen what the big mission paid.
      box->closed.Add(box.Get(), [] {
        // Checked when the box closes, since the player may have left the decoration scene by
        // then.
        if (GameSetting::STATUSGAME == STATUSGAME::SceneDecorate)
          GameSetting::showAdsMisionBigDecorate("Decorate MissionBig");
      });
    }
    co_await NextFrame();
    Hide();
    co_return;
  }
  // The preview was asked for just before this routine started; items can be added only once its
  // instance exists.
  co_await Until([] { return static_cast<bool>(ReviewRewardMSB::Instance); });
  for (const Reward& reward : rewards)
    ReviewRewardMSB::Instance->CreateOneItem(reward.type, reward.amount);
}

// The day's videos.

bool MissionController::CanWatchAds() {
  const AdsDecoMission* videos = TodaysVideos();
  // With NumAds at 5, a video may be watched at counts 0 to 4, and none at 5.
  return videos && VideosWatched() < videos->NumAds;
}

void MissionController::UpdateUIbtn() {
  const bool canWatch = CanWatchAds();
  btnWatchAds->interactable = canWatch;
  watchUsedUp->SetActive(!canWatch);
  // Only ever cleared here; ChooseRows is what sets it.
  if (!canWatch) showItemAds = false;
}

void MissionController::ClickBtnWatch() {
  if (CanWatchAds()) WatchAds();
}

void MissionController::WatchAds() {
  Videos::Watch(*this, "Decorate Mission", [this] {
    MyFirebaseTracking::TrackAdsDecorate();
    RewardAds();
  });
}

void MissionController::RewardAds() {
  // Counted before UpdateUIbtn runs below, so that the button already reflects this video.
  VideosWatched() += 1;
  for (const int task : kVideoTasks) GameSetting::AddScoreDailyTask(task, 1);
  MyFirebaseTracking::CoundAds();
  UpdateUIbtn();
  EventDispatcher::Dispatch(EventName::HideNavi);
  UIController::InitMiniTopbar(true, true, false, true);
  const AdsDecoMission& videos = *TodaysVideos();
  Reward reward;
  // Any draw other than 0 or 1 lands in the default case, so a video always yields exactly one of
  // the three rewards.
  switch (Random::Range(0, 3)) {
    case 0:
      reward = {REWARD_TYPE::Coins, videos.NumType1};
      GameConstan::AddCoin("Reward_Ads_Decomission", "Reward_Ads_Decomission",
                           "Reward_Ads_Decomission", reward.amount, false);
      break;
    case 1:
      reward = {REWARD_TYPE::Gems, videos.NumType2};
      GameConstan::AddGem("Reward_Ads_Decomission", "Reward_Ads_Decomission",
                          "Reward_Ads_Decomission", reward.amount, false);
      break;
    default:
      reward = {REWARD_TYPE::HeartIntiny, videos.NumType3};
      GameConstan::AddInfinityHeart(reward.amount);
      break;
  }
  RewardsAds.push_back(reward);
  BoxReward2020::Reveal(std::exchange(RewardsAds, {}));
}

// A mission of the list.

void itemmission::UpdateUI(const std::string& /*content*/, int Numcard) {
  numberCard = Numcard;
  txtNumberCard->SetText(std::to_string(Numcard));
  // The title comes from the id, not from the table's text: mission 7 of the second area uses
  // "Decorate2/MissionContent7".
  txtHeader->SetTerm(Area() == kSecondArea ? fmt::format("Decorate2/MissionContent{}", ID)
                                           : fmt::format("Decorate/MissionContent{}", ID));
}

void itemmission::LoadIcon() {
  // The lake's pictures come with its archive, which is open while its resort shows.
  if (Area() == kSecondArea && !GameSetting::IsResortBundleOpen()) return;
  // The 2 picks the object's second look, the one the picker also falls back to when none is
  // chosen.
  imgIcon->SetSprite(AreaOf(Area()).Picture(ID, 2));
}

void itemmission::ClickDoit() {
  const Ref<MissionController> list = MissionController::Instance;
  const int cards = DataManager::GetInstance().GetDataCurrency().TotalCard;
  if (!list || list->FlyingCard) return;
  AudioManage::PlayButtonClick();
  // Holding exactly the price is enough. With too few cards the popup gives way to the offer of
  // more.
  if (cards < numberCard) {
    UIController::InitMoreTicket();
    return list->Hide();
  }
  // Raised before the flight and lowered in OpenPicker, so that other rows and the claim button
  // stay shut in between.
  list->FlyingCard = true;
  Ref<Node> card;
  // Without a top bar no card flies, but the row still slides away and the picker opens.
  if (const Ref<TopBarMap> bar = TopBarMap::Instance) {
    bar->ShowCard(cards - numberCard);  // Paid only when a look is confirmed in the picker.
    card = &Instantiate(*list->prefabImgCardEffect, UIController::PopupParent());
    card->SetWorldPosition(bar->imgCard->GetNode().WorldPosition());
    card->SetActive(true);
  }
  StartRoutine(FlyCard(card));
}

Routine itemmission::FlyCard(Ref<Node> card) {
  if (card) {
    const Vec2 to = imgCard->GetNode().WorldPosition();
    // Turns the arc from canvas units into world units at the current zoom: at twice the default
    // half height the world arc doubles, and so looks the same on screen.
    const float arc = kCardArc * Camera::HalfHeight() / kDefaultHalfHeight / kUnitsPerWorld;
    Tween(card).Scale(kCardLandingScale, kCardFlightSeconds);
    Tween(card).Rotate(-360, kCardFlightSeconds);
    // Shrinking and turning run alongside the jump for the same second; only the jump is waited
    // for.
    co_await Tween(card).JumpWorld(to, arc, 1, kCardFlightSeconds);
    AudioManage::PlayCollectCream();
    card->Destroy();
  }
  co_await Tween(body).MoveLocal(body->LocalPosition() + Vec2{kRowSlide, 0}, kRowSlideSeconds);
  OpenPicker();
}

void itemmission::OpenPicker() {
  // Set before the picker opens, because its OnCreated already reads this id to select the look
  // and place the panel.
  SelectOptionController::IDMission = ID;
  if (const Ref<DecorateController> scene = DecorateController::Instance) {
    for (const Ref<itemDecorate>& object : scene->lstClone) {
      if (object->ID != ID) continue;
      object->Selecting = true;
      if (PichZoom::instance) PichZoom::instance->MoveCamera(object->GetNode().WorldPosition());
    }
  }
  if (const auto picker = UIController::InitSelectOptionController.Open<SelectOptionController>()) {
    // The picker's icon routine waits for this id before it loads the pictures.
    picker->LoadAtlast(bundlepack, ID);
  }
  if (MissionController::Instance) MissionController::Instance->FlyingCard = false;
  // Sent last, because it closes the popup that this row belongs to.
  EventDispatcher::Dispatch(EventName::ClickbtnDoit);
}

}  // namespace game
