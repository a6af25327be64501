/*
 * Shows the card of the selected level on the map and starts that level. Opening it fills the
 * card, drops earlier boost choices and may begin a lesson. `ClickButton` records the press and
 * hands over to `playgamelv`, which selects the stage and loads the main scene, or has a missing
 * restaurant downloaded first. `Hide` conceals the screen and brings the navigation back; `Closed`
 * does the same and then marks the current level on the map. `OnDisabled` clears the shared
 * pointers to the open screen.
 */
#include "game/level/prelevel/LevelScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Social.h"
#include "game/core/setting/StageSelection.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/prelevel/FindKey.h"
#include "game/level/prelevel/StageCard.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/ManageLevel.h"
#include "game/map/ObjectMap.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/startup/download/Installation.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/I18nManager.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr PrefValue<int> kCountPlayLevel{"CountPlayLevel"};
/// The level beside each downloaded restaurant's download button.
constexpr Numbered<int, 7, 5> kDownloadPoint{1, 34, 62};

bool IsDownloaded() {
  // A restaurant without an entry in `kDownloadPoint` needs no download and counts as present.
  return !kDownloadPoint.Has(IDRestaurant) ||
         Installation::CanOpen(Archive::Restaurant(IDRestaurant));
}

/// Opens the restaurant's bundle, or else goes to its download button and presses it, since a
/// player who asked to play would only have to find it and press it next; the card comes back
/// once the restaurant is there, so that Play is one tap away again.
bool OpenRestaurant() {
  if (!IsDownloaded()) {
    if (ManageLevel::Instance) ManageLevel::Instance->Scrollmapv(kDownloadPoint[IDRestaurant]);
    if (ObjectMap::Instance)
      ObjectMap::Instance->DownloadRes(IDRestaurant, [] { UIController::InitLevelScreen(); });
    return false;
  }
  if (IDRestaurant > GameConstan::IDRes1) CheckLoadBundleRes(IDRestaurant);
  return true;
}

void CheckPlayLevelBegin() {
  StoredText& begun = DataManager::GetInstance().GetDataRes(IDRestaurant).PlayLevelBeginRes;
  // The stored "ok" makes this a one-time step for each restaurant. The first restaurant is marked
  // too, but its start is not tracked.
  if (!begun.Get().empty()) return;
  if (IDRestaurant != GameConstan::IDRes1) MyFirebaseTracking::TrackStartRes(IDRestaurant);
  begun = "ok";
}

void StartDueTutorials() {
  constexpr int kUpgradeLesson = 3, kBoostLesson = 11;
  if (IDWorldMap != 1) return;
  // The two lessons look at different numbers: this one at how far the player has come, the next
  // at the level selected. Replaying level 11 can therefore still start the boost lesson if it has
  // not been done.
  if (GameData::OnGetLevel() == kUpgradeLesson && !HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE)) {
    Lessons::Start(TypeMoreTutorial::TutorialUpgrade);
  }
  if (Num_Levels == kBoostLesson && !HasTutorial(PlayerPrefKey::TUTORIAL_LEVEL11)) {
    Lessons::Start(TypeMoreTutorial::TutorialLevel11);
  }
}

void MarkCurrentLevel() {
  constexpr int kLevelWithOwnMark = 31;
  if (!ManageLevel::Instance || Num_Levels == kLevelWithOwnMark) return;
  // Levels count from 1 and the map's nodes from 0, so level 1 marks node 0, and a `LevelFindKey`
  // of 0 is raised to 1 to stay in range. Once the last level has a finished stage, nothing is
  // marked.
  const int level = std::max(LevelFindKey, 1);
  const bool isWorldDone = level >= GameData::TOTAL_LEVEL_WORLD1 &&
                           DataManager::GetInstance().GetLevelStage(IDWorldMap, level) > 0;
  if (!isWorldDone) ManageLevel::Instance->Drag_Level.at(level - 1)->InitStarAnim("Blue", true);
}

}  // namespace

REGISTER_COMPONENT(LevelScreen);

void LevelScreen::OnCreated() {
  EventDispatcher::AddListener(EventName::ShowLevelScreen, this, [this] { SetActive(true); });
  EventDispatcher::AddListener(EventName::ShowAchievementNotice, this,
                               [this] { SetActive(false); });
  isFirstTimeLoginGame = ManageLevel::isBreakLevelDifferentGroup = false;
}

void LevelScreen::OnOpenScreen() {
  instance = this;
  Signals().levelScreen = {this, Lifetime()};
  // Arms the Play button again, since `ClickButton` lets only one press through for each opening.
  onClickPlay = false;
  if (!IsBonusLevel) NumLastLevelShow = Num_Levels;
  GetNode().BringToFront();
  EventDispatcher::Dispatch(EventName::HideNavi);
  card->ShowStage();
  card->ShowInfoSSP();
  ShowContent();
  // Uses the same test as `OpenRestaurant`, so the label matches what the press will do.
  btnPlay->GetNode().GetInChildren<Label>()->SetTerm(IsDownloaded() ? "Stage/play"
                                                                    : "Map/download");

  const int stage = NextStageOf(IDWorldMap, Num_Levels).stage;
  itTime->SetActive(ConnectDB::CheckShowItTimeToUp(IDRestaurant, Num_Levels, stage));
  // Offered when this level's key is already won. `ClickFindKey` uses the map without checking for
  // it, and relies on the button being hidden when there is none.
  btnFindKey->SetActive(ManageLevel::Instance && CheckKeyDone(IDWorldMap, Num_Levels));
  // Until the player has connected, as the map's own button.
  btnConnectFB->SetActive(UIMapHandle::Instance && UIController::InitPopupFaceBook.Exists() &&
                          DataLoginUtils::SyncLoginType != DataLoginUtils::kLoginByFacebook);
  StartDueTutorials();
}

void LevelScreen::OnDisabled() {
  // Another screen may have taken over these pointers by now, so each is cleared only if it still
  // points here.
  if (instance == this) instance = nullptr;
  if (Signals().levelScreen == this) Signals().levelScreen = nullptr;
}

void LevelScreen::Show() {
  PopupBase::Show();
  ShowContent();
}

void LevelScreen::ShowContent() {
  const auto effects = EffectController::Instance();
  // While the piggy effect runs, the screen steps aside before any choice is reset.
  if (instance == this && effects && effects->RunEffectPiggy) return Hide();
  // Undoes the transparency that `OnclickBtnTutBonusLevel` set. Everything that shows the content
  // again also clears the chosen boosts, so a return from the help starts with none.
  GetNode().opacity = 1;
  BoostRow::ClearChoices();
  ResetAddScoreBoost();
  boosts->Refresh();
}

void LevelScreen::Hide() {
  EventDispatcher::Dispatch(EventName::ShowNavi);
  Conceal();
}

void LevelScreen::UsingBosster(int number) {
  MyFirebaseTracking::UserBoost();
  // A reference, so flipping it below changes the stored choice itself. A boost already chosen can
  // be taken back even if none is owned; choosing one needs at least one in stock.
  bool& chosen = BoostRow::Chosen(number);
  if (!BoostRow::IsIntroduced(number)) {
    boosts->ShowInfoBoost(number);
  } else if (chosen || LevelBoosts::Owned(number) > 0) {
    chosen = !chosen;
    boosts->Show(number, chosen);
  } else if (UIController::kShop.Exists()) {
    BuyBoost();
  } else {
    boosts->Say(number, I18nManager::GetTextI18n("Boost/noneLeft"));
  }
}

void LevelScreen::BuyBoost() {
  Closed();
  // Without the map's top bar the shop opens directly on its boosts, and `isBuyBosster` is left as
  // it was.
  if (!TopBarMap::Instance) return UIController::InitPopupShop(UIController::kShopBoosts, false);
  TopBarMap::Instance->BuyBossterOnLevel();
  isBuyBosster = true;
}

void LevelScreen::OnInitUpgrade() {
  // If the restaurant is missing, this has already gone to its download, and the upgrade screen is
  // not opened.
  const bool isOpen = OpenRestaurant();
  Hide();
  if (isOpen) UIController::OnShowUpgrade();
}

void LevelScreen::OnclickBtnTutBonusLevel() {
  GetNode().opacity = 0;  // Closing the help calls `ShowContent`.
  UIController::InitPopupTutBonusLevel();
}

void LevelScreen::ConnectFB() {
  AudioManage::PlayButtonClick();
  // The login popup lets go of it as it closes.
  if (std::exchange(isClickShowPopupFB, true)) return;
  if (!UIMapHandle::Instance) return;
  EventDispatcher::Dispatch(EventName::HideNavi);
  // `Hide` would send `ShowNavi` and bring back the navigation that was hidden a line earlier.
  Conceal();
  isAwayAtLogin = true;
  UIMapHandle::Instance->ShowPopupFB();
}

void LevelScreen::ClickButton() {
  // `exchange` returns the old value: the first press reads false and goes on, later ones read
  // true and stop, so a double tap is not counted or loaded twice.
  if (std::exchange(onClickPlay, true)) return;
  kCountPlayLevel += 1;
  CheckPlayLevelBegin();
  Current_Gems_Temp = GameConstan::GetGem();
  for (const Ref<PopupBase>& popup : Scenes::FindAll<PopupBase>()) {
    if (popup->GetNamePopup() == NamePopups::FirstPurchaseController) popup->Hide();
  }
  playgamelv();
}

/// The screen stays up under the cover, and goes with the map.
void LevelScreen::playgamelv() {
  if (!OpenRestaurant()) return Hide();
  // Upgrades may have been bought since the level's node was tapped.
  SelectStage(NextStageOf(IDWorldMap, Num_Levels));
  if (IDRestaurant > GameConstan::IDRes1) StopAllAudio();
  if (!LoadingNew::Instance) return Closed();
  LoadingNew::Instance->LoadingData(GameConstan::id_MainScene);
}

void LevelScreen::Closed() {
  Hide();
  MarkCurrentLevel();
}

void LevelScreen::clickButtonClose() {
  auto& steps = ManageLevel::UserinteractSelectLevel;
  // The close is recorded only as the second step, right after a single earlier one; with no steps
  // or several, the list stays as it is.
  if (steps.size() == 1) steps.emplace_back("clickButtonClose");
  AudioManage::PlayLvClose();
  IsBonusLevel = false;
  Closed();
}

void LevelScreen::ClickFindKey() {
  // Closes this card first, then acts as if the player had tapped the suggested level's node. If
  // there is nothing to suggest, the card just stays closed. Level 8 is node 7, hence the
  // subtraction.
  clickButtonClose();
  const std::optional<int> level = LevelWorthPlaying();
  if (!level) return;
  ManageLevel::Instance->Drag_Level.at(*level - 1)->ClickButton();
  ManageLevel::Instance->Scrollmap1(*level - 1);
}

}  // namespace game
