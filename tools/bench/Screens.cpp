// The map's popups, and the screens that a player stays in longest after the level and the map,
// each timed over the first world's map as the player sees it.

#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "game/data/SocialRecords.h"
#include "game/map/LevelEntry.h"
#include "game/online/EventManager.h"
#include "game/ui/popup/UIController.h"
#include "tools/bench/Bench.h"
#include "tools/bench/SceneFigures.h"
#include "tools/drive/StageSetup.h"

namespace tools {
namespace {

using game::UIController;

constexpr game::StageId kOnTheMap{1, 25};
constexpr int kFrames = 300;
constexpr int kChatLines = 40;

/// A popup that the map opens, by what the bench calls it.
struct OverTheMap {
  std::string_view name;
  void (*open)();
};

constexpr OverTheMap kPopups[] = {
    {"settings", [] { UIController::InitSetting(); }},
    {"worlds", [] { UIController::InitPopupWorldMap(); }},
    {"lives", [] { UIController::InitPopupHeart(); }},
    {"upgrades", [] { UIController::InitPopupUpgrade(); }},
    {"daily_tasks", [] { UIController::InitDailyTask(); }},
    {"daily_bonus", [] { UIController::InitDailyBonus(); }},
    {"wheel", [] { UIController::InitPopupSpinWheel(); }},
    {"achievements", [] { UIController::InitPopupUIAchievements(); }},
    {"social", [] { UIController::InitPopupUISocial(); }},
    {"mailbox", [] { UIController::InitUIMailbox(); }},
    // As a tap on the level's node opens it, since the card shows the level that the tap chose.
    {"level_card", [] { game::LevelEntry::GoToLevel(kOnTheMap.level); }},
};

/// Entries of every kind that the chat draws, from two other players and this one.
void FillTheChat() {
  for (int line = 0; line < kChatLines; ++line) {
    game::MessageData entry;
    entry.request_id = line + 1;
    entry.user_id = line % 3 + 1;
    entry.fullname = line % 3 == 0 ? "Ann" : "Bob";
    entry.msg = "Who has a heart to spare for the bakery? " + std::to_string(line);
    entry.request_type = line % 5 == 4 ? game::MessageData::kAskHeart : game::MessageData::kChat;
    if (line % 7 == 6) entry.sticker_id = entry.sticker_cate = 1;
    game::EventManager::RaiseNewMsgRecieveEvent(entry);
  }
}

/// Scrolls the frontmost list of the popups from end to end, or just lets the screen play. The map
/// under a popup stays where the player left it, as no finger can reach it there.
void TimeTheScreen(Driver& driver, SceneFigures& screen) {
  ScrollView* scroll = nullptr;
  const Node* popups = Scenes::Find("Popups");
  for (const Shown& shown : driver.Tree()) {
    auto* found = shown.node->Get<ScrollView>();
    if (found && glm::length(found->Range()) > 0 && popups && shown.node->IsInside(*popups)) {
      scroll = found;
    }
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    if (scroll) scroll->ScrollTo(scroll->Range() * (static_cast<float>(frame) / kFrames));
    screen.Time([&] { driver.Frame(); });
  }
}

Driver& OnTheMap(std::optional<Driver>& driver) {
  driver.emplace(Driver::Options{});
  PrepareMapFor(kOnTheMap);
  driver->Until("MapScroll", 30).Wait(3);
  return *driver;
}

void MeasurePopups(Json& figures) {
  Json::Object blended;
  for (const OverTheMap& popup : kPopups) {
    std::optional<Driver> driver;
    OnTheMap(driver);
    popup.open();
    driver->Wait(2);
    SceneFigures screen{*driver};
    TimeTheScreen(*driver, screen);
    blended.emplace_back(std::string{popup.name}, Rounded(screen.BlendedScreens()));
  }
  figures.Set("over_map_blended_screens", Json{std::move(blended)});
}

/// Each timed like the map: frame time, draw calls, pages and pixels blended.
void MeasureScreen(Json& figures, const std::string& kind, void (*open)(Driver&)) {
  std::optional<Driver> driver;
  open(OnTheMap(driver));
  driver->Wait(2);
  SceneFigures screen{*driver};
  TimeTheScreen(*driver, screen);
  screen.AddTo(figures, kind);
}

void MeasureShop(Json& figures) {
  MeasureScreen(figures, "shop", [](Driver&) { UIController::InitPopupShop(0, false); });
}

void MeasureSeasonPass(Json& figures) {
  MeasureScreen(figures, "pass", [](Driver&) { UIController::InitSSP(); });
}

void MeasureChat(Json& figures) {
  MeasureScreen(figures, "chat", [](Driver& driver) {
    driver.Open("Prefabs/UI/Social/TeamChat");
    FillTheChat();
  });
}

const Benchmark kOverTheMap{"popups", MeasurePopups};
const Benchmark kShop{"shop", MeasureShop};
const Benchmark kSeasonPass{"pass", MeasureSeasonPass};
const Benchmark kChat{"team_chat", MeasureChat};

}  // namespace
}  // namespace tools
