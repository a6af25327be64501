/*
 * Draws and runs the testers' cheat window from one table, kPages, whose cell for a page and row
 * holds both the label and the action. Update makes the window once the device is flagged as a
 * tester's, and NextPage moves toggleAds, the page number that ShowPage draws from and Press looks
 * up. The window's own buttons reach the singleton through CheatWindow. The actions are free
 * functions that change the save, the balances or the scene directly, and most of them do nothing
 * when the screen they need is not open.
 */
#include "game/qa/CheatForQA.h"

#include <array>
#include <functional>

#include "engine/scene/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/SeasonPassControl.h"
#include "game/level/GameManage.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/ManageLevel.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/qa/DeletePrefs.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(CheatForQA);

/// The window's buttons, which act through the one `CheatForQA`.
class CheatWindow final : public Component {
  void Next() {
    if (const Ref<CheatForQA> cheats = CheatForQA::Instance()) cheats->NextPage();
  }
  void Press(int button) {
    // The window's buttons count from 1, while the rows of kPages count from 0.
    if (const Ref<CheatForQA> cheats = CheatForQA::Instance()) cheats->Press(button - 1);
  }

  Handler onNext{this, "NextPage", &CheatWindow::Next};
  Handler onPress{this, "Press", &CheatWindow::Press};
};
REGISTER_COMPONENT(CheatWindow);

namespace {

constexpr std::string_view kWhy = "CheatQA";
constexpr int kCoins = 5000, kGems = 100, kHearts = 5, kCards = 100;
constexpr double kWelcomeBackHours = 96;
constexpr int kBoosts = 12;
constexpr int kSeasonToTheTop = 602, kSeasonStep = 2;
constexpr float kVolumeStep = 0.05f;
/// From the window's top, in canvas units.
constexpr float kHeaderTop = 140, kHeaderTopWide = 150, kPageBelowHeader = 150;
constexpr float kWideRatio = 1.4f;

// An id of 0 or less means that no world is chosen yet, and world 1 stands in for it.
int World() { return GameSetting::IDWorldMap > 0 ? GameSetting::IDWorldMap : 1; }

void RefreshBars() {
  if (const Ref<TopBarMap> bar = TopBarMap::Instance) bar->updateCoinGem();
}

void WinOrLose(int shortcut) {
  if (const Ref<GameManage> level = GameManage::Instance) level->TestButton(shortcut);
}

void AddHeart() {
  const Ref<TopBarMap> bar = TopBarMap::Instance;
  // Without the bar no hearts are added at all, unlike AddCard, which changes the balance first
  // and then refreshes whatever bar there is.
  if (!bar) return;
  GameConstan::AddHeart(kHearts);
  bar->PlusHeart();
}

void AddKey() {
  DataWorldmap& world = DataManager::GetInstance().GetDataWorld(World());
  // Sets the total rather than adding to it: with KeyUnlock at 21 it becomes 20, whatever it was
  // before.
  world.TotalKeys = world.KeyUnlock - 1;
}

/// Goes to the map of a world whose archive is on the device; a third world never is.
void GoToWorld(int id) {
  if (!DeletePrefs::MapOnDevice(id)) return;
  // The new id and level count are in place before the stars are set up and the map is loaded.
  GameSetting::IDWorldMap = id;
  GameSetting::maxLevelWorld =
      id == 2 ? GameData::TOTAL_LEVEL_WORLD2 : GameData::TOTAL_LEVEL_WORLD1;
  engine::Prefs::SetInt("WorldMap", id);
  ConnectDB::InitStar();
  UIController::LoadingMap(id);
}

// Both the "Delete" and the "Unlock" rows come here. The popup needs the map hub to be open and a
// "Popups" node to hang from.
void OpenUnlock() {
  if (UIMapHandle::Instance && Scenes::Find("Popups")) {
    Instantiate("Prefabs/UnlockTest", Scenes::Find("Popups"));
  }
}

void AddCard() {
  DataManager::GetInstance().GetDataCurrency().TotalCard += kCards;
  if (const Ref<TopBarMap> bar = TopBarMap::Instance) bar->UpdateCard();
}

void ResetBoosts() {
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  for (int boost = 1; boost <= kBoosts; ++boost) {
    const auto type = static_cast<BOOST_TYPE>(boost);
    // Adding the negated count takes away exactly what is owned: 7 boosters get -7.
    currency.AddBooster(type, -currency.GetBooster(type));
  }
}

/// Three stars for a restaurant's levels but its last, which gets two, and its last node open.
struct FullStars {
  int restaurant, world, first, last, unlockState;
};
// Levels count within their world, so restaurant 5 starts again from 1 in world 2. Restaurant 1
// covers levels 1 to 10 and leaves UnlockState at 11, while restaurant 4 ends at 90 and leaves it
// there.
constexpr FullStars kFullStars[] = {
    {1, 1, 1, 10, 11},  {2, 1, 11, 30, 31}, {3, 1, 31, 60, 61},
    {4, 1, 61, 90, 90}, {5, 2, 1, 30, 31},  {6, 2, 31, 60, 61},
};

void FullStar() {
  const auto rules =
      std::ranges::find(kFullStars, GameSetting::IDRestaurant, &FullStars::restaurant);
  const Ref<ManageLevel> map = ManageLevel::Instance;
  // A restaurant outside the table, or no open map, ends the cheat before anything in the save has
  // changed.
  if (rules == std::end(kFullStars) || !map) return;
  DataManager& data = DataManager::GetInstance();
  // The last level is left out of the loop: for restaurant 1, levels 1 to 9 get 3 and level 10
  // gets 2 below.
  for (int level = rules->first; level < rules->last; ++level) {
    data.SetLevelStage(rules->world, level, 3);
  }
  data.SetLevelStage(rules->world, rules->last, 2);
  // The map's nodes count from 0, so level 30 is at index 29. A map with fewer nodes skips this
  // step, but the save is still written.
  if (rules->last <= std::ssize(map->Drag_Level)) {
    if (const Ref<DragSelectLevel> node = map->Drag_Level[rules->last - 1]) node->UnlockCheat();
  }
  data.GetDataWorld(rules->world).UnlockState = rules->unlockState;
}

void WelcomeBack() {
  // Moves the stored time 96 hours, or four days, into the past, as if the player had been away
  // that long.
  engine::Prefs::SetString(PlayerPrefKey::TIMEWELCOMEBACK,
                           engine::WallClock::UtcNow().AddHours(-kWelcomeBackHours).ToString());
}

void ThankUpdate() {
  if (UIController::Instance) UIController::InitThankUpdate();
}

void AddSeasonPoints(int points) {
  PointSeasonPass::PlusPoint(points);
  // The points are already added by now; only a season pass screen that is showing has a bar to
  // redraw.
  if (const Ref<SeasonPassControl> pass = SeasonPassControl::Instance;
      pass && pass->GetNode().IsActive()) {
    pass->UpdateProgress();
  }
}

void TurnMusic(float by) { AudioManage::SetMusicVolume(AudioManage::MusicVolume() + by); }

// The action is a plain function pointer, so a lambda in the table must capture nothing. A null
// action marks an empty row, which ShowPage hides and Press ignores.
struct Button {
  std::string_view label;
  void (*action)();
};

/// Each page's column, from the top; a row without a button is left empty.
const std::array<std::array<Button, CheatForQA::kButtons>, CheatForQA::kLastPage + 1> kPages{{
    {{{"GameWin", [] { WinOrLose(1); }},
      {"GameLose", [] { WinOrLose(2); }},
      {"Add Coins",
       [] {
         GameConstan::AddCoin(kWhy, kWhy, kWhy, kCoins);
         RefreshBars();
       }},
      {"Add Gems",
       [] {
         GameConstan::AddGem(kWhy, kWhy, kWhy, kGems);
         RefreshBars();
       }},
      {"Add Heart", AddHeart}}},
    {{{"Add Key", AddKey},
      {"World 2", [] { GoToWorld(2); }},
      {"World3", [] { GoToWorld(3); }},
      {"Delete", OpenUnlock},
      {"Unlock", OpenUnlock}}},
    {{{"Add Card", AddCard},
      {"Reset Gems", [] { GameConstan::AddGem(kWhy, kWhy, kWhy, -GameConstan::GetGem()); }},
      {"Reset Coin",
       [] {
         // Takes off the whole balance that GetCoin reports for the current world.
         GameConstan::AddCoin(kWhy, kWhy, kWhy, -GameConstan::GetCoin(true, World()), true, true,
                              World());
       }},
      {"Reset All Boost", ResetBoosts},
      {"Add SSP PURChase",
       [] {}}}},  // Kept where testers expect it; the pass is bought in its own screen.
    {{{"FULL STAR", FullStar}, {}, {"WelcomeBack", WelcomeBack}, {"Thank Update", ThankUpdate}}},
    {{{"Up Level Max SSP", [] { AddSeasonPoints(kSeasonToTheTop); }},
      {"PlusPOINSSP", [] { AddSeasonPoints(kSeasonStep); }},
      {"Play music 1", [] { AudioManage::PlaySoundTest(0); }},
      {"Play music 2", [] { AudioManage::PlaySoundTest(1); }}}},
    {{{"Volume Music Up", [] { TurnMusic(kVolumeStep); }},
      {"Volume Music Down", [] { TurnMusic(-kVolumeStep); }},
      {"On AB TEST", MyFirebaseTracking::OnABTest}}},
}};

constexpr std::array<std::string_view, 5> kTitles = {"None", "GameVar", "Map", "Card",
                                                     "Navigation"};

}  // namespace

std::string CheatForQA::ChangeText(int page) {
  // Shifting by one turns kNoPage, which is -1, into index 0, "None". Page 3 gives index 4,
  // "Navigation", and the clamp keeps pages 4 and 5 there too.
  return std::string{kTitles[std::clamp(page + 1, 0, static_cast<int>(kTitles.size()) - 1)]};
}

void CheatForQA::Update() {
  // Checked on every update, so the window appears whenever the flag turns on, even long after the
  // start; once it exists, this returns at once.
  if (!IsTheInstance() || !isDebugAndroid || window) return;
  // A canvas of its own, kept across scenes, over the bars and under the popups.
  window = Instantiate("Prefabs/UI/QA/CheatForQA", nullptr);
  window->KeepAcrossScenes();
  Place();
  ShowPage();
}

void CheatForQA::Place() {
  // Testers look for the header at a set depth under the top bar, a little deeper on a wide screen
  // than on a squarer one. The template keeps it and its page clear of the map's side buttons.
  const Vec2 screen = Screen::Size();
  // A 1920 by 1080 screen has a ratio of 1.78 and puts the header at 150; a 1024 by 768 one has
  // 1.33 and gets 140.
  const float headerTop = screen.x / screen.y > kWideRatio ? kHeaderTopWide : kHeaderTop;
  // The position is the node's middle and down is negative, so half the height is taken off as
  // well: a header 100 high with its top at 150 gets y = -200.
  const auto placeTop = [](Node& node, float top) { node.position.y = -top - node.Size().y / 2; };
  placeTop(*window->Find("header"), headerTop);
  placeTop(*window->Find("page"), headerTop + kPageBelowHeader);
}

void CheatForQA::NextPage() {
  // The pages run from -1 to 5 and then back to -1, so the seventh press returns to where it
  // began.
  toggleAds = toggleAds == kLastPage ? kNoPage : toggleAds + 1;
  ShowPage();
}

void CheatForQA::Press(int button) {
  // Must come before the lookup, because kNoPage is -1 and would index outside the table.
  if (toggleAds == kNoPage || button < 0 || button >= kButtons) return;
  if (const Button& pressed = kPages[toggleAds][button]; pressed.action) pressed.action();
}

void CheatForQA::ShowPage() {
  // NextPage can be called before Update has made the window; the page number still moves, and
  // Update draws it later.
  if (!window) return;
  window->Find("header")->GetInChildren<Label>()->SetText(ChangeText(toggleAds));
  Node& page = *window->Find("page");
  page.SetActive(toggleAds != kNoPage);
  // With no page chosen there is no row of the table to read, so the hidden buttons keep their old
  // labels.
  if (toggleAds == kNoPage) return;
  for (int button = 0; button < kButtons; ++button) {
    // The template has to hold nodes named btnCheat1 to btnCheat5, one for each row.
    Node& row = *page.Find(fmt::format("btnCheat{}", button + 1));
    const Button& shown = kPages[toggleAds][button];
    row.SetActive(shown.action != nullptr);
    row.GetInChildren<Label>()->SetText(shown.label);
  }
}

}  // namespace game
