#include "game/qa/CheatForQA.h"

#include <array>
#include <functional>

#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "game/core/BoostType.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "game/services/analytics/MyFirebaseTracking.h"

namespace game {

REGISTER_COMPONENT(CheatForQA);

/// The window's buttons, which act through the one `CheatForQA`.
class CheatWindow final : public Component {
  void Next() {
    if (const Ref<CheatForQA> cheats = CheatForQA::Instance()) cheats->NextPage();
  }
  void Press(int button) {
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

int World() { return GameSetting::IDWorldMap > 0 ? GameSetting::IDWorldMap : 1; }

void WinOrLose(int shortcut) {
  if (const Ref<GameManage> level = GameManage::Instance) level->TestButton(shortcut);
}

void AddKey() {
  DataWorldmap& world = DataManager::GetInstance().GetDataWorld(World());
  world.TotalKeys = world.KeyUnlock - 1;
}

void OpenUnlock() {
  if (Scenes::Find("Popups")) Instantiate("Prefabs/UnlockTest", Scenes::Find("Popups"));
}

void ResetBoosts() {
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  for (int boost = 1; boost <= kBoosts; ++boost) {
    const auto type = static_cast<BOOST_TYPE>(boost);
    currency.AddBooster(type, -currency.GetBooster(type));
  }
}

struct Button {
  std::string_view label;
  void (*action)();
};

/// Each page's column, from the top. A page with fewer buttons leaves the rest hidden.
const std::array<std::array<Button, CheatForQA::kButtons>, CheatForQA::kLastPage + 1> kPages{{
    {{{"GameWin", [] { WinOrLose(1); }},
      {"GameLose", [] { WinOrLose(2); }},
      {"Add Coins", [] { GameConstan::AddCoin(kWhy, kWhy, kWhy, kCoins); }},
      {"Add Gems", [] { GameConstan::AddGem(kWhy, kWhy, kWhy, kGems); }},
      {"Add Heart", [] { GameConstan::AddHeart(kHearts); }}}},
    {{{"Add Key", AddKey}, {"Delete", OpenUnlock}, {"Unlock", OpenUnlock}}},
    {{{"Add Card", [] { DataManager::GetInstance().GetDataCurrency().TotalCard += kCards; }},
      {"Reset Gems", [] { GameConstan::AddGem(kWhy, kWhy, kWhy, -GameConstan::GetGem()); }},
      {"Reset Coin",
       [] {
         GameConstan::AddCoin(kWhy, kWhy, kWhy, -GameConstan::GetCoin(true, World()), true, true,
                              World());
       }},
      {"Reset All Boost", ResetBoosts}}},
    {{{"WelcomeBack",
       [] {
         engine::Prefs::SetString(
             PlayerPrefKey::TIMEWELCOMEBACK,
             engine::WallClock::UtcNow().AddHours(-kWelcomeBackHours).ToString());
       }}}},
    {},
    {{{"On AB TEST", MyFirebaseTracking::OnABTest}}},
}};

constexpr std::array<std::string_view, 5> kTitles = {"None", "GameVar", "Map", "Card",
                                                     "Navigation"};

}  // namespace

std::string CheatForQA::ChangeText(int page) {
  return std::string{kTitles[std::clamp(page + 1, 0, static_cast<int>(kTitles.size()) - 1)]};
}

void CheatForQA::Update() {
  if (!IsTheInstance() || !isDebugAndroid || window) return;
  // A canvas of its own, kept across scenes, over everything but the covers.
  window = Instantiate("Prefabs/UI/QA/CheatForQA", nullptr);
  window->KeepAcrossScenes();
  ShowPage();
}

void CheatForQA::NextPage() {
  toggleAds = toggleAds == kLastPage ? kNoPage : toggleAds + 1;
  ShowPage();
}

void CheatForQA::Press(int button) {
  if (toggleAds == kNoPage || button < 0 || button >= kButtons) return;
  if (const Button& pressed = kPages[toggleAds][button]; pressed.action) pressed.action();
}

void CheatForQA::ShowPage() {
  if (!window) return;
  window->Find("header")->GetInChildren<Label>()->SetText(ChangeText(toggleAds));
  Node& page = *window->Find("page");
  page.SetActive(toggleAds != kNoPage);
  if (toggleAds == kNoPage) return;
  for (int button = 0; button < kButtons; ++button) {
    Node& row = *page.Find(fmt::format("btnCheat{}", button + 1));
    const Button& shown = kPages[toggleAds][button];
    row.SetActive(shown.action != nullptr);
    row.GetInChildren<Label>()->SetText(shown.label);
  }
}

}  // namespace game
